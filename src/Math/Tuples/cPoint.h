#pragma once

#include "Math/Tuples/cTuple.h"

namespace zebMath {

// A position in the plane.
template <class T>
class cPoint2 : public cTuple2<T>
{
public:
    ZEB_DECLARE_CLASS(cPoint2)

    cPoint2() = default;
    cPoint2(T x, T y)
        : cTuple2<T>(x, y)
    {
    }
    cPoint2(const cPoint2& other)
        : zebCore::cObjectBase()
        , zebCore::cObject()
        , cTuple2<T>(other)
    {
    }
    cPoint2& operator=(const cPoint2& other)
    {
        cTuple2<T>::operator=(other);
        return *this;
    }
    ~cPoint2() override = default;
};

// A position in space.
template <class T>
class cPoint3 : public cTuple3<T>
{
public:
    ZEB_DECLARE_CLASS(cPoint3)

    cPoint3() = default;
    cPoint3(T x, T y, T z)
        : cTuple3<T>(x, y, z)
    {
    }
    cPoint3(const cPoint3& other)
        : zebCore::cObjectBase()
        , zebCore::cObject()
        , cTuple3<T>(other)
    {
    }
    cPoint3& operator=(const cPoint3& other)
    {
        cTuple3<T>::operator=(other);
        return *this;
    }
    ~cPoint3() override = default;
};

} // namespace zebMath

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebMath::cPoint2<T>), ZEB_FACTORY(zebMath::cPoint2<T>),
                          zebMath::cTuple2<T>)
ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebMath::cPoint3<T>), ZEB_FACTORY(zebMath::cPoint3<T>),
                          zebMath::cTuple3<T>)

ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cPoint2<float>)
ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cPoint2<int>)
ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cPoint3<float>)
ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cPoint3<int>)
