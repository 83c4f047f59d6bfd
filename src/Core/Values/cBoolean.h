#pragma once

#include <atomic>

#include "Core/Events/EventBase.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cSerializableObject.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

class cString;
class cStringBase;

// A boxed, observable two-valued flag (enabled, visible, a stop request ...). Its setter
// skips the modifiable step: an equal value fires nothing, vetoable-change listeners may
// refuse, property-change listeners hear of the change afterwards. The events carry the
// shared constants ZEB_TRUE / ZEB_FALSE for the value that is not the boolean itself, so
// no value object is made for them.
class cBoolean : public cSerializableObject
{
public:
    ZEB_DECLARE_CLASS(cBoolean)
    static const cProperty* VALUE_PROPERTY;
    static const zebTypes::tPointer<const cBoolean> ZEB_FALSE;
    static const zebTypes::tPointer<const cBoolean> ZEB_TRUE;

    cBoolean();
    cBoolean(const bool& value);
    cBoolean(const cBoolean& other);
    ~cBoolean() override;

    // Observed: goes through set.
    cBoolean& operator=(const cBoolean& other);

    int hashCode() const override;
    cStringBase toString() const override;
    void fromSerializedString(const cString& text) override;

    // Same class: equal values; anything else: identity.
    virtual bool equalsObject(const cObject* other) const;
    virtual bool get() const { return mValue.load(std::memory_order_relaxed); }
    // False only when a listener vetoed.
    virtual bool set(const bool& value);
    virtual bool toggle();

    cObject* getPropertyValue(const cProperty* property) override;
    bool setPropertyValue(const cProperty* property, cObject* value) override;

    // Typed events of the value (made on first use, so a boolean nobody subscribes to carries
    // one pointer): the value a change will store, once no listener vetoed it, and the value
    // stored. Fired on the thread that sets; subscribe before the value is set elsewhere.
    EventBase<bool>& valueChanging();
    EventBase<bool>& valueChanged();

    // True only for "true" in any case.
    static bool parse(const cStringBase& text);
    // A new boolean (in the current pool) holding the parsed value.
    static cBoolean* valueOf(const cStringBase& text);

private:
    static const cBoolean* constantOf(bool value) { return value ? ZEB_TRUE.get() : ZEB_FALSE.get(); }

    struct sEvents
    {
        EventBase<bool> changing;
        EventBase<bool> changed;
    };
    sEvents& events();

    // Read by other threads (a runnable's stop flag is polled by its worker).
    std::atomic<bool> mValue;
    std::atomic<sEvents*> mEvents{nullptr};
};

} // namespace zebCore
