/*
 * Checks how rendered angles turn layered pixel streams into buffers of 16-bit words, when they
 * give those buffers up, and how a scene finds its active angle. In the stream tests encode()
 * turns PIXELS into sample, depth and slice bytes, angleFor() sets how they are to be read, and a
 * cShapedStream hands them over. The buffer that results is compared with words built straight
 * from PIXELS. The last three tests use no streams and work on hand-made buffers and parameters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Events/cEventListener.h"
#include "Core/Events/cEvent.h"
#include "Core/support/ErrorRecorder.h"
#include "Datasets/Scenes/cRenderedAngleOps.h"
#include "Datasets/Scenes/cRenderedScene.h"
#include "Datasets/support/SceneTestSupport.h"

using namespace zebCore;
using namespace zebImaging;
using namespace sceneTest;

// Apart from the helpers of the test files compiled with this one.
namespace renderedAngleTestFile {
namespace {

// Three pixels: background, one layer, three layers.
const std::vector<Pixel> PIXELS = {
    {},
    {{4, 0xF800, 0.25f, 12}},
    {{1, 0x8421, 0.5f, 3}, {-2, 0x0001, 0.75f, -7}, {300, 0xFFFF, 0.999f, 32000}},
};

// The loaded layout of the pixels: 16-bit words in host order.
std::vector<short> sampleWords(const std::vector<Pixel>& pixels)
{
    // An empty pixel still takes one word, its count of 0. PIXELS gives 1 + 3 + 7 = 11 words, and
    // the offsets used in later tests rest on these sizes.
    std::vector<short> out;
    for (const Pixel& p : pixels) {
        out.push_back(static_cast<short>(p.size()));
        for (const Layer& l : p) {
            out.push_back(l.id);
            out.push_back(static_cast<short>(l.colour));
        }
    }
    return out;
}

// One word a layer for either stream type, since float depths are narrowed while being read. They
// are scaled by 65535 and truncated: 0.25 gives 16383. The casts through int and unsigned short
// keep the upper half of the range, so 0.75 becomes 49151, stored as the short -16385.
std::vector<short> depthWords(const std::vector<Pixel>& pixels, bool fromFloats)
{
    std::vector<short> out;
    for (const Pixel& p : pixels) {
        out.push_back(static_cast<short>(p.size()));
        for (const Layer& l : p)
            out.push_back(static_cast<short>(fromFloats ? static_cast<unsigned short>(static_cast<int>(l.depth * 65535.0f))
                                                        : depthWord(l.depth)));
    }
    return out;
}

// PIXELS gives 0, 1, 12, 3, 3, -7, 32000; negative slices stay as they are.
std::vector<short> sliceWords(const std::vector<Pixel>& pixels)
{
    std::vector<short> out;
    for (const Pixel& p : pixels) {
        out.push_back(static_cast<short>(p.size()));
        for (const Layer& l : p)
            out.push_back(l.slice);
    }
    return out;
}

// The three settings describe the incoming stream, so they are made before any read call. The
// caller gets a bare pointer and puts it in a tPointer.
cRenderedAngle* angleFor(bool bigEndian, bool floatDepths, int header)
{
    auto* angle = new cRenderedAngle();
    angle->setBigEndian(new cBoolean(bigEndian));
    angle->setHeaderLength(new cNumber<int>(header));
    angle->setDepthDataType(floatDepths ? cDataType::FLOAT_DATA_TYPE.get() : cDataType::UINT16_DATA_TYPE.get());
    return angle;
}

// Notes the properties an object fires, by display name.
class cPropertyLog : public cPropertyChangeListener
{
public:
    void propertyChange(cPropertyChangeEvent* event) override
    {
        names.push_back(event->getProperty()->getName().toStdString());
    }
    std::vector<std::string> names;
};

class RenderedAngleTest : public PoolFixture
{
};

TEST_F(RenderedAngleTest, ReadsEveryStreamFormat)
{
    // Byte order and header must leave no trace in the buffers, so all eight combinations expect
    // host-order words. Only the depth expectation looks at the stream type.
    for (const bool bigEndian : {false, true})
        for (const bool floats : {false, true})
            for (const int header : {0, 16}) {
                SCOPED_TRACE(std::string(bigEndian ? "big" : "little") + (floats ? " float" : " uint16") +
                             " header " + std::to_string(header));
                const Streams s = encode(PIXELS, bigEndian, floats, header);
                zebTypes::tPointer<cRenderedAngle> angle(angleFor(bigEndian, floats, header));
                // Attached after angleFor() has set the angle up, so the log holds just the events
                // of the three reads.
                zebTypes::tPointer<cPropertyLog> log(new cPropertyLog());
                angle->addPropertyChangeListener(log.get());
                zebTypes::tPointer<cShapedStream> samples(new cShapedStream(s.samples));
                zebTypes::tPointer<cShapedStream> depths(new cShapedStream(s.depths));
                zebTypes::tPointer<cShapedStream> slices(new cShapedStream(s.slices));
                angle->readSamples(samples.get());
                angle->readDepths(depths.get());
                angle->readSlices(slices.get());
                EXPECT_EQ(words(angle->getData()), sampleWords(PIXELS));
                EXPECT_EQ(words(angle->getDepthData()), depthWords(PIXELS, floats));
                EXPECT_EQ(words(angle->getSliceData()), sliceWords(PIXELS));
                EXPECT_EQ(angle->getDepthDataType(), cDataType::UINT16_DATA_TYPE.get());
                // Float depths are narrowed, which changes the type too. That event comes before
                // the one for the buffer, so a listener told of new depth data finds the matching
                // type. With uint16 the type stays and fires nothing.
                const std::vector<std::string> fired =
                    floats ? std::vector<std::string>{"data", "depth data type", "depth data", "slice data"}
                           : std::vector<std::string>{"data", "depth data", "slice data"};
                EXPECT_EQ(log->names, fired);
            }
}

// Whole records before a broken one are kept and reading stops there. If not even the first record
// is whole, the result is a null buffer, not an empty one.
TEST_F(RenderedAngleTest, HostileStreamsAreRefusedRecordByRecord)
{
    const std::string good = encode(PIXELS, false, false, 0).samples;
    const std::vector<short> all = sampleWords(PIXELS);
    // The first record takes one word and the second three, so the third begins at word 4, or byte
    // 8.
    const std::vector<short> firstTwo(all.begin(), all.begin() + 4);
    struct Case
    {
        const char* name;
        std::string bytes;
        int header;
        std::vector<short> expected; // empty: no buffer at all
    };
    std::string negative = good;
    negative[8] = static_cast<char>(0xFE); // the third record's count: -2 (0xFFFE)
    negative[9] = static_cast<char>(0xFF);
    std::string huge = good;
    huge[8] = static_cast<char>(0xFF); // 32767 layers
    huge[9] = static_cast<char>(0x7F);
    // The two header cases leave no record bytes at all. Dropping three of the 22 bytes cuts into
    // the last layer, and the whole third record goes with it. The last case has a count of 5 with
    // a single byte behind it.
    const Case cases[] = {
        {"shorter than its header", "abc", 16, {}},
        {"header only", std::string(16, 'H'), 16, {}},
        {"odd trailing byte", good + "x", 0, all},
        {"last record truncated", good.substr(0, good.size() - 3), 0, firstTwo},
        {"negative count", negative, 0, firstTwo},
        {"count past the end", huge, 0, firstTwo},
        {"first record broken", std::string("\x05\x00\x01", 3), 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zebTypes::tPointer<cRenderedAngle> angle(angleFor(false, false, c.header));
        zebTypes::tPointer<cShapedStream> stream(new cShapedStream(c.bytes));
        angle->readSamples(stream.get());
        if (c.expected.empty())
            EXPECT_EQ(angle->getData(), nullptr);
        else
            EXPECT_EQ(words(angle->getData()), c.expected);
    }
}

TEST_F(RenderedAngleTest, ShortReadsAndFalseAvailableCounts)
{
    const Streams s = encode(PIXELS, true, true, 16);
    // A stream that gives three bytes a call, one that claims a gigabyte, one that claims
    // less than it has: the first two read everything, the last what it claims.
    zebTypes::tPointer<cRenderedAngle> angle(angleFor(true, true, 16));
    // Chunks of three bytes split the 16-bit words, so halves must be joined across calls.
    zebTypes::tPointer<cShapedStream> chunks(new cShapedStream(s.samples, 3));
    angle->readSamples(chunks.get());
    EXPECT_EQ(words(angle->getData()), sampleWords(PIXELS));
    // Five bytes a call split the four-byte floats as well. The claim is far above what is there,
    // so the real end of the stream has to decide the length.
    zebTypes::tPointer<cShapedStream> claims(new cShapedStream(s.depths, 5, 1LL << 30));
    angle->readDepths(claims.get());
    EXPECT_EQ(words(angle->getDepthData()), depthWords(PIXELS, true));
    // The claim covers the 16-byte header and three words: the empty record, then the count 1 with
    // its slice 12. The third record is left out.
    zebTypes::tPointer<cShapedStream> less(new cShapedStream(s.slices, 64, 16 + 2 * 3));
    angle->readSlices(less.get());
    EXPECT_EQ(words(angle->getSliceData()), std::vector<short>({0, 1, 12}));
}

// A stream that fails, rather than ends, gives no buffer however much arrived before.
TEST_F(RenderedAngleTest, AFailedStreamGivesNoBuffer)
{
    const Streams s = encode(PIXELS, false, true, 16);
    using tReader = void (cRenderedAngle::*)(zebIO::cInputStream*);
    using tGetter = cBuffer<short>* (cRenderedAngle::*)() const;
    const struct
    {
        const char* name;
        const std::string& bytes;
        tReader read;
        tGetter get;
    } kinds[] = {{"samples", s.samples, &cRenderedAngle::readSamples, &cRenderedAngle::getData},
                 {"depths", s.depths, &cRenderedAngle::readDepths, &cRenderedAngle::getDepthData},
                 {"slices", s.slices, &cRenderedAngle::readSlices, &cRenderedAngle::getSliceData}};
    // One failure comes after the last byte, in place of the normal end. The other comes 12 bytes
    // past the header, when two whole records have arrived; a sample stream that merely ended
    // there would give those two.
    for (const auto& kind : kinds)
        for (const long long failAt : {static_cast<long long>(kind.bytes.size()), 16LL + 12}) {
            SCOPED_TRACE(std::string(kind.name) + " failing at " + std::to_string(failAt));
            zebTypes::tPointer<cRenderedAngle> angle(angleFor(false, true, 16));
            errorRecord::cErrorRecorder errors;
            angle->addErrorListener(&errors);
            zebTypes::tPointer<cShapedStream> stream(new cShapedStream(kind.bytes, 3, -1, failAt));
            (angle.get()->*kind.read)(stream.get());
            EXPECT_EQ((angle.get()->*kind.get)(), nullptr);
            EXPECT_TRUE(errors.saw("stream failed"));
            // The recorder is declared after the angle and so is destroyed first; the angle has to
            // let go of it before that.
            angle->removeErrorListener(&errors);
        }
}

TEST_F(RenderedAngleTest, AFloatDepthStreamIsReadAsFloatsAgainAfterUnloading)
{
    const Streams s = encode(PIXELS, false, true, 0);
    zebTypes::tPointer<cRenderedAngle> angle(angleFor(false, true, 0));
    // The first read leaves the buffer's depth type at uint16. If that type also decided how to
    // read, the second round would take the float bytes for 16-bit words.
    for (int round = 0; round < 2; ++round) {
        zebTypes::tPointer<cShapedStream> depths(new cShapedStream(s.depths));
        angle->readDepths(depths.get());
        EXPECT_EQ(words(angle->getDepthData()), depthWords(PIXELS, true)) << round;
        angle->unload();
        EXPECT_EQ(angle->getDepthData(), nullptr);
    }
    EXPECT_EQ(angle->getStreamDepthDataType(), cDataType::FLOAT_DATA_TYPE.get());
}

TEST_F(RenderedAngleTest, OpsConvertAndSwapWholeRecords)
{
    // A float record of count 2 takes five words and becomes three.
    zebTypes::tPointer<cBuffer<short>> floats(new cBuffer<short>(5));
    short* w = floats->getData();
    w[0] = 2;
    const float depths[2] = {0.0f, 1.0f};
    // The floats start at w[1] and w[3], so they are copied bytewise and not written through a
    // float pointer.
    std::memcpy(&w[1], &depths[0], 4);
    std::memcpy(&w[3], &depths[1], 4);
    zebTypes::tPointer<cBuffer<short>> converted(cRenderedAngleOps::convertFloatDepths(floats.get()));
    // 1.0 scales to 65535, which is -1 as a short.
    EXPECT_EQ(words(converted.get()), std::vector<short>({2, 0, -1}));
    EXPECT_EQ(cRenderedAngleOps::convertFloatDepths(nullptr), nullptr);
    // Little-endian data on a little-endian host is not swapped; unknown depth types not at all.
    zebTypes::tPointer<cBuffer<short>> plain(new cBuffer<short>(3));
    plain->getData()[0] = 1;
    plain->getData()[1] = 0x0102;
    plain->getData()[2] = 0x0304;
    EXPECT_EQ(cRenderedAngleOps::swapDepthBytes(plain.get(), false, cDataType::INT32_DATA_TYPE.get()), -1);
    EXPECT_EQ(words(plain.get()), std::vector<short>({1, 0x0102, 0x0304}));
    // Taken as big-endian on a little-endian host, the count word 1 reads as 256, more than the
    // two words behind it, and the call returns 0.
    EXPECT_EQ(cRenderedAngleOps::swapSliceBytes(plain.get(), true), 0);
}

TEST_F(RenderedAngleTest, ActivationKeepingAndUnloading)
{
    VerboseScope verbose;
    zebTypes::tPointer<cRenderedAngle> angle(new cRenderedAngle());
    angle->setAngle(new cNumber<int>(90));
    EXPECT_EQ(angle->toString().toStdString(), "90");
    zebTypes::tPointer<errorRecord::cErrorRecorder> messages(new errorRecord::cErrorRecorder());
    angle->addErrorListener(messages.get());
    zebTypes::tPointer<cBuffer<short>> samples(new cBuffer<short>(7));
    angle->setData(samples.get());

    // Deactivating a kept angle keeps its buffers; releasing it unloads.
    angle->getActive()->set(true);
    angle->keep();
    angle->getActive()->set(false);
    EXPECT_EQ(angle->getData(), samples.get());
    // Being active or being kept is enough by itself to hold the buffers.
    EXPECT_TRUE(angle->isActiveOrKept());
    angle->releaseKept();
    EXPECT_EQ(angle->getData(), nullptr);
    // Emptied for anyone else who holds it.
    EXPECT_EQ(samples->getSize(), 0);
    EXPECT_EQ(messages->messages, std::vector<std::string>({"Unloading RenderedAngle 90"}));

    // Releasing an active angle only clears the flag; deactivation then unloads, buffers or not.
    angle->setData(new cBuffer<short>(3));
    angle->getActive()->set(true);
    angle->keep();
    angle->releaseKept();
    EXPECT_NE(angle->getData(), nullptr);
    angle->getActive()->set(false);
    EXPECT_EQ(angle->getData(), nullptr);
    // The angle is already empty here, yet this call reports too: the three messages come from
    // releasing, deactivating and unloading.
    angle->unload();
    EXPECT_EQ(messages->messages.size(), 3u);
    EXPECT_FALSE(angle->isLoaded());
    EXPECT_FALSE(angle->setAngle(nullptr));
    EXPECT_FALSE(angle->setDepthDataType(nullptr));
}

TEST_F(RenderedAngleTest, ScenesKeepTheirListAndFindTheActiveAngle)
{
    zebTypes::tPointer<cRenderedScene> scene(new cRenderedScene());
    cRenderedScene::tAngleList* list = scene->getRenderedAngles();
    // Null is refused and the present list stays, while setting that same list again counts as
    // success.
    EXPECT_FALSE(scene->setRenderedAngles(nullptr));
    EXPECT_EQ(scene->getRenderedAngles(), list);
    EXPECT_TRUE(scene->setRenderedAngles(list));
    EXPECT_FALSE(scene->setVersion(nullptr));
    EXPECT_FALSE(scene->setRenderParameters(nullptr));

    auto* sceneParameters = new cRenderParameters();
    sceneParameters->setDimension(new zebMath::cDimension2<int>(128, 256));
    sceneParameters->setEye(new zebMath::cPoint3<float>(0, 0, 5));
    scene->setRenderParameters(sceneParameters);
    for (int degrees : {0, 90, 180}) {
        auto* angle = new cRenderedAngle();
        angle->setAngle(new cNumber<int>(degrees));
        auto* own = new cRenderParameters();
        own->setEye(new zebMath::cPoint3<float>(static_cast<float>(degrees), 0, 0));
        angle->setRenderParameters(own);
        list->add(angle);
    }
    // Without an active angle the result is null, and not the scene's own parameters by
    // themselves.
    EXPECT_EQ(scene->getActiveRenderedAngle(), nullptr);
    EXPECT_EQ(scene->createActiveRenderParameters(), nullptr);
    list->get(1)->getActive()->set(true);
    EXPECT_EQ(scene->getActiveRenderedAngle(), list->get(1));
    // The eye comes from the 90-degree angle; the dimension, which that angle does not set, comes
    // from the scene.
    zebTypes::tPointer<cRenderParameters> active(scene->createActiveRenderParameters());
    ASSERT_NE(active.get(), nullptr);
    EXPECT_EQ(active->getEye()->x, 90.0f);
    EXPECT_EQ(active->getDimension()->x, 128);
    // The dimension is a separate object, so changing it in the merged parameters leaves the
    // scene's alone.
    EXPECT_NE(active->getDimension(), sceneParameters->getDimension());
}

} // namespace

}  // namespace renderedAngleTestFile
