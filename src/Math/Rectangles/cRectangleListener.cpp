#include "Math/Rectangles/cRectangleListener.h"

template class zebMath::cRectangleListener<int>;
template class zebMath::cRectangleListener<float>;
