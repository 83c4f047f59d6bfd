/*
 * Holds what a rendered view shows, such as images, opacities, scale and text regions, and
 * repaints when any of the watched values changes. One repaint listener is registered with the
 * value objects themselves, so a setter that swaps such an object must move the registration from
 * the old one to the new one. Replaced images arrive through the view's own listener methods,
 * which repaint unless the pixels are being written. Planes are watched from planeAdded until
 * planeRemoved. The listener exists only from the middle of the constructor on, which is why
 * several methods test for it.
 */
#include "Pelorin/RenderedScene/cRenderedSceneView.h"

#include <cmath>

#include "Core/Events/cObservablePropertyStore.h"
#include "Pelorin/Dissection/cPlaneManager.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "Pelorin/Shell/cOptions.h"

namespace Pelorin {

cRenderedSceneView::cRenderedSceneView()
{
    // Location and scale must be in place before the triggers are registered below, because the
    // getters there supply the very objects to watch.
    cImageLocationConversion::setImageLocation(new zebMath::cPoint2<float>(0, 0));
    cImageLocationConversion::setImageScale(new zebCore::cNumber<float>(1.0f));
    setViewBounds(getBounds());
    mSurfaceOpacity = new zebCore::cNumber<float>(0.0f);
    mHighlightOpacity = new zebCore::cNumber<float>(0.5f);
    mTextRegions = new zebCore::cArrayList<zebUI::cTextRegion*>(0);

    setColorImageListenerEnabled(true);
    setHighlightImageListenerEnabled(true);
    setSurfaceImageListenerEnabled(true);
    setTextRegionsInsertedListenerEnabled(true);
    setTextRegionsRemovedListenerEnabled(true);
    setTextRegionsListenerEnabled(true);
    setTextRegionEnabledListenerEnabled(true);
    setTextRegionRectangleListenerEnabled(true);
    // The view is its own listener, being derived from cRenderedSceneViewListener; the destructor
    // undoes this.
    setRenderedSceneView(this);

    mRepaintListener = new zebUI::cComponentRepaintListener(this);
    mRepaintListener->addRepaintTrigger(getImageLocation());
    mRepaintListener->addRepaintTrigger(getImageScale());
    mRepaintListener->addRepaintTrigger(mSurfaceOpacity);
    mRepaintListener->addRepaintTrigger(mHighlightOpacity);
    if (cOptions* options = cOptions::getInstance())
        if (zebCore::cBoolean* development = options->getBooleanOption(cOptionType::LESSON_DEVELOPMENT_ENABLED))
            mRepaintListener->addRepaintTrigger(development);

    // The plane-view part met the manager's planes before this class could hook them.
    if (cPlaneManager* manager =
            zebCore::cObservablePropertyStore::getInstance()->getValueAs<cPlaneManager>(cObservedObjectType::PLANE_MANAGER))
        for (int i = 0; i < manager->getPlanes()->size(); ++i) {
            // Removing first keeps a plane that is already watched from being registered twice.
            // The qualified names bind both calls to this class's versions.
            cRenderedSceneView::planeRemoved(manager->getPlanes()->get(i));
            cRenderedSceneView::planeAdded(manager->getPlanes()->get(i));
        }
}

cRenderedSceneView::~cRenderedSceneView()
{
    setRenderedSceneView(nullptr);
    // Watched objects, such as the shared option value, can live longer than the view, so the
    // listener must let go of it.
    mRepaintListener->setComponent(nullptr);
}

// The shared path of the image setters. The cast picks the component among the class's several
// bases.
template <class T>
bool cRenderedSceneView::setImage(const zebCore::cProperty* property, zebTypes::tPointer<zebImaging::cImage<T>>& member,
                                  zebImaging::cImage<T>* image)
{
    return setObjectProperty(static_cast<zebUI::cComponent*>(this), property, member, image);
}

bool cRenderedSceneView::setColorImage(zebImaging::cImage<unsigned char>* image)
{
    setImage(COLOR_IMAGE_PROPERTY, mColorImage, image);
    // Read from the member, so the image has to be stored first. Clearing the image passes on null
    // dimensions.
    setImageDimensions(mColorImage ? mColorImage->getDimensions() : nullptr);
    // Without an image the conversion keeps the last scale it had.
    if (image != nullptr)
        setImageSourceScale(image->getScale());
    return true;
}

bool cRenderedSceneView::setHighlightImage(zebImaging::cImage<unsigned char>* image)
{
    return setImage(HIGHLIGHT_IMAGE_PROPERTY, mHighlightImage, image);
}

bool cRenderedSceneView::setSurfaceImage(zebImaging::cImage<unsigned char>* image)
{
    return setImage(SURFACE_IMAGE_PROPERTY, mSurfaceImage, image);
}

bool cRenderedSceneView::setDepthImage(zebImaging::cImage<float>* image)
{
    return setImage(DEPTH_IMAGE_PROPERTY, mDepthImage, image);
}

bool cRenderedSceneView::setSurfaceDepthImage(zebImaging::cImage<float>* image)
{
    return setImage(SURFACE_DEPTH_IMAGE_PROPERTY, mSurfaceDepthImage, image);
}

bool cRenderedSceneView::setOpacity(const zebCore::cProperty* property,
                                    zebTypes::tPointer<zebCore::cNumber<float>>& member, zebCore::cNumber<float>* opacity)
{
    // Null is refused, so the opacity made in the constructor can be replaced but not cleared
    // through here.
    if (opacity == nullptr)
        return false;
    // Keeps the old number alive: storing the new one may drop the last other reference, and the
    // old one is still needed to remove its trigger.
    zebTypes::tPointer<zebCore::cNumber<float>> old(member.get());
    setObjectProperty(static_cast<zebUI::cComponent*>(this), property, member, opacity);
    // Setting the same object again leaves its registration alone but still repaints.
    if (old.get() != opacity) {
        mRepaintListener->removeRepaintTrigger(old.get());
        mRepaintListener->addRepaintTrigger(opacity);
    }
    repaint();
    return true;
}

bool cRenderedSceneView::setHighlightOpacity(zebCore::cNumber<float>* opacity)
{
    return setOpacity(HIGHLIGHT_OPACITY_PROPERTY, mHighlightOpacity, opacity);
}

bool cRenderedSceneView::setSurfaceOpacity(zebCore::cNumber<float>* opacity)
{
    return setOpacity(SURFACE_OPACITY_PROPERTY, mSurfaceOpacity, opacity);
}

bool cRenderedSceneView::setTextRegions(tTextRegions* regions)
{
    // Null is refused, so the list made in the constructor is not cleared through here.
    if (regions == nullptr)
        return false;
    return setObjectProperty(static_cast<zebUI::cComponent*>(this), TEXT_REGIONS_PROPERTY, mTextRegions, regions);
}

// Only stores the controller; a change here does not itself ask for a repaint.
bool cRenderedSceneView::setOverlayController(zebUI::cOverlayController* controller)
{
    if (controller != mOverlayController.get())
        mOverlayController = controller;
    return true;
}

bool cRenderedSceneView::setRotationValue(zebCore::cNumber<int>* value)
{
    // Returning early for the same object keeps its trigger from being registered a second time.
    if (value == mRotationValue.get())
        return true;
    // Done while the member still holds the old value. Null is allowed here, unlike for the
    // opacities, and leaves nothing registered.
    if (mRotationValue)
        mRepaintListener->removeRepaintTrigger(mRotationValue);
    mRotationValue = value;
    if (value != nullptr)
        mRepaintListener->addRepaintTrigger(value);
    return true;
}

bool cRenderedSceneView::setImageScale(zebCore::cNumber<float>* scale)
{
    // Held so that the old scale outlives the base setter and its trigger can still be removed. If
    // the base setter refuses the new scale, the triggers stay as they were.
    zebTypes::tPointer<zebCore::cNumber<float>> old(getImageScale());
    if (!cImageLocationConversion::setImageScale(scale))
        return false;
    if (mRepaintListener) {
        mRepaintListener->removeRepaintTrigger(old.get());
        mRepaintListener->addRepaintTrigger(scale);
    }
    repaint();
    return true;
}

bool cRenderedSceneView::setImageSourceScale(zebMath::cTuple2<float>* scale)
{
    zebTypes::tPointer<zebMath::cTuple2<float>> old(getImageSourceScale());
    if (!cImageLocationConversion::setImageSourceScale(scale))
        return false;
    if (mRepaintListener) {
        // The constructor sets no source scale, so the first call may find no old one to remove.
        // This call is also what first registers the source scale, usually through setColorImage.
        if (old)
            mRepaintListener->removeRepaintTrigger(old.get());
        mRepaintListener->addRepaintTrigger(scale);
    }
    repaint();
    return true;
}

bool cRenderedSceneView::setRotation(const zebUI::cNinetyDegreeRotation* rotation)
{
    // The component and the image conversion each take the rotation. The component goes first, and
    // if it refuses, the conversion is left alone so that the two do not drift apart.
    if (!zebUI::cComponent::setRotation(rotation))
        return false;
    cImageLocationConversion::setRotation(rotation);
    return true;
}

bool cRenderedSceneView::setVoxelSize(zebMath::cVector3<float>* size)
{
    // Compares the objects, not their values. The size is not registered as a repaint trigger, so
    // only a new object repaints.
    if (size != mVoxelSize.get()) {
        mVoxelSize = size;
        repaint();
    }
    return true;
}

// Combines a scaling by the inverse voxel size with the volume's transform, if the parameters have
// one. Without a voxel size the result is a default matrix and the volume transform is not looked
// at.
zebMath::Matrix4<float> cRenderedSceneView::getPlaneToWorldMatrix(const zebImaging::cRenderParameters* parameters) const
{
    zebMath::Matrix4<float> toVolume;
    if (!mVoxelSize)
        return toVolume;
    const float size[3] = {mVoxelSize->x, mVoxelSize->y, mVoxelSize->z};
    // Only the diagonal is written: a voxel size of (0.5, 0.5, 2) gives 2, 2 and 0.5. A zero or
    // non-finite size leaves its entry at the default, which avoids dividing by zero.
    for (int k = 0; k < 3; ++k)
        if (std::isfinite(size[k]) && size[k] != 0.0f)
            toVolume(k, k) = 1.0f / size[k];
    const zebMath::cTransform<float>* volume = parameters != nullptr ? parameters->getVolumeTransform() : nullptr;
    // With the scaling on the right, a column vector is scaled first and then taken through the
    // volume's transform.
    return volume != nullptr ? volume->getMatrix() * toVolume : toVolume;
}

// Shares the other view's objects and does not copy them, so a later change inside a shared
// opacity or scale repaints both views. Going through the setters moves the triggers along.
void cRenderedSceneView::copyFrom(cRenderedSceneView* other)
{
    if (other == nullptr || other == this)
        return;
    setRotationValue(other->getRotationValue());
    setColorImage(other->getColorImage());
    setHighlightImage(other->getHighlightImage());
    setSurfaceImage(other->getSurfaceImage());
    setDepthImage(other->getDepthImage());
    setSurfaceDepthImage(other->getSurfaceDepthImage());
    setHighlightOpacity(other->getHighlightOpacity());
    setSurfaceOpacity(other->getSurfaceOpacity());
    setTextRegions(other->getTextRegions());
    setOverlayController(other->getOverlayController());
    setImageScale(other->getImageScale());
    setVoxelSize(other->getVoxelSize());
    // No setter here moves the location's trigger, so it is done by hand. The removal must come
    // first, because after the replacement getImageLocation() returns the new point.
    mRepaintListener->removeRepaintTrigger(getImageLocation());
    cImageLocationConversion::setImageLocation(other->getImageLocation());
    mRepaintListener->addRepaintTrigger(getImageLocation());
}

const zebMath::cRectangle<int>* cRenderedSceneView::getDrawingBounds() const
{
    return getBounds();
}

void cRenderedSceneView::repaintUnlessWriting(const zebImaging::cImage<unsigned char>* image)
{
    // A replaced image with nothing in its place still changes the picture.
    const zebCore::cBoolean* writing =
        image != nullptr && image->getDataBuffer() != nullptr ? image->getDataBuffer()->getUpdateFlag() : nullptr;
    // Skips the repaint only while the buffer's update flag is set. An image without a buffer or
    // without a flag counts as finished.
    if (writing == nullptr || !writing->get())
        repaint();
}

void cRenderedSceneView::colorImageChanged(zebCore::cPropertyChangeEvent* event)
{
    // Looks at the image now held by the view, not at the event; after the image has been cleared
    // this is null and repaints.
    repaintUnlessWriting(mColorImage.get());
}

void cRenderedSceneView::highlightImageChanged(zebCore::cPropertyChangeEvent* event)
{
    repaintUnlessWriting(mHighlightImage.get());
}

void cRenderedSceneView::surfaceImageChanged(zebCore::cPropertyChangeEvent* event)
{
    repaintUnlessWriting(mSurfaceImage.get());
}

// Adds or removes the same triggers through one list, so the two directions cannot fall out of
// step. Without a listener, as early in construction, it does nothing.
void cRenderedSceneView::watchPlane(cPlane* plane, const bool& on)
{
    if (plane == nullptr || !mRepaintListener)
        return;
    // The objects are fetched anew on each call, so removal finds the registered ones only if the
    // plane still returns the same objects. The bounded plane is used without a test and must
    // exist.
    zebCore::cEventProducer* triggers[6] = {plane->getOutline(),  plane->getFilled(),     plane->getAnatomy(),
                                            plane->getClip(),     plane->getClipInvert(), plane->getBoundedPlane()->getTransform()};
    for (zebCore::cEventProducer* trigger : triggers) {
        if (on)
            mRepaintListener->addRepaintTrigger(trigger);
        else
            mRepaintListener->removeRepaintTrigger(trigger);
    }
}

void cRenderedSceneView::planeAdded(cPlane* plane)
{
    watchPlane(plane, true);
}

void cRenderedSceneView::planeRemoved(cPlane* plane)
{
    watchPlane(plane, false);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cRenderedSceneView, ZEB_NO_FACTORY, zebUI::cGraphicsView,
                 zebUI::cCenteredImageLocationConversion, Pelorin::cPlaneView, Pelorin::cRenderedSceneViewListener)
ZEB_DEFINE_PROPERTY(Pelorin::cRenderedSceneView, COLOR_IMAGE_PROPERTY, "color image", zebImaging::cImage<unsigned char>,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cRenderedSceneView, HIGHLIGHT_IMAGE_PROPERTY, "highlight image",
                    zebImaging::cImage<unsigned char>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cRenderedSceneView, SURFACE_IMAGE_PROPERTY, "surface image",
                    zebImaging::cImage<unsigned char>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cRenderedSceneView, DEPTH_IMAGE_PROPERTY, "depth image", zebImaging::cImage<float>, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cRenderedSceneView, SURFACE_DEPTH_IMAGE_PROPERTY, "surface depth image",
                    zebImaging::cImage<float>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cRenderedSceneView, SURFACE_OPACITY_PROPERTY, "surface opacity", zebCore::cNumber<float>,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cRenderedSceneView, HIGHLIGHT_OPACITY_PROPERTY, "highlight opacity",
                    zebCore::cNumber<float>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cRenderedSceneView, TEXT_REGIONS_PROPERTY, "text regions",
                    zebCore::cList<zebUI::cTextRegion*>, nullptr, nullptr)
