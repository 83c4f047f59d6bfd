#include "Math/Rectangles/cRectangle.h"

template class zebMath::cRectangle<int>;
template class zebMath::cRectangle<float>;
