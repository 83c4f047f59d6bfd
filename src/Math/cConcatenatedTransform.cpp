#include "Math/cConcatenatedTransform.h"

template class zebMath::cConcatenatedTransform<float>;
