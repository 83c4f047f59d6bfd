#include "UI/Menus/cNativeMenuComponent.h"

#include "Platform/Kit/KitMenu.h"
#include "UI/Menus/cMenuContainer.h"
#include "UI/Menus/cNativeMenuContainer.h"

namespace zebUI {

cNativeMenuComponent::cNativeMenuComponent(cMenuComponent* component)
{
    setMenuComponent(component);
    setDisplayableVetoListenerEnabled(true);
    setMenuTextListenerEnabled(true);
}

cNativeMenuComponent::~cNativeMenuComponent()
{
    setMenuComponent(nullptr);
}

std::string cNativeMenuComponent::getMenuTitle() const
{
    const cMenuComponent* model = getMenuComponent();
    if (model == nullptr || model->getMenuText() == nullptr)
        return {};
    const zebCore::cString placeholder("ZEB_AMPERSAND");
    return model->getMenuText()
        ->replaceAll(zebCore::cString("&&"), placeholder)
        .replaceAll(zebCore::cString("&"), zebCore::cString())
        .replaceAll(placeholder, zebCore::cString("&"))
        .toStdString();
}

bool cNativeMenuComponent::isShowing(const zebCore::cPropertyChangeEvent* event)
{
    const auto* value = dynamic_cast<const zebCore::cBoolean*>(event != nullptr ? event->getNewValue() : nullptr);
    return value != nullptr && value->get();
}

bool cNativeMenuComponent::refusesToShow(const zebCore::cPropertyChangeEvent* event) const
{
    const cMenuComponent* model = getMenuComponent();
    return isShowing(event) &&
           (model == nullptr || model->getParentMenu() == nullptr || model->getMenuText() == nullptr);
}

std::shared_ptr<zebPlatform::KitMenu> cNativeMenuComponent::getParentNativeMenu() const
{
    const cMenuComponent* model = getMenuComponent();
    cMenuContainer* parent = model != nullptr ? model->getParentMenu() : nullptr;
    auto* peer = parent != nullptr ? dynamic_cast<cNativeMenuContainer*>(parent->getNativeMenuComponent()) : nullptr;
    return peer != nullptr ? peer->getNativeMenu() : nullptr;
}

void cNativeMenuComponent::removeNativeItemFrom(zebPlatform::KitMenu* menu) const
{
    if (menu != nullptr && mNativeItem && menu->indexOfItem(mNativeItem.get()) >= 0)
        menu->removeItem(mNativeItem.get());
}

bool cNativeMenuComponent::vetoableDisplayableChange(zebCore::cPropertyChangeEvent* event)
{
    if (!isShowing(event))
        return false;
    if (refusesToShow(event))
        return true;
    mNativeItem = std::make_shared<zebPlatform::KitMenuItem>();
    mNativeItem->title = getMenuTitle();
    if (const std::shared_ptr<zebPlatform::KitMenu> menu = getParentNativeMenu())
        menu->addItem(mNativeItem);
    return false;
}

void cNativeMenuComponent::menuTextChanged(zebCore::cPropertyChangeEvent*)
{
    if (mNativeItem && !mNativeItem->separator)
        mNativeItem->setTitle(getMenuTitle());
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeMenuComponent, ZEB_NO_FACTORY, zebCore::cObject, zebUI::cMenuComponentListener)
