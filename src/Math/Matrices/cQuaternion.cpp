#include "Math/Matrices/cQuaternion.h"

namespace zebMath {
template <>
const cQuaternion<float> cQuaternion<float>::ZEB_IDENTITY{};
} // namespace zebMath

template class zebMath::cQuaternion<float>;
