/*
 * Builds a volume from one image file per slice. loadHeader parses the slice list, opens every
 * listed file, takes size and voxel type from the first one and sets up a plane cache whose
 * callback decodes a slice when it is asked for. The base class then samples and extracts through
 * acquirePlane, which goes to that cache. Storage z counts from the first listed slice number, so
 * the methods that deal in slice numbers add or subtract that number. The PNG class supplies the
 * two format steps, readSliceType and decodeSlice.
 */
#include "Volume/cSlicedVolume.h"

#include <atomic>
#include <cstring>

#include "Imaging/Color/cColorSpace.h"
#include "Imaging/Files/PNGDecoder.h"
#include "Volume/BrickFormat.h"
#include "Volume/SliceNaming.h"
#include "Utilities/Models/cNoncontiguousBoundedRangeModel.h"

namespace zebImaging {

namespace {

// 512 MiB. loadHeader reads it when it makes a cache, so a change reaches only the volumes whose
// header is read afterwards.
std::atomic<std::size_t> planeBudget{512u << 20};

// Hands a PNG decoder the bytes of a source from the position on.
PNGDecoder::tReader readerOf(const zebIO::cRandomAccessSource& source, std::uint64_t& position)
{
    // Both references are kept, so source and position must outlive the decoder that holds this
    // reader. The count is cut to what is left, so position never passes the end: at 90 of 100
    // bytes a request for 32 gives 10, and the next gives 0. A failed read also gives 0 and leaves
    // position where it was.
    return [&source, &position](unsigned char* buffer, std::size_t length) -> long {
        const std::uint64_t left = source.size() - position;
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(length, left));
        if (n == 0 || !source.readAt(position, buffer, n))
            return 0;
        position += n;
        return static_cast<long>(n);
    };
}

PNGDecoder::sLimits sliceLimits()
{
    PNGDecoder::sLimits limits;
    limits.maxWidth = brick::MAXIMUM_DIMENSION;
    limits.maxHeight = brick::MAXIMUM_DIMENSION;
    limits.maxPixels = brick::MAXIMUM_FACE;
    limits.chunkMallocMax = 8u << 20;
    return limits;
}

} // namespace

void cSlicedVolume::setCacheBudget(std::size_t bytes)
{
    planeBudget.store(bytes, std::memory_order_relaxed);
}

std::size_t cSlicedVolume::getCacheBudget()
{
    return planeBudget.load(std::memory_order_relaxed);
}

cSlicedVolume::cSlicedVolume()
    : mSlices(new zebCore::cString())
{
}

cSlicedVolume::~cSlicedVolume() = default;

bool cSlicedVolume::setSlices(zebCore::cString* slices)
{
    return setNonNullObjectProperty(this, SLICES_PROPERTY, mSlices, slices);
}

