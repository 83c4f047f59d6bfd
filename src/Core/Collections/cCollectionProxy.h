#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Collections/cCollection.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Collections/cIterator.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

// A collection that shows another one, which can be replaced at any time: every operation
// goes to the current underlying collection, and the proxy's own size number follows the
// underlying one, so whoever is bound to the proxy keeps working when the model behind it is
// swapped. With read only set, the operations that would change the underlying collection
// are refused.
template <class T>
class cCollectionProxy : public virtual cCollection<T>
{
public:
    ZEB_DECLARE_CLASS(cCollectionProxy)
    static const cProperty* COLLECTION_PROPERTY;

    // Hears the underlying collection's size number on behalf of the proxy.
    class cCollectionProxyListener : public cPropertyChangeListener
    {
    public:
        explicit cCollectionProxyListener(cCollectionProxy* owner)
            : mOwner(owner)
        {
        }

        const cClass* getClass() const override { return cClass::classOf<cCollectionProxyListener>(nullptr); }

        void propertyChange(cPropertyChangeEvent* event) override
        {
            if (mOwner != nullptr)
                mOwner->followSize();
        }

        void detachOwner() { mOwner = nullptr; }

    private:
        cCollectionProxy* mOwner;
    };

    explicit cCollectionProxy(cCollection<T>* collection)
        : mCollection(collection)
        , mListener(new cCollectionProxyListener(this))
    {
        if (collection != nullptr) {
            collection->getSize()->addPropertyChangeListener(mListener.get());
            followSize();
        }
    }
    cCollectionProxy(const cCollectionProxy&) = delete;
    cCollectionProxy& operator=(const cCollectionProxy&) = delete;

    ~cCollectionProxy() override
    {
        if (mCollection)
            mCollection->getSize()->removePropertyChangeListener(mListener.get());
        mListener->detachOwner();
    }

    cCollection<T>* getCollection() const { return mCollection.get(); }
    bool isReadOnly() const { return mReadOnly; }
    void setReadOnly(const bool& readOnly) { mReadOnly = readOnly; }

    // cCollection
    bool add(T element) override { return changeable() && mCollection->add(element); }
    bool addAll(const cCollection<T>* other) override { return changeable() && mCollection->addAll(other); }
    bool clear() override { return changeable() && mCollection->clear(); }
    cIterator<T> iterator() const override { return mCollection ? mCollection->iterator() : cIterator<T>(); }
    bool contains(T element) const override { return mCollection && mCollection->contains(element); }
    bool remove(T element) override { return changeable() && mCollection->remove(element); }
    cIterator<T> begin() const override { return mCollection ? mCollection->begin() : cIterator<T>(); }
    cIterator<T> end() const override { return mCollection ? mCollection->end() : cIterator<T>(); }
    T getAt(const int& index) const override { return mCollection ? mCollection->getAt(index) : T(); }

    // cCollectionBase
    bool incrementIndex(int& index) const override { return mCollection && mCollection->incrementIndex(index); }
    bool decrementIndex(int& index) const override { return mCollection && mCollection->decrementIndex(index); }
    int size() const override { return mCollection ? mCollection->size() : 0; }
    bool isValidIndex(const int& index) const override { return mCollection && mCollection->isValidIndex(index); }

    cObject* getPropertyValue(const cProperty* property) override
    {
        if (property == COLLECTION_PROPERTY)
            return mCollection.get();
        return cCollection<T>::getPropertyValue(property);
    }

    bool setPropertyValue(const cProperty* property, cObject* value) override
    {
        if (property == COLLECTION_PROPERTY) {
            setCollection(collectionDetail::castElement<cCollection<T>*>(value));
            return true;
        }
        return cCollection<T>::setPropertyValue(property, value);
    }

    // Replaces the underlying collection (property change of COLLECTION_PROPERTY), moves the
    // size listener to it and takes its size.
    virtual bool setCollection(cCollection<T>* collection)
    {
        zebTypes::tPointer<cCollection<T>> old(mCollection.get());
        if (collection == old.get())
            return true;
        cEventProducer::setObjectProperty(this, COLLECTION_PROPERTY, mCollection, collection);
        if (old)
            old->getSize()->removePropertyChangeListener(mListener.get());
        if (collection != nullptr)
            collection->getSize()->addPropertyChangeListener(mListener.get());
        followSize();
        return true;
    }

protected:
    bool changeable() const { return mCollection && !mReadOnly; }

    // The proxy's size is the underlying collection's element count (0 without one).
    void followSize()
    {
        const cNumber<int>* size = mCollection ? mCollection->getSize() : nullptr;
        this->writeSizeNumber(size != nullptr ? size->get() : 0);
    }

private:
    zebTypes::tPointer<cCollection<T>> mCollection;
    zebTypes::tPointer<cCollectionProxyListener> mListener;
    bool mReadOnly = false;
};

} // namespace zebCore

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebCore::cCollectionProxy<T>), ZEB_NO_FACTORY, zebCore::cCollection<T>)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebCore::cCollectionProxy<T>), COLLECTION_PROPERTY, "collection",
                             zebCore::cCollection<T>, nullptr, nullptr)
