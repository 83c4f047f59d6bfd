#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Values/cBoolean.h"
#include "Core/Objects/cClass.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Collections/cListListener.h"
#include "Core/Collections/cListProxy.h"
#include "Core/Values/cNumber.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

template <class T> class cSelectionList;

// The adapter through which a view follows one selection list: its list-listener part follows
// the selection list as a list, and the bits of its mask switch on the selection callbacks
// (2 value changes of the selected index, 4 modifiable changes of the selected index, 8 changes
// of the adjusting flag, 16 changes of the selected object). The registrations on the index
// number and the adjusting flag move with them when the selection list replaces them.
template <class T>
class cSelectionListListener : public virtual cEventListener, public cListListener<T>
{
public:
    ZEB_DECLARE_CLASS(cSelectionListListener)

    static constexpr int SELECTED_INDEX_CHANGED = 2;
    static constexpr int SELECTED_INDEX_MODIFYING = 4;
    static constexpr int SELECTION_ADJUSTING_CHANGED = 8;
    static constexpr int SELECTED_OBJECT_CHANGED = 16;

    // Hears the followed selection list, its index number and its adjusting flag.
    class cSelectionListListenerChangeListener : public cObjectListener,
                                                 public cPropertyChangeListener,
                                                 public cModifiableChangeListener
    {
    public:
        explicit cSelectionListListenerChangeListener(cSelectionListListener* owner)
            : mOwner(owner)
        {
        }

        const cClass* getClass() const override
        {
            return cClass::classOf<cSelectionListListenerChangeListener>(nullptr);
        }

        void objectReleased(cObject* object) override
        {
            if (mOwner != nullptr && object != nullptr && mOwner->mSelectionList != nullptr &&
                object == static_cast<cObject*>(mOwner->mSelectionList))
                mOwner->selectionListReleased(object);
        }

        void propertyChange(cPropertyChangeEvent* event) override
        {
            if (mOwner != nullptr && event != nullptr)
                mOwner->dispatchPropertyChange(event);
        }

        bool modifiableChange(cModifiableChangeEvent* event) override
        {
            if (mOwner == nullptr || event == nullptr || event->getSource() != mOwner->mWatchedIndex.get())
                return false;
            return (mOwner->mMask & SELECTED_INDEX_MODIFYING) != 0 && mOwner->selectedIndexModifying(event);
        }

        void detachOwner() { mOwner = nullptr; }

    private:
        cSelectionListListener* mOwner;
    };

    cSelectionListListener()
        : mChangeListener(new cSelectionListListenerChangeListener(this))
    {
    }
    cSelectionListListener(const cSelectionListListener&) = delete;
    cSelectionListListener& operator=(const cSelectionListListener&) = delete;

    ~cSelectionListListener() override
    {
        setSelectionList(nullptr);
        mChangeListener->detachOwner();
    }

    cSelectionList<T>* getSelectionList() const { return mSelectionList; }
    int getSelectionMask() const { return mMask; }

    // Follows the selection list (null: none); no callback is made.
    bool setSelectionList(cSelectionList<T>* selectionList)
    {
        if (selectionList == mSelectionList)
            return true;
        if (mSelectionList != nullptr)
            detach();
        mSelectionList = selectionList;
        this->setList(selectionList);
        if (selectionList != nullptr)
            attach();
        return true;
    }

    void setListensToSelectedIndexChanged(const bool& listens) { setMaskBit(SELECTED_INDEX_CHANGED, listens); }
    void setListensToSelectedIndexModifying(const bool& listens) { setMaskBit(SELECTED_INDEX_MODIFYING, listens); }
    void setListensToSelectionAdjustingChanged(const bool& listens)
    {
        setMaskBit(SELECTION_ADJUSTING_CHANGED, listens);
    }
    void setListensToSelectedObjectChanged(const bool& listens) { setMaskBit(SELECTED_OBJECT_CHANGED, listens); }

