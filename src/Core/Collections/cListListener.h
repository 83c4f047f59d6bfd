#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Collections/cCollectionEventType.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Collections/cList.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

// An adapter for a class that follows one list: it turns the two generic list-event calls
// into six specific ones, each switched on by a bit of the mask, and reports changes of the
// list's size number. It is a list-event listener of the list exactly while at least one of
// the six event bits is set; when the list is destroyed it simply stops following it.
template <class T>
class cListListener : public virtual cEventListener
{
public:
    ZEB_DECLARE_CLASS(cListListener)

    static constexpr int LIST_ADDING = 1;
    static constexpr int LIST_ADDED = 2;
    static constexpr int LIST_REMOVING = 4;
    static constexpr int LIST_REMOVED = 8;
    static constexpr int LIST_ELEMENT_CHANGING = 16;
    static constexpr int LIST_ELEMENT_CHANGED = 32;
    static constexpr int LIST_SIZE_CHANGED = 64;
    static constexpr int LIST_EVENTS = 63;

    // Hears the followed list, its size number and its end on behalf of its owner.
    class cListListenerChangeListener : public cObjectListener,
                                        public cPropertyChangeListener,
                                        public cListEventListener<T>
    {
    public:
        explicit cListListenerChangeListener(cListListener* owner)
            : mOwner(owner)
        {
        }

        const cClass* getClass() const override { return cClass::classOf<cListListenerChangeListener>(nullptr); }

        void objectReleased(cObject* object) override
        {
            if (mOwner != nullptr && object != nullptr && object == followed())
                mOwner->listReleased(object);
        }

        void propertyChange(cPropertyChangeEvent* event) override
        {
            if (mOwner == nullptr || event == nullptr || mOwner->mList == nullptr)
                return;
            if (event->getSource() == collectionDetail::sizeProducer<T>(mOwner->mList))
                mOwner->listSizeChanged(event);
        }

        void listChanged(cListEvent<T>* event) override
        {
            if (!isFromFollowedList(event))
                return;
            const int mask = mOwner->mMask;
            const cCollectionEventType* type = event->getType();
            if (type == cCollectionEventType::ADD) {
                if (mask & LIST_ADDED)
                    mOwner->listAdded(event);
            } else if (type == cCollectionEventType::REMOVE) {
                if (mask & LIST_REMOVED)
                    mOwner->listRemoved(event);
            } else if (type == cCollectionEventType::CHANGE) {
                if (mask & LIST_ELEMENT_CHANGED)
                    mOwner->listElementChanged(event);
            }
        }

        void listChanging(cListEvent<T>* event) override
        {
            if (!isFromFollowedList(event))
                return;
            const int mask = mOwner->mMask;
            const cCollectionEventType* type = event->getType();
            if (type == cCollectionEventType::ADD) {
                if (mask & LIST_ADDING)
                    mOwner->listAdding(event);
            } else if (type == cCollectionEventType::REMOVE) {
                if (mask & LIST_REMOVING)
                    mOwner->listRemoving(event);
            } else if (type == cCollectionEventType::CHANGE) {
                if (mask & LIST_ELEMENT_CHANGING)
                    mOwner->listElementChanging(event);
            }
        }

        void detachOwner() { mOwner = nullptr; }

    private:
        // Kept from when the list was attached: a list that is being destroyed cannot be
        // converted to its object core any more.
        cObject* followed() const { return mOwner != nullptr ? mOwner->mListObject : nullptr; }
        bool isFromFollowedList(cListEvent<T>* event) const
        {
            return mOwner != nullptr && event != nullptr && mOwner->mList != nullptr &&
                   event->getSource() == static_cast<cEventProducer*>(mOwner->mList);
        }

        cListListener* mOwner;
    };

    cListListener()
        : mChangeListener(new cListListenerChangeListener(this))
    {
    }
    cListListener(const cListListener&) = delete;
    cListListener& operator=(const cListListener&) = delete;

    ~cListListener() override
    {
        setList(nullptr);
        if (mChangeListener)
            mChangeListener->detachOwner();
    }

    cList<T>* getList() const { return mList; }
    int getMask() const { return mMask; }

