#include "IO/Streams/cOutputStream.h"

ZEB_DEFINE_CLASS(zebIO::cOutputStream, ZEB_NO_FACTORY, zebCore::cObject)