    virtual void underlyingListChanged(cPropertyChangeEvent* event) {}
    virtual void selectedIndexChanged(cPropertyChangeEvent* event) {}
    virtual bool selectedIndexModifying(cModifiableChangeEvent* event) { return false; }
    virtual void selectedObjectChanged(cPropertyChangeEvent* event) {}
    virtual void selectionAdjustingChanged(cPropertyChangeEvent* event) {}

private:
    cSelectionListListenerChangeListener* listener() const { return mChangeListener.get(); }

    void attach()
    {
        mSelectionList->addObjectListener(listener());
        mSelectionList->addPropertyChangeListener(listener());
        watchIndex(mSelectionList->getSelectedIndex());
        watchAdjusting(mSelectionList->getSelectedIndexIsAdjusting());
    }

    void detach()
    {
        mSelectionList->removeObjectListener(listener());
        mSelectionList->removePropertyChangeListener(listener());
        watchIndex(nullptr);
        watchAdjusting(nullptr);
    }

    // The registrations on the index number (bits 2 and 4) move to `number`.
    void watchIndex(cNumber<int>* number)
    {
        if (mWatchedIndex) {
            mWatchedIndex->removePropertyChangeListener(listener());
            mWatchedIndex->removeModifiableChangeListener(listener());
        }
        mWatchedIndex = number;
        if (number != nullptr) {
            if (mMask & SELECTED_INDEX_CHANGED)
                number->addPropertyChangeListener(listener());
            if (mMask & SELECTED_INDEX_MODIFYING)
                number->addModifiableChangeListener(listener());
        }
    }

    // The registration on the adjusting flag (bit 8) moves to `flag`.
    void watchAdjusting(cBoolean* flag)
    {
        if (mWatchedAdjusting)
            mWatchedAdjusting->removePropertyChangeListener(listener());
        mWatchedAdjusting = flag;
        if (flag != nullptr && (mMask & SELECTION_ADJUSTING_CHANGED))
            flag->addPropertyChangeListener(listener());
    }

    void setMaskBit(const int& bit, const bool& listens)
    {
        if (((mMask & bit) != 0) == listens)
            return;
        if (listens)
            mMask |= bit;
        else
            mMask &= ~bit;
        // Registrations follow the mask.
        if (bit == SELECTED_INDEX_CHANGED || bit == SELECTED_INDEX_MODIFYING)
            watchIndex(mWatchedIndex.get());
        else if (bit == SELECTION_ADJUSTING_CHANGED)
            watchAdjusting(mWatchedAdjusting.get());
    }

    void dispatchPropertyChange(cPropertyChangeEvent* event)
    {
        const cEventProducer* source = event->getSource();
        if (source == nullptr)
            return;
        if (source == mWatchedIndex.get()) {
            if (mMask & SELECTED_INDEX_CHANGED)
                selectedIndexChanged(event);
            return;
        }
        if (source == mWatchedAdjusting.get()) {
            if (mMask & SELECTION_ADJUSTING_CHANGED)
                selectionAdjustingChanged(event);
            return;
        }
        cSelectionList<T>* selectionList = mSelectionList;
        if (selectionList == nullptr || source != static_cast<const cEventProducer*>(selectionList))
            return;
        const cProperty* property = event->getProperty();
        if (property == cListProxy<T>::UNDERLYING_LIST_PROPERTY) {
            underlyingListChanged(event);
        } else if (property == cSelectionList<T>::SELECTED_OBJECT_PROPERTY) {
            if (mMask & SELECTED_OBJECT_CHANGED)
                selectedObjectChanged(event);
        } else if (property == cSelectionList<T>::SELECTED_INDEX_PROPERTY) {
            watchIndex(selectionList->getSelectedIndex());
            if (mMask & SELECTED_INDEX_CHANGED)
                selectedIndexChanged(event);
        } else if (property == cSelectionList<T>::SELECTED_INDEX_IS_ADJUSTING_PROPERTY) {
            watchAdjusting(selectionList->getSelectedIndexIsAdjusting());
            if (mMask & SELECTION_ADJUSTING_CHANGED)
                selectionAdjustingChanged(event);
        }
    }

