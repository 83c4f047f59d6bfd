/*
 * Assembles the dissection panel: the rendered scene in the centre, a tool panel below it unless
 * table gestures are on, and the range models that popups and controller share. Construction
 * builds the panel and then replays the store's notifications, so start-up and later changes of
 * dataset, plane manager or tool manager take the same path. A change of the graphics option
 * replaces the view, moving the tools from the old component to the new one. Export flattens the
 * picture by blending the highlight and then the surface over the base image.
 */
#include "Pelorin/Dissection/cDissectionArea.h"

#include <cstring>
#include <vector>

#include "Core/Events/cEvent.h"
#include "Imaging/Color/cPixelConversion.h"
#include "Imaging/Images/cImageFactory.h"
#include "Pelorin/CrossSections/AreaToolButtons.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/CrossSections/cHighlightDissectTool.h"
#include "Pelorin/CrossSections/cIdentifyTool.h"
#include "Pelorin/CrossSections/cLabeledSliderPopup.h"
#include "Pelorin/CrossSections/cMoveTool.h"
#include "Pelorin/CrossSections/cPlaneInteractionTool.h"
#include "Pelorin/CrossSections/cPlanesPopup.h"
#include "Pelorin/CrossSections/cRotateTool.h"
#include "Pelorin/CrossSections/cToolManager.h"
#include "Pelorin/CrossSections/cZoomTools.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "Pelorin/Dissection/cDissectionAreaActionListener.h"
#include "Pelorin/Dissection/cDissectionAreaContextMenuController.h"
#include "Pelorin/Dissection/cDissectionAreaController.h"
#include "Pelorin/Dissection/cPlaneManager.h"
#include "Pelorin/RenderedScene/cRenderedSceneViewFactory.h"
#include "Pelorin/Shell/cFeatures.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "Pelorin/Shell/cOptions.h"
#include "UI/Application/cApplication.h"
#include "UI/Controls/cImageToggleButtonImageSet.h"
#include "UI/Layout/cAlignmentType.h"
#include "UI/Layout/cBorderLayoutManager.h"
#include "UI/Tools/cToolPanelGroup.h"
#include "Utilities/Operators/cBooleanOperationType.h"

