#pragma once

#include "Math/Tuples/cTuple.h"

namespace zebMath {

// A direction or displacement in the plane.
template <class T>
class cVector2 : public cTuple2<T>
{
public:
    ZEB_DECLARE_CLASS(cVector2)

    cVector2() = default;
    cVector2(T x, T y)
        : cTuple2<T>(x, y)
    {
    }
    cVector2(const cVector2& other)
        : zebCore::cObjectBase()
        , zebCore::cObject()
        , cTuple2<T>(other)
    {
    }
    cVector2& operator=(const cVector2& other)
    {
        cTuple2<T>::operator=(other);
        return *this;
    }
    ~cVector2() override = default;
};

// A direction or displacement in space.
template <class T>
class cVector3 : public cTuple3<T>
{
public:
    ZEB_DECLARE_CLASS(cVector3)

    cVector3() = default;
    cVector3(T x, T y, T z)
        : cTuple3<T>(x, y, z)
    {
    }
    cVector3(const cVector3& other)
        : zebCore::cObjectBase()
        , zebCore::cObject()
        , cTuple3<T>(other)
    {
    }
    cVector3& operator=(const cVector3& other)
    {
        cTuple3<T>::operator=(other);
        return *this;
    }
    ~cVector3() override = default;

    // Replaces this vector by this x other, as one observed change.
    bool cross(const cTuple3<T>& other)
    {
        const T result[3] = {this->y * other.z - this->z * other.y, this->z * other.x - this->x * other.z,
                             this->x * other.y - this->y * other.x};
        return this->setValues(result, 3);
    }
};

} // namespace zebMath

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebMath::cVector2<T>), ZEB_FACTORY(zebMath::cVector2<T>),
                          zebMath::cTuple2<T>)
ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebMath::cVector3<T>), ZEB_FACTORY(zebMath::cVector3<T>),
                          zebMath::cTuple3<T>)

ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cVector2<float>)
ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cVector3<float>)
