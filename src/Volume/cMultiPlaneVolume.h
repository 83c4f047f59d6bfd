#pragma once

#include <memory>
#include <vector>

#include "Volume/cVolume.h"

namespace zebImaging {

// A volume held as a stack of axial planes, some of which may be missing (gaps, never
// written). It samples and extracts any stack of planes; its own stack lives in memory and is
// given plane by plane. Volumes of slice files derive from it and decode their planes on
// demand.
class cMultiPlaneVolume : public cVolume
{
public:
    ZEB_DECLARE_CLASS(cMultiPlaneVolume)

    using tPlane = std::vector<unsigned char>;

    cMultiPlaneVolume();
    ~cMultiPlaneVolume() override;

    // Makes the stack: depth planes of width x height voxels of the colour space (RGB: 3
    // bytes a voxel; G: 16-bit labels), all gaps until given. Before the header is read only.
    bool setStack(int width, int height, int depth, const cColorSpace* colorSpace);
    // Gives plane z its voxels (width x height x bytes per voxel, x fastest); an empty vector
    // makes it a gap. Before slicing starts only.
    bool setPlane(int z, tPlane voxels);

    std::string getLocationText() const override;

protected:
    // The plane at storage z, or null for a gap; from any thread.
    virtual std::shared_ptr<const tPlane> acquirePlane(int z);
    // The storage size of planes, set by the header.
    void setPlaneSize(int width, int height, int depth, int bytesPerVoxel);

    bool loadHeader(sHeader& header, sFailure& failure) override;
    void sampleVoxels(unsigned char* destination, const float start[3], const float columnStep[3],
                      const float rowStep[3], int width, int firstRow, int rowCount, bool interpolate,
                      const int offset[3], bool clear, int firstStep) override;
    bool extractStoredSlice(int axis, int slice, unsigned char* destination, int width, int height) override;

private:
    template <int BYTES>
    friend class cPlaneSource;

    int mSize[3] = {0, 0, 0};
    int mBytes = 0;
    const cColorSpace* mStackSpace = nullptr;
    std::vector<std::shared_ptr<const tPlane>> mPlanes;
};

} // namespace zebImaging
