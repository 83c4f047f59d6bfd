#pragma once

// Header-only but for the event types: users of the model need no more than this header.

#include <limits>
#include <vector>

#include "Core/Collections/cBuffer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cEnumeration.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Events/tLazyListenerList.h"
#include "Core/Collections/cSimpleArrayList.h"
#include "Core/Text/cStringBase.h"
#include "Core/Objects/tPointer.h"

namespace zebSomadex {

// What happened in an identifiable-object state model; compared by identity.
class cIdentifiableObjectStateModelEventType : public zebCore::cEnumeration<cIdentifiableObjectStateModelEventType>
{
public:
    ZEB_DECLARE_CLASS(cIdentifiableObjectStateModelEventType)
    static tConstant OBJECTS_SELECTED;
    static tConstant OBJECTS_DESELECTED;
    static tConstant OBJECTS_ADDED;
    static tConstant OBJECTS_REMOVED;
    static tConstant ALL_OBJECTS_SELECTED;
    static tConstant ALL_OBJECTS_DESELECTED;
    static tConstant ALL_OBJECTS_ADDED;
    static tConstant ALL_OBJECTS_REMOVED;
    static tConstant STATE_CHANGE_BEGIN;
    static tConstant STATE_CHANGE_END;

private:
    explicit cIdentifiableObjectStateModelEventType(const char* name)
        : cEnumeration(zebCore::cStringBase(name))
    {
    }
};

// One change of a state model: its type and exactly the identifiers whose state changed, in
// the order they changed (none for the bracket events).
template <class T>
class cIdentifiableObjectStateModelEvent : public zebCore::cEvent
{
public:
    ZEB_DECLARE_CLASS(cIdentifiableObjectStateModelEvent)

    cIdentifiableObjectStateModelEvent(zebCore::cEventProducer* source,
                                       const cIdentifiableObjectStateModelEventType* type,
                                       zebCore::cSimpleArrayList<T>* ids)
        : zebCore::cEvent(source)
        , mType(type)
        , mIds(ids)
    {
    }

    const cIdentifiableObjectStateModelEventType* getType() const { return mType.get(); }
    // Never null: an event without identifiers answers one shared empty list.
    zebCore::cSimpleArrayList<T>* getIds() const { return mIds ? mIds.get() : emptyArray(); }

private:
    static zebCore::cSimpleArrayList<T>* emptyArray()
    {
        static zebTypes::tPointer<zebCore::cSimpleArrayList<T>> mEmptyArray(new zebCore::cSimpleArrayList<T>(0));
        return mEmptyArray.get();
    }

    zebTypes::tPointer<const cIdentifiableObjectStateModelEventType> mType;
    zebTypes::tPointer<zebCore::cSimpleArrayList<T>> mIds;
};

// Told of every change of a state model; the "all" types share the operation of their single
// counterpart.
template <class T>
class cIdentifiableObjectStateModelEventListener : public virtual zebCore::cEventListener
{
public:
    ZEB_DECLARE_CLASS(cIdentifiableObjectStateModelEventListener)

    virtual void objectsSelected(cIdentifiableObjectStateModelEvent<T>* event) = 0;
    virtual void objectsDeselected(cIdentifiableObjectStateModelEvent<T>* event) = 0;
    virtual void objectsAdded(cIdentifiableObjectStateModelEvent<T>* event) = 0;
    virtual void objectsRemoved(cIdentifiableObjectStateModelEvent<T>* event) = 0;
    virtual void stateChangeBegin(cIdentifiableObjectStateModelEvent<T>* event) = 0;
    virtual void stateChangeEnd(cIdentifiableObjectStateModelEvent<T>* event) = 0;
};

template <class T>
class cIdentifiableObjectStateModelEventProducer : public virtual zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cIdentifiableObjectStateModelEventProducer)

    using tListener = cIdentifiableObjectStateModelEventListener<T>;

    void addIdentifiableObjectStateModelEventListener(tListener* listener)
    {
        mListeners.add(listener);
    }
    void removeIdentifiableObjectStateModelEventListener(tListener* listener) { mListeners.remove(listener); }

