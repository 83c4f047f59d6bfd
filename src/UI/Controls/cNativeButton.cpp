/*
 * Builds a kit button from a button model and keeps its title, colour and key equivalent in step
 * with it. createNativeView calls createButton, which copies the model's properties, installs the
 * action target and, if asked, calls sizeToFit to publish the minimum, maximum and preferred
 * sizes. Later changes arrive through the listener methods, which do nothing while there is no
 * view. The frame, title and fitting steps are virtual, so a subclass can supply its own. Button
 * type and bezel style are read when a view is created, so they must be set before that.
 */
#include "UI/Controls/cNativeButton.h"

#include <cmath>

#include "Platform/Kit/KitMetrics.h"
#include "UI/Controls/cButton.h"
#include "UI/Controls/cMacActionTarget.h"
#include "UI/Controls/cNativeColor.h"
#include "UI/Controls/cNativeSizes.h"
#include "UI/Controls/cStandardButtonType.h"
#include "UI/Controls/cStopProgressButton.h"

namespace zebUI {

using zebPlatform::KitMetrics;

cNativeButton::cNativeButton(cButton* button)
    : cNativeComponent(button, false)
{
    setButton(button);
    setTextListenerEnabled(true);
    setTextColorListenerEnabled(true);
    setFocusedListenerEnabled(true);
}

cNativeButton::~cNativeButton()
{
    dropTarget();
}

void cNativeButton::dropTarget()
{
    if (auto* view = getButtonView()) {
        view->setTarget(nullptr);
        view->setAction(nullptr);
    }
}

zebPlatform::KitButton* cNativeButton::getButtonView() const
{
    // The cast yields null both without a view and for a view of another kind, so callers test the
    // result.
    return dynamic_cast<zebPlatform::KitButton*>(getNativeView().get());
}

std::shared_ptr<zebPlatform::KitView> cNativeButton::createNativeView()
{
    return createButton(true);
}

zebPlatform::KitRect cNativeButton::bezelFrame() const
{
    // The base version is named explicitly because modelBoundsToFrame here calls bezelFrame; a
    // virtual call would recurse without end.
    const zebPlatform::KitRect f = cNativeComponent::modelBoundsToFrame();
    // The origin moves out by the left and bottom insets and the size grows by both sides: with 5
    // on the left and right, x 10 and width 100 would become 5 and 110.
    return {f.minX() - KitMetrics::BEZEL_INSET_LEFT, f.minY() - KitMetrics::BEZEL_INSET_BOTTOM,
            f.size.width + KitMetrics::BEZEL_INSET_LEFT + KitMetrics::BEZEL_INSET_RIGHT,
            f.size.height + KitMetrics::BEZEL_INSET_BOTTOM + KitMetrics::BEZEL_INSET_TOP};
}

zebPlatform::KitRect cNativeButton::modelBoundsToFrame() const
{
    return bezelFrame();
}

std::shared_ptr<zebPlatform::KitButton> cNativeButton::createButton(const bool& fit)
{
    cButton* model = getButton();
    auto view = std::make_shared<zebPlatform::KitButton>(modelBoundsToFrame());
    view->setButtonType(mButtonType);
    view->setBezelStyle(mBezelStyle);
    view->setAttributedTitle(createAttributedTitle());
    if (model != nullptr) {
        view->setEnabled(model->cComponent::getEnabled()->get());
        view->setToolTip(model->getToolTipText()->toStdString());
        if (model->getFocused()->get())
            view->setKeyEquivalent("\r");
        view->setTarget(
            std::make_shared<cMacActionTarget<cMacActionEventProducerTarget>>(static_cast<cActionEventProducer*>(model)));
        view->setAction(&zebPlatform::KitTarget::actionPerformed);
    }
    if (fit)
        sizeToFit(view.get());
    return view;
}

void cNativeButton::sizeToFit(zebPlatform::KitButton* button)
{
    cButton* model = getButton();
    if (button == nullptr || model == nullptr)
        return;
    button->sizeToFit();
    // A fraction is cut off, so 75.8 gives 75; the height is the fixed push-button height, not the
    // cell's.
    const int width = static_cast<int>(std::trunc(button->cell()->cellSize().width));
    const int height = static_cast<int>(KitMetrics::PUSH_BUTTON_HEIGHT);
    // The limits first, so that the preferred size is not held to the old ones.
    cNativeSizes::set(getNativeMinimumSize(), width, height);
    // Only the height is capped, so a layout may still make the button wider than its title.
    cNativeSizes::setHeight(getNativeMaximumSize(), height);
    cNativeSizes::set(model->getBounds()->getPreferredSize(), width, height);
}

zebPlatform::KitAttributedTitle cNativeButton::createAttributedTitle()
{
    zebPlatform::KitAttributedTitle title;
    cButton* model = getButton();
    if (model == nullptr)
        return title;
    title.text = model->getText()->toStdString();
    if (const auto* c = model->getTextColor()) {
        title.hasColor = true;
        title.color = kitColorOf(*c);
    }
    if (isTitleCentered()) {
        title.hasAlignment = true;
        title.alignment = zebPlatform::KitTextAlignment::CENTER;
    }
    return title;
}

void cNativeButton::textChanged(zebCore::cPropertyChangeEvent*)
{
    if (auto* view = getButtonView()) {
        view->setAttributedTitle(createAttributedTitle());
        view->setFrame(modelBoundsToFrame());
    }
}

void cNativeButton::textColorChanged(zebCore::cPropertyChangeEvent* event)
{
    // The colour is part of the attributed title, so the title is rebuilt.
    textChanged(event);
}

void cNativeButton::focusedChanged(zebCore::cPropertyChangeEvent*)
{
    cButton* model = getButton();
    if (auto* view = getButtonView(); view != nullptr && model != nullptr)
        view->setKeyEquivalent(model->getFocused()->get() ? "\r" : "");
}

cComponent* cNativeButton::createStandardButton(const cStandardButtonType* type)
{
    if (type == nullptr)
        return nullptr;
    // Types are compared by address, so only the shared instances match; a type that matches none
    // of them ends in null.
    if (type == cStandardButtonType::OK.get() || type == cStandardButtonType::CANCEL.get() ||
        type == cStandardButtonType::BROWSE.get() || type == cStandardButtonType::APPLY.get()) {
        zebTypes::tPointer<zebCore::cString> text(type->getText());
        auto* button = new cButton(text.get());
        // Equal minimum and maximum fix the button at 82 x 32, however long its text is.
        button->setUserMaximumSize(new zebMath::cDimension2<int>(82, 32));
        button->setUserMinimumSize(new zebMath::cDimension2<int>(82, 32));
        return button;
    }
    if (type == cStandardButtonType::STOP_LIGHT.get())
        return new cStopProgressButton(true);
    if (type == cStandardButtonType::STOP_DARK.get())
        return new cStopProgressButton(false);
    return nullptr;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeButton, ZEB_NO_FACTORY, zebUI::cNativeComponent, zebUI::cButtonListener)