    // Follows the list (null: none). Always true.
    bool setList(cList<T>* list)
    {
        if (list == mList)
            return true;
        if (mList != nullptr)
            detach(mList);
        mList = list;
        mListObject = list;
        if (mList != nullptr)
            attach(mList);
        return true;
    }

    void setListensToAdding(const bool& listens) { setEventBit(LIST_ADDING, listens); }
    void setListensToAdded(const bool& listens) { setEventBit(LIST_ADDED, listens); }
    void setListensToRemoving(const bool& listens) { setEventBit(LIST_REMOVING, listens); }
    void setListensToRemoved(const bool& listens) { setEventBit(LIST_REMOVED, listens); }
    void setListensToElementChanging(const bool& listens) { setEventBit(LIST_ELEMENT_CHANGING, listens); }
    void setListensToElementChanged(const bool& listens) { setEventBit(LIST_ELEMENT_CHANGED, listens); }
    // Size changes: the adapter listens to the followed list's size number while this is set.
    void setListensToSizeChanged(const bool& listens)
    {
        if (((mMask & LIST_SIZE_CHANGED) != 0) == listens)
            return;
        if (listens) {
            mMask |= LIST_SIZE_CHANGED;
            if (mList != nullptr)
                if (cEventProducer* size = collectionDetail::sizeProducer<T>(mList))
                    size->addPropertyChangeListener(mChangeListener.get());
        } else {
            mMask &= ~LIST_SIZE_CHANGED;
            if (mList != nullptr)
                if (cEventProducer* size = collectionDetail::sizeProducer<T>(mList))
                    size->removePropertyChangeListener(mChangeListener.get());
        }
    }

    virtual void listAdding(cListEvent<T>* event) {}
    virtual void listAdded(cListEvent<T>* event) {}
    virtual void listRemoving(cListEvent<T>* event) {}
    virtual void listRemoved(cListEvent<T>* event) {}
    virtual void listElementChanging(cListEvent<T>* event) {}
    virtual void listElementChanged(cListEvent<T>* event) {}
    virtual void listSizeChanged(cPropertyChangeEvent* event) {}

protected:
    cListListenerChangeListener* getChangeListener() const { return mChangeListener.get(); }

private:
    void attach(cList<T>* list)
    {
        cListListenerChangeListener* listener = mChangeListener.get();
        list->addObjectListener(listener);
        list->addPropertyChangeListener(listener);
        if (mMask & LIST_EVENTS)
            list->addListEventListener(listener);
        if (mMask & LIST_SIZE_CHANGED)
            if (cEventProducer* size = collectionDetail::sizeProducer<T>(list))
                size->addPropertyChangeListener(listener);
    }

    void detach(cList<T>* list)
    {
        cListListenerChangeListener* listener = mChangeListener.get();
        list->removeObjectListener(listener);
        list->removePropertyChangeListener(listener);
        if (mMask & LIST_EVENTS)
            list->removeListEventListener(listener);
        if (mMask & LIST_SIZE_CHANGED)
            if (cEventProducer* size = collectionDetail::sizeProducer<T>(list))
                size->removePropertyChangeListener(listener);
    }

    // The followed list is going away. A counted list tells this before any of its
    // destructors ran, so it can still be detached from; a list that is not counted tells it
    // from its last destructor, when nothing of it but the object core is left to touch.
    void listReleased(cObject* object)
    {
        if (object->isCounted()) {
            setList(nullptr);
            return;
        }
        object->removeObjectListener(mChangeListener.get());
        mList = nullptr;
        mListObject = nullptr;
    }

    void setEventBit(int bit, bool listens)
    {
        if (((mMask & bit) != 0) == listens)
            return;
        const bool othersSet = (mMask & LIST_EVENTS & ~bit) != 0;
        if (listens)
            mMask |= bit;
        else
            mMask &= ~bit;
        if (othersSet || mList == nullptr)
            return;
        if (listens)
            mList->addListEventListener(mChangeListener.get());
        else
            mList->removeListEventListener(mChangeListener.get());
    }

    cList<T>* mList = nullptr;
    cObject* mListObject = nullptr;
    int mMask = 0;
    zebTypes::tPointer<cListListenerChangeListener> mChangeListener;
};

} // namespace zebCore

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebCore::cListListener<T>), ZEB_NO_FACTORY, zebCore::cEventListener)