protected:
    // One event for every listener registered when the call starts, first added first; none
    // is made when nobody listens.
    void fireEvent(const cIdentifiableObjectStateModelEventType* type, zebCore::cSimpleArrayList<T>* ids)
    {
        if (!mListeners.hasListeners())
            return;
        using tType = cIdentifiableObjectStateModelEventType;
        auto* event = new cIdentifiableObjectStateModelEvent<T>(this, type, ids);
        mListeners.forEach([type, event](tListener* listener) {
            if (type == tType::OBJECTS_SELECTED || type == tType::ALL_OBJECTS_SELECTED)
                listener->objectsSelected(event);
            else if (type == tType::OBJECTS_DESELECTED || type == tType::ALL_OBJECTS_DESELECTED)
                listener->objectsDeselected(event);
            else if (type == tType::OBJECTS_ADDED || type == tType::ALL_OBJECTS_ADDED)
                listener->objectsAdded(event);
            else if (type == tType::OBJECTS_REMOVED || type == tType::ALL_OBJECTS_REMOVED)
                listener->objectsRemoved(event);
            else if (type == tType::STATE_CHANGE_BEGIN)
                listener->stateChangeBegin(event);
            else if (type == tType::STATE_CHANGE_END)
                listener->stateChangeEnd(event);
        });
    }

private:
    zebCore::tLazyListenerList<tListener*> mListeners;
};

// For every identifier of a label volume: whether it is an object of the model, shown (added)
// and highlighted (selected). Every change fires one event naming exactly the identifiers that
// changed; compound changes are bracketed by a begin and an end event, and brackets nest with
// only the outermost pair reaching the listeners.
//
// State codes: 0 not registered, 1 removed, 2 added, 4 added and selected. Only added
// identifiers can be selected. Identifiers outside the registered slots are skipped.
template <class T>
class cIdentifiableObjectStateModel : public cIdentifiableObjectStateModelEventProducer<T>
{
public:
    ZEB_DECLARE_CLASS(cIdentifiableObjectStateModel)

    static constexpr signed char NOT_REGISTERED = 0;
    static constexpr signed char REMOVED = 1;
    static constexpr signed char ADDED = 2;
    static constexpr signed char SELECTED = 4;

    using tType = cIdentifiableObjectStateModelEventType;

    cIdentifiableObjectStateModel()
    {
    }
    cIdentifiableObjectStateModel(const cIdentifiableObjectStateModel&) = delete;
    cIdentifiableObjectStateModel& operator=(const cIdentifiableObjectStateModel&) = delete;

    // Makes the identifier known (removed) or unknown; fires nothing.
    void registerObject(const T& id, const bool& registered)
    {
        if (id < 0 || id >= std::numeric_limits<int>::max())
            return;
        if (registered) {
            if (id >= getStateCount()) {
                if (!mStates)
                    mStates = new zebCore::cBuffer<signed char>(0);
                if (!mStates->setSize(static_cast<int>(id) + 1))
                    return;
            }
            if (code(id) == NOT_REGISTERED)
                setCode(id, REMOVED);
        } else if (id < getStateCount()) {
            setCode(id, NOT_REGISTERED);
        }
    }

    // The code of an identifier: 0 for one that is negative or beyond the slots.
    signed char getState(const T& id) const { return code(id); }
    bool isRegistered(const T& id) const { return code(id) > NOT_REGISTERED; }
    bool isAdded(const T& id) const { return code(id) > REMOVED; }
    bool isSelected(const T& id) const { return code(id) > 3; }
    int getStateCount() const { return mStates ? mStates->getSize() : 0; }

    // Writes the code into every slot; fires nothing.
    void setAllStates(const signed char& state)
    {
        for (int id = 0; id < getStateCount(); ++id)
            mStates->getData()[id] = state;
    }

    // A new model with a copy of the codes, no listeners and no open bracket.
    cIdentifiableObjectStateModel* clone() const
    {
        auto* copy = new cIdentifiableObjectStateModel();
        if (mStates)
            copy->mStates = new zebCore::cBuffer<signed char>(mStates->getData(), mStates->getSize(), true);
        return copy;
    }

    void setObjectsAdded(const zebCore::cSimpleArrayList<T>* ids, const bool& added)
    {
        const std::vector<T> listed = valuesOf(ids);
        if (listed.empty())
            return;
        if (added)
            fireIfAny(tType::OBJECTS_ADDED.get(), change(listed, REMOVED, ADDED));
        else
            remove(listed, tType::OBJECTS_DESELECTED.get(), tType::OBJECTS_REMOVED.get());
    }

