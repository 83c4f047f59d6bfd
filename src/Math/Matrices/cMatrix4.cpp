#include "Math/Matrices/cMatrix4.h"

template class zebMath::cMatrix4<float>;
