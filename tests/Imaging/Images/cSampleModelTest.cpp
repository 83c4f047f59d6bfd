/*
 * Checks how a pixel-interleaved sample model maps picture coordinates to positions in a data
 * buffer. Size, colour space, padding rules and the bottom-up flag together give the row stride
 * and buffer size, and the accessors build on these. Rows are numbered from the bottom of the
 * picture whichever way they are stored. The model owns no pixels: the buffer is passed to each
 * access, which is why one too small for the layout has to be handled as well.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Imaging/Images/cPaddingRuleType.h"
#include "Imaging/Images/cPixelInterleavedSampleModel.h"

#include "Imaging/support/PoolFixture.h"

using namespace zebImaging;
using zebMath::cDimension2;

namespace {

class SampleModelTest : public cPoolFixture
{
};

} // namespace

TEST_F(SampleModelTest, StridesAndBufferSizeFollowTheLayout)
{
    struct sCase
    {
        int width, height;
        const cColorSpace* space;
        const cPaddingRuleType* scanline;
        const cPaddingRuleType* plane;
        int rowStride;  // bytes
        long long bytes; // rows and padding rows
    };
    const auto* none = cPaddingRuleType::NONE_PADDING_RULE.get();
    const auto* word = cPaddingRuleType::WORD_BOUNDARY_PADDING_RULE.get();
    const auto* dword = cPaddingRuleType::DWORD_BOUNDARY_PADDING_RULE.get();
    const auto* pow2 = cPaddingRuleType::POWER_OF_2_PADDING_RULE.get();
    const cColorSpace* rgb = cColorSpace::RGB_COLOR_SPACE.get();
    const cColorSpace* rgba = cColorSpace::RGBA_COLOR_SPACE.get();
    const cColorSpace* g = cColorSpace::G_COLOR_SPACE.get();
    // With RGB and a width of 5, a row has 15 bytes; word and dword boundaries both round it up to
    // 16. The dword plane rule adds no row there, since 3 * 16 = 48 is already a multiple of 4.
    // The last case is a power of two on both sides and must stay as it is.
    const sCase cases[] = {
        {5, 3, rgb, none, none, 15, 45},
        {5, 3, rgb, word, none, 16, 48},
        {5, 3, rgb, dword, dword, 16, 48},
        {3, 2, g, dword, none, 4, 8},
        // A 300 x 200 image is uploaded as 512 x 256.
        {300, 200, rgba, pow2, pow2, 512 * 4, 512 * 4 * 256},
        {256, 64, rgba, pow2, pow2, 256 * 4, 256 * 4 * 64},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.scanline->toString().toStdString() + " " + std::to_string(c.width));
        cPixelInterleavedSampleModel<unsigned char> model(cDimension2<int>(c.width, c.height), c.space);
        model.setPaddingRules(c.scanline, c.plane);
        // The row length leaves padding out, while the stride includes it.
        EXPECT_EQ(model.getRowLength(), c.width * c.space->getComponentCount());
        EXPECT_EQ(model.getRowStride(), c.rowStride);
        EXPECT_EQ(model.getByteCount(), c.bytes);
        // Byte count and element count agree here only because the samples are single bytes; the
        // float model below separates them.
        EXPECT_EQ(model.getBufferSize(), c.bytes);
        EXPECT_EQ(model.createDataBuffer()->getCount(), c.bytes);
    }
    // Wider samples: the buffer counts elements.
    cPixelInterleavedSampleModel<float> floats(cDimension2<int>(3, 2), g);
    // The pixel stride is in bytes, 4 for one float, while the buffer size counts 3 * 2 = 6
    // elements.
    EXPECT_EQ(floats.getPixelStride(), 4);
    EXPECT_EQ(floats.getBufferSize(), 6);
}

TEST_F(SampleModelTest, RowsCountFromTheBottomOfThePicture)
{
    cPixelInterleavedSampleModel<short> model(cDimension2<int>(2, 3), cColorSpace::G_COLOR_SPACE.get());
    zebTypes::tPointer<cDataBuffer<short>> buffer(model.createDataBuffer());
    const short row0[2] = {1, 2};
    // Row 0 is the bottom one, stored at (3 - 1 - 0) * 2 = 4 elements from the start.
    ASSERT_TRUE(model.writeRow(buffer, 0, row0));
    // Not bottom-up: the picture's bottom row is stored last.
    EXPECT_EQ(buffer->getData()[4], 1);
    short sample = 0;
    model.getSample(buffer, 1, 0, sample);
    EXPECT_EQ(sample, 2);
    // Changing the flag on the model moves nothing in the buffer; it only changes how rows are
    // numbered. The samples written as row 0 are now found in row 2.
    model.getBottomUp()->set(true);
    model.getSample(buffer, 1, 2, sample);
    EXPECT_EQ(sample, 2);
    short pixel = 0;
    EXPECT_TRUE(model.readPixel(buffer, 0, 2, &pixel));
    EXPECT_EQ(pixel, 1);
    // A null target, an x equal to the width and a row equal to the height are all refused, so the
    // valid ranges end one below the sizes.
    EXPECT_FALSE(model.readPixel(buffer, 0, 2, nullptr));
    EXPECT_FALSE(model.readPixel(buffer, 2, 0, &pixel));
    EXPECT_FALSE(model.writeRow(buffer, 3, row0));
    // Outside the picture getSample() stores 0 rather than leaving the earlier 2 in place.
    model.getSample(buffer, 0, -1, sample);
    EXPECT_EQ(sample, 0);
}

TEST_F(SampleModelTest, AccessStopsAtTheEndOfASmallerBuffer)
{
    cPixelInterleavedSampleModel<unsigned char> model(cDimension2<int>(4, 4), cColorSpace::RGB_COLOR_SPACE.get());
    // The layout needs four rows of 12 bytes; this buffer has 24, enough for two.
    zebTypes::tPointer<cDataBuffer<unsigned char>> small(new cDataBuffer<unsigned char>(12 * 2));
    // Stored rows 0 and 1 are there; rows 2 and 3 (the picture's bottom) are not.
    EXPECT_NE(model.getRowAddress(small, 3), nullptr);
    EXPECT_NE(model.getRowAddress(small, 2), nullptr);
    EXPECT_EQ(model.getRowAddress(small, 1), nullptr);
    EXPECT_EQ(model.getRowAddress(small, 0), nullptr);
    std::vector<unsigned char> row(12, 7);
    // The source row is complete, so the refusal comes from the target buffer alone.
    EXPECT_FALSE(model.writeRow(small, 0, row.data()));
}

TEST_F(SampleModelTest, CopyRowsConvertsSpacesAndFollowsEachModelsFlag)
{
    cPixelInterleavedSampleModel<unsigned char> from(cDimension2<int>(2, 2), cColorSpace::RGB_COLOR_SPACE.get());
    zebTypes::tPointer<cDataBuffer<unsigned char>> fromBuffer(from.createDataBuffer());
    const unsigned char pixels[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}; // stored top row first
    std::memcpy(fromBuffer->getData(), pixels, 12);

    cPixelInterleavedSampleModel<unsigned char> to(cDimension2<int>(2, 2), cColorSpace::BGRA_COLOR_SPACE.get());
    to.getBottomUp()->set(true);
    // A width of 2 is already a power of two, so the stride stays at 8 bytes and the 16 expected
    // bytes are contiguous.
    to.setPaddingRules(cPaddingRuleType::POWER_OF_2_PADDING_RULE.get(), cPaddingRuleType::NONE_PADDING_RULE.get());
    zebTypes::tPointer<cDataBuffer<unsigned char>> toBuffer(to.createDataBuffer());
    ASSERT_TRUE(to.copyRows(toBuffer, &from, fromBuffer, 0, 2));
    // The picture stays upright: the bottom row (7..12) is stored first in the bottom-up model.
    const unsigned char expected[16] = {9, 8, 7, 255, 12, 11, 10, 255, 3, 2, 1, 255, 6, 5, 4, 255};
    EXPECT_EQ(std::memcmp(toBuffer->getData(), expected, 16), 0);

    cPixelInterleavedSampleModel<unsigned char> grey(cDimension2<int>(2, 2), cColorSpace::G_COLOR_SPACE.get());
    zebTypes::tPointer<cDataBuffer<unsigned char>> greyBuffer(grey.createDataBuffer());
    // As with whole images, there is no conversion from colour to grey.
    EXPECT_FALSE(grey.copyRows(greyBuffer, &from, fromBuffer, 0, 2));
    // The last two arguments are the first row and the number of rows: 1 and 2 would need a row 2,
    // which a picture of two rows does not have.
    EXPECT_FALSE(to.copyRows(toBuffer, &from, fromBuffer, 1, 2));
}

TEST_F(SampleModelTest, CopiesAreIndependentAndChangesAreReported)
{
    cPixelInterleavedSampleModel<unsigned char> model(cDimension2<int>(3, 2), cColorSpace::RGB_COLOR_SPACE.get());
    // Scanline padding can also be set directly in bytes: 3 * 3 + 5 = 14, and the copy has to
    // carry it over.
    model.getScanlinePadding()->set(5);
    zebTypes::tPointer<cSampleModel<unsigned char>> copy(model.createCopy());
    EXPECT_NE(dynamic_cast<cPixelInterleavedSampleModel<unsigned char>*>(copy.get()), nullptr);
    EXPECT_EQ(copy->getRowStride(), 14);
    EXPECT_NE(copy->getDimensions(), model.getDimensions());

    struct cCount : zebCore::cPropertyChangeListener
    {
        void propertyChange(zebCore::cPropertyChangeEvent* event) override { properties.push_back(event->getProperty()); }
        std::vector<const zebCore::cProperty*> properties;
    } count;
    // Added after the padding was set, so that change is not in the list.
    model.addPropertyChangeListener(&count);
    model.getBottomUp()->set(true);
    // Index 0 is the width. A change inside the dimensions object is reported by the model under
    // its own DIMENSIONS_PROPERTY.
    model.getDimensions()->setValue(0, 4);
    model.setColorSpace(cColorSpace::BGR_COLOR_SPACE.get());
    EXPECT_FALSE(model.setColorSpace(nullptr));
    // Properties are compared by address and in order. The refused null colour space must not add
    // a fourth entry.
    const std::vector<const zebCore::cProperty*> expected = {
        cSampleModel<unsigned char>::BOTTOM_UP_PROPERTY, cSampleModel<unsigned char>::DIMENSIONS_PROPERTY,
        cSampleModel<unsigned char>::COLOR_SPACE_PROPERTY};
    EXPECT_EQ(count.properties, expected);
    // The listener is a local declared after the model and is destroyed first, so it is removed
    // while both still exist.
    model.removePropertyChangeListener(&count);
}
