#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Graphics/Drawers/cGLErrorProducer.h"

namespace zebGraphics {

// An optional capability of the graphics system.
class cExtension : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cExtension)

    ~cExtension() override;
    virtual bool isSupported() = 0;
};

// An extension of GL; it reports through the GL error producer.
class cGLExtension : public cExtension, public cGLErrorProducer
{
public:
    ZEB_DECLARE_CLASS(cGLExtension)

    ~cGLExtension() override;
};

// The multitexture extension and the process's number of fixed-function texture units.
class cGLMultitexture : public cGLExtension
{
public:
    ZEB_DECLARE_CLASS(cGLMultitexture)

    // Reads the number of texture units when it is not known yet.
    cGLMultitexture();
    ~cGLMultitexture() override;

    bool isSupported() override;

    // GL_MAX_TEXTURE_UNITS, read once with a GL context current and kept for the run; -1 while
    // it has not been read. A call without a current context reads nothing and keeps nothing,
    // so a later call with a context still reads the real number.
    static int getMaxTextureUnits();
};

} // namespace zebGraphics