    // The followed selection list is going away. A counted one tells this before any of its
    // destructors ran; one that is not counted from its last destructor, when only its object
    // core is left to touch.
    void selectionListReleased(cObject* object)
    {
        if (object->isCounted()) {
            setSelectionList(nullptr);
            return;
        }
        object->removeObjectListener(listener());
        watchIndex(nullptr);
        watchAdjusting(nullptr);
        mSelectionList = nullptr;
    }

    cSelectionList<T>* mSelectionList = nullptr;
    int mMask = 0;
    zebTypes::tPointer<cSelectionListListenerChangeListener> mChangeListener;
    // What the bit 2, 4 and 8 registrations are on; held so that they can always be taken back.
    zebTypes::tPointer<cNumber<int>> mWatchedIndex;
    zebTypes::tPointer<cBoolean> mWatchedAdjusting;
};

// A list proxy with a selection: the selected index (a number, -1 for none), the selected
// object and an adjusting flag, all observable, kept consistent with each other and with the
// changes of the underlying list. Unless automatic selection is off, a non-empty list always
// has a selection: its first element is selected when the list stops being empty.
template <class T>
class cSelectionList : public cListProxy<T>
{
public:
    ZEB_DECLARE_CLASS(cSelectionList)
    static const cProperty* SELECTED_INDEX_PROPERTY;
    static const cProperty* SELECTED_OBJECT_PROPERTY;
    static const cProperty* SELECTED_INDEX_IS_ADJUSTING_PROPERTY;

    // Follows the selection list itself: the object follows the index (bit 2), proposed index
    // values are corrected (bit 4), the index follows the object (bit 16).
    class cSelectionListChangeListener : public cSelectionListListener<T>
    {
    public:
        explicit cSelectionListChangeListener(cSelectionList* owner)
            : mOwner(owner)
        {
            this->setListensToSelectedIndexChanged(true);
            this->setListensToSelectedIndexModifying(true);
            this->setListensToSelectedObjectChanged(true);
        }

        const cClass* getClass() const override { return cClass::classOf<cSelectionListChangeListener>(nullptr); }

        void selectedIndexChanged(cPropertyChangeEvent* event) override
        {
            if (mOwner != nullptr)
                mOwner->objectFollowsIndex();
        }

        bool selectedIndexModifying(cModifiableChangeEvent* event) override
        {
            auto* proposed = dynamic_cast<cNumber<int>*>(event->getModifiedValue());
            if (mOwner == nullptr || proposed == nullptr)
                return false;
            const int corrected = mOwner->correctedIndex(proposed->get());
            if (corrected == proposed->get())
                return false;
            proposed->set(corrected);
            return true;
        }

        void selectedObjectChanged(cPropertyChangeEvent* event) override
        {
            if (mOwner != nullptr)
                mOwner->indexFollowsObject();
        }

        void detachOwner() { mOwner = nullptr; }

    private:
        cSelectionList* mOwner;
    };

    cSelectionList()
        : cSelectionList(false)
    {
    }

    explicit cSelectionList(const bool& adjustingDuringIndexChanges)
        : cListProxy<T>(new cArrayList<T>(0))
        , mSelectedIndex(new cNumber<int>(-1))
        , mAdjusting(new cBoolean(false))
        , mAdjustingDuringIndexChanges(adjustingDuringIndexChanges)
        , mChangeListener(new cSelectionListChangeListener(this))
    {
        mChangeListener->setSelectionList(this);
    }
    cSelectionList(const cSelectionList&) = delete;
    cSelectionList& operator=(const cSelectionList&) = delete;

    ~cSelectionList() override
    {
        mChangeListener->detachOwner();
        mChangeListener->setSelectionList(nullptr);
    }

