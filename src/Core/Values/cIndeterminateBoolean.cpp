/*
 * Holds one of three states in an int and lets listeners refuse or follow each change. Assignment,
 * deserialising and setting the property all end in set, the one place that changes the state
 * after construction and fires the events. Text passes through parse and toString, which share the
 * same three words. The shared constants at the end are made during static initialisation and
 * stand for a state inside events.
 */
#include "Core/Values/cIndeterminateBoolean.h"

#include "Core/Text/cString.h"

namespace zebCore {

cIndeterminateBoolean::cIndeterminateBoolean()
    : mState(STATE_FALSE)
{
}

cIndeterminateBoolean::cIndeterminateBoolean(const int& state)
    : mState(state)
{
}

// A plain true or false picks this overload, since an exact match wins over the promotion to int.
cIndeterminateBoolean::cIndeterminateBoolean(const bool& value)
    : mState(value ? STATE_TRUE : STATE_FALSE)
{
}

// cObjectBase and cObject are virtual bases, so the most derived constructor has to initialise
// them itself.
cIndeterminateBoolean::cIndeterminateBoolean(const cIndeterminateBoolean& other)
    : cObjectBase()
    , cObject(other)
    , cSerializableObject(other)
    , mState(other.get())
{
}

cIndeterminateBoolean::~cIndeterminateBoolean() = default;

cIndeterminateBoolean& cIndeterminateBoolean::operator=(const cIndeterminateBoolean& other)
{
    set(other.get());
    return *this;
}

cStringBase cIndeterminateBoolean::toString() const
{
    switch (mState) {
    case STATE_FALSE:
        return cStringBase("false");
    case STATE_TRUE:
        return cStringBase("true");
    default:
        return cStringBase("indeterminate");
    }
}

// Unknown text sets false, and a veto leaves the old state in place.
void cIndeterminateBoolean::fromSerializedString(const cString& text)
{
    set(parse(text));
}

bool cIndeterminateBoolean::equalsObject(const cObject* other) const
{
    // A null pointer fails the cast and then compares unequal to this object.
    if (const auto* flag = dynamic_cast<const cIndeterminateBoolean*>(other))
        return flag->get() == get();
    return other == static_cast<const cObject*>(this);
}

const cIndeterminateBoolean* cIndeterminateBoolean::constantOf(int state)
{
    switch (state) {
    case STATE_FALSE:
        return ZEB_FALSE.get();
    case STATE_TRUE:
        return ZEB_TRUE.get();
    default:
        return ZEB_INDETERMINATE.get();
    }
}

bool cIndeterminateBoolean::set(const int& state)
{
    if (state == mState)
        return true;
    // The object still holds the old state here, so it serves as the old value and the constant as
    // the new one. Going from 0 to 1 sends this and ZEB_TRUE.
    if (fireVetoableChange(VALUE_PROPERTY, this, constantOf(state)))
        return false;
    const int previous = mState;
    mState = state;
    // The roles are now swapped: this already holds the new state, so the old value must come from
    // the saved one. Going from 0 to 1 sends ZEB_FALSE and this.
    firePropertyChange(VALUE_PROPERTY, constantOf(previous), this);
    return true;
}

cObject* cIndeterminateBoolean::getPropertyValue(const cProperty* property)
{
    // Hands out the object itself, not a copy, so a caller that sets it changes this flag and
    // fires its events.
    if (property == VALUE_PROPERTY)
        return this;
    return cSerializableObject::getPropertyValue(property);
}

bool cIndeterminateBoolean::setPropertyValue(const cProperty* property, cObject* value)
{
    // A null or a value of another type is left to the base class; false from set means a veto.
    if (property == VALUE_PROPERTY && value != nullptr)
        if (const auto* flag = dynamic_cast<const cIndeterminateBoolean*>(value))
            return set(flag->get());
    return cSerializableObject::setPropertyValue(property, value);
}

int cIndeterminateBoolean::parse(const cStringBase& text)
{
    if (text.equalsIgnoreCase(cStringBase("true")))
        return STATE_TRUE;
    if (text.equalsIgnoreCase(cStringBase("indeterminate")))
        return STATE_INDETERMINATE;
    return STATE_FALSE;
}

cIndeterminateBoolean* cIndeterminateBoolean::valueOf(const cStringBase& text)
{
    return new cIndeterminateBoolean(parse(text));
}

namespace {

// A shared constant: counted, retained by the static that holds it and by its field.
const cIndeterminateBoolean* makeIndeterminateBooleanConstant(const char* identifier, int state)
{
    auto* constant = new cIndeterminateBoolean(state);
    cClass::getClassForType(typeid(cIndeterminateBoolean))->addField(cStringBase(identifier), constant);
    return constant;
}

} // namespace

} // namespace zebCore

// Statics in one file are initialised from top to bottom, so the class definition stands above the
// constants, which look the class up while they are made.
ZEB_DEFINE_CLASS(zebCore::cIndeterminateBoolean, ZEB_FACTORY(zebCore::cIndeterminateBoolean),
                 zebCore::cSerializableObject)
ZEB_DEFINE_PROPERTY(zebCore::cIndeterminateBoolean, VALUE_PROPERTY, "value", zebCore::cIndeterminateBoolean, nullptr,
                    nullptr)
const zebTypes::tPointer<const zebCore::cIndeterminateBoolean> zebCore::cIndeterminateBoolean::ZEB_FALSE =
    zebCore::makeIndeterminateBooleanConstant("ZEB_FALSE", zebCore::cIndeterminateBoolean::STATE_FALSE);
const zebTypes::tPointer<const zebCore::cIndeterminateBoolean> zebCore::cIndeterminateBoolean::ZEB_TRUE =
    zebCore::makeIndeterminateBooleanConstant("ZEB_TRUE", zebCore::cIndeterminateBoolean::STATE_TRUE);
const zebTypes::tPointer<const zebCore::cIndeterminateBoolean> zebCore::cIndeterminateBoolean::ZEB_INDETERMINATE =
    zebCore::makeIndeterminateBooleanConstant("ZEB_INDETERMINATE", zebCore::cIndeterminateBoolean::STATE_INDETERMINATE);
