/*
 * Gives cVolumeError its class definition, with a factory and cError as base.
 */
#include "Volume/cVolumeError.h"

ZEB_DEFINE_CLASS(zebImaging::cVolumeError, ZEB_FACTORY(zebImaging::cVolumeError), zebCore::cError)
