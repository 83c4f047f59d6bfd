#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Collections/cList.h"
#include "Core/Collections/cListEventListener.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

// A list of U seen as a list of T, without copying. Reading goes to the source list,
// changing to the modifiable source (false or null without one). Elements handed in that are
// no U leave the source untouched; elements handed out that are no T come out as null.
// While the view has list-event listeners of its own it relays every list event of the
// source to them, with the view as source. It keeps its source alive and shows its size number.
template <class T, class U>
class cCastList : public cList<T>
{
public:
    ZEB_DECLARE_CLASS(cCastList)

    // Re-fires the source's list events as events of the view.
    class cCastListListEventListener : public cListEventListener<U>
    {
    public:
        explicit cCastListListEventListener(cCastList* owner)
            : mOwner(owner)
        {
        }
        void listChanging(cListEvent<U>* event) override
        {
            if (mOwner != nullptr && event != nullptr)
                mOwner->fireListChanging(mOwner, event->getType(), event->getFromIndex(), event->getToIndex());
        }
        void listChanged(cListEvent<U>* event) override
        {
            if (mOwner != nullptr && event != nullptr)
                mOwner->fireListChanged(mOwner, event->getType(), event->getFromIndex(), event->getToIndex());
        }
        void detachOwner() { mOwner = nullptr; }

    private:
        cCastList* mOwner;
    };

    // A read-only view.
    explicit cCastList(const cList<U>* source)
        : cCollection<T>(source != nullptr ? source->getSize() : nullptr)
        , mSource(source)
    {
    }
    // A view that changes its source.
    explicit cCastList(cList<U>* source)
        : cCollection<T>(source != nullptr ? source->getSize() : nullptr)
        , mSource(source)
        , mModifiableSource(source)
    {
    }

    ~cCastList() override
    {
        if (mRelay) {
            mRelay->detachOwner();
            if (mSource)
                sourceForListening()->removeListEventListener(mRelay.get());
        }
    }

    const cList<U>* getSource() const { return mSource.get(); }

    // cListEventProducer: the relay follows the source while the view has listeners.
    void addListEventListener(cListEventListener<T>* listener) override
    {
        if (listener == nullptr)
            return;
        cList<T>::addListEventListener(listener);
        if (!mSource || !this->hasListEventListeners())
            return;
        if (!mRelay)
            mRelay = new cCastListListEventListener(this);
        sourceForListening()->addListEventListener(mRelay.get());
    }

    void removeListEventListener(cListEventListener<T>* listener) override
    {
        cList<T>::removeListEventListener(listener);
        if (mRelay && mSource && !this->hasListEventListeners())
            sourceForListening()->removeListEventListener(mRelay.get());
    }

    // cList
    bool add(T element) override
    {
        U converted;
        if (!mModifiableSource || !toSource(element, converted))
            return false;
        return mModifiableSource->add(converted);
    }
    bool insert(const int& index, T element) override
    {
        U converted;
        if (!mModifiableSource || !toSource(element, converted))
            return false;
        return mModifiableSource->insert(index, converted);
    }
    bool contains(T element) const override
    {
        U converted;
        return mSource && toSource(element, converted) && mSource->contains(converted);
    }
    T get(const int& index) const override
    {
        return mSource ? collectionDetail::castElement<T>(mSource->get(index)) : T();
    }
    int indexOf(T element) const override
    {
        U converted;
        if (!mSource || !toSource(element, converted))
            return -1;
        return mSource->indexOf(converted);
    }
    bool remove(T element) override
    {
        U converted;
        if (!mModifiableSource || !toSource(element, converted))
            return false;
        return mModifiableSource->remove(converted);
    }
    T removeAt(const int& index) override
    {
        if (!mModifiableSource || !mModifiableSource->isValidIndex(index))
            return T();
        // Converted while the source still holds it: removal may destroy it.
        T element = collectionDetail::castElement<T>(mModifiableSource->get(index));
        mModifiableSource->removeAt(index);
        return element;
    }
    T set(const int& index, T element) override
    {
        U converted;
        if (!mModifiableSource || !mModifiableSource->isValidIndex(index) || !toSource(element, converted))
            return T();
        T old = collectionDetail::castElement<T>(mModifiableSource->get(index));
        mModifiableSource->set(index, converted);
        return old;
    }

    // cCollectionBase
    bool incrementIndex(int& index) const override { return mSource && mSource->incrementIndex(index); }
    bool decrementIndex(int& index) const override { return mSource && mSource->decrementIndex(index); }
    int size() const override { return mSource ? mSource->size() : 0; }
    bool isValidIndex(const int& index) const override { return mSource && mSource->isValidIndex(index); }

    // cCollection
    bool clear() override { return mModifiableSource && mModifiableSource->clear(); }
    T getAt(const int& index) const override
    {
        return mSource ? collectionDetail::castElement<T>(mSource->getAt(index)) : T();
    }

protected:
    static bool toSource(T element, U& converted)
    {
        converted = collectionDetail::castElement<U>(element);
        return element == nullptr || converted != nullptr;
    }

private:
    // Listening does not change the source's elements, so a read-only view may listen too.
    cList<U>* sourceForListening() const { return const_cast<cList<U>*>(mSource.get()); }

    zebTypes::tPointer<const cList<U>> mSource;
    zebTypes::tPointer<cList<U>> mModifiableSource;
    zebTypes::tPointer<cCastListListEventListener> mRelay;
};

} // namespace zebCore

ZEB_DEFINE_TEMPLATE_CLASS((template <class T, class U>), (zebCore::cCastList<T, U>), ZEB_NO_FACTORY,
                          zebCore::cList<T>)
