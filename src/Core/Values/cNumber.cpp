#include "Core/Values/cNumber.h"

namespace zebCore {

template class cNumber<int>;
template class cNumber<float>;
template class cNumber<double>;
template class cNumber<short>;
template class cNumber<long long>;
template class cNumber<unsigned char>;
template class cCastNumber<int, int>;
template class cCastNumber<int, float>;
template class cCastNumber<float, int>;

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cNumberBase, ZEB_NO_FACTORY, zebCore::cSerializableObject)
