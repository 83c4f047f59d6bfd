#pragma once

#include "Math/Matrices/Quaternion.h"
#include "Math/Tuples/cTuple.h"

namespace zebMath {

// An observable quaternion: a tuple of four components x, y, z, w (w the scalar part),
// the identity rotation (0, 0, 0, 1) by default.
template <class T>
class cQuaternion : public Quaternion<T>, public cTuple<T>
{
public:
    ZEB_DECLARE_CLASS(cQuaternion)
    static const zebCore::cProperty* X_PROPERTY;
    static const zebCore::cProperty* Y_PROPERTY;
    static const zebCore::cProperty* Z_PROPERTY;
    static const zebCore::cProperty* W_PROPERTY;
    static const cQuaternion ZEB_IDENTITY;

    cQuaternion() = default;
    cQuaternion(T x, T y, T z, T w)
    {
        const T values[4] = {x, y, z, w};
        this->setValues(values, 4);
    }
    explicit cQuaternion(const Quaternion<T>& value)
    {
        this->setValues(&value.x, 4);
    }
    cQuaternion(const cQuaternion& other)
        : zebCore::cObjectBase()
        , zebCore::cObject()
        , Quaternion<T>()
        , cTuple<T>()
    {
        this->setValues(other.getValues(), 4);
    }
    // Assignment is an observed change of the values.
    cQuaternion& operator=(const cQuaternion& other)
    {
        this->setValues(other.getValues(), 4);
        return *this;
    }
    ~cQuaternion() override = default;

    const Quaternion<T>& getQuaternion() const { return *this; }
    // One observed change of all four components.
    bool setQuaternion(const Quaternion<T>& value) { return this->setValues(&value.x, 4); }

    int getSize() const override { return 4; }
    const zebCore::cProperty* getPropertyForIndex(int index) const override
    {
        return this->propertyAt({X_PROPERTY, Y_PROPERTY, Z_PROPERTY, W_PROPERTY}, index);
    }
    int getIndexForProperty(const zebCore::cProperty* property) const override
    {
        return this->indexOf({X_PROPERTY, Y_PROPERTY, Z_PROPERTY, W_PROPERTY}, property);
    }
    const T* getValues() const override { return &this->x; }
    T* getValues() override { return &this->x; }
};

} // namespace zebMath

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebMath::cQuaternion<T>), ZEB_FACTORY(zebMath::cQuaternion<T>),
                          zebMath::cTuple<T>)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebMath::cQuaternion<T>), X_PROPERTY, "x", zebCore::cNumber<T>,
                             nullptr, nullptr)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebMath::cQuaternion<T>), Y_PROPERTY, "y", zebCore::cNumber<T>,
                             nullptr, nullptr)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebMath::cQuaternion<T>), Z_PROPERTY, "z", zebCore::cNumber<T>,
                             nullptr, nullptr)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebMath::cQuaternion<T>), W_PROPERTY, "w", zebCore::cNumber<T>,
                             nullptr, nullptr)

namespace zebMath {
template <>
const cQuaternion<float> cQuaternion<float>::ZEB_IDENTITY;
} // namespace zebMath

ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cQuaternion<float>)
