/*
 * Serves a volume stored in bricks, in one of two forms: colour with 3 bytes per voxel or labels
 * with 2. loadHeader opens the container through the named input, copies its dimensions and
 * spacing into the header and builds the reader. Sampling and slice extraction go through that
 * reader, so they need a successful loadHeader first. The container's kind picks the voxel source,
 * and the shared loops of sampling::sampleRows do the stepping.
 */
#include "Volume/cBrickVolume.h"

#include "Imaging/Color/cColorSpace.h"
#include "Volume/BrickReader.h"
#include "Volume/VolumeSampling.h"

namespace zebImaging {

namespace {

// Budgets in bytes, shared by all volumes of a kind: 256 MiB for colour and 128 MiB for labels
// until set otherwise. loadHeader reads the one it needs when it builds the reader.
std::atomic<std::size_t> colorBudget{256u << 20};
std::atomic<std::size_t> labelBudget{128u << 20};

} // namespace

// Relaxed order is enough because the budget is a lone number: no other data is published along
// with it.
void cBrickVolume::setCacheBudget(bool color, std::size_t bytes)
{
    (color ? colorBudget : labelBudget).store(bytes, std::memory_order_relaxed);
}

std::size_t cBrickVolume::getCacheBudget(bool color)
{
    return (color ? colorBudget : labelBudget).load(std::memory_order_relaxed);
}

cBrickVolume::cBrickVolume() = default;
cBrickVolume::~cBrickVolume() = default;

bool cBrickVolume::loadHeader(sHeader& header, sFailure& failure)
{
    const std::string name = getNamedInput()->getName()->toStdString();
    brick::BrickContainer::sFailure refused;
    auto container = brick::BrickContainer::open(
        getKind(),
        [&](int part) {
            // Part 0 is the named file itself and later parts add their number, so part 2 of
            // "head" is "head.2".
            const sOpened opened = openFile(part == 0 ? name : name + "." + std::to_string(part));
            brick::BrickContainer::sPart result;
            result.source = opened.source;
            result.failure = opened.failure;
            return result;
        },
        refused);
    if (!container) {
        failure.code = refused.code;
        failure.reason = refused.reason;
        return false;
    }
    const bool color = getKind() == brick::BrickContainer::COLOR;
    const brick::sHeader& h = container->getHeader();
    for (int a = 0; a < 3; ++a) {
        header.dimension[a] = static_cast<int>(h.dimension[a]);
        header.scale[a] = h.spacing[a];
    }
    header.hasScale = true;
    header.colorSpace = color ? cColorSpace::RGB_COLOR_SPACE.get() : cColorSpace::G_COLOR_SPACE.get();
    header.bytesPerVoxel = color ? 3 : 2;
    // The container is moved away here, so everything taken from its header has to be read before
    // this line.
    mReader = std::make_unique<brick::BrickReader>(std::move(container), getCacheBudget(color));
    return true;
}

void cBrickVolume::sampleVoxels(unsigned char* destination, const float start[3], const float columnStep[3],
                                const float rowStep[3], int width, int firstRow, int rowCount, bool interpolate,
                                const int offset[3], bool clear, int firstStep)
{
    const brick::BrickContainer& c = mReader->getContainer();
    const int dim[3] = {c.dimension(0), c.dimension(1), c.dimension(2)};
    if (c.getKind() == brick::BrickContainer::COLOR) {
        brick::ColorBrickSource source(*mReader);
        sampling::sampleRows(source, dim, offset, destination, start, columnStep, rowStep, width, firstRow, rowCount,
                             interpolate, clear, firstStep);
    } else {
        // Labels take the nearest voxel even when interpolate is set: halfway between labels 2 and
        // 4 a blend would give 3, a different label.
        brick::LabelBrickSource source(*mReader);
        sampling::sampleRows(source, dim, offset, destination, start, columnStep, rowStep, width, firstRow, rowCount,
                             false, clear, firstStep);
    }
}

void cBrickVolume::sampleVoxelRuns(unsigned char* destination, const float columnStep[3], const float rowStep[3],
                                   int width, bool interpolate, const int offset[3], bool clear, const tNextRun& next)
{
    const brick::BrickContainer& c = mReader->getContainer();
    const int dim[3] = {c.dimension(0), c.dimension(1), c.dimension(2)};
    // Generic over the source, so one loop serves both kinds, and a single source object is reused
    // for all runs of the call.
    const auto runs = [&](auto& source, bool blend) {
        int firstRow = 0;
        int rowCount = 0;
        int firstStep = 0;
        float start[3];
        // The callback fills in all four values for each run and ends the loop by returning false.
        // With firstRow 10 and firstStep 4, row 10 is sampled from start + 4·rowStep.
        while (next(firstRow, rowCount, start, firstStep))
            sampling::sampleRows(source, dim, offset, destination, start, columnStep, rowStep, width, firstRow,
                                 rowCount, blend, clear, firstStep);
    };
    if (c.getKind() == brick::BrickContainer::COLOR) {
        brick::ColorBrickSource source(*mReader);
        runs(source, interpolate);
    } else {
        brick::LabelBrickSource source(*mReader);
        runs(source, false);
    }
}

// The result is a constant true, so it tells the caller nothing about bricks that could not be
// read.
bool cBrickVolume::extractStoredSlice(int axis, int slice, unsigned char* destination, int width, int height)
{
    brick::extractBrickSlice(*mReader, axis, slice, destination, width, height);
    return true;
}

bool cBrickVolume::extractStoredSliceRows(int axis, int slice, unsigned char* destination, int width, int height,
                                          int firstRow, int rowCount)
{
    brick::extractBrickSliceRows(*mReader, axis, slice, destination, width, height, firstRow, rowCount);
    return true;
}

std::string cBrickVolume::takeDamageReport()
{
    // Empty before a reader exists and once damage has been reported.
    if (!mReader || mDamageReported)
        return {};
    const long long entry = mReader->firstDamagedEntry();
    if (entry < 0)
        return {};
    // Set only when a damaged entry was found, so polling an intact volume does not use up the one
    // report.
    mDamageReported = true;
    return "Volume \"" + getLocationText() + "\" is damaged: brick " + std::to_string(entry) +
           " cannot be read, its voxels read as 0.";
}

zebCore::cObject* cBrickVolume::getPropertyValue(const zebCore::cProperty* property)
{
    // The flag decides, not the value: a null value of a property that was found is returned as it
    // is, without asking cVolume.
    bool found = false;
    zebCore::cObject* value = getInputProperty(property, found);
    return found ? value : cVolume::getPropertyValue(property);
}

bool cBrickVolume::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    // Likewise, a refused value for a property that was found returns false and is not offered to
    // cVolume.
    bool found = false;
    const bool set = setInputProperty(property, value, found);
    return found ? set : cVolume::setPropertyValue(property, value);
}

} // namespace zebImaging

ZEB_DEFINE_CLASS(zebImaging::cBrickVolume, ZEB_NO_FACTORY, zebImaging::cVolume, zebImaging::cNamedVolumeInput)
ZEB_DEFINE_CLASS(zebImaging::cMBVVolume, ZEB_FACTORY(zebImaging::cMBVVolume), zebImaging::cBrickVolume)
ZEB_DEFINE_CLASS(zebImaging::cColor6BitVolume, ZEB_FACTORY(zebImaging::cColor6BitVolume), zebImaging::cBrickVolume)
