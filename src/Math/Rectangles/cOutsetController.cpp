#include "Math/Rectangles/cOutsetController.h"

template class zebMath::cOutsetController<int>;
