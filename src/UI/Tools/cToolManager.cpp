#include "UI/Tools/cToolManager.h"

#include "Core/Events/cEvent.h"
#include "UI/Application/cApplication.h"
#include "UI/Menus/cKeyCombination.h"
#include "UI/Menus/cNativeKeyMap.h"
#include "UI/Windows/cWindow.h"

namespace zebUI {

namespace {

cInputTool* asInputTool(cTool* tool)
{
    return dynamic_cast<cInputTool*>(tool);
}

} // namespace

cToolManager::cToolManager()
    : mTools(new zebCore::cArrayList<cTool*>(0))
    , mSelectionList(new zebCore::cSelectionList<cTool*>())
{
    // The main window's keys select tools by shortcut and switch their bindings, whichever of
    // its components has the focus. The window's list drops the manager when it goes.
    if (cApplication* application = cApplication::getInstance())
        if (cWindow* mainWindow = application->getMainWindow())
            mainWindow->addKeyEventListener(this);
    mSelectionList->setUnderlyingList(new zebCore::cArrayList<cTool*>(0));
    mSelectionList->getSelectedIndex()->addPropertyChangeListener(this);
    mExclusivity = new zebUtilities::cStateExclusivityController(false);
    mGestureTools = new zebCore::cArrayList<cInputTool*>(0);
    mKeyTools = new zebCore::cArrayList<cInputTool*>(0);
    mMouseTools = new zebCore::cArrayList<cInputTool*>(0);
    mMouseEnabled = new zebCore::cBoolean(true);
    setListensToAdded(true);
    setListensToRemoving(true);
    setListensToElementChanging(true);
    setListensToElementChanged(true);
    setList(mTools.get());
}

cToolManager::~cToolManager()
{
    // Before the list goes with the members.
    setList(nullptr);
}

bool cToolManager::setTools(zebCore::cList<cTool*>* tools)
{
    if (tools == nullptr)
        return false;
    zebTypes::tPointer<zebCore::cList<cTool*>> old(mTools.get());
    zebCore::cEventProducer::setObjectProperty(this, TOOLS_PROPERTY, mTools, tools);
    removeTools(old.get(), 0, old->size() - 1);
    addTools(tools, 0, tools->size() - 1);
    setList(tools);
    return true;
}

void cToolManager::addTool(cTool* tool)
{
    if (tool == nullptr)
        return;
    if (tool->isSelectable()) {
        tool->getSelected()->addPropertyChangeListener(this);
        mSelectionList->add(tool);
        mExclusivity->addState(tool->getSelected());
    }
    if (cInputTool* input = asInputTool(tool)) {
        if (input->acceptsGestureEvents())
            mGestureTools->add(input);
        if (input->acceptsKeyEvents())
            mKeyTools->add(input);
        if (input->acceptsMouseEvents())
            mMouseTools->add(input);
        input->setMouseEnabled(mMouseEnabled.get());
    }
}

// The enabled, selected, default and pending tools stay as they are, even when this is one of
// them, and so does the tool's mouse-enabled reference.
void cToolManager::removeTool(cTool* tool)
{
    if (tool == nullptr)
        return;
    zebTypes::tPointer<cTool> keep(tool);
    if (tool->isSelectable()) {
        mExclusivity->removeState(tool->getSelected());
        tool->getSelected()->removePropertyChangeListener(this);
        mSelectionList->remove(tool);
    }
    if (cInputTool* input = asInputTool(tool)) {
        mGestureTools->remove(input);
        mKeyTools->remove(input);
        mMouseTools->remove(input);
    }
}

void cToolManager::addTools(zebCore::cList<cTool*>* list, int from, int to)
{
    for (int i = from; i <= to; ++i)
        addTool(list->get(i));
}

void cToolManager::removeTools(zebCore::cList<cTool*>* list, int from, int to)
{
    for (int i = to; i >= from; --i)
        removeTool(list->get(i));
}

void cToolManager::listAdded(zebCore::cListEvent<cTool*>* event)
{
    addTools(getList(), event->getFromIndex(), event->getToIndex());
}

void cToolManager::listRemoving(zebCore::cListEvent<cTool*>* event)
{
    removeTools(getList(), event->getFromIndex(), event->getToIndex());
}

void cToolManager::listElementChanged(zebCore::cListEvent<cTool*>* event)
{
    addTools(getList(), event->getFromIndex(), event->getToIndex());
}

void cToolManager::listElementChanging(zebCore::cListEvent<cTool*>* event)
{
    removeTools(getList(), event->getFromIndex(), event->getToIndex());
}

void cToolManager::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    const zebCore::cEventProducer* source = event->getSource();
    if (source == mSelectionList->getSelectedIndex()) {
        if (cTool* tool = mSelectionList->getSelectedObject())
            tool->getSelected()->set(true);
        return;
    }
    cInputTool* enabled = asInputTool(mEnabledTool.get());
    if (mPendingTool && enabled != nullptr && source == enabled->getBusy()) {
        if (enabled->getBusy()->get())
            return;
        enabled->getBusy()->removePropertyChangeListener(this);
        // Taken before it is carried out, so that a request made meanwhile is kept.
        zebTypes::tPointer<cTool> pending(mPendingTool.get());
        mPendingTool = nullptr;
        setEnabledTool(pending.get());
        return;
    }
    if (event->getProperty() != zebCore::cBoolean::VALUE_PROPERTY)
        return;
    const auto* value = dynamic_cast<const zebCore::cBoolean*>(event->getNewValue());
    if (value == nullptr || !value->get())
        return;
    // Read afresh at every step: the hooks may change the list.
    for (int i = 0; i < mTools->size(); ++i) {
        zebTypes::tPointer<cTool> tool(mTools->get(i));
        if (!tool || source != tool->getSelected())
            continue;
        zebCore::cEventProducer::setObjectProperty(this, SELECTED_TOOL_PROPERTY, mSelectedTool, tool.get());
        mSelectionList->setSelectedObject(tool.get());
        setEnabledTool(tool.get());
    }
}

