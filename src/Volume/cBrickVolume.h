#pragma once

#include <atomic>
#include <memory>

#include "Volume/BrickContainer.h"
#include "Volume/cNamedVolumeInput.h"
#include "Volume/cVolume.h"

namespace zebImaging {

namespace brick {
class BrickReader;
} // namespace brick

// A volume read from a brick file and its parts, named by its input. The header gives the
// size and the scale (a scale given beforehand that differs is replaced, with a warning); the
// file is checked whole when the header is read, and refused with the code and reason of the
// rejection table when anything is wrong. RAW bricks of files read into memory are read in
// place; zlib bricks, and every brick of a plain file (read with positioned reads, so that a
// file cut meanwhile reads as damaged bricks), through a decoded-brick cache.
class cBrickVolume : public cVolume, public cNamedVolumeInput
{
public:
    ZEB_DECLARE_CLASS(cBrickVolume)

    // The decoded-brick cache of each volume made from now on (a process setting): 256 MiB
    // for colour, 128 MiB for labels by default.
    static void setCacheBudget(bool color, std::size_t bytes);
    static std::size_t getCacheBudget(bool color);

    cBrickVolume();
    ~cBrickVolume() override;

    std::string getLocationText() const override { return getInputText(); }
    bool canExtractSliceRows() const override { return true; }

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

protected:
    virtual brick::BrickContainer::eKind getKind() const = 0;

    bool loadHeader(sHeader& header, sFailure& failure) override;
    void sampleVoxels(unsigned char* destination, const float start[3], const float columnStep[3],
                      const float rowStep[3], int width, int firstRow, int rowCount, bool interpolate,
                      const int offset[3], bool clear, int firstStep) override;
    // One walker of the bricks for all the runs.
    void sampleVoxelRuns(unsigned char* destination, const float columnStep[3], const float rowStep[3], int width,
                         bool interpolate, const int offset[3], bool clear, const tNextRun& next) override;
    bool extractStoredSlice(int axis, int slice, unsigned char* destination, int width, int height) override;
    bool extractStoredSliceRows(int axis, int slice, unsigned char* destination, int width, int height, int firstRow,
                                int rowCount) override;
    std::string takeDamageReport() override;

private:
    std::unique_ptr<brick::BrickReader> mReader;
    bool mDamageReported = false;
};

// "VariableBitBrickVolume": 16-bit structure labels (G, 2 bytes a voxel).
class cMBVVolume : public cBrickVolume
{
public:
    ZEB_DECLARE_CLASS(cMBVVolume)

protected:
    brick::BrickContainer::eKind getKind() const override { return brick::BrickContainer::LABELS; }
};

// "Color6BitBrickVolume": 6-bit RGB colour widened to 8 bits (RGB, 3 bytes a voxel).
class cColor6BitVolume : public cBrickVolume
{
public:
    ZEB_DECLARE_CLASS(cColor6BitVolume)

protected:
    brick::BrickContainer::eKind getKind() const override { return brick::BrickContainer::COLOR; }
};

} // namespace zebImaging
