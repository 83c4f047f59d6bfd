#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cListListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "UI/Component/cPanel.h"
#include "UI/Layout/cAlignmentType.h"
#include "UI/Tools/cToolPanelComponent.h"

namespace zebUI {

// An entry that holds further entries: its component is a panel showing their components
// in a row, kept in step with its list one change at a time, and its horizontal alignment
// tells the tool panel's layout at which part of the bar the group sits. Null entries are
// skipped. The alignment is read by the tool panel's layout only, and has no reflective
// access.
class cToolPanelGroup : public cToolPanelComponent, public zebCore::cListListener<cToolPanelComponent*>
{
public:
    ZEB_DECLARE_CLASS(cToolPanelGroup)
    static const zebCore::cProperty* TOOL_COMPONENTS_PROPERTY;
    static const zebCore::cProperty* HORIZONTAL_ALIGNMENT_PROPERTY;

    // Aligned left; hidden entries keep their place in the row.
    explicit cToolPanelGroup(const zebCore::cStringBase& name);
    // With an alignment the row leaves hidden entries out.
    cToolPanelGroup(const zebCore::cStringBase& name, const cHorizontalAlignmentType* alignment);
    ~cToolPanelGroup() override;

    cComponent* getComponent() const override { return mGroupPanel.get(); }
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

    // After entries were added, before they are removed, after and before they are replaced.
    virtual void componentsAdded(zebCore::cListEvent<cToolPanelComponent*>* event);
    virtual void componentsRemoving(zebCore::cListEvent<cToolPanelComponent*>* event);
    virtual void componentsReplaced(zebCore::cListEvent<cToolPanelComponent*>* event);
    virtual void componentsReplacing(zebCore::cListEvent<cToolPanelComponent*>* event);

    zebCore::cList<cToolPanelComponent*>* getToolComponents() const { return mToolComponents.get(); }
    // Takes the old list's components out of the row and the new one's in; null leaves the
    // row empty. Always true.
    bool setToolComponents(zebCore::cList<cToolPanelComponent*>* list);
    const cHorizontalAlignmentType* getHorizontalAlignment() const { return mHorizontalAlignment.get(); }
    // Null is refused. Nothing is laid out again by the group itself.
    bool setHorizontalAlignment(const cHorizontalAlignmentType* alignment);

protected:
    void listAdded(zebCore::cListEvent<cToolPanelComponent*>* event) override { componentsAdded(event); }
    void listRemoving(zebCore::cListEvent<cToolPanelComponent*>* event) override { componentsRemoving(event); }
    void listElementChanged(zebCore::cListEvent<cToolPanelComponent*>* event) override { componentsReplaced(event); }
    void listElementChanging(zebCore::cListEvent<cToolPanelComponent*>* event) override { componentsReplacing(event); }

private:
    // The components of the entries from..to of the list into the row (first first) or out of
    // it (last first).
    void insertComponents(zebCore::cList<cToolPanelComponent*>* list, int from, int to);
    void removeComponents(zebCore::cList<cToolPanelComponent*>* list, int from, int to);

    zebTypes::tPointer<zebCore::cList<cToolPanelComponent*>> mToolComponents;
    zebTypes::tPointer<const cHorizontalAlignmentType> mHorizontalAlignment;
    zebTypes::tPointer<cPanel> mGroupPanel;
};

} // namespace zebUI
