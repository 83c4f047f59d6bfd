#pragma once

#include "Math/Matrices/cMatrix4.h"
#include "Math/Tuples/cTuple.h"
#include "Math/Tuples/cVector.h"

namespace zebMath {

// A 4x4 transform with reflection access to its translation (column 3) and a scale
// setter. Identity by default.
template <class T>
class cTransform : public cMatrix4<T>
{
public:
    ZEB_DECLARE_CLASS(cTransform)
    static const cTransform ZEB_IDENTITY;
    static const zebCore::cProperty* TRANSLATION_PROPERTY;
    static const zebCore::cProperty* SCALE_PROPERTY;

    cTransform() { this->setMatrix(Matrix4<T>()); }
    explicit cTransform(const Matrix4<T>& matrix)
        : cMatrix4<T>(matrix)
    {
    }
    cTransform(const cTransform& other)
        : zebCore::cObjectBase()
        , zebCore::cObject()
        , cMatrix4<T>(other)
    {
    }
    cTransform& operator=(const cTransform& other)
    {
        cMatrix4<T>::operator=(other);
        return *this;
    }
    ~cTransform() override = default;

    // A new transform with the same values.
    virtual cTransform<T>* clone() const { return new cTransform<T>(this->getMatrix()); }

    // TRANSLATION_PROPERTY: a new cTuple3 with values 3, 7 and 11. SCALE_PROPERTY: null
    // (a scale is not taken out of a general matrix).
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override
    {
        if (property != nullptr && property == TRANSLATION_PROPERTY)
            return new cTuple3<T>(this->m[3], this->m[7], this->m[11]);
        if (property != nullptr && property == SCALE_PROPERTY)
            return nullptr;
        return cMatrix4<T>::getPropertyValue(property);
    }

    // TRANSLATION_PROPERTY with a cTuple3 replaces values 3, 7 and 11; SCALE_PROPERTY with
    // a cVector3 replaces the whole matrix by that scale. Both answer what setMatrix
    // answered (false when vetoed); a null value or another class answers false.
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override
    {
        if (property != nullptr && property == TRANSLATION_PROPERTY) {
            const auto* translation = dynamic_cast<const cTuple3<T>*>(value);
            if (translation == nullptr)
                return false;
            Matrix4<T> next(this->getMatrix());
            next.m[3] = translation->x;
            next.m[7] = translation->y;
            next.m[11] = translation->z;
            return this->setMatrix(next);
        }
        if (property != nullptr && property == SCALE_PROPERTY) {
            const auto* scale = dynamic_cast<const cVector3<T>*>(value);
            if (scale == nullptr)
                return false;
            Matrix4<T> next;
            next.m[0] = scale->x;
            next.m[5] = scale->y;
            next.m[10] = scale->z;
            return this->setMatrix(next);
        }
        return cMatrix4<T>::setPropertyValue(property, value);
    }
};

} // namespace zebMath

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebMath::cTransform<T>), ZEB_FACTORY(zebMath::cTransform<T>),
                          zebMath::cMatrix4<T>)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebMath::cTransform<T>), TRANSLATION_PROPERTY, "translation",
                             zebMath::cTuple3<T>, nullptr, nullptr)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebMath::cTransform<T>), SCALE_PROPERTY, "scale",
                             zebMath::cVector3<T>, nullptr, nullptr)

namespace zebMath {
template <>
const cTransform<float> cTransform<float>::ZEB_IDENTITY;
} // namespace zebMath

ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cTransform<float>)
