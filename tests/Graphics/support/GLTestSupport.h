#pragma once

// A small offscreen GL context for the drawing tests: made current with an onscreen
// context around each test, an orthographic view of [-2.03, 1.97] on x and y (so that 0
// falls inside pixel 32, not on a pixel border), black background, depth test on.

#include <gtest/gtest.h>

#include <GL/glew.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Graphics/Rendering/cGLRenderer.h"
#include "Graphics/View3D/cOnscreenContext3D.h"
#include "Platform/GL/GLContext.h"

namespace glTest {

using tPixel = std::array<int, 4>;

class cGLTest : public ::testing::Test
{
protected:
    static constexpr int SIZE = 64;

    void SetUp() override
    {
        zebCore::cMemoryManager::getInstance()->recyclePool();
        std::string error;
        context = zebPlatform::GLContext::create(SIZE, SIZE, zebPlatform::GLContext::Options{24, 0}, &error);
        ASSERT_NE(context, nullptr) << error;
        ASSERT_TRUE(context->makeCurrent());
        onscreen = new zebGraphics::cOnscreenContext3D(zebGraphics::cOnscreenContext3DType::OPEN_GL.get(), nullptr);
        onscreen->beginRendering();
        glViewport(0, 0, SIZE, SIZE);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-2.03, 1.97, -2.03, 1.97, -10.0, 10.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_DEPTH_TEST);
        clear();
    }

    void TearDown() override
    {
        if (onscreen) {
            onscreen->endRendering();
            onscreen->releaseAll();
        }
        zebCore::cMemoryManager::getInstance()->recyclePool();
        onscreen = nullptr;
        zebPlatform::GLContext::clearCurrent();
        context.reset();
    }

    static void clear()
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    void readBack()
    {
        pixels.assign(static_cast<std::size_t>(SIZE * SIZE * 4), 0);
        ASSERT_TRUE(context->readPixels(pixels.data()));
    }

    // x from the left, y from the bottom.
    tPixel pixel(int x, int y) const
    {
        const std::size_t i = static_cast<std::size_t>((y * SIZE + x) * 4);
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }

    // The pixel of a scene point on the z = 0 plane.
    static int column(float x) { return static_cast<int>((x + 2.03f) / 4.0f * SIZE); }

    int countPixels(const tPixel& colour) const
    {
        int n = 0;
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x)
                n += pixel(x, y) == colour ? 1 : 0;
        return n;
    }

    // Pixel units with y growing downwards, as under the overlay renderer; no depth test.
    static void useTopDownPixels()
    {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, SIZE, SIZE, 0, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glDisable(GL_DEPTH_TEST);
    }

    // The box of the pixels read back that pass a test, y growing downwards.
    struct sInkBox
    {
        int left = INT_MAX;
        int top = INT_MAX;
        int right = -1;
        int bottom = -1;
        int count = 0;
    };
    template <class F>
    sInkBox inkBox(F&& test) const
    {
        sInkBox box;
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x) {
                if (!test(pixel(x, y)))
                    continue;
                const int down = SIZE - 1 - y;
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, down);
                box.bottom = std::max(box.bottom, down);
                ++box.count;
            }
        return box;
    }

    static GLint matrixDepth()
    {
        GLint depth = 0;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
        return depth;
    }

    std::unique_ptr<zebPlatform::GLContext> context;
    zebTypes::tPointer<zebGraphics::cOnscreenContext3D> onscreen;
    std::vector<std::uint8_t> pixels;
};

// The renderer's passes over its mirror under the fixture's projection: render() itself needs a
// context of a size and sets up its own clearing and camera.
inline void drawScene(zebGraphics::cGLRenderer* renderer)
{
    if (renderer->getGLSceneGraph() == nullptr)
        renderer->buildGLSceneGraph();
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    renderer->renderOpaqueThenTransparent();
    glPopClientAttrib();
    glPopAttrib();
}

const tPixel BLACK = {0, 0, 0, 255};
const tPixel RED = {255, 0, 0, 255};
const tPixel GREEN = {0, 255, 0, 255};
const tPixel BLUE = {0, 0, 255, 255};
const tPixel WHITE = {255, 255, 255, 255};

} // namespace glTest
