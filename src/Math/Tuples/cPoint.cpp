#include "Math/Tuples/cPoint.h"

template class zebMath::cPoint2<float>;
template class zebMath::cPoint2<int>;
template class zebMath::cPoint3<float>;
template class zebMath::cPoint3<int>;
