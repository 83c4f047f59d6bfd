#pragma once

// The GL set-up of the benchmarks that draw: an offscreen pbuffer of the size made current,
// with an onscreen context of that size around it (its first beginRendering loads the GL
// entry points). Everything is released and the context left current to nobody at the end.

#include <memory>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"
#include "Graphics/View3D/cOnscreenContext3D.h"
#include "Platform/GL/GLContext.h"

namespace benchGL {

struct sGL
{
    sGL(int width, int height)
    {
        context = zebPlatform::GLContext::create(width, height, zebPlatform::GLContext::Options{24, 0});
        if (!context || !context->makeCurrent())
            return;
        onscreen = new zebGraphics::cOnscreenContext3D(zebGraphics::cOnscreenContext3DType::OPEN_GL.get(), nullptr);
        onscreen->beginRendering();
        onscreen->getBounds()->setBounds(0, 0, width, height);
    }
    ~sGL()
    {
        if (onscreen) {
            onscreen->endRendering();
            onscreen->releaseAll();
        }
        onscreen = nullptr;
        zebCore::cMemoryManager::getInstance()->recyclePool();
        zebPlatform::GLContext::clearCurrent();
    }
    sGL(const sGL&) = delete;
    sGL& operator=(const sGL&) = delete;

    bool ready() const { return onscreen != nullptr; }

    std::unique_ptr<zebPlatform::GLContext> context;
    zebTypes::tPointer<zebGraphics::cOnscreenContext3D> onscreen;
};

} // namespace benchGL
