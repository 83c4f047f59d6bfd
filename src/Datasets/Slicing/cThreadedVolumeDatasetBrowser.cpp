/*
 * Cuts slices out of a volume dataset on a background thread, while a range (the slice number) and
 * a plane (its place in space) are kept in step with each other. A change of either ends in
 * requestSlice, which copies the plane into a single waiting request and wakes the thread, so a
 * newer request replaces one not yet taken. The loop in run takes that copy and calls slicePass,
 * which cuts the colour and label images with one of two partitioned slicers, for oblique or
 * axis-aligned planes. The request mutex guards the waiting request; the output mutex is held for
 * a whole pass, and setters that replace the dataset, type, images or upload mutexes take it too.
 * Nothing is cut before start is called, and stop must join the thread before the browser goes.
 */
#include "Datasets/Slicing/cThreadedVolumeDatasetBrowser.h"

#include <cmath>
#include <cstring>

#include "Core/Collections/cBuffer.h"
#include "Core/Objects/cPoolScope.h"
#include "Core/Threads/cLockGuard.h"
#include "Core/Threads/cThreadedBoolean.h"
#include "Imaging/Color/cColorSpace.h"
#include "Imaging/Images/cPixelInterleavedSampleModel.h"
#include "Volume/VolumeSampling.h"

