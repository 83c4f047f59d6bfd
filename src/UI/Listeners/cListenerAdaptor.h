#pragma once

#include <cstdint>
#include <span>
#include <type_traits>

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Objects/tPointer.h"

// The mechanics shared by every listener adaptor: a class cXListener that follows one object
// of class cX (the replacement of its properties, and the own changes of the value objects it
// holds) through typed callbacks, each switched by a bit of a flag word. An adaptor is its
// table, its callbacks and one setter and getter per bit:
//
//     class cGadgetListener : public virtual zebCore::cEventListener,
//                             public cListenerAdaptor<cGadgetListener, cGadget>
//     {
//     public:
//         class cGadgetListenerChangeListener;
//         using Adaptor = cListenerAdaptor<cGadgetListener, cGadget>;
//         enum : std::uint32_t { ENABLED = 1u << 0, ENABLED_VETO = 1u << 1, MODE = 1u << 2 };
//
//         cGadgetListener() : Adaptor(TABLE, new cGadgetListenerChangeListener(this)) {}
//         ~cGadgetListener() override { setGadget(nullptr); }
//         cGadget* getGadget() const { return Adaptor::getObserved(); }
//         // Defined in the source file: retargeting needs cGadget's whole class, which the
//         // header only declares.
//         void setGadget(cGadget* gadget);
//         ZEB_LISTENER_FLAG(Enabled, ENABLED)
//         ZEB_LISTENER_FLAG(EnabledVeto, ENABLED_VETO)
//         ZEB_LISTENER_FLAG(Mode, MODE)
//         virtual void enabledChanged(zebCore::cPropertyChangeEvent* event) {}
//         virtual bool vetoableEnabledChange(zebCore::cPropertyChangeEvent* event) { return false; }
//         virtual void enabledChangeCancelled(zebCore::cPropertyChangeEvent* event) {}
//         virtual void modeChanged(zebCore::cPropertyChangeEvent* event) {}
//
//     private:
//         static const Adaptor::tTable TABLE;
//     };
//
//     // Source file: the change listener, with the listener kinds the rows use, and the table.
//     class cGadgetListener::cGadgetListenerChangeListener final
//         : public cListenerAdaptorChangeListener<cGadgetListener, cGadget>,
//           public cVetoableRoute<cGadgetListener::cGadgetListenerChangeListener>
//     {
//     public:
//         ZEB_DECLARE_CLASS(cGadgetListenerChangeListener)
//         using cListenerAdaptorChangeListener::cListenerAdaptorChangeListener;
//     };
//     using tRow = cGadgetListener::Adaptor::tRow;
//     constexpr tRow ROWS[] = {
//         tRow::value<&cGadget::getEnabled>(&cGadget::ENABLED_PROPERTY)
//             .changed(cGadgetListener::ENABLED, &cGadgetListener::enabledChanged)
//             .vetoable(cGadgetListener::ENABLED_VETO, &cGadgetListener::vetoableEnabledChange,
//                       &cGadgetListener::enabledChangeCancelled),
//         tRow::plain(&cGadget::MODE_PROPERTY).changed(cGadgetListener::MODE, &cGadgetListener::modeChanged),
//     };
//     constinit const cGadgetListener::Adaptor::tTable cGadgetListener::TABLE{.rows = ROWS};
//     void cGadgetListener::setGadget(cGadget* gadget) { Adaptor::retarget(gadget); }
//
// The adaptor never retains the followed object: its change listener watches it as an object
// listener and lets go of it when it is destroyed. No callback is made while re-targeting.
// There is no lock: callbacks run on the thread that changes the followed object.

namespace zebUI {

template <class A, class M>
class cListenerAdaptor;

// One property of the followed class: the property record whose replacement the followed
// object announces on itself, and, for a value-object property, the getter of the value object
// (a boolean, a string, a number) whose own changes are followed. Each kind of subscription,
// with its callbacks, is switched by one flag bit of the adaptor.
template <class A, class M>
struct cListenerAdaptorRow
{
    using tValue = zebCore::cEventProducer* (*)(M*);
    using tChanged = void (A::*)(zebCore::cPropertyChangeEvent*);
    using tVetoable = bool (A::*)(zebCore::cPropertyChangeEvent*);
    using tModifiable = bool (A::*)(zebCore::cModifiableChangeEvent*);

