#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cArrayListMap.h"
#include "Core/Collections/cHashMap.h"
#include "Core/Objects/tSoftPointer.h"
#include "UI/Component/cComponent.h"
#include "UI/Component/cGestureEvent.h"
#include "UI/Component/cMouseEvent.h"
#include "UI/Menus/cKeyCombination.h"
#include "UI/Tools/cTool.h"

namespace zebUI {

class cToolManager;

// A tool that acts on the input of its views. The views are attached to it, each with the
// object that owns it (an area) when there is one; the tool manager routes the input of one
// of them at a time, the current component. Key bindings name the tool that takes the input
// while a modifier combination is held; the parent link carries gestures on to the tools
// behind this one. Busy (an interaction in progress), input enabled and the tool manager's
// mouse enabled are shared booleans.
class cInputTool : public cTool
{
public:
    ZEB_DECLARE_CLASS(cInputTool)

    cInputTool(const zebCore::cString& name, const cKeyType* shortcut);
    ~cInputTool() override;

    bool acceptsGestureEvents() override { return false; }
    bool acceptsKeyEvents() override { return false; }
    bool acceptsMouseEvents() override { return false; }
    // The name and shortcut, then a line for each key binding: a blank, the bound tool's
    // name, a tab and the combination.
    zebCore::cString getDisplayText() override;

    cComponent* getComponent() const { return mComponent.get(); }
    // Makes an attached component the current one and tells componentObjectChanged its
    // object (also when it already was current). A component that is not attached clears the
    // current component, gets the arrow cursor and answers false. Derived tools call this first.
    virtual bool setComponent(cComponent* component);
    // Attaches a component, paired with the object when one is given (a null object keeps an
    // earlier pairing); a component attached twice is listed twice.
    void addComponent(cComponent* component, zebCore::cObject* object);
    // Detaches a component and forgets its object; the current component stays.
    void removeComponent(cComponent* component);
    // componentObjectChanged again with the current component's object.
    void refreshComponentObject();

    // The setters refuse null (false) and otherwise take the object over.
    zebCore::cBoolean* getBusy() const { return mBusy.get(); }
    bool setBusy(zebCore::cBoolean* busy);
    zebCore::cBoolean* getInputEnabled() const { return mInputEnabled.get(); }
    bool setInputEnabled(zebCore::cBoolean* enabled);
    // updateMouseCursor, unless input or the tool manager's mouse is switched off.
    void refreshMouseCursor();

    // Combinations are compared by their keys; rebinding one moves it to the end.
    void addKeyBinding(cInputTool* tool, cKeyCombination* combination);
    void removeKeyBinding(cKeyCombination* combination);
    void removeKeyBindings(cInputTool* tool);
    cInputTool* getKeyBinding(const cKeyCombination* combination) const;

    // A weak link: the parent reads null once it is destroyed.
    cInputTool* getParentTool() const { return mParentTool.get(); }
    bool setParentTool(cInputTool* tool);

    // RESULT_INPUT_UNAVAILABLE unless the view that sent the gesture takes gesture input.
    virtual unsigned handleGestureEvent(const cGestureEvent* event);
    virtual void handleMouseEvent(cMouseEvent* event) {}
    virtual void handleMouseMotionEvent(cMouseEvent* event) {}
    // The object paired with the current component, or null.
    virtual void componentObjectChanged(zebCore::cObject* object) {}
    // Sets the current component's cursor from the tool's state.
    virtual void updateMouseCursor() {}

private:
    friend class cToolManager;
    using tKeyBindings = zebCore::cArrayListMap<cKeyCombination*, cInputTool*>;

    // The tool manager's switch; null sets no condition.
    void setMouseEnabled(zebCore::cBoolean* enabled) { mMouseEnabled = enabled; }
    zebCore::cObject* objectOf(cComponent* component) const { return mComponentObjects->get(component); }

    zebTypes::tPointer<cComponent> mComponent;
    zebTypes::tPointer<zebCore::cBoolean> mBusy;
    zebTypes::tPointer<zebCore::cBoolean> mInputEnabled;
    zebTypes::tPointer<zebCore::cBoolean> mMouseEnabled;
    zebTypes::tPointer<zebCore::cArrayList<cComponent*>> mComponents;
    zebTypes::tPointer<zebCore::cHashMap<cComponent*, zebCore::cObject*>> mComponentObjects;
    // Made by the first binding.
    zebTypes::tPointer<tKeyBindings> mKeyBindings;
    zebTypes::tSoftPointer<cInputTool> mParentTool;
};

} // namespace zebUI
