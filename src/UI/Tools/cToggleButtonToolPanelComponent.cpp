#include "UI/Tools/cToggleButtonToolPanelComponent.h"

namespace zebUI {

cToggleButtonToolPanelComponent::cToggleButtonToolPanelComponent(const zebCore::cStringBase& name)
    : cToolPanelComponent(name)
    , mButton(new cImageToggleButton(name))
{
    mButton->setTextAlignment(cVerticalAlignmentType::BOTTOM.get());
    mButton->getDrawBackground()->set(false);
}

cToggleButtonToolPanelComponent::~cToggleButtonToolPanelComponent() = default;

bool cToggleButtonToolPanelComponent::setTool(cTool* tool)
{
    cToolPanelComponent::setTool(tool);
    mButton->setToggleState(tool != nullptr ? tool->getSelected() : new zebCore::cBoolean(false));
    return true;
}

bool cToggleButtonToolPanelComponent::setToggleState(zebCore::cBoolean* state)
{
    if (getTool() != nullptr)
        return false;
    return mButton->setToggleState(state);
}

void cToggleButtonToolPanelComponent::setImageSet(cImageToggleButtonImageSet* set)
{
    mButton->setImageSet(set);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cToggleButtonToolPanelComponent, ZEB_NO_FACTORY, zebUI::cToolPanelComponent)
