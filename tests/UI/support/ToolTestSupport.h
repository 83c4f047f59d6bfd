#pragma once

// Shared helpers of the tool tests: an input tool that logs what reaches it, a component
// that also produces gestures, model events made directly, and for the tool panels an entry
// around a plain component and a recorder of a child list's changes.

#include <string>
#include <vector>

#include "Core/Collections/cListEventListener.h"
#include "Core/Objects/tPointer.h"
#include "UI/Component/cPanel.h"
#include "UI/Component/cComponent.h"
#include "UI/Component/cGestureEvent.h"
#include "UI/Component/cKeyEvent.h"
#include "UI/Component/cMouseEvent.h"
#include "UI/Tools/cInputTool.h"
#include "UI/Tools/cToolManager.h"
#include "UI/Tools/cToolPanelComponent.h"

namespace toolTest {

using zebTypes::tPointer;

// What an input tool does differently from the base, and the answers it gives.
struct sProbe
{
    bool selectable = true;
    bool gestures = false;
    bool keys = false;
    bool mouse = false;
    unsigned gestureAnswer = 0;
};

// Logs "<name> <what>" for every hook and handler the tests look at.
class cProbeTool : public zebUI::cInputTool
{
public:
    cProbeTool(const char* name, const zebUI::cKeyType* shortcut, std::vector<std::string>* log, sProbe probe = {})
        : cInputTool(zebCore::cString(name), shortcut)
        , mName(name)
        , mLog(log)
        , mProbe(probe)
    {
    }

    bool isSelectable() override { return mProbe.selectable; }
    bool acceptsGestureEvents() override { return mProbe.gestures; }
    bool acceptsKeyEvents() override { return mProbe.keys; }
    bool acceptsMouseEvents() override { return mProbe.mouse; }

    unsigned handleGestureEvent(const zebUI::cGestureEvent*) override
    {
        add("gesture");
        return mProbe.gestureAnswer;
    }
    void handleMouseEvent(zebUI::cMouseEvent* event) override { add("mouse " + typeOf(event)); }
    void handleMouseMotionEvent(zebUI::cMouseEvent* event) override { add("motion " + typeOf(event)); }
    void enabledChanged() override { add(std::string("enabled ") + (getEnabled()->get() ? "on" : "off")); }
    void selectedChanged() override { add(std::string("selected ") + (getSelected()->get() ? "on" : "off")); }
    void componentObjectChanged(zebCore::cObject* object) override
    {
        objects.push_back(object);
        add("object");
    }
    void updateMouseCursor() override { add("cursor"); }

    // The base's answer, for the tests of the base.
    unsigned baseGestureAnswer(const zebUI::cGestureEvent* event) { return cInputTool::handleGestureEvent(event); }

    std::vector<zebCore::cObject*> objects;

private:
    static std::string typeOf(const zebUI::cMouseEvent* event) { return event->getType()->getName()->toStdString(); }
    void add(const std::string& what)
    {
        if (mLog != nullptr)
            mLog->push_back(mName + " " + what);
    }

    std::string mName;
    std::vector<std::string>* mLog;
    sProbe mProbe;
};

// A plain tool, not an input tool: selectable, and deaf to every event.
class cPlainTool : public zebUI::cTool
{
public:
    explicit cPlainTool(const char* name)
        : cTool(zebCore::cString(name), nullptr)
    {
    }
    bool acceptsGestureEvents() override { return true; }
    bool acceptsKeyEvents() override { return true; }
    bool acceptsMouseEvents() override { return true; }
};

// A view that also produces gestures, answering the gesture-input query as told.
class cGestureView : public zebUI::cComponent, public zebUI::cGestureEventProducer
{
public:
    explicit cGestureView(bool inputAvailable = false)
        : cComponent(false)
        , mInputAvailable(inputAvailable)
    {
    }
    const zebCore::cClass* getClass() const override { return cComponent::getClass(); }
    bool isGestureInputAvailable() override { return mInputAvailable; }
    void configureGestureInput(const zebCore::cObject*) override {}

private:
    bool mInputAvailable;
};

// The manager as an application derives it: its key listener can be handed to a component.
class cTestToolManager : public zebUI::cToolManager
{
public:
    zebUI::cKeyEventListener* keyListener() { return this; }
};

// A model mouse event at (x, y), unrotated at (ux, uy).
inline zebUI::cMouseEvent* mouseEvent(zebCore::cEventProducer* source, const zebUI::cMouseEventType* type,
                                      int x = 0, int y = 0, int ux = 0, int uy = 0,
                                      const zebUI::cMouseButtonType* button = zebUI::cMouseButtonType::LEFT.get(),
                                      bool alt = false, bool control = false, bool shift = false,
                                      bool command = false)
{
    return new zebUI::cMouseEvent(source, new zebMath::cPoint2<int>(x, y), new zebMath::cPoint2<int>(ux, uy), nullptr,
                                  type, button, alt, control, shift, command, false);
}

inline zebUI::cKeyEvent* keyEvent(zebCore::cEventProducer* source, const zebUI::cKeyEventType* type,
                                  const zebUI::cKeyType* key, bool alt = false, bool control = false,
                                  bool shift = false, bool command = false, bool extra = false)
{
    return new zebUI::cKeyEvent(source, type, 0, key, alt, control, shift, command, extra);
}

// A tool-panel entry around a plain panel whose preferred size the test sets; it counts the
// tool-state calls it hears.
class cPanelEntry : public zebUI::cToolPanelComponent
{
public:
    explicit cPanelEntry(const char* name, int width = 0, int height = 0)
        : cToolPanelComponent(zebCore::cString(name))
        , mPanel(new zebUI::cPanel())
    {
        const int size[2] = {width, height};
        mPanel->getBounds()->getPreferredSize()->setValues(size, 2);
    }
    zebUI::cComponent* getComponent() const override { return mPanel.get(); }
    void toolStateChanged() override { ++toolStateCalls; }
    int toolStateCalls = 0;

private:
    tPointer<zebUI::cPanel> mPanel;
};

// The changes of a list of components, each as "<type> <from>..<to>", after they happened.
class cChildListRecorder : public zebCore::cListEventListener<zebUI::cComponent*>
{
public:
    void listChanging(zebCore::cListEvent<zebUI::cComponent*>*) override {}
    void listChanged(zebCore::cListEvent<zebUI::cComponent*>* event) override
    {
        changes.push_back(event->getType()->getName()->toStdString() + " " + std::to_string(event->getFromIndex()) +
                          ".." + std::to_string(event->getToIndex()));
    }
    std::vector<std::string> changes;
};

} // namespace toolTest
