#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Core/Text/cString.h"
#include "Volume/PlaneCache.h"
#include "Volume/cMultiPlaneVolume.h"
#include "Volume/cNamedVolumeInput.h"

namespace zebImaging {

// A volume of one file per axial slice. "name" is the file-name pattern, with one run of '#'
// for the slice number; "slices" lists the slices ("0-119,121-239"), slice n being storage
// plane n - first, so slices left out of the list are gaps. The scale must be given. Only the
// first slice is read for the header; planes are decoded when first needed and kept within a
// budget, and a slice that is missing or damaged then becomes a gap, reported once.
class cSlicedVolume : public cMultiPlaneVolume, public cNamedVolumeInput
{
public:
    ZEB_DECLARE_CLASS(cSlicedVolume)
    static const zebCore::cProperty* SLICES_PROPERTY;

    // The decoded-plane budget of each volume made from now on (a process setting; 512 MiB).
    static void setCacheBudget(std::size_t bytes);
    static std::size_t getCacheBudget();

    cSlicedVolume();
    ~cSlicedVolume() override;

    zebCore::cString* getSlices() const { return mSlices.get(); }
    // Refuses null; before the header is read only.
    bool setSlices(zebCore::cString* slices);

    std::string getLocationText() const override { return getInputText(); }

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

protected:
    // What the first slice says of every slice.
    struct sSliceType
    {
        int width = 0;
        int height = 0;
        const cColorSpace* colorSpace = nullptr;
        int bytesPerVoxel = 0;
        int bitDepth = 0;
        int fileType = 0; // the file format's own type code
    };
    // Reads the type of a slice from its first bytes; false when it cannot be read or is not
    // accepted.
    virtual bool readSliceType(const zebIO::cRandomAccessSource& source, sSliceType& type) = 0;
    // Decodes a slice of the first slice's type into plane (width x height x bytes per voxel);
    // false when it is damaged or of another type. Runs on any thread.
    virtual bool decodeSlice(const zebIO::cRandomAccessSource& source, const sSliceType& type, tPlane& plane) = 0;

    bool loadHeader(sHeader& header, sFailure& failure) override;
    std::shared_ptr<const tPlane> acquirePlane(int z) override;
    zebUtilities::cBoundedRangeModel<int>* createAxialRange() override;
    std::string takeDamageReport() override;

private:
    zebTypes::tPointer<zebCore::cString> mSlices;
    std::vector<std::pair<int, int>> mRanges;
    std::vector<std::shared_ptr<const zebIO::cRandomAccessSource>> mSources;
    std::unique_ptr<planes::PlaneCache> mCache;
    sSliceType mType;
    bool mDamageReported = false;
};

// One PNG per slice: 8-bit RGB (RGBA accepted, alpha dropped) gives a colour volume, 16-bit
// grey a label volume; anything else is refused. Gamma and colour chunks are ignored.
class cSlicedPNGVolume : public cSlicedVolume
{
public:
    ZEB_DECLARE_CLASS(cSlicedPNGVolume)

protected:
    bool readSliceType(const zebIO::cRandomAccessSource& source, sSliceType& type) override;
    bool decodeSlice(const zebIO::cRandomAccessSource& source, const sSliceType& type, tPlane& plane) override;
};

} // namespace zebImaging
