#include "IO/Producers/cInputStreamProducer.h"

ZEB_DEFINE_CLASS(zebIO::cInputStreamProducer, ZEB_NO_FACTORY, zebCore::cObject)
