#include "UI/Tools/cInputTool.h"

#include "Core/Application/cSystem.h"

namespace zebUI {

cInputTool::cInputTool(const zebCore::cString& name, const cKeyType* shortcut)
    : cTool(name, shortcut)
    , mBusy(new zebCore::cBoolean(false))
    , mInputEnabled(new zebCore::cBoolean(true))
    , mComponents(new zebCore::cArrayList<cComponent*>(0))
    , mComponentObjects(new zebCore::cHashMap<cComponent*, zebCore::cObject*>(100, 0.75f))
{
}

cInputTool::~cInputTool() = default;

zebCore::cString cInputTool::getDisplayText()
{
    zebCore::cString text = cTool::getDisplayText();
    if (!mKeyBindings)
        return text;
    zebCore::cString bindings;
    const tKeyBindings::tEntrySet* entries = mKeyBindings->entrySet();
    for (auto it = entries->begin(), last = entries->end(); it != last; it.next()) {
        const tKeyBindings::cEntry* entry = it.current();
        if (!bindings.isEmpty())
            bindings.append(zebCore::cSystem::getLineSeparator());
        bindings.append(" ");
        bindings.append(entry->getValue()->getName());
        bindings.append("\t");
        bindings.append(entry->getKey()->toString());
    }
    if (!bindings.isEmpty()) {
        text.append("\n");
        text.append(bindings);
    }
    return text;
}

bool cInputTool::setComponent(cComponent* component)
{
    if (component == nullptr || mComponents->indexOf(component) == -1) {
        mComponent = nullptr;
        if (component != nullptr)
            component->setMouseCursor(cMouseCursorType::ARROW.get());
        return false;
    }
    mComponent = component;
    componentObjectChanged(objectOf(component));
    return true;
}

void cInputTool::addComponent(cComponent* component, zebCore::cObject* object)
{
    if (component == nullptr)
        return;
    mComponents->add(component);
    if (object != nullptr)
        mComponentObjects->put(component, object);
    if (component == mComponent.get())
        componentObjectChanged(object);
}

void cInputTool::removeComponent(cComponent* component)
{
    if (component == nullptr)
        return;
    mComponents->remove(component);
    mComponentObjects->remove(component);
}

void cInputTool::refreshComponentObject()
{
    if (mComponent)
        componentObjectChanged(objectOf(mComponent.get()));
}

bool cInputTool::setBusy(zebCore::cBoolean* busy)
{
    if (busy == nullptr)
        return false;
    mBusy = busy;
    return true;
}

bool cInputTool::setInputEnabled(zebCore::cBoolean* enabled)
{
    if (enabled == nullptr)
        return false;
    mInputEnabled = enabled;
    return true;
}

void cInputTool::refreshMouseCursor()
{
    if (!mInputEnabled->get())
        return;
    if (mMouseEnabled && !mMouseEnabled->get())
        return;
    updateMouseCursor();
}

void cInputTool::addKeyBinding(cInputTool* tool, cKeyCombination* combination)
{
    if (tool == nullptr || combination == nullptr)
        return;
    if (mKeyBindings)
        mKeyBindings->remove(combination);
    else
        mKeyBindings = new tKeyBindings(100);
    mKeyBindings->put(combination, tool);
}

void cInputTool::removeKeyBinding(cKeyCombination* combination)
{
    if (combination != nullptr && mKeyBindings)
        mKeyBindings->remove(combination);
}

void cInputTool::removeKeyBindings(cInputTool* tool)
{
    if (tool == nullptr || !mKeyBindings)
        return;
    // Collected first: the bindings never change while they are walked.
    zebTypes::tPointer<zebCore::cArrayList<cKeyCombination*>> bound(new zebCore::cArrayList<cKeyCombination*>(0));
    const tKeyBindings::tEntrySet* entries = mKeyBindings->entrySet();
    for (auto it = entries->begin(), last = entries->end(); it != last; it.next())
        if (it.current()->getValue() == tool)
            bound->add(it.current()->getKey());
    for (int i = 0; i < bound->size(); ++i)
        mKeyBindings->remove(bound->get(i));
}

cInputTool* cInputTool::getKeyBinding(const cKeyCombination* combination) const
{
    if (combination == nullptr || !mKeyBindings)
        return nullptr;
    return mKeyBindings->get(const_cast<cKeyCombination*>(combination));
}

bool cInputTool::setParentTool(cInputTool* tool)
{
    mParentTool = tool;
    return true;
}

unsigned cInputTool::handleGestureEvent(const cGestureEvent* event)
{
    auto* producer = dynamic_cast<cGestureEventProducer*>(event->getSource());
    return producer != nullptr && producer->isGestureInputAvailable() ? cGestureEventListener::RESULT_NONE
                                                                      : cGestureEventListener::RESULT_INPUT_UNAVAILABLE;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cInputTool, ZEB_NO_FACTORY, zebUI::cTool)
