#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"

namespace zebImaging {

class cVolume;

// The volumes of a dataset: colour and identifiable-object (structure label) volumes of the
// same size, either of which may be missing.
class cVolumeDataset : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cVolumeDataset)
    static const zebCore::cProperty* COLOR_VOLUME_PROPERTY;
    static const zebCore::cProperty* IDENTIFIABLE_OBJECT_VOLUME_PROPERTY;

    cVolumeDataset();
    ~cVolumeDataset() override;

    cVolume* getColorVolume() const { return mColorVolume.get(); }
    cVolume* getIdentifiableObjectVolume() const { return mIdentifiableObjectVolume.get(); }
    void setColorVolume(cVolume* volume);
    void setIdentifiableObjectVolume(cVolume* volume);
    // The volume whose dimension, offset and scale place slices: the colour volume, else the
    // identifiable-object volume; null when neither is set.
    cVolume* getGeometryVolume() const
    {
        return mColorVolume ? mColorVolume.get() : mIdentifiableObjectVolume.get();
    }

    // Asks each present volume to read its header (once: later calls change nothing), then
    // checks the roles: the colour volume must be RGB with 3 bytes a voxel, the
    // identifiable-object volume grey with 2; a volume in the wrong role is reported (code 23)
    // and reads as empty. Volumes of different size or scale are reported with a warning.
    void readHeaders();

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    zebTypes::tPointer<cVolume> mColorVolume;
    zebTypes::tPointer<cVolume> mIdentifiableObjectVolume;
};

} // namespace zebImaging
