#pragma once

#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cCollectionEventType.h"
#include "Core/Collections/cList.h"
#include "Core/Collections/cListEventListener.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "Utilities/Filters/cFilter.h"

namespace zebUtilities {

// The elements of a source list that a filter accepts, in source order, in a storage of its own
// (every element without a filter or while the filter is not active). A rebuild empties the
// list with one event and fills it with one insertion over the whole range; it happens when the
// source, the filter or its decisions change, and when the enabling boolean turns true. Single
// changes of the source are followed one by one. While the enabling boolean reads false the
// list neither rebuilds nor follows the source: it keeps its content until it is enabled again.
// Changes made through the filtered list go to the source.
template <class T>
class cFilteredList : public zebCore::cList<T>
{
public:
    ZEB_DECLARE_CLASS(cFilteredList)
    static const zebCore::cProperty* FILTER_PROPERTY;

    explicit cFilteredList(zebCore::cList<T>* source = nullptr)
        : mStorage(new zebCore::cArrayList<T>(0))
        , mEnabled(new zebCore::cBoolean(true))
        , mListener(new cListener(this))
    {
        mEnabled->addPropertyChangeListener(mListener.get());
        setSource(source);
    }
    cFilteredList(const cFilteredList&) = delete;
    cFilteredList& operator=(const cFilteredList&) = delete;

    ~cFilteredList() override
    {
        mListener->detach();
        if (mSource)
            mSource->removeListEventListener(mListener.get());
        if (mFilter)
            mFilter->removePropertyChangeListener(mListener.get());
        mEnabled->removePropertyChangeListener(mListener.get());
    }

    zebCore::cList<T>* getSource() const { return mSource.get(); }
    // Follows the new source (null: none) and rebuilds.
    void setSource(zebCore::cList<T>* source)
    {
        if (source != mSource.get()) {
            if (mSource)
                mSource->removeListEventListener(mListener.get());
            mSource = source;
            if (mSource)
                mSource->addListEventListener(mListener.get());
        }
        rebuild();
    }

    cFilter<T>* getFilter() const { return mFilter.get(); }
    // Null removes the filter; rebuilds. True.
    bool setFilter(cFilter<T>* filter)
    {
        if (filter != mFilter.get()) {
            if (mFilter)
                mFilter->removePropertyChangeListener(mListener.get());
            zebTypes::tPointer<cFilter<T>> old(mFilter.get());
            mFilter = filter;
            if (mFilter)
                mFilter->addPropertyChangeListener(mListener.get());
            this->firePropertyChange(FILTER_PROPERTY, old.get(), filter);
        }
        rebuild();
        return true;
    }

    zebCore::cBoolean* getEnabled() const { return mEnabled.get(); }
    // Follows the new boolean (null refused: false) and rebuilds.
    bool setEnabled(zebCore::cBoolean* enabled)
    {
        if (enabled == nullptr)
            return false;
        if (enabled != mEnabled.get()) {
            mEnabled->removePropertyChangeListener(mListener.get());
            mEnabled = enabled;
            mEnabled->addPropertyChangeListener(mListener.get());
        }
        rebuild();
        return true;
    }

    // Empties the list and fills it with the accepted elements of the source; nothing while
    // disabled.
    void rebuild()
    {
        using tType = zebCore::cCollectionEventType;
        if (!mEnabled->get()) {
            mStale = true;
            return;
        }
        mStale = false;
        const int held = mStorage->size();
        if (held > 0) {
            this->fireListChanging(this, tType::REMOVE.get(), 0, held - 1);
            mStorage = new zebCore::cArrayList<T>(0);
            mIncluded.clear();
            this->writeSizeNumber(0);
            this->fireListChanged(this, tType::REMOVE.get(), 0, held - 1);
        }
        mIncluded.clear();
        if (!mSource)
            return;
        const int count = mSource->size();
        zebTypes::tPointer<zebCore::cArrayList<T>> accepted(new zebCore::cArrayList<T>(0));
        mIncluded.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
        for (int i = 0; i < count; ++i) {
            T element = mSource->get(i);
            const bool in = accepts(element);
            mIncluded.push_back(in);
            if (in)
                accepted->add(element);
        }
        const int n = accepted->size();
        if (n == 0)
            return;
        this->fireListChanging(this, tType::ADD.get(), 0, n - 1);
        mStorage = accepted.get();
        this->writeSizeNumber(n);
        this->fireListChanged(this, tType::ADD.get(), 0, n - 1);
    }

    // cList: reads come from the storage, changes go to the source.
    bool add(T element) override { return mSource && mSource->add(element); }
    bool insert(const int&, T element) override { return add(element); }
    T get(const int& index) const override { return mStorage->get(index); }
    int indexOf(T element) const override { return mStorage->indexOf(element); }
    T removeAt(const int& index) override
    {
        if (!mSource || !mStorage->isValidIndex(index))
            return T();
        const int at = mSource->indexOf(mStorage->get(index));
        return at >= 0 ? mSource->removeAt(at) : T();
    }
    T set(const int& index, T element) override
    {
        if (!mSource || !mStorage->isValidIndex(index))
            return T();
        const int at = mSource->indexOf(mStorage->get(index));
        return at >= 0 ? mSource->set(at, element) : T();
    }

