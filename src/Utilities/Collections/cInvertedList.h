/*
 * Answers reads straight from the underlying list: no elements are stored here, and position i is
 * read as n - 1 - i of that list. A nested listener hears the list's events and passes them to
 * fire, which mirrors the range and tells the view's own listeners. setUnderlyingList moves that
 * one listener to another list and tells the swap as a full removal, then a full insertion. The
 * size number is kept separately from the list, so it is written before each changed event goes
 * out.
 */
#pragma once

#include "Core/Collections/cCollectionEventType.h"
#include "Core/Collections/cList.h"
#include "Core/Collections/cListEventListener.h"
#include "Core/Events/cEvent.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"

namespace zebUtilities {

// A read-only view of a list in reverse order: the underlying list's last element first. Its
// changes are told again at the mirrored positions; changes through the view are refused.
template <class T>
class cInvertedList : public zebCore::cList<T>
{
public:
    ZEB_DECLARE_CLASS(cInvertedList)
    static const zebCore::cProperty* UNDERLYING_LIST_PROPERTY;

    // mListener exists before the body runs, which setUnderlyingList needs to register it. With a
    // null list that call returns at once and the view stays empty.
    explicit cInvertedList(zebCore::cList<T>* underlying = nullptr)
        : mListener(new cListener(this))
    {
        setUnderlyingList(underlying);
    }
    cInvertedList(const cInvertedList&) = delete;
    cInvertedList& operator=(const cInvertedList&) = delete;

    ~cInvertedList() override
    {
        // Detached before it is unregistered, so a call that still reaches the listener finds a
        // null owner instead of a view being destroyed.
        mListener->detach();
        if (mUnderlying)
            mUnderlying->removeListEventListener(mListener.get());
    }

    zebCore::cList<T>* getUnderlyingList() const { return mUnderlying.get(); }
    // Follows the new list; its elements replace the old ones with one removal and one
    // insertion. True.
    bool setUnderlyingList(zebCore::cList<T>* underlying)
    {
        using tType = zebCore::cCollectionEventType;
        if (underlying == mUnderlying.get())
            return true;
        const int held = this->size();
        if (held > 0)
            this->fireListChanging(this, tType::REMOVE.get(), 0, held - 1);
        // Comes after the changing event, during which get still reads the leaving elements, and
        // before the swap, so later changes of the old list do not reach the view.
        if (mUnderlying)
            mUnderlying->removeListEventListener(mListener.get());
        // Kept because the next line overwrites mUnderlying, while the property event at the end
        // still names the old list.
        zebTypes::tPointer<zebCore::cList<T>> old(mUnderlying.get());
        mUnderlying = underlying;
        this->writeSizeNumber(0);
        if (held > 0)
            this->fireListChanged(this, tType::REMOVE.get(), 0, held - 1);
        if (mUnderlying) {
            mUnderlying->addListEventListener(mListener.get());
            const int n = mUnderlying->size();
            if (n > 0)
                this->fireListChanging(this, tType::ADD.get(), 0, n - 1);
            this->writeSizeNumber(n);
            if (n > 0)
                this->fireListChanged(this, tType::ADD.get(), 0, n - 1);
        }
        // Fired last, so whoever hears it finds the size and contents of the new list in place.
        this->firePropertyChange(UNDERLYING_LIST_PROPERTY, old.get(), underlying);
        return true;
    }

    // cList: read only.
    bool add(T) override { return false; }
    bool insert(const int&, T) override { return false; }
    bool insertAll(const int&, const zebCore::cCollection<T>*) override { return false; }
    T get(const int& index) const override
    {
        // With 5 elements, index 0 reads position 4 and index 4 reads position 0. Without a list
        // count gives 0, so no index passes the test and the null pointer is not followed.
        const int n = count();
        return index >= 0 && index < n ? mUnderlying->get(n - 1 - index) : T();
    }
    int indexOf(T element) const override
    {
        // Searches in view order, so of duplicates the one nearest the underlying list's end is
        // found: in A, B, A the answer for A is 0, not 2.
        const int n = count();
        for (int i = 0; i < n; ++i)
            if (mUnderlying->get(n - 1 - i) == element)
                return i;
        return -1;
    }
    T removeAt(const int&) override { return T(); }
    T set(const int&, T) override { return T(); }
    bool clear() override { return false; }

private:
    class cListener : public zebCore::cListEventListener<T>
    {
    public:
        explicit cListener(cInvertedList* owner)
            : mOwner(owner)
        {
        }
        void listChanging(zebCore::cListEvent<T>* event) override
        {
            if (mOwner != nullptr)
                mOwner->underlyingChanging(event);
        }
        void listChanged(zebCore::cListEvent<T>* event) override
        {
            if (mOwner != nullptr)
                mOwner->underlyingChanged(event);
        }
        void detach() { mOwner = nullptr; }

    private:
        cInvertedList* mOwner;
    };

    using tType = zebCore::cCollectionEventType;

    int count() const { return mUnderlying ? mUnderlying->size() : 0; }

    // The positions of elements from..to of the underlying list in the view, counted in the
    // list as it is while those elements are in it.
    void fire(const zebCore::cListEvent<T>* event, bool changed)
    {
        if (event == nullptr || event->getToIndex() < event->getFromIndex())
            return;
        const int span = event->getToIndex() - event->getFromIndex() + 1;
        // Both events of a pair must name the same positions, so n has to be equal in both.
        // Inserting at 1..2 into 3 elements: before, 3 + 2 = 5; after, the count is already 5.
        int n = count();
        // Before an insertion the elements are not in the list yet; after a removal no longer.
        if (!changed && event->getType() == tType::ADD.get())
            n += span;
        else if (changed && event->getType() == tType::REMOVE.get())
            n += span;
        // The ends trade places: 1..2 of 5 elements becomes 5 - 1 - 2 = 2 to 5 - 1 - 1 = 3.
        const int from = n - 1 - event->getToIndex();
        const int to = n - 1 - event->getFromIndex();
        if (changed) {
            // Takes count() and not n, which after a removal still includes the elements that are
            // gone.
            this->writeSizeNumber(count());
            this->fireListChanged(this, event->getType(), from, to);
        } else {
            this->fireListChanging(this, event->getType(), from, to);
        }
    }

    void underlyingChanging(zebCore::cListEvent<T>* event) { fire(event, false); }
    void underlyingChanged(zebCore::cListEvent<T>* event) { fire(event, true); }

    zebTypes::tPointer<zebCore::cList<T>> mUnderlying;
    zebTypes::tPointer<cListener> mListener;
};

} // namespace zebUtilities

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebUtilities::cInvertedList<T>),
                          ZEB_FACTORY(zebUtilities::cInvertedList<T>), zebCore::cList<T>)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebUtilities::cInvertedList<T>), UNDERLYING_LIST_PROPERTY,
                             "underlying list", zebCore::cList<T>, nullptr, nullptr)
