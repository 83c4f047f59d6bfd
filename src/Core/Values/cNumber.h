#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "Core/Objects/cClass.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cSerializableObject.h"
#include "Core/Text/cString.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

// The plain cast between number types that every conversion here uses: integers narrow
// to their low bits, floating values truncate toward zero, double rounds to float.
// A floating value outside the target integer's range would make the cast undefined: it
// gives the nearest limit of the target type instead (0 for NaN).
template <class To, class From>
To numberCast(const From& value)
{
    if constexpr (std::is_floating_point_v<From> && std::is_integral_v<To>) {
        if (std::isnan(value))
            return To(0);
        // Both limits are powers of two (or zero), so they are exact in any floating type:
        // min is -2^(bits-1) or 0, and max + 1 is 2^bits or 2^(bits-1).
        constexpr long double lowest = static_cast<long double>(std::numeric_limits<To>::min());
        constexpr long double pastHighest = static_cast<long double>(std::numeric_limits<To>::max()) + 1.0L;
        if (static_cast<long double>(value) <= lowest)
            return std::numeric_limits<To>::min();
        if (static_cast<long double>(value) >= pastHighest)
            return std::numeric_limits<To>::max();
        return static_cast<To>(value);
    } else {
        return static_cast<To>(value);
    }
}

// A boxed number of any type. Every conversion defaults to a chain of plain casts that
// ends in getDouble, so a subclass need only answer getDouble.
class cNumberBase : public cSerializableObject
{
public:
    ZEB_DECLARE_CLASS(cNumberBase)

    virtual std::int8_t getInt8() const { return static_cast<std::int8_t>(getInt32()); }
    virtual std::uint8_t getUInt8() const { return static_cast<std::uint8_t>(getUInt32()); }
    virtual std::int16_t getInt16() const { return static_cast<std::int16_t>(getInt32()); }
    virtual std::uint16_t getUInt16() const { return static_cast<std::uint16_t>(getUInt32()); }
    virtual std::int32_t getInt32() const { return static_cast<std::int32_t>(getInt64()); }
    virtual std::uint32_t getUInt32() const { return static_cast<std::uint32_t>(getUInt64()); }
    virtual std::int64_t getInt64() const { return numberCast<std::int64_t>(getDouble()); }
    virtual std::uint64_t getUInt64() const { return numberCast<std::uint64_t>(getDouble()); }
    virtual float getFloat() const { return static_cast<float>(getDouble()); }
    virtual double getDouble() const = 0;

    // The value as a byte count: divided by 1024 while above 1024, up to terabytes, with
    // `precision` decimals (adaptive: 1, 2 or 3 more for megabytes, gigabytes, terabytes) and
    // the unit (" bytes", " KB" ...).
    cString toDownloadFormattedString(const int& precision, const bool& adaptive) const;
};

// The empty second base of cNumber<T>.
template <class T>
class cLimits
{
};

// A boxed, observable number. Setting a value runs the full protocol: nothing for an
// equal value (nor without listeners, where it only stores); modifiable-change listeners
// adjust a private scratch number; vetoable-change listeners may refuse; the value is
// stored and property-change listeners get the scratch (now holding the old value) as old
// value and the number itself as new value.
template <class T>
class cNumber : public cNumberBase, public cLimits<T>
{
public:
    ZEB_DECLARE_CLASS(cNumber)
    static const cProperty* VALUE_PROPERTY;

    cNumber()
        : mValue(0)
    {
    }
    cNumber(const T& value)
        : mValue(value)
    {
    }
    // A new number with the other's value and no listeners.
    cNumber(const cNumber& other)
        : cObjectBase()
        , cObject(other)
        , cNumberBase(other)
        , cLimits<T>()
        , mValue(other.get())
    {
    }
    ~cNumber() override = default;

    // Observed: goes through set.
    cNumber& operator=(const cNumber& other)
    {
        set(other.get());
        return *this;
    }

