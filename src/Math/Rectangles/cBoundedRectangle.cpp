#include "Math/Rectangles/cBoundedRectangle.h"

template class zebMath::cBoundedRectangle<int>;
