/*
 * Holds a flag in an atomic and announces its changes. Assignment, toggling, deserialising and
 * property writes all end in set, so a subclass that overrides get and set redirects them all. The
 * typed event pair is allocated by the first call of valueChanging or valueChanged; until then set
 * finds a null pointer and skips it.
 */
#include "Core/Values/cBoolean.h"

#include "Core/Text/cString.h"

namespace zebCore {

cBoolean::cBoolean()
    : mValue(false)
{
}

cBoolean::cBoolean(const bool& value)
    : mValue(value)
{
}

// The virtual bases are named because the most derived class initialises them. The typed events
// stay behind, and the value taken is the one get answers.
cBoolean::cBoolean(const cBoolean& other)
    : cObjectBase()
    , cObject(other)
    , cSerializableObject(other)
    , mValue(other.get())
{
}

cBoolean::~cBoolean()
{
    delete mEvents.load(std::memory_order_acquire);
}

cBoolean::sEvents& cBoolean::events()
{
    sEvents* events = mEvents.load(std::memory_order_acquire);
    if (events == nullptr) {
        auto* made = new sEvents();
        // Two threads may both have found null. The exchange lets one pointer in; for the loser it
        // loads the winner's pointer into events, and the loser deletes its own object.
        if (mEvents.compare_exchange_strong(events, made, std::memory_order_acq_rel))
            events = made;
        else
            delete made;
    }
    return *events;
}

EventBase<bool>& cBoolean::valueChanging()
{
    return events().changing;
}

EventBase<bool>& cBoolean::valueChanged()
{
    return events().changed;
}

cBoolean& cBoolean::operator=(const cBoolean& other)
{
    set(other.get());
    return *this;
}

int cBoolean::hashCode() const
{
    return get() ? 1 : 0;
}

cStringBase cBoolean::toString() const
{
    return cStringBase(get() ? "true" : "false");
}

void cBoolean::fromSerializedString(const cString& text)
{
    set(parse(text));
}

bool cBoolean::equalsObject(const cObject* other) const
{
    if (const auto* flag = dynamic_cast<const cBoolean*>(other))
        return flag->get() == get();
    return other == static_cast<const cObject*>(this);
}

bool cBoolean::set(const bool& value)
{
    if (value == get())
        return true;
    // True means vetoed. The old value passed is this object, still unchanged, and the new one a
    // constant; after the store the roles swap, and the constant stands for the old value.
    if (fireVetoableChange(VALUE_PROPERTY, this, constantOf(value)))
        return false;
    sEvents* events = mEvents.load(std::memory_order_acquire);
    if (events != nullptr)
        events->changing.fire(value);
    const bool previous = get();
    mValue.store(value, std::memory_order_relaxed);
    firePropertyChange(VALUE_PROPERTY, constantOf(previous), this);
    if (events != nullptr)
        events->changed.fire(value);
    return true;
}

bool cBoolean::toggle()
{
    return set(!get());
}

cObject* cBoolean::getPropertyValue(const cProperty* property)
{
    if (property == VALUE_PROPERTY)
        return this;
    return cSerializableObject::getPropertyValue(property);
}

bool cBoolean::setPropertyValue(const cProperty* property, cObject* value)
{
    if (property == VALUE_PROPERTY && value != nullptr)
        if (const auto* flag = dynamic_cast<const cBoolean*>(value))
            return set(flag->get());
    return cSerializableObject::setPropertyValue(property, value);
}

bool cBoolean::parse(const cStringBase& text)
{
    return text.equalsIgnoreCase(cStringBase("true"));
}

cBoolean* cBoolean::valueOf(const cStringBase& text)
{
    return new cBoolean(parse(text));
}

namespace {

// A shared constant: counted, retained by the static that holds it and by its field.
const cBoolean* makeBooleanConstant(const char* identifier, bool value)
{
    auto* constant = new cBoolean(value);
    cClass::getClassForType(typeid(cBoolean))->addField(cStringBase(identifier), constant);
    return constant;
}

} // namespace

} // namespace zebCore

// Statics of one file are initialised from top to bottom, so the constants stay below the
// definition of the class they look up.
ZEB_DEFINE_CLASS(zebCore::cBoolean, ZEB_FACTORY(zebCore::cBoolean), zebCore::cSerializableObject)
ZEB_DEFINE_PROPERTY(zebCore::cBoolean, VALUE_PROPERTY, "value", zebCore::cBoolean, nullptr, nullptr)
const zebTypes::tPointer<const zebCore::cBoolean> zebCore::cBoolean::ZEB_FALSE =
    zebCore::makeBooleanConstant("ZEB_FALSE", false);
const zebTypes::tPointer<const zebCore::cBoolean> zebCore::cBoolean::ZEB_TRUE =
    zebCore::makeBooleanConstant("ZEB_TRUE", true);
