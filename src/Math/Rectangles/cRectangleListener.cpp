#include "Math/Rectangles/cRectangleListener.h"

ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cRectangleListener<int>)
ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cRectangleListener<float>)
