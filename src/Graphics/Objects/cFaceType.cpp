/*
 * Translates a face constant into the number OpenGL expects, comparing by address, so only the
 * shared constants themselves match and an equal name counts for nothing.
 */
#include "Graphics/Objects/cFaceType.h"

namespace zebGraphics {

namespace {

// The GL values the material drawer hands on; the model itself includes no GL header.
constexpr unsigned int GL_FRONT_VALUE = 0x0404;
constexpr unsigned int GL_BACK_VALUE = 0x0405;
constexpr unsigned int GL_FRONT_AND_BACK_VALUE = 0x0408;
// This is a GL error code and not a face, so a GL call that takes a face rejects it.
constexpr unsigned int GL_INVALID_ENUM_VALUE = 0x0500;

} // namespace

// Null fails each test and reaches the last line. For BACK the first test fails and the second
// returns 0x0405.
unsigned int cFaceType::getGLValue(const cFaceType* type)
{
    if (type != nullptr && type == FRONT.get())
        return GL_FRONT_VALUE;
    if (type != nullptr && type == BACK.get())
        return GL_BACK_VALUE;
    if (type != nullptr && type == FRONT_AND_BACK.get())
        return GL_FRONT_AND_BACK_VALUE;
    return GL_INVALID_ENUM_VALUE;
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cFaceType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebGraphics::cFaceType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cFaceType, FRONT, "front")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cFaceType, BACK, "back")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cFaceType, FRONT_AND_BACK, "front and back")