    cNumber<int>* getSelectedIndex() const { return mSelectedIndex.get(); }
    T getSelectedObject() const { return mSelectedObject; }
    cBoolean* getSelectedIndexIsAdjusting() const { return mAdjusting.get(); }

    bool isAutomaticSelectionOff() const { return mAutomaticSelectionOff; }
    void setAutomaticSelectionOff(const bool& off) { mAutomaticSelectionOff = off; }
    bool isAdjustingDuringIndexChanges() const { return mAdjustingDuringIndexChanges; }

    // Makes the number the index number, its value first brought into 0 .. size (-1 for an
    // empty list); fires SELECTED_INDEX_PROPERTY (old number, new number). Null is refused.
    bool setSelectedIndex(cNumber<int>* index)
    {
        if (index == nullptr)
            return false;
        const int count = this->size();
        const int value = index->get();
        if (count == 0)
            index->set(-1);
        else if (value < 0)
            index->set(0);
        else if (value > count)
            index->set(count);
        return cEventProducer::setObjectProperty(this, SELECTED_INDEX_PROPERTY, mSelectedIndex, index);
    }

    // Selects the object when it is in the list, clears the selection for null; an object that
    // is not in the list changes nothing.
    bool setSelectedObject(T object)
    {
        if (object == mSelectedObject)
            return true;
        if (object != nullptr && this->indexOf(object) == -1)
            return false;
        replaceSelectedObject(object);
        return true;
    }

    // Replaces the underlying list, then selects its first element (index 0), or nothing
    // when it is empty.
    bool setUnderlyingList(cList<T>* list) override
    {
        mReplacingList = true;
        cListProxy<T>::setUnderlyingList(list);
        mReplacingList = false;
        selectFirst();
        return true;
    }

    bool setCollection(cCollection<T>* collection) override
    {
        if (collection == this->getCollection())
            return true;
        cListProxy<T>::setCollection(collection);
        if (!mReplacingList)
            selectFirst();
        return true;
    }

    // The selection keeps its element across changes of the underlying list, then the event
    // is told again as the proxy's own.
    void listChanged(cListEvent<T>* event) override
    {
        if (!this->isFromUnderlyingList(event)) {
            cListProxy<T>::listChanged(event);
            return;
        }
        const cCollectionEventType* type = event->getType();
        const int from = event->getFromIndex();
        const int to = event->getToIndex();
        const int count = this->size();
        const int selected = mSelectedIndex->get();
        if (type == cCollectionEventType::ADD) {
            if (selected >= from)
                mSelectedIndex->set(selected + (to - from + 1));
            else if (count == 1 && selected < 0 && !mAutomaticSelectionOff)
                mSelectedIndex->set(0);
        } else if (type == cCollectionEventType::REMOVE) {
            if (selected > to)
                mSelectedIndex->set(selected - (to - from + 1));
            else if (selected >= from)
                mSelectedIndex->set(count > 0 ? (from - 1 > 0 ? from - 1 : 0) : -1);
        }
        // The selected object is not held: it must never stay on an element that left the list
        // (a removal that keeps the index value, a replacement at the index).
        objectFollowsIndex();
        cListProxy<T>::listChanged(event);
    }

    cObject* getPropertyValue(const cProperty* property) override
    {
        if (property == SELECTED_OBJECT_PROPERTY)
            return toObject(mSelectedObject);
        if (property == SELECTED_INDEX_PROPERTY)
            return mSelectedIndex.get();
        if (property == SELECTED_INDEX_IS_ADJUSTING_PROPERTY)
            return mAdjusting.get();
        if (property == cCollectionProxy<T>::COLLECTION_PROPERTY)
            return this->getCollection();
        return nullptr;
    }

