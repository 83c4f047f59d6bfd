#pragma once

#include <algorithm>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cCollectionEventType.h"
#include "Core/Collections/cComparator.h"
#include "Core/Collections/cList.h"
#include "Core/Collections/cListEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"

namespace zebUtilities {

// The elements of a source list in the order of a comparator, in a storage of its own. A
// single element added to the source goes before the first element it compares LESS_THAN
// with (after those equal to it); a single one removed is taken out by identity; a single one
// replaced is taken out before the change and placed again after it; a change of several
// elements at once sorts everything again. A full sort empties the list (one REMOVE event
// pair) and fills it in the new order (one ADD event pair over the whole range); rows that
// compare EQUAL keep no promised order between sorts. Setting a comparator does not sort: call
// sort. Changes made through the sorted list go to the source, which tells the sorted list.
template <class T>
class cSortedList : public zebCore::cList<T>
{
public:
    ZEB_DECLARE_CLASS(cSortedList)
    static const zebCore::cProperty* COMPARATOR_PROPERTY;

    explicit cSortedList(zebCore::cList<T>* source)
        : mSource(source)
        , mStorage(new zebCore::cArrayList<T>(0))
        , mComparator(new zebCore::cComparator<T>())
        , mSourceListener(new cSourceListener(this))
    {
        if (source != nullptr)
            source->addListEventListener(mSourceListener.get());
        sort();
    }
    cSortedList(const cSortedList&) = delete;
    cSortedList& operator=(const cSortedList&) = delete;

    ~cSortedList() override
    {
        mSourceListener->detach();
        if (mSource)
            mSource->removeListEventListener(mSourceListener.get());
    }

    zebCore::cList<T>* getSource() const { return mSource.get(); }
    zebCore::cComparator<T>* getComparator() const { return mComparator.get(); }
    // Null is refused; the comparator already held changes nothing.
    bool setComparator(zebCore::cComparator<T>* comparator)
    {
        return zebCore::cEventProducer::setNonNullObjectProperty(this, COMPARATOR_PROPERTY, mComparator, comparator);
    }

    // Empties the list and fills it again from the source in the comparator's order.
    void sort()
    {
        using tType = zebCore::cCollectionEventType;
        const int held = mStorage->size();
        if (held > 0) {
            this->fireListChanging(this, tType::REMOVE.get(), 0, held - 1);
            mStorage = new zebCore::cArrayList<T>(0);
            this->writeSizeNumber(0);
            this->fireListChanged(this, tType::REMOVE.get(), 0, held - 1);
        }
        if (!mSource || !mComparator)
            return;
        std::vector<T> elements;
        elements.reserve(static_cast<std::size_t>(std::max(0, mSource->size())));
        for (int i = 0; i < mSource->size(); ++i)
            elements.push_back(mSource->get(i));
        if (elements.empty())
            return;
        // A merge sort: a comparator that contradicts itself gives some order, never a walk
        // past the ends. A comparator of texts has each element written once.
        const zebCore::cComparator<T>* comparator = mComparator.get();
        if (const auto* byText = dynamic_cast<const zebCore::cObjectComparator<T>*>(comparator)) {
            std::vector<std::pair<zebCore::cString, T>> keyed;
            keyed.reserve(elements.size());
            for (T element : elements)
                keyed.emplace_back(byText->formatOf(element), element);
            std::stable_sort(keyed.begin(), keyed.end(), [byText](const auto& a, const auto& b) {
                return byText->compareTexts(a.first, b.first) == zebCore::cComparatorResult::LESS_THAN.get();
            });
            for (std::size_t i = 0; i < keyed.size(); ++i)
                elements[i] = keyed[i].second;
        } else {
            std::stable_sort(elements.begin(), elements.end(), [comparator](T a, T b) {
                return comparator->compare(a, b) == zebCore::cComparatorResult::LESS_THAN.get();
            });
        }
        zebTypes::tPointer<zebCore::cArrayList<T>> sorted(new zebCore::cArrayList<T>(static_cast<int>(elements.size())));
        for (T element : elements)
            sorted->add(element);
        const int count = sorted->size();
        this->fireListChanging(this, tType::ADD.get(), 0, count - 1);
        mStorage = sorted.get();
        this->writeSizeNumber(count);
        this->fireListChanged(this, tType::ADD.get(), 0, count - 1);
    }