    // cCollection
    bool clear() override { return mSource && mSource->clear(); }

private:
    // Hears the source, the filter and the enabling boolean on behalf of the list.
    class cListener : public zebCore::cListEventListener<T>, public zebCore::cPropertyChangeListener
    {
    public:
        explicit cListener(cFilteredList* owner)
            : mOwner(owner)
        {
        }
        void listChanging(zebCore::cListEvent<T>*) override {}
        void listChanged(zebCore::cListEvent<T>* event) override
        {
            if (mOwner != nullptr)
                mOwner->sourceChanged(event);
        }
        void propertyChange(zebCore::cPropertyChangeEvent*) override
        {
            if (mOwner != nullptr)
                mOwner->rebuild();
        }
        void detach() { mOwner = nullptr; }

    private:
        cFilteredList* mOwner;
    };

    using tType = zebCore::cCollectionEventType;

    bool accepts(T element) const { return !mFilter || !mFilter->isActive() || mFilter->accept(element); }

    // The storage position of the first accepted element at or after a source position.
    int storageIndexOf(int sourceIndex) const
    {
        int at = 0;
        for (int i = 0; i < sourceIndex && i < static_cast<int>(mIncluded.size()); ++i)
            at += mIncluded[static_cast<std::size_t>(i)] ? 1 : 0;
        return at;
    }

    void sourceChanged(zebCore::cListEvent<T>* event)
    {
        if (event == nullptr)
            return;
        if (!mEnabled->get()) {
            mStale = true;
            return;
        }
        const int from = event->getFromIndex();
        const int to = event->getToIndex();
        if (mStale || from < 0 || to < from) {
            rebuild();
            return;
        }
        if (event->getType() == tType::ADD.get())
            inserted(from, to);
        else if (event->getType() == tType::REMOVE.get())
            removed(from, to);
        else {
            removed(from, to);
            inserted(from, to);
        }
    }

    // Source elements from..to were inserted.
    void inserted(int from, int to)
    {
        if (!mSource || from > static_cast<int>(mIncluded.size())) {
            rebuild();
            return;
        }
        const int at = storageIndexOf(from);
        std::vector<bool> flags;
        zebTypes::tPointer<zebCore::cArrayList<T>> accepted(new zebCore::cArrayList<T>(0));
        for (int i = from; i <= to; ++i) {
            T element = mSource->get(i);
            const bool in = accepts(element);
            flags.push_back(in);
            if (in)
                accepted->add(element);
        }
        mIncluded.insert(mIncluded.begin() + from, flags.begin(), flags.end());
        const int n = accepted->size();
        if (n == 0)
            return;
        this->fireListChanging(this, tType::ADD.get(), at, at + n - 1);
        mStorage->insertAll(at, accepted.get());
        this->writeSizeNumber(mStorage->size());
        this->fireListChanged(this, tType::ADD.get(), at, at + n - 1);
    }

    // Source elements from..to were removed (or are about to be replaced).
    void removed(int from, int to)
    {
        if (to >= static_cast<int>(mIncluded.size())) {
            rebuild();
            return;
        }
        const int at = storageIndexOf(from);
        int n = 0;
        for (int i = from; i <= to; ++i)
            n += mIncluded[static_cast<std::size_t>(i)] ? 1 : 0;
        mIncluded.erase(mIncluded.begin() + from, mIncluded.begin() + to + 1);
        if (n == 0)
            return;
        this->fireListChanging(this, tType::REMOVE.get(), at, at + n - 1);
        for (int k = 0; k < n; ++k)
            mStorage->removeAt(at);
        this->writeSizeNumber(mStorage->size());
        this->fireListChanged(this, tType::REMOVE.get(), at, at + n - 1);
    }

    zebTypes::tPointer<zebCore::cList<T>> mSource;
    zebTypes::tPointer<zebCore::cArrayList<T>> mStorage;
    zebTypes::tPointer<cFilter<T>> mFilter;
    zebTypes::tPointer<zebCore::cBoolean> mEnabled;
    zebTypes::tPointer<cListener> mListener;
    // Per source element: whether the storage holds it.
    std::vector<bool> mIncluded;
    // The source changed while disabled: the next enabled event rebuilds.
    bool mStale = false;
};

} // namespace zebUtilities

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebUtilities::cFilteredList<T>),
                          ZEB_FACTORY(zebUtilities::cFilteredList<T>), zebCore::cList<T>)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebUtilities::cFilteredList<T>), FILTER_PROPERTY, "filter",
                             zebUtilities::cFilter<T>, nullptr, nullptr)