    int hashCode() const override { return numberCast<int>(get()); }
    cStringBase toString() const override { return textOf(get()); }
    void fromSerializedString(const cString& text) override { set(parse(text)); }

    std::int8_t getInt8() const override { return numberCast<std::int8_t>(get()); }
    std::uint8_t getUInt8() const override { return numberCast<std::uint8_t>(get()); }
    std::int16_t getInt16() const override { return numberCast<std::int16_t>(get()); }
    std::uint16_t getUInt16() const override { return numberCast<std::uint16_t>(get()); }
    std::int32_t getInt32() const override { return numberCast<std::int32_t>(get()); }
    std::uint32_t getUInt32() const override { return numberCast<std::uint32_t>(get()); }
    std::int64_t getInt64() const override { return numberCast<std::int64_t>(get()); }
    std::uint64_t getUInt64() const override { return numberCast<std::uint64_t>(get()); }
    float getFloat() const override { return numberCast<float>(get()); }
    double getDouble() const override { return numberCast<double>(get()); }

    // Another number of the same type: equal values (NaN equals nothing); else identity.
    virtual bool equalsObject(const cObject* other) const
    {
        if (const auto* number = dynamic_cast<const cNumber<T>*>(other))
            return number->get() == get();
        return other == static_cast<const cObject*>(this);
    }

    virtual T get() const { return mValue; }

    // False when a listener vetoed the change or adjusted it back to the current value.
    virtual bool set(const T& value)
    {
        if (value == mValue || !hasChangeListeners()) {
            mValue = value;
            return true;
        }
        auto* scratch = new cNumber<T>(value);
        const bool modified = fireModifiableChange(VALUE_PROPERTY, this, scratch);
        const T proposed = scratch->get();
        if (proposed == mValue) {
            if (modified)
                return false;
        } else if (fireVetoableChange(VALUE_PROPERTY, this, scratch)) {
            return false;
        }
        scratch->mValue = mValue;
        mValue = proposed;
        firePropertyChange(VALUE_PROPERTY, scratch, this);
        return true;
    }

    virtual bool setNumber(const cNumber<T>& other) { return set(other.get()); }

    cObject* getPropertyValue(const cProperty* property) override
    {
        if (property == VALUE_PROPERTY)
            return this;
        return cNumberBase::getPropertyValue(property);
    }

    bool setPropertyValue(const cProperty* property, cObject* value) override
    {
        if (property == VALUE_PROPERTY && value != nullptr)
            if (const auto* number = dynamic_cast<const cNumber<T>*>(value))
                return setNumber(*number);
        return cNumberBase::setPropertyValue(property, value);
    }

private:
    // The text of a value of T as the string constructors write it; unsigned short is a
    // number here, not a UTF-16 unit.
    static cStringBase textOf(const T& value)
    {
        if constexpr (std::is_same_v<T, unsigned short>)
            return cString(static_cast<int>(value));
        else
            return cString(value);
    }

    // The string's text-to-number conversion; types it has no reader for go through
    // the widest reader of their kind.
    static T parse(const cString& text)
    {
        if constexpr (std::is_same_v<T, int> || std::is_same_v<T, short> || std::is_same_v<T, unsigned short> ||
                      std::is_same_v<T, long long> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
                      std::is_same_v<T, unsigned char>)
            return cString::toNumber<T>(text, false);
        else if constexpr (std::is_floating_point_v<T>)
            return static_cast<T>(cString::toNumber<double>(text, false));
        else
            return static_cast<T>(cString::toNumber<long long>(text, false));
    }

    T mValue;
};