namespace Pelorin {

namespace dissectionAreaParts {

using tOperation = zebUtilities::cBooleanOperationType;

template <class T>
T* storeValue(const cObservedObjectType* key)
{
    // Looked up at each call and not kept, so the area follows whatever object the store holds at
    // that moment.
    return zebCore::cObservablePropertyStore::getInstance()->getValueAs<T>(key);
}

zebUtilities::cBoundedRangeModel<float>* rangeModel(float minimum, float maximum, float value)
{
    auto* model = new zebUtilities::cBoundedRangeModel<float>();
    // The bounds go in before the value, so the value arrives in a model that already has its
    // final range.
    model->getMinimum()->set(minimum);
    model->getMaximum()->set(maximum);
    model->getInterval()->set(0.01f);
    model->getValue()->set(value);
    return model;
}

// A new image of the other's layout holding its pixels.
zebImaging::cImage<unsigned char>* copyOf(const zebImaging::cImage<unsigned char>* image)
{
    const zebMath::cDimension2<int>* size = image->getDimensions();
    zebImaging::cDefaultImageFactory<unsigned char> factory;
    zebImaging::cImage<unsigned char>* copy = factory.createImage(image->getSampleModel()->getColorSpace(), size);
    // The factory chooses the layout of the new image. A plain byte copy is valid only if total
    // size and row stride agree, so any difference gives null, which createExportImage passes on
    // as a failed export.
    if (copy == nullptr || copy->getByteCount() != image->getByteCount() || copy->getRowStride() != image->getRowStride())
        return nullptr;
    // The bytes keep their row order only with the same reading of it.
    copy->getSampleModel()->getBottomUp()->set(image->isBottomUp());
    std::memcpy(copy->getBytes(), image->getBytes(), static_cast<std::size_t>(image->getByteCount()));
    return copy;
}

// One row of a over b: by b's alpha (a kept where b has none, b where a has none) or by the
// constant weight, in units of 1/65536. N is the component count when known at compile time.
template <int N>
void blendRow(const unsigned char* pa, const unsigned char* pb, unsigned char* pr, const int& width, const int& sa,
              const int& sb, const int& sr, const int& k, const bool& alphaWeighting, const int& constant,
              const int* byAlpha, const int& count = N)
{
    // N = 0 marks a component count known only at run time, which then comes from the last
    // argument. With N = 4 the count is a constant and the inner loop has a fixed length.
    const int n = N > 0 ? N : count;
    for (int x = 0; x < width; ++x, pa += sa, pb += sb, pr += sr) {
        // k is the index of alpha and applies to both rows, since a has been brought to b's
        // layout. If k lies outside the pixel, as with n = 3 and k = 3, the pixel counts as
        // opaque.
        const unsigned char ka = k < n ? pa[k] : 255;
        const unsigned char kb = k < n ? pb[k] : 255;
        // Tested before a's alpha, so a's bytes are kept when both alphas are 0. Without this case
        // the table's weight for alpha 0, which is 0, would give the pixel to b.
        if (alphaWeighting && kb == 0) {
            std::memcpy(pr, pa, static_cast<std::size_t>(n));
        } else if (alphaWeighting && ka == 0) {
            std::memcpy(pr, pb, static_cast<std::size_t>(n));
        } else {
            const int w = alphaWeighting ? byAlpha[kb] : constant;
            // The two weights add up to 65536, so for an opacity from 0 to 1 the result lies
            // between the two bytes and the sum fits an int. At opacity 0.25, w is 16384 and v is
            // 49152, and 200 over 100 gives 8192000 >> 16 = 125. Alpha is mixed like the colours.
            const int v = 65536 - w;
            for (int c = 0; c < n; ++c)
                pr[c] = static_cast<unsigned char>((pa[c] * w + pb[c] * v) >> 16);
        }
    }
}

} // namespace dissectionAreaParts


cDissectionArea::cDissectionArea()
{
    // Created first, because the context menu controller and buildPanel both ask it for the view
    // component.
    mController = new cDissectionAreaController();
    mActionListener = new cDissectionAreaActionListener(this);
    mContextMenuController = new cDissectionAreaContextMenuController();
    mContextMenuController->setComponent(mController->getViewComponent());
    // Has to precede the notifications below, whose handler uses the opacity model and the buttons
    // made here.
    buildPanel();

    zebCore::cObservablePropertyStore* store = zebCore::cObservablePropertyStore::getInstance();
    for (const cObservedObjectType* key : {cObservedObjectType::CURRENT_DATASET.get(), cObservedObjectType::PLANE_MANAGER.get(),
                                           cObservedObjectType::TOOL_MANAGER.get()}) {
        store->addObservablePropertyListener(key, this, false);
        // The store may already hold the object, in which case no notification would follow, so
        // the handler is run once by hand. If the plane manager or tool manager is not there yet,
        // the handler returns early and a later notification does the work.
        observablePropertyChanged(key, nullptr);
    }
    if (const cOptions* options = cOptions::getInstance())
        if (zebCore::cBoolean* gl = options->getBooleanOption(cOptionType::GL_GRAPHICS_ENABLED))
            gl->addPropertyChangeListener(this);
}

cDissectionArea::~cDissectionArea()
{
    if (const cOptions* options = cOptions::getInstance())
        if (zebCore::cBoolean* gl = options->getBooleanOption(cOptionType::GL_GRAPHICS_ENABLED))
            gl->removePropertyChangeListener(this);
    zebCore::cObservablePropertyStore* store = zebCore::cObservablePropertyStore::getInstance();
    // These keys must match the ones registered in the constructor, or the store would keep a
    // listener that no longer exists.
    for (const cObservedObjectType* key : {cObservedObjectType::CURRENT_DATASET.get(), cObservedObjectType::PLANE_MANAGER.get(),
                                           cObservedObjectType::TOOL_MANAGER.get()})
        store->removeObservablePropertyListener(key, this);
}

void cDissectionArea::buildPanel()
{
    setLayoutManager(new zebUI::cBorderLayoutManager(0));
    if (zebUI::cComponent* view = mController->getViewComponent()) {
        view->setConstraint(zebUI::cBorderLayoutLocation::CENTER);
        getComponents()->add(view);
    }
    // The controller receives the model's own value object and the zoom popup receives the model,
    // so both work on one number. It runs from 0.2 to 4 and starts at the neutral factor 1.
    mScaleModel = dissectionAreaParts::rangeModel(0.2f, 4.0f, 1.0f);
    mController->setImageScale(mScaleModel->getValue());
    // Starting at 0 keeps the surface out of the picture at first; createExportImage also skips a
    // surface of opacity 0.
    mSkinOpacityModel = dissectionAreaParts::rangeModel(0.0f, 1.0f, 0.0f);
    mController->setSurfaceOpacity(mSkinOpacityModel->getValue());
    // The 0 is provisional: once a plane manager is in the store, its default opacity is copied
    // into this model.
    mPlanesOpacityModel = dissectionAreaParts::rangeModel(0.0f, 1.0f, 0.0f);
    // With table gestures on, the tool panel and the button members stay null, and code that uses
    // the buttons has to allow for that. The models above are needed in both modes.
    if (cFeatures::isOn(cFeatureType::TABLE_GESTURES))
        return;

    mToolPanel = areaToolButtons::newToolPanel();
    auto* left = new zebUI::cToolPanelGroup(zebCore::cString("Left"), zebUI::cHorizontalAlignmentType::LEFT.get());
    zebUI::cWindow* window = areaToolButtons::mainWindow();

    mZoomButton = areaToolButtons::button<zebUI::cPopupButtonToolPanelComponent>(localizedText(459), "Zoom");
    auto* scale = new cScalePopup();
    scale->setParentWindow(window);
    scale->setRangeModel(mScaleModel);
    mZoomButton->setPopup(scale);
    left->getToolComponents()->add(mZoomButton);

    mSkinButton = areaToolButtons::button<zebUI::cPopupButtonToolPanelComponent>(localizedText(460), "Skin");
    mSkinButton->getComponent()->setToolTipText(zebCore::cNativeLocalization::getLocalizedString(503));
    auto* skin = new cSkinOpacityPopup();
    skin->setParentWindow(window);
    skin->setRangeModel(mSkinOpacityModel);
    mSkinButton->setPopup(skin);
    left->getToolComponents()->add(mSkinButton);

    // The popup is created ahead of its button because the button is named with the popup's
    // caption; until then the button has an empty name.
    auto* planes = new cPlanesPopup();
    mPlanesButton = areaToolButtons::button<zebUI::cPopupButtonToolPanelComponent>(zebCore::cString(), "Planes");
    mPlanesButton->setName(planes->getCaption());
    mPlanesButton->getComponent()->setToolTipText(zebCore::cNativeLocalization::getLocalizedString(504));
    planes->setParentWindow(window);
    planes->setOpacityModel(mPlanesOpacityModel);
    mPlanesButton->setPopup(planes);
    left->getToolComponents()->add(mPlanesButton);

    // The four toggles have no tools yet. They receive them in observablePropertyChanged when a
    // tool manager is available.
    mDissectButton = areaToolButtons::button<zebUI::cToggleButtonToolPanelComponent>(localizedText(467), "Dissect");
    mHighlightButton = areaToolButtons::button<zebUI::cToggleButtonToolPanelComponent>(localizedText(279), "Highlight");
    mRotateButton = areaToolButtons::button<zebUI::cToggleButtonToolPanelComponent>(localizedText(468), "Rotate");
    mMoveButton = areaToolButtons::button<zebUI::cToggleButtonToolPanelComponent>(localizedText(469), "Move");
    auto* center = new zebUI::cToolPanelGroup(zebCore::cString("Center"), zebUI::cHorizontalAlignmentType::CENTER.get());
    for (zebUI::cToolPanelComponent* entry : std::initializer_list<zebUI::cToolPanelComponent*>{
             mDissectButton.get(), mHighlightButton.get(), mRotateButton.get(), mMoveButton.get()})
        center->getToolComponents()->add(entry);

    mToolPanel->getToolPanelComponents()->add(left);
    mToolPanel->getToolPanelComponents()->add(center);
    mToolPanel->setConstraint(zebUI::cBorderLayoutLocation::SOUTH);
    getComponents()->add(mToolPanel);
}

// --- what the area answers ---------------------------------------------------------------------

cRenderedSceneView* cDissectionArea::getRenderedSceneView() const
{
    // Asked of the controller at each call, because propertyChange can exchange the view while the
    // area lives on.
    return mController ? mController->getRenderedSceneView() : nullptr;
}

zebImaging::cRenderedSceneBrowser* cDissectionArea::getRenderedSceneBrowser() const
{
    return mController ? mController->getRenderedSceneBrowser() : nullptr;
}

cIdentifiableObjectHighlightController* cDissectionArea::getHighlightController() const
{
    return mController ? mController->getHighlightController() : nullptr;
}

cSliceSynchronizationController* cDissectionArea::getSliceSynchronizationController() const
{
    return mController ? mController->getSliceSynchronizationController() : nullptr;
}

zebImaging::cIdentifiableObjectRectangleStore* cDissectionArea::getRectangleStore() const
{
    cIdentifiableObjectHighlightController* highlight = getHighlightController();
    return highlight != nullptr ? highlight->getRectangleStore() : nullptr;
}

zebMath::cDimension2<int>* cDissectionArea::getImageDimensions() const
{
    cRenderedSceneView* view = getRenderedSceneView();
    // The size is that of the rendered picture, not of the component showing it, and there is none
    // until the view has a colour image.
    zebImaging::cImage<unsigned char>* image = view != nullptr ? view->getColorImage() : nullptr;
    return image != nullptr ? image->getDimensions() : nullptr;
}

zebMath::cTuple2<float> cDissectionArea::getImageScale() const
{
    cRenderedSceneView* view = getRenderedSceneView();
    const zebMath::cTuple2<float>* scale = view != nullptr ? view->getImageSourceScale() : nullptr;
    // Without a view or a scale the answer is 1 by 1, so callers can apply it without a test of
    // their own.
    return scale != nullptr ? zebMath::cTuple2<float>(scale->x, scale->y) : zebMath::cTuple2<float>(1, 1);
}

zebUI::cComponent* cDissectionArea::getViewComponent() const
{
    return mController ? mController->getViewComponent() : nullptr;
}

zebCore::cString cDissectionArea::getSceneGraphName(const int& index) const
{
    // The index is ignored, so all scene graphs of the area share one name.
    return zebCore::cString("Dissection Area");
}

zebGraphics::cSceneGraph* cDissectionArea::getSceneGraph(const int& index) const
{
    cRenderedSceneView* view = getRenderedSceneView();
    return view != nullptr ? view->getSceneGraph(index) : nullptr;
}

zebGraphics::cCamera* cDissectionArea::getCamera(const int& index) const
{
    cRenderedSceneView* view = getRenderedSceneView();
    return view != nullptr ? view->getCamera(index) : nullptr;
}

zebCore::cBoolean* cDissectionArea::getPlanesButtonVisible() const
{
    // Null when table gestures are on, because no planes button is created then.
    return mPlanesButton ? mPlanesButton->getVisible() : nullptr;
}

zebUtilities::cBoundedRangeModel<int>* cDissectionArea::getRotationRange() const
{
    cToolManager* tools = dissectionAreaParts::storeValue<cToolManager>(cObservedObjectType::TOOL_MANAGER);
    // The range belongs to the rotate tool, so there is none until the store holds a tool manager
    // that has this tool.
    return tools != nullptr && tools->getRotateTool() != nullptr ? tools->getRotateTool()->getRotationRange() : nullptr;
}

zebCore::cBoolean* cDissectionArea::getMoveDragging() const
{
    cToolManager* tools = dissectionAreaParts::storeValue<cToolManager>(cObservedObjectType::TOOL_MANAGER);
    return tools != nullptr && tools->getMoveTool() != nullptr ? tools->getMoveTool()->getDragging() : nullptr;
}

bool cDissectionArea::isRenderedSceneView3DSupported()
{
    return cDissectionAreaController::isRenderedSceneView3DSupported();
}

// --- tools ---------------------------------------------------------------------------------------

void cDissectionArea::attachTools(zebUI::cComponent* view, cToolManager* tools)
{
    zebUtilities::cBooleanOperators* enable = mController->getEnableOperators();
    // Identify, highlight, dissect, rotate, move and zoom are used without a test and must exist
    // in any tool manager that gets here. The plane interaction, pan and zoom, surface opacity and
    // view rotate tools are optional and are tested first.
    tools->getIdentifyTool()->addComponent(view, this);
    // In the ordinary mode highlight, dissect and rotate obey the controller's shared condition.
    // With table gestures, highlight and dissect get a boolean that starts out true, while rotate
    // is given no condition.
    if (!cFeatures::isOn(cFeatureType::TABLE_GESTURES)) {
        tools->getHighlightTool()->addComponent(view, enable);
        tools->getDissectTool()->addComponent(view, enable);
        tools->getRotateTool()->addComponent(view, enable);
    } else {
        auto* always = new zebCore::cBoolean(true);
        if (tools->getPlaneInteractionTool() != nullptr)
            tools->getPlaneInteractionTool()->addComponent(view, this);
        tools->getHighlightTool()->addComponent(view, always);
        tools->getDissectTool()->addComponent(view, always);
        if (tools->getPanZoomTool() != nullptr)
            tools->getPanZoomTool()->addComponent(view, nullptr);
        tools->getRotateTool()->addComponent(view, nullptr);
        if (tools->getSurfaceOpacityTool() != nullptr)
            tools->getSurfaceOpacityTool()->addComponent(view, nullptr);
        if (cFeatures::isOn(cFeatureType::VARMEL) && tools->getViewRotateTool() != nullptr)
            tools->getViewRotateTool()->addComponent(view, view);
    }
    // A new condition is built at each attachment; adding to the old one would pile up operands
    // whenever the view is replaced. It joins the controller's condition by AND with the plane
    // interaction tool's selected state, if that tool exists.
    mMoveCondition = new zebUtilities::cBooleanOperators();
    mMoveCondition->addOperand(enable, dissectionAreaParts::tOperation::DEFAULT_OPERATION.get());
    if (tools->getPlaneInteractionTool() != nullptr)
        mMoveCondition->addOperation(tools->getPlaneInteractionTool()->getSelected(), dissectionAreaParts::tOperation::AND_OPERATION.get(),
                                     true);
    tools->getMoveTool()->addComponent(view, mMoveCondition);
    tools->getZoomTool()->addComponent(view, this);
    tools->addComponent(view);
}

void cDissectionArea::detachTools(zebUI::cComponent* view, cToolManager* tools)
{
    // Has to name each tool that attachTools can add in either mode, otherwise a tool would stay
    // tied to a component that has left the panel. The mode is not consulted, so removal can also
    // reach a tool that was passed over when attaching.
    zebUI::cInputTool* all[] = {tools->getIdentifyTool(),      tools->getPlaneInteractionTool(), tools->getHighlightTool(),
                                tools->getDissectTool(),       tools->getPanZoomTool(),          tools->getRotateTool(),
                                tools->getSurfaceOpacityTool(), tools->getViewRotateTool(),       tools->getMoveTool(),
                                tools->getZoomTool()};
    for (zebUI::cInputTool* tool : all)
        if (tool != nullptr)
            tool->removeComponent(view);
    tools->removeComponent(view);
}

// --- events ------------------------------------------------------------------------------------

void cDissectionArea::observablePropertyChanged(const zebCore::cObject* key, zebCore::cPropertyChangeEvent* event)
{
    // The constructor calls this with a null event, so the branches take their values from the
    // store and must not read the event.
    if (key == cObservedObjectType::CURRENT_DATASET.get()) {
        cPelorinDataset* dataset = dissectionAreaParts::storeValue<cPelorinDataset>(cObservedObjectType::CURRENT_DATASET);
        mController->setDataset(dataset);
        mContextMenuController->setDataset(dataset);
    } else if (key == cObservedObjectType::PLANE_MANAGER.get()) {
        cPlaneManager* manager = dissectionAreaParts::storeValue<cPlaneManager>(cObservedObjectType::PLANE_MANAGER);
        if (manager == nullptr)
            return;
        // The order matters. The manager's present opacity is copied into the area's value first,
        // and only then does that value become the manager's default. With 0.6 in the manager the
        // slider starts at 0.6; the other way round, the area's initial 0 would win.
        mPlanesOpacityModel->getValue()->set(manager->getDefaultOpacity()->get());
        manager->setDefaultOpacity(mPlanesOpacityModel->getValue());
    } else if (key == cObservedObjectType::TOOL_MANAGER.get()) {
        cToolManager* tools = dissectionAreaParts::storeValue<cToolManager>(cObservedObjectType::TOOL_MANAGER);
        zebUI::cComponent* view = mController->getViewComponent();
        // Without a view component there is nothing to attach the tools to.
        if (tools == nullptr || view == nullptr)
            return;
        if (!cFeatures::isOn(cFeatureType::TABLE_GESTURES)) {
            if (mHighlightButton)
                mHighlightButton->setTool(tools->getHighlightTool());
            if (mDissectButton)
                mDissectButton->setTool(tools->getDissectTool());
            if (mMoveButton)
                mMoveButton->setTool(tools->getMoveTool());
            if (mRotateButton)
                mRotateButton->setTool(tools->getRotateTool());
        }
        zebUtilities::cBoundedRangeModel<int>* rotation = tools->getRotateTool()->getRotationRange();
        mController->setRotation(rotation->getValue(), rotation->getValueIsAdjusting());
        // Ties the rotate tool's integer range to the browser's list of rendered angles. It is
        // made anew for each notification, since the range belongs to the rotate tool of the
        // manager just read.
        mRotationController = new tRotationController();
        mRotationController->setBoundedRangeModel(rotation);
        mRotationController->setSelectionList(mController->getRenderedSceneBrowser()->getRenderedAngleSelectionList());
        attachTools(view, tools);
    }
}

void cDissectionArea::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    const cOptions* options = cOptions::getInstance();
    const zebCore::cBoolean* gl = options != nullptr ? options->getBooleanOption(cOptionType::GL_GRAPHICS_ENABLED) : nullptr;
    // Only the graphics option's own boolean may trigger the costly exchange of the view. The cast
    // brings the option to the type of the event's source, so that the two pointers can be
    // compared.
    if (gl == nullptr || event->getSource() != static_cast<const zebCore::cEventProducer*>(gl))
        return;
    cToolManager* tools = dissectionAreaParts::storeValue<cToolManager>(cObservedObjectType::TOOL_MANAGER);
    // Fetched before the controller gets its new view, because afterwards getViewComponent answers
    // with the new component and the old one could no longer be detached.
    zebTypes::tPointer<zebUI::cComponent> old(mController->getViewComponent());
    if (tools != nullptr && old)
        detachTools(old.get(), tools);
    if (old)
        getComponents()->remove(old.get());
    zebTypes::tPointer<cRenderedSceneView> view(cRenderedSceneViewFactory::createRenderedSceneView());
    mController->setRenderedSceneView(view.get());
    // Asked for again now that the new view is in place. It needs the centre constraint before it
    // is added, just as the first component did in buildPanel.
    zebUI::cComponent* component = mController->getViewComponent();
    component->setConstraint(zebUI::cBorderLayoutLocation::CENTER);
    getComponents()->add(component);
    // The context menu has to follow to the new component, or it would stay with the one just
    // removed.
    mContextMenuController->setComponent(component);
    if (tools != nullptr)
        attachTools(component, tools);
}

