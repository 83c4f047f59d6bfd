#include "UI/Tools/cPopupButtonToolPanelComponent.h"

#include "UI/Controls/cToggleButton.h"

namespace zebUI {

cPopupButtonToolPanelComponent::cPopupButtonToolPanelComponent(const zebCore::cStringBase& name)
    : cImageButtonToolPanelComponent(name, true)
{
}

cPopupButtonToolPanelComponent::~cPopupButtonToolPanelComponent() = default;

cToggleButton* cPopupButtonToolPanelComponent::getToggleButton() const
{
    return dynamic_cast<cToggleButton*>(getButton());
}

bool cPopupButtonToolPanelComponent::setPopup(cPopupWindow* popup)
{
    if (popup != mPopup.get())
        mPopup = popup;
    cToggleButton* button = getToggleButton();
    if (button == nullptr)
        return true;
    if (popup != nullptr) {
        // The popup's visibility is the pressed state: a press opens it, closing it releases.
        button->getAutoToggle()->set(false);
        button->setToggleState(popup->getVisible());
    } else {
        button->setToggleState(new zebCore::cBoolean(false));
    }
    return true;
}

void cPopupButtonToolPanelComponent::buttonPressed(cComponent* button)
{
    cPopupWindow* popup = mPopup.get();
    cWindow* parent = popup != nullptr ? popup->getParentWindow() : nullptr;
    if (button == nullptr || parent == nullptr)
        return;
    // Only a button inside the parent window has a place to hang the popup from.
    zebTypes::tPointer<zebMath::cPoint2<int>> at(button->getLocationIn(parent));
    if (!at)
        return;
    popup->setPoint(new zebMath::cPoint2<int>(at->x + button->getBounds()->getSize()->x / 2, at->y));
    popup->getDisplayable()->set(true);
    popup->getVisible()->set(true);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cPopupButtonToolPanelComponent, ZEB_NO_FACTORY, zebUI::cImageButtonToolPanelComponent)
