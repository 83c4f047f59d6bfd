#include "Math/Tuples/cVector.h"

template class zebMath::cVector2<float>;
template class zebMath::cVector3<float>;
