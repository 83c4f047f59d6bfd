#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cNumber.h"
#include "Math/Tuples/cDimension.h"
#include "Math/Tuples/cPoint.h"

namespace Pelorin {

// How the cross-section views place their images: the shared cross-section scale (0: fit the
// whole body), the axial view's image location (whole units, y up) and the axial view's size
// when taken, so that the same part fills a view of another size. Reads and sets the options
// CROSS_SECTION_SCALE and AXIAL_CROSS_SECTION_LOCATION, which the cross-section areas follow.
// A plain value. Main thread.
class cVolumeDatasetViewState : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cVolumeDatasetViewState)
    static const zebCore::cProperty* IMAGE_SCALE_PROPERTY;
    static const zebCore::cProperty* IMAGE_LOCATION_PROPERTY;
    static const zebCore::cProperty* COMPONENT_SIZE_PROPERTY;

    static constexpr int DEFAULT_WIDTH = 505;
    static constexpr int DEFAULT_HEIGHT = 305;

    // Size 505 by 305; nothing else.
    cVolumeDatasetViewState();
    // Every value copied into a new object; an absent size becomes the default one.
    cVolumeDatasetViewState(const cVolumeDatasetViewState& other);
    ~cVolumeDatasetViewState() override;

    zebCore::cNumber<float>* getImageScale() const { return mImageScale.get(); }
    bool setImageScale(zebCore::cNumber<float>* scale);
    zebMath::cPoint2<int>* getImageLocation() const { return mImageLocation.get(); }
    bool setImageLocation(zebMath::cPoint2<int>* location);
    zebMath::cDimension2<int>* getComponentSize() const { return mComponentSize.get(); }
    bool setComponentSize(zebMath::cDimension2<int>* size);

    // Scale 0, location (0, 0), without events.
    void setDefaults();
    // The options, and the axial view's size (through the UI manager) when there is one.
    void capture();
    void apply() const;
    // The same with the axial view's size given (null: none).
    void captureFrom(const zebMath::cDimension2<int>* axialViewSize);
    void applyTo(const zebMath::cDimension2<int>* axialViewSize) const;

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    cVolumeDatasetViewState& operator=(const cVolumeDatasetViewState&) = delete;

    zebTypes::tPointer<zebCore::cNumber<float>> mImageScale;
    zebTypes::tPointer<zebMath::cPoint2<int>> mImageLocation;
    zebTypes::tPointer<zebMath::cDimension2<int>> mComponentSize;
};

} // namespace Pelorin
