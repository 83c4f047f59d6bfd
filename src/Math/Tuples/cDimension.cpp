#include "Math/Tuples/cDimension.h"

ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cDimension2<float>)
ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cDimension2<int>)
ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cDimension3<float>)
ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cDimension3<int>)
