#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cNumber.h"
#include "Pelorin/States/cVolumeDatasetViewState.h"
#include "Utilities/Models/cBoundedRangeModel.h"

namespace Pelorin {

// What the cross-section areas show: the axial slice (the value of the axial area's slice
// range; the coronal and sagittal slices are not kept) and how the cross-section views place
// their images. Captured from and applied to the application's areas, found through the UI
// manager each time. Copies are deep. A plain value. Main thread.
class cCrossSectionAreaState : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cCrossSectionAreaState)
    static const zebCore::cProperty* OFFSET_Z_PROPERTY;
    static const zebCore::cProperty* PELORIN_VOLUME_DATASET_VIEW_STATE_PROPERTY;

    // Nothing set.
    cCrossSectionAreaState();
    cCrossSectionAreaState(const cCrossSectionAreaState& other);
    ~cCrossSectionAreaState() override;

    zebCore::cNumber<int>* getOffsetZ() const { return mOffsetZ.get(); }
    bool setOffsetZ(zebCore::cNumber<int>* offset);
    cVolumeDatasetViewState* getVolumeDatasetViewState() const { return mViewState.get(); }
    bool setVolumeDatasetViewState(cVolumeDatasetViewState* state);

    // Slice 0 and a view state with its defaults, without events.
    void setDefaults();
    void capture();
    void apply() const;
    // The same on the axial slice range and view size given (either may be null).
    void captureFrom(zebUtilities::cBoundedRangeModel<int>* axialRange, const zebMath::cDimension2<int>* axialViewSize);
    void applyTo(zebUtilities::cBoundedRangeModel<int>* axialRange, const zebMath::cDimension2<int>* axialViewSize) const;

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    cCrossSectionAreaState& operator=(const cCrossSectionAreaState&) = delete;

    zebTypes::tPointer<zebCore::cNumber<int>> mOffsetZ;
    zebTypes::tPointer<cVolumeDatasetViewState> mViewState;
};

} // namespace Pelorin
