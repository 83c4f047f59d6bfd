/*
 * Holds what a cross-section view shows, its slice, highlight, plane, lines and text regions, and
 * keeps it repainting as these change. A single repaint listener watches the shared values, so the
 * setters that replace a watched object must take the old one off the listener and put the new one
 * on. Text regions are watched through list events, which register each region's text and enabled
 * flag. An overlay controller is bound to the view when set and feeds the interaction condition;
 * the destructor undoes these bindings.
 */
#include "Pelorin/CrossSections/cCrossSectionView.h"

#include "UI/Overlay/cOverlayControlRenderer.h"
#include "Utilities/Operators/cBooleanOperationType.h"

namespace Pelorin {

namespace crossSectionViewParts {

// Null for a missing image or one without a data buffer, which watchUpdates takes as nothing to
// watch.
zebCore::cBoolean* updateFlagOf(const zebImaging::cImage<unsigned char>* image)
{
    return image != nullptr && image->getDataBuffer() ? image->getDataBuffer()->getUpdateFlag() : nullptr;
}

} // namespace crossSectionViewParts

cCrossSectionView::cCrossSectionView(const bool& axial)
    : mAxial(axial)
    , mScaleModel(new zebUtilities::cBoundedRangeModel<float>(false))
    , mTextRegions(new tTextRegions(0))
    , mXLineColor(new zebMath::cColor4<float>(1, 0, 0, 1))
    , mYLineColor(new zebMath::cColor4<float>(0, 1, 0, 1))
    , mInteraction(new zebUtilities::cBooleanOperators())
    , mRepaintListener(new zebUI::cComponentRepaintListener(this))
{
    setImageScale(mScaleModel->getValue());
    // The base version is called by name because this class's own setImageLocation would also
    // register the location, and the trigger is added explicitly below.
    cImageLocationConversion::setImageLocation(new zebMath::cPoint2<float>(0, 0));
    // The y axis starts inverted for every orientation but axial.
    setImageInvertY(new zebCore::cBoolean(!axial));
    setViewBounds(getBounds());
    // The scale and location must be set before this point, since the listener is given the
    // objects the getters return now.
    mRepaintListener->addRepaintTrigger(getImageScale());
    mRepaintListener->addRepaintTrigger(getImageLocation());
    mRepaintListener->addRepaintTrigger(mXLineColor.get());
    mRepaintListener->addRepaintTrigger(mYLineColor.get());
    // A constant true is the starting operand, so the condition has a value before a controller is
    // set; the controller's flag is later combined with it by AND.
    mInteraction->addOperand(new zebCore::cBoolean(true), zebUtilities::cBooleanOperationType::DEFAULT_OPERATION.get());
    setListensToAdded(true);
    setListensToRemoving(true);
    setListensToElementChanging(true);
    setListensToElementChanged(true);
    setList(mTextRegions.get());
}

cCrossSectionView::~cCrossSectionView()
{
    // Goes through the setter so that the controller lets go of this view and its mouse-over
    // operand is removed.
    setOverlayController(nullptr);
    setList(nullptr);
    // The listener was built with a pointer to this view; clearing it keeps a later trigger from
    // repainting a destroyed component.
    mRepaintListener->setComponent(nullptr);
}

void cCrossSectionView::watchUpdates(zebImaging::cImage<unsigned char>* oldImage,
                                     zebImaging::cImage<unsigned char>* newImage)
{
    // Removal comes before adding, so setting the same image again does not leave its flag
    // registered twice.
    if (zebCore::cBoolean* flag = crossSectionViewParts::updateFlagOf(oldImage))
        mRepaintListener->removeRepaintTrigger(flag);
    if (zebCore::cBoolean* flag = crossSectionViewParts::updateFlagOf(newImage))
        mRepaintListener->addBooleanRepaintTrigger(flag, false);
}

bool cCrossSectionView::setImage(zebImaging::cImage<unsigned char>* image)
{
    // The old image is held locally because its update flag is still needed after mImage has been
    // replaced.
    zebTypes::tPointer<zebImaging::cImage<unsigned char>> old(mImage.get());
    if (image != old.get())
        mImage = image;
    watchUpdates(old.get(), mImage.get());
    if (mImage) {
        setImageDimensions(mImage->getDimensions());
        // An image without a scale leaves the source scale as it was; a null image clears only the
        // dimensions.
        if (mImage->getScale() != nullptr)
            setImageSourceScale(mImage->getScale());
    } else {
        setImageDimensions(nullptr);
    }
    repaint();
    return true;
}

bool cCrossSectionView::setHighlightImage(zebImaging::cImage<unsigned char>* image)
{
    zebTypes::tPointer<zebImaging::cImage<unsigned char>> old(mHighlightImage.get());
    if (image != old.get())
        mHighlightImage = image;
    watchUpdates(old.get(), mHighlightImage.get());
    repaint();
    return true;
}

bool cCrossSectionView::setPlane(cPlane* plane)
{
    if (plane != mPlane.get())
        mPlane = plane;
    // The repaint also happens for the same plane. No trigger is registered for it here, so
    // setting it again is a way to show a plane that was changed in place.
    repaint();
    return true;
}

bool cCrossSectionView::setOverlayController(zebUI::cOverlayController* controller)
{
    const zebTypes::tPointer<zebUI::cOverlayController> old(mOverlayController.get());
    if (controller == old.get())
        return true;
    mOverlayController = controller;
    if (old) {
        // The framework's controller takes its input from the view its renderer serves.
        if (old->getRenderer() != nullptr && old->getRenderer()->getView() == this)
            old->setRenderer(nullptr);
        else if (old->getComponent() == this)
            old->unbindComponent();
        mInteraction->removeOperand(old->getAnyMouseOver());
    }
    if (controller != nullptr) {
        const zebUI::cOverlayControlRenderer* renderer = controller->getRenderer();
        // A renderer already serving this view is kept. Otherwise the view offers its own
        // renderer, and if it makes none the controller is bound to the view directly as a
        // component.
        if (renderer == nullptr || renderer->getView() != this) {
            zebTypes::tPointer<zebUI::cOverlayControlRenderer> made(createOverlayControlRenderer());
            if (made)
                controller->setRenderer(made.get());
            else
                controller->bindComponent(this);
        }
        // True exactly while no overlay control is engaged.
        mInteraction->addOperation(controller->getAnyMouseOver(), zebUtilities::cBooleanOperationType::AND_OPERATION.get(),
                                   true);
    }
    return true;
}

bool cCrossSectionView::setScaleModel(zebUtilities::cBoundedRangeModel<float>* model)
{
    if (model == nullptr)
        return false;
    zebTypes::tPointer<zebUtilities::cBoundedRangeModel<float>> old(mScaleModel.get());
    if (model != old.get())
        mScaleModel = model;
    // The trigger must come off before setImageScale, because afterwards getImageScale returns the
    // new model's value and the old one could no longer be reached.
    mRepaintListener->removeRepaintTrigger(getImageScale());
    setImageScale(model->getValue());
    mRepaintListener->addRepaintTrigger(getImageScale());
    repaint();
    return true;
}

// Shared by both line colours, with the member passed by reference so that it can be replaced
// here. Null is allowed and leaves the line without a colour or trigger; the same colour returns
// early with its trigger untouched.
bool cCrossSectionView::setLineColor(zebTypes::tPointer<zebMath::cColor4<float>>& member,
                                     zebMath::cColor4<float>* color)
{
    if (member.get() == color)
        return true;
    if (member)
        mRepaintListener->removeRepaintTrigger(member.get());
    member = color;
    if (color != nullptr)
        mRepaintListener->addRepaintTrigger(color);
    return true;
}

bool cCrossSectionView::setXLineColor(zebMath::cColor4<float>* color)
{
    return setLineColor(mXLineColor, color);
}

bool cCrossSectionView::setYLineColor(zebMath::cColor4<float>* color)
{
    return setLineColor(mYLineColor, color);
}

bool cCrossSectionView::setImageLocation(zebMath::cPoint2<float>* location)
{
    if (location == nullptr)
        return false;
    // The old location is fetched before the base replaces it. If the base refuses the new one,
    // the function returns with the triggers unchanged.
    zebTypes::tPointer<zebMath::cPoint2<float>> old(getImageLocation());
    if (!cImageLocationConversion::setImageLocation(location))
        return false;
    if (old)
        mRepaintListener->removeRepaintTrigger(old.get());
    mRepaintListener->addRepaintTrigger(location);
    repaint();
    return true;
}

void cCrossSectionView::watchRegions(zebCore::cListEvent<zebUI::cTextRegion*>* event, const bool& watch)
{
    // Both indices are inclusive: an event from 2 to 4 covers three regions. They are looked up in
    // the list itself, so the regions concerned must be in place at the time of the call.
    for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i) {
        zebUI::cTextRegion* region = mTextRegions->get(i);
        if (region == nullptr)
            continue;
        // The casts give both pointers one common type, which the braced list needs. Either may be
        // null and is then skipped.
        for (zebCore::cEventProducer* producer :
             {static_cast<zebCore::cEventProducer*>(region->getText()),
              static_cast<zebCore::cEventProducer*>(region->getEnabled())}) {
            if (producer == nullptr)
                continue;
            if (watch)
                mRepaintListener->addRepaintTrigger(producer);
            else
                mRepaintListener->removeRepaintTrigger(producer);
        }
    }
}

