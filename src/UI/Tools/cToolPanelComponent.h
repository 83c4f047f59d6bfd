#pragma once

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cBoolean.h"
#include "UI/Component/cComponent.h"
#include "UI/Tools/cTool.h"

namespace zebUI {

// One entry of a tool panel: not a component itself but the small model that owns the one
// component the panel shows for it. It has a name, a visible flag and optionally the tool it
// stands for, whose display text becomes its component's tool tip. A plain object: its
// setters tell nobody, unless a derived entry is an event producer. Main thread only.
class cToolPanelComponent : public virtual zebCore::cObject, public zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cToolPanelComponent)
    static const zebCore::cProperty* TOOL_PROPERTY;
    static const zebCore::cProperty* NAME_PROPERTY;
    static const zebCore::cProperty* VISIBLE_PROPERTY;

    explicit cToolPanelComponent(const zebCore::cStringBase& name);
    ~cToolPanelComponent() override;

    // The tool's selected boolean changed.
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;
    // Follows the tool's selected state (null: no tool) and shows its display text as tool
    // tip. Always true.
    virtual bool setTool(cTool* tool);
    // Null is accepted. Always true.
    virtual bool setName(zebCore::cString* name);
    // Replaces the boolean object; null is refused.
    virtual bool setVisible(zebCore::cBoolean* visible);
    // The component the panel shows for this entry.
    virtual cComponent* getComponent() const = 0;
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    // Through the virtual setters, so that the derived entries' versions apply.
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;
    // After setTool and whenever the tool's selected boolean changes.
    virtual void toolStateChanged() {}

    cTool* getTool() const { return mTool.get(); }
    zebCore::cString* getName() const { return mName.get(); }
    zebCore::cBoolean* getVisible() const { return mVisible.get(); }

private:
    cToolPanelComponent(const cToolPanelComponent&) = delete;
    cToolPanelComponent& operator=(const cToolPanelComponent&) = delete;

    zebTypes::tPointer<cTool> mTool;
    zebTypes::tPointer<zebCore::cString> mName;
    zebTypes::tPointer<zebCore::cBoolean> mVisible;
};

} // namespace zebUI
