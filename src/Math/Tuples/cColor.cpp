#include "Math/Tuples/cColor.h"

namespace zebMath {
template <>
const cColor4<float> cColor4<float>::ZEB_RED{1.0f, 0.0f, 0.0f, 1.0f};
template <>
const cColor4<float> cColor4<float>::ZEB_GREEN{0.0f, 1.0f, 0.0f, 1.0f};
template <>
const cColor4<float> cColor4<float>::ZEB_BLUE{0.0f, 0.0f, 1.0f, 1.0f};
} // namespace zebMath

ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cColor3<float>)
ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cColor3<int>)
ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cColor3<unsigned char>)
ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cColor4<float>)
ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cColor4<unsigned char>)
