#include "Core/Collections/cCollectionEventType.h"

ZEB_DEFINE_CLASS(zebCore::cCollectionEventType, ZEB_NO_FACTORY, zebCore::cEnumeration<zebCore::cCollectionEventType>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cCollectionEventType, ADD, "add")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cCollectionEventType, REMOVE, "remove")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebCore::cCollectionEventType, CHANGE, "change")
