/*
 * Registers the concatenated transform for float, matching the header's extern declaration.
 */
#include "Math/Matrices/cConcatenatedTransform.h"

ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cConcatenatedTransform<float>)
