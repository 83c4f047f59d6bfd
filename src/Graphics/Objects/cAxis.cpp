/*
 * Defines the axis constants with indices 0, 1 and 2, matching the order of x, y, z components.
 */
#include "Graphics/Objects/cAxis.h"

ZEB_DEFINE_CLASS(zebGraphics::cAxis, ZEB_NO_FACTORY, zebCore::cEnumeration<zebGraphics::cAxis>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cAxis, X_AXIS, "x axis", 0)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cAxis, Y_AXIS, "y axis", 1)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cAxis, Z_AXIS, "z axis", 2)
