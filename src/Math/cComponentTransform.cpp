#include "Math/cComponentTransform.h"

template class zebMath::cComponentTransform<float>;
