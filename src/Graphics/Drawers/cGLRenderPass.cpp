/*
 * Registers the render pass enumeration and defines its four named constants; the class has no
 * factory and its constructor is private, so other code picks among these constants.
 */
#include "Graphics/Drawers/cGLRenderPass.h"

ZEB_DEFINE_CLASS(zebGraphics::cGLRenderPass, ZEB_NO_FACTORY, zebCore::cEnumeration<zebGraphics::cGLRenderPass>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cGLRenderPass, RENDER_ALL, "render all")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cGLRenderPass, INITIAL_PASS, "initial pass")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cGLRenderPass, TRANSPARENT_PASS, "transparent pass")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cGLRenderPass, HIT_TEST_PASS, "hit test pass")
