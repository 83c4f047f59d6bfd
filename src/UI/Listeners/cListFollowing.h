#pragma once

#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "Core/Collections/cCollectionEventType.h"
#include "Core/Collections/cList.h"
#include "Core/Collections/cListEvent.h"
#include "Core/Collections/cListEventListener.h"
#include "Core/Events/cEvent.h"
#include "Core/Objects/tPointer.h"

namespace zebUI {

// The list-valued settings of a followed object (a pane's list and selected list, say), for a
// listener adaptor A following objects of class M (cListenerAdaptor.h): each list is followed
// through its list events, before and after every change, by one subscription that a pair of
// the adaptor's flag bits governs (made when the first of the pair is set, dropped when the
// last is cleared, and only while the list exists). Replacing a list reaches the adaptor as the
// removal of every old element followed by the insertion of every new one, each told before
// and after. The adaptor derives from this part, names its lists in a table of rows, and calls
// the hooks below from its own table's hooks and flag setters, passing its flag word.
template <class A, class M, class T, class Changing = void>
class cListFollowing
{
public:
    using tList = zebCore::cList<T>;
    using tEvent = zebCore::cListEvent<T>;

    // One list of the followed object: its property, its getter, the bits of its callbacks
    // after and before a change, and the callbacks.
    struct tListRow
    {
        const zebCore::cProperty* const* property;
        tList* (M::*list)() const;
        std::uint32_t changedBit;
        std::uint32_t changingBit;
        void (A::*changed)(tEvent* event);
        Changing (A::*changing)(tEvent* event);

        constexpr std::uint32_t bits() const { return changedBit | changingBit; }
    };

    cListFollowing(const cListFollowing&) = delete;
    cListFollowing& operator=(const cListFollowing&) = delete;

protected:
    explicit cListFollowing(std::span<const tListRow> rows)
        : mRows(rows)
        , mFollowed(rows.size(), nullptr)
        , mListener(new cListListener(this))
    {
    }
    ~cListFollowing()
    {
        leaveLists();
        mListener->detach();
    }

    // The followed object is now `observed` (null: none): the lists of the one before are
    // left and those of the new one joined, as the flags ask.
    void followLists(M* observed, std::uint32_t flags)
    {
        leaveLists();
        if (observed == nullptr)
            return;
        for (std::size_t i = 0; i < mRows.size(); ++i)
            join(i, (observed->*mRows[i].list)(), flags);
    }

    // A property of the followed object was replaced: true when it is one of the lists, whose
    // subscription then moves and whose replacement is told as a removal and an insertion.
    bool listReplaced(zebCore::cPropertyChangeEvent* event, std::uint32_t flags)
    {
        for (std::size_t i = 0; i < mRows.size(); ++i) {
            const tListRow& row = mRows[i];
            if (event->getProperty() != *row.property)
                continue;
            if (auto* old = dynamic_cast<tList*>(event->getOldValue())) {
                leave(i);
                announce(row, old, zebCore::cCollectionEventType::REMOVE.get(), flags);
            }
            if (auto* now = dynamic_cast<tList*>(event->getNewValue())) {
                join(i, now, flags);
                announce(row, now, zebCore::cCollectionEventType::ADD.get(), flags);
            }
            return true;
        }
        return false;
    }

    // The flag word changed from `before` to `after`: subscriptions follow their bit pairs.
    void listFlagsChanged(M* observed, std::uint32_t before, std::uint32_t after)
    {
        for (std::size_t i = 0; i < mRows.size(); ++i) {
            const bool was = (before & mRows[i].bits()) != 0;
            const bool is = (after & mRows[i].bits()) != 0;
            if (was == is || observed == nullptr)
                continue;
            if (is)
                join(i, (observed->*mRows[i].list)(), after);
            else
                leave(i);
        }
    }

    // Tells the removal of every element of the object's list of that property, as though it
    // had been replaced by none.
    void announceListRemoved(M* observed, const zebCore::cProperty* property, std::uint32_t flags)
    {
        for (const tListRow& row : mRows)
            if (*row.property == property)
                if (tList* list = observed != nullptr ? (observed->*row.list)() : nullptr)
                    announce(row, list, zebCore::cCollectionEventType::REMOVE.get(), flags);
    }

private:
    // Hears the lists' events on behalf of the adaptor.
    class cListListener : public zebCore::cListEventListener<T>
    {
    public:
        explicit cListListener(cListFollowing* owner)
            : mOwner(owner)
        {
        }
        void listChanging(tEvent* event) override
        {
            if (mOwner != nullptr && event != nullptr)
                mOwner->route(event, false);
        }
        void listChanged(tEvent* event) override
        {
            if (mOwner != nullptr && event != nullptr)
                mOwner->route(event, true);
        }
        void detach() { mOwner = nullptr; }

    private:
        cListFollowing* mOwner;
    };

    A* adaptor() { return static_cast<A*>(this); }

    void join(std::size_t i, tList* list, std::uint32_t flags)
    {
        leave(i);
        if (list == nullptr || (flags & mRows[i].bits()) == 0)
            return;
        list->addListEventListener(mListener.get());
        mFollowed[i] = list;
    }

    void leave(std::size_t i)
    {
        if (mFollowed[i] != nullptr)
            mFollowed[i]->removeListEventListener(mListener.get());
        mFollowed[i] = nullptr;
    }

    void leaveLists()
    {
        for (std::size_t i = 0; i < mRows.size(); ++i)
            leave(i);
    }

    // One event over the whole list, before and after, to the callbacks switched on.
    void announce(const tListRow& row, tList* list, const zebCore::cCollectionEventType* type, std::uint32_t flags)
    {
        zebTypes::tPointer<tEvent> event(new tEvent(list, type, 0, list->size() - 1));
        if ((flags & row.changingBit) != 0)
            (adaptor()->*row.changing)(event.get());
        if ((flags & row.changedBit) != 0)
            (adaptor()->*row.changed)(event.get());
    }

    void route(tEvent* event, bool changed)
    {
        for (std::size_t i = 0; i < mRows.size(); ++i) {
            if (mFollowed[i] == nullptr || event->getSource() != static_cast<zebCore::cEventProducer*>(mFollowed[i]))
                continue;
            const tListRow& row = mRows[i];
            const std::uint32_t flags = adaptor()->getFlags();
            if (changed && (flags & row.changedBit) != 0)
                (adaptor()->*row.changed)(event);
            else if (!changed && (flags & row.changingBit) != 0)
                (adaptor()->*row.changing)(event);
            return;
        }
    }

    std::span<const tListRow> mRows;
    // The list each row is subscribed to now (not retained: the followed object holds it, and
    // the subscription moves whenever it is replaced), or null.
    std::vector<tList*> mFollowed;
    zebTypes::tPointer<cListListener> mListener;
};

} // namespace zebUI
