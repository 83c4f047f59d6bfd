// The synthetic data's scenes read through stream-producing scenes and angles: one angle in
// every stream format (little and big endian, 16-bit and float depths, headers of 16 and of 0
// bytes with a stray last byte) loads the same records, from a folder and from a zip archive.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/support/ErrorRecorder.h"
#include "IO/Locations/cPath.h"
#include "IO/Producers/cFileInputStreamProducer.h"
#include "Datasets/Scenes/cInputStreamProducerRenderedAngle.h"
#include "Datasets/Scenes/cInputStreamProducerRenderedScene.h"
#include "Datasets/support/SceneTestSupport.h"

using namespace zebCore;
using namespace zebImaging;
using namespace sceneTest;

namespace {

// Describes how one set of files encodes an angle; the suffix is the part of the file name that
// tells the sets apart.
struct Format
{
    const char* suffix;
    bool bigEndian;
    int header;
    bool floats;
};
// The order matters: row 0 is the reference the other rows are compared with, and tests pick rows
// by index. The loops of the first test count to 5, so a new row needs them changed too.
const Format FORMATS[] = {{"", false, 16, false},
                          {"-be", true, 16, false},
                          {"-float", false, 16, true},
                          {"-be-float", true, 16, true},
                          {"-h0", false, 0, false}};

std::string datasetFolder(const char* identifier)
{
    return std::string(ZEB_DEMOBODY_TINY_DIR) + "/data/" + identifier + "/";
}

cInputStreamProducerRenderedAngle* angleIn(int degrees, const Format& f)
{
    auto* angle = new cInputStreamProducerRenderedAngle();
    char base[32];
    // Degrees are padded to three digits: 90 with "-be" gives "090-be", and the stream names
    // follow as "090-be.sample", "090-be.depth" and "090-be.slice".
    std::snprintf(base, sizeof(base), "%03d%s", degrees, f.suffix);
    angle->setAngle(new cNumber<int>(degrees));
    angle->setBigEndian(new cBoolean(f.bigEndian));
    angle->setHeaderLength(new cNumber<int>(f.header));
    // Only the depths have a choice of type; sample and slice streams are told nothing but byte
    // order and header length.
    angle->setDepthDataType(f.floats ? cDataType::FLOAT_DATA_TYPE.get() : cDataType::UINT16_DATA_TYPE.get());
    angle->setName(new cString(std::string(base) + ".sample"));
    angle->setDepthName(new cString(std::string(base) + ".depth"));
    angle->setSliceName(new cString(std::string(base) + ".slice"));
    return angle;
}

// The directory may name a folder or a zip archive; the scene resolves either to the producer its
// angles read from.
cInputStreamProducerRenderedScene* sceneIn(const char* identifier, const char* directory)
{
    auto* scene = new cInputStreamProducerRenderedScene();
    scene->setInputStreamProducer(new zebIO::cFileInputStreamProducer(zebIO::cPath(cStringBase(datasetFolder(identifier)))));
    scene->setDataDirectory(new cString(directory));
    return scene;
}

class DemoSceneStreamsTest : public PoolFixture
{
};

TEST_F(DemoSceneStreamsTest, EveryFormatLoadsTheSameRecords)
{
    // Formats are compared within one data set, not across the two: the first is read from a
    // folder, the second from an archive.
    for (const auto& [identifier, directory] : {std::pair{"net.halvane.plf.synthetic", "scene"},
                                                std::pair{"net.halvane.plm.synthetic", "scene.zip"}}) {
        SCOPED_TRACE(directory);
        zebTypes::tPointer<cInputStreamProducerRenderedScene> scene(sceneIn(identifier, directory));
        // Fatal, because every angle below reads through this producer.
        ASSERT_NE(scene->getResolvedProducer(), nullptr);
        // All five angles have the same 90 degrees and differ only in format; the list keeps them
        // apart by position.
        for (const Format& f : FORMATS)
            scene->getRenderedAngles()->add(angleIn(90, f));
        std::vector<std::vector<short>> samples, depths, slices;
        for (int i = 0; i < 5; ++i) {
            auto* angle = dynamic_cast<cInputStreamProducerRenderedAngle*>(scene->getRenderedAngles()->get(i));
            // Adding an angle to the scene's list is enough to give it the scene's producer.
            EXPECT_EQ(angle->getInputStreamProducer(), scene->getResolvedProducer());
            // Switching the angle active loads it, and switching it off drops the buffers. The
            // words therefore have to be copied out in between.
            angle->getActive()->set(true);
            EXPECT_TRUE(angle->isLoaded());
            samples.push_back(words(angle->getData()));
            depths.push_back(words(angle->getDepthData()));
            slices.push_back(words(angle->getSliceData()));
            angle->getActive()->set(false);
            EXPECT_EQ(angle->getData(), nullptr);
        }
        ASSERT_GT(samples[0].size(), 128u); // one record per pixel of 8 × 16, some with layers
        for (int i = 1; i < 5; ++i) {
            SCOPED_TRACE(FORMATS[i].suffix);
            EXPECT_EQ(samples[i], samples[0]);
            EXPECT_EQ(slices[i], slices[0]);
            // Equal sizes are required first, as the loop indexes both vectors. Words are compared
            // as unsigned: 32767 and 32768 differ by 1, but read as signed shorts they would be
            // 65535 apart.
            ASSERT_EQ(depths[i].size(), depths[0].size());
            // A float depth becomes trunc(d × 65535), a 16-bit one was stored as round(d × 65535).
            for (std::size_t w = 0; w < depths[0].size(); ++w)
                ASSERT_LE(std::abs(static_cast<unsigned short>(depths[i][w]) - static_cast<unsigned short>(depths[0][w])), 1)
                    << w;
        }
    }
}

TEST_F(DemoSceneStreamsTest, ScenesAssignTheirProducerToTheAnglesOfTheirList)
{
    // Loading messages are only expected while verbose output is on, so the scope has to last for
    // the whole test.
    VerboseScope verbose;
    zebTypes::tPointer<cInputStreamProducerRenderedScene> scene(sceneIn("net.halvane.plf.synthetic", "scene"));
    auto* first = angleIn(0, FORMATS[0]);
    auto* second = angleIn(180, FORMATS[1]);
    auto* more = new cArrayList<cRenderedAngle*>(0);
    more->add(first);
    more->add(second);
    // Adding in bulk has to assign the producer to each angle, just as a single add does.
    scene->getRenderedAngles()->addAll(more);
    EXPECT_EQ(first->getInputStreamProducer(), scene->getResolvedProducer());
    EXPECT_EQ(second->getInputStreamProducer(), scene->getResolvedProducer());

    // Keeping loads once and says so (verbosely).
    zebTypes::tPointer<errorRecord::cErrorRecorder> messages(new errorRecord::cErrorRecorder());
    first->addErrorListener(messages.get());
    first->keep();
    first->keep();
    // Two calls of keep give a single message: the second finds the angle loaded.
    EXPECT_EQ(messages->messages, std::vector<std::string>({"Loading RenderedAngle 0"}));
    EXPECT_NE(first->getData(), nullptr);
    // One release unloads although keep was called twice, so keeps are not counted.
    first->releaseKept();
    EXPECT_EQ(messages->messages.back(), "Unloading RenderedAngle 0");

    // A replaced angle is cleared, its replacement assigned; a new list clears the old one's.
    auto* third = angleIn(270, FORMATS[2]);
    // Position 1 holds the second angle, which loses its producer on leaving the list.
    scene->getRenderedAngles()->set(1, third);
    EXPECT_EQ(second->getInputStreamProducer(), nullptr);
    EXPECT_EQ(third->getInputStreamProducer(), scene->getResolvedProducer());
    // The scene has to let go of the old list's angles itself; they would otherwise go on reading
    // from a scene they no longer belong to.
    scene->setRenderedAngles(new cArrayList<cRenderedAngle*>(0));
    EXPECT_EQ(first->getInputStreamProducer(), nullptr);
    EXPECT_EQ(third->getInputStreamProducer(), nullptr);
    // Without a producer an angle loads nothing and stays unloaded.
    first->getActive()->set(true);
    EXPECT_FALSE(first->isLoaded());
}

TEST_F(DemoSceneStreamsTest, AnglesWithTheirOwnDirectoryAndThumbnails)
{
    // An angle with its own data directory asks its producer for a further producer.
    auto* angle = angleIn(0, FORMATS[4]);
    // This angle is in no scene, so nothing assigns a producer and it is set by hand. It stands
    // for the data set's folder, and the directory set next leads on to the streams.
    angle->setInputStreamProducer(
        new zebIO::cFileInputStreamProducer(zebIO::cPath(cStringBase(datasetFolder("net.halvane.plf.synthetic")))));
    angle->setDataDirectory(new cString("scene"));
    angle->keep();
    EXPECT_TRUE(angle->isLoaded());
    EXPECT_NE(angle->getSliceData(), nullptr);
    // A name the producer does not have is skipped.
    auto* missing = angleIn(5, FORMATS[0]);
    // Shares the first angle's producer, so only the missing "005" streams set the two apart.
    missing->setInputStreamProducer(angle->getInputStreamProducer());
    missing->setDataDirectory(new cString("scene"));
    missing->keep();
    // Loaded says that the pass was made, not that there is data: a reader has to check the
    // buffers for null. Without any producer, the angle would not count as loaded at all.
    EXPECT_TRUE(missing->isLoaded());
    EXPECT_EQ(missing->getData(), nullptr);

    auto* producer = new zebIO::cFileInputStreamProducer(zebIO::cPath(cStringBase(datasetFolder("net.halvane.plm.synthetic"))));
    angle->setThumbnailName(new cString("thumbnails/090.png"));
    // The thumbnail comes from the producer passed in, here that of another data set than the one
    // the angle loads its streams from.
    zebTypes::tPointer<cImage<unsigned char>> thumbnail(angle->getThumbnail(producer));
    ASSERT_NE(thumbnail.get(), nullptr);
    EXPECT_GT(thumbnail->getDimensions()->x, 0);
    angle->setThumbnailName(new cString("thumbnails/045.png"));
    // An absent picture gives null. So does a null producer below: the angle does not fall back on
    // its own.
    EXPECT_EQ(angle->getThumbnail(producer), nullptr);
    EXPECT_EQ(angle->getThumbnail(nullptr), nullptr);
    angle->releaseKept();
    missing->releaseKept();
}

} // namespace
