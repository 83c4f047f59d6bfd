/*
 * Defines the abstract cWaitable class, which has no factory.
 */
#include "Core/Threads/cWaitable.h"

ZEB_DEFINE_CLASS(zebCore::cWaitable, ZEB_NO_FACTORY, zebCore::cObject)
