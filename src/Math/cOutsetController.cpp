#include "Math/cOutsetController.h"

template class zebMath::cOutsetController<int>;
