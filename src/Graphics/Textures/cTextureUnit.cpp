/*
 * Maps texture unit objects to and from the numbers GL uses. The constants at the bottom each pair
 * a decimal name with an index. A caller goes from a number to a unit through the name, in
 * getTextureUnit, and from a unit to the GL enum through the stored index, in getGLTextureUnit.
 * Both directions agree only while the name and the index of each constant are the same number.
 */
#include "Graphics/Textures/cTextureUnit.h"

#include <string>

namespace zebGraphics {

namespace {

constexpr int GL_TEXTURE0_VALUE = 0x84C0; // GL_TEXTURE0: the model itself includes no GL header

} // namespace

// GL numbers its texture unit enums consecutively, so adding the index is enough: unit 5 gives
// 0x84C0 + 5 = 0x84C5.
int cTextureUnit::getGLTextureUnit() const { return GL_TEXTURE0_VALUE + mIndex; }

const cTextureUnit* cTextureUnit::getTextureUnit(int index)
{
    // Index 7 becomes "7" and finds the unit of that name, while 32 or -1 match no name. The
    // temporary string lives until the end of the full expression, so its c_str() stays valid
    // during the lookup.
    return findByName(zebCore::cStringBase(std::to_string(index).c_str()));
}

} // namespace zebGraphics

// A further unit needs a declaration in the header and a row here, with the name written as plain
// decimal without leading zeros, since std::to_string makes the text that getTextureUnit looks
// for.
ZEB_DEFINE_CLASS(zebGraphics::cTextureUnit, ZEB_NO_FACTORY, zebCore::cEnumeration<zebGraphics::cTextureUnit>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureUnit, TEXTURE_UNIT_0, "0", 0)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureUnit, TEXTURE_UNIT_1, "1", 1)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureUnit, TEXTURE_UNIT_2, "2", 2)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureUnit, TEXTURE_UNIT_3, "3", 3)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureUnit, TEXTURE_UNIT_4, "4", 4)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureUnit, TEXTURE_UNIT_5, "5", 5)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureUnit, TEXTURE_UNIT_6, "6", 6)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureUnit, TEXTURE_UNIT_7, "7", 7)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureUnit, TEXTURE_UNIT_8, "8", 8)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureUnit, TEXTURE_UNIT_9, "9", 9)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureUnit, TEXTURE_UNIT_10, "10", 10)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureUnit, TEXTURE_UNIT_11, "11", 11)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureUnit, TEXTURE_UNIT_12, "12", 12)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureUnit, TEXTURE_UNIT_13, "13", 13)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureUnit, TEXTURE_UNIT_14, "14", 14)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureUnit, TEXTURE_UNIT_15, "15", 15)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureUnit, TEXTURE_UNIT_16, "16", 16)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureUnit, TEXTURE_UNIT_17, "17", 17)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureUnit, TEXTURE_UNIT_18, "18", 18)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureUnit, TEXTURE_UNIT_19, "19", 19)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureUnit, TEXTURE_UNIT_20, "20", 20)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureUnit, TEXTURE_UNIT_21, "21", 21)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureUnit, TEXTURE_UNIT_22, "22", 22)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureUnit, TEXTURE_UNIT_23, "23", 23)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureUnit, TEXTURE_UNIT_24, "24", 24)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureUnit, TEXTURE_UNIT_25, "25", 25)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureUnit, TEXTURE_UNIT_26, "26", 26)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureUnit, TEXTURE_UNIT_27, "27", 27)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureUnit, TEXTURE_UNIT_28, "28", 28)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureUnit, TEXTURE_UNIT_29, "29", 29)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureUnit, TEXTURE_UNIT_30, "30", 30)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTextureUnit, TEXTURE_UNIT_31, "31", 31)
