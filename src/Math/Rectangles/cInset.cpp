#include "Math/Rectangles/cInset.h"

template class zebMath::cInset<int>;
