/*
 * Samples and cuts slices from a volume held as separate axial planes, fetched one at a time
 * through the virtual acquirePlane, so the same code serves planes kept in memory and planes that
 * a derived class decodes on demand. A null plane is a gap. For a stack in memory setStack must
 * come first, since setPlane checks against its size and loadHeader fails without it. A derived
 * class with its own loadHeader calls setPlaneSize there instead, because sampling and extraction
 * work from mSize and mBytes.
 */
#include "Volume/cMultiPlaneVolume.h"

#include "Imaging/Color/cColorSpace.h"
#include "Volume/VolumeSampling.h"

namespace zebImaging {

// The voxel source of sampling::sampleRows over a plane stack. It keeps the planes it read
// last, so a row costs one plane look-up per plane it crosses.
template <int B>
class cPlaneSource
{
public:
    static constexpr int BYTES = B;

    explicit cPlaneSource(cMultiPlaneVolume& volume)
        : mVolume(volume)
        , mWidth(volume.mSize[0])
    {
    }

    // x and y go into the offset unchecked, so the caller must keep them inside the plane. False
    // means a gap, with out left untouched.
    bool nearest(int x, int y, int z, unsigned char* out)
    {
        const unsigned char* p = plane(z);
        if (p == nullptr)
            return false;
        std::memcpy(out, p + (static_cast<std::size_t>(y) * mWidth + x) * BYTES, BYTES);
        return true;
    }

    bool trilinear(const int lo[3], const int hi[3], const float f[3], unsigned char* out)
    {
        // A blend of two labels would be a third, unrelated label, so the nearest corner is taken
        // instead. An f of exactly 0.5 goes to hi on each axis.
        if constexpr (BYTES != 3) {
            int n[3];
            for (int a = 0; a < 3; ++a)
                n[a] = f[a] < 0.5f ? lo[a] : hi[a];
            return nearest(n[0], n[1], n[2], out);
        } else {
            // Not written when the nearest plane is a gap; a gap on the other side gives its
            // weight to the plane that is there.
            const bool nearLow = f[2] < 0.5f;
            const unsigned char* low = plane(lo[2]);
            const unsigned char* high = plane(hi[2]);
            if ((nearLow ? low : high) == nullptr)
                return false;
            // With f[2] = 0.3 and the high plane missing, low stands in for both, which leaves a
            // blend within that one plane. With low missing, the test above has already returned
            // false, even if high is there.
            if (low == nullptr)
                low = high;
            if (high == nullptr)
                high = low;
            unsigned char v[2][2][2][3];
            for (int k = 0; k < 2; ++k) {
                const unsigned char* p = k ? high : low;
                for (int j = 0; j < 2; ++j)
                    for (int i = 0; i < 2; ++i)
                        std::memcpy(v[k][j][i],
                                    p + (static_cast<std::size_t>(j ? hi[1] : lo[1]) * mWidth + (i ? hi[0] : lo[0])) * 3,
                                    3);
            }
            sampling::blendColor(v, f, out);
            return true;
        }
    }

private:
    // Two slots, refilled in turn. For the pairs (4, 5) and then (5, 6), plane 4 goes to slot 1
    // and 5 to slot 0; then 5 is found again and 6 replaces 4. A gap is remembered too, so it is
    // not asked for again at each voxel. The slot's shared pointer keeps the plane alive, so the
    // raw pointer may be used only until that slot is refilled.
    const unsigned char* plane(int z)
    {
        for (int k = 0; k < 2; ++k)
            if (mZ[k] == z)
                return mPlane[k] ? mPlane[k]->data() : nullptr;
        mNext ^= 1;
        mZ[mNext] = z;
        mPlane[mNext] = mVolume.acquirePlane(z);
        return mPlane[mNext] ? mPlane[mNext]->data() : nullptr;
    }

