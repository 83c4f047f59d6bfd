#include "Math/Rectangles/cInsetOutsetController.h"

ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cInsetOutsetController<int>)
