#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cCollectionEventType.h"
#include "Core/Collections/cList.h"
#include "Core/Collections/cListEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"

namespace zebUtilities {

// Several lists (its member lists) seen as one, one after another, without copying. The
// concatenation is changed only through its member lists (getLists): it refuses insertions
// of its own, while removals and replacements go to the member that holds the position.
// Every change of a member, and every member list added or removed, reaches the
// concatenation's listeners as one list event at the flat positions concerned. Member lists
// must not be null.
template <class T>
class cConcatenatedList : public zebCore::cList<T>
{
public:
    ZEB_DECLARE_CLASS(cConcatenatedList)

    using tMember = zebCore::cList<T>;
    using tMembers = zebCore::cList<tMember*>;

    cConcatenatedList()
        : mLists(new zebCore::cArrayList<tMember*>(0))
        , mMemberListener(new cMemberListener(this))
        , mListsListener(new cListsListener(this))
    {
        mLists->addListEventListener(mListsListener.get());
    }
    cConcatenatedList(const cConcatenatedList&) = delete;
    cConcatenatedList& operator=(const cConcatenatedList&) = delete;

    ~cConcatenatedList() override
    {
        mListsListener->detach();
        mMemberListener->detach();
        mLists->removeListEventListener(mListsListener.get());
        for (int i = 0; i < mLists->size(); ++i)
            if (tMember* member = mLists->get(i))
                member->removeListEventListener(mMemberListener.get());
    }

    // The member lists, in order; changing this list changes the concatenation.
    tMembers* getLists() const { return mLists.get(); }

    // cList
    bool insert(const int&, T) override { return false; }
    bool insertAll(const int&, const zebCore::cCollection<T>*) override { return false; }

    T get(const int& index) const override
    {
        int local = 0;
        tMember* member = memberAt(index, local);
        return member != nullptr ? member->get(local) : T();
    }

    int indexOf(T element) const override
    {
        int offset = 0;
        for (int i = 0; i < mLists->size(); ++i) {
            const tMember* member = mLists->get(i);
            if (member == nullptr)
                continue;
            const int found = member->indexOf(element);
            if (found >= 0)
                return offset + found;
            offset += member->size();
        }
        return -1;
    }

    T removeAt(const int& index) override
    {
        int local = 0;
        tMember* member = memberAt(index, local);
        return member != nullptr ? member->removeAt(local) : T();
    }

    T set(const int& index, T element) override
    {
        int local = 0;
        tMember* member = memberAt(index, local);
        return member != nullptr ? member->set(local, element) : T();
    }

    // cCollection
    bool clear() override
    {
        bool cleared = false;
        for (int i = 0; i < mLists->size(); ++i)
            if (tMember* member = mLists->get(i))
                cleared = member->clear() || cleared;
        return cleared;
    }

private:
    // Re-fires the changes of a member at the member's flat positions.
    class cMemberListener : public zebCore::cListEventListener<T>
    {
    public:
        explicit cMemberListener(cConcatenatedList* owner)
            : mOwner(owner)
        {
        }
        void listChanging(zebCore::cListEvent<T>* event) override
        {
            if (mOwner != nullptr)
                mOwner->memberChanging(event);
        }
        void listChanged(zebCore::cListEvent<T>* event) override
        {
            if (mOwner != nullptr)
                mOwner->memberChanged(event);
        }
        void detach() { mOwner = nullptr; }

    private:
        cConcatenatedList* mOwner;
    };

    // Follows the member lists coming and going.
    class cListsListener : public zebCore::cListEventListener<tMember*>
    {
    public:
        explicit cListsListener(cConcatenatedList* owner)
            : mOwner(owner)
        {
        }
        void listChanging(zebCore::cListEvent<tMember*>* event) override
        {
            if (mOwner != nullptr)
                mOwner->membersChanging(event);
        }
        void listChanged(zebCore::cListEvent<tMember*>* event) override
        {
            if (mOwner != nullptr)
                mOwner->membersChanged(event);
        }
        void detach() { mOwner = nullptr; }

    private:
        cConcatenatedList* mOwner;
    };

    using tType = zebCore::cCollectionEventType;