bool cToolManager::selectTool(cTool* tool)
{
    if (tool == nullptr || !tool->isSelectable())
        return false;
    tool->getSelected()->set(true);
    return tool == mSelectedTool.get();
}

void cToolManager::clearSelection()
{
    mSelectionList->setAutomaticSelectionOff(true);
    mSelectionList->setSelectedObject(nullptr);
    mExclusivity->clearCurrentState();
    zebCore::cEventProducer::setObjectProperty(this, SELECTED_TOOL_PROPERTY, mSelectedTool, static_cast<cTool*>(nullptr));
    zebTypes::tPointer<cTool> enabled(mEnabledTool.get());
    zebCore::cEventProducer::setObjectProperty(this, ENABLED_TOOL_PROPERTY, mEnabledTool, static_cast<cTool*>(nullptr));
    if (enabled)
        enabled->getEnabled()->set(false);
}

bool cToolManager::setEnabledTool(cTool* tool)
{
    if (cInputTool* enabled = asInputTool(mEnabledTool.get()); enabled != nullptr && enabled->getBusy()->get()) {
        if (!mPendingTool)
            enabled->getBusy()->addPropertyChangeListener(this);
        mPendingTool = tool;
        return false;
    }
    if (tool == nullptr)
        return false;
    zebTypes::tPointer<cTool> previous(mEnabledTool.get());
    zebCore::cEventProducer::setObjectProperty(this, ENABLED_TOOL_PROPERTY, mEnabledTool, tool);
    if (previous)
        previous->getEnabled()->set(false);
    tool->getEnabled()->set(true);
    if (asInputTool(tool) != nullptr)
        refreshMouseCursor();
    return true;
}

void cToolManager::setDefaultTool(cTool* tool)
{
    mDefaultTool = tool;
    mExclusivity->setDefaultState(tool != nullptr ? tool->getSelected() : nullptr);
}

bool cToolManager::setComponent(cComponent* component)
{
    zebTypes::tPointer<cComponent> old(mComponent.get());
    mComponent = component;
    if (old) {
        if (auto* gestures = dynamic_cast<cGestureEventProducer*>(old.get()))
            gestures->removeGestureEventListener(this);
        old->removeMouseEventListener(this);
        old->removeMouseMotionEventListener(this);
    }
    if (component != nullptr) {
        if (auto* gestures = dynamic_cast<cGestureEventProducer*>(component))
            gestures->addGestureEventListener(this);
        component->addMouseEventListener(this);
        component->addMouseMotionEventListener(this);
    }
    for (int i = 0; i < mTools->size(); ++i)
        if (cInputTool* input = asInputTool(mTools->get(i)))
            input->setComponent(component);
    if (asInputTool(mEnabledTool.get()) != nullptr)
        refreshMouseCursor();
    return true;
}

void cToolManager::refreshMouseCursor()
{
    cInputTool* enabled = asInputTool(mEnabledTool.get());
    if (enabled->getComponent() != nullptr)
        enabled->refreshMouseCursor();
    else if (mComponent)
        mComponent->setMouseCursor(cMouseCursorType::ARROW.get());
}

