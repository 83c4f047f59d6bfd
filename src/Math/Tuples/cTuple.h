#pragma once

#include <cstring>
#include <string>
#include <type_traits>

#include "Core/Objects/cClass.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Values/cNumber.h"
#include "Core/Text/cStringBase.h"
#include "Core/Objects/tPointer.h"
#include "Math/Tuples/NumberText.h"
#include "Math/Tuples/Vector.h"

namespace zebMath {

// Root of the observable tuples: a fixed number of components, each reachable through a
// property record so that reflection can read and write one component at a time.
class cTupleBase : public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cTupleBase)

    cTupleBase() = default;
    cTupleBase(const cTupleBase& other)
        : zebCore::cObjectBase()
        , zebCore::cObject()
        , zebCore::cEventProducer(other)
    {
    }
    cTupleBase& operator=(const cTupleBase&) { return *this; }
    ~cTupleBase() override = default;

    virtual int getSize() const = 0;
    virtual const zebCore::cProperty* getPropertyForIndex(int index) const = 0;
    virtual int getIndexForProperty(const zebCore::cProperty* property) const = 0;
};

template <class T>
class cTuple;

// A plain tuple of the given size, for a scratch copy when a class cannot make its own.
template <class T>
cTuple<T>* createPlainTuple(int size);

// An observable tuple of T. The values are an array of getSize() components; setValues
// and setValue are the setters that notify, following the framework's setter order:
// modifiable change on a scratch copy, vetoable change, store, property change with the
// scratch (then holding the old values) as old value.
template <class T>
class cTuple : public cTupleBase
{
public:
    ZEB_DECLARE_CLASS(cTuple)

    cTuple() = default;
    cTuple(const cTuple& other)
        : zebCore::cObjectBase()
        , zebCore::cObject()
        , cTupleBase(other)
    {
    }
    cTuple& operator=(const cTuple&) { return *this; }
    ~cTuple() override = default;

    // equalsTuple for another tuple of T, identity for anything else.
    virtual bool equalsObject(const zebCore::cObject* other) const
    {
        if (const auto* tuple = dynamic_cast<const cTuple<T>*>(other))
            return equalsTuple(tuple);
        return zebCore::cObject::equals(other);
    }

    // Another tuple of T with the same size and byte-equal components (so 0.0 and -0.0
    // differ, and two NaNs with the same bits are equal).
    virtual bool equalsTuple(const cTuple<T>* other) const
    {
        if (other == nullptr || other->getSize() != getSize())
            return false;
        return std::memcmp(getValues(), other->getValues(), sizeof(T) * static_cast<std::size_t>(getSize())) == 0;
    }

    // Read access to the components. Writing through the other form bypasses the events.
    virtual const T* getValues() const = 0;

    // A component property answers a new number holding a copy of the component.
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override
    {
        const int index = getIndexForProperty(property);
        if (index < 0)
            return zebCore::cEventProducer::getPropertyValue(property);
        return new zebCore::cNumber<T>(getValues()[index]);
    }

    // A component property with a number of T sets that component through setValue.
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override
    {
        const int index = getIndexForProperty(property);
        if (index >= 0)
            if (auto* number = dynamic_cast<zebCore::cNumber<T>*>(value))
                return setValue(index, number->get());
        return zebCore::cEventProducer::setPropertyValue(property, value);
    }

    virtual T* getValues() = 0;

    // "( a, b, c )".
    zebCore::cStringBase toString() const override
    {
        std::string text = "( ";
        const T* values = getValues();
        for (int i = 0; i < getSize(); ++i) {
            if (i > 0)
                text += ", ";
            text += numberText(values[i]);
        }
        text += " )";
        return zebCore::cStringBase(text);
    }

    // Sets the first min(count, getSize()) components in one change.
    bool setValues(const T* values, int count)
    {
        const int n = getSize();
        const int k = count < n ? count : n;
        if (values == nullptr && k > 0)
            return false;
        T* current = getValues();
        if (!hasChangeListeners()) {
            for (int i = 0; i < k; ++i)
                current[i] = values[i];
            return true;
        }
        if (k <= 0 || sameValues(values, current, k))
            return true;

        zebTypes::tPointer<cTuple<T>> scratch(createScratch());
        T* proposed = scratch->getValues();
        for (int i = 0; i < n; ++i)
            proposed[i] = current[i];
        for (int i = 0; i < k; ++i)
            proposed[i] = values[i];

        const bool modified = fireModifiableChange(nullptr, this, scratch.get());
        if (modified && sameValues(proposed, current, k))
            return false;
        if (fireVetoableChange(nullptr, this, scratch.get()))
            return false;
        for (int i = 0; i < k; ++i) {
            const T kept = proposed[i];
            scratch->setValue(i, current[i]);
            current[i] = kept;
        }
        firePropertyChange(nullptr, scratch.get(), this);
        return !modified;
    }

