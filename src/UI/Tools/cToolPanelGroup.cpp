/*
 * Mirrors a list of entries into a row panel change by change, without rebuilding it. Added
 * entries go in after the list has changed; removed ones are taken out beforehand, while the list
 * still names them; a replacement is a removal before and an insertion after. setToolComponents
 * does both over whole lists, the old one out and the new one in.
 */
#include "UI/Tools/cToolPanelGroup.h"

#include <algorithm>

#include "Core/Events/cEventProducer.h"
#include "UI/Layout/cRowLayoutManager.h"

namespace zebUI {

cToolPanelGroup::cToolPanelGroup(const zebCore::cStringBase& name)
    : cToolPanelComponent(name)
    , mToolComponents(new zebCore::cArrayList<cToolPanelComponent*>(0))
    , mHorizontalAlignment(cHorizontalAlignmentType::LEFT.get())
    , mGroupPanel(new cPanel())
{
    mGroupPanel->setLayoutManager(new cRowLayoutManager(0));
    setListensToAdded(true);
    setListensToRemoving(true);
    setListensToElementChanged(true);
    setListensToElementChanging(true);
    setList(mToolComponents.get());
}

cToolPanelGroup::cToolPanelGroup(const zebCore::cStringBase& name, const cHorizontalAlignmentType* alignment)
    : cToolPanelGroup(name)
{
    // A null alignment keeps "left", as the setter would.
    if (alignment != nullptr)
        mHorizontalAlignment = alignment;
    mGroupPanel->getLayoutManager()->getLayoutNonVisibleComponents()->set(false);
}

cToolPanelGroup::~cToolPanelGroup()
{
    // Before the list goes with the members.
    setList(nullptr);
}

// Both ends of the range count, and the list must hold the new entries already. Goes upwards, so
// that when an entry's turn comes the ones before it are in the row and can be counted.
void cToolPanelGroup::insertComponents(zebCore::cList<cToolPanelComponent*>* list, int from, int to)
{
    zebCore::cArrayList<cComponent*>* children = mGroupPanel->getComponents();
    for (int i = std::max(from, 0); i <= to; ++i) {
        cToolPanelComponent* entry = list->get(i);
        cComponent* component = entry != nullptr ? entry->getComponent() : nullptr;
        if (component == nullptr)
            continue;
        // The row holds the components of the entries that are not null: without those the
        // place is the entry's own index.
        int at = 0;
        // For the list A, null, B, C with B just added, the row holds A and C: only A counts, so B
        // goes in at 1, between them, not at its list index 2.
        for (int j = 0; j < i; ++j)
            if (cToolPanelComponent* before = list->get(j); before != nullptr && before->getComponent() != nullptr)
                ++at;
        children->insert(std::min(at, children->size()), component);
    }
}

// Finds each component by identity, not by its place in the row, so null entries need no counting.
// The range must still be in the list; an empty list gives 0 to -1 and no pass.
void cToolPanelGroup::removeComponents(zebCore::cList<cToolPanelComponent*>* list, int from, int to)
{
    zebCore::cArrayList<cComponent*>* children = mGroupPanel->getComponents();
    for (int i = to; i >= from; --i)
        if (cToolPanelComponent* entry = list->get(i))
            if (cComponent* component = entry->getComponent())
                children->remove(component);
}

void cToolPanelGroup::componentsAdded(zebCore::cListEvent<cToolPanelComponent*>* event)
{
    insertComponents(getList(), event->getFromIndex(), event->getToIndex());
}

void cToolPanelGroup::componentsRemoving(zebCore::cListEvent<cToolPanelComponent*>* event)
{
    removeComponents(getList(), event->getFromIndex(), event->getToIndex());
}

void cToolPanelGroup::componentsReplaced(zebCore::cListEvent<cToolPanelComponent*>* event)
{
    // Fills the gap left by componentsReplacing: with B of A, B, C replaced by D, the row went
    // down to A, C, and D goes in at 1.
    insertComponents(getList(), event->getFromIndex(), event->getToIndex());
}

void cToolPanelGroup::componentsReplacing(zebCore::cListEvent<cToolPanelComponent*>* event)
{
    removeComponents(getList(), event->getFromIndex(), event->getToIndex());
}

bool cToolPanelGroup::setToolComponents(zebCore::cList<cToolPanelComponent*>* list)
{
    // Stops following the old list first, so that no event of it touches the row during the
    // exchange.
    setList(nullptr);
    // Holds the old list past the assignment: its entries tell which components to take out.
    zebTypes::tPointer<zebCore::cList<cToolPanelComponent*>> old(mToolComponents.get());
    zebCore::cEventProducer::setObjectProperty(this, TOOL_COMPONENTS_PROPERTY, mToolComponents, list);
    if (old)
        removeComponents(old.get(), 0, old->size() - 1);
    if (list != nullptr) {
        setList(list);
        insertComponents(list, 0, list->size() - 1);
    }
    return true;
}

bool cToolPanelGroup::setHorizontalAlignment(const cHorizontalAlignmentType* alignment)
{
    // The layout compares the alignment by identity with left, centre and right; a group with any
    // other object is not placed.
    return zebCore::cEventProducer::setNonNullObjectProperty(this, HORIZONTAL_ALIGNMENT_PROPERTY, mHorizontalAlignment,
                                                             alignment);
}

zebCore::cObject* cToolPanelGroup::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == TOOL_COMPONENTS_PROPERTY)
        return mToolComponents.get();
    return cToolPanelComponent::getPropertyValue(property);
}

bool cToolPanelGroup::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == TOOL_COMPONENTS_PROPERTY)
        return setToolComponents(dynamic_cast<zebCore::cList<cToolPanelComponent*>*>(value));
    return cToolPanelComponent::setPropertyValue(property, value);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cToolPanelGroup, ZEB_NO_FACTORY, zebUI::cToolPanelComponent,
                 zebCore::cListListener<zebUI::cToolPanelComponent*>)
ZEB_DEFINE_PROPERTY(zebUI::cToolPanelGroup, TOOL_COMPONENTS_PROPERTY, "tool components",
                    zebCore::cList<zebUI::cToolPanelComponent*>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cToolPanelGroup, HORIZONTAL_ALIGNMENT_PROPERTY, "horizontal alignment",
                    zebUI::cHorizontalAlignmentType, nullptr, nullptr)
