#include <gtest/gtest.h>

#include <GL/glew.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Graphics/Textures/cGLTypedTexture.h"
#include "Graphics/Textures/cTexture.h"
#include "Graphics/support/GLTestSupport.h"
#include "Imaging/Color/cColorSpace.h"
#include "Imaging/Images/cImage.h"
#include "Imaging/Images/cPixelInterleavedSampleModel.h"

using namespace zebGraphics;
using namespace glTest;
using zebImaging::cColorSpace;
using zebTypes::tPointer;

namespace {

// Where each of R, G, B, A of a texel read back as RGBA comes from: a byte of the pixel,
// ZERO (luminance reads back with green and blue 0) or ONE (no alpha: 255).
constexpr int ZERO = -2;
constexpr int ONE = -1;

struct sSpace
{
    const char* name;
    const cColorSpace* space;
    std::array<int, 4> source;
};

std::vector<sSpace> spaces()
{
    return {
        {"G", cColorSpace::G_COLOR_SPACE.get(), {0, ZERO, ZERO, ONE}},
        {"GA", cColorSpace::GA_COLOR_SPACE.get(), {0, ZERO, ZERO, 1}},
        {"RGB", cColorSpace::RGB_COLOR_SPACE.get(), {0, 1, 2, ONE}},
        {"BGR", cColorSpace::BGR_COLOR_SPACE.get(), {2, 1, 0, ONE}},
        {"RGBA", cColorSpace::RGBA_COLOR_SPACE.get(), {0, 1, 2, 3}},
        {"BGRA", cColorSpace::BGRA_COLOR_SPACE.get(), {2, 1, 0, 3}},
        {"ARGB", cColorSpace::ARGB_COLOR_SPACE.get(), {1, 2, 3, 0}},
    };
}

void fill(zebImaging::cImage<unsigned char>* image, int seed)
{
    zebImaging::cDataBuffer<unsigned char>* buffer = image->getDataBuffer();
    for (int i = 0; i < buffer->getCount(); ++i)
        buffer->getData()[i] = static_cast<unsigned char>((i * 7 + i / 13 + seed * 31) & 0xFF);
}

// An image whose every stored byte differs from its neighbours, padding bytes included.
zebImaging::cImage<unsigned char>* makeImage(const cColorSpace* space, int width, int height, int padding)
{
    auto* model = new zebImaging::cPixelInterleavedSampleModel<unsigned char>(
        zebMath::cDimension2<int>(width, height), space);
    model->getScanlinePadding()->set(padding);
    auto* image = new zebImaging::cImage<unsigned char>(model, model->createDataBuffer());
    fill(image, 0);
    return image;
}

class GLTextureUploadTest : public cGLTest
{
protected:
    void TearDown() override
    {
        drawer = nullptr;
        texture = nullptr;
        cGLTest::TearDown();
    }

    void bind(zebImaging::cImage<unsigned char>* image)
    {
        texture = new cTypedTexture<unsigned char>(image);
        drawer = dynamic_cast<cGLTypedTexture<unsigned char>*>(texture->createGLObject());
        ASSERT_NE(drawer.get(), nullptr);
        drawer->setGraphicsObject(texture);
    }

