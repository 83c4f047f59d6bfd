/*
 * Draws a 2 x 2 picture of four colours through the overlay renderer and checks both the pixels
 * read back and the billboard cache behind them. Draws are bracketed by beginRendering and
 * endRendering, and readBack must follow before pixels are compared. The first test covers
 * orientation, source regions and the origin; the second covers when cache entries are shared,
 * added and dropped.
 */
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <vector>

#include "Graphics/Drawers/cGLBillboard.h"
#include "Graphics/Objects/cBillboard.h"
#include "Graphics/Rendering/cGLOverlayControlRenderer.h"
#include "Graphics/View3D/cGraphicsView3D.h"
#include "Graphics/support/GLOverlayTestSupport.h"
#include "Imaging/Color/cColorSpace.h"
#include "Imaging/Images/cImage.h"
#include "Imaging/Images/cPixelInterleavedSampleModel.h"

using namespace zebGraphics;
using namespace glTest;
using zebTypes::tPointer;

namespace {

const tPixel OVERLAY_YELLOW = {255, 255, 0, 255};

// A 2 x 2 RGBA picture: red, green on top, blue, yellow below.
zebImaging::cImage<unsigned char>* picture()
{
    auto* model = new zebImaging::cPixelInterleavedSampleModel<unsigned char>(
        zebMath::cDimension2<int>(2, 2), zebImaging::cColorSpace::RGBA_COLOR_SPACE.get());
    auto* image = new zebImaging::cImage<unsigned char>(model, model->createDataBuffer());
    const tPixel topDown[4] = {RED, GREEN, BLUE, OVERLAY_YELLOW};
    for (int i = 0; i < 4; ++i) {
        // The colours are listed from the top, while the row passed here counts from the bottom: i
        // = 0 asks for row 1, i = 2 for row 0.
        const int stored = model->getStoredRow(1 - i / 2);
        for (int k = 0; k < 4; ++k)
            image->getBytes()[stored * model->getRowStride() + (i % 2) * 4 + k] =
                static_cast<unsigned char>(topDown[i][static_cast<std::size_t>(k)]);
    }
    return image;
}

class GLOverlayImageTest : public cGLOverlayTest
{
};

} // namespace

TEST_F(GLOverlayImageTest, ImagesAreDrawnUprightThroughCachedBillboards)
{
    tPointer<zebImaging::cImage<unsigned char>> image(picture());
    overlay->beginRendering();
    overlay->drawImage(image.get(), 0, 0, 32, 32, 0, 0, 2, 2);
    overlay->endRendering();
    readBack();
    // Each texel covers 16 x 16 pixels, so 8 and 24 are the middles of the four blocks, away from
    // the seams.
    EXPECT_EQ(at(8, 8), RED);
    EXPECT_EQ(at(24, 8), GREEN);
    EXPECT_EQ(at(8, 24), BLUE);
    EXPECT_EQ(at(24, 24), OVERLAY_YELLOW);
    EXPECT_EQ(at(40, 40), BLACK);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    // Fatal on failure, because the next line reads entry 0.
    ASSERT_EQ(overlay->getImageCacheSize(), 1);
    cGLBillboard* cached = overlay->getBillboardCache()->get(0);
    const auto* billboard = dynamic_cast<const cBillboard*>(cached->getGraphicsObject());
    ASSERT_NE(billboard, nullptr);
    EXPECT_EQ(billboard->getO(), nullptr);

    // A region of the image, moved by the origin: the green texel fills the rectangle.
    clear();
    // The origin moves the 16 x 16 rectangle to pixels 32 to 47 both ways.
    overlay->getOrigin()->setBounds(32, 32, 0, 0);
    overlay->beginRendering();
    overlay->drawImage(image.get(), 0, 0, 16, 16, 1, 0, 1, 1);
    overlay->endRendering();
    readBack();
    EXPECT_EQ(at(40, 40), GREEN);
    // Near the rectangle's corner the colour must still be pure green, with no neighbouring texel
    // mixed in.
    EXPECT_EQ(at(46, 33), GREEN);
    EXPECT_EQ(at(8, 8), BLACK);
    EXPECT_EQ(overlay->getImageCacheSize(), 1);
    // Another region of the same image reuses the same billboard object.
    EXPECT_EQ(overlay->getBillboardCache()->get(0), cached);
    EXPECT_EQ(matrixDepth(), 1);
}

TEST_F(GLOverlayImageTest, TheCacheKeepsOneBillboardPerLiveImageObject)
{
    tPointer<zebImaging::cImage<unsigned char>> first(picture());
    // Same pixels but a separate object, so it gets its own entry below.
    tPointer<zebImaging::cImage<unsigned char>> equal(picture());
    overlay->beginRendering();
    overlay->drawImage(first.get(), 0, 0, 8, 8, 0, 0, 2, 2);
    overlay->drawImage(first.get(), 8, 0, 8, 8, 0, 0, 2, 2);
    EXPECT_EQ(overlay->getImageCacheSize(), 1);
    overlay->drawRotatedImage(equal.get(), 16, 0, 8, 8, 90.0f, 4, 4);
    EXPECT_EQ(overlay->getImageCacheSize(), 2);
    overlay->endRendering();
    EXPECT_EQ(matrixDepth(), 1);

    // An image nobody else holds any more is dropped at the next lookup.
    equal = nullptr;
    // Lets go of references the autorelease pool may still hold, which would keep the image alive.
    zebCore::cMemoryManager::getInstance()->recyclePool();
    overlay->beginRendering();
    overlay->drawImage(first.get(), 0, 0, 8, 8, 0, 0, 2, 2);
    overlay->endRendering();
    EXPECT_EQ(overlay->getImageCacheSize(), 1);

    // Null draws nothing and caches nothing.
    overlay->beginRendering();
    overlay->drawImage(nullptr, 0, 0, 8, 8, 0, 0, 2, 2);
    overlay->endRendering();
    EXPECT_EQ(overlay->getImageCacheSize(), 1);
}