    // Shows or hides one identifier. Identifier 0 stands for every selected identifier: they
    // are all removed, inside a bracket.
    void setObjectAdded(const T& id, const bool& added)
    {
        if (!mStates)
            return;
        if (id == 0) {
            const std::vector<T> selected = slotsHolding(SELECTED);
            if (selected.empty())
                return;
            for (const T& each : selected)
                setCode(each, REMOVED);
            zebCore::cSimpleArrayList<T>* removed = listOf(selected);
            beginStateChange();
            fireAllObjectsDeselected(removed);
            fireObjectsRemoved(removed);
            endStateChange();
            return;
        }
        if (id < 0 || id >= getStateCount())
            return;
        if (added) {
            if (code(id) != REMOVED)
                return;
            setCode(id, ADDED);
            fireObjectsAdded(listOf(id));
        } else {
            // As the list form: a highlighted one's deselection and its removal are one batch,
            // one step to undo.
            remove(std::vector<T>{id}, tType::OBJECTS_DESELECTED.get(), tType::OBJECTS_REMOVED.get());
        }
    }

    // Selects (or deselects) the listed identifiers; exclusive deselects all others first.
    void setObjectsSelected(const zebCore::cSimpleArrayList<T>* ids, const bool& selected, const bool& exclusive)
    {
        const std::vector<T> listed = valuesOf(ids);
        if (listed.empty() || !mStates)
            return;
        if (exclusive) {
            beginStateChange();
            setAllSelected(false);
        }
        if (selected)
            fireIfAny(tType::OBJECTS_SELECTED.get(), change(listed, ADDED, SELECTED));
        else
            fireIfAny(tType::OBJECTS_DESELECTED.get(), change(listed, SELECTED, ADDED));
        if (exclusive)
            endStateChange();
    }

    // Selects (or deselects) one identifier; exclusive deselects all others first.
    void setObjectSelected(const T& id, const bool& selected, const bool& exclusive)
    {
        if (id < 0 || !mStates)
            return;
        if (exclusive) {
            beginStateChange();
            setAllSelected(false);
        }
        if (id < getStateCount()) {
            if (selected && code(id) == ADDED) {
                setCode(id, SELECTED);
                fireObjectsSelected(listOf(id));
            } else if (!selected && code(id) == SELECTED) {
                setCode(id, ADDED);
                fireObjectsDeselected(listOf(id));
            }
        }
        if (exclusive)
            endStateChange();
    }

    void setAllSelected(const bool& selected)
    {
        if (selected)
            fireIfAny(tType::ALL_OBJECTS_SELECTED.get(), change(allSlots(), ADDED, SELECTED));
        else
            fireIfAny(tType::ALL_OBJECTS_DESELECTED.get(), change(allSlots(), SELECTED, ADDED));
    }

    void setAllAdded(const bool& added)
    {
        if (added)
            fireIfAny(tType::ALL_OBJECTS_ADDED.get(), change(allSlots(), REMOVED, ADDED));
        else
            remove(allSlots(), tType::ALL_OBJECTS_DESELECTED.get(), tType::ALL_OBJECTS_REMOVED.get());
    }

    // Brackets around compound changes; only the outermost pair is fired, and an end without
    // a begin does nothing.
    void beginStateChange()
    {
        if (mDepth++ == 0)
            fireStateChangeBegin();
    }
    void endStateChange()
    {
        if (mDepth <= 0)
            return;
        if (--mDepth == 0)
            fireStateChangeEnd();
    }

    void fireStateChangeBegin() { this->fireEvent(tType::STATE_CHANGE_BEGIN.get(), nullptr); }
    void fireStateChangeEnd() { this->fireEvent(tType::STATE_CHANGE_END.get(), nullptr); }

protected:
    // One per event type, with the identifiers that changed.
    void fireObjectsSelected(zebCore::cSimpleArrayList<T>* ids) { this->fireEvent(tType::OBJECTS_SELECTED.get(), ids); }
    void fireObjectsDeselected(zebCore::cSimpleArrayList<T>* ids)
    {
        this->fireEvent(tType::OBJECTS_DESELECTED.get(), ids);
    }
    void fireObjectsAdded(zebCore::cSimpleArrayList<T>* ids) { this->fireEvent(tType::OBJECTS_ADDED.get(), ids); }
    void fireObjectsRemoved(zebCore::cSimpleArrayList<T>* ids) { this->fireEvent(tType::OBJECTS_REMOVED.get(), ids); }
    void fireAllObjectsSelected(zebCore::cSimpleArrayList<T>* ids)
    {
        this->fireEvent(tType::ALL_OBJECTS_SELECTED.get(), ids);
    }
    void fireAllObjectsDeselected(zebCore::cSimpleArrayList<T>* ids)
    {
        this->fireEvent(tType::ALL_OBJECTS_DESELECTED.get(), ids);
    }
    void fireAllObjectsAdded(zebCore::cSimpleArrayList<T>* ids) { this->fireEvent(tType::ALL_OBJECTS_ADDED.get(), ids); }
    void fireAllObjectsRemoved(zebCore::cSimpleArrayList<T>* ids)
    {
        this->fireEvent(tType::ALL_OBJECTS_REMOVED.get(), ids);
    }

private:
    static zebCore::cSimpleArrayList<T>* listOf(const T& id)
    {
        auto* list = new zebCore::cSimpleArrayList<T>(1);
        list->add(id);
        return list;
    }