bool cSlicedVolume::loadHeader(sHeader& header, sFailure& failure)
{
    if (!slices::parseSliceList(mSlices->toStdString(), mRanges)) {
        failure.code = 20;
        failure.reason = "bad slice list";
        return false;
    }
    const std::string pattern = getNamedInput()->getName()->toStdString();
    const float* scale = scaleValues();
    // The slices give no scale here, so it must have been set beforehand. A NaN fails the first
    // comparison and is refused as well.
    bool scaleUsable = isScaleSet();
    for (int a = 0; a < 3 && scaleUsable; ++a)
        scaleUsable = scale[a] > 0.0f && scale[a] <= brick::MAXIMUM_SPACING;
    // Number 0 serves only to try the pattern out before any file is opened.
    if (slices::sliceFileName(pattern, 0).empty() || !scaleUsable) {
        failure.code = 21;
        failure.reason = "bad slice name or scale";
        return false;
    }
    // This needs mRanges to be non-empty and in ascending order. Ranges 10-12 and 15-16 give first
    // = 10 and depth = 7, with slice 15 at z = 5 and gaps at z = 3 and 4.
    const int first = mRanges.front().first;
    const int depth = mRanges.back().second - first + 1;

    // Every listed slice is opened now, on this thread; the workers only read the bytes.
    mSources.assign(static_cast<std::size_t>(depth), nullptr);
    for (const auto& range : mRanges)
        for (int n = range.first; n <= range.second; ++n) {
            // Only failure 15 gives up the whole volume. Any other leaves a null source, so that a
            // slice after the first is just missing when its plane is wanted.
            const sOpened opened = openFile(slices::sliceFileName(pattern, n));
            if (opened.failure == 15) {
                mSources.clear();
                failure.code = 15;
                failure.reason = "the volume must be an uncompressed file";
                return false;
            }
            mSources[static_cast<std::size_t>(n - first)] = opened.source;
        }
    const auto& head = mSources.front();
    if (!head || !readSliceType(*head, mType)) {
        failure.code = 22;
        failure.reason = "unsupported first slice";
        return false;
    }
    // The products are taken in 64 bits so that they cannot overflow before the test. All three
    // faces count, since a slice can be cut along each axis.
    const long long w = mType.width;
    const long long h = mType.height;
    if (w * h > static_cast<long long>(brick::MAXIMUM_FACE) || w * depth > static_cast<long long>(brick::MAXIMUM_FACE) ||
        h * depth > static_cast<long long>(brick::MAXIMUM_FACE)) {
        failure.code = 7;
        failure.reason = "dimension out of range";
        return false;
    }
    header.dimension[0] = mType.width;
    header.dimension[1] = mType.height;
    header.dimension[2] = depth;
    header.colorSpace = mType.colorSpace;
    header.bytesPerVoxel = mType.bytesPerVoxel;
    header.hasScale = false;
    setPlaneSize(mType.width, mType.height, depth, mType.bytesPerVoxel);

    const std::size_t planeBytes = static_cast<std::size_t>(w * h * mType.bytesPerVoxel);
    // The callback reads mSources and mType whenever a plane is decoded, so neither may change
    // while this cache is in use.
    mCache = std::make_unique<planes::PlaneCache>(depth, getCacheBudget(), [this, planeBytes](int z, tPlane& plane) {
        // For 512 x 512 labels the raw plane is 524288 bytes, so the file may have up to 2097152.
        const auto& source = mSources[static_cast<std::size_t>(z)];
        // A slice may not be much larger than its pixels: 2 x the raw plane + 1 MiB.
        if (!source || source->size() > 2 * planeBytes + (1u << 20))
            return false;
        // The base class copies by mSize and mBytes alone, so a plane of any other length must not
        // get through.
        return decodeSlice(*source, mType, plane) && plane.size() == planeBytes;
    });
    for (int z = 0; z < depth; ++z) {
        bool listed = false;
        for (const auto& range : mRanges)
            listed = listed || (z + first >= range.first && z + first <= range.second);
        // An unlisted slice has a null source, just like a listed one whose file could not be
        // opened. The mark is what tells the two apart.
        if (!listed)
            mCache->setGap(z);
    }
    return true;
}

std::shared_ptr<const cMultiPlaneVolume::tPlane> cSlicedVolume::acquirePlane(int z)
{
    return mCache ? mCache->acquire(z) : nullptr;
}

zebUtilities::cBoundedRangeModel<int>* cSlicedVolume::createAxialRange()
{
    if (mRanges.empty())
        return nullptr;
    // Moves slice numbers to axial positions: with first = 10 and an offset of 0, the ranges 10-12
    // and 15-16 become 0-2 and 5-6. The value then starts on a listed slice.
    const int shift = getOffset().z - mRanges.front().first;
    std::vector<std::pair<int, int>> present;
    for (const auto& range : mRanges)
        present.emplace_back(range.first + shift, range.second + shift);
    auto* range = new zebUtilities::cNoncontiguousBoundedRangeModel<int>();
    range->setSubRanges(present);
    range->getValue()->set(present.front().first);
    return range;
}

