#include "Math/Tuples/cTuple.h"

ZEB_DEFINE_CLASS(zebMath::cTupleBase, ZEB_NO_FACTORY, zebCore::cEventProducer)

template class zebMath::cTuple<float>;
template class zebMath::cTuple<int>;
template class zebMath::cTuple<unsigned char>;
template class zebMath::cTuple2<float>;
template class zebMath::cTuple2<int>;
template class zebMath::cTuple3<float>;
template class zebMath::cTuple3<int>;
template class zebMath::cTuple3<unsigned char>;
template class zebMath::cTuple4<float>;
template class zebMath::cTuple4<int>;
template class zebMath::cTuple4<unsigned char>;
