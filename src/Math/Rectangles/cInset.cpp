#include "Math/Rectangles/cInset.h"

ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cInset<int>)
