#include "UI/Menus/cNativeToolbarPopupButton.h"

#include <cmath>

#include "Platform/Kit/KitPicture.h"
#include "Platform/Kit/KitMenu.h"
#include "Platform/Kit/KitToolbar.h"
#include "UI/Component/cActionEventProducer.h"
#include "UI/Menus/cToolbarButton.h"
#include "UI/Menus/cToolbarDisplayMode.h"
#include "UI/Menus/cToolbarPopupButton.h"

namespace zebUI {

cNativeToolbarPopupButton::cNativeToolbarPopupButton(cToolbarPopupButton* popup)
    : cNativeToolbarItem(popup)
    , mNativeIndex(new zebCore::cNumber<int>(0))
{
    setSelectedIndexListenerEnabled(true);
    setButtonEnabledListenerEnabled(true);
    setButtonTextListenerEnabled(true);
    setToolbarPopupButton(popup);
}

cNativeToolbarPopupButton::~cNativeToolbarPopupButton()
{
    mNativeIndex->removePropertyChangeListener(this);
    setToolbarPopupButton(nullptr);
}

int cNativeToolbarPopupButton::toNativeIndex(int modelIndex) const
{
    const cToolbarPopupButton* popup = getToolbarPopupButton();
    if (popup == nullptr)
        return modelIndex;
    if (popup->getNoSelectionTitle() != nullptr)
        return modelIndex == -1 ? 0 : modelIndex + 2;
    return popup->getButtonType() == cToolbarPopupButtonType::PULL_DOWN.get() ? modelIndex + 1 : modelIndex;
}

int cNativeToolbarPopupButton::toModelIndex(int nativeIndex) const
{
    const cToolbarPopupButton* popup = getToolbarPopupButton();
    if (popup == nullptr)
        return nativeIndex;
    if (popup->getNoSelectionTitle() != nullptr)
        return nativeIndex == 0 ? -1 : nativeIndex - 2;
    return popup->getButtonType() == cToolbarPopupButtonType::PULL_DOWN.get() ? nativeIndex - 1 : nativeIndex;
}

cToolbarButton* cNativeToolbarPopupButton::choiceAt(int index) const
{
    const cToolbarPopupButton* popup = getToolbarPopupButton();
    if (popup == nullptr || index < 0 || index >= popup->getButtons()->size())
        return nullptr;
    return popup->getButtons()->get(index);
}

void cNativeToolbarPopupButton::fillMenu()
{
    cToolbarPopupButton* popup = getToolbarPopupButton();
    zebPlatform::KitToolbarPopUpButton& button = *mPopUpButton;
    button.removeAllItems();
    if (popup->getNoSelectionTitle() != nullptr) {
        button.addItemWithTitle(popup->getNoSelectionTitle()->toStdString());
        button.lastItem()->tag = -1;
        button.menu()->addItem(zebPlatform::KitMenuItem::separatorItem());
    } else if (popup->getButtonType() == cToolbarPopupButtonType::PULL_DOWN.get()) {
        button.addItemWithTitle(std::string());
        button.itemAtIndex(0)->tag = -1;
    }
    const int selected = popup->getSelectedIndex()->get();
    for (int i = 0; i < popup->getButtons()->size(); ++i) {
        cToolbarButton* choice = popup->getButtons()->get(i);
        button.addItemWithTitle(choice != nullptr && choice->getText() != nullptr ? choice->getText()->toStdString()
                                                                                  : std::string());
        button.lastItem()->tag = i;
        const zebCore::cString* imageName = choice != nullptr ? choice->getUpImageName() : nullptr;
        if (std::shared_ptr<zebPlatform::KitMenuItem> item = button.itemAtIndex(toNativeIndex(i))) {
            item->setEnabled(choice != nullptr && choice->getEnabled()->get());
            if (imageName != nullptr)
                item->setImage(getImageNamed(*imageName, false));
        }
        if (i == selected) {
            button.selectItemAtIndex(toNativeIndex(i));
            if (std::shared_ptr<zebPlatform::KitMenuItem> item = button.itemAtIndex(toNativeIndex(i)))
                item->setState(zebPlatform::KitMenuItemState::ON);
            if (popup->getButtonType() == cToolbarPopupButtonType::PULL_DOWN.get() && imageName != nullptr)
                if (std::shared_ptr<zebPlatform::KitMenuItem> face = button.itemAtIndex(0))
                    face->setImage(getImageNamed(*imageName, true));
        }
    }
    setNativeIndexQuietly(toNativeIndex(selected));
}

std::shared_ptr<zebPlatform::KitToolbarItem> cNativeToolbarPopupButton::createToolbarItem(const zebCore::cString* identifier)
{
    cToolbarPopupButton* popup = getToolbarPopupButton();
    const bool large = getCurrentDisplayMode() == cToolbarDisplayMode::TEXT_AND_LARGE_ICON.get();
    auto item = std::make_shared<zebPlatform::KitToolbarItem>(identifier->toStdString());
    const bool pullsDown = popup->getButtonType() != cToolbarPopupButtonType::POP_UP.get();
    mPopUpButton = std::make_shared<zebPlatform::KitToolbarPopUpButton>();
    mPopUpButton->setArrowPosition(zebPlatform::KitToolbarPopUpButton::ARROW_AT_BOTTOM);
    mPopUpButton->setPreferredEdge(1);
    mPopUpButton->setBezelStyle(zebPlatform::KitToolbarPopUpButton::TEXTURED_ROUNDED_BEZEL);
    mPopUpButton->setPullsDown(pullsDown);
    mNativeIndex->removePropertyChangeListener(this);
    fillMenu();
    mNativeIndex->addPropertyChangeListener(this);
    if (popup->getToolTip() != nullptr)
        mPopUpButton->setToolTip(popup->getToolTip()->toStdString());
    // The choice's index goes into the native index; the button holds the target.
    mTarget = std::make_shared<cMacSelectedIndexActionEventProducerTarget>(mNativeIndex.get());
    mPopUpButton->setAction([target = mTarget](int index) { target->actionPerformedSelectedIndex(index); });
    item->setView(mPopUpButton);
    int width = 0, height = 0;
    if (!pullsDown) {
        mPopUpButton->sizeToFit();
        width = int(std::trunc(mPopUpButton->bounds().size.width));
        height = int(std::trunc(mPopUpButton->bounds().size.height));
    } else {
        // The face is as wide as the first choice's image and a margin; a pull-down without
        // choices, or whose first choice has no image, has the margin alone.
        std::shared_ptr<zebPlatform::KitMenuItem> first = mPopUpButton->itemAtIndex(1);
        const double imageWidth = first && first->image ? first->image->size().width : 0.0;
        width = int(std::trunc(imageWidth + PULL_DOWN_WIDTH_MARGIN));
        height = large ? PULL_DOWN_LARGE_ICON_HEIGHT : PULL_DOWN_HEIGHT;
    }
    for (zebMath::cDimension2<int>* size : {popup->getMinimumSize(), popup->getMaximumSize()}) {
        size->setValue(0, width);
        size->setValue(1, height);
    }
    return item;
}

void cNativeToolbarPopupButton::setNativeIndexQuietly(int nativeIndex)
{
    mNativeIndex->removePropertyChangeListener(this);
    mNativeIndex->set(nativeIndex);
    mNativeIndex->addPropertyChangeListener(this);
}

void cNativeToolbarPopupButton::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    cToolbarPopupButton* popup = getToolbarPopupButton();
    if (event == nullptr || event->getSource() != mNativeIndex.get() || popup == nullptr)
        return;
    const int n = mNativeIndex->get();
    const int m = toModelIndex(n);
    setSelectedIndexListenerEnabled(false);
    popup->getSelectedIndex()->set(m);
    setSelectedIndexListenerEnabled(true);
    if (mPopUpButton && mPopUpButton->indexOfSelectedItem() != n)
        mPopUpButton->selectItemAtIndex(n);
    if (const auto* old = dynamic_cast<const zebCore::cNumber<int>*>(event->getOldValue()))
        updatePullDownState(toModelIndex(old->get()));
    if (cToolbarButton* chosen = choiceAt(m))
        chosen->fireActionPerformed();
}

