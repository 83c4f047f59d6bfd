/*
 * Reads a volume's header once, then checks requests for slices and samples and hands them to the
 * derived class through virtual methods. Calls such as getDimension or extractSlice start with
 * checkIn, which loads the header and passes on damage; the sampling methods and extractSliceRows
 * skip it and go by mState alone. mState leaves UNREAD under mHeaderLock, and its release store
 * publishes the header fields to threads that then see READY. Slices come in index space and lose
 * the offset in findStoredSlice, while sampling passes the offset down beside the start point.
 */
#include "Volume/cVolume.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "Core/Application/cError.h"
#include "Core/Application/cErrorType.h"
#include "Core/Objects/cDataType.h"
#include "Core/Threads/cLockGuard.h"
#include "Geometry/cBoundingBox.h"
#include "Imaging/Color/cColorSpace.h"
#include "Volume/cVolumeBrowserType.h"
#include "Volume/cVolumeError.h"
#include "Utilities/Models/cBoundedRangeModel.h"

namespace zebImaging {

namespace {

std::string triple(const float v[3])
{
    // A finite float takes at most 12 characters with %g, as in -3.40282e+38, so three with their
    // punctuation need 42 and the terminating null.
    char text[96];
    std::snprintf(text, sizeof(text), "(%g, %g, %g)", v[0], v[1], v[2]);
    return text;
}

} // namespace

// mScale is never null: it starts as (1, 1, 1) and setScale refuses null, so the code below uses
// it without a test.
cVolume::cVolume()
    : mScale(new zebMath::cVector3<float>(1.0f, 1.0f, 1.0f))
{
    setErrorClass(cVolumeError::ZEB_CLASS);
}

cVolume::~cVolume() = default;

bool cVolume::readHeader()
{
    // Once the header is settled, calls end here without the lock. The acquire load pairs with the
    // release store below, so the fields it published can be read.
    if (mState.load(std::memory_order_acquire) != UNREAD)
        return isReadable();
    bool loaded = false;
    bool ok = false;
    sFailure failure;
    std::string scaleWarning;
    {
        zebCore::cLockGuard guard(mHeaderLock);
        // Tested again under the lock, since another thread may have loaded the header while this
        // one waited. The lock already gives the ordering, so a relaxed load is enough.
        if (mState.load(std::memory_order_relaxed) == UNREAD) {
            loaded = true;
            sHeader header;
            ok = loadHeader(header, failure);
            if (ok) {
                mDimension.setValues(header.dimension, 3);
                mColorSpace = header.colorSpace;
                mBytesPerVoxel = header.bytesPerVoxel;
                if (header.hasScale) {
                    const float given[3] = {mScale->x, mScale->y, mScale->z};
                    // The comparison is exact, and only a scale set before the header can
                    // conflict; the initial (1, 1, 1) is replaced without a warning.
                    if (mScaleSet && (given[0] != header.scale[0] || given[1] != header.scale[1] ||
                                      given[2] != header.scale[2]))
                        scaleWarning = "Volume \"" + getLocationText() + "\": the scale " + triple(given) +
                                       " given for it differs from the file's " + triple(header.scale) +
                                       "; the file's is used.";
                    mScale->setValues(header.scale, 3);
                }
            }
            // Stored last: a thread that saw READY earlier could read a dimension or colour space
            // not yet filled in.
            mState.store(ok ? READY : FAILED, std::memory_order_release);
        }
    }
    // Messages go out after the lock is released, so no listener runs while it is held. Only the
    // thread that did the load has loaded set, which keeps the failure to one report.
    if (loaded && !ok)
        reportFailure(failure.code, failure.reason);
    if (!scaleWarning.empty())
        warn(scaleWarning);
    return isReadable();
}

void cVolume::checkIn()
{
    // The result is dropped on purpose: callers test isReadable themselves and choose their own
    // answer for an unreadable volume.
    readHeader();
    const std::string damage = takeDamageReport();
    if (!damage.empty())
        warn(damage);
}

void cVolume::reportFailure(int code, const std::string& reason)
{
    const std::string message = "Cannot read volume \"" + getLocationText() + "\": " + reason + ".";
    zebCore::cError* error = createError(zebCore::cErrorType::ZEB_ERROR.get(), zebCore::cString(message), false);
    error->setCode(code);
    fireError(error, false);
}

void cVolume::warn(const std::string& message)
{
    fireWarning(zebCore::cString(message));
}

void cVolume::disable(const std::string& reason)
{
    // The load comes first so that it cannot later overwrite FAILED with READY. As FAILED is not
    // UNREAD, readHeader never loads again after this.
    readHeader();
    {
        zebCore::cLockGuard guard(mHeaderLock);
        mState.store(FAILED, std::memory_order_release);
        const int none[3] = {0, 0, 0};
        mDimension.setValues(none, 3);
    }
    reportFailure(23, reason);
}

const cColorSpace* cVolume::getColorSpace()
{
    checkIn();
    return isReadable() ? mColorSpace : nullptr;
}

const zebMath::cDimension3<int>& cVolume::getDimension()
{
    checkIn();
    // Needs no isReadable test, because the dimension stays (0, 0, 0) until a load succeeds and
    // disable sets it back. The reference is to the live member, so a later disable shows through
    // it.
    return mDimension;
}

int cVolume::getBytesPerVoxel()
{
    checkIn();
    return isReadable() ? mBytesPerVoxel : 0;
}

const zebCore::cDataType* cVolume::getDataType()
{
    checkIn();
    if (!isReadable())
        return nullptr;
    return mBytesPerVoxel == 2 ? zebCore::cDataType::INT16_DATA_TYPE.get() : zebCore::cDataType::UINT8_DATA_TYPE.get();
}

bool cVolume::setOffset(const zebMath::cPoint3<int>* offset)
{
    if (offset == nullptr)
        return false;
    mOffset.setValues(offset->getValues(), 3);
    return true;
}

zebMath::cVector3<float>* cVolume::getScale()
{
    checkIn();
    return mScale.get();
}

// Does not read the header. A scale set before the load gives way to one the file carries; a scale
// set afterwards replaces the current one without a comparison.
bool cVolume::setScale(zebMath::cVector3<float>* scale)
{
    if (scale == nullptr)
        return false;
    mScaleSet = true;
    return setNonNullObjectProperty(this, SCALE_PROPERTY, mScale, scale);
}

void cVolume::samplePlane(unsigned char* destination, const float start[3], const float columnStep[3],
                          const float rowStep[3], const int& width, const int& firstRow, const int& rowCount,
                          const bool& interpolate, bool clear)
{
    if (!isReadable() || destination == nullptr || width <= 0 || firstRow < 0 || rowCount <= 0)
        return;
    // Without a start or step there is nothing to sample, but clear still promises that every
    // pixel of the rows is written. With width 100, 3 bytes a voxel and firstRow 2, zeroing starts
    // at byte 600.
    if (start == nullptr || columnStep == nullptr || rowStep == nullptr) {
        if (clear)
            std::memset(destination + static_cast<std::size_t>(firstRow) * width * mBytesPerVoxel, 0,
                        static_cast<std::size_t>(rowCount) * width * mBytesPerVoxel);
        return;
    }
    const int offset[3] = {mOffset.x, mOffset.y, mOffset.z};
    // The final 0 is firstStep: row firstRow samples start itself.
    sampleVoxels(destination, start, columnStep, rowStep, width, firstRow, rowCount, interpolate, offset, clear, 0);
}

void cVolume::samplePlaneRuns(unsigned char* destination, const float origin[3], const float columnStep[3],
                              const float rowStep[3], int width, bool interpolate, bool clear, const tNextRows& next)
{
    if (!isReadable() || destination == nullptr || width <= 0 || origin == nullptr || columnStep == nullptr ||
        rowStep == nullptr || !next)
        return;
    const int offset[3] = {mOffset.x, mOffset.y, mOffset.z};
    // The lambda turns the caller's rows into runs with a start point. Keeping the base row apart
    // from the first row makes a row's position come from the same float operations however the
    // run is cut. With baseRow 4 and firstRow 10, start is origin + 4 rowStep and firstStep is 6.
    sampleVoxelRuns(destination, columnStep, rowStep, width, interpolate, offset, clear,
                    [&](int& firstRow, int& rowCount, float start[3], int& firstStep) {
                        int baseRow = 0;
                        do {
                            // Reset before each call, so a next that leaves baseRow alone gets the
                            // run's first row as its base. Empty or negative runs are skipped and
                            // the next one is asked for.
                            baseRow = -1;
                            if (!next(firstRow, rowCount, baseRow))
                                return false;
                        } while (firstRow < 0 || rowCount <= 0);
                        if (baseRow < 0 || baseRow > firstRow)
                            baseRow = firstRow;
                        firstStep = firstRow - baseRow;
                        for (int a = 0; a < 3; ++a)
                            start[a] = origin[a] + static_cast<float>(baseRow) * rowStep[a];
                        return true;
                    });
}

void cVolume::sampleVoxelRuns(unsigned char* destination, const float columnStep[3], const float rowStep[3], int width,
                              bool interpolate, const int offset[3], bool clear, const tNextRun& next)
{
    int firstRow = 0;
    int rowCount = 0;
    int firstStep = 0;
    float start[3];
    // next must fill in all four values whenever it returns true; start has no value before that.
    while (next(firstRow, rowCount, start, firstStep))
        sampleVoxels(destination, start, columnStep, rowStep, width, firstRow, rowCount, interpolate, offset, clear,
                     firstStep);
}

bool cVolume::extractAxisPlane(unsigned char* destination, const zebMath::Matrix4<float>* transform,
                               const zebMath::cDimension2<int>* imageDimension)
{
    // findAxisSlice does not load the header itself and refuses an unread volume, so the check-in
    // has to come before it.
    checkIn();
    if (destination == nullptr || imageDimension == nullptr)
        return false;
    int axis = -1;
    int slice = 0;
    if (!findAxisSlice(transform, axis, slice))
        return false;
    return extractSlice(destination, axis, slice, imageDimension->x, imageDimension->y);
}

// May change axis even when it returns false; slice is written only on success.
bool cVolume::findAxisSlice(const zebMath::Matrix4<float>* transform, int& axis, int& slice)
{
    if (transform == nullptr)
        return false;
    const float* m = transform->getValues();
    const float normal[3] = {m[2], m[6], m[10]};
    axis = -1;
    for (int a = 0; a < 3; ++a) {
        // The normal must be a unit axis within 1e-4, in either direction: (0, 0, -1) gives axis 2
        // just as (0, 0, 1) does. A NaN component fails the comparisons and leaves the plane
        // unaligned.
        bool aligned = std::fabs(std::fabs(normal[a]) - 1.0f) <= 1e-4f;
        for (int b = 0; b < 3 && aligned; ++b)
            if (b != a)
                aligned = std::fabs(normal[b]) <= 1e-4f;
        if (aligned)
            axis = a;
    }
    if (axis < 0 || !isReadable())
        return false;
    const float translation[3] = {m[3], m[7], m[11]};
    const float scale = (&mScale->x)[axis];
    const double value = static_cast<double>(translation[axis]) / scale;
    // A zero scale gives infinity or NaN and is refused here, and the 1e9 limit keeps the cast to
    // int in range. A translation of 10.3 at scale 0.5 gives 20.6, hence slice 20.
    if (!std::isfinite(value) || std::fabs(value) > 1e9)
        return false;
    slice = static_cast<int>(value);
    return true;
}

bool cVolume::findStoredSlice(int axis, int slice, int& stored) const
{
    if (axis < 0 || axis > 2 || !isReadable())
        return false;
    // Widened before subtracting, so extreme slices and offsets cannot overflow. With offset -10
    // and dimension 200, slice -10 is stored slice 0, 189 is 199, and 190 is refused.
    const long long index = static_cast<long long>(slice) - (&mOffset.x)[axis];
    if (index < 0 || index >= (&mDimension.x)[axis])
        return false;
    stored = static_cast<int>(index);
    return true;
}

// Has no check-in because workers call it; before a successful header findStoredSlice makes it
// return false.
bool cVolume::extractSliceRows(unsigned char* destination, int axis, int slice, int width, int height, int firstRow,
                               int rowCount)
{
    int stored = 0;
    if (destination == nullptr || width < 0 || height < 0 || firstRow < 0 || rowCount < 0 || !canExtractSliceRows() ||
        !findStoredSlice(axis, slice, stored))
        return false;
    return extractStoredSliceRows(axis, stored, destination, width, height, firstRow, rowCount);
}

bool cVolume::extractSlice(unsigned char* destination, int axis, int slice, int width, int height)
{
    checkIn();
    int stored = 0;
    if (destination == nullptr || width < 0 || height < 0 || !findStoredSlice(axis, slice, stored))
        return false;
    return extractStoredSlice(axis, stored, destination, width, height);
}

zebUtilities::cBoundedRangeModel<int>* cVolume::createSliceRange(const cVolumeBrowserType* type)
{
    checkIn();
    if (type == nullptr || type->getAxis() < 0 || type->getAxis() > 2)
        return nullptr;
    const int axis = type->getAxis();
    // A volume with gaps supplies its own axial range; a null answer falls through to the
    // contiguous one below.
    if (axis == 2 && isReadable())
        if (zebUtilities::cBoundedRangeModel<int>* range = createAxialRange())
            return range;
    const int offset = (&mOffset.x)[axis];
    const int size = (&mDimension.x)[axis];
    auto* range = new zebUtilities::cBoundedRangeModel<int>(true);
    range->getMinimum()->set(offset);
    // An empty volume counts as one slice, so the maximum never falls below the minimum: offset 5
    // with size 10 gives 5 to 14, with size 0 it gives 5 to 5.
    range->getMaximum()->set(offset + (size > 0 ? size : 1) - 1);
    range->getValue()->set(offset);
    return range;
}

zebGeometry::cBoundingBox* cVolume::createBoundingBox()
{
    checkIn();
    const float s[3] = {mScale->x, mScale->y, mScale->z};
    const int o[3] = {mOffset.x, mOffset.y, mOffset.z};
    const int d[3] = {mDimension.x, mDimension.y, mDimension.z};
    // Offset -10, dimension 200 and scale 0.5 give -5 to 95 on that axis. An unreadable volume
    // gives a box of no extent at its offset.
    return new zebGeometry::cBoundingBox(o[0] * s[0], o[1] * s[1], o[2] * s[2], (o[0] + d[0]) * s[0],
                                         (o[1] + d[1]) * s[1], (o[2] + d[2]) * s[2]);
}

zebCore::cObject* cVolume::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == OFFSET_PROPERTY)
        return &mOffset;
    // Unlike getScale, this does not load the header, so before the load it gives the scale as set
    // so far.
    if (property == SCALE_PROPERTY)
        return mScale.get();
    return zebCore::cErrorProducer::getPropertyValue(property);
}

bool cVolume::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    // A value of the wrong type becomes null in the cast, which the setters refuse, so the result
    // is false and nothing changes.
    if (property == OFFSET_PROPERTY)
        return setOffset(dynamic_cast<zebMath::cPoint3<int>*>(value));
    if (property == SCALE_PROPERTY)
        return setScale(dynamic_cast<zebMath::cVector3<float>*>(value));
    return zebCore::cErrorProducer::setPropertyValue(property, value);
}

} // namespace zebImaging

ZEB_DEFINE_CLASS(zebImaging::cVolume, ZEB_NO_FACTORY, zebCore::cErrorProducer)
ZEB_DEFINE_PROPERTY(zebImaging::cVolume, OFFSET_PROPERTY, "offset", zebMath::cPoint3<int>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cVolume, SCALE_PROPERTY, "scale", zebMath::cVector3<float>, nullptr, nullptr)