// --- the export image ----------------------------------------------------------------------------

zebImaging::cImage<unsigned char>* cDissectionArea::blend(zebImaging::cImage<unsigned char>* a,
                                                          zebImaging::cImage<unsigned char>* b, const float& opacity,
                                                          const bool& alphaWeighting)
{
    // Returns null for any pair that cannot be mixed: a missing image or sample model, a colour
    // space not compatible with RGB, unequal sizes or no converter.
    if (a == nullptr || b == nullptr || a->getSampleModel() == nullptr || b->getSampleModel() == nullptr)
        return nullptr;
    const zebImaging::cColorSpace* sa = a->getSampleModel()->getColorSpace();
    const zebImaging::cColorSpace* d = b->getSampleModel()->getColorSpace();
    const zebImaging::cColorSpace* rgb = zebImaging::cColorSpace::RGB_COLOR_SPACE.get();
    if (sa == nullptr || d == nullptr || !sa->isCompatible(rgb) || !d->isCompatible(rgb))
        return nullptr;
    const zebMath::cDimension2<int>* size = a->getDimensions();
    const zebMath::cDimension2<int>* other = b->getDimensions();
    // Nothing is scaled to fit, so 800 by 600 over 800 by 601 is refused.
    if (size == nullptr || other == nullptr || size->x != other->x || size->y != other->y)
        return nullptr;
    // Both images are brought to b's colour space, which is also that of the result. The
    // conversion of b to its own space serves only to pack pixels whose stride is wider than their
    // component count.
    zebImaging::cPixelConversion::tConverter fromA = zebImaging::cPixelConversion::getConverter(d, sa);
    zebImaging::cPixelConversion::tConverter fromB = zebImaging::cPixelConversion::getConverter(d, d);
    if (fromA == nullptr || fromB == nullptr)
        return nullptr;
    // For a three-component b without alpha, the fallback 3 lies just past the last component,
    // which blendRow reads as an opaque pixel.
    const int k = d->getAlphaIndex() >= 0 ? d->getAlphaIndex() : 3;
    zebImaging::cDefaultImageFactory<unsigned char> factory;
    zebImaging::cImage<unsigned char>* result = factory.createImage(d, size);
    if (result == nullptr)
        return nullptr;
    // The picture keeps b's row order (the rendered angles' rows count from the bottom), and
    // rows are matched as pictured, whatever order each image stores them in.
    result->getSampleModel()->getBottomUp()->set(b->isBottomUp());
    const zebImaging::cSampleModel<unsigned char>* modelA = a->getSampleModel();
    const zebImaging::cSampleModel<unsigned char>* modelB = b->getSampleModel();
    const zebImaging::cSampleModel<unsigned char>* modelR = result->getSampleModel();
    const int n = d->getComponentCount();
    const int strideA = a->getPixelStride();
    const int strideB = b->getPixelStride();
    const int strideR = result->getPixelStride();
    // Pixels already in D's layout are read in place; others go through their converter.
    const bool directA = sa->isEquivalent(d) && strideA == n;
    // The colour space needs no test here, since d is b's own; only padding between pixels can
    // rule out direct reading.
    const bool directB = strideB == n;
    // The weights of a in units of 1/65536: the constant one, and one for each alpha of b.
    const int constant = static_cast<int>(opacity * 65536.0f + 0.5f);
    int byAlpha[256];
    // Computed once per image to keep floating point out of the pixel loop; the added 0.5 rounds
    // to the nearest unit. At opacity 0.5, alpha 128 gives 16448 and alpha 255 gives 32768, the
    // same as the constant weight.
    for (int alpha = 0; alpha < 256; ++alpha)
        byAlpha[alpha] = static_cast<int>((static_cast<float>(alpha) / 255.0f) * opacity * 65536.0f + 0.5f);
    // Room for one converted row, reused for each row of the image. It takes four bytes per pixel
    // even if b has three components, because the fourth byte is always filled in below. An image
    // read in place needs no buffer.
    std::vector<unsigned char> rowA(directA ? 0 : static_cast<std::size_t>(size->x) * 4);
    std::vector<unsigned char> rowB(directB ? 0 : static_cast<std::size_t>(size->x) * 4);
    for (int row = 0; row < size->y; ++row) {
        const unsigned char* pa = modelA->getRowAddress(a->getDataBuffer(), row);
        const unsigned char* pb = modelB->getRowAddress(b->getDataBuffer(), row);
        unsigned char* pr = modelR->getRowAddress(result->getDataBuffer(), row);
        if (pa == nullptr || pb == nullptr || pr == nullptr)
            return nullptr;
        // Distance in bytes from one source pixel to the next: n when the row is read in place, 4
        // once it has been converted into the buffer.
        int sa4 = n;
        int sb4 = n;
        if (!directA) {
            for (int x = 0; x < size->x; ++x) {
                unsigned char* c = rowA.data() + x * 4;
                // Set ahead of the conversion, so that a converter writing only three components
                // leaves an opaque pixel.
                c[3] = 255;
                fromA(c, pa + x * strideA, 255);
            }
            pa = rowA.data();
            sa4 = 4;
        }
        if (!directB) {
            for (int x = 0; x < size->x; ++x) {
                unsigned char* c = rowB.data() + x * 4;
                c[3] = 255;
                fromB(c, pb + x * strideB, 255);
            }
            pb = rowB.data();
            sb4 = 4;
        }
        // Four components packed (the usual case) take a loop the compiler unrolls.
        if (n == 4 && sa4 == 4 && sb4 == 4 && strideR == 4)
            dissectionAreaParts::blendRow<4>(pa, pb, pr, size->x, 4, 4, 4, k, alphaWeighting, constant, byAlpha);
        else
            dissectionAreaParts::blendRow<0>(pa, pb, pr, size->x, sa4, sb4, strideR, k, alphaWeighting, constant,
                                             byAlpha, n);
    }
    return result;
}

