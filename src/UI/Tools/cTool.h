#pragma once

#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cBoolean.h"
#include "UI/Menus/cKeyType.h"

namespace zebUI {

// One mode of interaction that the user chooses (dissect, rotate, zoom...): a display name,
// an optional shortcut key and two shared booleans. Selected is the user's choice; enabled
// says the tool receives input now and follows selected unless the tool manager hands the
// input elsewhere for a while. The tool handles no input itself: input tools do.
class cTool : public virtual zebCore::cEventProducer, protected zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cTool)

    // The shortcut may be null.
    cTool(const zebCore::cString& name, const cKeyType* shortcut);
    ~cTool() override;

    // The tool's own boolean objects, shared with the tool manager and the tool panels.
    zebCore::cBoolean* getEnabled() const { return mEnabled.get(); }
    zebCore::cBoolean* getSelected() const { return mSelected.get(); }
    zebCore::cString getName() const { return mName; }
    const cKeyType* getShortcut() const { return mShortcut.get(); }
    // One key (null: none); always true, announced to nobody.
    bool setShortcut(const cKeyType* shortcut);

    // False for a tool that runs beside the selected one and is never chosen.
    virtual bool isSelectable() { return true; }
    // The name, then a tab and the shortcut's key-equivalent character when there is one.
    virtual zebCore::cString getDisplayText();
    virtual void enabledChanged() {}
    virtual void selectedChanged() {}
    // Asked once, when the tool manager registers the tool: true hands the tool those events
    // while it is not the enabled tool too.
    virtual bool acceptsGestureEvents() = 0;
    virtual bool acceptsKeyEvents() = 0;
    virtual bool acceptsMouseEvents() = 0;

protected:
    // Choosing the tool enables it, deselecting disables it.
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;

private:
    cTool(const cTool&) = delete;
    cTool& operator=(const cTool&) = delete;

    zebTypes::tPointer<zebCore::cBoolean> mEnabled;
    zebTypes::tPointer<zebCore::cBoolean> mSelected;
    zebCore::cString mName;
    zebTypes::tPointer<const cKeyType> mShortcut;
};

} // namespace zebUI
