#include "Math/cBoundedRectangleListener.h"

template class zebMath::cBoundedRectangleListener<int>;
