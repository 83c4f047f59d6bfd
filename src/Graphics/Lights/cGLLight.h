#pragma once

#include "Graphics/Drawers/cGLGraphicsObject.h"

namespace zebGraphics {

// Switches one fixed-function GL light (GL_LIGHT0 plus the drawer's light number, its GL
// id) on or off and loads its colours; lights numbered at or beyond GL's limit are left alone.
class cGLLight : public cGLGraphicsObject
{
public:
    ZEB_DECLARE_CLASS(cGLLight)

    ~cGLLight() override;

    cGLRenderInformation beginRender(const cGLRenderInformation& information) override;
    // The smaller of the number and GL's light limit once that is known, the number before.
    virtual void setLightNumber(const int& number);
    int getLightNumber() const { return getGLID()->getID(); }

    // GL_MAX_LIGHTS, read at the first draw of any light (-1 before).
    static int getMaxLights();

protected:
    cGLLight();
    // Whether the drawer drives a GL light (an enabled light below the limit); reads the
    // limit first.
    bool isLit();
};

} // namespace zebGraphics
