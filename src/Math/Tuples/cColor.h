#pragma once

#include <cstdint>
#include <type_traits>

#include "Math/Tuples/cTuple.h"

namespace zebMath {

namespace colorDetail {

// Byte colours are values wherever they are held: equal to another byte colour of the same kind
// with the same bytes, as their hash says, so hash containers keyed by them find equal keys.
// Other colours keep identity (their hash is 0).
template <class C, class T>
bool equalColors(const C* self, const zebCore::cObjectBase* other)
{
    if constexpr (std::is_same_v<T, unsigned char>) {
        const auto* color = dynamic_cast<const C*>(other);
        return color != nullptr && self->equalsTuple(color);
    } else {
        return self->zebCore::cObjectBase::equals(other);
    }
}

} // namespace colorDetail

// An RGB colour: x red, y green, z blue.
template <class T>
class cColor3 : public cTuple3<T>
{
public:
    ZEB_DECLARE_CLASS(cColor3)

    cColor3() = default;
    cColor3(T red, T green, T blue)
        : cTuple3<T>(red, green, blue)
    {
    }
    cColor3(const cColor3& other)
        : zebCore::cObjectBase()
        , zebCore::cObject()
        , cTuple3<T>(other)
    {
    }
    cColor3& operator=(const cColor3& other)
    {
        cTuple3<T>::operator=(other);
        return *this;
    }
    ~cColor3() override = default;

    bool equals(const zebCore::cObjectBase* other) const override
    {
        return colorDetail::equalColors<cColor3<T>, T>(this, other);
    }
    bool equals(const zebCore::cObject* other) const override
    {
        return other != nullptr && equals(static_cast<const zebCore::cObjectBase*>(other));
    }

    // Byte colours hash to r | g << 8 | b << 16, so colour tables can key by value; other
    // colours answer 0.
    int hashCode() const override
    {
        if constexpr (std::is_same_v<T, unsigned char>)
            return static_cast<int>(std::uint32_t(this->x) | std::uint32_t(this->y) << 8 | std::uint32_t(this->z) << 16);
        else
            return 0;
    }
};

// An RGBA colour: w is alpha.
template <class T>
class cColor4 : public cTuple4<T>
{
public:
    ZEB_DECLARE_CLASS(cColor4)

    // Opaque red, green and blue (float colours only).
    static const cColor4 ZEB_RED;
    static const cColor4 ZEB_GREEN;
    static const cColor4 ZEB_BLUE;

    cColor4() = default;
    cColor4(T red, T green, T blue, T alpha)
        : cTuple4<T>(red, green, blue, alpha)
    {
    }
    cColor4(const cColor4& other)
        : zebCore::cObjectBase()
        , zebCore::cObject()
        , cTuple4<T>(other)
    {
    }
    cColor4& operator=(const cColor4& other)
    {
        cTuple4<T>::operator=(other);
        return *this;
    }
    ~cColor4() override = default;

    bool equals(const zebCore::cObjectBase* other) const override
    {
        return colorDetail::equalColors<cColor4<T>, T>(this, other);
    }
    bool equals(const zebCore::cObject* other) const override
    {
        return other != nullptr && equals(static_cast<const zebCore::cObjectBase*>(other));
    }

    // Byte colours hash to the four components as one word, r | g << 8 | b << 16 | a << 24;
    // other colours answer 0.
    int hashCode() const override
    {
        if constexpr (std::is_same_v<T, unsigned char>)
            return static_cast<int>(std::uint32_t(this->x) | std::uint32_t(this->y) << 8 |
                                    std::uint32_t(this->z) << 16 | std::uint32_t(this->w) << 24);
        else
            return 0;
    }
};

template <>
const cColor4<float> cColor4<float>::ZEB_RED;
template <>
const cColor4<float> cColor4<float>::ZEB_GREEN;
template <>
const cColor4<float> cColor4<float>::ZEB_BLUE;

} // namespace zebMath

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebMath::cColor3<T>), ZEB_FACTORY(zebMath::cColor3<T>),
                          zebMath::cTuple3<T>)
ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebMath::cColor4<T>), ZEB_FACTORY(zebMath::cColor4<T>),
                          zebMath::cTuple4<T>)

ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cColor3<float>)
ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cColor3<int>)
ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cColor3<unsigned char>)
ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cColor4<float>)
ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cColor4<unsigned char>)
