#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cSerializableObject.h"
#include "Core/Text/cString.h"
#include "Math/Matrices/Matrix.h"

namespace zebMath {

// An observable-object form of the 3x3 matrix (identity by default). It has no setters
// of its own; its serialised form is empty (matrices are written through their owners'
// properties).
template <class T>
class cMatrix3 : public Matrix3<T>, public zebCore::cSerializableObject
{
public:
    ZEB_DECLARE_CLASS(cMatrix3)
    static const cMatrix3 ZEB_IDENTITY;

    cMatrix3() = default;
    explicit cMatrix3(const Matrix3<T>& matrix)
        : Matrix3<T>(matrix)
    {
    }
    cMatrix3(const cMatrix3& other)
        : zebCore::cObjectBase()
        , zebCore::cObject()
        , Matrix3<T>(other)
        , zebCore::cSerializableObject()
    {
    }
    cMatrix3& operator=(const cMatrix3& other)
    {
        Matrix3<T>::operator=(other);
        return *this;
    }
    ~cMatrix3() override = default;

    zebCore::cString toSerializedString() const override { return zebCore::cString(); }
    void fromSerializedString(const zebCore::cString&) override {}

    // Another cMatrix3 whose nine values compare equal; identity for anything else.
    virtual bool equalsObject(const zebCore::cObject* other) const
    {
        if (const auto* matrix = dynamic_cast<const cMatrix3<T>*>(other))
            return static_cast<const Matrix3<T>&>(*matrix) == static_cast<const Matrix3<T>&>(*this);
        return zebCore::cObject::equals(other);
    }
};

} // namespace zebMath

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebMath::cMatrix3<T>), ZEB_FACTORY(zebMath::cMatrix3<T>),
                          zebCore::cSerializableObject)

namespace zebMath {
template <>
const cMatrix3<float> cMatrix3<float>::ZEB_IDENTITY;
} // namespace zebMath

ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cMatrix3<float>)
