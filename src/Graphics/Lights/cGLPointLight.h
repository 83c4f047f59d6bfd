#pragma once

#include "Graphics/Lights/cGLLight.h"

namespace zebGraphics {

// The light drawer of a point light: after the colours, its position (in the view the
// camera loaded) and its attenuation.
class cGLPointLight : public cGLLight
{
public:
    ZEB_DECLARE_CLASS(cGLPointLight)

    cGLPointLight();
    ~cGLPointLight() override;

    cGLRenderInformation beginRender(const cGLRenderInformation& information) override;
};

} // namespace zebGraphics
