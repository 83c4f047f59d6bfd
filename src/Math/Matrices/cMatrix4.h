#pragma once

#include <cstring>
#include <string>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cSerializableObject.h"
#include "Core/Text/cString.h"
#include "Core/Objects/tPointer.h"
#include "Math/Matrices/Matrix.h"
#include "Math/Tuples/NumberText.h"
#include "Math/Tuples/Vector.h"
#include "Math/Tuples/cPoint.h"

namespace zebMath {

// An observable 4x4 matrix (identity by default). setMatrix and setValues are its
// notifying setters: modifiable change on a scratch copy, vetoable change, store, property
// change with the scratch (then holding the old values) as old value; all events carry a
// null property (the whole matrix). Its serialised form is empty: matrices are written
// through their owners' properties.
template <class T>
class cMatrix4 : public Matrix4<T>, public zebCore::cSerializableObject
{
public:
    ZEB_DECLARE_CLASS(cMatrix4)

    cMatrix4() = default;
    explicit cMatrix4(const Matrix4<T>& matrix)
        : Matrix4<T>(matrix)
    {
    }
    cMatrix4(const cMatrix4& other)
        : zebCore::cObjectBase()
        , zebCore::cObject()
        , Matrix4<T>(other)
        , zebCore::cSerializableObject()
    {
    }
    // Assignment is an observed change of the values.
    cMatrix4& operator=(const cMatrix4& other)
    {
        setMatrix(other);
        return *this;
    }
    ~cMatrix4() override = default;

    // Four rows "[a, b, c, d]", each followed by a line separator.
    zebCore::cStringBase toString() const override
    {
        std::string text;
        for (int r = 0; r < 4; ++r) {
            text += "[";
            for (int c = 0; c < 4; ++c) {
                if (c > 0)
                    text += ", ";
                text += numberText(this->m[4 * r + c]);
            }
            text += "]\n";
        }
        return zebCore::cStringBase(text);
    }

    zebCore::cString toSerializedString() const override { return zebCore::cString(); }
    void fromSerializedString(const zebCore::cString&) override {}

    // setMatrix with the other's values; false for null.
    virtual bool setMatrixFrom(const cMatrix4<T>* other)
    {
        if (other == nullptr)
            return false;
        return setMatrix(*other);
    }

    // Another cMatrix4 (or derived) with all sixteen values equal; identity otherwise.
    virtual bool equalsObject(const zebCore::cObject* other) const
    {
        if (const auto* matrix = dynamic_cast<const cMatrix4<T>*>(other))
            return matrix->getMatrix() == getMatrix();
        return zebCore::cObject::equals(other);
    }

    const Matrix4<T>& getMatrix() const { return *this; }

    // The point (x, y, z, 1) through the matrix. Unless the fourth row is exactly
    // (0, 0, 0, 1), the three results are divided by the fourth.
    Vector3<T> transformPoint(const Vector3<T>& point) const
    {
        const T* a = this->m;
        const T x = a[0] * point.x + a[1] * point.y + a[2] * point.z + a[3];
        const T y = a[4] * point.x + a[5] * point.y + a[6] * point.z + a[7];
        const T z = a[8] * point.x + a[9] * point.y + a[10] * point.z + a[11];
        if (a[12] == T(0) && a[13] == T(0) && a[14] == T(0) && a[15] == T(1))
            return Vector3<T>(x, y, z);
        const T w = a[12] * point.x + a[13] * point.y + a[14] * point.z + a[15];
        return Vector3<T>(x / w, y / w, z / w);
    }

    // A new point holding transformPoint of the given one.
    cPoint3<T>* createTransformedPoint(const Vector3<T>& point) const
    {
        const Vector3<T> result = transformPoint(point);
        return new cPoint3<T>(result.x, result.y, result.z);
    }

    // False when vetoed, or when a modifiable listener changed the proposal (back to the
    // current value: nothing is stored; to another value: that value is stored).
    bool setMatrix(const Matrix4<T>& value)
    {
        if (!hasChangeListeners()) {
            std::memmove(this->m, value.m, sizeof(this->m));
            return true;
        }
        if (value == getMatrix())
            return true;

        zebTypes::tPointer<cMatrix4<T>> scratch(createScratch());
        std::memcpy(scratch->m, value.m, sizeof(this->m));
        const bool modified = fireModifiableChange(nullptr, this, scratch.get());
        if (modified && scratch->getMatrix() == getMatrix())
            return false;
        if (fireVetoableChange(nullptr, this, scratch.get()))
            return false;
        T old[16];
        std::memcpy(old, this->m, sizeof(old));
        std::memcpy(this->m, scratch->m, sizeof(old));
        std::memcpy(scratch->m, old, sizeof(old));
        firePropertyChange(nullptr, scratch.get(), this);
        return !modified;
    }

    // Sixteen values, row by row; false for null.
    bool setValues(const T* values)
    {
        if (values == nullptr)
            return false;
        return setMatrix(Matrix4<T>(values));
    }

protected:
    // A new matrix of this object's own class, made through its class record. Never null: said
    // to the compiler, which otherwise, where it does not inline this, sees setMatrix copy into
    // a null scratch.
    [[gnu::returns_nonnull]] cMatrix4<T>* createScratch() const
    {
        const zebCore::cClass* c = getClass();
        zebCore::cObject* object = c != nullptr ? c->createInstance() : nullptr;
        if (auto* matrix = dynamic_cast<cMatrix4<T>*>(object))
            return matrix;
        return new cMatrix4<T>();
    }

    // Replaces the values without telling anyone.
    void storeQuietly(const Matrix4<T>& value) { std::memmove(this->m, value.m, sizeof(this->m)); }
};

} // namespace zebMath

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebMath::cMatrix4<T>), ZEB_FACTORY(zebMath::cMatrix4<T>),
                          zebCore::cSerializableObject)

ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cMatrix4<float>)
