/*
 * Defines the three constants a descriptor graphics object takes its type from; the constructor
 * from a name is private, so outside code can't make further ones by name.
 */
#include "Graphics/Objects/cDescriptorGraphicsObjectType.h"

ZEB_DEFINE_CLASS(zebGraphics::cDescriptorGraphicsObjectType, ZEB_NO_FACTORY,
                 zebCore::cEnumeration<zebGraphics::cDescriptorGraphicsObjectType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cDescriptorGraphicsObjectType, MODEL, "model")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cDescriptorGraphicsObjectType, SUB_MODEL, "sub model")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebGraphics::cDescriptorGraphicsObjectType, PRIMITIVE, "primitive")
