/*
 * Saves how a rendered scene view is framed and restores it, also to a view of another size.
 * capture and apply find the dissection view and pass it to captureFrom and applyTo, which do
 * nothing on null. The image position is kept in whole image pixels with y turned round, and the
 * scale is kept together with the component size it was seen at, so that it can be refitted.
 * Scale, opacity, position and rotation are each skipped on applying while null, so a partly
 * filled state leaves the rest of the view alone.
 */
#include "Pelorin/States/cRenderedSceneViewState.h"

#include "Core/Events/cEventProducer.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/RenderedScene/cRenderedSceneView.h"
#include "Pelorin/States/StateTargets.h"

namespace Pelorin {

namespace {

using zebCore::cEventProducer;

// Goes from manager to dissection area to view; a missing manager or area gives null.
cRenderedSceneView* stateDissectionView()
{
    cUIManager* manager = stateTargets::uiManager();
    cDissectionArea* area = manager != nullptr ? manager->getDissectionArea() : nullptr;
    return area != nullptr ? area->getRenderedSceneView() : nullptr;
}

// The colour image's pixel aspect; (1, 1) while there is no image (or a side is 0).
void colorImageScale(const cRenderedSceneView* view, float& sx, float& sy)
{
    sx = 1.0f;
    sy = 1.0f;
    const zebImaging::cImage<unsigned char>* image = view->getColorImage();
    const zebMath::cTuple2<float>* scale = image != nullptr ? image->getScale() : nullptr;
    // captureFrom divides by these factors, so a zero must not get through. If either side is 0,
    // both stay 1.
    if (scale != nullptr && scale->x != 0.0f && scale->y != 0.0f) {
        sx = scale->x;
        sy = scale->y;
    }
}

} // namespace

// Scale, opacity and position start as null, so applying a fresh state changes the rotation only.
cRenderedSceneViewState::cRenderedSceneViewState()
    : mComponentSize(new zebMath::cDimension2<int>(DEFAULT_WIDTH, DEFAULT_HEIGHT))
    , mRotation(zebUI::cNinetyDegreeRotation::ZERO_DEGREES.get())
{
}

// Numbers, point and size are copied into new objects, so later changes to one state do not reach
// the other; the rotation is a shared constant and its pointer is enough. A missing size is
// replaced by the default one, while the other missing values stay null.
cRenderedSceneViewState::cRenderedSceneViewState(const cRenderedSceneViewState& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , mImageScale(other.mImageScale ? new zebCore::cNumber<float>(*other.mImageScale) : nullptr)
    , mSurfaceOpacity(other.mSurfaceOpacity ? new zebCore::cNumber<float>(*other.mSurfaceOpacity) : nullptr)
    , mImageLocation(other.mImageLocation ? new zebMath::cPoint2<int>(*other.mImageLocation) : nullptr)
    , mComponentSize(other.mComponentSize ? new zebMath::cDimension2<int>(*other.mComponentSize)
                                          : new zebMath::cDimension2<int>(DEFAULT_WIDTH, DEFAULT_HEIGHT))
    , mRotation(other.mRotation.get())
{
}

cRenderedSceneViewState::~cRenderedSceneViewState() = default;

bool cRenderedSceneViewState::setImageScale(zebCore::cNumber<float>* scale)
{
    return cEventProducer::setObjectProperty(this, IMAGE_SCALE_PROPERTY, mImageScale, scale);
}

bool cRenderedSceneViewState::setSurfaceOpacity(zebCore::cNumber<float>* opacity)
{
    return cEventProducer::setObjectProperty(this, SURFACE_OPACITY_PROPERTY, mSurfaceOpacity, opacity);
}

bool cRenderedSceneViewState::setImageLocation(zebMath::cPoint2<int>* location)
{
    return cEventProducer::setObjectProperty(this, IMAGE_LOCATION_PROPERTY, mImageLocation, location);
}

bool cRenderedSceneViewState::setComponentSize(zebMath::cDimension2<int>* size)
{
    return cEventProducer::setObjectProperty(this, COMPONENT_SIZE_PROPERTY, mComponentSize, size);
}

bool cRenderedSceneViewState::setRotation(const zebUI::cNinetyDegreeRotation* rotation)
{
    // Uses the non-null variant, unlike the setters above, whose values may be absent.
    return cEventProducer::setNonNullObjectProperty(this, ROTATION_PROPERTY, mRotation, rotation);
}

// Assigns the members directly rather than through the setters. The result differs from a fresh
// object: a scale of 0 is present and makes applyTo ask for a whole body fit, and an opacity of 0
// is applied as it stands.
void cRenderedSceneViewState::setDefaults()
{
    mImageScale = new zebCore::cNumber<float>(0.0f);
    mSurfaceOpacity = new zebCore::cNumber<float>(0.0f);
    mImageLocation = new zebMath::cPoint2<int>(0, 0);
    mComponentSize = new zebMath::cDimension2<int>(DEFAULT_WIDTH, DEFAULT_HEIGHT);
    mRotation = zebUI::cNinetyDegreeRotation::ZERO_DEGREES.get();
}

void cRenderedSceneViewState::capture()
{
    captureFrom(stateDissectionView());
}

void cRenderedSceneViewState::apply() const
{
    applyTo(stateDissectionView());
}

void cRenderedSceneViewState::captureFrom(cRenderedSceneView* view)
{
    if (view == nullptr)
        return;
    // The view's own number objects go on changing with the view, so their values are put into new
    // objects.
    setImageScale(new zebCore::cNumber<float>(view->getImageScale()->get()));
    setSurfaceOpacity(new zebCore::cNumber<float>(view->getSurfaceOpacity()->get()));
    float sx = 1.0f;
    float sy = 1.0f;
    colorImageScale(view, sx, sy);
    const zebMath::cPoint2<float>* location = view->getImageLocation();
    // A view location of (30, -20) with a pixel aspect of (1.5, 1) is stored as (20, 20). The
    // casts cut fractions off towards zero, so 10.9 becomes 10 and a restored position can differ
    // slightly from the captured one.
    setImageLocation(new zebMath::cPoint2<int>(static_cast<int>(location->x / sx), static_cast<int>(-location->y / sy)));
    const zebMath::cDimension2<int>* bounds = view->getBounds()->getSize();
    // Belongs to the scale stored above: applyTo hands both to fittedScale along with the bounds
    // of the target view.
    setComponentSize(new zebMath::cDimension2<int>(bounds->x, bounds->y));
    setRotation(view->getRotation());
}

void cRenderedSceneViewState::applyTo(cRenderedSceneView* view) const
{
    if (view == nullptr)
        return;
    if (mImageScale) {
        const float scale = mImageScale->get();
        const zebMath::cDimension2<int>* bounds = view->getBounds()->getSize();
        float fitted = 0.0f;
        // There are three outcomes. A non-zero scale that fittedScale can adapt to the present
        // bounds is set in its adapted form; a scale of 0 stands for no fixed zoom and fires the
        // fit action; a non-zero scale that could not be adapted is set as saved. Testing for 0
        // first keeps that marker away from fittedScale.
        if (scale != 0.0f && stateTargets::fittedScale(scale, mComponentSize.get(), static_cast<float>(bounds->x),
                                                       static_cast<float>(bounds->y), fitted))
            view->getImageScale()->set(fitted);
        else if (scale == 0.0f)
            stateTargets::fireAction("Fit Whole Body Dissection");
        else
            view->getImageScale()->set(scale);
    }
    if (mSurfaceOpacity)
        view->getSurfaceOpacity()->set(mSurfaceOpacity->get());
    if (mImageLocation) {
        float sx = 1.0f;
        float sy = 1.0f;
        colorImageScale(view, sx, sy);
        // Reverses the conversion in captureFrom with the aspect of the image shown now: a stored
        // (20, 20) at (1.5, 1) gives (30, -20) again.
        const float values[2] = {static_cast<float>(mImageLocation->x) * sx, -static_cast<float>(mImageLocation->y) * sy};
        view->getImageLocation()->setValues(values, 2);
    }
    if (mRotation)
        view->setRotation(mRotation.get());
}

zebCore::cObject* cRenderedSceneViewState::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == SURFACE_OPACITY_PROPERTY)
        return mSurfaceOpacity.get();
    // The value comes back through the last argument and the result tells whether the property was
    // recognised. A recognised property that holds null therefore returns null and does not fall
    // through to the base class.
    zebCore::cObject* value = nullptr;
    if (stateTargets::getViewValue(this, property, value))
        return value;
    return zebCore::cObject::getPropertyValue(property);
}