    bool setPropertyValue(const cProperty* property, cObject* value) override
    {
        if (property == SELECTED_INDEX_PROPERTY) {
            setSelectedIndex(dynamic_cast<cNumber<int>*>(value));
            return true;
        }
        if (property == SELECTED_INDEX_IS_ADJUSTING_PROPERTY) {
            // The flag is never null: a value that is no boolean is refused.
            cEventProducer::setNonNullObjectProperty(this, SELECTED_INDEX_IS_ADJUSTING_PROPERTY, mAdjusting,
                                                     dynamic_cast<cBoolean*>(value));
            return true;
        }
        if (property == cCollectionProxy<T>::COLLECTION_PROPERTY) {
            setCollection(collectionDetail::castElement<cCollection<T>*>(value));
            return true;
        }
        return false;
    }

private:
    static cObject* toObject(T element)
    {
        using tElement = std::remove_cv_t<std::remove_pointer_t<T>>;
        return const_cast<tElement*>(element);
    }

    // The value an index number may take: with automatic selection, a non-empty list keeps a
    // value in 0 .. size (the nearer bound) and an empty one -1; without it, anything outside
    // -1 .. size - 1 becomes -1.
    int correctedIndex(const int& proposed) const
    {
        const int count = this->size();
        if (mAutomaticSelectionOff)
            return proposed < -1 || proposed >= count ? -1 : proposed;
        if (count == 0)
            return -1;
        if (proposed < 0)
            return 0;
        return proposed > count ? count : proposed;
    }

    void replaceSelectedObject(T object)
    {
        const T old = mSelectedObject;
        mSelectedObject = object;
        this->firePropertyChange(SELECTED_OBJECT_PROPERTY, toObject(old), toObject(object));
    }

    // The selected object becomes the element at the index (null for -1 or past the end).
    void objectFollowsIndex()
    {
        const T element = this->get(mSelectedIndex->get());
        if (element == mSelectedObject)
            return;
        const bool wrap = mAdjustingDuringIndexChanges && mAdjusting;
        if (wrap)
            mAdjusting->set(true);
        replaceSelectedObject(element);
        if (wrap && mAdjusting)
            mAdjusting->set(false);
    }

    // The index moves to the selected object (-1 when it is none). Where the index cannot
    // take that value (automatic selection keeps a non-empty list selected), the object
    // follows the index instead, so the two never disagree.
    void indexFollowsObject()
    {
        const int index = mSelectedIndex->get();
        if (this->get(index) == mSelectedObject)
            return;
        mSelectedIndex->set(mSelectedObject != nullptr ? this->indexOf(mSelectedObject) : -1);
        objectFollowsIndex();
    }

    void selectFirst()
    {
        mSelectedIndex->set(this->size() > 0 ? 0 : -1);
        objectFollowsIndex();
    }

    zebTypes::tPointer<cNumber<int>> mSelectedIndex;
    T mSelectedObject = T();
    zebTypes::tPointer<cBoolean> mAdjusting;
    bool mAutomaticSelectionOff = false;
    bool mAdjustingDuringIndexChanges = false;
    zebTypes::tPointer<cSelectionListChangeListener> mChangeListener;
    bool mReplacingList = false;
};

} // namespace zebCore

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebCore::cSelectionListListener<T>), ZEB_NO_FACTORY,
                          zebCore::cEventListener, zebCore::cListListener<T>)
ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebCore::cSelectionList<T>), ZEB_FACTORY(zebCore::cSelectionList<T>),
                          zebCore::cListProxy<T>)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebCore::cSelectionList<T>), SELECTED_INDEX_PROPERTY, "selected index",
                             zebCore::cNumber<int>, nullptr, nullptr)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebCore::cSelectionList<T>), SELECTED_OBJECT_PROPERTY, "selected object",
                             std::remove_cv_t<std::remove_pointer_t<T>>, nullptr, nullptr)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebCore::cSelectionList<T>), SELECTED_INDEX_IS_ADJUSTING_PROPERTY,
                             "selected index is adjusting", zebCore::cBoolean, nullptr, nullptr)
