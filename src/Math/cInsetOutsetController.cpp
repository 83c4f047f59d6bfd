#include "Math/cInsetOutsetController.h"

template class zebMath::cInsetOutsetController<int>;
