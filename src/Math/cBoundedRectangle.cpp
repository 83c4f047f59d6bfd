#include "Math/cBoundedRectangle.h"

template class zebMath::cBoundedRectangle<int>;
