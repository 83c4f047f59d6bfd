/*
 * Implements the events that producers hand to their listeners: a plain event with its source, a
 * property change with old and new value, and a change whose new value may still be adjusted.
 * Source and values sit in tPointer members, while the property is a plain pointer that the event
 * does not own.
 */
#include "Core/Events/cEvent.h"

#include "Core/Events/cEventProducer.h"
#include "Core/Text/cStringBase.h"

namespace zebCore {

cEvent::cEvent() = default;

cEvent::cEvent(cEventProducer* source)
    : mSource(source)
{
}

cEvent::~cEvent() = default;

bool cEvent::setSource(cEventProducer* source)
{
    // A source can be replaced but not cleared; on null the event keeps the one it has.
    if (source == nullptr)
        return false;
    mSource = source;
    return true;
}

cPropertyChangeEvent::cPropertyChangeEvent(cEventProducer* source, const cProperty* property, const cObject* oldValue,
                                           const cObject* newValue)
    : cEvent(source)
    , mNewValue(const_cast<cObject*>(newValue))
    , mOldValue(const_cast<cObject*>(oldValue))
    , mProperty(property)
{
}

namespace {
cStringBase describe(const cObjectBase* value)
{
    return value != nullptr ? value->toString() : cStringBase("null");
}
} // namespace

cStringBase cPropertyChangeEvent::toString() const
{
    // Each part may be null and is then written as the word null, so an event with nothing set
    // reads "Property null of null changed from null to null."
    cStringBase text("Property ");
    text.append(mProperty != nullptr ? mProperty->getName() : cStringBase("null"));
    text.append(" of ");
    text.append(describe(getSource()));
    text.append(" changed from ");
    text.append(describe(mOldValue.get()));
    text.append(" to ");
    text.append(describe(mNewValue.get()));
    text.append(".");
    return text;
}

cModifiableChangeEvent::cModifiableChangeEvent(cEventProducer* source, const cProperty* property,
                                               const cObject* oldValue, const cObject* newValue)
    : cPropertyChangeEvent(source, property, oldValue, newValue)
    , mModifiedValue(const_cast<cObject*>(newValue))
{
}

} // namespace zebCore

ZEB_DEFINE_CLASS(zebCore::cEvent, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_PROPERTY(zebCore::cEvent, SOURCE_PROPERTY, "source", zebCore::cObject, nullptr, nullptr)
ZEB_DEFINE_CLASS(zebCore::cPropertyChangeEvent, ZEB_NO_FACTORY, zebCore::cEvent)
ZEB_DEFINE_CLASS(zebCore::cModifiableChangeEvent, ZEB_NO_FACTORY, zebCore::cPropertyChangeEvent)
