#include "Math/Tuples/cPoint.h"

ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cPoint2<float>)
ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cPoint2<int>)
ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cPoint3<float>)
ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cPoint3<int>)
