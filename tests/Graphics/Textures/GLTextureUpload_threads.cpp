#include <gtest/gtest.h>

#include <GL/glew.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include "Core/Objects/cPoolScope.h"
#include "Core/Threads/cLockGuard.h"
#include "Graphics/Textures/cGLTypedTexture.h"
#include "Graphics/Textures/cTexture.h"
#include "Graphics/support/GLTestSupport.h"
#include "Imaging/Color/cColorSpace.h"
#include "Imaging/Images/cImage.h"
#include "Imaging/Images/cPixelInterleavedSampleModel.h"

using namespace zebGraphics;
using namespace glTest;
using zebTypes::tPointer;

namespace {

class GLTextureUploadThreadsTest : public cGLTest
{
};

// The texels of the bound texture; whether they all hold one value (written as a whole).
bool uniform(const std::vector<std::uint8_t>& texels, std::uint8_t* value)
{
    *value = texels.front();
    for (std::uint8_t t : texels)
        if (t != *value)
            return false;
    return true;
}

} // namespace

// A slicing thread fills the image under the texture's mutex, announcing each fill through
// the buffer's update flag, while the drawing thread uploads: every upload sees one whole
// fill, and the last fill reaches the texture.
TEST_F(GLTextureUploadThreadsTest, ASlicingThreadWritingUnderTheMutexNeverTearsAnUpload)
{
    constexpr int WIDTH = 61;
    constexpr int HEIGHT = 47;
    auto* model = new zebImaging::cPixelInterleavedSampleModel<unsigned char>(
        zebMath::cDimension2<int>(WIDTH, HEIGHT), zebImaging::cColorSpace::G_COLOR_SPACE.get());
    tPointer<zebImaging::cImage<unsigned char>> image(
        new zebImaging::cImage<unsigned char>(model, model->createDataBuffer()));
    tPointer<cTypedTexture<unsigned char>> texture(new cTypedTexture<unsigned char>(image));
    tPointer<cGLTypedTexture<unsigned char>> drawer(
        dynamic_cast<cGLTypedTexture<unsigned char>*>(texture->createGLObject()));
    drawer->setGraphicsObject(texture);
    const GLenum target = static_cast<GLenum>(cGLTypedTexture<unsigned char>::getTarget());
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(WIDTH * HEIGHT), 0);

    auto upload = [&] {
        cGLRenderInformation information(nullptr, cGLRenderPass::INITIAL_PASS.get());
        cGLRenderInformation inside = drawer->beginRender(information);
        glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(target, 0, GL_RED, GL_UNSIGNED_BYTE, texels.data());
        glPopClientAttrib();
        drawer->endRender(inside);
    };
    upload();

    constexpr int FILLS = 300;
    std::atomic<bool> done{false};
    std::thread slicer([&] {
        const zebCore::cPoolScope pool;
        zebImaging::cDataBuffer<unsigned char>* buffer = image->getDataBuffer();
        for (int fill = 1; fill <= FILLS; ++fill) {
            buffer->getUpdateFlag()->set(true);
            {
                zebCore::cLockGuard guard(drawer->getMutex());
                std::memset(buffer->getData(), fill & 0xFF, static_cast<std::size_t>(buffer->getCount()));
            }
            buffer->getUpdateFlag()->set(false);
        }
        done.store(true);
    });
    int uploads = 0;
    int torn = 0;
    while (!done.load() || uploads == 0) {
        upload();
        std::uint8_t value = 0;
        torn += uniform(texels, &value) ? 0 : 1;
        ++uploads;
    }
    slicer.join();
    EXPECT_EQ(torn, 0) << "of " << uploads << " uploads";

    // The mark of the last fill is still there: the next bind uploads the finished image.
    upload();
    std::uint8_t value = 0;
    EXPECT_TRUE(uniform(texels, &value));
    EXPECT_EQ(value, FILLS & 0xFF);
}