bool cRenderedSceneViewState::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == SURFACE_OPACITY_PROPERTY)
        return setSurfaceOpacity(dynamic_cast<zebCore::cNumber<float>*>(value));
    // The records are tested before the call, whereas the getter relies on the helper's result.
    // Here the helper's result is simply this method's answer.
    if (property == IMAGE_SCALE_PROPERTY || property == IMAGE_LOCATION_PROPERTY || property == COMPONENT_SIZE_PROPERTY)
        return stateTargets::setViewValue(this, property, value);
    return zebCore::cObject::setPropertyValue(property, value);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cRenderedSceneViewState, ZEB_FACTORY(Pelorin::cRenderedSceneViewState), zebCore::cObject)
ZEB_DEFINE_PROPERTY(Pelorin::cRenderedSceneViewState, IMAGE_SCALE_PROPERTY, "image scale", zebCore::cNumber<float>,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cRenderedSceneViewState, SURFACE_OPACITY_PROPERTY, "surface opacity",
                    zebCore::cNumber<float>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cRenderedSceneViewState, IMAGE_LOCATION_PROPERTY, "image location",
                    zebMath::cPoint2<int>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cRenderedSceneViewState, COMPONENT_SIZE_PROPERTY, "component size",
                    zebMath::cDimension2<int>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cRenderedSceneViewState, ROTATION_PROPERTY, "rotation", zebUI::cNinetyDegreeRotation,
                    nullptr, nullptr)
