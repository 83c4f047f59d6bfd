/*
 * Keeps the panel's children in step with a list of entries by rebuilding them whole, and evens
 * out the widths of the buttons. Changes in the list arrive through the listener callbacks, which
 * end in rebuild; a new list gets there through its setter. Widths take a separate path:
 * updateDisplayable measures the widest button, makes that width each button's minimum and then,
 * once there is a displayable, lets the layout manager narrow them if room is short.
 */
#include "UI/Tools/cToolPanel.h"

#include <algorithm>

#include "Core/Events/cEventProducer.h"
#include "UI/Tools/cToolPanelGroup.h"
#include "UI/Tools/cToolPanelLayoutManager.h"

namespace zebUI {

namespace {

// Calls `visit` with the component of every entry of the list that is not a group, walking
// into groups to any depth.
template <class F>
void forEachButton(const zebCore::cList<cToolPanelComponent*>* list, F&& visit)
{
    if (list == nullptr)
        return;
    for (int i = 0; i < list->size(); ++i) {
        cToolPanelComponent* entry = list->get(i);
        if (entry == nullptr)
            continue;
        // A group's own component is its row panel, not a button, so it is not visited itself; a
        // group with a null list adds nothing.
        if (entry->isInstanceOf(cToolPanelGroup::ZEB_CLASS)) {
            if (auto* group = dynamic_cast<cToolPanelGroup*>(entry))
                forEachButton(group->getToolComponents(), visit);
        } else if (cComponent* component = entry->getComponent()) {
            visit(component);
        }
    }
}

} // namespace

cToolPanel::cToolPanel()
    : mToolPanelComponents(new zebCore::cArrayList<cToolPanelComponent*>(0))
{
    // The container hears its own displayable changes already: they reach updateDisplayable.
    setListensToAdded(true);
    // Told after the removal, not before: rebuild reads the list as it then stands, so a removed
    // entry must be out of it already.
    setListensToRemoved(true);
    setListensToElementChanged(true);
    setList(mToolPanelComponents.get());
    rebuild();
}

cToolPanel::~cToolPanel()
{
    // Before the list goes with the members.
    setList(nullptr);
}

bool cToolPanel::setToolPanelComponents(zebCore::cList<cToolPanelComponent*>* list)
{
    // Stored before the rebuild, which reads the member and not the argument. A null list leaves
    // no children but still gets a new layout manager.
    zebCore::cEventProducer::setObjectProperty(this, TOOL_PANEL_COMPONENTS_PROPERTY, mToolPanelComponents, list);
    setList(list);
    rebuild();
    return true;
}

void cToolPanel::rebuild()
{
    zebCore::cArrayList<cComponent*>* children = getComponents();
    children->clear();
    setLayoutManager(new cToolPanelLayoutManager(this));
    const zebCore::cList<cToolPanelComponent*>* list = mToolPanelComponents.get();
    // A group adds its row panel as one child; its buttons stay children of that panel.
    for (int i = 0; list != nullptr && i < list->size(); ++i)
        if (cToolPanelComponent* entry = list->get(i))
            if (cComponent* component = entry->getComponent())
                children->add(component);
}

void cToolPanel::componentsAdded(zebCore::cListEvent<cToolPanelComponent*>*)
{
    rebuild();
}

void cToolPanel::componentsRemoved(zebCore::cListEvent<cToolPanelComponent*>*)
{
    rebuild();
}

void cToolPanel::componentsReplaced(zebCore::cListEvent<cToolPanelComponent*>*)
{
    rebuild();
}

void cToolPanel::updateDisplayable()
{
    cBackgroundPanel::updateDisplayable();
    equalizeWidths();
}

int cToolPanel::getCommonButtonWidth() const
{
    int widest = 0;
    forEachButton(mToolPanelComponents.get(), [&](cComponent* button) {
        widest = std::max(widest, button->getBounds()->getPreferredSize()->x);
    });
    return widest;
}

void cToolPanel::equalizeWidths()
{
    // Measured in full before a minimum is set: with preferred widths 40, 64 and 52, all three
    // buttons get a minimum of 64. The 0 asks for no minimum height.
    const int widest = getCommonButtonWidth();
    forEachButton(mToolPanelComponents.get(),
                  [&](cComponent* button) { button->setUserMinimumSize(new zebMath::cDimension2<int>(widest, 0)); });
    // A panel narrower than its buttons at that width has them narrowed again.
    if (getDisplayable()->get())
        if (cLayoutManager* layout = getLayoutManager())
            layout->layoutContainer();
}

zebCore::cObject* cToolPanel::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == TOOL_PANEL_COMPONENTS_PROPERTY)
        return mToolPanelComponents.get();
    return cBackgroundPanel::getPropertyValue(property);
}

bool cToolPanel::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    // A value that is not such a list casts to null and so empties the panel instead of being
    // refused.
    if (property == TOOL_PANEL_COMPONENTS_PROPERTY)
        return setToolPanelComponents(dynamic_cast<zebCore::cList<cToolPanelComponent*>*>(value));
    return cBackgroundPanel::setPropertyValue(property, value);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cToolPanel, ZEB_FACTORY(zebUI::cToolPanel), zebUI::cBackgroundPanel,
                 zebCore::cListListener<zebUI::cToolPanelComponent*>)
ZEB_DEFINE_PROPERTY(zebUI::cToolPanel, TOOL_PANEL_COMPONENTS_PROPERTY, "tool panel components",
                    zebCore::cList<zebUI::cToolPanelComponent*>, nullptr, nullptr)
