#include "Math/cInset.h"

template class zebMath::cInset<int>;