    std::vector<T> slotsHolding(signed char state) const
    {
        std::vector<T> slots;
        for (int id = 0; id < getStateCount(); ++id)
            if (mStates->getData()[id] == state)
                slots.push_back(static_cast<T>(id));
        return slots;
    }

    static std::vector<T> valuesOf(const zebCore::cSimpleArrayList<T>* ids)
    {
        std::vector<T> values;
        if (ids == nullptr)
            return values;
        // By index: one lock per value, where the iterator takes three.
        const int count = ids->size();
        values.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            values.push_back(ids->get(i));
        return values;
    }

    signed char code(const T& id) const
    {
        if (id < 0 || id >= getStateCount())
            return NOT_REGISTERED;
        return mStates->getData()[static_cast<int>(id)];
    }
    void setCode(const T& id, signed char value) { mStates->getData()[static_cast<int>(id)] = value; }

    std::vector<T> allSlots() const
    {
        std::vector<T> slots;
        for (int id = 0; id < getStateCount(); ++id)
            slots.push_back(static_cast<T>(id));
        return slots;
    }

    // Every listed identifier holding `from` gets `to`; answers those that changed, in order.
    zebCore::cSimpleArrayList<T>* change(const std::vector<T>& listed, signed char from, signed char to)
    {
        std::vector<T> changed;
        for (const T& id : listed)
            if (code(id) == from) {
                setCode(id, to);
                changed.push_back(id);
            }
        return listOf(changed);
    }

    // A new list of the values, allocated once.
    static zebCore::cSimpleArrayList<T>* listOf(const std::vector<T>& values)
    {
        auto* list = new zebCore::cSimpleArrayList<T>(static_cast<int>(values.size()));
        for (const T& value : values)
            list->add(value);
        return list;
    }

    // Removes the listed added identifiers; when selected ones were among them, their
    // deselection is told first, inside a bracket with the removal.
    void remove(const std::vector<T>& listed, const tType* deselectedType, const tType* removedType)
    {
        std::vector<T> deselected;
        std::vector<T> removed;
        for (const T& id : listed) {
            const signed char c = code(id);
            if (c != ADDED && c != SELECTED)
                continue;
            if (c == SELECTED)
                deselected.push_back(id);
            setCode(id, REMOVED);
            removed.push_back(id);
        }
        if (removed.empty())
            return;
        const bool bracket = !deselected.empty();
        if (bracket) {
            beginStateChange();
            this->fireEvent(deselectedType, listOf(deselected));
        }
        this->fireEvent(removedType, listOf(removed));
        if (bracket)
            endStateChange();
    }

    void fireIfAny(const tType* type, zebCore::cSimpleArrayList<T>* ids)
    {
        if (ids->size() > 0)
            this->fireEvent(type, ids);
    }

    int mDepth = 0;
    zebTypes::tPointer<zebCore::cBuffer<signed char>> mStates;
};

} // namespace zebSomadex

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebSomadex::cIdentifiableObjectStateModelEvent<T>), ZEB_NO_FACTORY,
                          zebCore::cEvent)
ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebSomadex::cIdentifiableObjectStateModelEventListener<T>),
                          ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebSomadex::cIdentifiableObjectStateModelEventProducer<T>),
                          ZEB_NO_FACTORY, zebCore::cEventProducer)
ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebSomadex::cIdentifiableObjectStateModel<T>),
                          ZEB_FACTORY(zebSomadex::cIdentifiableObjectStateModel<T>),
                          zebSomadex::cIdentifiableObjectStateModelEventProducer<T>)