namespace zebImaging {

using zebMath::Matrix4;
using tSetter = zebCore::cEventProducer;

namespace {

// The runnable the thread runs: it calls the browser's loop and shares the browser's stop
// flag, but does not hold the browser (which holds the thread).
class cSlicingRunnable : public zebCore::cRunnable
{
public:
    explicit cSlicingRunnable(zebCore::cRunnable* owner)
        : mOwner(owner)
    {
        // The loop in the browser's run tests the owner's flag, so this runnable has to carry that
        // same object for a stop to end the loop.
        setStopFlag(owner->getStopFlag());
    }
    const zebCore::cClass* getClass() const override { return zebCore::cClass::classOf<cSlicingRunnable>(nullptr); }
    void run() override { mOwner->run(); }

private:
    // A plain pointer is enough, because the browser's destructor joins the thread before the
    // browser's members go.
    zebCore::cRunnable* mOwner;
};

zebMath::cTuple3<int> dimensionOf(cVolume* volume)
{
    const zebMath::cDimension3<int>& d = volume->getDimension();
    return zebMath::cTuple3<int>(d.x, d.y, d.z);
}

// Any axis other than 0 and 1 reads z, so callers must pass 0 to 2.
float component(const zebMath::cVector3<float>* v, int axis)
{
    return axis == 0 ? v->x : axis == 1 ? v->y : v->z;
}

int component(const zebMath::cDimension3<int>& v, int axis)
{
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

int component(const zebMath::cPoint3<int>& v, int axis)
{
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

// The two in-plane axes of an axis-aligned type: (x, y) axial, (x, z) coronal, (y, z) sagittal.
void planeAxes(int axis, int& first, int& second)
{
    // The axis is the one the slice is perpendicular to: 2 gives (0, 1), 1 gives (0, 2) and 0
    // gives (1, 2).
    first = axis == 0 ? 1 : 0;
    second = axis == 2 ? 1 : 2;
}

// Sets the flag on the image's buffer that marks its pixels as changing. A null image or one
// without a buffer is skipped, so slicePass can pass null for an output it does not cut.
template <class T>
void markUpdate(cImage<T>* image, bool updating)
{
    if (image != nullptr && image->getDataBuffer() != nullptr)
        image->getDataBuffer()->getUpdateFlag()->set(updating);
}

// Mirrors one row of width pixels of BYTES bytes left to right.
template <int BYTES>
void reversePixels(unsigned char* row, int width)
{
    // One pixel is its own mirror image, and with a width of 0 the right pointer would start in
    // front of the row.
    if (width < 2)
        return;
    unsigned char* left = row;
    unsigned char* right = row + static_cast<std::size_t>(width - 1) * BYTES;
    // The pointers walk towards each other and stop when they meet or cross. With a width of 5,
    // pixels 0 and 4 and then 1 and 3 are swapped, and pixel 2 stays.
    for (; left < right; left += BYTES, right -= BYTES) {
        unsigned char scratch[BYTES];
        std::memcpy(scratch, left, BYTES);
        std::memcpy(left, right, BYTES);
        std::memcpy(right, scratch, BYTES);
    }
}

// The widest pixel the mirror swaps.
constexpr int MAXIMUM_PIXEL_BYTES = 16;

// The same mirror for a pixel size known only at run time. The size must not exceed
// MAXIMUM_PIXEL_BYTES, because one whole pixel is parked in the scratch array.
void reversePixels(unsigned char* row, int width, int bytes)
{
    unsigned char scratch[MAXIMUM_PIXEL_BYTES];
    for (int k = 0; k < width / 2; ++k) {
        unsigned char* left = row + static_cast<long long>(k) * bytes;
        unsigned char* right = row + static_cast<long long>(width - 1 - k) * bytes;
        std::memcpy(scratch, left, static_cast<std::size_t>(bytes));
        std::memcpy(left, right, static_cast<std::size_t>(bytes));
        std::memcpy(right, scratch, static_cast<std::size_t>(bytes));
    }
}

// Mirrors rows firstRow to firstRow + rowCount - 1 of packed rows of width pixels: the usual
// pixels (labels, RGB, RGBA) by fixed-size swaps the compiler can unroll.
void mirrorRows(unsigned char* data, int width, int bytes, int firstRow, int rowCount)
{
    // Packed means that no padding lies between rows: with 100 pixels of 3 bytes, row 2 starts at
    // byte 600. The product is formed as size_t so that large images do not overflow an int.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(bytes);
    for (int r = firstRow; r < firstRow + rowCount; ++r) {
        unsigned char* row = data + static_cast<std::size_t>(r) * rowBytes;
        switch (bytes) {
        case 2:
            reversePixels<2>(row, width);
            break;
        case 3:
            reversePixels<3>(row, width);
            break;
        case 4:
            reversePixels<4>(row, width);
            break;
        default:
            reversePixels(row, width, bytes);
        }
    }
}

// The rows a worker takes at a time: a brick's edge, so that the tiles of an axis-aligned cut
// are not split between workers, and small enough to share out the rows of an oblique one.
// The rows of an oblique cut are summed from the first row of their chunk, so its bits hang on
// these chunks; the takes at the end of a band are cut down to a row.
constexpr int ROW_CHUNK = 16;
constexpr int SMALLEST_OBLIQUE_TAKE = 1;

// Band index of count bands of whole rows over height rows; the last takes the remainder.
void rowBand(int height, int count, int index, int& firstRow, int& rowCount)
{
    // Ten rows over 4 bands give 2 each, starting at 0, 2, 4 and 6, and the last band takes 4.
    // With fewer rows than bands rowsEach is 0, so the last band takes everything and the others
    // are empty. The count must not be 0.
    const int rowsEach = height / count;
    firstRow = index * rowsEach;
    rowCount = index == count - 1 ? height - firstRow : rowsEach;
}

// Whether the work image still matches the output image: size and colour space.
template <class T>
bool sameLayout(const cImage<T>* a, const cImage<T>* b)
{
    // A missing image never matches, which is how slicePass comes to create a work image that does
    // not exist yet.
    if (a == nullptr || b == nullptr || a->getDimensions() == nullptr || b->getDimensions() == nullptr)
        return false;
    // Colour spaces are compared by pointer, so an equal but separate object merely costs a new
    // work image. The byte count has to agree because slicePass copies the output's full byte
    // count out of the work image.
    return a->getDimensions()->x == b->getDimensions()->x && a->getDimensions()->y == b->getDimensions()->y &&
           a->getColorSpace() == b->getColorSpace() && a->getByteCount() == b->getByteCount();
}

} // namespace

// --- cObliqueSlicer -----------------------------------------------------------------------

// The thread that runs a slicer cuts the last band itself: it is awake already, and a slice of
// four bands wakes three workers instead of four and then the caller.
cThreadedVolumeDatasetBrowser::cObliqueSlicer::cObliqueSlicer(unsigned char workerCount)
    : zebCore::cPartitionedRunnable(workerCount, CALLER_RUNS_LAST)
    , mWorkerCount(workerCount)
{
}

cThreadedVolumeDatasetBrowser::cObliqueSlicer::~cObliqueSlicer()
{
    mBands.clear();
}

void cThreadedVolumeDatasetBrowser::cObliqueSlicer::setup(cVolume* volume, cImageBase* image,
                                                          unsigned char* destination,
                                                          const zebGeometry::cBoundedPlane* plane,
                                                          const bool& interpolate)
{
    setup(volume, image, destination, plane != nullptr ? plane->getTransform()->getMatrix() : Matrix4<float>(),
          interpolate);
}

// Turns the plane's matrix into voxel coordinates: the pixel at column c and row r lies at mOrigin
// + c * mColumnStep + r * mRowStep. It also deals out the rows to the workers, so it has to come
// before each run.
void cThreadedVolumeDatasetBrowser::cObliqueSlicer::setup(cVolume* volume, cImageBase* image,
                                                          unsigned char* destination,
                                                          const Matrix4<float>& m, const bool& interpolate)
{
    mVolume = volume;
    mImage = image;
    mDestination = destination;
    mInterpolate = interpolate;
    mBands.clear();
    const zebMath::cDimension2<int>* dimension = image != nullptr ? image->getDimensions() : nullptr;
    mWidth = dimension != nullptr ? dimension->x : 0;
    const int height = dimension != nullptr ? dimension->y : 0;
    // The null destination makes runPartition return at once, so steps and shares left from an
    // earlier setup are not used.
    if (volume == nullptr || image == nullptr) {
        mDestination = nullptr;
        return;
    }
    // The sampler trusts the rows it is given: they must fit the image's storage.
    const long long needed = static_cast<long long>(volume->getBytesPerVoxel()) * mWidth * height;
    mRowBytes = static_cast<long long>(volume->getBytesPerVoxel()) * mWidth;
    // A 512 by 512 cut of 3-byte voxels needs 786432 bytes. An empty image, or one with less
    // storage than needed, gets the null destination and is left unwritten.
    if (needed <= 0 || needed > image->getByteCount())
        mDestination = nullptr;

    const zebMath::cVector3<float>* scale = volume->getScale();
    const float s[3] = {scale->x, scale->y, scale->z};
    // Elements 3, 7 and 11 hold the translation. Dividing by the voxel size turns it into voxels:
    // a translation of 30 with voxels of 0.5 starts at voxel 60.
    const float origin[3] = {m.m[3] / s[0], m.m[7] / s[1], m.m[11] / s[2]};
    for (int a = 0; a < 3; ++a)
        mOrigin[a] = origin[a];
    const float pw = image->getPixelSize().x;
    const float ph = image->getPixelSize().y;
    // The matrix's first column is the direction along a row of pixels, its second the direction
    // from row to row. Scaled by pixel size over voxel size they give voxels per pixel: a
    // direction of 1 with pixels of 0.5 and voxels of 0.25 steps 2 voxels.
    for (int a = 0; a < 3; ++a) {
        mColumnStep[a] = m.m[4 * a] * pw / s[a];
        mRowStep[a] = m.m[4 * a + 1] * ph / s[a];
    }
    // balanceWork writes at least one share, so it needs a worker. The bands stay empty here,
    // which makes runPartition return for any index.
    if (mWorkerCount <= 0)
        return;
    mGrid.clear();
    // These are even bands of rows, not yet the workers' shares. balanceWork counts its chunks
    // from their first rows, and the same first rows go to mChunks as mGrid.
    for (int i = 0; i < mWorkerCount; ++i) {
        sBand band;
        rowBand(height, mWorkerCount, i, band.firstRow, band.rowCount);
        for (int a = 0; a < 3; ++a)
            band.start[a] = origin[a] + static_cast<float>(band.firstRow) * mRowStep[a];
        mBands.push_back(band);
        mGrid.push_back(band.firstRow);
    }
    // Has to follow the bands, origin and steps, which it reads, and come before mChunks.reset,
    // whose callback reads the shares it leaves in mWork.
    balanceWork(volume, height);
    mChunks.reset(
        mWorkerCount, ROW_CHUNK,
        [this](int i, int& first, int& rows) {
            first = mWork[static_cast<std::size_t>(i)].first;
            rows = mWork[static_cast<std::size_t>(i)].second;
        },
        SMALLEST_OBLIQUE_TAKE, &mGrid);
}

// Leaves one contiguous share of rows per worker in mWork, together covering rows 0 to height - 1
// once. An oblique plane may cross the volume in only part of the image, where even bands would
// leave some workers with little but clearing to do.
void cThreadedVolumeDatasetBrowser::cObliqueSlicer::balanceWork(cVolume* volume, int height)
{
    // Each chunk weighed by the pixels of its middle row that lie inside the volume (outside
    // ones are only cleared), plus a little for the row itself.
    const zebMath::cDimension3<int>& d = volume->getDimension();
    const zebMath::cPoint3<int>& o = volume->getOffset();
    const int dim[3] = {d.x, d.y, d.z};
    const int offset[3] = {o.x, o.y, o.z};
    constexpr long long ROW_WEIGHT = 16;
    mChunkWeights.clear();
    long long total = 0;
    for (const sBand& band : mBands)
        for (int first = band.firstRow; first < band.firstRow + band.rowCount; first += ROW_CHUNK) {
            // The last chunk of a band may be short: 40 rows make chunks of 16, 16 and 8.
            const int rows = std::min(ROW_CHUNK, band.firstRow + band.rowCount - first);
            // The middle may fall between two rows: 16 rows from row 16 on have their middle at
            // 23.5.
            const float middle = static_cast<float>(first) + 0.5f * static_cast<float>(rows - 1);
            int lo = 0;
            int hi = mWidth;
            // Each axis narrows the columns lo to hi that lie inside the volume, and an empty span
            // ends the loop early. The offset is taken off so that positions count from the
            // volume's own first voxel.
            for (int a = 0; a < 3 && lo < hi; ++a)
                sampling::clipAxis(mOrigin[a] + middle * mRowStep[a] - static_cast<float>(offset[a]), mColumnStep[a],
                                   dim[a], mWidth, lo, hi);
            // Sixteen rows with 100 columns inside weigh 16 * (100 + 16) = 1856, and sixteen rows
            // wholly outside still weigh 256. The max keeps a crossed span from counting as
            // negative.
            const long long weight = rows * (std::max(hi - lo, 0) + ROW_WEIGHT);
            mChunkWeights.push_back({first, weight});
            total += weight;
        }
    // Worker i's band ends at the chunks' border nearest to (i + 1) / workers of the weight.
    mWork.assign(static_cast<std::size_t>(mWorkerCount), {height, 0});
    // The share being filled belongs to worker and begins at row start; sum is the weight of the
    // chunks before the current one. Every share was preset to empty, at height with 0 rows.
    int worker = 0;
    int start = 0;
    long long sum = 0;
    for (const auto& [first, weight] : mChunkWeights) {
        // Weights 256, 1856, 1856 and 256 for two workers total 4224, so the target is 2112. The
        // first two chunks reach it exactly, and the third closes worker 0 at row 32. It is a loop
        // because one heavy chunk may pass several targets.
        while (worker < mWorkerCount - 1) {
            const long long target = (worker + 1) * total / mWorkerCount;
            // The chunk joins the current share if it ends by the target, or if its end is nearer
            // to the target than its start. With a target of 100, a chunk of 40 joins at a sum of
            // 70 (30 against 10) but not at 95 (5 against 35).
            if (sum + weight <= target || target - sum > sum + weight - target)
                break;
            // When the same chunk closes a second share, first equals start and that worker gets 0
            // rows.
            mWork[static_cast<std::size_t>(worker)] = {start, first - start};
            start = first;
            ++worker;
        }
        sum += weight;
    }
    // The last share opened runs to height, so rounding in the targets cannot lose a row. Workers
    // after it keep nothing.
    mWork[static_cast<std::size_t>(worker)] = {start, height - start};
    for (int i = worker + 1; i < mWorkerCount; ++i)
        mWork[static_cast<std::size_t>(i)] = {height, 0};
}

// The chunks are reset in setup and not here, which is why sliceVolume calls setup before each
// run.
void cThreadedVolumeDatasetBrowser::cObliqueSlicer::prepare() {}

// Runs on several threads at once. They read the same geometry and write different rows of the
// destination, and each keeps its own position; what they share and change is mChunks.
void cThreadedVolumeDatasetBrowser::cObliqueSlicer::runPartition(unsigned char index)
{
    if (mDestination == nullptr || index >= mBands.size())
        return;
    // Every pixel is written: those outside the volume 0. One walk over the volume for all the
    // chunks the worker takes.
    int position = 0;
    // The sampler asks for its rows through the callback, one run at a time from mChunks, instead
    // of being called once per chunk.
    mVolume->samplePlaneRuns(mDestination, mOrigin, mColumnStep, mRowStep, mWidth, mInterpolate, true,
                             [&](int& firstRow, int& rowCount, int& baseRow) {
                                 return mChunks.next(index, position, firstRow, rowCount, baseRow);
                             });
}

void cThreadedVolumeDatasetBrowser::cObliqueSlicer::finish() {}

// --- cAxisSlicer --------------------------------------------------------------------------

cThreadedVolumeDatasetBrowser::cAxisSlicer::cAxisSlicer(unsigned char workerCount)
    : zebCore::cPartitionedRunnable(workerCount, CALLER_RUNS_LAST)
    , mWorkerCount(workerCount)
{
}

cThreadedVolumeDatasetBrowser::cAxisSlicer::~cAxisSlicer() = default;

// Only stores the cut; prepare judges whether it can be done and deals out the rows. The
// destination must hold width * height voxels without padding between rows.
void cThreadedVolumeDatasetBrowser::cAxisSlicer::setup(cVolume* volume, unsigned char* destination, int axis,
                                                       int slice, int width, int height, bool mirror)
{
    mMirror = mirror;
    mBytesPerVoxel = volume != nullptr ? volume->getBytesPerVoxel() : 0;
    mVolume = volume;
    mDestination = destination;
    mAxis = axis;
    mSlice = slice;
    mWidth = width;
    mHeight = height;
}

void cThreadedVolumeDatasetBrowser::cAxisSlicer::prepare()
{
    // Failure is settled before any rows are handed out. A missing volume or destination makes
    // every partition return at once and succeeded answer false, upon which cutInto clears the
    // image.
    mFailed.store(mVolume == nullptr || mDestination == nullptr || mWorkerCount <= 0, std::memory_order_release);
    // Even bands serve here, without the weighing an oblique cut gets, since an axis-aligned cut
    // has no slanted edge of the volume running through its rows.
    mChunks.reset(mWorkerCount, ROW_CHUNK,
                  [this](int i, int& first, int& rows) { rowBand(mHeight, mWorkerCount, i, first, rows); });
}

void cThreadedVolumeDatasetBrowser::cAxisSlicer::runPartition(unsigned char index)
{
    if (!succeeded() || index >= mWorkerCount)
        return;
    mChunks.work(index, [&](int firstRow, int rowCount) {
        // Tested again for each chunk, so that a failure in one worker keeps the others from
        // extracting further rows for a picture that will be cleared.
        if (!succeeded())
            return;
        if (!mVolume->extractSliceRows(mDestination, mAxis, mSlice, mWidth, mHeight, firstRow, rowCount)) {
            mFailed.store(true, std::memory_order_release);
            return;
        }
        // The rows just extracted belong to this worker alone, so they can be mirrored without a
        // lock.
        if (mMirror)
            mirrorRows(mDestination, mWidth, mBytesPerVoxel, firstRow, rowCount);
    });
}

void cThreadedVolumeDatasetBrowser::cAxisSlicer::finish() {}

// --- the browser --------------------------------------------------------------------------

cThreadedVolumeDatasetBrowser::cThreadedVolumeDatasetBrowser()
    : cThreadedVolumeDatasetBrowser(false, true)
{
}

// Sets up an axial browser with listeners attached and a thread that exists but does not run until
// start is called. With double buffering each pass cuts into work images and copies the finished
// slices to the output.
cThreadedVolumeDatasetBrowser::cThreadedVolumeDatasetBrowser(const bool& doubleBuffered,
                                                             const bool& identifiableObjectSlices)
    : mBrowserType(cVolumeBrowserType::AXIAL.get())
    , mSlicing(new zebCore::cThreadedBoolean(false))
    , mUpdateWhileAdjusting(new zebCore::cBoolean(false))
    , mPlane(new zebGeometry::cBoundedPlane())
    , mRange(new tRange(true))
    , mDoubleBuffered(doubleBuffered)
    , mIdentifiableObjectSlices(identifiableObjectSlices)
    , mWakeEvent(new zebCore::cThreadSyncEvent())
{
    mPlane->orientToXY();
    setListeningToTransform(true);
    setListeningToChildTransformModifiable(true);
    setListeningToParentTransformModifiable(true);
    setOrientedPlane(mPlane.get());
    setListeningToValue(true);
    setListeningToValueIsAdjusting(true);
    setBoundedRangeModel(mRange.get());
    getEnabled()->addPropertyChangeListener(this);
    mThread = new zebCore::cThread(new cSlicingRunnable(this));
}

cThreadedVolumeDatasetBrowser::~cThreadedVolumeDatasetBrowser()
{
    // A thread left running would slice into a browser that is gone.
    stop();
    // The enabled flag, the range and the plane may be held by others and outlive the browser, so
    // it detaches itself from each of them.
    getEnabled()->removePropertyChangeListener(this);
    setBoundedRangeModel(nullptr);
    setOrientedPlane(nullptr);
}

// Types are compared by pointer, so only the shared constants of cVolumeBrowserType are
// recognised.
bool cThreadedVolumeDatasetBrowser::isOblique() const
{
    return mBrowserType.get() == cVolumeBrowserType::OBLIQUE.get();
}

cVolume* cThreadedVolumeDatasetBrowser::getVolume() const
{
    return mVolumeDataset ? mVolumeDataset->getGeometryVolume() : nullptr;
}

// Swaps the dataset and its images while no pass runs, brings range and plane into line with the
// new volume, and then asks for a first slice. Null is accepted: the existing images stay and
// slicePass cuts nothing.
bool cThreadedVolumeDatasetBrowser::setVolumeDataset(cVolumeDataset* volumeDataset)
{
    // Kept for the images' colour space, outside the lock (it calls the owner's factory).
    const zebTypes::tPointer<cVolumeDataset> dataset(volumeDataset);
    const cColorSpace* space = colorImageSpace(volumeDataset, mBrowserType.get());
    whileWorkerHeld([&] {
        mVolumeDataset = volumeDataset;
        // Makes the next updateRangeFromPlane fetch a new slice range, since the old one belongs
        // to the previous volume.
        mRangeTaken = false;
        createImages(space);
    });
    // The order matters: the range first takes its slice number from where the plane stands, then
    // the plane is rebuilt from that number with the new volume's size and offset. For an oblique
    // type both calls return without doing anything.
    updateRangeFromPlane();
    updatePlaneFromRange();
    {
        // requestSlice may decline to post, for instance while the browser is disabled, so a
        // request made for the old dataset is dropped first.
        const zebCore::cLockGuard lock(mRequestMutex);
        mRequestPending = false;
    }
    requestSlice();
    return true;
}

// Changes type and images together under the output mutex, so a pass never sees one without the
// other. It does not call requestSlice, and slicePass ignores a waiting request stamped with the
// former type.
bool cThreadedVolumeDatasetBrowser::setBrowserType(const cVolumeBrowserType* type)
{
    if (type == nullptr)
        return false;
    const cColorSpace* space = colorImageSpace(mVolumeDataset.get(), type);
    whileWorkerHeld([&] {
        mBrowserType = type;
        mRangeTaken = false;
        createImages(space);
    });
    updateRangeFromPlane();
    updatePlaneFromRange();
    return true;
}

// Chooses the size of oblique images: OBLIQUE takes the plane's own size, any other type the
// volume's x and y dimensions. Axis-aligned images do not depend on it, so they are not rebuilt.
bool cThreadedVolumeDatasetBrowser::setObliqueSizeType(const cVolumeBrowserType* type)
{
    if (type == nullptr)
        return false;
    mObliqueSizeType = type;
    if (isOblique()) {
        const cColorSpace* space = colorImageSpace(mVolumeDataset.get(), mBrowserType.get());
        whileWorkerHeld([&] {
            mRangeTaken = false;
            createImages(space);
        });
        updateRangeFromPlane();
        updatePlaneFromRange();
    }
    return true;
}

bool cThreadedVolumeDatasetBrowser::setSlicing(zebCore::cBoolean* slicing)
{
    if (slicing == nullptr)
        return false;
    // Keeps the replaced flag alive past the lock, both to read its value and to let a last
    // release happen outside.
    zebTypes::tPointer<zebCore::cBoolean> old;
    {
        std::lock_guard<std::mutex> lock(mSlicingLock);
        old = mSlicing.get();
        mSlicing = slicing;
    }
    // The new flag takes over the old one's state, so that its listeners start from the present
    // situation. It is set after the lock is released, because setting it may call listeners.
    slicing->set(old->get());
    return true;
}

void cThreadedVolumeDatasetBrowser::tellSlicing(bool slicing)
{
    zebTypes::tPointer<zebCore::cBoolean> flag;
    {
        std::lock_guard<std::mutex> lock(mSlicingLock);
        // The loop in run calls this every round, but the flag is touched only on a change:
        // cutting ten requests in a row sets it true once.
        if (mSlicingNow == slicing)
            return;
        mSlicingNow = slicing;
        flag = mSlicing.get();
    }
    // The flag's listeners are told outside the lock.
    flag->set(slicing);
}

void cThreadedVolumeDatasetBrowser::setColorUploadMutex(zebCore::cMutexBase* mutex)
{
    // Held until the function returns, so that a last release of the old mutex comes after the
    // output mutex has been let go.
    const zebTypes::tPointer<zebCore::cMutexBase> old(mColorUploadMutex.get());
    whileWorkerHeld([&] { mColorUploadMutex = mutex; });
}

void cThreadedVolumeDatasetBrowser::setIdentifiableObjectUploadMutex(zebCore::cMutexBase* mutex)
{
    const zebTypes::tPointer<zebCore::cMutexBase> old(mIdentifiableObjectUploadMutex.get());
    whileWorkerHeld([&] { mIdentifiableObjectUploadMutex = mutex; });
}

// Runs the change while no pass is cutting, since slicePass works under the same output mutex. The
// counted copies are declared before the guard, and locals are destroyed in reverse order, so the
// mutex is unlocked before a replaced image, slicer or dataset can be destroyed.
void cThreadedVolumeDatasetBrowser::whileWorkerHeld(const std::function<void()>& change)
{
    // What the change replaces goes after the lock: a last release may run listeners.
    const zebTypes::tPointer<cImage<unsigned char>> color(mColorImage.get());
    const zebTypes::tPointer<cImage<unsigned char>> colorWork(mColorWorkImage.get());
    const zebTypes::tPointer<cImage<short>> labels(mIdentifiableObjectImage.get());
    const zebTypes::tPointer<cImage<short>> labelWork(mIdentifiableObjectWorkImage.get());
    const zebTypes::tPointer<cObliqueSlicer> oblique(mObliqueSlicer.get());
    const zebTypes::tPointer<cAxisSlicer> axis(mAxisSlicer.get());
    const zebTypes::tPointer<cVolumeDataset> dataset(mVolumeDataset.get());
    // The owner that holds the browser has the thread waiting already.
    const zebCore::cLockGuard worker(mHeld ? nullptr : &mOutputMutex);
    change();
}

bool cThreadedVolumeDatasetBrowser::setUpdateWhileAdjusting(zebCore::cBoolean* flag)
{
    if (flag == nullptr)
        return false;
    mUpdateWhileAdjusting = flag;
    return true;
}

// Existing images are not rebuilt. colorImageSpace asks the factory the next time the dataset, the
// type or an oblique size is set.
void cThreadedVolumeDatasetBrowser::setImageFactory(cImageFactory<unsigned char>* factory)
{
    mImageFactory = factory;
}

bool cThreadedVolumeDatasetBrowser::setEnabled(zebCore::cBoolean* enabled)
{
    return setEnabledFollowedBy(enabled, this);
}

// Turns false as soon as the thread takes the request, while the slice is still being cut;
// isCutting also covers the pass itself.
bool cThreadedVolumeDatasetBrowser::isRequestPending()
{
    const zebCore::cLockGuard lock(mRequestMutex);
    return mRequestPending;
}

// True from the posting of a request until its pass is over. mPassRunning falls only when the loop
// asks for the next request, so there is no moment in between at which both flags are false.
bool cThreadedVolumeDatasetBrowser::isCutting()
{
    const zebCore::cLockGuard lock(mRequestMutex);
    return mRequestPending || mPassRunning;
}

// Either starts the thread or, after hold, lets it go on by releasing the output mutex. On a
// thread that runs and is not held it does nothing.
void cThreadedVolumeDatasetBrowser::start()
{
    if (!mThreadStarted) {
        mThread->start();
        mThreadStarted = true;
    } else if (mHeld) {
        mHeld = false;
        mOutputMutex.unlock();
    }
}

void cThreadedVolumeDatasetBrowser::stop()
{
    if (!mThreadStarted)
        return;
    // The stop is requested before the mutex is released and the event signalled, so that the
    // thread, once free, finds it when it tests its loop condition.
    mThread->requestStop();
    if (mHeld) {
        mHeld = false;
        mOutputMutex.unlock();
    }
    // The thread may be asleep with no request waiting; without this signal the join would wait
    // for ever.
    mWakeEvent->signal();
    mThread->join();
    mThreadStarted = false;
}

// Waits for a running pass to end and then keeps the output mutex until start or stop. The thread
// may still take a request meanwhile but cannot cut it. whileWorkerHeld sees mHeld and does not
// lock a second time.
void cThreadedVolumeDatasetBrowser::hold()
{
    if (!mThreadStarted || mHeld)
        return;
    mOutputMutex.lock();
    mHeld = true;
}

// Finds the colour space for the colour images, or null when there is no colour volume. It is a
// separate step because it calls the factory, which must not happen under the output mutex.
const cColorSpace* cThreadedVolumeDatasetBrowser::colorImageSpace(cVolumeDataset* dataset,
                                                                  const cVolumeBrowserType* type) const
{
    cVolume* colorVolume = dataset != nullptr ? dataset->getColorVolume() : nullptr;
    if (colorVolume == nullptr)
        return nullptr;
    const cColorSpace* space = colorVolume->getColorSpace();
    // An oblique slice is sampled straight into the image: it keeps the volume's space.
    if (mImageFactory && type != cVolumeBrowserType::OBLIQUE.get()) {
        // The one-pixel image is made only to see which colour space the factory chooses, and is
        // dropped afterwards.
        const zebTypes::tPointer<cImage<unsigned char>> probe(mImageFactory->createImage(space, 1, 1));
        if (probe && probe->getColorSpace() != nullptr)
            space = probe->getColorSpace();
    }
    return space;
}

// Must run inside whileWorkerHeld, since it replaces images and slicers that a pass uses. Without
// a dataset it leaves the present ones as they are.
void cThreadedVolumeDatasetBrowser::createImages(const cColorSpace* colorSpace)
{
    if (!mVolumeDataset)
        return;
    const cVolumeBrowserType* type = mBrowserType.get();
    cVolume* colorVolume = mVolumeDataset->getColorVolume();
    cVolume* labelVolume = mVolumeDataset->getIdentifiableObjectVolume();
    if (isOblique())
        mObliqueSlicer = new cObliqueSlicer(4);
    else if (!mAxisSlicer)
        mAxisSlicer = new cAxisSlicer(4);
    const auto obliqueSize = [&](cVolume* volume) {
        if (mObliqueSizeType.get() == cVolumeBrowserType::OBLIQUE.get()) {
            const zebMath::cDimension2<float>* size = mPlane->getSize();
            // The plane's size is cut down to whole pixels: 255.9 becomes 255.
            return zebMath::cDimension2<int>(static_cast<int>(size->x), static_cast<int>(size->y));
        }
        return zebMath::cDimension2<int>(volume->getDimension().x, volume->getDimension().y);
    };
    // Axis-aligned images carry the display scale and the voxel size of their type.
    const auto placeOnType = [type](cImageBase* image, cVolume* volume) {
        const zebMath::cVector3<float>* scale = volume->getScale();
        image->setScale(new zebMath::cTuple2<float>(cVolumeBrowserType::getImageScale(type, *scale, true)));
        int first;
        int second;
        // The pixel size comes from the two in-plane axes: a coronal slice through voxels of 0.5,
        // 0.5 and 2 gets pixels of 0.5 by 2.
        planeAxes(type->getAxis(), first, second);
        image->setPixelSize(component(scale, first), component(scale, second));
    };

    if (colorVolume != nullptr) {
        const cColorSpace* space = colorSpace != nullptr ? colorSpace : colorVolume->getColorSpace();
        // The image itself comes from the default factory; from mImageFactory only the colour
        // space is taken, by way of colorImageSpace.
        const zebTypes::tPointer<cDefaultImageFactory<unsigned char>> factory(new cDefaultImageFactory<unsigned char>());
        if (isOblique()) {
            const zebMath::cDimension2<int> size = obliqueSize(colorVolume);
            mColorImage = factory->createImage(space, &size);
        } else {
            const zebMath::cDimension2<int> size = cVolumeBrowserType::getImageDimension(type, dimensionOf(colorVolume));
            mColorImage = factory->createImage(space, &size);
            if (mColorImage)
                placeOnType(mColorImage.get(), colorVolume);
        }
        if (mColorImage) {
            // Gives the output a flag of its own, which slicePass raises while the picture is
            // being replaced.
            mColorImage->getDataBuffer()->setUpdateFlag(new zebCore::cThreadedBoolean());
            if (mDoubleBuffered)
                mColorWorkImage = new cImage<unsigned char>(*mColorImage);
        }
    }
    if (labelVolume != nullptr && mIdentifiableObjectSlices) {
        const zebTypes::tPointer<cDefaultImageFactory<short>> factory(new cDefaultImageFactory<short>());
        zebMath::cDimension2<int> size;
        // Labels take the size of the colour picture where there is one, so that a pixel has the
        // same place in both; the label volume's own size serves only without it.
        if (isOblique())
            size = mColorImage ? zebMath::cDimension2<int>(mColorImage->getDimensions()->x,
                                                           mColorImage->getDimensions()->y)
                               : obliqueSize(labelVolume);
        else
            size = cVolumeBrowserType::getImageDimension(type, dimensionOf(colorVolume != nullptr ? colorVolume
                                                                                               : labelVolume));
        mIdentifiableObjectImage = factory->createImage(labelVolume->getColorSpace(), &size);
        if (mIdentifiableObjectImage) {
            if (!isOblique())
                placeOnType(mIdentifiableObjectImage.get(), labelVolume);
            mIdentifiableObjectImage->getDataBuffer()->setUpdateFlag(new zebCore::cThreadedBoolean());
            if (mDoubleBuffered)
                mIdentifiableObjectWorkImage = new cImage<short>(*mIdentifiableObjectImage);
        }
    }
}

zebMath::cDimension2<float> cThreadedVolumeDatasetBrowser::getPlaneSize() const
{
    cVolume* volume = getVolume();
    if (volume == nullptr || isOblique())
        return zebMath::cDimension2<float>(0, 0);
    int first;
    int second;
    planeAxes(mBrowserType->getAxis(), first, second);
    const zebMath::cDimension3<int>& d = volume->getDimension();
    const zebMath::cVector3<float>* s = volume->getScale();
    return zebMath::cDimension2<float>(static_cast<float>(component(d, first)) * component(s, first),
                                       static_cast<float>(component(d, second)) * component(s, second));
}

// Moves the range to the slice on which the plane stands. It never touches the plane, so
// transformChanged can call it without starting a circle.
void cThreadedVolumeDatasetBrowser::updateRangeFromPlane()
{
    if (isOblique())
        return;
    cVolume* volume = getVolume();
    if (volume == nullptr) {
        mRange->getMaximum()->set(0);
        return;
    }
    // Setting the value below would otherwise reach valueChanged, which rewrites the plane and
    // posts a request of its own.
    setListeningToValue(false);
    // The range is fetched once per dataset or type. If the volume has none to give, the old range
    // stays and the next call tries again.
    if (!mRangeTaken) {
        tRange* range = volume->createSliceRange(mBrowserType.get());
        if (range != nullptr) {
            // Keeps the old range alive until the listeners have been told of the exchange.
            const zebTypes::tPointer<tRange> old(mRange.get());
            mRange = range;
            setBoundedRangeModel(range);
            mRangeTaken = true;
            firePropertyChange(RANGE_PROPERTY, old.get(), range);
        }
    }
    const int axis = mBrowserType->getAxis();
    const float translation = mPlane->getTransform()->getMatrix().m[3 + 4 * axis];
    const float value = translation / component(volume->getScale(), axis);
    // The cast drops the fraction: a translation of 7.4 with voxels of 2 is 3.7 and gives slice 3.
    // Infinity and NaN, which a voxel size of 0 produces, cannot be converted to int and become 0.
    mRange->getValue()->set(std::isfinite(value) ? static_cast<int>(value) : 0);
    setListeningToValue(true);
}

// Rebuilds size, position and orientation on a scratch plane, so that mPlane receives one finished
// size and one finished matrix instead of passing through every step.
void cThreadedVolumeDatasetBrowser::updatePlaneFromRange()
{
    if (isOblique())
        return;
    const zebTypes::tPointer<zebGeometry::cBoundedPlane> fresh(new zebGeometry::cBoundedPlane());
    const zebMath::cDimension2<float> size = getPlaneSize();
    fresh->getSize()->setValues(&size.x, 2);
    if (cVolume* volume = getVolume()) {
        const zebMath::cPoint3<int>& offset = volume->getOffset();
        const zebMath::cVector3<float>* s = volume->getScale();
        const int axis = mBrowserType->getAxis();
        float point[3];
        // The corner starts at the volume's offset, and the slice axis is then overwritten from
        // the range. With an offset of (10, 20, 0), voxels of 0.5 and axial slice 30 the point is
        // (5, 10, 15).
        for (int a = 0; a < 3; ++a)
            point[a] = static_cast<float>(component(offset, a)) * component(s, a);
        point[axis] = static_cast<float>(mRange->getValue()->get()) * component(s, axis);
        Matrix4<float> child = fresh->getChildTransform()->getMatrix();
        child.m[3] = point[0];
        child.m[7] = point[1];
        child.m[11] = point[2];
        fresh->getChildTransform()->setMatrix(child);
    }
    const cVolumeBrowserType* type = mBrowserType.get();
    if (type == cVolumeBrowserType::AXIAL.get())
        fresh->orientToXY();
    else if (type == cVolumeBrowserType::CORONAL.get())
        fresh->orientToXZ();
    else if (type == cVolumeBrowserType::SAGITTAL.get())
        fresh->orientToYZ();

    // Otherwise transformChanged would answer these sets by updating the range and posting a
    // request. Callers post their own once the plane is complete.
    setListeningToTransform(false);
    mPlane->getSize()->setValues(&fresh->getSize()->x, 2);
    mPlane->getChildTransform()->setMatrix(fresh->getChildTransform()->getMatrix());
    setListeningToTransform(true);
}

void cThreadedVolumeDatasetBrowser::requestSlice()
{
    // Nothing is remembered while disabled; switching the flag on reaches propertyChange, which
    // asks for the slice then.
    if (!getEnabled()->get())
        return;
    // Skips the steps of a drag when updates are unwanted; valueIsAdjustingChanged catches up when
    // it ends.
    if (!mUpdateWhileAdjusting->get() && mRange->getValueIsAdjusting()->get())
        return;
    {
        // The thread gets a copy, because mPlane may move on while it cuts. A request still
        // waiting is overwritten: of three quick moves during one pass only the last is cut. The
        // type goes along so that slicePass can tell a request from before a type change.
        const zebCore::cLockGuard lock(mRequestMutex);
        mRequestedPlane.transform = mPlane->getTransform()->getMatrix();
        mRequestedPlane.width = mPlane->getSize()->x;
        mRequestedPlane.height = mPlane->getSize()->y;
        mRequestedPlane.type = mBrowserType.get();
        mRequestPending = true;
    }
    // Remembered so that the end of a drag does not ask again for a slice already requested.
    if (!isOblique())
        mLastRequestedSlice = mRange->getValue()->get();
    // Signalled after the request is stored, so that the woken thread finds it.
    mWakeEvent->signal();
}

// Moves the waiting request into plane and returns whether there was one; without one plane is
// left alone. With nothing waiting it also clears mPassRunning, which marks the previous pass as
// finished.
bool cThreadedVolumeDatasetBrowser::takeRequest(sPlane& plane)
{
    const zebCore::cLockGuard lock(mRequestMutex);
    const bool pending = mRequestPending;
    if (pending)
        plane = mRequestedPlane;
    mRequestPending = false;
    // Taken and running are one step: no one sees the request gone before its pass.
    mPassRunning = pending;
    return pending;
}

void cThreadedVolumeDatasetBrowser::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    // Also reached when the flag is switched off, but requestSlice then returns without posting.
    if (event != nullptr && event->getSource() == getEnabled())
        requestSlice();
}

void cThreadedVolumeDatasetBrowser::transformChanged(zebCore::cPropertyChangeEvent*)
{
    updateRangeFromPlane();
    requestSlice();
}

// Called with a proposed matrix before the plane takes it, and moves its translation along the
// slice axis onto a slice of the range. Returns true only if it altered the proposal.
bool cThreadedVolumeDatasetBrowser::childTransformModifiableChange(zebCore::cModifiableChangeEvent* event)
{
    cVolume* volume = getVolume();
    auto* proposed = event != nullptr ? dynamic_cast<zebMath::cMatrix4<float>*>(event->getModifiedValue()) : nullptr;
    if (isOblique() || volume == nullptr || proposed == nullptr)
        return false;
    const int axis = mBrowserType->getAxis();
    const float scale = component(volume->getScale(), axis);
    const float translation = proposed->getMatrix().m[3 + 4 * axis];
    const float exact = translation / scale;
    const int truncated = std::isfinite(exact) ? static_cast<int>(exact) : 0;
    const int index = mRange->indexOfValue(truncated);
    const int here = mRange->valueAtIndex(index);
    const int next = mRange->valueAtIndex(index + 1);
    // The nearer of two neighbouring slices wins, and a tie goes to the later one. Between 4 and
    // 8, a position of 5 gives 4 and one of 6 gives 8.
    const int chosen = std::abs(here - truncated) < std::abs(next - truncated) ? here : next;
    const float snapped = scale * static_cast<float>(chosen);
    // Already on a slice, so the proposal is left untouched and reported as unmodified.
    if (snapped == translation)
        return false;
    Matrix4<float> matrix = proposed->getMatrix();
    matrix.m[3 + 4 * axis] = snapped;
    proposed->setMatrix(matrix);
    return true;
}

// Undoes a proposed change of the parent transform by writing the old matrix back into it. An
// oblique plane may be turned freely, so there the proposal stands.
bool cThreadedVolumeDatasetBrowser::parentTransformModifiableChange(zebCore::cModifiableChangeEvent* event)
{
    auto* proposed = event != nullptr ? dynamic_cast<zebMath::cMatrix4<float>*>(event->getModifiedValue()) : nullptr;
    const auto* old = event != nullptr ? dynamic_cast<const zebMath::cMatrix4<float>*>(event->getOldValue()) : nullptr;
    if (isOblique() || proposed == nullptr || old == nullptr || proposed->getMatrix() == old->getMatrix())
        return false;
    // Axis-aligned planes are not turned.
    proposed->setMatrix(old->getMatrix());
    return true;
}

void cThreadedVolumeDatasetBrowser::valueChanged(zebCore::cPropertyChangeEvent*)
{
    // The plane comes first, because requestSlice copies its matrix and size into the request.
    updatePlaneFromRange();
    requestSlice();
}

void cThreadedVolumeDatasetBrowser::valueIsAdjustingChanged(zebCore::cPropertyChangeEvent*)
{
    // The start of a drag stores the slice it began on, and its end asks only if the value differs
    // from the last one stored. Dragging from 10 to 14 without updates posts 14 at the end; with
    // updates 14 has been requested and stored already.
    if (mRange->getValueIsAdjusting()->get())
        mLastRequestedSlice = mRange->getValue()->get();
    else if (mRange->getValue()->get() != mLastRequestedSlice)
        requestSlice();
}

// The thread's loop: cut the request taken, look for the next one, and sleep only if there is
// none.
void cThreadedVolumeDatasetBrowser::run()
{
    const zebCore::cPoolScope pool;
    sPlane plane;
    bool taken = takeRequest(plane);
    while (!getStopFlag()->get()) {
        const zebCore::cPoolScope pass;
        if (taken) {
            tellSlicing(true);
            // Guards the pass alone and is released before the thread looks for work or sleeps, so
            // that hold and whileWorkerHeld can get in between passes.
            const zebCore::cLockGuard output(mOutputMutex);
            slicePass(plane);
        }
        taken = takeRequest(plane);
        // A request posted during the pass is cut at once, without sleeping and without the
        // slicing flag falling in between. After a wake by stop there is nothing to take, and the
        // loop condition ends the thread.
        if (!taken) {
            tellSlicing(false);
            mWakeEvent->wait();
            taken = takeRequest(plane);
        }
    }
}

// Mirrors every row left to right for cuts the workers did not mirror. Rows are addressed through
// the sample model, so they need not be packed.
template <class T>
void cThreadedVolumeDatasetBrowser::flipRows(cImage<T>* image)
{
    const cSampleModel<T>* model = image != nullptr ? image->getSampleModel() : nullptr;
    if (model == nullptr || image->getDataBuffer() == nullptr)
        return;
    const int stride = model->getPixelStride();
    const int width = model->getWidth();
    // The swap parks one pixel in a scratch of MAXIMUM_PIXEL_BYTES, so an image with wider pixels
    // is left as it is.
    if (stride <= 0 || stride > MAXIMUM_PIXEL_BYTES)
        return;
    for (int r = 0; r < model->getHeight(); ++r) {
        unsigned char* row = model->getRowAddress(image->getDataBuffer(), r);
        if (row == nullptr)
            continue;
        // Passed as a picture of one row, since mirrorRows would assume that the next row follows
        // without padding.
        mirrorRows(row, width, stride, 0, 1);
    }
}

// Cuts an axis-aligned slice, straight into the image if its layout equals the volume's and
// otherwise by way of a plain buffer. The mirrored result tells cutInto whether the workers have
// already turned the rows. On false the image may be partly written.
template <class T>
bool cThreadedVolumeDatasetBrowser::cutAxisSlice(cVolume* volume, cImage<T>* image, const sPlane& plane,
                                                 bool& mirrored)
{
    mirrored = false;
    cSampleModel<T>* model = image->getSampleModel();
    const zebMath::cDimension2<int>* dimension = image->getDimensions();
    const int bytesPerVoxel = volume->getBytesPerVoxel();
    if (model == nullptr || dimension == nullptr || bytesPerVoxel <= 0)
        return false;
    // Direct writing needs the same colour space, no padding and a pixel exactly as wide as a
    // voxel, because the extraction lays down packed voxels.
    if (image->getColorSpace() == volume->getColorSpace() && model->getScanlinePadding()->get() == 0 &&
        model->getPixelStride() == bytesPerVoxel) {
        unsigned char* data = image->getBytes();
        if (data == nullptr || image->getByteCount() < static_cast<long long>(bytesPerVoxel) * dimension->x * dimension->y)
            return false;
        int axis = -1;
        int slice = 0;
        if (mAxisSlicer && volume->canExtractSliceRows()) {
            // Turns the matrix into an axis and a slice number, which the workers share. A plane
            // that yields none counts as a failed cut.
            if (!volume->findAxisSlice(&plane.transform, axis, slice))
                return false;
            // The sagittal mirror is made by the workers, band by band.
            mirrored = mBrowserType.get() == cVolumeBrowserType::SAGITTAL.get();
            mAxisSlicer->setup(volume, data, axis, slice, dimension->x, dimension->y, mirrored);
            mAxisSlicer->run();
            return mAxisSlicer->succeeded();
        }
        // Volumes that cannot give single rows are extracted here on one thread; mirrored stays
        // false, so cutInto flips the rows itself.
        return volume->extractAxisPlane(data, &plane.transform, dimension);
    }
    // Another layout: extracted into a plain buffer and converted into the image, the rows
    // kept in the order the extraction gave them.
    const zebCore::cPoolScope pool;
    const long long bytes = static_cast<long long>(bytesPerVoxel) * dimension->x * dimension->y;
    // The buffer takes its size as an int, so larger cuts are refused before the cast could
    // overflow.
    if (bytes <= 0 || bytes > 0x7fffffff)
        return false;
    auto* temporary = new zebCore::cBuffer<unsigned char>(static_cast<int>(bytes));
    if (!volume->extractAxisPlane(temporary->getData(), &plane.transform, dimension))
        return false;
    // The plain rows seen as a picture of T in the volume's space, bottom row first like the image.
    const int elements = static_cast<int>((bytes + static_cast<long long>(sizeof(T)) - 1) / static_cast<long long>(sizeof(T)));
    auto* storage = new zebCore::cBuffer<T>(reinterpret_cast<T*>(temporary->getData()), elements, false);
    auto* source = new cDataBuffer<T>(storage);
    auto* sourceModel = new cPixelInterleavedSampleModel<T>(*dimension, volume->getColorSpace());
    // The model must step exactly one voxel per pixel, or it would read the plain rows at the
    // wrong places.
    if (sourceModel->getPixelStride() != bytesPerVoxel)
        return false;
    // Both sides count rows from the bottom during the copy, which keeps their order. The image's
    // own setting goes back to false whether or not the copy worked.
    sourceModel->getBottomUp()->set(true);
    model->getBottomUp()->set(true);
    const bool copied = model->copyRows(image->getDataBuffer(), sourceModel, source, 0, dimension->y);
    model->getBottomUp()->set(false);
    return copied;
}

// Chooses the slicer for the type. An oblique cut always reports true: the sampler writes the
// pixels outside the volume too, and an image without data gets a null destination, with which the
// slicer does nothing.
template <class T>
bool cThreadedVolumeDatasetBrowser::sliceVolume(cVolume* volume, cImage<T>* image, const sPlane& plane,
                                                bool interpolate, bool& mirrored)
{
    mirrored = false;
    if (isOblique()) {
        unsigned char* destination =
            image->getDataBuffer() != nullptr && image->getDataBuffer()->getCount() > 0 ? image->getBytes() : nullptr;
        if (mObliqueSlicer) {
            mObliqueSlicer->setup(volume, image, destination, plane.transform, interpolate);
            mObliqueSlicer->run();
        }
        return true;
    }
    return cutAxisSlice(volume, image, plane, mirrored);
}

template <class T>
void cThreadedVolumeDatasetBrowser::cutInto(cVolume* volume, cImage<T>* image, const sPlane& plane, bool interpolate)
{
    bool mirrored = false;
    // A failed cut leaves a black or unlabelled picture, not an old or half-written one. A
    // sagittal picture is mirrored exactly once, either by the workers or here.
    if (!sliceVolume(volume, image, plane, interpolate, mirrored)) {
        if (image->getDataBuffer() != nullptr)
            image->getDataBuffer()->fill(T(0));
    } else if (mBrowserType.get() == cVolumeBrowserType::SAGITTAL.get() && !mirrored) {
        flipRows(image);
    }
}

// Cuts one request into both images. The caller holds the output mutex, so dataset, type and
// images cannot change during the pass.
void cThreadedVolumeDatasetBrowser::slicePass(const sPlane& plane)
{
    // A plane asked for before the type changed is of another family: cut into the new
    // type's images it would show a wrong picture.
    if (!mVolumeDataset || plane.type != mBrowserType.get())
        return;
    cVolume* colorVolume = mVolumeDataset->getColorVolume();
    cVolume* labelVolume = mVolumeDataset->getIdentifiableObjectVolume();
    // A null pointer stands for an output that is not wanted, and every later step skips it.
    cImage<unsigned char>* color = colorVolume != nullptr ? mColorImage.get() : nullptr;
    cImage<short>* labels = labelVolume != nullptr && mIdentifiableObjectSlices ? mIdentifiableObjectImage.get() : nullptr;

    if (!mDoubleBuffered) {
        // Cut straight into the output: under the upload mutex, so no upload reads a half cut.
        if (color != nullptr) {
            // The flag goes up before the mutex is taken and comes down only after both images are
            // done, so colour stays marked while the labels are still being cut.
            markUpdate(color, true);
            const zebCore::cLockGuard upload(mColorUploadMutex.get());
            cutInto(colorVolume, color, plane, true);
        }
        if (labels != nullptr) {
            markUpdate(labels, true);
            const zebCore::cLockGuard upload(mIdentifiableObjectUploadMutex.get());
            // Labels are not interpolated: they are object numbers, and the mean of 3 and 7 would
            // name object 5.
            cutInto(labelVolume, labels, plane, false);
        }
        markUpdate(color, false);
        markUpdate(labels, false);
        return;
    }
    // The work images follow a resized (or otherwise changed) output image.
    if (color != nullptr && !sameLayout(mColorWorkImage.get(), color))
        mColorWorkImage = new cImage<unsigned char>(*color);
    if (labels != nullptr && !sameLayout(mIdentifiableObjectWorkImage.get(), labels))
        mIdentifiableObjectWorkImage = new cImage<short>(*labels);
    // The owner sets the pixel size of oblique output images: the work images sample with it.
    if (color != nullptr)
        mColorWorkImage->setPixelSize(color->getPixelSize().x, color->getPixelSize().y);
    if (labels != nullptr)
        mIdentifiableObjectWorkImage->setPixelSize(labels->getPixelSize().x, labels->getPixelSize().y);
    // The long part runs without the upload mutexes, so uploads of the previous slice can go on
    // meanwhile.
    if (color != nullptr)
        cutInto(colorVolume, mColorWorkImage.get(), plane, true);
    if (labels != nullptr)
        cutInto(labelVolume, mIdentifiableObjectWorkImage.get(), plane, false);
    // The finished slices are published by a copy under the upload mutex.
    if (color != nullptr) {
        markUpdate(color, true);
        const zebCore::cLockGuard upload(mColorUploadMutex.get());
        // The lengths agree because sameLayout compared the byte counts, or the work image has
        // just been copied from the output.
        std::memcpy(color->getBytes(), mColorWorkImage->getBytes(), static_cast<std::size_t>(color->getByteCount()));
    }
    if (labels != nullptr) {
        markUpdate(labels, true);
        const zebCore::cLockGuard upload(mIdentifiableObjectUploadMutex.get());
        std::memcpy(labels->getBytes(), mIdentifiableObjectWorkImage->getBytes(),
                    static_cast<std::size_t>(labels->getByteCount()));
    }
    // Lowered together after both copies, so a reader that waits for the flags gets colour and
    // labels of the same plane.
    markUpdate(color, false);
    markUpdate(labels, false);
}

// The template's body is defined in this source, so code elsewhere can link to flipRows only for
// the pixel types named here.
template void cThreadedVolumeDatasetBrowser::flipRows<unsigned char>(cImage<unsigned char>*);
template void cThreadedVolumeDatasetBrowser::flipRows<short>(cImage<short>*);

} // namespace zebImaging

ZEB_DEFINE_CLASS(zebImaging::cThreadedVolumeDatasetBrowser, ZEB_FACTORY(zebImaging::cThreadedVolumeDatasetBrowser),
                 zebUtilities::cController, zebCore::cPropertyChangeListener)
ZEB_DEFINE_PROPERTY(zebImaging::cThreadedVolumeDatasetBrowser, RANGE_PROPERTY, "range",
                    zebUtilities::cBoundedRangeModel<int>, nullptr, nullptr)
ZEB_DEFINE_CLASS(zebImaging::cThreadedVolumeDatasetBrowser::cObliqueSlicer, ZEB_NO_FACTORY,
                 zebCore::cPartitionedRunnable)
ZEB_DEFINE_CLASS(zebImaging::cThreadedVolumeDatasetBrowser::cAxisSlicer, ZEB_NO_FACTORY,
                 zebCore::cPartitionedRunnable)
