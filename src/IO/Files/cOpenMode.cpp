/*
 * Defines the two open modes, append and truncate, as named enumeration constants.
 */
#include "IO/Files/cOpenMode.h"

ZEB_DEFINE_CLASS(zebIO::cOpenMode, ZEB_NO_FACTORY, zebCore::cEnumeration<zebIO::cOpenMode>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebIO::cOpenMode, APPEND, "append")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebIO::cOpenMode, TRUNCATE, "truncate")
