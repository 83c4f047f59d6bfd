#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "Core/Application/cErrorProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Threads/cMutex.h"
#include "Math/Matrices/Matrix.h"
#include "Math/Tuples/cDimension.h"
#include "Math/Tuples/cPoint.h"
#include "Math/Tuples/cVector.h"

namespace zebCore {
class cDataType;
} // namespace zebCore
namespace zebGeometry {
class cBoundingBox;
} // namespace zebGeometry
namespace zebUtilities {
template <class T>
class cBoundedRangeModel;
} // namespace zebUtilities

namespace zebImaging {

class cColorSpace;
class cVolumeBrowserType;

// A 3D grid of voxels: colour (RGB, 3 bytes a voxel) or structure labels (16-bit). Voxel
// (i, j, k) of storage lies at index-space point offset + (i, j, k) and covers the cell half
// a voxel around it; world coordinates are index space times the scale.
//
// The header (size, colour space, scale for files that carry one) is read once, by
// readHeader, which every operation but samplePlane runs first on its calling thread. A volume
// whose header could not be read has dimension (0, 0, 0): its slices stay black, its labels 0.
// samplePlane may then run on any number of threads at once; it makes no framework objects.
class cVolume : public zebCore::cErrorProducer
{
public:
    ZEB_DECLARE_CLASS(cVolume)
    static const zebCore::cProperty* OFFSET_PROPERTY;
    static const zebCore::cProperty* SCALE_PROPERTY;

    cVolume();
    ~cVolume() override;

    // Reads the header the first time it is called (later calls answer the first result);
    // a refused file is reported once, as a volume error. True when the volume can be read.
    bool readHeader();

    const cColorSpace* getColorSpace();
    const zebMath::cDimension3<int>& getDimension();
    int getBytesPerVoxel();
    // UINT8_DATA_TYPE for colour, INT16_DATA_TYPE for labels, null before a header.
    const zebCore::cDataType* getDataType();

    // The offset in voxels: a registration of the dataset, never part of a file.
    zebMath::cPoint3<int>& getOffset() { return mOffset; }
    // Copies the values; false for null.
    bool setOffset(const zebMath::cPoint3<int>* offset);
    // World units per voxel.
    zebMath::cVector3<float>* getScale();
    // Refuses null.
    bool setScale(zebMath::cVector3<float>* scale);

    // Fills rows firstRow to firstRow + rowCount - 1 of destination (rows of width voxels of
    // getBytesPerVoxel() bytes): pixel (c, r) samples start + (r - firstRow)·rowStep +
    // c·columnStep in index space (the offset included). Pixels outside the volume are not
    // written, or written 0 when clear is set (then every pixel of the rows is written). Colour
    // is blended trilinearly when interpolate is set; labels are always the nearest voxel.
    // Writes nothing before a successful header.
    void samplePlane(unsigned char* destination, const float start[3], const float columnStep[3],
                     const float rowStep[3], const int& width, const int& firstRow, const int& rowCount,
                     const bool& interpolate, bool clear = false);
    // Runs of rows of one plane, one after another: for each run that next hands out (false
    // when none is left), rows firstRow to firstRow + rowCount - 1 as samplePlane samples them
    // from the start point origin + baseRow·rowStep of row baseRow (at most firstRow; the run's
    // first row when it is not): pixel (c, r) samples that point + (r - baseRow)·rowStep +
    // c·columnStep. The rows of a run cut into pieces that keep its base row keep their bits.
    // The voxels a run found are still at hand for the next one. May run on any number of
    // threads at once, like samplePlane.
    using tNextRows = std::function<bool(int& firstRow, int& rowCount, int& baseRow)>;
    void samplePlaneRuns(unsigned char* destination, const float origin[3], const float columnStep[3],
                         const float rowStep[3], int width, bool interpolate, bool clear, const tNextRows& next);

    // Writes the axial, coronal or sagittal slice that a plane's transform selects (row-major,
    // the normal in its third column, the translation in its fourth) into an image of the
    // given size: axial columns x, rows y; coronal columns x, rows z; sagittal columns y, rows
    // z; never mirrored. The slice is trunc(translation / scale) on the normal's axis. Only
    // the part of the face that fits is written; the rest of the image is zeroed. False for a
    // null destination or dimension, a plane that is not axis-aligned, or a slice outside the
    // volume or in a gap.
    bool extractAxisPlane(unsigned char* destination, const zebMath::Matrix4<float>* transform,
                          const zebMath::cDimension2<int>* imageDimension);
    // The same for an axis (0 sagittal, 1 coronal, 2 axial) and a slice in index space.
    bool extractSlice(unsigned char* destination, int axis, int slice, int width, int height);
    // The axis and the slice in index space that extractAxisPlane takes from a plane's
    // transform; false when extractAxisPlane would refuse the transform outright.
    bool findAxisSlice(const zebMath::Matrix4<float>* transform, int& axis, int& slice);
    // Whether extractSliceRows can cut this volume's slices in bands.
    virtual bool canExtractSliceRows() const { return false; }
    // Rows firstRow to firstRow + rowCount - 1 of the image extractSlice writes, and no
    // others, so that workers can cut one slice in bands. Like samplePlane, it may run on any
    // number of threads at once after the header is read, and makes no framework objects.
    // False as extractSlice, and for volumes that cannot cut bands.
    bool extractSliceRows(unsigned char* destination, int axis, int slice, int width, int height, int firstRow,
                          int rowCount);