    // Sets one component; the events carry that component's property.
    bool setValue(int index, T value)
    {
        if (index < 0 || index >= getSize())
            return false;
        T* current = getValues();
        if (current[index] == value)
            return true;
        if (!hasChangeListeners()) {
            current[index] = value;
            return true;
        }

        zebTypes::tPointer<cTuple<T>> scratch(createScratch());
        T* proposed = scratch->getValues();
        for (int i = 0; i < getSize(); ++i)
            proposed[i] = current[i];
        proposed[index] = value;

        const zebCore::cProperty* property = getPropertyForIndex(index);
        const bool modified = fireModifiableChange(property, this, scratch.get());
        const T next = proposed[index];
        if (next == current[index])
            return !modified;
        if (fireVetoableChange(property, this, scratch.get()))
            return false;
        proposed[index] = current[index];
        current[index] = next;
        firePropertyChange(property, scratch.get(), this);
        return !modified;
    }

    // setValues with the other's values, over the smaller of the two sizes.
    bool assign(const cTuple<T>* other)
    {
        if (other == nullptr)
            return false;
        const int n = other->getSize() < getSize() ? other->getSize() : getSize();
        return setValues(other->getValues(), n);
    }

    using zebCore::cEventProducer::hasChangeListeners;

protected:
    // A new tuple of this object's own class, made through its class record.
    cTuple<T>* createScratch() const
    {
        const zebCore::cClass* c = getClass();
        zebCore::cObject* object = c != nullptr ? c->createInstance() : nullptr;
        auto* tuple = dynamic_cast<cTuple<T>*>(object);
        if (tuple != nullptr && tuple->getSize() == getSize())
            return tuple;
        return createPlainTuple<T>(getSize());
    }

    // Component lookups over a subclass's component properties, listed in index order.
    template <std::size_t N>
    static const zebCore::cProperty* propertyAt(const zebCore::cProperty* const (&properties)[N], int index)
    {
        return index >= 0 && index < static_cast<int>(N) ? properties[index] : nullptr;
    }
    template <std::size_t N>
    static int indexOf(const zebCore::cProperty* const (&properties)[N], const zebCore::cProperty* property)
    {
        if (property == nullptr)
            return -1;
        for (std::size_t i = 0; i < N; ++i)
            if (properties[i] == property)
                return static_cast<int>(i);
        return -1;
    }

private:
    static bool sameValues(const T* a, const T* b, int count)
    {
        for (int i = 0; i < count; ++i)
            if (!(a[i] == b[i]))
                return false;
        return true;
    }
};

template <class T>
class cTuple2 : public Vector2<T>, public cTuple<T>
{
public:
    ZEB_DECLARE_CLASS(cTuple2)
    static const zebCore::cProperty* X_PROPERTY;
    static const zebCore::cProperty* Y_PROPERTY;

    cTuple2() = default;
    cTuple2(T x, T y)
    {
        const T values[2] = {x, y};
        this->setValues(values, 2);
    }
    cTuple2(const cTuple2& other)
        : zebCore::cObjectBase()
        , zebCore::cObject()
        , Vector2<T>()
        , cTuple<T>()
    {
        this->setValues(other.getValues(), 2);
    }
    // Assignment is an observed change of the values.
    cTuple2& operator=(const cTuple2& other)
    {
        this->setValues(other.getValues(), 2);
        return *this;
    }
    ~cTuple2() override = default;

    int getSize() const override { return 2; }
    const zebCore::cProperty* getPropertyForIndex(int index) const override
    {
        return this->propertyAt({X_PROPERTY, Y_PROPERTY}, index);
    }
    int getIndexForProperty(const zebCore::cProperty* property) const override
    {
        return this->indexOf({X_PROPERTY, Y_PROPERTY}, property);
    }
    const T* getValues() const override { return &this->x; }
    T* getValues() override { return &this->x; }
};

template <class T>
class cTuple3 : public Vector3<T>, public cTuple<T>
{
public:
    ZEB_DECLARE_CLASS(cTuple3)
    static const zebCore::cProperty* X_PROPERTY;
    static const zebCore::cProperty* Y_PROPERTY;
    static const zebCore::cProperty* Z_PROPERTY;

