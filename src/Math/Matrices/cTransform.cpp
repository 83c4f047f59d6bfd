#include "Math/Matrices/cTransform.h"

namespace zebMath {
template <>
const cTransform<float> cTransform<float>::ZEB_IDENTITY{};
} // namespace zebMath

template class zebMath::cTransform<float>;
