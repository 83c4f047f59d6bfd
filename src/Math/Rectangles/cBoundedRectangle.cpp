#include "Math/Rectangles/cBoundedRectangle.h"

ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cBoundedRectangle<int>)
