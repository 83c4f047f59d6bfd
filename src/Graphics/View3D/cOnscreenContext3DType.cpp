/*
 * Defines the two GL profile constants, which the onscreen context compares by address when
 * choosing its native side.
 */
#include "Graphics/View3D/cOnscreenContext3DType.h"

ZEB_DEFINE_CLASS(zebGraphics::cOnscreenContext3DType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebGraphics::cOnscreenContext3DType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cOnscreenContext3DType, OPEN_GL, "open gl")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cOnscreenContext3DType, OPEN_GL_CORE, "open gl core")
