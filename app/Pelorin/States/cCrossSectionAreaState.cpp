/*
 * Saves and restores the axial slice number together with a nested view state. capture and apply
 * look up the axial area, reduce it to a slice range and a view size, and pass these to
 * captureFrom and applyTo, which do the work without knowing the UI manager. Either input may be
 * null, and each half is then handled on its own. Generic property access ends in the same setters
 * as direct calls.
 */
#include "Pelorin/States/cCrossSectionAreaState.h"

#include "Core/Events/cEventProducer.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/States/StateTargets.h"

namespace Pelorin {

namespace {

cCrossSectionArea* stateAxialArea()
{
    cUIManager* manager = stateTargets::uiManager();
    return manager != nullptr ? manager->getAxialCrossSectionArea() : nullptr;
}

zebUtilities::cBoundedRangeModel<int>* sliceRangeOf(cCrossSectionArea* area)
{
    // Each link may be missing, so the first null runs through the rest of the chain and the
    // caller gets null for the range.
    cCrossSectionAreaController* controller = area != nullptr ? area->getController() : nullptr;
    zebImaging::cThreadedVolumeDatasetBrowser* browser =
        controller != nullptr ? controller->getVolumeDatasetBrowser() : nullptr;
    return browser != nullptr ? browser->getRange() : nullptr;
}

const zebMath::cDimension2<int>* viewSizeOf(cCrossSectionArea* area)
{
    zebUI::cComponent* view = area != nullptr ? area->getViewComponent() : nullptr;
    return view != nullptr ? view->getBounds()->getSize() : nullptr;
}

} // namespace

cCrossSectionAreaState::cCrossSectionAreaState() = default;

// Each held object is cloned, so a later change to the copy's slice or view state does not reach
// the original. The base classes are default-constructed and take nothing from the other object.
cCrossSectionAreaState::cCrossSectionAreaState(const cCrossSectionAreaState& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , mOffsetZ(other.mOffsetZ ? new zebCore::cNumber<int>(*other.mOffsetZ) : nullptr)
    , mViewState(other.mViewState ? new cVolumeDatasetViewState(*other.mViewState) : nullptr)
{
}

cCrossSectionAreaState::~cCrossSectionAreaState() = default;

bool cCrossSectionAreaState::setOffsetZ(zebCore::cNumber<int>* offset)
{
    return zebCore::cEventProducer::setObjectProperty(this, OFFSET_Z_PROPERTY, mOffsetZ, offset);
}

bool cCrossSectionAreaState::setVolumeDatasetViewState(cVolumeDatasetViewState* state)
{
    return zebCore::cEventProducer::setObjectProperty(this, PELORIN_VOLUME_DATASET_VIEW_STATE_PROPERTY, mViewState,
                                                      state);
}

void cCrossSectionAreaState::setDefaults()
{
    // Assigned straight to the members, because the setters would go through the event producer.
    mOffsetZ = new zebCore::cNumber<int>(0);
    mViewState = new cVolumeDatasetViewState();
    mViewState->setDefaults();
}

void cCrossSectionAreaState::capture()
{
    // One lookup serves both values, so range and size belong to the same area. Without an area
    // both are null: the slice held stays, but the view state is still replaced.
    cCrossSectionArea* area = stateAxialArea();
    captureFrom(sliceRangeOf(area), viewSizeOf(area));
}

void cCrossSectionAreaState::apply() const
{
    cCrossSectionArea* area = stateAxialArea();
    applyTo(sliceRangeOf(area), viewSizeOf(area));
}

void cCrossSectionAreaState::captureFrom(zebUtilities::cBoundedRangeModel<int>* axialRange,
                                         const zebMath::cDimension2<int>* axialViewSize)
{
    // The number is a new object holding the range's value at this moment, so later slice changes
    // do not alter the state.
    if (axialRange != nullptr)
        setOffsetZ(new zebCore::cNumber<int>(axialRange->getValue()->get()));
    // The new view state is filled before it is set, so the setter never hands out a half-captured
    // one.
    auto* state = new cVolumeDatasetViewState();
    state->captureFrom(axialViewSize);
    setVolumeDatasetViewState(state);
}

void cCrossSectionAreaState::applyTo(zebUtilities::cBoundedRangeModel<int>* axialRange,
                                     const zebMath::cDimension2<int>* axialViewSize) const
{
    // The range model's own rules decide what a value outside it does.
    if (mOffsetZ && axialRange != nullptr)
        axialRange->getValue()->set(mOffsetZ->get());
    // Independent of the slice: a state without an offset, or a call without a range, still
    // applies the view state.
    if (mViewState)
        mViewState->applyTo(axialViewSize);
}

zebCore::cObject* cCrossSectionAreaState::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == OFFSET_Z_PROPERTY)
        return mOffsetZ.get();
    if (property == PELORIN_VOLUME_DATASET_VIEW_STATE_PROPERTY)
        return mViewState.get();
    return zebCore::cObject::getPropertyValue(property);
}

bool cCrossSectionAreaState::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    // A value of another class turns into null in the cast, and the setter then receives null.
    if (property == OFFSET_Z_PROPERTY)
        return setOffsetZ(dynamic_cast<zebCore::cNumber<int>*>(value));
    if (property == PELORIN_VOLUME_DATASET_VIEW_STATE_PROPERTY)
        return setVolumeDatasetViewState(dynamic_cast<cVolumeDatasetViewState*>(value));
    return zebCore::cObject::setPropertyValue(property, value);
}

} // namespace Pelorin

// The view-state deserializer compares the same two quoted names as literals of its own, so a
// rename here does not carry over to it.
ZEB_DEFINE_CLASS(Pelorin::cCrossSectionAreaState, ZEB_FACTORY(Pelorin::cCrossSectionAreaState), zebCore::cObject)
ZEB_DEFINE_PROPERTY(Pelorin::cCrossSectionAreaState, OFFSET_Z_PROPERTY, "offsetZ", zebCore::cNumber<int>, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cCrossSectionAreaState, PELORIN_VOLUME_DATASET_VIEW_STATE_PROPERTY,
                    "pelorin volume dataset view state", Pelorin::cVolumeDatasetViewState, nullptr, nullptr)