    // cList: reads come from the sorted storage, changes go to the source.
    bool add(T element) override { return mSource && mSource->add(element); }
    bool insert(const int&, T element) override { return add(element); }
    T get(const int& index) const override { return mStorage->get(index); }
    int indexOf(T element) const override { return mStorage->indexOf(element); }
    T removeAt(const int& index) override
    {
        T element = mStorage->get(index);
        if (!mSource || !mStorage->isValidIndex(index))
            return T();
        const int at = mSource->indexOf(element);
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
    // Hears the source's changes on behalf of the sorted list.
    class cSourceListener : public zebCore::cListEventListener<T>
    {
    public:
        explicit cSourceListener(cSortedList* owner)
            : mOwner(owner)
        {
        }
        void listChanging(zebCore::cListEvent<T>* event) override
        {
            if (mOwner != nullptr)
                mOwner->sourceChanging(event);
        }
        void listChanged(zebCore::cListEvent<T>* event) override
        {
            if (mOwner != nullptr)
                mOwner->sourceChanged(event);
        }
        void detach() { mOwner = nullptr; }

    private:
        cSortedList* mOwner;
    };

    using tType = zebCore::cCollectionEventType;

    bool isSingle(const zebCore::cListEvent<T>* event) const
    {
        return event->getFromIndex() == event->getToIndex() &&
               static_cast<const zebCore::cEventProducer*>(mSource.get()) == event->getSource();
    }

    // Before the source changes: the element leaving (a single removal or replacement) is
    // taken out of the sorted contents.
    void sourceChanging(zebCore::cListEvent<T>* event)
    {
        if (event == nullptr || !isSingle(event))
            return;
        if (event->getType() == tType::REMOVE.get() || event->getType() == tType::CHANGE.get())
            removeSorted(mSource->get(event->getFromIndex()));
    }

    void sourceChanged(zebCore::cListEvent<T>* event)
    {
        if (event == nullptr || event->getFromIndex() > event->getToIndex())
            return;
        if (!isSingle(event)) {
            sort();
            return;
        }
        if (event->getType() == tType::ADD.get() || event->getType() == tType::CHANGE.get())
            insertSorted(mSource->get(event->getFromIndex()));
    }

    void removeSorted(T element)
    {
        const int at = mStorage->indexOf(element);
        if (at < 0)
            return;
        this->fireListChanging(this, tType::REMOVE.get(), at, at);
        mStorage->removeAt(at);
        this->writeSizeNumber(mStorage->size());
        this->fireListChanged(this, tType::REMOVE.get(), at, at);
    }

    // Before the first stored element that the element compares LESS_THAN with (the contents
    // are in order, so that place is found by halving).
    void insertSorted(T element)
    {
        int low = 0;
        int high = mStorage->size();
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (mComparator->compare(element, mStorage->get(middle)) == zebCore::cComparatorResult::LESS_THAN.get())
                high = middle;
            else
                low = middle + 1;
        }
        this->fireListChanging(this, tType::ADD.get(), low, low);
        mStorage->insert(low, element);
        this->writeSizeNumber(mStorage->size());
        this->fireListChanged(this, tType::ADD.get(), low, low);
    }

    zebTypes::tPointer<zebCore::cList<T>> mSource;
    zebTypes::tPointer<zebCore::cArrayList<T>> mStorage;
    zebTypes::tPointer<zebCore::cComparator<T>> mComparator;
    zebTypes::tPointer<cSourceListener> mSourceListener;
};

} // namespace zebUtilities

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebUtilities::cSortedList<T>), ZEB_NO_FACTORY, zebCore::cList<T>)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebUtilities::cSortedList<T>), COMPARATOR_PROPERTY, "comparator",
                             zebCore::cComparator<T>, nullptr, nullptr)
