#include "Math/Matrices/cTransform.h"

namespace zebMath {
template <>
const cTransform<float> cTransform<float>::ZEB_IDENTITY{};
} // namespace zebMath

ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cTransform<float>)
