#pragma once

#include <type_traits>

#include "Core/Collections/cList.h"
#include "Core/Collections/cListEventListener.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"

namespace zebSomadex {

class cAnatomicalObject;

// The object as a T when the class registry counts it as one (its registered class or one
// of its registered bases is T); null otherwise. Every kind test of the anatomy model asks
// the registry, so that a class is judged by its registration.
template <class T, class O>
T* kindOf(O* object)
{
    if (object == nullptr || !object->isInstanceOf(T::ZEB_CLASS))
        return nullptr;
    return dynamic_cast<T*>(const_cast<std::remove_const_t<O>*>(object));
}

// A node of the anatomy tree that holds an observable list of anatomical objects and keeps
// each child's link back to it. The container follows only the lists handed to it through
// setAnatomicalObjects (the one it makes itself is not followed); whoever follows the tree
// listens to each container's list and to the container's ANATOMICAL_OBJECTS_PROPERTY.
class cAnatomicalObjectContainer : public virtual zebCore::cEventProducer,
                                   public zebCore::cListEventListener<cAnatomicalObject*>
{
public:
    ZEB_DECLARE_CLASS(cAnatomicalObjectContainer)
    static const zebCore::cProperty* ANATOMICAL_OBJECTS_PROPERTY;

    using tObjects = zebCore::cList<cAnatomicalObject*>;
    using tListEvent = zebCore::cListEvent<cAnatomicalObject*>;

    cAnatomicalObjectContainer();
    cAnatomicalObjectContainer(const cAnatomicalObjectContainer&) = delete;
    cAnatomicalObjectContainer& operator=(const cAnatomicalObjectContainer&) = delete;
    ~cAnatomicalObjectContainer() override;

    // The held list (possibly null); no reference is added.
    tObjects* getAnatomicalObjects() const { return mAnatomicalObjects.get(); }
    // Holds the list, fires ANATOMICAL_OBJECTS_PROPERTY when it is another one, follows it
    // from then on and treats its elements as just added. True.
    virtual bool setAnatomicalObjects(tObjects* objects);

    // Parent links: cleared before elements leave (or are replaced), set after they came.
    void listChanging(tListEvent* event) override;
    void listChanged(tListEvent* event) override;

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

protected:
    // The list-listener face of this container, for the lists it follows.
    zebCore::cListEventListener<cAnatomicalObject*>* getListListener() { return this; }
    // Whether an event is about an element change of the given types.
    static bool isOfType(const tListEvent* event, const zebCore::cCollectionEventType* first,
                         const zebCore::cCollectionEventType* second);

private:
    zebTypes::tPointer<tObjects> mAnatomicalObjects;
};

} // namespace zebSomadex
