#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BrickWriter.h"
#include "Core/Events/cEventListener.h"
#include "Core/Events/cEvent.h"
#include "Core/Text/cString.h"
#include "IO/Locations/cPath.h"
#include "IO/Producers/cFileInputStreamProducer.h"
#include "Datasets/Slicing/cThreadedVolumeDatasetBrowser.h"
#include "Volume/cBrickVolume.h"
#include "Volume/cNamedVolumeInput.h"
#include "Volume/cVolumeDataset.h"
#include "Platform/RunLoop.h"

// Volumes made by the tests, written as brick files and opened as the application opens them,
// and the reference cuts: plain loops over the same voxels with the conventions of the volume
// index space (voxel centres on integers, the offset included, x fastest).
namespace sliceTest {

struct sVolume
{
    int dim[3] = {0, 0, 0};
    int offset[3] = {0, 0, 0};
    float scale[3] = {1, 1, 1};
    bool color = true;
    std::vector<unsigned char> voxels;

    int bytes() const { return color ? 3 : 2; }
    const unsigned char* at(int x, int y, int z) const
    {
        return voxels.data() + ((static_cast<std::size_t>(z) * dim[1] + y) * dim[0] + x) * bytes();
    }
};

inline std::uint32_t hash(std::uint32_t a)
{
    a ^= a >> 16;
    a *= 0x7feb352d;
    a ^= a >> 15;
    a *= 0x846ca68b;
    a ^= a >> 16;
    return a;
}

// A colour component as the colour volumes store it: 6 bits, widened back to 8.
inline unsigned char stored(int c8)
{
    const int c6 = (c8 * 63 + 127) / 255;
    return static_cast<unsigned char>((c6 << 2) | (c6 >> 4));
}

// Smooth colour with noise in it (as stored), and labels in blocks, so that every voxel tells
// where it is.
inline sVolume makeVolume(bool color, int dx, int dy, int dz, const float scale[3], const int offset[3])
{
    sVolume v;
    v.dim[0] = dx;
    v.dim[1] = dy;
    v.dim[2] = dz;
    v.color = color;
    for (int a = 0; a < 3; ++a) {
        v.scale[a] = scale[a];
        v.offset[a] = offset[a];
    }
    v.voxels.resize(static_cast<std::size_t>(dx) * dy * dz * v.bytes());
    for (int z = 0; z < dz; ++z)
        for (int y = 0; y < dy; ++y)
            for (int x = 0; x < dx; ++x) {
                unsigned char* p = const_cast<unsigned char*>(v.at(x, y, z));
                const std::uint32_t n = hash(static_cast<std::uint32_t>(x + 131 * y + 7919 * z));
                if (color) {
                    p[0] = stored((7 * x + (n & 15)) & 255);
                    p[1] = stored((11 * y + ((n >> 4) & 15)) & 255);
                    p[2] = stored((13 * z + ((n >> 8) & 15)) & 255);
                } else {
                    const std::uint16_t label = static_cast<std::uint16_t>(1 + (x / 3) + 17 * (y / 2) + 301 * z);
                    std::memcpy(p, &label, 2);
                }
            }
    return v;
}

inline std::string makeScratchFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zebslice-XXXXXX").string();
    return mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
}

// The volume as a brick file in the folder, opened with its offset.
inline zebImaging::cVolume* openVolume(const sVolume& v, const std::string& folder, const std::string& name)
{
    volumepack::sOptions options;
    options.brickEdge = 8;
    volumepack::BrickWriter writer(v.color ? volumepack::eKind::COLOR : volumepack::eKind::LABELS, v.dim, v.scale,
                                   options);
    volumepack::cFileSink sink(folder + "/" + name);
    std::string error;
    const bool written = writer.write(
        [&v](int z, std::vector<unsigned char>& plane, std::string&) {
            const std::size_t size = static_cast<std::size_t>(v.dim[0]) * v.dim[1] * v.bytes();
            plane.assign(v.voxels.begin() + static_cast<long>(size * z), v.voxels.begin() + static_cast<long>(size * (z + 1)));
            return true;
        },
        sink, error);
    EXPECT_TRUE(written) << error;
    zebImaging::cVolume* volume =
        v.color ? static_cast<zebImaging::cVolume*>(new zebImaging::cColor6BitVolume())
                : static_cast<zebImaging::cVolume*>(new zebImaging::cMBVVolume());
    using zebImaging::cNamedVolumeInput;
    volume->setPropertyValue(cNamedVolumeInput::INPUT_STREAM_PRODUCER_PROPERTY,
                             new zebIO::cFileInputStreamProducer(zebIO::cPath(zebCore::cStringBase(folder + "/"))));
    volume->setPropertyValue(cNamedVolumeInput::NAME_PROPERTY, new zebCore::cString(name));
    const zebMath::cPoint3<int> offset(v.offset[0], v.offset[1], v.offset[2]);
    volume->setOffset(&offset);
    EXPECT_TRUE(volume->readHeader());
    return volume;
}

