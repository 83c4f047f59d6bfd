#include "UI/Tools/cImageButtonToolPanelComponent.h"

#include "UI/Application/cApplication.h"
#include "UI/Controls/cImageToggleButton.h"
#include "UI/Menus/cActionEventProducerStore.h"

namespace zebUI {

cImageButtonToolPanelComponent::cImageButtonToolPanelComponent(const zebCore::cStringBase& name)
    : cToolPanelComponent(name)
{
    setUp(false, zebCore::cStringBase(), false);
}

cImageButtonToolPanelComponent::cImageButtonToolPanelComponent(const zebCore::cStringBase& name,
                                                               const zebCore::cStringBase& command,
                                                               const bool& publish)
    : cToolPanelComponent(name)
{
    setUp(false, command, publish);
}

cImageButtonToolPanelComponent::cImageButtonToolPanelComponent(const zebCore::cStringBase& name, const bool& toggle)
    : cToolPanelComponent(name)
{
    setUp(toggle, zebCore::cStringBase(), false);
}

cImageButtonToolPanelComponent::~cImageButtonToolPanelComponent() = default;

void cImageButtonToolPanelComponent::setUp(const bool& toggle, const zebCore::cStringBase& command,
                                           const bool& publish)
{
    if (toggle)
        mButton = new cImageToggleButton();
    else
        mButton = new cImageButton();
    mButton->setText(getName());
    mButton->setTextAlignment(cVerticalAlignmentType::BOTTOM.get());
    mButton->setVisible(getVisible());
    mButton->getDrawBackground()->set(false);
    mButton->setActionCommand(command.isEmpty() ? getName() : new zebCore::cString(command));
    if (!publish) {
        mButton->addActionEventListener(this);
        return;
    }
    if (cApplication* application = cApplication::getInstance()) {
        zebTypes::tPointer<cActionEventProducerStore> store;
        application->getActionEventProducerStore(store);
        if (store)
            store->addActionEventProducer(mButton.get());
    }
}

bool cImageButtonToolPanelComponent::setName(zebCore::cString* name)
{
    if (!cToolPanelComponent::setName(name))
        return false;
    mButton->setText(name);
    mButton->setActionCommand(name);
    return true;
}

bool cImageButtonToolPanelComponent::setVisible(zebCore::cBoolean* visible)
{
    if (!cToolPanelComponent::setVisible(visible))
        return false;
    mButton->setVisible(visible);
    return true;
}

void cImageButtonToolPanelComponent::setImageSet(cImageSet* set)
{
    mButton->setImageSet(set);
}

void cImageButtonToolPanelComponent::actionPerformed(const cActionEvent* event)
{
    const zebCore::cEventProducer* own = static_cast<cActionEventProducer*>(mButton.get());
    if (event != nullptr && event->getSource() == own)
        buttonPressed(mButton.get());
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cImageButtonToolPanelComponent, ZEB_NO_FACTORY, zebUI::cToolPanelComponent,
                 zebUI::cActionEventListener)
