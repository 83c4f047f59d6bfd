/*
 * Follows the child list of a menu container and turns its events into callbacks. The nested
 * listener sits on the list and passes each event to routeListEvent, which picks the callback by
 * event type, by moment and by flag. followList alone moves the subscription, and mList records
 * where it is. When the container gets another list object, listReplaced makes up the events that
 * an edit in place would have sent afterwards.
 */
#include "UI/Menus/cMenuContainerListener.h"

#include "Core/Collections/cCollectionEventType.h"
#include "Core/Collections/cListEventListener.h"
#include "UI/Menus/cMenuContainer.h"

namespace zebUI {

class cMenuContainerListener::cMenuContainerListenerChangeListener final
    : public cListenerAdaptorChangeListener<cMenuContainerListener, cMenuContainer>,
      public zebCore::cListEventListener<cMenuComponent*>
{
public:
    ZEB_DECLARE_CLASS(cMenuContainerListenerChangeListener)
    using cListenerAdaptorChangeListener::cListenerAdaptorChangeListener;

    // The second argument is true before the list changes and false once it has changed.
    void listChanging(tMenuComponentEvent* event) override { route(event, true); }
    void listChanged(tMenuComponentEvent* event) override { route(event, false); }
    void route(tMenuComponentEvent* event, bool before) const
    {
        if (cMenuContainerListener* owner = getOwner(); owner != nullptr && event != nullptr)
            owner->routeListEvent(event, before);
    }
};

// No value objects: the list is followed through the hooks.
constinit const cMenuContainerListener::Adaptor::tTable cMenuContainerListener::TABLE{
    .rows = {},
    .follow =
        [](cMenuContainerListener* adaptor, cMenuContainer* container) {
            adaptor->followList(container != nullptr ? container->getMenuComponents() : nullptr);
        },
    .replaced =
        [](cMenuContainerListener* adaptor, zebCore::cPropertyChangeEvent* event) {
            // Replacements of the container's other properties are of no interest here.
            if (event->getProperty() == cMenuContainer::MENU_COMPONENTS_PROPERTY)
                adaptor->listReplaced(event);
        },
};

cMenuContainerListener::cMenuContainerListener()
    : Adaptor(TABLE, new cMenuContainerListenerChangeListener(this))
{
}

cMenuContainerListener::~cMenuContainerListener()
{
    setMenuContainer(nullptr);
    // A null list makes the target null whatever the flags are, so the listener is certain to be
    // off the list.
    followList(nullptr);
}

void cMenuContainerListener::setMenuContainer(cMenuContainer* container)
{
    Adaptor::retarget(container);
}

void cMenuContainerListener::setListBit(std::uint32_t bit, bool on)
{
    // The flag must be set first, as followList reads the flags: the first list bit switched on
    // joins the list, and clearing the last one leaves it.
    Adaptor::setFlag(bit, on);
    cMenuContainer* container = getMenuContainer();
    followList(container != nullptr ? container->getMenuComponents() : nullptr);
}

void cMenuContainerListener::followList(tMenuComponentList* list)
{
    tMenuComponentList* target = (getFlags() & LIST_BITS) != 0 ? list : nullptr;
    tMenuComponentList* joined = mList.get();
    // Keeps the listener from being added twice, for example when a second list bit is switched on
    // for the same list.
    if (joined == target)
        return;
    auto* listener = Adaptor::getChangeListener<cMenuContainerListenerChangeListener>();
    if (joined != nullptr)
        joined->removeListEventListener(listener);
    // Remembers the list actually joined, so that this one is left later even if the container
    // holds another by then.
    mList = target;
    if (target != nullptr)
        target->addListEventListener(listener);
}

void cMenuContainerListener::routeListEvent(tMenuComponentEvent* event, bool before)
{
    // Types are compared by identity, and an unknown type is ignored. An ADD event after the
    // change calls menuComponentsAdded if COMPONENTS_ADDED is on, and nothing otherwise. The
    // answers of the changing and removing callbacks are dropped, so they cannot stop a change.
    const zebCore::cCollectionEventType* type = event->getType();
    if (type == zebCore::cCollectionEventType::ADD.get()) {
        if (before && isFlag(COMPONENTS_ADDING))
            menuComponentsAdding(event);
        else if (!before && isFlag(COMPONENTS_ADDED))
            menuComponentsAdded(event);
    } else if (type == zebCore::cCollectionEventType::CHANGE.get()) {
        if (before && isFlag(COMPONENTS_CHANGING))
            menuComponentsChanging(event);
        else if (!before && isFlag(COMPONENTS_CHANGED))
            menuComponentsChanged(event);
    } else if (type == zebCore::cCollectionEventType::REMOVE.get()) {
        if (before && isFlag(COMPONENTS_REMOVING))
            menuComponentsRemoving(event);
        else if (!before && isFlag(COMPONENTS_REMOVED))
            menuComponentsRemoved(event);
    }
}

// The whole list replaced: its old children are reported removed and the new ones added, as
// if the lists had been changed in place; the subscription moves along.
void cMenuContainerListener::listReplaced(zebCore::cPropertyChangeEvent* event)
{
    auto* oldList = dynamic_cast<tMenuComponentList*>(event->getOldValue());
    auto* newList = dynamic_cast<tMenuComponentList*>(event->getNewValue());
    // An old list of 3 children is reported as the range 0 to 2. An empty one is skipped, since
    // its range would end at -1.
    if (oldList != nullptr && oldList->size() > 0) {
        zebTypes::tPointer<tMenuComponentEvent> removed(
            new tMenuComponentEvent(oldList, zebCore::cCollectionEventType::REMOVE.get(), 0, oldList->size() - 1));
        // Only the callback for after the change runs; menuComponentsRemoving is not called for a
        // replaced list.
        routeListEvent(removed.get(), false);
    }
    // The old list is left before the additions are reported and the new one is joined after them,
    // so the listener is on neither while menuComponentsAdded runs.
    followList(nullptr);
    if (newList != nullptr && newList->size() > 0) {
        zebTypes::tPointer<tMenuComponentEvent> added(
            new tMenuComponentEvent(newList, zebCore::cCollectionEventType::ADD.get(), 0, newList->size() - 1));
        routeListEvent(added.get(), false);
    }
    // With a null new list nothing is joined.
    followList(newList);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cMenuContainerListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebUI::cMenuContainerListener::cMenuContainerListenerChangeListener, ZEB_NO_FACTORY,
                 zebCore::cObjectListener, zebCore::cListEventListener<zebUI::cMenuComponent*>,
                 zebCore::cPropertyChangeListener)
