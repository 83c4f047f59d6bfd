/*
 * Exercises the convenience forms of the overlay renderer through a subclass that writes some of
 * the primitives it receives down as text. A test calls a form taking floats, a rectangle or an
 * image, then compares the recorded strings with the expected ones in one go, so order and number
 * count as well as arguments. A call that must draw nothing shows as the absence of an entry. The
 * starting state and the shift of rectangles by the renderer's origin are read back directly,
 * without the recorder's list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"
#include "Imaging/Color/cColorSpace.h"
#include "Imaging/Images/cImage.h"
#include "Imaging/Images/cPixelInterleavedSampleModel.h"
#include "UI/Overlay/cOverlayControlRenderer.h"

using zebUI::cOverlayControlRenderer;

namespace {

// Writes down the primitives it is asked for.
class cRecorder : public cOverlayControlRenderer
{
public:
    // There is no view behind the recorder. The overridden primitives do without one, and the
    // first test expects getView() to answer null.
    cRecorder()
        : cOverlayControlRenderer(nullptr)
    {
    }

    using cOverlayControlRenderer::createTranslatedRectangle;
    using cOverlayControlRenderer::drawImage;
    using cOverlayControlRenderer::drawLine;
    using cOverlayControlRenderer::fillRectangle;

    void beginRendering() override {}
    void endRendering() override {}
    void drawLine(const int& width, const int& x1, const int& y1, const int& x2, const int& y2) override
    {
        note("line", {width, x1, y1, x2, y2});
    }
    void drawPoint(const int&, const int&, const int&) override {}
    void fillRectangle(const int& x, const int& y, const int& width, const int& height, const int& style,
                       const bool& flag) override
    {
        // The flag is written as 1 or 0, so the last number of "fill 1 2 3 4 5 1" is the flag and
        // the 5 before it the style.
        note("fill", {x, y, width, height, style, flag ? 1 : 0});
    }
    void fillGradientRectangle(const int&, const int&, const int&, const int&, const zebMath::cColor4<float>*) override {}
    void drawOval(const int&, const int&, const int&, const int&) override {}
    void fillOval(const int&, const int&, const int&, const int&) override {}
    void drawRotatedImage(zebImaging::cImage<unsigned char>*, const int&, const int&, const int&, const int&,
                          const float&, const int&, const int&) override
    {
    }
    void drawImage(zebImaging::cImage<unsigned char>*, const int& x, const int& y, const int& width, const int& height,
                   const int& sourceX, const int& sourceY, const int& sourceWidth, const int& sourceHeight) override
    {
        // The image pointer is left out of the text; the source size at the end is what tells
        // which part of the image was asked for.
        note("image", {x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight});
    }
    zebMath::Vector2<int> getTextRegionSize(const zebUI::cTextRegion*) override { return {}; }
    void drawTextRegion(const zebUI::cTextRegion*) override {}

    std::vector<std::string> calls;

private:
    void note(const char* what, std::initializer_list<int> values)
    {
        std::string call = what;
        for (int value : values)
            call += " " + std::to_string(value);
        calls.push_back(call);
    }
};

class OverlayControlRendererTest : public ::testing::Test
{
protected:
    void SetUp() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
    void TearDown() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }

    // GoogleTest builds a new fixture for each test, so the list of calls starts empty every time.
    zebTypes::tPointer<cRecorder> renderer{new cRecorder()};
    // Giving the null a type selects the integer rectangle forms in the calls below.
    const zebMath::cRectangle<int>* noRectangle = nullptr;
};

} // namespace

TEST_F(OverlayControlRendererTest, StartsWhiteOpaqueAtTheOrigin)
{
    EXPECT_EQ(renderer->getView(), nullptr);
    EXPECT_FLOAT_EQ(renderer->getAlpha()->get(), 1.0f);
    EXPECT_EQ(renderer->getOrigin()->getLocation()->x, 0);
    EXPECT_EQ(renderer->getOrigin()->getSize()->x, 0);
    EXPECT_FLOAT_EQ(renderer->getColor()->x, 1.0f);
    EXPECT_FLOAT_EQ(renderer->getColor()->w, 1.0f);
}

// The derived forms reach the primitives with the arguments they stand for.
TEST_F(OverlayControlRendererTest, DerivedFormsDrawThroughThePrimitives)
{
    renderer->drawLine(1, 2, 3, 4);
    // The -1.5 tells truncation from rounding down: it must arrive as -1, where a floor would give
    // -2.
    renderer->drawLine(2.9f, 1.5f, -1.5f, 3.99f, 4.0f);
    // A width of 0.9 would truncate to 0, yet 1 is expected: the width is kept at 1 or more while
    // the coordinates still drop to 0.
    renderer->drawLine(0.9f, 0.9f, 10.9f, 0.9f);
    // An outline is four lines running from the top left corner along the top, down the right
    // side, back and up. The far corner is 10 + 30 = 40 and 20 + 40 = 60. The 2 is the line width;
    // the 7 and the flag leave no trace in the recorded lines.
    renderer->drawRectangle(10, 20, 30, 40, 2, 7, true);
    zebTypes::tPointer<zebMath::cRectangle<int>> box(new zebMath::cRectangle<int>(1, 2, 3, 4));
    renderer->drawRectangle(box.get(), 1, 0, false);
    // A null rectangle adds nothing to the list, for outlines here and for fills below.
    renderer->drawRectangle(noRectangle, 1, 0, false);
    renderer->fillRectangle(box.get(), 5, true);
    renderer->fillRectangle(noRectangle, 5, true);
    EXPECT_EQ(renderer->calls, (std::vector<std::string>{
                                   "line 1 1 2 3 4",
                                   "line 2 1 -1 3 4", // truncated toward zero
                                   "line 1 0 0 10 0",
                                   "line 2 10 20 40 20",
                                   "line 2 40 20 40 60",
                                   "line 2 40 60 10 60",
                                   "line 2 10 60 10 20",
                                   "line 1 1 2 4 2",
                                   "line 1 4 2 4 6",
                                   "line 1 4 6 1 6",
                                   "line 1 1 6 1 2",
                                   "fill 1 2 3 4 5 1",
                               }));
}

TEST_F(OverlayControlRendererTest, ImagesDrawWholeAtTheirOwnOrAGivenSize)
{
    // The sample model also makes the data buffer, so the buffer fits its 4 by 3 RGBA layout.
    auto* model = new zebImaging::cPixelInterleavedSampleModel<unsigned char>(
        zebMath::cDimension2<int>(4, 3), zebImaging::cColorSpace::RGBA_COLOR_SPACE.get());
    zebTypes::tPointer<zebImaging::cImage<unsigned char>> image(
        new zebImaging::cImage<unsigned char>(model, model->createDataBuffer()));
    renderer->drawImage(image.get(), 5, 6);
    // The given size changes the target alone: 40 by 30 is drawn from the whole 4 by 3 source.
    renderer->drawImage(image.get(), 5, 6, 40, 30);
    renderer->drawImage(nullptr, 5, 6);
    renderer->drawImage(nullptr, 5, 6, 40, 30);
    EXPECT_EQ(renderer->calls, (std::vector<std::string>{"image 5 6 4 3 0 0 4 3", "image 5 6 40 30 0 0 4 3"}));
}

TEST_F(OverlayControlRendererTest, TranslatedRectanglesMoveByTheOrigin)
{
    // Index 0 is x and index 1 is y, as the sums below show: 1.5 + 10 = 11.5 and 2.5 + 20 = 22.5.
    // The size stays as given.
    renderer->getOrigin()->getLocation()->setValue(0, 10);
    renderer->getOrigin()->getLocation()->setValue(1, 20);
    zebTypes::tPointer<zebMath::cRectangle<float>> given(new zebMath::cRectangle<float>(1.5f, 2.5f, 3.0f, 4.0f));
    zebTypes::tPointer<zebMath::cRectangle<float>> moved(renderer->createTranslatedRectangle(given.get()));
    EXPECT_FLOAT_EQ(moved->getLocation()->x, 11.5f);
    EXPECT_FLOAT_EQ(moved->getLocation()->y, 22.5f);
    EXPECT_FLOAT_EQ(moved->getSize()->x, 3.0f);
    EXPECT_FLOAT_EQ(moved->getSize()->y, 4.0f);
    // Null counts as an empty rectangle at zero, so the answer is the origin itself with no width.
    // The cast picks the float form.
    zebTypes::tPointer<zebMath::cRectangle<float>> empty(renderer->createTranslatedRectangle(static_cast<const zebMath::cRectangle<float>*>(nullptr)));
    EXPECT_FLOAT_EQ(empty->getLocation()->x, 10.0f);
    EXPECT_FLOAT_EQ(empty->getLocation()->y, 20.0f);
    EXPECT_FLOAT_EQ(empty->getSize()->x, 0.0f);
}