    // A property whose value object is followed. A null record stands for a value the object
    // derives itself and never replaces.
    template <auto Getter>
    static constexpr cListenerAdaptorRow value(const zebCore::cProperty* const* property)
    {
        cListenerAdaptorRow row;
        row.property = property;
        row.valueOf = [](M* observed) -> zebCore::cEventProducer* { return (observed->*Getter)(); };
        return row;
    }
    // A property seen only in the followed object's own change events: its bits gate callbacks.
    static constexpr cListenerAdaptorRow plain(const zebCore::cProperty* const* property)
    {
        cListenerAdaptorRow row;
        row.property = property;
        return row;
    }

    // Property changes of the value object, and the replacement of the property.
    constexpr cListenerAdaptorRow changed(std::uint32_t bit, tChanged callback) const
    {
        cListenerAdaptorRow row = *this;
        row.changeBit = bit;
        row.onChanged = callback;
        return row;
    }
    // Vetoable changes of the value object: asked first, told when a later listener vetoed.
    constexpr cListenerAdaptorRow vetoable(std::uint32_t bit, tVetoable callback, tChanged cancelled) const
    {
        cListenerAdaptorRow row = *this;
        row.vetoBit = bit;
        row.onVetoable = callback;
        row.onCancelled = cancelled;
        return row;
    }
    // Modifiable changes of the value object. On a plain row the bit is only stored: nothing
    // of the object itself is routed to the callback.
    constexpr cListenerAdaptorRow modifiable(std::uint32_t bit, tModifiable callback) const
    {
        cListenerAdaptorRow row = *this;
        row.modifiableBit = bit;
        row.onModifiable = callback;
        return row;
    }

    constexpr std::uint32_t bits() const { return changeBit | vetoBit | modifiableBit; }

    const zebCore::cProperty* const* property = nullptr;
    tValue valueOf = nullptr;
    std::uint32_t changeBit = 0;
    tChanged onChanged = nullptr;
    std::uint32_t vetoBit = 0;
    tVetoable onVetoable = nullptr;
    tChanged onCancelled = nullptr;
    std::uint32_t modifiableBit = 0;
    tModifiable onModifiable = nullptr;
};

// What an adaptor follows: its rows in bit order, and the hooks of adaptors that carry nested
// adaptors (a rectangle listener, a font listener) or depart from the common algorithms.
template <class A, class M>
struct cListenerAdaptorTable
{
    std::span<const cListenerAdaptorRow<A, M>> rows;
    // Re-targeting to the object already followed does nothing; without it the adaptor leaves
    // the object and joins it again.
    bool keepsSameTarget = true;
    // The change listener also joins the followed object's own modifiable-change listeners.
    bool followsModifiable = false;
    // Points the nested adaptors at the parts of a newly followed object, or at none (null).
    void (*follow)(A* adaptor, M* observed) = nullptr;
    // A replacement, announced by the followed object, of a property that no row names.
    void (*replaced)(A* adaptor, zebCore::cPropertyChangeEvent* event) = nullptr;
    // The followed object is being destroyed: before the adaptor lets go of it, and after.
    void (*releasing)(A* adaptor, zebCore::cObject* observed) = nullptr;
    void (*released)(A* adaptor) = nullptr;
};

// The part of every adaptor's change listener that subscribes and routes; the adaptor's own
// change listener derives from it and adds the routes of the kinds its table uses.
template <class A, class M>
class cListenerAdaptorChangeListener : public zebCore::cObjectListener, public zebCore::cPropertyChangeListener
{
public:
    explicit cListenerAdaptorChangeListener(cListenerAdaptor<A, M>* adaptor)
        : mAdaptor(adaptor)
    {
    }

