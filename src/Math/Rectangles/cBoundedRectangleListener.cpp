#include "Math/Rectangles/cBoundedRectangleListener.h"

ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cBoundedRectangleListener<int>)
