#pragma once

#include "Math/Tuples/cTuple.h"

namespace zebMath {

// A size in the plane: width and height. Not a point or a vector: it derives from the
// plain value part and the observable tuple directly. The property records carry the
// aliases "x" and "y", so reflection by component name finds them too.
template <class T>
class cDimension2 : public Vector2<T>, public cTuple<T>
{
public:
    ZEB_DECLARE_CLASS(cDimension2)
    static const zebCore::cProperty* WIDTH_PROPERTY;
    static const zebCore::cProperty* HEIGHT_PROPERTY;

    cDimension2() = default;
    cDimension2(T width, T height)
    {
        const T values[2] = {width, height};
        this->setValues(values, 2);
    }
    cDimension2(const cDimension2& other)
        : zebCore::cObjectBase()
        , zebCore::cObject()
        , Vector2<T>()
        , cTuple<T>()
    {
        this->setValues(other.getValues(), 2);
    }
    cDimension2& operator=(const cDimension2& other)
    {
        this->setValues(other.getValues(), 2);
        return *this;
    }
    ~cDimension2() override = default;

    int getSize() const override { return 2; }
    const zebCore::cProperty* getPropertyForIndex(int index) const override
    {
        return this->propertyAt({WIDTH_PROPERTY, HEIGHT_PROPERTY}, index);
    }
    int getIndexForProperty(const zebCore::cProperty* property) const override
    {
        return this->indexOf({WIDTH_PROPERTY, HEIGHT_PROPERTY}, property);
    }
    const T* getValues() const override { return &this->x; }
    T* getValues() override { return &this->x; }
};

// A size in space: width, height and length (aliases "x", "y" and "z").
template <class T>
class cDimension3 : public Vector3<T>, public cTuple<T>
{
public:
    ZEB_DECLARE_CLASS(cDimension3)
    static const zebCore::cProperty* WIDTH_PROPERTY;
    static const zebCore::cProperty* HEIGHT_PROPERTY;
    static const zebCore::cProperty* LENGTH_PROPERTY;

    cDimension3() = default;
    cDimension3(T width, T height, T length)
    {
        const T values[3] = {width, height, length};
        this->setValues(values, 3);
    }
    cDimension3(const cDimension3& other)
        : zebCore::cObjectBase()
        , zebCore::cObject()
        , Vector3<T>()
        , cTuple<T>()
    {
        this->setValues(other.getValues(), 3);
    }
    cDimension3& operator=(const cDimension3& other)
    {
        this->setValues(other.getValues(), 3);
        return *this;
    }
    ~cDimension3() override = default;

    int getSize() const override { return 3; }
    const zebCore::cProperty* getPropertyForIndex(int index) const override
    {
        return this->propertyAt({WIDTH_PROPERTY, HEIGHT_PROPERTY, LENGTH_PROPERTY}, index);
    }
    int getIndexForProperty(const zebCore::cProperty* property) const override
    {
        return this->indexOf({WIDTH_PROPERTY, HEIGHT_PROPERTY, LENGTH_PROPERTY}, property);
    }
    const T* getValues() const override { return &this->x; }
    T* getValues() override { return &this->x; }
};

} // namespace zebMath

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebMath::cDimension2<T>), ZEB_FACTORY(zebMath::cDimension2<T>),
                          zebMath::cTuple<T>)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebMath::cDimension2<T>), WIDTH_PROPERTY, "width",
                             zebCore::cNumber<T>, nullptr, "x")
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebMath::cDimension2<T>), HEIGHT_PROPERTY, "height",
                             zebCore::cNumber<T>, nullptr, "y")

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebMath::cDimension3<T>), ZEB_FACTORY(zebMath::cDimension3<T>),
                          zebMath::cTuple<T>)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebMath::cDimension3<T>), WIDTH_PROPERTY, "width",
                             zebCore::cNumber<T>, nullptr, "x")
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebMath::cDimension3<T>), HEIGHT_PROPERTY, "height",
                             zebCore::cNumber<T>, nullptr, "y")
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebMath::cDimension3<T>), LENGTH_PROPERTY, "length",
                             zebCore::cNumber<T>, nullptr, "z")

ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cDimension2<float>)
ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cDimension2<int>)
ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cDimension3<float>)
ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cDimension3<int>)
