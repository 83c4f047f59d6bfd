#pragma once

#include "Math/Tuples/cTuple.h"

namespace zebMath {

// Insets of an inner rectangle in an outer one: x and y lead (left, top), z and w trail
// (right, bottom). The horizontal total is x + z, the vertical total y + w.
template <class T>
class cInset : public cTuple4<T>
{
public:
    ZEB_DECLARE_CLASS(cInset)

    cInset() = default;
    cInset(T leading, T top, T trailing, T bottom)
        : cTuple4<T>(leading, top, trailing, bottom)
    {
    }
    cInset(const cInset& other)
        : zebCore::cObjectBase()
        , zebCore::cObject()
        , cTuple4<T>(other)
    {
    }
    cInset& operator=(const cInset& other)
    {
        cTuple4<T>::operator=(other);
        return *this;
    }
    ~cInset() override = default;
};

} // namespace zebMath

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebMath::cInset<T>), ZEB_FACTORY(zebMath::cInset<T>),
                          zebMath::cTuple4<T>)

ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cInset<int>)
