#include "Math/Tuples/cTuple.h"

ZEB_DEFINE_CLASS(zebMath::cTupleBase, ZEB_NO_FACTORY, zebCore::cEventProducer)

ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cTuple<float>)
ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cTuple<int>)
ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cTuple<unsigned char>)
ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cTuple2<float>)
ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cTuple2<int>)
ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cTuple3<float>)
ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cTuple3<int>)
ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cTuple3<unsigned char>)
ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cTuple4<float>)
ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cTuple4<int>)
ZEB_REGISTER_TEMPLATE_CLASS(zebMath::cTuple4<unsigned char>)
