/*
 * Defines the two stereo buffer constants; a new onscreen context starts with the left one.
 */
#include "Graphics/View3D/cOnscreenContextBufferType.h"

ZEB_DEFINE_CLASS(zebGraphics::cOnscreenContextBufferType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebGraphics::cOnscreenContextBufferType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cOnscreenContextBufferType, LEFT, "left")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cOnscreenContextBufferType, RIGHT, "right")