    // A new range over the slices of the type's axis: [offset, offset + dimension - 1];
    // non-contiguous for volumes of slice files with gaps. Null for a null type and for
    // "Oblique".
    zebUtilities::cBoundedRangeModel<int>* createSliceRange(const cVolumeBrowserType* type);

    // A new box from offset·scale to (offset + dimension)·scale, in world units.
    zebGeometry::cBoundingBox* createBoundingBox();

    // Refuses the volume in the role it was given (code 23): it reports the reason and reads
    // as empty from now on.
    void disable(const std::string& reason);

    // "data directory/name" of the volume's file, for messages.
    virtual std::string getLocationText() const = 0;

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

    // The worker-side state: whether samplePlane has anything to read.
    bool isReadable() const { return mState.load(std::memory_order_acquire) == READY; }

protected:
    // What a header gives.
    struct sHeader
    {
        int dimension[3] = {0, 0, 0};
        const cColorSpace* colorSpace = nullptr;
        int bytesPerVoxel = 0;
        // The scale the file carries, when it carries one.
        bool hasScale = false;
        float scale[3] = {1, 1, 1};
    };
    // Why a file was refused: the code and reason of the rejection table.
    struct sFailure
    {
        int code = 0;
        std::string reason;
    };

    // Opens and checks the volume's file(s); called once, on a framework thread.
    virtual bool loadHeader(sHeader& header, sFailure& failure) = 0;
    // The sampling and extraction of a volume whose header is read; storage coordinates.
    // Row firstRow + k samples start + (firstStep + k)·rowStep, as sampling::sampleRows.
    virtual void sampleVoxels(unsigned char* destination, const float start[3], const float columnStep[3],
                              const float rowStep[3], int width, int firstRow, int rowCount, bool interpolate,
                              const int offset[3], bool clear, int firstStep) = 0;
    // The runs of samplePlaneRuns: next also gives each run's start point and the steps from it
    // to the run's first row. By default each is sampled on its own.
    using tNextRun = std::function<bool(int& firstRow, int& rowCount, float start[3], int& firstStep)>;
    virtual void sampleVoxelRuns(unsigned char* destination, const float columnStep[3], const float rowStep[3],
                                 int width, bool interpolate, const int offset[3], bool clear, const tNextRun& next);
    virtual bool extractStoredSlice(int axis, int slice, unsigned char* destination, int width, int height) = 0;
    virtual bool extractStoredSliceRows(int /*axis*/, int /*slice*/, unsigned char* /*destination*/, int /*width*/,
                                        int /*height*/, int /*firstRow*/, int /*rowCount*/)
    {
        return false;
    }
    // Damage met by readers since the header: a message to report once, or empty.
    virtual std::string takeDamageReport() { return {}; }
    // The axial range of volumes with gaps; null for a contiguous one.
    virtual zebUtilities::cBoundedRangeModel<int>* createAxialRange() { return nullptr; }

    // The scale's values, without reading the header.
    const float* scaleValues() const { return &mScale->x; }
    // Whether a scale was given (by the dataset description) before the header was read.
    bool isScaleSet() const { return mScaleSet; }
    // Warns once about damage found since the last call; run by every operation but
    // samplePlane.
    void checkIn();
    // "Cannot read volume "<location>": <reason>." as a volume error with the code.
    void reportFailure(int code, const std::string& reason);
    void warn(const std::string& message);

private:
    // The storage index of a slice of an axis in index space; false for a bad axis, before a
    // readable header, and outside the volume.
    bool findStoredSlice(int axis, int slice, int& stored) const;

    enum
    {
        UNREAD,
        READY,
        FAILED
    };

    zebMath::cPoint3<int> mOffset;
    zebTypes::tPointer<zebMath::cVector3<float>> mScale;
    zebMath::cDimension3<int> mDimension;
    const cColorSpace* mColorSpace = nullptr;
    int mBytesPerVoxel = 0;
    bool mScaleSet = false;
    std::atomic<int> mState{UNREAD};
    zebCore::cMutex mHeaderLock;
};

} // namespace zebImaging
