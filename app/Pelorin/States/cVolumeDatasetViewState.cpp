/*
 * Keeps the scale, location and view size of the cross-section images and exchanges the first two
 * with the application's options. capture and apply look up the size of the axial view and pass it
 * to captureFrom and applyTo, which do the work. The size is stored beside the scale so that
 * applyTo can adapt the scale to a view of another size. A null scale or location leaves its
 * option untouched.
 */
#include "Pelorin/States/cVolumeDatasetViewState.h"

#include "Core/Events/cEventProducer.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/States/StateTargets.h"

namespace Pelorin {

namespace {

using zebCore::cEventProducer;

// The axial cross-section view's size, or null without the area.
const zebMath::cDimension2<int>* stateAxialViewSize()
{
    // Any missing link gives null, which captureFrom and applyTo take as an unknown size.
    cUIManager* manager = stateTargets::uiManager();
    cCrossSectionArea* area = manager != nullptr ? manager->getAxialCrossSectionArea() : nullptr;
    zebUI::cComponent* view = area != nullptr ? area->getViewComponent() : nullptr;
    return view != nullptr ? view->getBounds()->getSize() : nullptr;
}

} // namespace

cVolumeDatasetViewState::cVolumeDatasetViewState()
    : mComponentSize(new zebMath::cDimension2<int>(DEFAULT_WIDTH, DEFAULT_HEIGHT))
{
}

// Copies the values themselves, so the two objects can change independently; a null scale or
// location stays null.
cVolumeDatasetViewState::cVolumeDatasetViewState(const cVolumeDatasetViewState& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , mImageScale(other.mImageScale ? new zebCore::cNumber<float>(*other.mImageScale) : nullptr)
    , mImageLocation(other.mImageLocation ? new zebMath::cPoint2<int>(*other.mImageLocation) : nullptr)
    , mComponentSize(other.mComponentSize ? new zebMath::cDimension2<int>(*other.mComponentSize)
                                          : new zebMath::cDimension2<int>(DEFAULT_WIDTH, DEFAULT_HEIGHT))
{
}

cVolumeDatasetViewState::~cVolumeDatasetViewState() = default;

bool cVolumeDatasetViewState::setImageScale(zebCore::cNumber<float>* scale)
{
    return cEventProducer::setObjectProperty(this, IMAGE_SCALE_PROPERTY, mImageScale, scale);
}

bool cVolumeDatasetViewState::setImageLocation(zebMath::cPoint2<int>* location)
{
    return cEventProducer::setObjectProperty(this, IMAGE_LOCATION_PROPERTY, mImageLocation, location);
}

bool cVolumeDatasetViewState::setComponentSize(zebMath::cDimension2<int>* size)
{
    return cEventProducer::setObjectProperty(this, COMPONENT_SIZE_PROPERTY, mComponentSize, size);
}

// Assigns the fields directly, so the change does not go through cEventProducer as it does in the
// setters.
void cVolumeDatasetViewState::setDefaults()
{
    mImageScale = new zebCore::cNumber<float>(0.0f);
    mImageLocation = new zebMath::cPoint2<int>(0, 0);
    mComponentSize = new zebMath::cDimension2<int>(DEFAULT_WIDTH, DEFAULT_HEIGHT);
}

void cVolumeDatasetViewState::capture()
{
    captureFrom(stateAxialViewSize());
}

void cVolumeDatasetViewState::apply() const
{
    applyTo(stateAxialViewSize());
}

// A missing option leaves the held value as it was. The sign of y is flipped and the casts cut
// towards zero: an option of (35.6, -120.7) is stored as (35, 120), and applyTo writes it back as
// (35, -120).
void cVolumeDatasetViewState::captureFrom(const zebMath::cDimension2<int>* axialViewSize)
{
    if (const zebCore::cNumber<float>* scale = stateTargets::numberOption(cOptionType::CROSS_SECTION_SCALE))
        setImageScale(new zebCore::cNumber<float>(scale->get()));
    if (const zebMath::cPoint2<float>* location = stateTargets::point2Option(cOptionType::AXIAL_CROSS_SECTION_LOCATION))
        setImageLocation(new zebMath::cPoint2<int>(static_cast<int>(location->x), static_cast<int>(-location->y)));
    if (axialViewSize != nullptr)
        setComponentSize(new zebMath::cDimension2<int>(axialViewSize->x, axialViewSize->y));
}

void cVolumeDatasetViewState::applyTo(const zebMath::cDimension2<int>* axialViewSize) const
{
    if (mImageScale) {
        const float scale = mImageScale->get();
        float fitted = 0.0f;
        zebCore::cNumber<float>* option = stateTargets::numberOption(cOptionType::CROSS_SECTION_SCALE);
        // A stored 0 never reaches fittedScale and runs the fit action instead of being written.
        // Another scale is fitted when the view size is known and fittedScale succeeds; failing
        // that it is written unchanged, so 2 without a view stays 2.
        if (scale != 0.0f && axialViewSize != nullptr &&
            stateTargets::fittedScale(scale, mComponentSize.get(), static_cast<float>(axialViewSize->x),
                                      static_cast<float>(axialViewSize->y), fitted)) {
            if (option != nullptr)
                option->set(fitted);
        } else if (scale == 0.0f) {
            stateTargets::fireAction("Fit Whole Body Cross Section");
        } else if (option != nullptr) {
            option->set(scale);
        }
    }
    if (mImageLocation)
        if (zebMath::cPoint2<float>* option = stateTargets::point2Option(cOptionType::AXIAL_CROSS_SECTION_LOCATION)) {
            // Undoes the sign flip of captureFrom. Unlike the scale, the location is not adapted
            // to the view size.
            const float values[2] = {static_cast<float>(mImageLocation->x), -static_cast<float>(mImageLocation->y)};
            option->setValues(values, 2);
        }
}

// The helper's bool, not the value, decides whether the base class is asked, since a held value
// may itself be null.
zebCore::cObject* cVolumeDatasetViewState::getPropertyValue(const zebCore::cProperty* property)
{
    zebCore::cObject* value = nullptr;
    if (stateTargets::getViewValue(this, property, value))
        return value;
    return zebCore::cObject::getPropertyValue(property);
}

// The properties are checked before the call because the helper's answer is passed on as the
// result, so a false from it does not lead on to the base class.
bool cVolumeDatasetViewState::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == IMAGE_SCALE_PROPERTY || property == IMAGE_LOCATION_PROPERTY || property == COMPONENT_SIZE_PROPERTY)
        return stateTargets::setViewValue(this, property, value);
    return zebCore::cObject::setPropertyValue(property, value);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cVolumeDatasetViewState, ZEB_FACTORY(Pelorin::cVolumeDatasetViewState), zebCore::cObject)
ZEB_DEFINE_PROPERTY(Pelorin::cVolumeDatasetViewState, IMAGE_SCALE_PROPERTY, "image scale", zebCore::cNumber<float>,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cVolumeDatasetViewState, IMAGE_LOCATION_PROPERTY, "image location",
                    zebMath::cPoint2<int>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cVolumeDatasetViewState, COMPONENT_SIZE_PROPERTY, "component size",
                    zebMath::cDimension2<int>, nullptr, nullptr)