    void objectReleased(zebCore::cObject* object) override
    {
        if (mAdaptor != nullptr)
            mAdaptor->routeReleased(object);
    }
    void propertyChange(zebCore::cPropertyChangeEvent* event) override
    {
        if (mAdaptor != nullptr && event != nullptr)
            mAdaptor->routePropertyChange(event);
    }
    bool routeVetoable(zebCore::cPropertyChangeEvent* event)
    {
        return mAdaptor != nullptr && event != nullptr && mAdaptor->routeVetoable(event);
    }
    void routeCancelled(zebCore::cPropertyChangeEvent* event)
    {
        if (mAdaptor != nullptr && event != nullptr)
            mAdaptor->routeCancelled(event);
    }
    bool routeModifiable(zebCore::cModifiableChangeEvent* event)
    {
        return mAdaptor != nullptr && event != nullptr && mAdaptor->routeModifiable(event);
    }

    // The adaptor, or null once it is gone.
    A* getOwner() const { return static_cast<A*>(mAdaptor); }

protected:
    // Pass a nested listener's callback on to the adaptor's (nothing, or false, once it is gone).
    template <class E>
    void tell(void (A::*callback)(E*), E* event) const
    {
        if (A* owner = getOwner())
            (owner->*callback)(event);
    }
    template <class E>
    bool ask(bool (A::*callback)(E*), E* event) const
    {
        A* owner = getOwner();
        return owner != nullptr && (owner->*callback)(event);
    }

private:
    friend class cListenerAdaptor<A, M>;
    cListenerAdaptor<A, M>* mAdaptor;
};

// The vetoable-change kind of a change listener L.
template <class L>
class cVetoableRoute : public zebCore::cVetoableChangeListener
{
public:
    bool vetoableChange(zebCore::cPropertyChangeEvent* event) override
    {
        return static_cast<L*>(this)->routeVetoable(event);
    }
    void vetoableChangeCancelled(zebCore::cPropertyChangeEvent* event) override
    {
        static_cast<L*>(this)->routeCancelled(event);
    }
};

// The modifiable-change kind of a change listener L.
template <class L>
class cModifiableRoute : public zebCore::cModifiableChangeListener
{
public:
    bool modifiableChange(zebCore::cModifiableChangeEvent* event) override
    {
        return static_cast<L*>(this)->routeModifiable(event);
    }
};

// The state and algorithms of adaptor A following objects of class M: the followed object (not
// retained), the flag word (0 after construction, kept across re-targeting) and the owned
// change listener.
template <class A, class M>
class cListenerAdaptor
{
public:
    using tRow = cListenerAdaptorRow<A, M>;
    using tTable = cListenerAdaptorTable<A, M>;

    cListenerAdaptor(const cListenerAdaptor&) = delete;
    cListenerAdaptor& operator=(const cListenerAdaptor&) = delete;

protected:
    template <class L>
    cListenerAdaptor(const tTable& table, L* changeListener)
        : mTable(&table)
        , mChangeListener(changeListener)
        , mPropertyListener(changeListener)
    {
        if constexpr (std::is_base_of_v<zebCore::cVetoableChangeListener, L>)
            mVetoableListener = changeListener;
        if constexpr (std::is_base_of_v<zebCore::cModifiableChangeListener, L>)
            mModifiableListener = changeListener;
    }
    // The adaptor detaches in its own destructor, while it is whole; an object still followed
    // here is left without callbacks or hooks.
    ~cListenerAdaptor()
    {
        if (mObserved != nullptr)
            leave(false);
        mChangeListener->mAdaptor = nullptr;
    }

    M* getObserved() const { return mObserved; }

    // Follows next instead of the object followed so far (null: none). No callback is made.
    void retarget(M* next)
    {
        if (next == mObserved && mTable->keepsSameTarget)
            return;
        if (mObserved != nullptr)
            leave(true);
        if (next != nullptr)
            join(next);
    }

