#include "Math/Rectangles/cInsetOutsetController.h"

template class zebMath::cInsetOutsetController<int>;
