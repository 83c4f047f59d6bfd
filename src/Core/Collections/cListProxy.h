#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Collections/cCollectionProxy.h"
#include "Core/Collections/cList.h"
#include "Core/Collections/cListEvent.h"
#include "Core/Collections/cListEventListener.h"
#include "Core/Objects/tPointer.h"

namespace zebCore {

// A list that shows another list, which can be replaced at any time. Besides forwarding every
// operation it re-fires the underlying list's events as its own, so views bound to the proxy
// follow whatever list is behind it. An underlying collection that is no list answers the
// list operations with null, -1 or false.
template <class T>
class cListProxy : public cCollectionProxy<T>, public cList<T>, public cListEventListener<T>
{
public:
    ZEB_DECLARE_CLASS(cListProxy)
    static const cProperty* UNDERLYING_LIST_PROPERTY;

    explicit cListProxy(cList<T>* list)
        : cCollectionProxy<T>(list)
    {
        if (list != nullptr)
            list->addListEventListener(this);
    }
    cListProxy(const cListProxy&) = delete;
    cListProxy& operator=(const cListProxy&) = delete;

    ~cListProxy() override
    {
        if (cList<T>* list = getUnderlyingList())
            list->removeListEventListener(this);
    }

    cList<T>* getUnderlyingList() const { return dynamic_cast<cList<T>*>(this->getCollection()); }

    // Replaces the underlying list: COLLECTION_PROPERTY, the size, then UNDERLYING_LIST_PROPERTY.
    virtual bool setUnderlyingList(cList<T>* list)
    {
        zebTypes::tPointer<cList<T>> old(getUnderlyingList());
        setCollection(list);
        this->firePropertyChange(UNDERLYING_LIST_PROPERTY, old.get(), list);
        return true;
    }

    // The list events follow the collection wherever it is replaced from.
    bool setCollection(cCollection<T>* collection) override
    {
        cList<T>* old = getUnderlyingList();
        if (collection == this->getCollection())
            return true;
        if (old != nullptr)
            old->removeListEventListener(this);
        cCollectionProxy<T>::setCollection(collection);
        if (cList<T>* list = getUnderlyingList())
            list->addListEventListener(this);
        return true;
    }

    // cList
    bool add(T element) override { return this->changeable() && this->getCollection()->add(element); }
    bool insert(const int& index, T element) override
    {
        cList<T>* list = changeableList();
        return list != nullptr && list->insert(index, element);
    }
    bool contains(T element) const override { return cCollectionProxy<T>::contains(element); }
    T get(const int& index) const override
    {
        const cList<T>* list = getUnderlyingList();
        return list != nullptr ? list->get(index) : T();
    }
    int indexOf(T element) const override
    {
        const cList<T>* list = getUnderlyingList();
        return list != nullptr ? list->indexOf(element) : -1;
    }
    bool remove(T element) override { return this->changeable() && this->getCollection()->remove(element); }
    T removeAt(const int& index) override
    {
        cList<T>* list = changeableList();
        return list != nullptr ? list->removeAt(index) : T();
    }
    T set(const int& index, T element) override
    {
        cList<T>* list = changeableList();
        return list != nullptr ? list->set(index, element) : T();
    }
    cIterator<T> begin() const override { return cCollectionProxy<T>::begin(); }
    cIterator<T> end() const override { return cCollectionProxy<T>::end(); }

    // cCollection
    bool addAll(const cCollection<T>* other) override { return cCollectionProxy<T>::addAll(other); }
    bool clear() override { return cCollectionProxy<T>::clear(); }
    cIterator<T> iterator() const override { return cCollectionProxy<T>::iterator(); }
    T getAt(const int& index) const override { return cCollectionProxy<T>::getAt(index); }

    // cCollectionBase
    bool incrementIndex(int& index) const override { return cCollectionProxy<T>::incrementIndex(index); }
    bool decrementIndex(int& index) const override { return cCollectionProxy<T>::decrementIndex(index); }
    int size() const override { return cCollectionProxy<T>::size(); }
    bool isValidIndex(const int& index) const override { return cCollectionProxy<T>::isValidIndex(index); }

    // The underlying list's events, told again with the proxy as source.
    void listChanging(cListEvent<T>* event) override
    {
        if (isFromUnderlyingList(event))
            this->fireListChanging(this, event->getType(), event->getFromIndex(), event->getToIndex());
    }
    void listChanged(cListEvent<T>* event) override
    {
        if (isFromUnderlyingList(event))
            this->fireListChanged(this, event->getType(), event->getFromIndex(), event->getToIndex());
    }

protected:
    cList<T>* changeableList() const { return this->changeable() ? getUnderlyingList() : nullptr; }

    bool isFromUnderlyingList(cListEvent<T>* event) const
    {
        const cCollection<T>* collection = this->getCollection();
        return event != nullptr && collection != nullptr &&
               event->getSource() == static_cast<const cEventProducer*>(collection);
    }
};

} // namespace zebCore

ZEB_DEFINE_TEMPLATE_CLASS((template <class T>), (zebCore::cListProxy<T>), ZEB_NO_FACTORY, zebCore::cCollectionProxy<T>,
                          zebCore::cList<T>, zebCore::cListEventListener<T>)
ZEB_DEFINE_TEMPLATE_PROPERTY((template <class T>), (zebCore::cListProxy<T>), UNDERLYING_LIST_PROPERTY, "underlying list",
                             zebCore::cList<T>, nullptr, nullptr)
