/*
 * Keeps a set in a cArrayList and turns the list's events into set events through a relay that
 * listens to the list. An add passes from the set to the list, whose changing event comes back
 * through the relay as a set-changing event; the changed event takes the same path once the
 * element is in. Changes made directly on the list from getList are therefore told too. The relay
 * retains the elements of a change between the two events, so that removed ones can still be named
 * after the list has let go of them.
 */
#pragma once

#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cClass.h"
#include "Core/Collections/cCollectionEventType.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Collections/cListEventListener.h"
#include "Core/Collections/cSet.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

// The listener below holds a pointer to the set, which is defined after it.
template <class T> class cArrayListSet;

// Turns the list events of an array-list set's list into set events of the set, and keeps
// the set's size number equal to the list's.
template <class T>
class cArrayListSetCollectionEventListener : public cListEventListener<T>, public cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cArrayListSetCollectionEventListener)

    explicit cArrayListSetCollectionEventListener(cArrayListSet<T>* owner)
        : mOwner(owner)
    {
    }

    // Called by the set's destructor. Whoever still holds the relay can then send it events, which
    // it ignores because followed returns null and propertyChange returns early.
    void detachOwner() { mOwner = nullptr; }

    void listChanging(cListEvent<T>* event) override
    {
        cList<T>* list = followed(event);
        if (list == nullptr)
            return;
        sPending pending = pendingOf(event);
        const int from = pending.from;
        const int to = pending.to;
        // A block of several has no such note, so its changing event carries an empty collection:
        // for 3 to 5, rangeOf gets 3 and 2 and copies nothing.
        if (pending.type == cCollectionEventType::ADD) {
            // The new element is not in the list yet: the set said which one it adds.
            if (from == to)
                pending.element = mOwner->pendingElement();
            else
                pending.elements = rangeOf(list, from, from - 1);
        } else if (from == to) {
            // For a removal this is the element that goes, for a replacement the old one.
            pending.element = list->get(from);
        } else {
            // Read before the change: these are the elements that go.
            pending.elements = rangeOf(list, from, to);
        }
        // This one reference is shared by the copies of the record and given back in listChanged.
        // Ranges need none by hand, since their cArrayList retains what it holds.
        setDetail::retain(pending.element);
        // Pushed before the set's listeners run, so that a change they make in turn lands above
        // this record and is matched first.
        mPending.push_back(pending);
        announce(pending, true);
    }

    void listChanged(cListEvent<T>* event) override
    {
        cList<T>* list = followed(event);
        if (list == nullptr)
            return;
        sPending pending = pendingOf(event);
        const cCollectionEventType* type = pending.type;
        const int from = pending.from;
        const int to = pending.to;
        // The matching changing call; one whose change was given up has no changed call.
        while (!mPending.empty()) {
            // Searches from the newest record down. If an add at 2 was given up inside a removal
            // at 0, the removal's changed call drops the add's record, releases its element and
            // then finds its own.
            sPending top = mPending.back();
            mPending.pop_back();
            if (top.type == type && top.from == from && top.to == to) {
                pending = top;
                break;
            }
            setDetail::release(top.element);
        }
        // Removed elements are out of the list by now, so for them the recorded ones are announced
        // instead of being read again.
        if (type != cCollectionEventType::REMOVE) {
            // Added or replaced elements are in the list now.
            setDetail::release(pending.element);
            // The element read here replaces the recorded one and gets its own reference, which
            // the release at the end of this method balances.
            pending.element = from == to ? list->get(from) : T();
            setDetail::retain(pending.element);
            if (from != to)
                pending.elements = rangeOf(list, from, to);
        }
        announce(pending, false);
        setDetail::release(pending.element);
    }

    void propertyChange(cPropertyChangeEvent* event) override
    {
        if (mOwner == nullptr || event == nullptr)
            return;
        cList<T>* list = mOwner->getList();
        // Reacts only to the size number of the list the set uses now, and then takes the count
        // from the list, not from the event.
        if (list != nullptr && event->getSource() == collectionDetail::sizeProducer<T>(list))
            mOwner->followListSize();
    }

