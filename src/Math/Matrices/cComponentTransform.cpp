#include "Math/Matrices/cComponentTransform.h"

template class zebMath::cComponentTransform<float>;
