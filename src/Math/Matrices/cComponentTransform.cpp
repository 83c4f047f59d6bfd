/*
 * Registers the float component transform, the one instantiation the header declares extern.
 */
#include "Math/Matrices/cComponentTransform.h"

ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cComponentTransform<float>)
