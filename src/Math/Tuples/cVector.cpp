#include "Math/Tuples/cVector.h"

ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cVector2<float>)
ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cVector3<float>)
