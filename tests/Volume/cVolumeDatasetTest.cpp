/*
 * Tests a dataset that holds a colour volume and a label volume. The fixture writes small brick
 * files into a temporary folder, makes volumes through the class registry and collects their
 * errors in a log. Each dataset test then assigns the volumes to roles, calls readHeaders() and
 * judges the outcome by the log and by what the volumes still answer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cMemoryManager.h"
#include "Volume/cBrickVolume.h"
#include "Volume/cSlicedVolume.h"
#include "Volume/cVolumeDataset.h"
#include "Volume/cVolumeError.h"
#include "Imaging/support/PoolFixture.h"
#include "Imaging/support/ImageFiles.h"
#include "Imaging/support/VolumeFiles.h"

using namespace zebImaging;

namespace {

class VolumeDatasetTest : public cPoolFixture
{
protected:

    // A volume made by class name and given its properties by display name, as a dataset
    // description makes it.
    cVolume* byName(const char* className, const std::string& name)
    {
        const zebCore::cClass* c = zebCore::cClass::getClassForName(className);
        // This function returns a value, so the ASSERT macros, which leave with a plain return,
        // cannot be used here.
        EXPECT_NE(c, nullptr) << className;
        auto* volume = dynamic_cast<cVolume*>(c->createInstance());
        EXPECT_NE(volume, nullptr) << className;
        auto set = [&](const char* property, zebCore::cObject* value) {
            const zebCore::cProperty* p = c->getProperty(zebCore::cStringBase(property));
            // ASSERT leaves only this lambda: a missing property fails the test, yet the following
            // set() calls still run.
            ASSERT_NE(p, nullptr) << property;
            EXPECT_TRUE(volume->setPropertyValue(p, value)) << property;
        };
        set("input stream producer",
            new zebIO::cFileInputStreamProducer(zebIO::cPath(zebCore::cStringBase(folder.path() + "/"))));
        set("data directory", new zebCore::cString("volumes"));
        set("name", new zebCore::cString(name));
        // Without this listener the reports of readHeaders() would not reach the log that the
        // tests count.
        volume->addErrorListener(&log);
        return volume;
    }

    void write(const std::string& name, bool color, int dx = 20)
    {
        volumepack::sOptions options;
        // At an edge of 8 the default 20 x 12 x 9 voxels fill no whole number of bricks in any
        // direction (20 = 2 * 8 + 4, 12 = 8 + 4, 9 = 8 + 1), so the border bricks are covered too.
        options.brickEdge = 8;
        ASSERT_TRUE(volumeFiles::writeBrickVolume(
            folder.path(), name, color ? volumeFixtures::makeColor(dx, 12, 9) : volumeFixtures::makeLabels(dx, 12, 9),
            options));
    }

    imageFiles::cTemporaryFolder folder;
    volumeFiles::cErrorLog log;
};

} // namespace

TEST_F(VolumeDatasetTest, TheVolumeClassesAreRegisteredInTheOrderTheyAreLookedUp)
{
    struct sRecord
    {
        const char* name;
        bool instantiable;
    };
    // Registration and instantiability are separate: the two classes marked false must still be
    // found by name, though no object can be made of them.
    for (const sRecord& r : {sRecord{"zebImaging::cSlicedVolume", false}, sRecord{"zebImaging::cSlicedPNGVolume", true},
                             sRecord{"zebImaging::cColor6BitVolume", true}, sRecord{"zebImaging::cMBVVolume", true},
                             sRecord{"zebImaging::cMultiPlaneVolume", false}, sRecord{"zebImaging::cVolumeDataset", true},
                             sRecord{"zebImaging::cVolumeError", true}}) {
        SCOPED_TRACE(r.name);
        const zebCore::cClass* c = zebCore::cClass::getClassForName(r.name);
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->isRegistered());
        EXPECT_EQ(c->isInstantiable(), r.instantiable);
    }
    const zebCore::cClass* dataset = cVolumeDataset::ZEB_CLASS;
    // Lookup by display name must give the very same property object as the constant, because
    // volumes are set through either of them.
    EXPECT_EQ(dataset->getProperty("color volume"), cVolumeDataset::COLOR_VOLUME_PROPERTY);
    EXPECT_EQ(dataset->getProperty("identifiable object volume"), cVolumeDataset::IDENTIFIABLE_OBJECT_VOLUME_PROPERTY);
    EXPECT_NE(cMBVVolume::ZEB_CLASS->getProperty("offset"), nullptr);
    EXPECT_NE(cSlicedPNGVolume::ZEB_CLASS->getProperty("slices"), nullptr);
    EXPECT_NE(cSlicedPNGVolume::ZEB_CLASS->getProperty("encryption key"), nullptr);
}

TEST_F(VolumeDatasetTest, HeadersAreReadOnceAndRolesChecked)
{
    write("color.c6bv", true);
    write("labels.vbbv", false);
    zebTypes::tPointer<cVolumeDataset> dataset(new cVolumeDataset());
    dataset->setPropertyValue(cVolumeDataset::COLOR_VOLUME_PROPERTY, byName("zebImaging::cColor6BitVolume", "color.c6bv"));
    dataset->setPropertyValue(cVolumeDataset::IDENTIFIABLE_OBJECT_VOLUME_PROPERTY,
                              byName("zebImaging::cMBVVolume", "labels.vbbv"));
    dataset->readHeaders();
    // A second call must add no report and leave the dimensions and voxel size as they were read.
    dataset->readHeaders();
    EXPECT_TRUE(log.reports.empty());
    EXPECT_EQ(dataset->getColorVolume()->getDimension().x, 20);
    EXPECT_EQ(dataset->getIdentifiableObjectVolume()->getBytesPerVoxel(), 2);
    // A value of the wrong class is refused by the return value.
    EXPECT_FALSE(dataset->setPropertyValue(cVolumeDataset::COLOR_VOLUME_PROPERTY, new zebCore::cString("x")));
}

TEST_F(VolumeDatasetTest, AVolumeInTheWrongRoleIsRefused)
{
    write("labels.vbbv", false);
    write("color.c6bv", true);
    zebTypes::tPointer<cVolumeDataset> dataset(new cVolumeDataset());
    // The roles are swapped: the label file goes in as colour volume and the colour file as label
    // volume. Both setters take it; the mismatch only shows once the headers are read.
    dataset->setColorVolume(byName("zebImaging::cMBVVolume", "labels.vbbv"));
    dataset->setIdentifiableObjectVolume(byName("zebImaging::cColor6BitVolume", "color.c6bv"));
    dataset->readHeaders();
    // The colour role is reported before the label role, and the first failure does not keep the
    // second volume from being checked.
    ASSERT_EQ(log.reports.size(), 2u);
    EXPECT_EQ(log.reports[0].code, 23);
    EXPECT_EQ(log.reports[0].message, "Cannot read volume \"volumes/labels.vbbv\": a colour volume is needed here.");
    EXPECT_EQ(log.reports[1].message, "Cannot read volume \"volumes/color.c6bv\": a label volume is needed here.");
    EXPECT_EQ(log.reports[1].errorClass, cVolumeError::ZEB_CLASS);
    // Disabled: empty from now on.
    EXPECT_EQ(dataset->getColorVolume()->getDimension().x, 0);
    EXPECT_FALSE(dataset->getColorVolume()->isReadable());
    // The marker bytes show whether anything is written. One row of two pixels fits into 8 bytes
    // at 2 or 3 bytes a pixel, and a disabled volume must leave them all alone, not even clearing
    // them.
    std::vector<unsigned char> image(8, 0xEE);
    const float start[3] = {0, 0, 0};
    const float step[3] = {1, 0, 0};
    dataset->getColorVolume()->samplePlane(image.data(), start, step, step, 2, 0, 1, false);
    EXPECT_EQ(image, std::vector<unsigned char>(8, 0xEE));
}

TEST_F(VolumeDatasetTest, VolumesOfDifferentSizesAreReportedWithAWarning)
{
    // Only x differs, 24 against 20 voxels; both files are valid in their roles.
    write("color.c6bv", true, 24);
    write("labels.vbbv", false);
    zebTypes::tPointer<cVolumeDataset> dataset(new cVolumeDataset());
    dataset->setColorVolume(byName("zebImaging::cColor6BitVolume", "color.c6bv"));
    dataset->setIdentifiableObjectVolume(byName("zebImaging::cMBVVolume", "labels.vbbv"));
    dataset->readHeaders();
    ASSERT_EQ(log.reports.size(), 1u);
    // Unlike a wrong role, a size mismatch is only a warning, and the colour volume stays
    // readable.
    EXPECT_EQ(log.reports[0].type, zebCore::cErrorType::ZEB_WARNING.get());
    EXPECT_TRUE(dataset->getColorVolume()->isReadable());
}
