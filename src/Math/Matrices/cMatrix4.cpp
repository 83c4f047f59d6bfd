#include "Math/Matrices/cMatrix4.h"

ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cMatrix4<float>)
