#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cListListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "UI/Layout/cBackgroundPanel.h"
#include "UI/Tools/cToolPanelComponent.h"

namespace zebUI {

// A bar of buttons for the tools and popups of a view area. Its children are the components
// of its entry list, in list order, rebuilt with a new tool-panel layout whenever the list
// changes; the layout places its left, centre and right groups. Each time the panel's
// displayable state is updated, every button (inside groups too) is made at least as wide as
// the widest button prefers to be; entries added while it shows wait for the next update.
// A panel given less room than that needs has its layout narrow the buttons again, none below
// what its own picture and title need. Null lists and null entries count as none.
class cToolPanel : public cBackgroundPanel, public zebCore::cListListener<cToolPanelComponent*>
{
public:
    ZEB_DECLARE_CLASS(cToolPanel)
    static const zebCore::cProperty* TOOL_PANEL_COMPONENTS_PROPERTY;

    cToolPanel();
    ~cToolPanel() override;

    zebCore::cList<cToolPanelComponent*>* getToolPanelComponents() const { return mToolPanelComponents.get(); }
    // Follows the new list and rebuilds. Always true.
    bool setToolPanelComponents(zebCore::cList<cToolPanelComponent*>* list);

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;
    // The container's update, then the equal widths.
    void updateDisplayable() override;
    // The width every button is given: the widest preferred width of the buttons, inside
    // groups too (0 without buttons).
    int getCommonButtonWidth() const;

    using cContainerListener::componentsRemoved;
    // After entries were added, removed or replaced: each rebuilds.
    virtual void componentsAdded(zebCore::cListEvent<cToolPanelComponent*>* event);
    virtual void componentsRemoved(zebCore::cListEvent<cToolPanelComponent*>* event);
    virtual void componentsReplaced(zebCore::cListEvent<cToolPanelComponent*>* event);

protected:
    void listAdded(zebCore::cListEvent<cToolPanelComponent*>* event) override { componentsAdded(event); }
    void listRemoved(zebCore::cListEvent<cToolPanelComponent*>* event) override { componentsRemoved(event); }
    void listElementChanged(zebCore::cListEvent<cToolPanelComponent*>* event) override { componentsReplaced(event); }

private:
    // Every child out, a new layout, the entries' components in.
    void rebuild();
    void equalizeWidths();

    zebTypes::tPointer<zebCore::cList<cToolPanelComponent*>> mToolPanelComponents;
};

} // namespace zebUI
