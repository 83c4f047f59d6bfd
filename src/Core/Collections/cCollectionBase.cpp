#include "Core/Collections/cCollectionBase.h"

ZEB_DEFINE_CLASS(zebCore::cCollectionBase, ZEB_NO_FACTORY, zebCore::cObject)
