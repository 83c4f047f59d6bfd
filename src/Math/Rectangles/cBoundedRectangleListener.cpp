#include "Math/Rectangles/cBoundedRectangleListener.h"

template class zebMath::cBoundedRectangleListener<int>;