void cCrossSectionView::listAdded(zebCore::cListEvent<zebUI::cTextRegion*>* event)
{
    watchRegions(event, true);
}

void cCrossSectionView::listRemoving(zebCore::cListEvent<zebUI::cTextRegion*>* event)
{
    // Unwatching has to happen while the regions are still in the list, hence on removing and not
    // after it.
    watchRegions(event, false);
}

void cCrossSectionView::listElementChanging(zebCore::cListEvent<zebUI::cTextRegion*>* event)
{
    // A replacement is handled in two halves: the outgoing region is unwatched here, and the
    // incoming one at the same index is watched in listElementChanged.
    watchRegions(event, false);
}

void cCrossSectionView::listElementChanged(zebCore::cListEvent<zebUI::cTextRegion*>* event)
{
    watchRegions(event, true);
}

zebMath::cPoint2<float> cCrossSectionView::getImageOrigin()
{
    // The image corner in view points with the image's own row order: the y inversion is left
    // out (and put back) around the conversion, as the rows are drawn in the order they lie.
    zebTypes::tPointer<zebCore::cBoolean> invert(getImageInvertY());
    // The flag is the view's own object, not a copy, so it is set back before returning; when it
    // was already false it is not touched at all.
    const bool inverted = invert->get();
    if (inverted)
        invert->set(false);
    const zebMath::cPoint2<float> corner(0, 0);
    zebTypes::tPointer<zebMath::cPoint2<float>> origin(imageToView(&corner));
    if (inverted)
        invert->set(true);
    return zebMath::cPoint2<float>(origin->x, origin->y);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cCrossSectionView, ZEB_NO_FACTORY, zebUI::cGraphicsView,
                 zebUI::cCenteredImageLocationConversion, zebCore::cListListener<zebUI::cTextRegion*>)