// Lays the layers on from bottom to top, each result being the lower image of the next blend. A
// layer that has no image or an opacity of 0 is skipped, but one that fails to blend makes the
// whole export null, so a picture with a layer missing is never returned. If both layers are
// skipped, the result is the browser's base image itself, not a copy.
zebImaging::cImage<unsigned char>* cDissectionArea::createExportImage() const
{
    zebImaging::cRenderedSceneBrowser* browser = getRenderedSceneBrowser();
    cRenderedSceneView* view = getRenderedSceneView();
    zebImaging::cImage<unsigned char>* base = browser != nullptr ? browser->getColorImage() : nullptr;
    if (base == nullptr || view == nullptr)
        return nullptr;
    zebTypes::tPointer<zebImaging::cImage<unsigned char>> result(base);
    cIdentifiableObjectHighlightController* highlighter = getHighlightController();
    zebImaging::cImage<unsigned char>* highlight = highlighter != nullptr ? highlighter->getHighlightImage() : nullptr;
    const float highlightOpacity = view->getHighlightOpacity()->get();
    if (highlight != nullptr && highlightOpacity > 0) {
        // The alpha values are rewritten below, and the highlight controller's own image must not
        // change, so the work is done on a copy.
        zebTypes::tPointer<zebImaging::cImage<unsigned char>> copy(dissectionAreaParts::copyOf(highlight));
        if (!copy)
            return nullptr;
        const zebImaging::cColorSpace* space = copy->getSampleModel()->getColorSpace();
        const int alpha = space != nullptr ? space->getAlphaIndex() : -1;
        // Any nonzero alpha becomes 255, leaving a plain mask. The blend mixes alpha too, so at
        // opacity 0.5 a highlight alpha of 40 over an opaque base would lower the result's alpha
        // to 147, while 255 keeps it at 255.
        if (alpha >= 0) {
            const int stride = copy->getPixelStride();
            for (int row = 0; row < copy->getDimensions()->y; ++row) {
                // Rows are taken in memory order, which is enough as each is treated alike. The
                // wide type keeps the offset from overflowing an int in a large image.
                unsigned char* line = copy->getBytes() + static_cast<long long>(row) * copy->getRowStride();
                for (int x = 0; x < copy->getDimensions()->x; ++x)
                    if (line[x * stride + alpha] != 0)
                        line[x * stride + alpha] = 255;
            }
        }
        // The highlight is a and the picture so far is b, so the weight follows the picture's
        // alpha. Where the picture is transparent the highlight is copied at full strength, and
        // where the highlight is transparent the picture stays as it was.
        result = blend(copy.get(), result.get(), highlightOpacity, true);
        if (!result)
            return nullptr;
    }
    zebImaging::cImage<unsigned char>* surface = browser->getSurfaceColorImage();
    const float surfaceOpacity = view->getSurfaceOpacity()->get();
    if (surface != nullptr && surfaceOpacity > 0) {
        // Here the weight is the same for each pixel and neither alpha is consulted: at 0.25 the
        // surface contributes a quarter everywhere, and at 1 it replaces the picture completely.
        result = blend(surface, result.get(), surfaceOpacity, false);
        if (!result)
            return nullptr;
    }
    return result.get();
}

} // namespace Pelorin

// The bases listed include the two listener types behind the constructor's registrations: one for
// the graphics option, one for the store's keys.
ZEB_DEFINE_CLASS(Pelorin::cDissectionArea, ZEB_FACTORY(Pelorin::cDissectionArea), Pelorin::cArea, zebUI::cPanel,
                 zebGraphics::cSceneGraphView, zebCore::cPropertyChangeListener, zebCore::cObservablePropertyListener)
