/*
 * Defines the four modes that select what a drag does, each with its name; the constructor is
 * private, so other code cannot construct more.
 */
#include "Graphics/Controllers/cTransformMode.h"

ZEB_DEFINE_CLASS(zebGraphics::cTransformMode, ZEB_NO_FACTORY, zebCore::cEnumeration<zebGraphics::cTransformMode>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTransformMode, NO_TRANSFORM, "no transform")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTransformMode, ROTATE, "rotate")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTransformMode, TRACKBALL, "trackball")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cTransformMode, TRANSLATE, "translate")