// A number of type T that mirrors a number of type S: reading casts the source's value,
// writing writes through to the source, and its listeners hear the source's events with
// the values cast to T (and may veto or adjust the source's changes through them).
template <class T, class S>
class cCastNumber : public cNumber<T>,
                    public cPropertyChangeListener,
                    public cVetoableChangeListener,
                    public cModifiableChangeListener
{
public:
    ZEB_DECLARE_CLASS(cCastNumber)

    explicit cCastNumber(cNumber<S>* source)
        : mSource(source)
        , mTarget(source)
    {
        if (mSource) {
            mSource->addPropertyChangeListener(this);
            mSource->addVetoableChangeListener(this);
            mSource->addModifiableChangeListener(this);
        }
    }

    cCastNumber(const cCastNumber&) = delete;
    cCastNumber& operator=(const cCastNumber&) = delete;

    ~cCastNumber() override
    {
        if (mSource)
            mSource->removeChangeListeners(this, this, this);
    }

    T get() const override { return mSource ? numberCast<T>(mSource->get()) : T(0); }

    bool set(const T& value) override { return mTarget ? mTarget->set(numberCast<S>(value)) : false; }

    void propertyChange(cPropertyChangeEvent* event) override
    {
        if (!this->hasPropertyChangeListeners())
            return;
        auto* oldValue = new cNumber<T>(castValueOf(event->getOldValue()));
        this->firePropertyChange(event->getProperty(), oldValue, this);
    }

    bool vetoableChange(cPropertyChangeEvent* event) override
    {
        if (!this->hasVetoableChangeListeners())
            return false;
        auto* oldValue = new cNumber<T>(castValueOf(event->getOldValue()));
        auto* newValue = new cNumber<T>(castValueOf(event->getNewValue()));
        return this->fireVetoableChange(event->getProperty(), oldValue, newValue);
    }

    bool modifiableChange(cModifiableChangeEvent* event) override
    {
        if (!this->hasModifiableChangeListeners())
            return false;
        auto* target = dynamic_cast<cNumber<S>*>(event->getModifiedValue());
        if (target == nullptr)
            return false;
        auto* oldValue = new cNumber<T>(castValueOf(event->getOldValue()));
        auto* modifiedValue = new cNumber<T>(numberCast<T>(target->get()));
        if (!this->fireModifiableChange(event->getProperty(), oldValue, modifiedValue))
            return false;
        target->set(numberCast<S>(modifiedValue->get()));
        return true;
    }

private:
    // The source's events carry cNumber<S> values.
    static T castValueOf(const cObject* value)
    {
        const auto* number = dynamic_cast<const cNumber<S>*>(value);
        return number != nullptr ? numberCast<T>(number->get()) : T(0);
    }

    zebTypes::tPointer<cNumber<S>> mSource; // read and listened to
    zebTypes::tPointer<cNumber<S>> mTarget; // written to
};

} // namespace zebCore

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebCore::cNumber<T>), ZEB_FACTORY(zebCore::cNumber<T>),
                          zebCore::cNumberBase, zebCore::cLimits<T>)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebCore::cNumber<T>), VALUE_PROPERTY, "value",
                             zebCore::cNumber<T>, nullptr, nullptr)
ZEB_DEFINE_TEMPLATE_CLASS((template <class T, class S>), (zebCore::cCastNumber<T, S>), ZEB_NO_FACTORY,
                          zebCore::cNumber<T>, zebCore::cPropertyChangeListener, zebCore::cVetoableChangeListener,
                          zebCore::cModifiableChangeListener)

// The instances in use are made once, in the library.

ZEB_EXTERN_TEMPLATE_CLASS(zebCore::cNumber<int>)
ZEB_EXTERN_TEMPLATE_CLASS(zebCore::cNumber<float>)
ZEB_EXTERN_TEMPLATE_CLASS(zebCore::cNumber<double>)
ZEB_EXTERN_TEMPLATE_CLASS(zebCore::cNumber<short>)
ZEB_EXTERN_TEMPLATE_CLASS(zebCore::cNumber<long long>)
ZEB_EXTERN_TEMPLATE_CLASS(zebCore::cNumber<unsigned char>)
ZEB_EXTERN_TEMPLATE_CLASS(zebCore::cCastNumber<int, int>)
ZEB_EXTERN_TEMPLATE_CLASS(zebCore::cCastNumber<int, float>)
ZEB_EXTERN_TEMPLATE_CLASS(zebCore::cCastNumber<float, int>)
