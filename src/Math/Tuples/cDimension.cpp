#include "Math/Tuples/cDimension.h"

template class zebMath::cDimension2<float>;
template class zebMath::cDimension2<int>;
template class zebMath::cDimension3<float>;
template class zebMath::cDimension3<int>;
