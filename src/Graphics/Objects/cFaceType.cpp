#include "Graphics/Objects/cFaceType.h"

#include <GL/glew.h>

namespace zebGraphics {

unsigned int cFaceType::getGLValue(const cFaceType* type)
{
    if (type != nullptr && type == FRONT.get())
        return GL_FRONT;
    if (type != nullptr && type == BACK.get())
        return GL_BACK;
    if (type != nullptr && type == FRONT_AND_BACK.get())
        return GL_FRONT_AND_BACK;
    return GL_INVALID_ENUM;
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cFaceType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebGraphics::cFaceType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cFaceType, FRONT, "front")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cFaceType, BACK, "back")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cFaceType, FRONT_AND_BACK, "front and back")