void cNativeToolbarPopupButton::selectedIndexChanged(zebCore::cPropertyChangeEvent* event)
{
    cToolbarPopupButton* popup = getToolbarPopupButton();
    if (popup == nullptr)
        return;
    const int n = toNativeIndex(popup->getSelectedIndex()->get());
    if (mPopUpButton)
        mPopUpButton->selectItemAtIndex(n);
    if (const auto* old = dynamic_cast<const zebCore::cNumber<int>*>(event != nullptr ? event->getOldValue() : nullptr))
        updatePullDownState(old->get());
    setNativeIndexQuietly(n);
}

void cNativeToolbarPopupButton::updatePullDownState(int oldModelIndex)
{
    cToolbarPopupButton* popup = getToolbarPopupButton();
    if (!mPopUpButton || popup == nullptr || popup->getButtonType() != cToolbarPopupButtonType::PULL_DOWN.get())
        return;
    if (std::shared_ptr<zebPlatform::KitMenuItem> old = mPopUpButton->itemAtIndex(toNativeIndex(oldModelIndex)))
        old->setState(zebPlatform::KitMenuItemState::OFF);
    const int current = popup->getSelectedIndex()->get();
    if (std::shared_ptr<zebPlatform::KitMenuItem> now = mPopUpButton->itemAtIndex(toNativeIndex(current)))
        now->setState(zebPlatform::KitMenuItemState::ON);
    // The face shows the current choice's small picture; it keeps the last one otherwise.
    const cToolbarButton* choice = choiceAt(current);
    if (const zebCore::cString* imageName = choice != nullptr ? choice->getUpImageName() : nullptr)
        if (std::shared_ptr<zebPlatform::KitMenuItem> face = mPopUpButton->itemAtIndex(0))
            face->setImage(getImageNamed(*imageName, true));
}

void cNativeToolbarPopupButton::buttonEnabledChanged(const int& index, zebCore::cPropertyChangeEvent*)
{
    cToolbarButton* choice = choiceAt(index);
    if (choice == nullptr || !mPopUpButton)
        return;
    if (std::shared_ptr<zebPlatform::KitMenuItem> item = mPopUpButton->itemAtIndex(toNativeIndex(index)))
        item->setEnabled(choice->getEnabled()->get());
}

void cNativeToolbarPopupButton::buttonTextChanged(const int& index, zebCore::cPropertyChangeEvent*)
{
    cToolbarButton* choice = choiceAt(index);
    if (choice == nullptr || !mPopUpButton)
        return;
    if (std::shared_ptr<zebPlatform::KitMenuItem> item = mPopUpButton->itemAtIndex(toNativeIndex(index)))
        item->setTitle(choice->getText() != nullptr ? choice->getText()->toStdString() : std::string());
}

void cNativeToolbarPopupButton::buttonsChanged()
{
    if (mPopUpButton && getToolbarPopupButton() != nullptr)
        fillMenu();
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeToolbarPopupButton, ZEB_NO_FACTORY, zebUI::cNativeToolbarItem)
