#include "Math/Rectangles/cRectangle.h"

ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cRectangle<int>)
ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cRectangle<float>)
