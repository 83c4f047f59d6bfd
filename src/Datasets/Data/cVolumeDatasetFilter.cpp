/*
 * Defines the abstract filter's class without a factory, as filter is pure virtual.
 */
#include "Datasets/Data/cVolumeDatasetFilter.h"

ZEB_DEFINE_CLASS(zebImaging::cVolumeDatasetFilter, ZEB_NO_FACTORY, zebCore::cObject)
