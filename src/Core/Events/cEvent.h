#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

class cEventProducer;

// An event and the producer that sent it (null when none).
class cEvent : public virtual cObject
{
public:
    ZEB_DECLARE_CLASS(cEvent)
    static const cProperty* SOURCE_PROPERTY;

    cEvent();
    explicit cEvent(cEventProducer* source);
    ~cEvent() override;

    cEventProducer* getSource() const { return mSource.get(); }
    bool setSource(cEventProducer* source);

private:
    zebTypes::tPointer<cEventProducer> mSource;
};

// A property changed (or is about to change) from the old to the new value.
class cPropertyChangeEvent : public cEvent
{
public:
    ZEB_DECLARE_CLASS(cPropertyChangeEvent)

    cPropertyChangeEvent(cEventProducer* source, const cProperty* property, const cObject* oldValue,
                         const cObject* newValue);

    const cProperty* getProperty() const { return mProperty; }
    cObject* getOldValue() const { return mOldValue.get(); }
    cObject* getNewValue() const { return mNewValue.get(); }

    cStringBase toString() const override;

private:
    zebTypes::tPointer<cObject> mNewValue;
    zebTypes::tPointer<cObject> mOldValue;
    const cProperty* mProperty;
};

// A proposed change that listeners may adjust: the new value is the setter's private copy,
// so the modified value, the new value and what the setter applies are one object.
class cModifiableChangeEvent : public cPropertyChangeEvent
{
public:
    ZEB_DECLARE_CLASS(cModifiableChangeEvent)

    cModifiableChangeEvent(cEventProducer* source, const cProperty* property, const cObject* oldValue,
                           const cObject* newValue);

    cObject* getModifiedValue() const { return mModifiedValue.get(); }

private:
    zebTypes::tPointer<cObject> mModifiedValue;
};

} // namespace zebCore
