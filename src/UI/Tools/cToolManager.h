#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cListListener.h"
#include "Core/Collections/cSelectionList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "UI/Component/cComponent.h"
#include "UI/Component/cGestureEvent.h"
#include "UI/Component/cKeyEvent.h"
#include "UI/Component/cMouseEvent.h"
#include "UI/Tools/cInputTool.h"
#include "UI/Tools/cTool.h"
#include "Utilities/Controllers/cStateExclusivityController.h"

namespace zebUI {

// Keeps the tools of a set of views and decides which one receives the input. The selected
// tool is the user's choice (at most one selectable tool at a time); the enabled tool takes
// the input now: the selected one, or the one its key binding names while the user holds the
// bound modifiers; the default tool is selected when the selected one is switched off. The
// manager listens to one component at a time: its mouse, motion and gesture events go to the
// enabled tool and to the input tools that accept them all, while the main window's key
// events select tools by shortcut and switch the bindings. A plain object: its setters tell
// nobody, unless a derived manager is an event producer. Main thread only.
class cToolManager : public virtual zebCore::cObject,
                     protected zebCore::cPropertyChangeListener,
                     protected zebCore::cListListener<cTool*>,
                     protected cGestureEventListener,
                     protected cKeyEventListener,
                     protected cMouseEventListener,
                     protected cMouseMotionEventListener
{
public:
    ZEB_DECLARE_CLASS(cToolManager)
    static const zebCore::cProperty* TOOLS_PROPERTY;
    static const zebCore::cProperty* ENABLED_TOOL_PROPERTY;
    static const zebCore::cProperty* SELECTED_TOOL_PROPERTY;
    static const zebCore::cProperty* MOUSE_ENABLED_PROPERTY;

    cToolManager();
    ~cToolManager() override;

    // Tools are registered by adding them to this list.
    zebCore::cList<cTool*>* getTools() const { return mTools.get(); }
    // Unregisters the old list's tools and registers the new one's; null is refused.
    bool setTools(zebCore::cList<cTool*>* tools);
    zebCore::cSelectionList<cTool*>* getSelectionList() const { return mSelectionList.get(); }

    cTool* getEnabledTool() const { return mEnabledTool.get(); }
    // While the enabled input tool is busy the request waits (false) and replaces an earlier
    // one; it is carried out when busy turns false. Null is refused.
    bool setEnabledTool(cTool* tool);
    cTool* getSelectedTool() const { return mSelectedTool.get(); }
    // Sets the tool's selected boolean; whether the tool is now the selected one. A tool that
    // cannot be selected is refused.
    bool selectTool(cTool* tool);
    cTool* getDefaultTool() const { return mDefaultTool.get(); }
    // The tool whose selection the group falls back to (null: none); nothing is selected now.
    void setDefaultTool(cTool* tool);

    cComponent* getComponent() const { return mComponent.get(); }
    // Moves the manager's listeners to the component (null: none) and hands it to every
    // input tool. Always true.
    bool setComponent(cComponent* component);

    // Shared with every input tool; while false no tool hears the mouse.
    zebCore::cBoolean* getMouseEnabled() const { return mMouseEnabled.get(); }
    bool setMouseEnabled(zebCore::cBoolean* enabled);

protected:
    // Nothing is selected or enabled any more, and the selection list no longer selects a tool
    // by itself: for a derived manager whose user chooses the first tool. A later choice
    // works as ever.
    void clearSelection();

    // Selection through the selection list or a tool's selected boolean, and the waiting
    // request once the busy tool is done.
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;

    void listAdded(zebCore::cListEvent<cTool*>* event) override;
    void listRemoving(zebCore::cListEvent<cTool*>* event) override;
    void listElementChanged(zebCore::cListEvent<cTool*>* event) override;
    void listElementChanging(zebCore::cListEvent<cTool*>* event) override;

    // The always-on gesture tools first, results dropped; then the enabled tool and its
    // parents, whose results are combined.
    unsigned gestureEventOccurred(const cGestureEvent* event) override;
    // A typed shortcut selects its tool (true); a modifier pressed or released switches the
    // selected tool's binding on or off (false).
    bool keyEventOccurred(const cKeyEvent* event) override;
    // The enabled tool, then the always-on mouse tools.
    void mouseEventOccurred(cMouseEvent* event) override;
    void mouseMotionEventOccurred(cMouseEvent* event) override;

private:
    cToolManager(const cToolManager&) = delete;
    cToolManager& operator=(const cToolManager&) = delete;

    void addTool(cTool* tool);
    void removeTool(cTool* tool);
    void addTools(zebCore::cList<cTool*>* list, int from, int to);
    void removeTools(zebCore::cList<cTool*>* list, int from, int to);
    bool selectByShortcut(const cKeyType* key);
    // The enabled input tool refreshes its cursor, or the component shows the arrow.
    void refreshMouseCursor();
    template <class F>
    void dispatchMouse(F&& handle);

    zebTypes::tPointer<zebCore::cList<cTool*>> mTools;
    zebTypes::tPointer<zebCore::cSelectionList<cTool*>> mSelectionList;
    zebTypes::tPointer<zebCore::cArrayList<cInputTool*>> mGestureTools;
    zebTypes::tPointer<zebCore::cArrayList<cInputTool*>> mKeyTools;
    zebTypes::tPointer<zebCore::cArrayList<cInputTool*>> mMouseTools;
    zebTypes::tPointer<cTool> mEnabledTool;
    zebTypes::tPointer<cTool> mPendingTool;
    zebTypes::tPointer<cTool> mSelectedTool;
    zebTypes::tPointer<zebUtilities::cStateExclusivityController> mExclusivity;
    zebTypes::tPointer<cTool> mDefaultTool;
    zebTypes::tPointer<cComponent> mComponent;
    zebTypes::tPointer<zebCore::cBoolean> mMouseEnabled;
};

} // namespace zebUI
