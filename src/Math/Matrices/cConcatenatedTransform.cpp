#include "Math/Matrices/cConcatenatedTransform.h"

template class zebMath::cConcatenatedTransform<float>;