    // One bind cycle of the drawer (uploading what is marked); the texels read back.
    std::vector<std::uint8_t> draw(int& width, int& height)
    {
        cGLRenderInformation information(nullptr, cGLRenderPass::INITIAL_PASS.get());
        cGLRenderInformation inside = drawer->beginRender(information);
        const GLenum target = static_cast<GLenum>(cGLTypedTexture<unsigned char>::getTarget());
        glGetTexLevelParameteriv(target, 0, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(target, 0, GL_TEXTURE_HEIGHT, &height);
        std::vector<std::uint8_t> texels(static_cast<std::size_t>(width * height * 4), 0);
        glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(target, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        glPopClientAttrib();
        drawer->endRender(inside);
        return texels;
    }

    // Texels against the stored bytes of the region (x, y, width, height) of the image.
    static std::string compare(const std::vector<std::uint8_t>& texels, zebImaging::cImage<unsigned char>* image,
                               const sSpace& space, int x0, int y0, int width, int height)
    {
        const auto* model = image->getSampleModel();
        const long long stride = model->getRowStride();
        const int pixelBytes = model->getPixelStride();
        const unsigned char* data = image->getDataBuffer()->getData();
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const unsigned char* pixel = data + (y0 + y) * stride + (x0 + x) * pixelBytes;
                for (int c = 0; c < 4; ++c) {
                    const int from = space.source[static_cast<std::size_t>(c)];
                    const int expected = from == ZERO ? 0 : from == ONE ? 255 : pixel[from];
                    const int actual = texels[static_cast<std::size_t>((y * width + x) * 4 + c)];
                    if (expected != actual)
                        return std::string(space.name) + " texel (" + std::to_string(x) + ", " + std::to_string(y) +
                               ") component " + std::to_string(c) + ": " + std::to_string(actual) + " instead of " +
                               std::to_string(expected);
                }
            }
        return "";
    }

    static GLint unpackAlignment()
    {
        GLint value = 0;
        glGetIntegerv(GL_UNPACK_ALIGNMENT, &value);
        return value;
    }

    tPointer<cTypedTexture<unsigned char>> texture;
    tPointer<cGLTypedTexture<unsigned char>> drawer;
};

} // namespace

// Rows whose byte length is no multiple of the unpack alignment GL was left at, and padded
// rows, upload without shear in every colour space, and leave the alignment as it was.
TEST_F(GLTextureUploadTest, EveryColourSpaceAndOddWidthUploadsWithoutShear)
{
    struct sLayout
    {
        int width;
        int height;
        int padding;
    };
    const sLayout layouts[] = {{1, 3, 0}, {5, 4, 0}, {7, 3, 1}, {33, 17, 0}, {31, 5, 5}, {64, 2, 0}};
    for (const sSpace& space : spaces())
        for (const sLayout& layout : layouts) {
            SCOPED_TRACE(std::string(space.name) + " " + std::to_string(layout.width) + "x" +
                         std::to_string(layout.height) + " padding " + std::to_string(layout.padding));
            for (GLint leftAt : {4, 8}) {
                glPixelStorei(GL_UNPACK_ALIGNMENT, leftAt);
                tPointer<zebImaging::cImage<unsigned char>> image(
                    makeImage(space.space, layout.width, layout.height, layout.padding));
                bind(image);
                int width = 0;
                int height = 0;
                std::vector<std::uint8_t> texels = draw(width, height);
                const auto* model = image->getSampleModel();
                // The texture spans the stored rows: padding that holds whole pixels is in it.
                const int rowLength = static_cast<int>(model->getRowStride() / model->getPixelStride());
                EXPECT_EQ(width, rowLength);
                EXPECT_EQ(height, layout.height);
                EXPECT_EQ(compare(texels, image, space, 0, 0, width, height), "");
                EXPECT_EQ(unpackAlignment(), leftAt);

                // New values: the texels of the same texture are replaced.
                fill(image, 5);
                drawer->invalidateImage();
                EXPECT_FALSE(drawer->isFullUploadPending());
                texels = draw(width, height);
                EXPECT_EQ(compare(texels, image, space, 0, 0, width, height), "");
                EXPECT_EQ(unpackAlignment(), leftAt);
            }
        }
}

// A region of the stored image uploads through the unpack skips, full and after a move.
TEST_F(GLTextureUploadTest, BoundsUploadTheirRegionFullAndAfterAMove)
{
    for (const sSpace& space : spaces()) {
        SCOPED_TRACE(space.name);
        tPointer<zebImaging::cImage<unsigned char>> image(makeImage(space.space, 37, 21, 0));
        bind(image);
        tPointer<zebMath::cRectangle<int>> bounds(new zebMath::cRectangle<int>(3, 2, 17, 9));
        texture->setBounds(bounds);
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> texels = draw(width, height);
        ASSERT_EQ(width, 17);
        ASSERT_EQ(height, 9);
        EXPECT_EQ(compare(texels, image, space, 3, 2, 17, 9), "");

        // Moved at the same size: only the texels go again.
        bounds->setBounds(19, 11, 17, 9);
        EXPECT_TRUE(drawer->isSubImageUploadPending());
        EXPECT_FALSE(drawer->isFullUploadPending());
        texels = draw(width, height);
        EXPECT_EQ(compare(texels, image, space, 19, 11, 17, 9), "");

        // Resized: a new texture of the new size.
        bounds->setBounds(0, 20, 37, 1);
        EXPECT_TRUE(drawer->isFullUploadPending());
        texels = draw(width, height);
        ASSERT_EQ(width, 37);
        ASSERT_EQ(height, 1);
        EXPECT_EQ(compare(texels, image, space, 0, 20, 37, 1), "");
    }
}

// A change of the image's data buffer marks the texels; a new sample model the whole texture.
TEST_F(GLTextureUploadTest, ImageChangesMarkTheUploadTheyNeed)
{
    tPointer<zebImaging::cImage<unsigned char>> image(makeImage(cColorSpace::RGB_COLOR_SPACE.get(), 9, 4, 0));
    bind(image);
    int width = 0;
    int height = 0;
    draw(width, height);
    EXPECT_FALSE(drawer->isFullUploadPending());
    EXPECT_FALSE(drawer->isSubImageUploadPending());

    image->getDataBuffer()->getUpdateFlag()->set(true);
    fill(image, 9);
    image->getDataBuffer()->getUpdateFlag()->set(false);
    EXPECT_TRUE(drawer->isSubImageUploadPending());
    EXPECT_FALSE(drawer->isFullUploadPending());
    std::vector<std::uint8_t> texels = draw(width, height);
    EXPECT_EQ(compare(texels, image, spaces()[2], 0, 0, 9, 4), "");

    auto* model = new zebImaging::cPixelInterleavedSampleModel<unsigned char>(zebMath::cDimension2<int>(11, 3),
                                                                             cColorSpace::RGBA_COLOR_SPACE.get());
    image->setSampleModel(model);
    image->setDataBuffer(model->createDataBuffer());
    fill(image, 2);
    EXPECT_TRUE(drawer->isFullUploadPending());
    texels = draw(width, height);
    ASSERT_EQ(width, 11);
    ASSERT_EQ(height, 3);
    EXPECT_EQ(compare(texels, image, spaces()[4], 0, 0, 11, 3), "");
}

// A buffer shorter than its layout is not read: the texture gets its size without contents.
TEST_F(GLTextureUploadTest, ABufferShorterThanItsLayoutIsNotRead)
{
    auto* model = new zebImaging::cPixelInterleavedSampleModel<unsigned char>(zebMath::cDimension2<int>(13, 7),
                                                                             cColorSpace::RGB_COLOR_SPACE.get());
    tPointer<zebImaging::cImage<unsigned char>> image(
        new zebImaging::cImage<unsigned char>(model, new zebImaging::cDataBuffer<unsigned char>(13 * 3 * 6)));
    bind(image);
    int width = 0;
    int height = 0;
    draw(width, height);
    EXPECT_EQ(width, 13);
    EXPECT_EQ(height, 7);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