    cTuple3() = default;
    cTuple3(T x, T y, T z)
    {
        const T values[3] = {x, y, z};
        this->setValues(values, 3);
    }
    cTuple3(const cTuple3& other)
        : zebCore::cObjectBase()
        , zebCore::cObject()
        , Vector3<T>()
        , cTuple<T>()
    {
        this->setValues(other.getValues(), 3);
    }
    cTuple3& operator=(const cTuple3& other)
    {
        this->setValues(other.getValues(), 3);
        return *this;
    }
    ~cTuple3() override = default;

    int getSize() const override { return 3; }
    const zebCore::cProperty* getPropertyForIndex(int index) const override
    {
        return this->propertyAt({X_PROPERTY, Y_PROPERTY, Z_PROPERTY}, index);
    }
    int getIndexForProperty(const zebCore::cProperty* property) const override
    {
        return this->indexOf({X_PROPERTY, Y_PROPERTY, Z_PROPERTY}, property);
    }
    const T* getValues() const override { return &this->x; }
    T* getValues() override { return &this->x; }
};

template <class T>
class cTuple4 : public Vector4<T>, public cTuple<T>
{
public:
    ZEB_DECLARE_CLASS(cTuple4)
    static const zebCore::cProperty* X_PROPERTY;
    static const zebCore::cProperty* Y_PROPERTY;
    static const zebCore::cProperty* Z_PROPERTY;
    static const zebCore::cProperty* W_PROPERTY;

    cTuple4() = default;
    cTuple4(T x, T y, T z, T w)
    {
        const T values[4] = {x, y, z, w};
        this->setValues(values, 4);
    }
    cTuple4(const cTuple4& other)
        : zebCore::cObjectBase()
        , zebCore::cObject()
        , Vector4<T>()
        , cTuple<T>()
    {
        this->setValues(other.getValues(), 4);
    }
    cTuple4& operator=(const cTuple4& other)
    {
        this->setValues(other.getValues(), 4);
        return *this;
    }
    ~cTuple4() override = default;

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

template <class T>
cTuple<T>* createPlainTuple(int size)
{
    // Tuples of bytes have no two-component form; four components hold any tuple's values.
    if constexpr (!std::is_same_v<T, unsigned char>)
        if (size == 2)
            return new cTuple2<T>();
    if (size == 3)
        return new cTuple3<T>();
    return new cTuple4<T>();
}

} // namespace zebMath

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebMath::cTuple<T>), ZEB_NO_FACTORY, zebMath::cTupleBase)

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebMath::cTuple2<T>), ZEB_FACTORY(zebMath::cTuple2<T>),
                          zebMath::cTuple<T>)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebMath::cTuple2<T>), X_PROPERTY, "x", zebCore::cNumber<T>, nullptr,
                             nullptr)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebMath::cTuple2<T>), Y_PROPERTY, "y", zebCore::cNumber<T>, nullptr,
                             nullptr)

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebMath::cTuple3<T>), ZEB_FACTORY(zebMath::cTuple3<T>),
                          zebMath::cTuple<T>)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebMath::cTuple3<T>), X_PROPERTY, "x", zebCore::cNumber<T>, nullptr,
                             nullptr)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebMath::cTuple3<T>), Y_PROPERTY, "y", zebCore::cNumber<T>, nullptr,
                             nullptr)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebMath::cTuple3<T>), Z_PROPERTY, "z", zebCore::cNumber<T>, nullptr,
                             nullptr)

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebMath::cTuple4<T>), ZEB_FACTORY(zebMath::cTuple4<T>),
                          zebMath::cTuple<T>)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebMath::cTuple4<T>), X_PROPERTY, "x", zebCore::cNumber<T>, nullptr,
                             nullptr)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebMath::cTuple4<T>), Y_PROPERTY, "y", zebCore::cNumber<T>, nullptr,
                             nullptr)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebMath::cTuple4<T>), Z_PROPERTY, "z", zebCore::cNumber<T>, nullptr,
                             nullptr)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebMath::cTuple4<T>), W_PROPERTY, "w", zebCore::cNumber<T>, nullptr,
                             nullptr)

ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cTuple<float>)
ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cTuple<int>)
ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cTuple<unsigned char>)
ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cTuple2<float>)
ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cTuple2<int>)
ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cTuple3<float>)
ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cTuple3<int>)
ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cTuple3<unsigned char>)
ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cTuple4<float>)
ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cTuple4<int>)
ZEB_EXTERN_TEMPLATE_CLASS(zebMath::cTuple4<unsigned char>)
