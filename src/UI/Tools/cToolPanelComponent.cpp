/*
 * Ties an entry to its tool by listening to the tool's selected boolean. setTool moves that
 * subscription from the old tool to the new one, writes the tool tip and calls toolStateChanged,
 * the hook that later changes of the boolean reach through propertyChange. The destructor ends the
 * subscription.
 */
#include "UI/Tools/cToolPanelComponent.h"

#include "Core/Events/cEventProducer.h"

namespace zebUI {

// Sets the members directly: setTool would call getComponent, which is pure virtual and has no
// override in reach while this base is being built.
cToolPanelComponent::cToolPanelComponent(const zebCore::cStringBase& name)
    : mName(new zebCore::cString(name))
    , mVisible(new zebCore::cBoolean(true))
{
}

cToolPanelComponent::~cToolPanelComponent()
{
    // The tool can outlive the entry, and its boolean would then still list a destroyed listener.
    if (mTool)
        mTool->getSelected()->removePropertyChangeListener(this);
}

void cToolPanelComponent::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    if (mTool && event != nullptr && event->getSource() == mTool->getSelected())
        toolStateChanged();
}

bool cToolPanelComponent::setTool(cTool* tool)
{
    // Keeps the old tool within reach after the member is overwritten, to unsubscribe from it.
    zebTypes::tPointer<cTool> old(mTool.get());
    zebCore::cEventProducer::setObjectProperty(this, TOOL_PROPERTY, mTool, tool);
    if (old)
        old->getSelected()->removePropertyChangeListener(this);
    // Added after the removal: with the same tool set again, the other order could take the fresh
    // subscription away.
    if (tool != nullptr)
        tool->getSelected()->addPropertyChangeListener(this);
    if (cComponent* component = getComponent())
        component->getToolTipText()->set(tool != nullptr ? tool->getDisplayText() : zebCore::cString());
    toolStateChanged();
    return true;
}

bool cToolPanelComponent::setName(zebCore::cString* name)
{
    return zebCore::cEventProducer::setObjectProperty(this, NAME_PROPERTY, mName, name);
}

bool cToolPanelComponent::setVisible(zebCore::cBoolean* visible)
{
    return zebCore::cEventProducer::setNonNullObjectProperty(this, VISIBLE_PROPERTY, mVisible, visible);
}

zebCore::cObject* cToolPanelComponent::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == TOOL_PROPERTY)
        return static_cast<zebCore::cEventProducer*>(mTool.get());
    if (property == NAME_PROPERTY)
        return mName.get();
    if (property == VISIBLE_PROPERTY)
        return mVisible.get();
    return zebCore::cObject::getPropertyValue(property);
}

bool cToolPanelComponent::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == TOOL_PROPERTY)
        return setTool(dynamic_cast<cTool*>(value));
    if (property == NAME_PROPERTY)
        return setName(dynamic_cast<zebCore::cString*>(value));
    // A value of another type casts to null, which is refused here but clears the tool or the name
    // above.
    if (property == VISIBLE_PROPERTY)
        return setVisible(dynamic_cast<zebCore::cBoolean*>(value));
    return zebCore::cObject::setPropertyValue(property, value);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cToolPanelComponent, ZEB_NO_FACTORY, zebCore::cObject, zebCore::cPropertyChangeListener)
ZEB_DEFINE_PROPERTY(zebUI::cToolPanelComponent, TOOL_PROPERTY, "tool", zebUI::cTool, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cToolPanelComponent, NAME_PROPERTY, "name", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cToolPanelComponent, VISIBLE_PROPERTY, "visible", zebCore::cBoolean, nullptr, nullptr)