    // The member holding a flat position and the position within it; null outside.
    tMember* memberAt(const int& index, int& local) const
    {
        if (index < 0)
            return nullptr;
        int rest = index;
        for (int i = 0; i < mLists->size(); ++i) {
            tMember* member = mLists->get(i);
            if (member == nullptr)
                continue;
            const int n = member->size();
            if (rest < n) {
                local = rest;
                return member;
            }
            rest -= n;
        }
        return nullptr;
    }

    // The flat position of the first element of the member at index i.
    int offsetOfMember(const int& i) const
    {
        int offset = 0;
        for (int k = 0; k < i && k < mLists->size(); ++k)
            if (const tMember* member = mLists->get(k))
                offset += member->size();
        return offset;
    }

    // The flat position of the member that sent an event; false when it is not a member.
    bool offsetOfSource(const zebCore::cEvent* event, int& offset) const
    {
        if (event == nullptr)
            return false;
        int at = 0;
        for (int i = 0; i < mLists->size(); ++i) {
            tMember* member = mLists->get(i);
            if (member == nullptr)
                continue;
            if (static_cast<zebCore::cEventProducer*>(member) == event->getSource()) {
                offset = at;
                return true;
            }
            at += member->size();
        }
        return false;
    }

    void recount() { this->writeSizeNumber(offsetOfMember(mLists->size())); }

    void memberChanging(zebCore::cListEvent<T>* event)
    {
        int offset = 0;
        if (offsetOfSource(event, offset))
            this->fireListChanging(this, event->getType(), event->getFromIndex() + offset,
                                   event->getToIndex() + offset);
    }

    void memberChanged(zebCore::cListEvent<T>* event)
    {
        int offset = 0;
        if (!offsetOfSource(event, offset))
            return;
        recount();
        this->fireListChanged(this, event->getType(), event->getFromIndex() + offset, event->getToIndex() + offset);
    }

    // Before members leave: stop following them and announce their elements' removal.
    void membersChanging(zebCore::cListEvent<tMember*>* event)
    {
        if (event == nullptr || event->getType() != tType::REMOVE.get())
            return;
        const int from = event->getFromIndex();
        const int to = event->getToIndex();
        int count = 0;
        for (int i = from; i <= to; ++i)
            if (tMember* member = mLists->get(i)) {
                member->removeListEventListener(mMemberListener.get());
                count += member->size();
            }
        mRemovedFrom = offsetOfMember(from);
        mRemovedTo = mRemovedFrom + count - 1;
        if (mRemovedTo >= mRemovedFrom)
            this->fireListChanging(this, tType::REMOVE.get(), mRemovedFrom, mRemovedTo);
    }

    void membersChanged(zebCore::cListEvent<tMember*>* event)
    {
        if (event == nullptr)
            return;
        if (event->getType() == tType::REMOVE.get()) {
            recount();
            if (mRemovedTo >= mRemovedFrom)
                this->fireListChanged(this, tType::REMOVE.get(), mRemovedFrom, mRemovedTo);
            mRemovedFrom = 0;
            mRemovedTo = -1;
            return;
        }
        if (event->getType() != tType::ADD.get())
            return;
        for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i) {
            tMember* member = mLists->get(i);
            if (member == nullptr)
                continue;
            member->addListEventListener(mMemberListener.get());
            const int n = member->size();
            if (n > 0 && this->hasListEventListeners()) {
                const int offset = offsetOfMember(i);
                this->fireListChanging(this, tType::ADD.get(), offset, offset + n - 1);
                recount();
                this->fireListChanged(this, tType::ADD.get(), offset, offset + n - 1);
            } else {
                recount();
            }
        }
    }

    zebTypes::tPointer<zebCore::cArrayList<tMember*>> mLists;
    zebTypes::tPointer<cMemberListener> mMemberListener;
    zebTypes::tPointer<cListsListener> mListsListener;
    // The flat range of the members being removed, between the two events of the removal.
    int mRemovedFrom = 0;
    int mRemovedTo = -1;
};

} // namespace zebUtilities

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebUtilities::cConcatenatedList<T>),
                          ZEB_FACTORY(zebUtilities::cConcatenatedList<T>), zebCore::cList<T>)