// One sample of the reference: the pixel bytes at index-space point p, or false outside.
inline bool sample(const sVolume& v, const float p[3], bool interpolate, unsigned char* out)
{
    float q[3];
    int nearest[3];
    for (int a = 0; a < 3; ++a) {
        q[a] = p[a] - static_cast<float>(v.offset[a]);
        nearest[a] = static_cast<int>(std::floor(q[a] + 0.5f));
        if (nearest[a] < 0 || nearest[a] >= v.dim[a])
            return false;
    }
    if (!interpolate || !v.color) {
        std::memcpy(out, v.at(nearest[0], nearest[1], nearest[2]), static_cast<std::size_t>(v.bytes()));
        return true;
    }
    int i0[3];
    int i1[3];
    float f[3];
    for (int a = 0; a < 3; ++a) {
        const float base = std::floor(q[a]);
        f[a] = q[a] - base;
        i0[a] = std::clamp(static_cast<int>(base), 0, v.dim[a] - 1);
        i1[a] = std::clamp(static_cast<int>(base) + 1, 0, v.dim[a] - 1);
    }
    for (int c = 0; c < 3; ++c) {
        float sum = 0.0f;
        for (int corner = 0; corner < 8; ++corner) {
            const int x = (corner & 1) ? i1[0] : i0[0];
            const int y = (corner & 2) ? i1[1] : i0[1];
            const int z = (corner & 4) ? i1[2] : i0[2];
            const float w = ((corner & 1) ? f[0] : 1 - f[0]) * ((corner & 2) ? f[1] : 1 - f[1]) *
                            ((corner & 4) ? f[2] : 1 - f[2]);
            sum += w * static_cast<float>(v.at(x, y, z)[c]);
        }
        out[c] = static_cast<unsigned char>(std::clamp(static_cast<int>(sum + 0.5f), 0, 255));
    }
    return true;
}

// The reference of an oblique cut: pixel (c, r) samples origin + r · rowStep + c · columnStep;
// pixels outside stay 0.
inline std::vector<unsigned char> obliqueCut(const sVolume& v, const float origin[3], const float columnStep[3],
                                             const float rowStep[3], int width, int height, bool interpolate)
{
    std::vector<unsigned char> out(static_cast<std::size_t>(width) * height * v.bytes(), 0);
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            const float p[3] = {origin[0] + r * rowStep[0] + c * columnStep[0],
                                origin[1] + r * rowStep[1] + c * columnStep[1],
                                origin[2] + r * rowStep[2] + c * columnStep[2]};
            sample(v, p, interpolate, out.data() + (static_cast<std::size_t>(r) * width + c) * v.bytes());
        }
    return out;
}

// The reference of an axis-aligned cut at index-space slice k of the axis (2 axial: columns x,
// rows y; 1 coronal: x, z; 0 sagittal: y, z, mirrored left to right as the browser shows it).
inline std::vector<unsigned char> axisCut(const sVolume& v, int axis, int k)
{
    const int first = axis == 0 ? 1 : 0;
    const int second = axis == 2 ? 1 : 2;
    const int width = v.dim[first];
    const int height = v.dim[second];
    std::vector<unsigned char> out(static_cast<std::size_t>(width) * height * v.bytes(), 0);
    const int storage = k - v.offset[axis];
    if (storage < 0 || storage >= v.dim[axis])
        return out;
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            int index[3];
            index[axis] = storage;
            index[first] = c;
            index[second] = r;
            const int column = axis == 0 ? width - 1 - c : c;
            std::memcpy(out.data() + (static_cast<std::size_t>(r) * width + column) * v.bytes(),
                        v.at(index[0], index[1], index[2]), static_cast<std::size_t>(v.bytes()));
        }
    return out;
}

