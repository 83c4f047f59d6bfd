/*
 * Registers the filter base without a factory, since it is abstract.
 */
#include "Datasets/Scenes/cRenderedSceneFilter.h"

ZEB_DEFINE_CLASS(zebImaging::cRenderedSceneFilter, ZEB_NO_FACTORY, zebCore::cObject)
