#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "Core/Events/cEventListener.h"
#include "Core/Threads/cMutex.h"
#include "Core/Threads/cPartitionedRunnable.h"
#include "Core/Threads/cRunnable.h"
#include "Core/Threads/cThread.h"
#include "Core/Threads/cThreadSyncEvent.h"
#include "Datasets/Slicing/RowChunks.h"
#include "Geometry/cBoundedPlane.h"
#include "Geometry/cOrientedPlaneListener.h"
#include "Imaging/Images/cImage.h"
#include "Imaging/Images/cImageFactory.h"
#include "Volume/cVolumeBrowserType.h"
#include "Volume/cVolume.h"
#include "Volume/cVolumeDataset.h"
#include "Math/Matrices/Matrix.h"
#include "Utilities/Controllers/cController.h"
#include "Utilities/Models/cBoundedRangeModel.h"
#include "Utilities/Models/cBoundedRangeModelListener.h"

namespace zebImaging {

// Cuts cross sections out of a volume dataset on a thread of its own: a colour slice and an
// identifiable-object slice (16-bit structure identifiers) of an axial, coronal, sagittal or
// oblique plane. The owner moves the plane or the slice range (kept in step); requests
// coalesce, so only the latest plane is cut next. Axis-aligned slices are extracted by the
// volume itself (sagittal ones mirrored left to right); oblique ones are sampled by four
// workers. The end of every slice is announced on the main thread through the update flags
// of the output images.
//
// Threads: the owner's thread calls every operation. The setters that replace what the thread
// uses (setVolumeDataset, setBrowserType, setObliqueSizeType, setSlicing and the upload
// mutexes) wait for a running pass and keep the thread out while they change it (setSlicing
// only waits for the flag itself); the owner
// resizes the images only while it holds the browser. The thread writes each output image
// under the upload mutex of the texture that draws it (a direct cut, or the copy of a finished
// slice when double-buffered), so an upload never reads a half-written slice. The slicing flag
// is told from the thread outside every lock; the one made at construction announces its
// changes on the main thread.
class cThreadedVolumeDatasetBrowser : public zebUtilities::cController,
                                      public zebCore::cPropertyChangeListener,
                                      public zebGeometry::cOrientedPlaneListener,
                                      public zebUtilities::cBoundedRangeModelListener<int>,
                                      public zebCore::cRunnable
{
public:
    ZEB_DECLARE_CLASS(cThreadedVolumeDatasetBrowser)
    static const zebCore::cProperty* RANGE_PROPERTY;

    using tRange = zebUtilities::cBoundedRangeModel<int>;

    // Cuts one oblique slice of a volume into an image with several workers, each taking one
    // band of rows. The volume and image are borrowed for the run.
    class cObliqueSlicer : public zebCore::cPartitionedRunnable
    {
    public:
        ZEB_DECLARE_CLASS(cObliqueSlicer)

        // One band of rows: its start point in voxel index space (the offset included).
        struct sBand
        {
            float start[3];
            int firstRow;
            int rowCount;
        };

        explicit cObliqueSlicer(unsigned char workerCount);
        ~cObliqueSlicer() override;

        // The steps and bands for the plane's transform (row-major: u in its first column, v
        // in its second, the origin in its fourth) and the image's pixel size. A destination
        // too small for the image's rows at the volume's bytes per voxel is not written.
        void setup(cVolume* volume, cImageBase* image, unsigned char* destination,
                   const zebMath::Matrix4<float>& planeTransform, const bool& interpolate);
        void setup(cVolume* volume, cImageBase* image, unsigned char* destination,
                   const zebGeometry::cBoundedPlane* plane, const bool& interpolate);

        // Nothing: each worker zeroes the rows it cuts just before it samples them, so that
        // pixels outside the volume stay black and 0.
        void prepare() override;
        // Cuts the rows of the worker's band in chunks, then helps with what is left of the
        // other bands; the last takes of a band are a few rows, so the workers end together.
        void runPartition(unsigned char index) override;
        void finish() override;

        const std::vector<sBand>& getBands() const { return mBands; }
        const float* getColumnStep() const { return mColumnStep; }
        const float* getRowStep() const { return mRowStep; }

    private:
        cVolume* mVolume = nullptr;
        cImageBase* mImage = nullptr;
        unsigned char* mDestination = nullptr;
        long long mRowBytes = 0;
        int mWidth = 0;
        float mOrigin[3] = {0, 0, 0};
        float mColumnStep[3] = {0, 0, 0};
        float mRowStep[3] = {0, 0, 0};
        bool mInterpolate = false;
        // Splits the rows into one band of about equal work per worker, at chunks' borders.
        void balanceWork(cVolume* volume, int height);

        int mWorkerCount;
        // The bands the rows are summed in: their chunks start from each band's first row.
        std::vector<sBand> mBands;
        std::vector<int> mGrid;
        // Each chunk's first row and weight, and each worker's rows (first, count).
        std::vector<std::pair<int, long long>> mChunkWeights;
        std::vector<std::pair<int, int>> mWork;
        slicing::RowChunks mChunks;
    };

    // Cuts one axis-aligned slice of a volume with several workers, each taking one band of
    // rows of the volume's own extraction (in chunks, helping with the other bands when its
    // own is done), for volumes that can cut bands.
    class cAxisSlicer : public zebCore::cPartitionedRunnable
    {
    public:
        ZEB_DECLARE_CLASS(cAxisSlicer)

        explicit cAxisSlicer(unsigned char workerCount);
        ~cAxisSlicer() override;

        // The slice (axis, index space) of the volume into destination, an image of width x
        // height pixels of the volume's bytes per voxel, its rows mirrored left to right when
        // asked (each worker mirrors its own band).
        void setup(cVolume* volume, unsigned char* destination, int axis, int slice, int width, int height,
                   bool mirror = false);
        // Whether every band of the last run was cut.
        bool succeeded() const { return !mFailed.load(std::memory_order_acquire); }

        void prepare() override;
        void runPartition(unsigned char index) override;
        void finish() override;

    private:
        cVolume* mVolume = nullptr;
        unsigned char* mDestination = nullptr;
        int mAxis = 0;
        int mSlice = 0;
        int mWidth = 0;
        int mHeight = 0;
        int mBytesPerVoxel = 0;
        bool mMirror = false;
        int mWorkerCount;
        std::atomic<bool> mFailed{false};
        slicing::RowChunks mChunks;
    };

    // Not double-buffered, identifiable-object slices on.
    cThreadedVolumeDatasetBrowser();
    cThreadedVolumeDatasetBrowser(const bool& doubleBuffered, const bool& identifiableObjectSlices);
    // Stops the thread when the owner has not.
    ~cThreadedVolumeDatasetBrowser() override;

    cVolumeDataset* getVolumeDataset() const { return mVolumeDataset.get(); }
    // Makes the images and the range of the new dataset and requests a slice.
    bool setVolumeDataset(cVolumeDataset* volumeDataset);
    const cVolumeBrowserType* getBrowserType() const { return mBrowserType.get(); }
    // Refuses null; requests no slice.
    bool setBrowserType(const cVolumeBrowserType* type);
    const cVolumeBrowserType* getObliqueSizeType() const { return mObliqueSizeType.get(); }
    bool setObliqueSizeType(const cVolumeBrowserType* type);
    // True while the thread works through requests.
    zebCore::cBoolean* getSlicing() const { return mSlicing.get(); }
    bool setSlicing(zebCore::cBoolean* slicing);
    // The upload mutex of the texture that draws the colour (identifiable-object) image
    // (zebGraphics::cGLTexture::getMutex): the thread writes that image only while holding it.
    // Null (the default) for an image no other thread reads while the browser runs.
    zebCore::cMutexBase* getColorUploadMutex() const { return mColorUploadMutex.get(); }
    void setColorUploadMutex(zebCore::cMutexBase* mutex);
    zebCore::cMutexBase* getIdentifiableObjectUploadMutex() const { return mIdentifiableObjectUploadMutex.get(); }
    void setIdentifiableObjectUploadMutex(zebCore::cMutexBase* mutex);
    zebCore::cBoolean* getUpdateWhileAdjusting() const { return mUpdateWhileAdjusting.get(); }
    bool setUpdateWhileAdjusting(zebCore::cBoolean* flag);
    cImageFactory<unsigned char>* getImageFactory() const { return mImageFactory.get(); }
    // Chooses the colour space of the colour image from the next image creation on.
    void setImageFactory(cImageFactory<unsigned char>* factory);

    zebGeometry::cBoundedPlane* getPlane() const { return mPlane.get(); }
    tRange* getRange() const { return mRange.get(); }
    cImage<unsigned char>* getColorImage() const { return mColorImage.get(); }
    cImage<short>* getIdentifiableObjectImage() const { return mIdentifiableObjectImage.get(); }
    // The volume the geometry comes from: the colour volume, else the identifiable-object one.
    cVolume* getVolume() const;
    // Whether a request waits to be taken by the thread.
    bool isRequestPending();
    // Whether a slice asked for is still to be cut: a request waits, or the thread cuts one
    // (until its output images are written).
    bool isCutting();

    bool setEnabled(zebCore::cBoolean* enabled) override;

    // The thread: started once, then released from a hold; stopped and joined.
    void start();
    void stop();
    // Waits for a running pass and keeps the thread from the images until start or stop.
    void hold();

    // cPropertyChangeListener: the enabled flag.
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;
    // cOrientedPlaneListener
    void transformChanged(zebCore::cPropertyChangeEvent* event) override;
    bool childTransformModifiableChange(zebCore::cModifiableChangeEvent* event) override;
    bool parentTransformModifiableChange(zebCore::cModifiableChangeEvent* event) override;
    // cBoundedRangeModelListener
    void valueChanged(zebCore::cPropertyChangeEvent* event) override;
    void valueIsAdjustingChanged(zebCore::cPropertyChangeEvent* event) override;
    // cRunnable: the thread's loop.
    void run() override;

    // Mirrors every row of an image left to right.
    template <class T>
    static void flipRows(cImage<T>* image);

private:
    // What a request hands to the thread: no framework object crosses over.
    struct sPlane
    {
        zebMath::Matrix4<float> transform;
        float width = 0.0f;
        float height = 0.0f;
        // The type it was asked for under (a constant).
        const cVolumeBrowserType* type = nullptr;
    };

    bool isOblique() const;
    // The colour space of a colour image of the type: the colour volume's, or what the image
    // factory makes of it. Asked before the images are replaced, outside the output mutex.
    const cColorSpace* colorImageSpace(cVolumeDataset* dataset, const cVolumeBrowserType* type) const;
    void createImages(const cColorSpace* colorSpace);
    // Runs change with the thread kept from the images, slicers and flags: under the output
    // mutex, unless the owner holds the browser already.
    void whileWorkerHeld(const std::function<void()>& change);
    // On the thread: tells the slicing flag a change of state.
    void tellSlicing(bool slicing);
    void updateRangeFromPlane();
    void updatePlaneFromRange();
    zebMath::cDimension2<float> getPlaneSize() const;
    void requestSlice();
    bool takeRequest(sPlane& plane);
    void slicePass(const sPlane& plane);
    // Cuts one volume into one image; false when an axis-aligned extraction failed. mirrored
    // tells whether the cut came out mirrored already.
    template <class T>
    bool sliceVolume(cVolume* volume, cImage<T>* image, const sPlane& plane, bool interpolate, bool& mirrored);
    template <class T>
    bool cutAxisSlice(cVolume* volume, cImage<T>* image, const sPlane& plane, bool& mirrored);
    template <class T>
    void cutInto(cVolume* volume, cImage<T>* image, const sPlane& plane, bool interpolate);

    zebTypes::tPointer<cVolumeDataset> mVolumeDataset;
    zebTypes::tPointer<const cVolumeBrowserType> mBrowserType;
    zebTypes::tPointer<const cVolumeBrowserType> mObliqueSizeType;
    zebTypes::tPointer<zebCore::cBoolean> mSlicing;
    // The flag and the thread's own idea of it; never held while the flag is told, nor while
    // slicing, so a held browser still takes requests.
    std::mutex mSlicingLock;
    bool mSlicingNow = false;
    zebTypes::tPointer<zebCore::cMutexBase> mColorUploadMutex;
    zebTypes::tPointer<zebCore::cMutexBase> mIdentifiableObjectUploadMutex;
    zebTypes::tPointer<zebCore::cBoolean> mUpdateWhileAdjusting;
    zebTypes::tPointer<cImageFactory<unsigned char>> mImageFactory;
    zebTypes::tPointer<zebGeometry::cBoundedPlane> mPlane;
    zebTypes::tPointer<tRange> mRange;
    bool mRangeTaken = false;
    int mLastRequestedSlice = -1;
    zebTypes::tPointer<cImage<unsigned char>> mColorImage;
    zebTypes::tPointer<cImage<short>> mIdentifiableObjectImage;
    zebTypes::tPointer<cImage<unsigned char>> mColorWorkImage;
    zebTypes::tPointer<cImage<short>> mIdentifiableObjectWorkImage;
    bool mDoubleBuffered;
    bool mIdentifiableObjectSlices;
    zebTypes::tPointer<cObliqueSlicer> mObliqueSlicer;
    zebTypes::tPointer<cAxisSlicer> mAxisSlicer;
    zebTypes::tPointer<zebCore::cThread> mThread;
    bool mThreadStarted = false;
    zebTypes::tPointer<zebCore::cThreadSyncEvent> mWakeEvent;
    bool mHeld = false;
    zebCore::cMutex mOutputMutex;
    zebCore::cMutex mRequestMutex;
    sPlane mRequestedPlane;
    bool mRequestPending = false;
    // A taken request's pass runs (set as it is taken, under the request mutex).
    bool mPassRunning = false;
};

} // namespace zebImaging
