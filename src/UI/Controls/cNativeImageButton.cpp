/*
 * Shows an image button's model on a momentary kit button. Pictures travel in two steps:
 * loadImages looks up the names in the image set and holds the pictures, and updateImages puts the
 * held ones on a button, so loading must come before applying. The update methods take the button
 * as an argument because createNativeView calls them before the new view belongs to the peer; the
 * listener methods pass getButtonView() instead, and a null button is ignored.
 */
#include "UI/Controls/cNativeImageButton.h"

#include <cmath>

#include "Core/Application/cSystem.h"
#include "UI/Controls/cImageButtonImageSet.h"
#include "UI/Controls/cNativeSizes.h"

namespace zebUI {

cNativeImageButton::cNativeImageButton(cImageButton* button)
    : cNativeButton(button)
{
    setButtonType(zebPlatform::KitButtonType::MOMENTARY_CHANGE);
    setBezelStyle(zebPlatform::KitBezelStyle::ROUNDED);
    setImageButton(button);
    setDrawBackgroundListenerEnabled(true);
    setImageSetListenerEnabled(true);
    setTextAlignmentListenerEnabled(true);
}

cNativeImageButton::~cNativeImageButton() = default;

std::shared_ptr<zebPlatform::KitView> cNativeImageButton::createNativeView()
{
    std::shared_ptr<zebPlatform::KitButton> view = createButton(false);
    // Both picture calls are virtual, so a derived peer puts in its own pictures here. Fitting
    // comes last because pictures, title side and border all affect the cell's size.
    loadImages();
    updateImages(view.get());
    updateImagePosition(view.get());
    updateBordered(view.get());
    sizeToFit(view.get());
    return view;
}

void cNativeImageButton::updateImages(zebPlatform::KitButton* button)
{
    cImageButton* model = getImageButton();
    if (button == nullptr || model == nullptr)
        return;
    // A disabled model without a disabled picture keeps the normal pair. With one, both slots get
    // it, so a press does not change the look.
    if (model->cComponent::getEnabled()->get() || !mDisabledImage) {
        button->setImage(mUpImage);
        button->setAlternateImage(mDownImage);
    } else {
        button->setImage(mDisabledImage);
        button->setAlternateImage(mDisabledImage);
    }
}

bool cNativeImageButton::loadNamed(const zebCore::cEnumerationBase* kind,
                                   std::shared_ptr<const zebPlatform::KitPicture>& into) const
{
    cImageButton* model = getImageButton();
    cImageSet* set = model != nullptr ? model->getImageSet() : nullptr;
    const zebCore::cString* name = set != nullptr ? set->getImageName(kind) : nullptr;
    if (name == nullptr)
        return false;
    // True means that the set gave a name, not that a picture was found: a null result still
    // replaces what was held.
    into = zebPlatform::KitPicture::named(name->toStdString());
    return true;
}

void cNativeImageButton::loadImages()
{
    cImageButton* model = getImageButton();
    if (model == nullptr || model->getImageSet() == nullptr)
        return;
    loadNamed(cImageButtonImageSetType::UP_IMAGE.get(), mUpImage);
    loadNamed(cImageButtonImageSetType::DISABLED_IMAGE.get(), mDisabledImage);
    loadNamed(cImageButtonImageSetType::DOWN_IMAGE.get(), mDownImage);
}

void cNativeImageButton::updateImagePosition(zebPlatform::KitButton* button)
{
    cImageButton* model = getImageButton();
    if (button == nullptr || model == nullptr)
        return;
    // The alignment names the title's side; the picture takes the other.
    const cAlignmentType* alignment = model->getTextAlignment();
    // Alignment types are compared by address, as shared instances. Horizontal and vertical ones
    // both fit here; one that matches none of the four leaves the position as it was.
    if (alignment == cHorizontalAlignmentType::LEFT.get())
        button->setImagePosition(zebPlatform::KitImagePosition::IMAGE_RIGHT);
    else if (alignment == cHorizontalAlignmentType::RIGHT.get())
        button->setImagePosition(zebPlatform::KitImagePosition::IMAGE_LEFT);
    else if (alignment == cVerticalAlignmentType::TOP.get())
        button->setImagePosition(zebPlatform::KitImagePosition::IMAGE_BELOW);
    else if (alignment == cVerticalAlignmentType::BOTTOM.get())
        button->setImagePosition(zebPlatform::KitImagePosition::IMAGE_ABOVE);
}

void cNativeImageButton::updateBordered(zebPlatform::KitButton* button)
{
    cImageButton* model = getImageButton();
    if (button != nullptr && model != nullptr)
        button->setBordered(model->getDrawBackground()->get());
}

zebPlatform::KitRect cNativeImageButton::modelBoundsToFrame() const
{
    cImageButton* model = getImageButton();
    if (model != nullptr && model->getDrawBackground()->get())
        return bezelFrame();
    // Named outright to go past cNativeButton: without the drawn background there is no bezel to
    // leave room for, so the component's plain frame is used.
    return cNativeComponent::modelBoundsToFrame();
}

void cNativeImageButton::sizeToFit(zebPlatform::KitButton* button)
{
    cImageButton* model = getImageButton();
    if (button == nullptr || model == nullptr)
        return;
    button->sizeToFit();
    const zebPlatform::KitSize cell = button->cell()->cellSize();
    // Fractions are cut: a cell of 63.8 by 24.5 gives 63 by 24, as minimum and as preferred size.
    // No maximum is set here.
    const int width = static_cast<int>(std::trunc(cell.width));
    const int height = static_cast<int>(std::trunc(cell.height));
    // The limit first, so that the preferred size is not held to the old one.
    cNativeSizes::set(getNativeMinimumSize(), width, height);
    cNativeSizes::set(model->getBounds()->getPreferredSize(), width, height);
}

zebPlatform::KitAttributedTitle cNativeImageButton::createAttributedTitle()
{
    zebPlatform::KitAttributedTitle title = cNativeButton::createAttributedTitle();
    title.hasShadow = true;
    // The float literals widen to double with their single-precision value: 0.6f becomes about
    // 0.60000002, not 0.6.
    title.shadowColor = {1.0, 1.0, 1.0, double(0.6f)};
    title.shadowOffset = {1.0, double(-1.1f)};
    return title;
}

void cNativeImageButton::drawBackgroundChanged(zebCore::cPropertyChangeEvent*)
{
    // Border before size, since the fitted size includes the bezel's room.
    updateBordered(getButtonView());
    sizeToFit(getButtonView());
}

void cNativeImageButton::imageSetChanged(zebCore::cPropertyChangeEvent*)
{
    // The pictures are kit objects, made on the main thread: a button built elsewhere (the
    // start-up thread) loads them when its view is made.
    if (!zebCore::cSystem::isMainThread())
        return;
    loadImages();
    sizeToFit(getButtonView());
}

void cNativeImageButton::textAlignmentChanged(zebCore::cPropertyChangeEvent*)
{
    updateImagePosition(getButtonView());
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeImageButton, ZEB_NO_FACTORY, zebUI::cNativeButton, zebUI::cImageButtonListener)
