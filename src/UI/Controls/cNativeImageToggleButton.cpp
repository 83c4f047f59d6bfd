/*
 * Adds on and off states to the image button peer. The base class's createNativeView calls the
 * virtual loadImages and updateImages, which here work with the unchecked, pressed-unchecked and
 * checked pictures; this class then adds the state and its click target. Later toggle changes swap
 * the picture pair and then the state.
 */
#include "UI/Controls/cNativeImageToggleButton.h"

#include "UI/Controls/cImageToggleButtonImageSet.h"
#include "UI/Controls/cMacToggleButtonActionTarget.h"

namespace zebUI {

namespace {

int imageButtonStateOf(const cToggleButton* button)
{
    return button->getToggleState()->get() ? zebPlatform::KitCellState::ON : zebPlatform::KitCellState::OFF;
}

} // namespace

cNativeImageToggleButton::cNativeImageToggleButton(cImageToggleButton* button)
    : cNativeImageButton(button)
{
    // The base constructor has already chosen a momentary type and a rounded bezel; these replace
    // both.
    setButtonType(zebPlatform::KitButtonType::TOGGLE);
    setBezelStyle(zebPlatform::KitBezelStyle::REGULAR_SQUARE);
    setToggleButton(button);
    setToggleStateListenerEnabled(true);
}

cNativeImageToggleButton::~cNativeImageToggleButton()
{
    dropTarget();
    setToggleButton(nullptr);
}

std::shared_ptr<zebPlatform::KitView> cNativeImageToggleButton::createNativeView()
{
    std::shared_ptr<zebPlatform::KitView> view = cNativeImageButton::createNativeView();
    auto* button = dynamic_cast<zebPlatform::KitButton*>(view.get());
    cToggleButton* model = getToggleButton();
    if (button != nullptr && model != nullptr) {
        button->setState(imageButtonStateOf(model));
        // Set after the base call, so that this target and action are the ones that stay.
        button->setTarget(std::make_shared<cMacToggleButtonActionTarget>(model));
        button->setAction(&zebPlatform::KitTarget::actionPerformed);
    }
    return view;
}

void cNativeImageToggleButton::loadImages()
{
    using tType = cImageToggleButtonImageSetType;
    cImageButton* model = getImageButton();
    if (model == nullptr || model->getImageSet() == nullptr)
        return;
    std::shared_ptr<const zebPlatform::KitPicture> unchecked = getUpImage();
    if (loadNamed(tType::UNCHECKED_IMAGE.get(), unchecked))
        cNativeImageButton::setUpImage(unchecked);
    // The fallback waits until the checked picture is loaded, or it would copy the previous one.
    // With just u (unchecked) and c (checked) named, the off pair is u, c and the on pair c, c.
    const bool namesDown = loadNamed(tType::DOWN_UNCHECKED_IMAGE.get(), mDownUncheckedImage);
    loadNamed(tType::CHECKED_IMAGE.get(), mCheckedImage);
    if (!namesDown)
        mDownUncheckedImage = mCheckedImage;
}

void cNativeImageToggleButton::updateImages(zebPlatform::KitButton* button)
{
    cToggleButton* model = getToggleButton();
    if (button == nullptr || model == nullptr)
        return;
    // The alternate picture is the one that shows while the state is on, so the checked picture
    // goes there.
    if (model->getToggleState()->get()) {
        button->setImage(mDownUncheckedImage);
        button->setAlternateImage(mCheckedImage);
    } else {
        button->setImage(getUpImage());
        button->setAlternateImage(mDownUncheckedImage);
    }
}

void cNativeImageToggleButton::toggleStateChanged(zebCore::cPropertyChangeEvent*)
{
    zebPlatform::KitButton* button = getButtonView();
    // Pictures before state, so that the new state meets its own pair.
    updateImages(button);
    if (button != nullptr && getToggleButton() != nullptr)
        button->setState(imageButtonStateOf(getToggleButton()));
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeImageToggleButton, ZEB_NO_FACTORY, zebUI::cNativeImageButton,
                 zebUI::cToggleButtonListener)
