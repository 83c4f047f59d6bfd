#include "Math/Matrices/cMatrix3.h"

namespace zebMath {
template <>
const cMatrix3<float> cMatrix3<float>::ZEB_IDENTITY{};
} // namespace zebMath

ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cMatrix3<float>)