    bool isFlag(std::uint32_t bit) const { return (mFlags & bit) != 0; }
    std::uint32_t getFlags() const { return mFlags; }
    // Sets or clears a bit of the table and makes or drops its subscription at once.
    void setFlag(std::uint32_t bit, bool on)
    {
        if (isFlag(bit) == on)
            return;
        mFlags = on ? (mFlags | bit) : (mFlags & ~bit);
        if (mObserved == nullptr)
            return;
        for (const tRow& row : mTable->rows)
            if ((row.bits() & bit) != 0 && row.valueOf != nullptr)
                apply(row, row.valueOf(mObserved), bit, on);
    }

    // True for an event of the followed object or of one of the value objects of the rows.
    bool isFollowedEvent(const zebCore::cEvent* event) const
    {
        if (mObserved == nullptr || event == nullptr || event->getSource() == nullptr)
            return false;
        const zebCore::cEventProducer* source = event->getSource();
        if (source == producerOf(mObserved))
            return true;
        for (const tRow& row : mTable->rows)
            if (row.valueOf != nullptr && row.valueOf(mObserved) == source)
                return true;
        return false;
    }

    // The adaptor's own change listener, for adaptors whose change listener carries more.
    template <class L>
    L* getChangeListener() const
    {
        return static_cast<L*>(mChangeListener.get());
    }

private:
    friend class cListenerAdaptorChangeListener<A, M>;

    static zebCore::cEventProducer* producerOf(M* observed) { return observed; }
    A* self() { return static_cast<A*>(this); }

    void join(M* next)
    {
        mObserved = next;
        mObservedObject = next;
        mObservedObject->addObjectListener(mChangeListener.get());
        producerOf(next)->addPropertyChangeListener(mPropertyListener);
        if (mTable->followsModifiable && mModifiableListener != nullptr)
            producerOf(next)->addModifiableChangeListener(mModifiableListener);
        if (mTable->follow != nullptr)
            mTable->follow(self(), next);
        for (const tRow& row : mTable->rows)
            if (row.valueOf != nullptr)
                apply(row, row.valueOf(next), mFlags, true);
    }

    void leave(bool hooks)
    {
        M* observed = mObserved;
        mObservedObject->removeObjectListener(mChangeListener.get());
        producerOf(observed)->removePropertyChangeListener(mPropertyListener);
        if (mTable->followsModifiable && mModifiableListener != nullptr)
            producerOf(observed)->removeModifiableChangeListener(mModifiableListener);
        if (hooks && mTable->follow != nullptr)
            mTable->follow(self(), nullptr);
        for (const tRow& row : mTable->rows)
            if (row.valueOf != nullptr)
                apply(row, row.valueOf(observed), mFlags, false);
        mObserved = nullptr;
        mObservedObject = nullptr;
    }

    // Joins or leaves the listener lists of value that the row's bits among `bits` ask for.
    void apply(const tRow& row, zebCore::cEventProducer* value, std::uint32_t bits, bool on)
    {
        if (value == nullptr)
            return;
        if ((row.changeBit & bits) != 0) {
            if (on)
                value->addPropertyChangeListener(mPropertyListener);
            else
                value->removePropertyChangeListener(mPropertyListener);
        }
        if ((row.vetoBit & bits) != 0 && mVetoableListener != nullptr) {
            if (on)
                value->addVetoableChangeListener(mVetoableListener);
            else
                value->removeVetoableChangeListener(mVetoableListener);
        }
        if ((row.modifiableBit & bits) != 0 && mModifiableListener != nullptr) {
            if (on)
                value->addModifiableChangeListener(mModifiableListener);
            else
                value->removeModifiableChangeListener(mModifiableListener);
        }
    }

    // The row whose value object sent the event and whose bit of that kind is set.
    const tRow* rowOfValue(const zebCore::cEvent* event, std::uint32_t tRow::*bit) const
    {
        const zebCore::cEventProducer* source = event->getSource();
        if (mObserved == nullptr || source == nullptr)
            return nullptr;
        for (const tRow& row : mTable->rows)
            if ((row.*bit & mFlags) != 0 && row.valueOf != nullptr && row.valueOf(mObserved) == source)
                return &row;
        return nullptr;
    }

