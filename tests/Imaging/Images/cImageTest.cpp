/*
 * Covers cImage as the owner of a sample model and a data buffer: creation through the default
 * factory, copying, repadding and colour conversion. The listener tests attach a counting
 * cImageListener to an image and change the flag, the model or the buffer, to see which changes
 * are reported. They also show that the listener moves on to a replaced buffer and drops the image
 * when it goes away.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Imaging/Images/cImage.h"
#include "Imaging/Images/cImageConversion.h"
#include "Imaging/Images/cImageFactory.h"
#include "Imaging/Images/cImageListener.h"

#include "Imaging/support/PoolFixture.h"

using namespace zebImaging;

namespace {

class ImageTest : public cPoolFixture
{
};

// Counts notifications by kind. The inherited constructor takes the mask of what to listen to, and
// setImage() attaches the recorder.
class cRecorder : public cImageListener<unsigned char>
{
public:
    using cImageListener::cImageListener;
    void sampleModelChanged(zebCore::cPropertyChangeEvent*) override { ++models; }
    void dataBufferChanged(zebCore::cPropertyChangeEvent*) override { ++buffers; }
    int models = 0;
    int buffers = 0;
};

} // namespace

TEST_F(ImageTest, TheDefaultFactoryMakesPlainImagesInBothForms)
{
    cDefaultImageFactory<short> factory;
    zebTypes::tPointer<cImage<short>> image(factory.createImage(cColorSpace::G_COLOR_SPACE.get(), 4, 3));
    ASSERT_TRUE(image);
    EXPECT_NE(dynamic_cast<cPixelInterleavedSampleModel<short>*>(image->getSampleModel()), nullptr);
    EXPECT_EQ(image->getDimensions()->x, 4);
    EXPECT_EQ(image->getDimensions()->y, 3);
    EXPECT_EQ(image->getDataBuffer()->getCount(), 12);
    EXPECT_EQ(image->getScale()->x, 1.0f);
    EXPECT_EQ(image->getPixelSize().y, 1.0f);
    // 4 * 3 elements of a two-byte short make 24 bytes.
    EXPECT_EQ(image->getByteCount(), 24);
    const zebMath::cDimension2<int> size(2, 5);
    EXPECT_EQ(factory.createImage(cColorSpace::G_COLOR_SPACE.get(), &size)->getDataBuffer()->getCount(), 10);
    // Unusable arguments give null: no colour space, no dimensions, or a negative side.
    EXPECT_EQ(factory.createImage(nullptr, 4, 3), nullptr);
    EXPECT_EQ(factory.createImage(cColorSpace::G_COLOR_SPACE.get(), nullptr), nullptr);
    EXPECT_EQ(factory.createImage(cColorSpace::G_COLOR_SPACE.get(), -1, 3), nullptr);
    // A layout whose element count does not fit an int is refused.
    cDefaultImageFactory<float> floats;
    // 65536 * 65536 * 4 components is 2^34 elements, far above the int limit of 2^31 - 1; a
    // product taken in 32 bits would wrap to 0.
    EXPECT_EQ(floats.createImage(cColorSpace::RGBA_COLOR_SPACE.get(), 65536, 65536), nullptr);
}

TEST_F(ImageTest, ACopyHasNewModelAndCopiedBytes)
{
    cDefaultImageFactory<unsigned char> factory;
    zebTypes::tPointer<cImage<unsigned char>> image(factory.createImage(cColorSpace::RGB_COLOR_SPACE.get(), 2, 2));
    image->getBytes()[5] = 42;
    // Scale and pixel size are moved off their default of 1, otherwise the copy could pass without
    // carrying them over.
    const float scale[2] = {0.5f, 2.0f};
    image->getScale()->setValues(scale, 2);
    image->setPixelSize(0.33f, 1.0f);
    zebTypes::tPointer<cImage<unsigned char>> copy(new cImage<unsigned char>(*image));
    EXPECT_NE(copy->getSampleModel(), image->getSampleModel());
    EXPECT_NE(copy->getDataBuffer(), image->getDataBuffer());
    EXPECT_EQ(copy->getBytes()[5], 42);
    EXPECT_EQ(copy->getScale()->y, 2.0f);
    EXPECT_NE(copy->getScale(), image->getScale());
    EXPECT_FLOAT_EQ(copy->getPixelSize().x, 0.33f);
}

TEST_F(ImageTest, PaddingRulesMoveThePixelsIntoTheNewLayout)
{
    cDefaultImageFactory<unsigned char> factory;
    zebTypes::tPointer<cImage<unsigned char>> image(factory.createImage(cColorSpace::RGB_COLOR_SPACE.get(), 3, 3));
    // The 27 pixel bytes get the values 1 to 27, never 0, so they cannot be confused with the
    // zeroed padding checked below.
    for (int i = 0; i < 27; ++i)
        image->getBytes()[i] = static_cast<unsigned char>(i + 1);
    zebTypes::tPointer<zebCore::cBoolean> flag(image->getDataBuffer()->getUpdateFlag());
    cRecorder recorder(cRecorder::SAMPLE_MODEL_LISTENING | cRecorder::DATA_BUFFER_LISTENING);
    recorder.setImage(image);
    ASSERT_TRUE(image->setPaddingRules(cPaddingRuleType::POWER_OF_2_PADDING_RULE.get(),
                                       cPaddingRuleType::POWER_OF_2_PADDING_RULE.get()));
    // Padding counts pixels and rows, not bytes: 3 pixels become 4, so a row takes 12 bytes, and 3
    // rows become 4, giving 48.
    EXPECT_EQ(image->getRowStride(), 12);
    EXPECT_EQ(image->getByteCount(), 48);
    // The flag object survives the new layout, so code that holds on to it still follows the
    // image's buffer.
    EXPECT_EQ(image->getDataBuffer()->getUpdateFlag(), flag.get());
    // Rows move from a distance of 9 bytes to 12: the first byte of row 1, value 10, goes from
    // index 9 to index 12.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(image->getBytes()[row * 12 + i], row * 9 + i + 1);
    EXPECT_EQ(image->getBytes()[9], 0);
    // Two rules change in one call, so the number of model events is left open, but the buffer
    // must be reported exactly once.
    EXPECT_GT(recorder.models, 0);
    EXPECT_EQ(recorder.buffers, 1);
}

TEST_F(ImageTest, TheListenerFollowsReplacementsAndSwitches)
{
    cDefaultImageFactory<unsigned char> factory;
    zebTypes::tPointer<cImage<unsigned char>> image(factory.createImage(cColorSpace::RGB_COLOR_SPACE.get(), 2, 2));
    cRecorder recorder(cRecorder::DATA_BUFFER_LISTENING);
    recorder.setImage(image);
    image->getDataBuffer()->getUpdateFlag()->set(true);
    image->getDataBuffer()->getUpdateFlag()->set(false);
    image->getSampleModel()->getBottomUp()->set(true); // not followed
    EXPECT_EQ(recorder.buffers, 2);
    EXPECT_EQ(recorder.models, 0);

    // Held here so that the old buffer outlives its replacement and can be changed to prove nobody
    // listens any more.
    zebTypes::tPointer<cDataBuffer<unsigned char>> old(image->getDataBuffer());
    image->setDataBuffer(new cDataBuffer<unsigned char>(12));
    // The replacement itself counts as one change, in addition to the two flag changes before it.
    EXPECT_EQ(recorder.buffers, 3);
    old->getUpdateFlag()->set(true); // the old buffer is no longer followed
    image->getDataBuffer()->getUpdateFlag()->set(true);
    EXPECT_EQ(recorder.buffers, 4);

    // Listening can be switched on while attached. The earlier bottom-up change is not reported
    // afterwards, so the count starts with the next one.
    recorder.setSampleModelListenerEnabled(true);
    image->getSampleModel()->getBottomUp()->set(false);
    EXPECT_EQ(recorder.models, 1);
    recorder.setDataBufferListenerEnabled(false);
    image->getDataBuffer()->getUpdateFlag()->set(false);
    EXPECT_EQ(recorder.buffers, 4);

    // The image goes: the listener lets go of it.
    image = nullptr;
    // The pool may still hold references to the image, so dropping the pointer alone need not
    // destroy it.
    zebCore::cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(recorder.getImage(), nullptr);
}

TEST_F(ImageTest, ConversionMakesANewImageInTheRequestedSpace)
{
    cDefaultImageFactory<unsigned char> factory;
    zebTypes::tPointer<cImage<unsigned char>> image(factory.createImage(cColorSpace::RGB_COLOR_SPACE.get(), 2, 1));
    const unsigned char rgb[6] = {1, 2, 3, 4, 5, 6};
    std::memcpy(image->getBytes(), rgb, 6);
    zebTypes::tPointer<cImage<unsigned char>> bgra(
        cImageConversion::createConvertedImage(image, cColorSpace::BGRA_COLOR_SPACE.get()));
    ASSERT_TRUE(bgra);
    // Each pixel has its outer channels swapped and gets full alpha: 1, 2, 3 becomes 3, 2, 1, 255.
    const unsigned char expected[8] = {3, 2, 1, 255, 6, 5, 4, 255};
    EXPECT_EQ(std::memcmp(bgra->getBytes(), expected, 8), 0);
    EXPECT_EQ(bgra->getColorSpace(), cColorSpace::BGRA_COLOR_SPACE.get());
    EXPECT_EQ(image->getColorSpace(), cColorSpace::RGB_COLOR_SPACE.get());

    // Asking for the space the image already has still gives a separate buffer, so callers may
    // change the result without touching the source.
    zebTypes::tPointer<cImage<unsigned char>> same(
        cImageConversion::createConvertedImage(image, cColorSpace::RGB_COLOR_SPACE.get()));
    ASSERT_TRUE(same);
    EXPECT_NE(same->getDataBuffer(), image->getDataBuffer());
    EXPECT_EQ(std::memcmp(same->getBytes(), rgb, 6), 0);

    // Colour to grey is not a supported conversion; it yields null, as a missing space or image
    // does.
    EXPECT_EQ(cImageConversion::createConvertedImage(image, cColorSpace::G_COLOR_SPACE.get()), nullptr);
    EXPECT_EQ(cImageConversion::createConvertedImage(image, nullptr), nullptr);
    EXPECT_EQ(cImageConversion::createConvertedImage(nullptr, cColorSpace::RGB_COLOR_SPACE.get()), nullptr);
}