private:
    // One change between its two events. Type, from and to identify it when the changed call looks
    // for its record.
    struct sPending
    {
        const cCollectionEventType* type;
        int from;
        int to;
        // Used when from equals to. A plain pointer, so it must be retained and released by hand.
        T element;
        // Null for a single element. announce picks the kind of event by this pointer, so an empty
        // list still counts as a range.
        zebTypes::tPointer<cArrayList<T>> elements;
    };

    // What the event says, before the elements concerned are read.
    static sPending pendingOf(const cListEvent<T>* event)
    {
        return sPending{event->getType(), event->getFromIndex(), event->getToIndex(), T(), nullptr};
    }

    cList<T>* followed(cListEvent<T>* event) const
    {
        if (mOwner == nullptr || event == nullptr)
            return nullptr;
        cList<T>* list = mOwner->getList();
        // The list is cast to its cEventProducer part first, as the address of a base part can
        // differ from that of the whole object.
        return list != nullptr && event->getSource() == static_cast<cEventProducer*>(list) ? list : nullptr;
    }

    static cArrayList<T>* rangeOf(cList<T>* list, const int& from, const int& to)
    {
        // Both ends are inclusive: 2 to 4 makes room for three, and to below from gives an empty
        // list.
        auto* elements = new cArrayList<T>(to >= from ? to - from + 1 : 0);
        for (int i = from; i <= to; ++i)
            elements->add(list->get(i));
        return elements;
    }

    void announce(const sPending& pending, const bool& before)
    {
        cArrayListSet<T>* set = mOwner;
        if (set == nullptr)
            return;
        if (pending.elements) {
            const cCollection<T>* elements = pending.elements.get();
            if (before)
                set->fireSetChanging(set, pending.type, elements);
            else
                set->fireSetChanged(set, pending.type, elements);
        } else if (before) {
            set->fireSetChanging(set, pending.type, pending.element);
        } else {
            set->fireSetChanged(set, pending.type, pending.element);
        }
    }

    // Not a counted reference: the set already holds the relay, and a counted pointer back would
    // keep both alive.
    cArrayListSet<T>* mOwner;
    // Used as a stack, one record for each changing call still waiting for its changed call.
    std::vector<sPending> mPending;
};

// A set kept in an array list: walks follow insertion order, membership is identity.
template <class T>
class cArrayListSet : public cSet<T>
{
public:
    ZEB_DECLARE_CLASS(cArrayListSet)

    explicit cArrayListSet(const int& initialCapacity)
        : mList(new cArrayList<T>(initialCapacity))
        , mRelay(new cArrayListSetCollectionEventListener<T>(this))
    {
        mList->addListEventListener(mRelay.get());
        mList->getSize()->addPropertyChangeListener(mRelay.get());
    }
    cArrayListSet(const cArrayListSet&) = delete;
    cArrayListSet& operator=(const cArrayListSet&) = delete;

    ~cArrayListSet() override
    {
        // getList hands the list out, so it may outlive the set; without these steps it would go
        // on calling a relay that points at a destroyed set.
        mList->removeListEventListener(mRelay.get());
        mList->getSize()->removePropertyChangeListener(mRelay.get());
        mRelay->detachOwner();
    }

    // An insert made directly on this list skips the duplicate search in add, so the caller must
    // keep elements unique. cArrayListMap only removes through it.
    cArrayList<T>* getList() const { return mList.get(); }

    // cCollection
    bool add(T element) override
    {
        if (mList->indexOf(element) != -1)
            return false;
        // A listener may add another element while this add is being told. The inner call puts the
        // outer element back when it ends, so each event names its own.
        const T previous = mPendingElement;
        mPendingElement = element;
        const bool added = mList->add(element);
        mPendingElement = previous;
        return added;
    }
    bool clear() override { return mList->clear(); }
    bool contains(T element) const override { return mList->contains(element); }
    bool remove(T element) override { return mList->remove(element); }
    T getAt(const int& index) const override { return mList->get(index); }

    // cCollectionBase
    bool incrementIndex(int& index) const override { return mList->incrementIndex(index); }
    bool decrementIndex(int& index) const override { return mList->decrementIndex(index); }
    int size() const override { return mList->size(); }
    bool isValidIndex(const int& index) const override { return mList->isValidIndex(index); }

private:
    friend class cArrayListSetCollectionEventListener<T>;

    T pendingElement() const { return mPendingElement; }
    // The set has a size number of its own for observers, while size() asks the list directly.
    void followListSize() { this->writeSizeNumber(mList->size()); }

    zebTypes::tPointer<cArrayList<T>> mList;
    zebTypes::tPointer<cArrayListSetCollectionEventListener<T>> mRelay;
    // The element being added, for the set-changing event told before it is in the list.
    T mPendingElement = T();
};

} // namespace zebCore

// Neither class can be constructed without an argument, and both are defined with no factory.
ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebCore::cArrayListSetCollectionEventListener<T>), ZEB_NO_FACTORY,
                          zebCore::cListEventListener<T>, zebCore::cPropertyChangeListener)
ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebCore::cArrayListSet<T>), ZEB_NO_FACTORY, zebCore::cSet<T>)