std::string cSlicedVolume::takeDamageReport()
{
    if (!mCache || mDamageReported)
        return {};
    // Without damage the flag stays unset, so later calls look again. Once a plane is found, one
    // report is given and the calls after it return an empty text.
    const int z = mCache->firstDamagedPlane();
    if (z < 0)
        return {};
    mDamageReported = true;
    return "Volume \"" + getLocationText() + "\" is damaged: slice " + std::to_string(z + mRanges.front().first) +
           " cannot be read and is left out.";
}

zebCore::cObject* cSlicedVolume::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == SLICES_PROPERTY)
        return mSlices.get();
    bool found = false;
    zebCore::cObject* value = getInputProperty(property, found);
    return found ? value : cMultiPlaneVolume::getPropertyValue(property);
}

bool cSlicedVolume::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    // A value that is not a string arrives in setSlices as null.
    if (property == SLICES_PROPERTY)
        return setSlices(dynamic_cast<zebCore::cString*>(value));
    bool found = false;
    const bool set = setInputProperty(property, value, found);
    return found ? set : cMultiPlaneVolume::setPropertyValue(property, value);
}

bool cSlicedPNGVolume::readSliceType(const zebIO::cRandomAccessSource& source, sSliceType& type)
{
    std::uint64_t position = 0;
    PNGDecoder decoder(readerOf(source, position), sliceLimits());
    if (!decoder.readInfo())
        return false;
    type.width = static_cast<int>(decoder.getWidth());
    type.height = static_cast<int>(decoder.getHeight());
    type.bitDepth = decoder.getBitDepth();
    type.fileType = decoder.getColorType();
    // In PNG, colour type 2 is RGB and 6 is RGB with alpha. Both are stored as 3 bytes a voxel, so
    // the alpha has no place in the plane.
    if (type.bitDepth == 8 && (type.fileType == 2 || type.fileType == 6)) {
        type.colorSpace = cColorSpace::RGB_COLOR_SPACE.get();
        type.bytesPerVoxel = 3;
        return true;
    }
    if (type.bitDepth == 16 && type.fileType == 0) {
        type.colorSpace = cColorSpace::G_COLOR_SPACE.get();
        type.bytesPerVoxel = 2;
        return true;
    }
    return false;
}

bool cSlicedPNGVolume::decodeSlice(const zebIO::cRandomAccessSource& source, const sSliceType& type, tPlane& plane)
{
    std::uint64_t position = 0;
    PNGDecoder decoder(readerOf(source, position), sliceLimits());
    // Each slice must match the first in size, bit depth and colour type, since the volume has one
    // size and one voxel layout. An RGBA slice among RGB ones is therefore refused.
    if (!decoder.readInfo() || static_cast<int>(decoder.getWidth()) != type.width ||
        static_cast<int>(decoder.getHeight()) != type.height || decoder.getBitDepth() != type.bitDepth ||
        decoder.getColorType() != type.fileType || !decoder.setOutputStored())
        return false;
    const std::size_t rowBytes = static_cast<std::size_t>(type.width) * type.bytesPerVoxel;
    // The decoder writes through bare row pointers, so its row length must agree with the spacing
    // of the rows before any are handed over.
    if (decoder.getRowBytes() != rowBytes)
        return false;
    plane.assign(rowBytes * type.height, 0);
    // These point into plane, which must not be resized until the image is read.
    std::vector<unsigned char*> rows(static_cast<std::size_t>(type.height));
    for (int y = 0; y < type.height; ++y)
        rows[static_cast<std::size_t>(y)] = plane.data() + rowBytes * y;
    // On false the plane may be partly filled; the cache callback passes the false on.
    return decoder.readImage(rows.data());
}

} // namespace zebImaging

ZEB_DEFINE_CLASS(zebImaging::cSlicedVolume, ZEB_NO_FACTORY, zebImaging::cMultiPlaneVolume,
                 zebImaging::cNamedVolumeInput)
ZEB_DEFINE_PROPERTY(zebImaging::cSlicedVolume, SLICES_PROPERTY, "slices", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_CLASS(zebImaging::cSlicedPNGVolume, ZEB_FACTORY(zebImaging::cSlicedPNGVolume), zebImaging::cSlicedVolume)
