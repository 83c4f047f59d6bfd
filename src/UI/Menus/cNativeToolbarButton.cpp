/*
 * Builds the kit button inside a toolbar item and passes values both ways between it and the
 * model. createToolbarItem sets the button up from the model and writes default size limits back;
 * afterwards the listener methods copy later changes to the button. A click fires the model's
 * action through the button's target. For an on/off button this peer also listens to that action
 * and inverts the model's toggled value in actionPerformed.
 */
#include "UI/Menus/cNativeToolbarButton.h"

#include "Platform/Kit/KitButton.h"
#include "Platform/Kit/KitToolbar.h"
#include "UI/Component/cActionEventProducer.h"
#include "UI/Controls/cMacActionTarget.h"
#include "UI/Menus/cToolbarButton.h"
#include "UI/Menus/cToolbarDisplayMode.h"

namespace zebUI {

cNativeToolbarButton::cNativeToolbarButton(cToolbarButton* button)
    : cNativeToolbarItem(button)
{
    setEnabledListenerEnabled(true);
    setToolbarButton(button);
    setTextListenerEnabled(true);
    setToggledListenerEnabled(true);
}

cNativeToolbarButton::~cNativeToolbarButton()
{
    // Undoes the registration made in createToolbarItem, which handed out a bare pointer to this
    // object. It comes before setToolbarButton(nullptr), after which the model can no longer be
    // reached from here.
    if (cToolbarButton* button = getToolbarButton())
        button->removeActionEventListener(this);
    setToolbarButton(nullptr);
}

std::shared_ptr<zebPlatform::KitToolbarItem> cNativeToolbarButton::createToolbarItem(const zebCore::cString* identifier)
{
    cToolbarButton* model = getToolbarButton();
    // The mode comes from the shared property store, not from a toolbar; a mode that is not set
    // counts as small.
    const bool large = getCurrentDisplayMode() == cToolbarDisplayMode::TEXT_AND_LARGE_ICON.get();
    auto item = std::make_shared<zebPlatform::KitToolbarItem>(identifier->toStdString());
    mButton = std::make_shared<zebPlatform::KitButton>();
    mButton->setEnabled(model->getEnabled()->get());
    if (model->getToggled() != nullptr) {
        mButton->setButtonType(zebPlatform::KitButtonType::PUSH_ON_PUSH_OFF);
        mButton->setState(model->getToggled()->get() ? zebPlatform::KitCellState::ON : zebPlatform::KitCellState::OFF);
        model->addActionEventListener(this);
        setToggledListenerEnabled(true);
    } else {
        mButton->setButtonType(zebPlatform::KitButtonType::MOMENTARY_LIGHT);
    }
    std::shared_ptr<const zebPlatform::KitPicture> image;
    if (const zebCore::cString* name = model->getUpImageName())
        image = getImageNamed(*name, false);
    mButton->setBezelStyle(TEXTURED_ROUNDED_BEZEL);
    if (image) {
        mButton->setImage(image);
        mButton->setImagePosition(zebPlatform::KitImagePosition::IMAGE_ONLY);
        if (!model->isBordered())
            mButton->setBordered(false);
    } else {
        mButton->setTitle(model->getText() != nullptr ? model->getText()->toStdString() : std::string());
    }
    if (model->getToolTip() != nullptr)
        mButton->setToolTip(model->getToolTip()->toStdString());
    // A click fires the model's action; the button holds its target.
    mButton->setTarget(
        std::make_shared<cMacActionTarget<cMacActionEventProducerTarget>>(static_cast<cActionEventProducer*>(model)));
    mButton->setAction(&zebPlatform::KitTarget::actionPerformed);
    item->setView(mButton);
    // Limits the model left open take the defaults of the display mode.
    const int width = large ? LARGE_ICON_WIDTH : SMALL_ICON_WIDTH;
    const int height = large ? LARGE_ICON_HEIGHT : SMALL_ICON_HEIGHT;
    // A limit of -1 is open. Under large icons a minimum of -1 by 30 becomes 38 by 30. The values
    // go into the model itself, because createNativeItem reads them from there once this method
    // has returned.
    for (zebMath::cDimension2<int>* size : {model->getMinimumSize(), model->getMaximumSize()}) {
        if (size->x == -1)
            size->setValue(0, width);
        if (size->y == -1)
            size->setValue(1, height);
    }
    return item;
}

void cNativeToolbarButton::enabledChanged(zebCore::cPropertyChangeEvent*)
{
    // Without a kit button yet, a change can be ignored: createToolbarItem reads the current
    // enabled value when it makes one.
    if (mButton && getToolbarButton() != nullptr)
        mButton->setEnabled(getToolbarButton()->getEnabled()->get());
}

void cNativeToolbarButton::textChanged(zebCore::cPropertyChangeEvent*)
{
    if (mButton && getToolbarButton() != nullptr && getToolbarButton()->getText() != nullptr)
        mButton->setTitle(getToolbarButton()->getText()->toStdString());
}

void cNativeToolbarButton::toggledChanged(zebCore::cPropertyChangeEvent*)
{
    if (mButton && getToolbarButton() != nullptr && getToolbarButton()->getToggled() != nullptr)
        mButton->setState(getToolbarButton()->getToggled()->get() ? zebPlatform::KitCellState::ON
                                                                  : zebPlatform::KitCellState::OFF);
}

void cNativeToolbarButton::actionPerformed(const cActionEvent*)
{
    cToolbarButton* model = getToolbarButton();
    if (model == nullptr || model->getToggled() == nullptr)
        return;
    // The kit button has already changed its state on the click, so toggledChanged is kept from
    // answering this change. With toggled at false, a click turns the kit button ON and the value
    // set here becomes true to match.
    setToggledListenerEnabled(false);
    model->getToggled()->set(!model->getToggled()->get());
    setToggledListenerEnabled(true);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeToolbarButton, ZEB_NO_FACTORY, zebUI::cNativeToolbarItem, zebUI::cToolbarButtonListener,
                 zebUI::cActionEventListener)
