#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Core/Collections/cList.h"
#include "Core/Objects/cMemoryManager.h"
#include "IO/Locations/cURI.h"
#include "IO/Serialization/cNamedObject.h"
#include "Imaging/Color/cColorSpace.h"
#include "Volume/cBrickVolume.h"
#include "Volume/cSlicedVolume.h"
#include "Volume/cVolumeDataset.h"
#include "Imaging/support/PoolFixture.h"
#include "Imaging/support/ImageFiles.h"
#include "Imaging/support/PNGFiles.h"
#include "Imaging/support/VolumeFiles.h"
#include "XML/Serialization/cXMLDeserializer.h"

using namespace zebImaging;

// Volume datasets as dataset descriptions give them: generic object XML whose volumes take
// the producer that opened the document.
namespace {

class VolumeDatasetXMLTest : public cPoolFixture
{
protected:

    cVolumeDataset* read(const std::string& body)
    {
        const std::string file = folder.file("PelorinDataset.xml");
        imageFiles::writeFile(file, std::vector<unsigned char>(body.begin(), body.end()));
        deserializer = new zebXML::cXMLDeserializer(zebIO::cURI(zebCore::cStringBase("file://" + file)));
        if (!deserializer->deserialize() || deserializer->getResults() == nullptr || deserializer->getResults()->size() != 1)
            return nullptr;
        return dynamic_cast<cVolumeDataset*>(deserializer->getResults()->get(0)->getObject());
    }

    imageFiles::cTemporaryFolder folder;
    zebTypes::tPointer<zebXML::cXMLDeserializer> deserializer;
};

} // namespace

TEST_F(VolumeDatasetXMLTest, BrickVolumesOfADatasetDescription)
{
    volumepack::sOptions options;
    options.brickEdge = 8;
    ASSERT_TRUE(volumeFiles::writeBrickVolume(folder.path(), "color.c6bv", volumeFixtures::makeColor(20, 12, 9), options));
    ASSERT_TRUE(volumeFiles::writeBrickVolume(folder.path(), "labels.vbbv", volumeFixtures::makeLabels(20, 12, 9), options));
    cVolumeDataset* dataset = read(R"(<SerializedObjects>
<VolumeDataset namespace="Imaging" property="volume dataset">
  <Color6BitVolume namespace="Imaging" property="color volume">
    <source property="input stream producer" value="this.input stream producer"/>
    <String namespace="Core" property="data directory" value="volumes"/>
    <String namespace="Core" property="name" value="color.c6bv"/>
    <Point3 namespace="Math" property="offset" template="Int">
      <Int property="x" value="1"/><Int property="y" value="2"/><Int property="z" value="3"/>
    </Point3>
  </Color6BitVolume>
  <MBVVolume namespace="Imaging" property="identifiable object volume">
    <source property="input stream producer" value="this.input stream producer"/>
    <String namespace="Core" property="data directory" value="volumes"/>
    <String namespace="Core" property="name" value="labels.vbbv"/>
  </MBVVolume>
</VolumeDataset>
</SerializedObjects>)");
    ASSERT_NE(dataset, nullptr);
    ASSERT_NE(dynamic_cast<cColor6BitVolume*>(dataset->getColorVolume()), nullptr);
    ASSERT_NE(dynamic_cast<cMBVVolume*>(dataset->getIdentifiableObjectVolume()), nullptr);
    volumeFiles::cErrorLog log;
    dataset->getColorVolume()->addErrorListener(&log);
    dataset->getIdentifiableObjectVolume()->addErrorListener(&log);
    dataset->readHeaders();
    EXPECT_TRUE(log.reports.empty());
    EXPECT_EQ(dataset->getColorVolume()->getOffset().z, 3);
    EXPECT_EQ(dataset->getColorVolume()->getDimension().x, 20);
    EXPECT_EQ(dataset->getIdentifiableObjectVolume()->getColorSpace(), cColorSpace::G_COLOR_SPACE.get());
}

TEST_F(VolumeDatasetXMLTest, SlicedPNGVolumesOfADatasetDescription)
{
    std::filesystem::create_directories(folder.file("slices/color"));
    for (int n : {0, 1, 3}) {
        char name[40];
        std::snprintf(name, sizeof(name), "slices/color/%04d.png", n);
        ASSERT_TRUE(pngFiles::write(folder.file(name), 4, 3, 3, 8, std::vector<unsigned char>(36, static_cast<unsigned char>(n))));
    }
    cVolumeDataset* dataset = read(R"(<SerializedObjects>
<VolumeDataset namespace="Imaging" property="volume dataset">
  <SlicedPNGVolume namespace="Imaging" property="color volume">
    <source property="input stream producer" value="this.input stream producer"/>
    <String namespace="Core" property="name" value="slices/color/####.png"/>
    <String namespace="Core" property="slices" value="0-1,3"/>
    <Vector3 namespace="Math" property="scale" template="Float">
      <Float property="x" value="2"/><Float property="y" value="2"/><Float property="z" value="8"/>
    </Vector3>
  </SlicedPNGVolume>
</VolumeDataset>
</SerializedObjects>)");
    ASSERT_NE(dataset, nullptr);
    cVolume* volume = dataset->getColorVolume();
    ASSERT_NE(dynamic_cast<cSlicedPNGVolume*>(volume), nullptr);
    dataset->readHeaders();
    EXPECT_EQ(volume->getDimension().z, 4);
    EXPECT_FLOAT_EQ(volume->getScale()->z, 8.0f);
    std::vector<unsigned char> slice(36);
    EXPECT_TRUE(volume->extractSlice(slice.data(), 2, 3, 4, 3));
    EXPECT_EQ(slice[5], 3);
    EXPECT_FALSE(volume->extractSlice(slice.data(), 2, 2, 4, 3));
}