bool cToolManager::setMouseEnabled(zebCore::cBoolean* enabled)
{
    if (enabled == nullptr)
        return false;
    zebCore::cEventProducer::setObjectProperty(this, MOUSE_ENABLED_PROPERTY, mMouseEnabled, enabled);
    for (int i = 0; i < mTools->size(); ++i)
        if (cInputTool* input = asInputTool(mTools->get(i)))
            input->setMouseEnabled(enabled);
    return true;
}

unsigned cToolManager::gestureEventOccurred(const cGestureEvent* event)
{
    zebTypes::tPointer<cTool> enabled(mEnabledTool.get());
    if (!enabled)
        return cGestureEventListener::RESULT_NONE;
    for (int i = 0; i < mGestureTools->size(); ++i) {
        zebTypes::tPointer<cInputTool> tool(mGestureTools->get(i));
        if (tool && tool.get() != mEnabledTool.get())
            tool->handleGestureEvent(event);
    }
    unsigned result = cGestureEventListener::RESULT_NONE;
    for (zebTypes::tPointer<cInputTool> tool(asInputTool(enabled.get())); tool; tool = tool->getParentTool())
        result |= tool->handleGestureEvent(event);
    return result;
}

template <class F>
void cToolManager::dispatchMouse(F&& handle)
{
    if (!mMouseEnabled->get() || !mEnabledTool)
        return;
    zebTypes::tPointer<cTool> enabled(mEnabledTool.get());
    if (cInputTool* input = asInputTool(enabled.get()))
        handle(input);
    for (int i = 0; i < mMouseTools->size(); ++i) {
        zebTypes::tPointer<cInputTool> tool(mMouseTools->get(i));
        if (tool && tool.get() != mEnabledTool.get())
            handle(tool.get());
    }
}

void cToolManager::mouseEventOccurred(cMouseEvent* event)
{
    dispatchMouse([event](cInputTool* tool) { tool->handleMouseEvent(event); });
}

void cToolManager::mouseMotionEventOccurred(cMouseEvent* event)
{
    dispatchMouse([event](cInputTool* tool) { tool->handleMouseMotionEvent(event); });
}

bool cToolManager::selectByShortcut(const cKeyType* key)
{
    for (int i = 0; i < mTools->size(); ++i) {
        zebTypes::tPointer<cTool> tool(mTools->get(i));
        if (!tool || tool->getShortcut() == nullptr)
            continue;
        // Both cases of the shortcut's character name the keys it stands for.
        const zebCore::cString character(
            static_cast<unsigned short>(cNativeKeyMap::getKeyEquivalent(tool->getShortcut())));
        const zebCore::cString upper = character.toUpperCase();
        const zebCore::cString lower = upper.toLowerCase();
        if (key == cKeyType::forName(upper) || key == cKeyType::forName(lower)) {
            selectTool(tool.get());
            return true;
        }
    }
    return false;
}

bool cToolManager::keyEventOccurred(const cKeyEvent* event)
{
    const cKeyEventType* type = event->getType();
    if (type == cKeyEventType::TYPED.get() && !event->isExtraModifier() && event->getKey() != nullptr &&
        selectByShortcut(event->getKey()))
        return true;
    auto* selected = asInputTool(mSelectedTool.get());
    if (selected == nullptr)
        return false;
    if (type == cKeyEventType::PRESSED.get()) {
        if (selected->getBusy()->get())
            return false;
        const cKeyCombination held(event->isAlt(), event->isControl(), event->isShift(), event->isCommand());
        if (cInputTool* bound = selected->getKeyBinding(&held))
            setEnabledTool(bound);
    } else if (type == cKeyEventType::RELEASED.get()) {
        if (mEnabledTool.get() != mSelectedTool.get())
            setEnabledTool(mSelectedTool.get());
    }
    return false;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cToolManager, ZEB_FACTORY(zebUI::cToolManager), zebCore::cObject,
                 zebCore::cPropertyChangeListener, zebCore::cListListener<zebUI::cTool*>, zebUI::cGestureEventListener,
                 zebUI::cKeyEventListener, zebUI::cMouseEventListener, zebUI::cMouseMotionEventListener)
ZEB_DEFINE_PROPERTY(zebUI::cToolManager, TOOLS_PROPERTY, "tools", zebCore::cList<zebUI::cTool*>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cToolManager, ENABLED_TOOL_PROPERTY, "enabled tool", zebUI::cTool, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cToolManager, SELECTED_TOOL_PROPERTY, "selected tool", zebUI::cTool, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cToolManager, MOUSE_ENABLED_PROPERTY, "mouse enabled", zebCore::cBoolean, nullptr, nullptr)
