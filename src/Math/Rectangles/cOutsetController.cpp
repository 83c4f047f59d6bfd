#include "Math/Rectangles/cOutsetController.h"

ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cOutsetController<int>)
