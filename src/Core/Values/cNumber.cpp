#include "Core/Values/cNumber.h"

ZEB_REGISTER_TEMPLATE_CLASS(zebCore::cNumber<int>)
ZEB_REGISTER_TEMPLATE_CLASS(zebCore::cNumber<float>)
ZEB_REGISTER_TEMPLATE_CLASS(zebCore::cNumber<double>)
ZEB_REGISTER_TEMPLATE_CLASS(zebCore::cNumber<short>)
ZEB_REGISTER_TEMPLATE_CLASS(zebCore::cNumber<long long>)
ZEB_REGISTER_TEMPLATE_CLASS(zebCore::cNumber<unsigned char>)
ZEB_REGISTER_TEMPLATE_CLASS(zebCore::cCastNumber<int, int>)
ZEB_REGISTER_TEMPLATE_CLASS(zebCore::cCastNumber<int, float>)
ZEB_REGISTER_TEMPLATE_CLASS(zebCore::cCastNumber<float, int>)

ZEB_DEFINE_CLASS(zebCore::cNumberBase, ZEB_NO_FACTORY, zebCore::cSerializableObject)
