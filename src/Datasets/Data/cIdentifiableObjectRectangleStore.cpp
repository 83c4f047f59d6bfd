/*
 * Defines the abstract rectangle store's class without a factory, as its questions are pure
 * virtual.
 */
#include "Datasets/Data/cIdentifiableObjectRectangleStore.h"

ZEB_DEFINE_CLASS(zebImaging::cIdentifiableObjectRectangleStore, ZEB_NO_FACTORY, zebCore::cObject)
