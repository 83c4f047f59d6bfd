#include "Math/cRectangleListener.h"

template class zebMath::cRectangleListener<int>;
template class zebMath::cRectangleListener<float>;