    cMultiPlaneVolume& mVolume;
    int mWidth;
    int mZ[2] = {-1, -1};
    std::shared_ptr<const cMultiPlaneVolume::tPlane> mPlane[2];
    int mNext = 0;
};

cMultiPlaneVolume::cMultiPlaneVolume() = default;
cMultiPlaneVolume::~cMultiPlaneVolume() = default;

bool cMultiPlaneVolume::setStack(int width, int height, int depth, const cColorSpace* colorSpace)
{
    if (width <= 0 || height <= 0 || depth <= 0 || width > 8192 || height > 8192 || depth > 8192 ||
        (colorSpace != cColorSpace::RGB_COLOR_SPACE.get() && colorSpace != cColorSpace::G_COLOR_SPACE.get()))
        return false;
    mStackSpace = colorSpace;
    setPlaneSize(width, height, depth, colorSpace == cColorSpace::RGB_COLOR_SPACE.get() ? 3 : 2);
    mPlanes.assign(static_cast<std::size_t>(depth), nullptr);
    return true;
}

bool cMultiPlaneVolume::setPlane(int z, tPlane voxels)
{
    if (z < 0 || z >= static_cast<int>(mPlanes.size()))
        return false;
    if (voxels.empty()) {
        mPlanes[static_cast<std::size_t>(z)] = nullptr;
        return true;
    }
    // Sampling and extraction index a plane without looking at its length, so a wrong one must
    // stop here. A 512 x 512 label plane needs exactly 524288 bytes.
    if (voxels.size() != static_cast<std::size_t>(mSize[0]) * mSize[1] * mBytes)
        return false;
    mPlanes[static_cast<std::size_t>(z)] = std::make_shared<const tPlane>(std::move(voxels));
    return true;
}

std::string cMultiPlaneVolume::getLocationText() const
{
    return "planes in memory";
}

void cMultiPlaneVolume::setPlaneSize(int width, int height, int depth, int bytesPerVoxel)
{
    mSize[0] = width;
    mSize[1] = height;
    mSize[2] = depth;
    mBytes = bytesPerVoxel;
}

std::shared_ptr<const cMultiPlaneVolume::tPlane> cMultiPlaneVolume::acquirePlane(int z)
{
    return z >= 0 && z < static_cast<int>(mPlanes.size()) ? mPlanes[static_cast<std::size_t>(z)] : nullptr;
}

bool cMultiPlaneVolume::loadHeader(sHeader& header, sFailure& failure)
{
    if (mStackSpace == nullptr) {
        failure.code = 22;
        failure.reason = "unsupported first slice";
        return false;
    }
    for (int a = 0; a < 3; ++a)
        header.dimension[a] = mSize[a];
    header.colorSpace = mStackSpace;
    header.bytesPerVoxel = mBytes;
    return true;
}

void cMultiPlaneVolume::sampleVoxels(unsigned char* destination, const float start[3], const float columnStep[3],
                                     const float rowStep[3], int width, int firstRow, int rowCount, bool interpolate,
                                     const int offset[3], bool clear, int firstStep)
{
    if (mBytes == 3) {
        // The source lives for this call only, so its two slots are never shared between threads.
        cPlaneSource<3> source(*this);
        sampling::sampleRows(source, mSize, offset, destination, start, columnStep, rowStep, width, firstRow,
                             rowCount, interpolate, clear, firstStep);
    } else {
        cPlaneSource<2> source(*this);
        sampling::sampleRows(source, mSize, offset, destination, start, columnStep, rowStep, width, firstRow,
                             rowCount, false, clear, firstStep);
    }
}

bool cMultiPlaneVolume::extractStoredSlice(int axis, int slice, unsigned char* destination, int width, int height)
{
    const sampling::sAxisPlane plane = sampling::axisPlane(axis);
    const std::size_t bytes = static_cast<std::size_t>(mBytes);
    const int w = std::min(width, mSize[plane.column]);
    const int h = std::min(height, mSize[plane.row]);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * bytes;
    if (axis == 2) {
        // A missing axial plane fails before anything is written, while the other two axes return
        // true and show gaps as zeros.
        std::shared_ptr<const tPlane> voxels = acquirePlane(slice);
        if (!voxels)
            return false;
        for (int r = 0; r < height; ++r) {
            unsigned char* row = destination + static_cast<std::size_t>(r) * rowBytes;
            if (r >= h) {
                std::memset(row, 0, rowBytes);
                continue;
            }
            // The strides differ: mSize[0] voxels in the plane, width voxels in the destination.
            // With 100 stored columns, a width of 128 and 3 bytes a voxel, 300 bytes are copied
            // and the other 84 are zeroed.
            std::memcpy(row, voxels->data() + static_cast<std::size_t>(r) * mSize[0] * bytes, static_cast<std::size_t>(w) * bytes);
            std::memset(row + static_cast<std::size_t>(w) * bytes, 0, rowBytes - static_cast<std::size_t>(w) * bytes);
        }
        return true;
    }
    // Coronal and sagittal rows run along z: one row from each plane; a gap gives a row of
    // zeros.
    for (int r = 0; r < height; ++r) {
        unsigned char* row = destination + static_cast<std::size_t>(r) * rowBytes;
        std::memset(row, 0, rowBytes);
        if (r >= h)
            continue;
        std::shared_ptr<const tPlane> voxels = acquirePlane(r);
        if (!voxels)
            continue;
        const unsigned char* p = voxels->data();
        // Here slice is y, and a stored row is contiguous, so one copy is enough. In the other
        // branch slice is x and c is y, so one voxel is picked from each stored row. The offset
        // takes slice unchecked: it must be within the stored size.
        if (axis == 1) {
            std::memcpy(row, p + static_cast<std::size_t>(slice) * mSize[0] * bytes, static_cast<std::size_t>(w) * bytes);
        } else {
            for (int c = 0; c < w; ++c)
                std::memcpy(row + static_cast<std::size_t>(c) * bytes,
                            p + (static_cast<std::size_t>(c) * mSize[0] + slice) * bytes, bytes);
        }
    }
    return true;
}

} // namespace zebImaging

ZEB_DEFINE_CLASS(zebImaging::cMultiPlaneVolume, ZEB_NO_FACTORY, zebImaging::cVolume)
