/*
 * Carries the name of a GL object from an owner that is going away to the context that may delete
 * it, and reads info logs for the shader classes. scheduleDeletion() fills a holder and queues it;
 * the deletion itself happens later in releaseResources().
 */
#include "Graphics/Shaders/cGLShaderObjectReleaser.h"

#include <GL/glew.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Graphics/Drawers/cGLErrorProducer.h"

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

void cGLShaderObjectReleaser::reportInfoLog(unsigned int object, cGLErrorProducer* errors)
{
    GLint length = 0;
    glGetObjectParameterivARB(object, GL_OBJECT_INFO_LOG_LENGTH_ARB, &length);
    // The length counts the closing zero, so 1 means an empty log.
    if (length <= 1 || errors == nullptr)
        return;
    std::vector<GLcharARB> log(static_cast<std::size_t>(length) + 1, 0);
    GLsizei written = 0;
    glGetInfoLogARB(object, length + 1, &written, log.data());
    // The written count excludes the closing zero. A negative count would turn into a huge size in
    // the cast, hence the lower bound of 0.
    errors->fireError(zebCore::cString(std::string(log.data(), static_cast<std::size_t>(std::max(written, 0)))));
}

void cGLShaderObjectReleaser::releaseResources()
{
    if (getID() == 0)
        return;
    glDeleteObjectARB(static_cast<GLhandleARB>(getID()));
    // ID 0 marks the holder as done, so a second call returns at the first test.
    setID(0);
    setReleaser(nullptr);
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cGLShaderObjectReleaser, ZEB_FACTORY(zebGraphics::cGLShaderObjectReleaser),
                 zebGraphics::cGLReleasableID)
