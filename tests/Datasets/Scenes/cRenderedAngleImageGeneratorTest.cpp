/*
 * Renders small images from hand-made layer records and checks colour, id, slice and depth for
 * every pixel. The helpers encode pixels into the three parallel streams of an angle, build a
 * state model that says which structures are present, and hold the target images. The generator
 * chooses a layer by the state model or by a fixed index, and clears what has no layer. Further
 * tests leave out inputs, cut records short and watch the update flags of the image buffers.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Core/Collections/cSimpleArrayList.h"
#include "Imaging/Color/cColorSpace.h"
#include "Datasets/Scenes/cRenderedAngleImageGenerator.h"
#include "Imaging/Images/cImageFactory.h"
#include "Datasets/support/SceneTestSupport.h"

using namespace zebCore;
using namespace zebImaging;
using namespace sceneTest;
using tModel = zebSomadex::cIdentifiableObjectStateModel<int>;

namespace {

// Three by two pixels (row-major): background; one layer; two; three with a negative id first;
// one; four.
const std::vector<Pixel> PIXELS = {
    {},
    {{5, 0xF800, 0.5f, 11}},
    {{5, 0x8421, 0.25f, 21}, {7, 0xFFFF, 0.75f, 22}},
    {{-3, 0x0001, 0.1f, 31}, {7, 0x07C0, 0.2f, 32}, {9, 0x003E, 0.3f, 33}},
    {{9, 0xFFFF, 0.9f, 41}},
    {{5, 0x8421, 0.3f, 51}, {7, 0x8421, 0.4f, 52}, {9, 0x8421, 0.5f, 53}, {12, 0xF800, 0.6f, 54}},
};

cBuffer<short>* bufferOf(const std::string& littleEndianBytes)
{
    // Expects an even number of bytes, as the buffer holds half as many shorts and the copy fills
    // it completely. The bytes are taken as they are, so the values come out right on a
    // little-endian machine.
    auto* buffer = new cBuffer<short>(static_cast<int>(littleEndianBytes.size() / 2));
    std::memcpy(buffer->getData(), littleEndianBytes.data(), littleEndianBytes.size());
    return buffer;
}

cRenderedAngle* angleOf(const std::vector<Pixel>& pixels)
{
    // One record per pixel goes into each stream, in the same order. The generator depends on
    // this, as it walks samples, depths and slices side by side.
    const Streams s = encode(pixels, false, false, 0);
    auto* angle = new cRenderedAngle();
    angle->setData(bufferOf(s.samples));
    angle->setDepthData(bufferOf(s.depths));
    angle->setSliceData(bufferOf(s.slices));
    return angle;
}

tModel* modelWith(std::initializer_list<int> present)
{
    auto* model = new tModel();
    // All four structures are registered, but only the listed ones are added, so the rest count as
    // removed. The id -3 in the pixel data is never registered.
    for (int id : {5, 7, 9, 12})
        model->registerObject(id, true);
    auto* ids = new cSimpleArrayList<int>(0);
    for (int id : present)
        ids->add(id);
    model->setObjectsAdded(ids, true);
    return model;
}

// Target images of one size, 3 by 2 unless told otherwise. Only the colour image's space can be
// chosen; ids, slices and depths have one component per pixel.
struct Images
{
    zebTypes::tPointer<cImage<unsigned char>> color;
    zebTypes::tPointer<cImage<short>> ids;
    zebTypes::tPointer<cImage<short>> slices;
    zebTypes::tPointer<cImage<float>> depths;

    explicit Images(const cColorSpace* space = cColorSpace::RGBA_COLOR_SPACE.get(), int width = 3, int height = 2)
    {
        zebTypes::tPointer<cDefaultImageFactory<unsigned char>> bytes(new cDefaultImageFactory<unsigned char>());
        zebTypes::tPointer<cDefaultImageFactory<short>> shorts(new cDefaultImageFactory<short>());
        zebTypes::tPointer<cDefaultImageFactory<float>> floats(new cDefaultImageFactory<float>());
        color = bytes->createImage(space, width, height);
        ids = shorts->createImage(cColorSpace::G_COLOR_SPACE.get(), width, height);
        slices = shorts->createImage(cColorSpace::G_COLOR_SPACE.get(), width, height);
        depths = floats->createImage(cColorSpace::G_COLOR_SPACE.get(), width, height);
    }
    // This and the other whole-image readers take exactly six values, so they fit the default size
    // only; the test with a larger image reads its buffer directly.
    std::vector<short> idValues() const { return {ids->getDataBuffer()->getData(), ids->getDataBuffer()->getData() + 6}; }
    std::vector<short> sliceValues() const
    {
        return {slices->getDataBuffer()->getData(), slices->getDataBuffer()->getData() + 6};
    }
    std::vector<float> depthValues() const
    {
        return {depths->getDataBuffer()->getData(), depths->getDataBuffer()->getData() + 6};
    }
    std::vector<unsigned int> integerDepths() const
    {
        std::vector<unsigned int> out(6);
        // Integer depths are written into the float image as raw bits. Copying the 24 bytes, six
        // values of four, reads them back without a numeric conversion.
        std::memcpy(out.data(), depths->getDataBuffer()->getData(), 24);
        return out;
    }
    std::string pixel(int i) const
    {
        // Four bytes per pixel, so this works for the RGBA image only; the BGR test steps by three
        // itself.
        const unsigned char* p = color->getBytes() + 4 * i;
        return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]) + "," +
               std::to_string(p[3]);
    }
};

float depthOf(float d)
{
    // Sends the depth through the same 16-bit word as the streams, which allows exact comparison:
    // 0.75 is not a multiple of 1/65535 and would not come back unchanged.
    return cRenderedAngleImageGenerator::depthValue(depthWord(d));
}

class ImageGeneratorTest : public PoolFixture
{
};

TEST_F(ImageGeneratorTest, TheStateModelPeelsAwayRemovedStructures)
{
    zebTypes::tPointer<cRenderedAngle> angle(angleOf(PIXELS));
    Images images;
    // 5 removed: pixels show what lies behind it.
    zebTypes::tPointer<tModel> model(modelWith({7, 9, 12}));
    cRenderedAngleImageGenerator::renderImages(angle.get(), images.color.get(), images.ids.get(), images.slices.get(),
                                               images.depths.get(), model.get(), false);
    // The second pixel has only layer 5 and goes empty. The third falls back from 5 to 7, and the
    // fourth passes over -3 to 7. The last has 7, 9 and 12 left and takes 7, the first in order,
    // not all of them.
    EXPECT_EQ(images.idValues(), std::vector<short>({0, 0, 7, 7, 9, 7}));
    EXPECT_EQ(images.sliceValues(), std::vector<short>({0, 0, 22, 32, 41, 52}));
    EXPECT_EQ(images.depthValues(),
              std::vector<float>({1.0f, 1.0f, depthOf(0.75f), depthOf(0.2f), depthOf(0.9f), depthOf(0.4f)}));
    EXPECT_EQ(images.pixel(0), "0,0,0,0");
    EXPECT_EQ(images.pixel(1), "0,0,0,0");
    // Each colour component has five bits and is multiplied by 8, so a full one gives 31 × 8 =
    // 248, not 255. In 0x07C0 only the five green bits are set.
    EXPECT_EQ(images.pixel(2), "248,248,248,255");
    EXPECT_EQ(images.pixel(3), "0,248,0,255");

    // Everything present: the outer layers; a negative id is never chosen.
    model = modelWith({5, 7, 9, 12});
    cRenderedAngleImageGenerator::renderImages(angle.get(), images.color.get(), images.ids.get(), images.slices.get(),
                                               images.depths.get(), model.get(), false);
    EXPECT_EQ(images.idValues(), std::vector<short>({0, 5, 5, 7, 9, 5}));
    EXPECT_EQ(images.pixel(1), "248,0,0,255");
    // In 0x8421 each component is 16, which gives 128. Alpha does not come from the word's lowest
    // bit: 0xF800 has it clear and is opaque all the same.
    EXPECT_EQ(images.pixel(2), "128,128,128,255");
    // Nothing present: cleared images, far depth, no colour.
    model = modelWith({});
    cRenderedAngleImageGenerator::renderImages(angle.get(), images.color.get(), images.ids.get(), images.slices.get(),
                                               images.depths.get(), model.get(), true);
    EXPECT_EQ(images.idValues(), std::vector<short>(6, 0));
    // The last argument switches to integer depths, where far is all bits set instead of 1.0.
    EXPECT_EQ(images.integerDepths(), std::vector<unsigned int>(6, 0xFFFFFFFFu));
    EXPECT_EQ(images.pixel(5), "0,0,0,0");
    // No model: nothing at all.
    images.ids->getDataBuffer()->fill(99);
    cRenderedAngleImageGenerator::renderImages(angle.get(), nullptr, images.ids.get(), nullptr, nullptr, nullptr, false);
    EXPECT_EQ(images.idValues(), std::vector<short>(6, 99));
}

TEST_F(ImageGeneratorTest, LayerIndicesAndTheOuterSurface)
{
    zebTypes::tPointer<cRenderedAngle> angle(angleOf(PIXELS));
    Images images;
    // Index -1 and index 0 both mean the outermost layer.
    for (const short index : {short(-1), short(0)}) {
        cRenderedAngleImageGenerator::renderLayerImages(angle.get(), images.color.get(), images.ids.get(),
                                                        images.slices.get(), images.depths.get(), index, false);
        // Without a model a negative id is written as it is.
        EXPECT_EQ(images.idValues(), std::vector<short>({0, 5, 5, -3, 9, 5})) << index;
        // The word 0x0001 has no colour bits, so the pixel is black but opaque, unlike the empty
        // pixels with alpha 0.
        EXPECT_EQ(images.pixel(3), "0,0,0,255");
    }
    // Index 2 is the third layer, which only the fourth and the last pixel have. The others end up
    // at 0 although the calls before wrote ids there: each call clears first.
    cRenderedAngleImageGenerator::renderLayerImages(angle.get(), images.color.get(), images.ids.get(),
                                                    images.slices.get(), images.depths.get(), 2, false);
    EXPECT_EQ(images.idValues(), std::vector<short>({0, 0, 0, 9, 0, 9}));
    EXPECT_EQ(images.sliceValues(), std::vector<short>({0, 0, 0, 33, 0, 53}));
    EXPECT_EQ(images.pixel(3), "0,0,248,255");
}

TEST_F(ImageGeneratorTest, DepthValues)
{
    EXPECT_FLOAT_EQ(cRenderedAngleImageGenerator::depthValue(32768), 32768.0f / 65535.0f);
    // A word of 0 means far, not near: it gives the same 1.0 as the largest word.
    EXPECT_EQ(cRenderedAngleImageGenerator::depthValue(0), 1.0f);
    EXPECT_EQ(cRenderedAngleImageGenerator::depthValue(65535), 1.0f);
    EXPECT_EQ(cRenderedAngleImageGenerator::integerDepthValue(0), 0xFFFFFFFFu);
    EXPECT_EQ(cRenderedAngleImageGenerator::integerDepthValue(65535), 0xFFFFFFFFu);
    // The fraction is scaled by 2 to the power of 32. For the word 65535 this would be 4294967296,
    // one more than 32 bits hold, so the far value is 0xFFFFFFFF instead.
    EXPECT_EQ(cRenderedAngleImageGenerator::integerDepthValue(32768),
              static_cast<unsigned int>(static_cast<double>(32768.0f / 65535.0f) * 4294967296.0));
}

TEST_F(ImageGeneratorTest, MissingInputsAndOtherColourSpaces)
{
    zebTypes::tPointer<cRenderedAngle> angle(angleOf(PIXELS));
    zebTypes::tPointer<tModel> model(modelWith({5, 7, 9, 12}));
    // No sample buffer: colour and ids cleared to 0, the depth image to 0 too (not far).
    {
        Images images;
        // Filled with 0.5 first, so that clearing, writing the far value and leaving alone can be
        // told apart.
        images.depths->getDataBuffer()->fill(0.5f);
        zebTypes::tPointer<cRenderedAngle> empty(new cRenderedAngle());
        cRenderedAngleImageGenerator::renderImages(empty.get(), images.color.get(), images.ids.get(), nullptr,
                                                   images.depths.get(), model.get(), false);
        EXPECT_EQ(images.depthValues(), std::vector<float>(6, 0.0f));
    }
    // No depth buffer: the depth image is left alone; colour and ids are written.
    {
        Images images;
        images.depths->getDataBuffer()->fill(0.5f);
        // The angle is shared by the blocks that follow, so they run without depths as well.
        angle->setDepthData(nullptr);
        cRenderedAngleImageGenerator::renderImages(angle.get(), images.color.get(), images.ids.get(), nullptr,
                                                   images.depths.get(), model.get(), false);
        EXPECT_EQ(images.depthValues(), std::vector<float>(6, 0.5f));
        EXPECT_EQ(images.idValues(), std::vector<short>({0, 5, 5, 7, 9, 5}));
    }
    // A grey colour image: nothing of the combined step is written; the slice image is.
    {
        Images images(cColorSpace::G_COLOR_SPACE.get());
        images.ids->getDataBuffer()->fill(42);
        cRenderedAngleImageGenerator::renderImages(angle.get(), images.color.get(), images.ids.get(),
                                                   images.slices.get(), images.depths.get(), model.get(), false);
        EXPECT_EQ(images.idValues(), std::vector<short>(6, 42));
        // Slices are written in a pass of their own, which does not need the colour image. The
        // state model still applies there: the fourth pixel shows 32, as its first layer has a
        // negative id.
        EXPECT_EQ(images.sliceValues(), std::vector<short>({0, 11, 21, 32, 41, 51}));
    }
    // BGR colour: the components in the space's order.
    {
        Images images(cColorSpace::BGR_COLOR_SPACE.get());
        cRenderedAngleImageGenerator::renderLayerImages(angle.get(), images.color.get(), nullptr, nullptr, nullptr, 0,
                                                        false);
        // BGR has three bytes per pixel, so this is the second pixel. Its pure red 0xF800 ends up
        // in the last byte.
        const unsigned char* p = images.color->getBytes() + 3;
        EXPECT_EQ(std::vector<int>({p[0], p[1], p[2]}), std::vector<int>({0, 0, 248}));
    }
}

TEST_F(ImageGeneratorTest, BrokenRecordsNeverReadPastTheBuffers)
{
    // Counts that disagree between the streams, and a sample record cut short.
    Streams s = encode(PIXELS, false, false, 0);
    // Only the third pixel has a layer in these depth and slice streams, while the samples have
    // layers for all but the first.
    const Streams fewer = encode({{}, {}, {{5, 0x8421, 0.25f, 21}}, {}, {}, {}}, false, false, 0);
    zebTypes::tPointer<cRenderedAngle> angle(new cRenderedAngle());
    // Six bytes are three shorts, so the four layers announced by the last record no longer fit
    // into the buffer.
    angle->setData(bufferOf(s.samples.substr(0, s.samples.size() - 6)));
    angle->setDepthData(bufferOf(fewer.depths));
    angle->setSliceData(bufferOf(fewer.slices));
    zebTypes::tPointer<tModel> model(modelWith({5, 7, 9, 12}));
    Images images;
    cRenderedAngleImageGenerator::renderImages(angle.get(), images.color.get(), images.ids.get(), images.slices.get(),
                                               images.depths.get(), model.get(), false);
    // The sixth record runs past the end: the pass stops there; depths and slices the other
    // records lack stay cleared.
    EXPECT_EQ(images.idValues(), std::vector<short>({0, 5, 5, 7, 9, 0}));
    // The second pixel has a sample layer but no depth layer, so its depth keeps the cleared far
    // value. The third pixel's records agree, and its depth comes through.
    EXPECT_EQ(images.depthValues()[1], 1.0f);
    EXPECT_EQ(images.depthValues()[2], depthOf(0.25f));
    // Images larger than the records: the rest keeps its cleared values.
    Images large(cColorSpace::RGBA_COLOR_SPACE.get(), 5, 4);
    cRenderedAngleImageGenerator::renderLayerImages(angle.get(), large.color.get(), large.ids.get(),
                                                    large.slices.get(), large.depths.get(), 0, false);
    // The last of 5 × 4 = 20 pixels, far beyond the six records.
    EXPECT_EQ(large.ids->getDataBuffer()->getData()[19], 0);
}

TEST_F(ImageGeneratorTest, UpdateFlagsMarkEveryPass)
{
    zebTypes::tPointer<cRenderedAngle> angle(angleOf(PIXELS));
    Images images;
    struct cFlagLog : public cPropertyChangeListener
    {
        void propertyChange(cPropertyChangeEvent* event) override
        {
            // The event's source is the flag itself, so its new value tells whether a pass begins
            // or ends.
            log += dynamic_cast<cBoolean*>(event->getSource())->get() ? "+" : "-";
        }
        std::string log;
    };
    zebTypes::tPointer<cFlagLog> log(new cFlagLog());
    images.color->getDataBuffer()->getUpdateFlag()->addPropertyChangeListener(log.get());
    images.ids->getDataBuffer()->getUpdateFlag()->addPropertyChangeListener(log.get());
    images.depths->getDataBuffer()->getUpdateFlag()->addPropertyChangeListener(log.get());
    cRenderedAngleImageGenerator::renderLayerImages(angle.get(), images.color.get(), images.ids.get(), nullptr,
                                                    images.depths.get(), 0, false);
    // All three flags are raised before the first is lowered, so a listener never sees one image
    // finished while another is still unmarked.
    EXPECT_EQ(log->log, "+++---");
}

} // namespace