    void routePropertyChange(zebCore::cPropertyChangeEvent* event)
    {
        if (const tRow* row = rowOfValue(event, &tRow::changeBit)) {
            if (row->onChanged != nullptr)
                (self()->*(row->onChanged))(event);
            return;
        }
        if (mObserved == nullptr || event->getSource() != producerOf(mObserved))
            return;
        const zebCore::cProperty* property = event->getProperty();
        for (const tRow& row : mTable->rows) {
            if (property == nullptr || row.property == nullptr || *row.property != property)
                continue;
            // A replaced value object: the subscriptions move to the new one, then the
            // replacement itself is reported.
            if (row.valueOf != nullptr) {
                apply(row, dynamic_cast<zebCore::cEventProducer*>(event->getOldValue()), row.bits(), false);
                apply(row, dynamic_cast<zebCore::cEventProducer*>(event->getNewValue()), mFlags, true);
            }
            if ((row.changeBit & mFlags) != 0 && row.onChanged != nullptr)
                (self()->*(row.onChanged))(event);
            return;
        }
        if (mTable->replaced != nullptr)
            mTable->replaced(self(), event);
    }

    bool routeVetoable(zebCore::cPropertyChangeEvent* event)
    {
        const tRow* row = rowOfValue(event, &tRow::vetoBit);
        return row != nullptr && row->onVetoable != nullptr && (self()->*(row->onVetoable))(event);
    }

    void routeCancelled(zebCore::cPropertyChangeEvent* event)
    {
        const tRow* row = rowOfValue(event, &tRow::vetoBit);
        if (row != nullptr && row->onCancelled != nullptr)
            (self()->*(row->onCancelled))(event);
    }

    bool routeModifiable(zebCore::cModifiableChangeEvent* event)
    {
        const tRow* row = rowOfValue(event, &tRow::modifiableBit);
        return row != nullptr && row->onModifiable != nullptr && (self()->*(row->onModifiable))(event);
    }

    void routeReleased(zebCore::cObject* object)
    {
        if (mObservedObject == nullptr || object != mObservedObject)
            return;
        if (mTable->releasing != nullptr)
            mTable->releasing(self(), object);
        if (object != mObservedObject)
            return; // the hook followed another object already
        if (object->isCounted()) {
            // Told before any of the object's destructors ran: it can still be left properly.
            leave(true);
        } else {
            // Told from its last destructor: only the object core is left to let go of. The
            // value objects drop the change listener themselves when it goes.
            object->removeObjectListener(mChangeListener.get());
            mObserved = nullptr;
            mObservedObject = nullptr;
            if (mTable->follow != nullptr)
                mTable->follow(self(), nullptr);
        }
        if (mTable->released != nullptr)
            mTable->released(self());
    }

    const tTable* mTable;
    M* mObserved = nullptr;
    // The followed object's identity, taken while it is whole (see routeReleased).
    zebCore::cObject* mObservedObject = nullptr;
    std::uint32_t mFlags = 0;
    zebTypes::tPointer<cListenerAdaptorChangeListener<A, M>> mChangeListener;
    zebCore::cPropertyChangeListener* mPropertyListener;
    zebCore::cVetoableChangeListener* mVetoableListener = nullptr;
    zebCore::cModifiableChangeListener* mModifiableListener = nullptr;
};

} // namespace zebUI

// The enabling setter and the getter of one flag bit of an adaptor (in the adaptor's class
// body, where Adaptor names its cListenerAdaptor base).
#define ZEB_LISTENER_FLAG(Name, Bit)                                                          \
    void set##Name##ListenerEnabled(const bool& on) { Adaptor::setFlag(Bit, on); }            \
    bool is##Name##ListenerEnabled() const { return Adaptor::isFlag(Bit); }
