/*
 * Keeps the parent links of child objects in step with an observable list. setAnatomicalObjects()
 * registers the container as listener and replays the existing elements as one ADD event, so that
 * initial and later children take the same path through listChanged(). listChanging() runs before
 * a removal or replacement and clears the links of the elements about to go.
 */
#include "Somadex/Objects/cAnatomicalObjectContainer.h"

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cCollectionEventType.h"
#include "Somadex/Objects/cAnatomicalObject.h"

namespace zebSomadex {

using zebCore::cCollectionEventType;

cAnatomicalObjectContainer::cAnatomicalObjectContainer()
    : mAnatomicalObjects(new zebCore::cArrayList<cAnatomicalObject*>(0))
{
}

cAnatomicalObjectContainer::~cAnatomicalObjectContainer()
{
    // The list can outlive the container, which must not be called by it afterwards.
    if (mAnatomicalObjects)
        mAnatomicalObjects->removeListEventListener(this);
}

bool cAnatomicalObjectContainer::setAnatomicalObjects(tObjects* objects)
{
    // The old list stays alive for the call: the property change may drop its last holder.
    zebTypes::tPointer<tObjects> old(mAnatomicalObjects);
    if (objects != old.get()) {
        mAnatomicalObjects = objects;
        firePropertyChange(ANATOMICAL_OBJECTS_PROPERTY, old.get(), objects);
    }
    // Removing before adding keeps the container registered once when the same list is set again.
    if (old)
        old->removeListEventListener(this);
    // The member is read again instead of using the argument, since a listener of the property
    // change may have set yet another list.
    if (tObjects* held = mAnatomicalObjects.get()) {
        held->addListEventListener(this);
        const int count = held->size();
        // Three elements give the range 0 to 2; an empty list would give 0 to -1, so no event is
        // made for it.
        if (count > 0) {
            zebTypes::tPointer<tListEvent> added(new tListEvent(held, cCollectionEventType::ADD.get(), 0, count - 1));
            listChanged(added.get());
        }
    }
    return true;
}

bool cAnatomicalObjectContainer::isOfType(const tListEvent* event, const zebCore::cCollectionEventType* first,
                                          const zebCore::cCollectionEventType* second)
{
    // Event types are compared by address, which relies on each type being one shared instance.
    return event != nullptr && (event->getType() == first || event->getType() == second);
}

void cAnatomicalObjectContainer::listChanging(tListEvent* event)
{
    // A CHANGE is handled in both callbacks: here the old element loses its parent, and in
    // listChanged() the new one at the same index gets it.
    if (!isOfType(event, cCollectionEventType::REMOVE.get(), cCollectionEventType::CHANGE.get()) ||
        !mAnatomicalObjects)
        return;
    // The range is inclusive, and its indices still point at the leaving elements because the list
    // has not changed yet. Null elements are skipped.
    for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i)
        if (cAnatomicalObject* object = mAnatomicalObjects->get(i))
            object->setParentContainer(nullptr);
}

void cAnatomicalObjectContainer::listChanged(tListEvent* event)
{
    if (!isOfType(event, cCollectionEventType::ADD.get(), cCollectionEventType::CHANGE.get()) ||
        !mAnatomicalObjects)
        return;
    for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i)
        if (cAnatomicalObject* object = mAnatomicalObjects->get(i))
            object->setParentContainer(this);
}

zebCore::cObject* cAnatomicalObjectContainer::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == ANATOMICAL_OBJECTS_PROPERTY)
        return mAnatomicalObjects.get();
    return cEventProducer::getPropertyValue(property);
}

bool cAnatomicalObjectContainer::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    // A value that is not such a list becomes null in the cast, after which the container holds no
    // list.
    if (property == ANATOMICAL_OBJECTS_PROPERTY)
        return setAnatomicalObjects(dynamic_cast<tObjects*>(value));
    return cEventProducer::setPropertyValue(property, value);
}

} // namespace zebSomadex

ZEB_DEFINE_CLASS(zebSomadex::cAnatomicalObjectContainer, ZEB_NO_FACTORY, zebCore::cEventProducer,
                 zebCore::cListEventListener<zebSomadex::cAnatomicalObject*>)
ZEB_DEFINE_PROPERTY(zebSomadex::cAnatomicalObjectContainer, ANATOMICAL_OBJECTS_PROPERTY, "anatomical objects",
                    zebCore::cList<zebSomadex::cAnatomicalObject*>,
                    &typeid(zebCore::cArrayList<zebSomadex::cAnatomicalObject*>), nullptr)
ZEB_REGISTER_TEMPLATE_CLASS(zebCore::cArrayList<zebSomadex::cAnatomicalObject*>)
