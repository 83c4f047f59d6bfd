#include "IO/cInputStream.h"

ZEB_DEFINE_CLASS(zebIO::cInputStream, ZEB_NO_FACTORY, zebCore::cObject)