// Compares an oblique cut with the reference pixel by pixel, in double precision: pixel (c, r)
// samples origin + r · rowStep + c · columnStep. Where a sample point lies within a hair of a
// boundary between two voxels (or of the volume's edge) either side counts, since the volume's
// single-precision stepping may land on either. Labels and nearest colour must match exactly,
// trilinear colour within one unit per channel. Answers the number of pixels that do not.
inline int obliqueMismatches(const sVolume& v, const float origin[3], const float columnStep[3], const float rowStep[3],
                             int width, int height, bool interpolate, const std::vector<unsigned char>& actual)
{
    constexpr double EPSILON = 1e-3;
    const int bytes = v.bytes();
    if (actual.size() < static_cast<std::size_t>(width) * height * bytes)
        return width * height;
    int mismatches = 0;
    const unsigned char zero[3] = {0, 0, 0};
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            const unsigned char* got = actual.data() + (static_cast<std::size_t>(r) * width + c) * bytes;
            double q[3];
            int lowest[3];
            int highest[3];
            for (int a = 0; a < 3; ++a) {
                q[a] = static_cast<double>(origin[a]) + r * static_cast<double>(rowStep[a]) +
                       c * static_cast<double>(columnStep[a]) - v.offset[a];
                const double shifted = q[a] + 0.5;
                const int n = static_cast<int>(std::floor(shifted));
                const double fraction = shifted - n;
                lowest[a] = fraction < EPSILON ? n - 1 : n;
                highest[a] = fraction > 1.0 - EPSILON ? n + 1 : n;
            }
            bool matched = false;
            for (int x = lowest[0]; x <= highest[0] && !matched; ++x)
                for (int y = lowest[1]; y <= highest[1] && !matched; ++y)
                    for (int z = lowest[2]; z <= highest[2] && !matched; ++z) {
                        const bool inside = x >= 0 && x < v.dim[0] && y >= 0 && y < v.dim[1] && z >= 0 && z < v.dim[2];
                        if (!inside) {
                            matched = std::memcmp(got, zero, static_cast<std::size_t>(bytes)) == 0;
                        } else if (!interpolate || !v.color) {
                            matched = std::memcmp(got, v.at(x, y, z), static_cast<std::size_t>(bytes)) == 0;
                        } else {
                            unsigned char expected[3];
                            const float point[3] = {static_cast<float>(q[0] + v.offset[0]),
                                                    static_cast<float>(q[1] + v.offset[1]),
                                                    static_cast<float>(q[2] + v.offset[2])};
                            float clampedPoint[3];
                            for (int a = 0; a < 3; ++a)
                                clampedPoint[a] = std::clamp(point[a], static_cast<float>(v.offset[a]),
                                                             static_cast<float>(v.offset[a] + v.dim[a] - 1));
                            sample(v, clampedPoint, true, expected);
                            matched = true;
                            for (int k = 0; k < 3; ++k)
                                matched = matched && std::abs(static_cast<int>(got[k]) - static_cast<int>(expected[k])) <= 1;
                        }
                    }
            mismatches += matched ? 0 : 1;
        }
    return mismatches;
}

// The bytes of an image.
template <class T>
std::vector<unsigned char> bytesOf(const zebImaging::cImage<T>* image)
{
    if (image == nullptr || image->getBytes() == nullptr)
        return {};
    return std::vector<unsigned char>(image->getBytes(), image->getBytes() + image->getByteCount());
}

// The largest difference of two byte arrays of one size (-1 for different sizes).
inline int largestDifference(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b)
{
    if (a.size() != b.size())
        return -1;
    int largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        largest = std::max(largest, std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i])));
    return largest;
}

// Counts the slices announced on the main thread: each change of an image's update flag back
// to false.
class cPassCounter : public zebCore::cPropertyChangeListener
{
public:
    void propertyChange(zebCore::cPropertyChangeEvent* event) override
    {
        auto* flag = dynamic_cast<zebCore::cBoolean*>(event->getSource());
        if (flag != nullptr && !flag->get())
            ++ends;
    }
    // Runs the main loop until `count` ends have been heard (false after 20 s).
    bool waitFor(int count)
    {
        return zebPlatform::RunLoop::main().runUntil([this, count] { return ends >= count; },
                                                    std::chrono::seconds(20));
    }
    int ends = 0;
};

} // namespace sliceTest
