#include "Math/Matrices/cQuaternion.h"

namespace zebMath {
template <>
const cQuaternion<float> cQuaternion<float>::ZEB_IDENTITY{};
} // namespace zebMath

ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cQuaternion<float>)
