#include "Graphics/Shaders/cGLShaderObjectReleaser.h"

#include <GL/glew.h>

namespace zebGraphics {

cGLShaderObjectReleaser::cGLShaderObjectReleaser() = default;

cGLShaderObjectReleaser::~cGLShaderObjectReleaser() = default;

void cGLShaderObjectReleaser::scheduleDeletion(unsigned int object, zebUtilities::cReleaser* releaser)
{
    if (object == 0 || releaser == nullptr)
        return;
    zebTypes::tPointer<cGLShaderObjectReleaser> holder(new cGLShaderObjectReleaser());
    holder->setID(static_cast<int>(object));
    holder->setReleaser(releaser);
    holder->scheduleRelease();
}

void cGLShaderObjectReleaser::releaseResources()
{
    if (getID() == 0)
        return;
    glDeleteObjectARB(static_cast<GLhandleARB>(getID()));
    setID(0);
    setReleaser(nullptr);
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cGLShaderObjectReleaser, ZEB_FACTORY(zebGraphics::cGLShaderObjectReleaser),
                 zebGraphics::cGLReleasableID)
