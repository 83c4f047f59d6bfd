/*
 * Mirrors a label model on a text field that the user cannot edit or select. An update method
 * reads its property from the model and sets it on the view it is given; createNativeView runs
 * them on the new view, and the change handlers run the matching one on the current view. A text
 * change also leads to a new measurement, which feeds the layout's size limits unless the label
 * wraps. The view is passed in because getNativeView does not yet return it during creation.
 */
#include "UI/Controls/cNativeLabel.h"

#include <climits>
#include <cmath>

#include "UI/Controls/cLabel.h"
#include "UI/Controls/cMacLabel.h"

namespace zebUI {

cNativeLabel::cNativeLabel(cLabel* label)
    : cNativeComponent(label, false)
{
    setLocationListenerEnabled(true);
    cComponentListener::setSizeListenerEnabled(true);
    setTextListenerEnabled(true);
    setHorizontalTextAlignmentListenerEnabled(true);
    setVerticalTextAlignmentListenerEnabled(true);
    setTextColorListenerEnabled(true);
    setTransparentBackgroundEnabledListenerEnabled(true);
    setTextWrapEnabledListenerEnabled(true);
    setLabel(label);
}

cNativeLabel::~cNativeLabel()
{
    setLabel(nullptr);
}

cMacLabel* cNativeLabel::labelView() const
{
    // Null without a view or with one of another kind; the update methods take that null and
    // return.
    return dynamic_cast<cMacLabel*>(getNativeView().get());
}

std::shared_ptr<zebPlatform::KitView> cNativeLabel::createNativeView()
{
    cLabel* label = getLabel();
    if (label == nullptr)
        return nullptr;
    auto view = std::make_shared<cMacLabel>(label, modelBoundsToFrame());
    view->setEditable(false);
    view->setSelectable(false);
    view->setBordered(false);
    cMacVerticallyAlignedTextFieldCell* cell = view->labelCell();
    // Starting values for one-line text; updateTextWrap below sets wrapping and line break again
    // from the model.
    cell->setWraps(false);
    cell->setScrollable(false);
    cell->setLineBreakMode(zebPlatform::KitLineBreakMode::TRUNCATING_TAIL);
    updateHorizontalTextAlignment(view.get());
    updateVerticalTextAlignment(view.get());
    applyFont(view.get());
    updateTransparentBackground(view.get());
    updateTextWrap(view.get());
    updateTextColor(view.get());
    // Text goes last because updateText measures the view: with the font not yet applied, the size
    // would belong to another font.
    updateText(view.get());
    return view;
}

void cNativeLabel::textChanged(zebCore::cPropertyChangeEvent*) { updateText(labelView()); }
void cNativeLabel::textColorChanged(zebCore::cPropertyChangeEvent*) { updateTextColor(labelView()); }
void cNativeLabel::horizontalTextAlignmentChanged(zebCore::cPropertyChangeEvent*)
{
    updateHorizontalTextAlignment(labelView());
}
void cNativeLabel::verticalTextAlignmentChanged(zebCore::cPropertyChangeEvent*)
{
    updateVerticalTextAlignment(labelView());
}
void cNativeLabel::transparentBackgroundEnabledChanged(zebCore::cPropertyChangeEvent*)
{
    updateTransparentBackground(labelView());
}
void cNativeLabel::textWrapEnabledChanged(zebCore::cPropertyChangeEvent*) { updateTextWrap(labelView()); }

void cNativeLabel::updateHorizontalTextAlignment(cMacLabel* view)
{
    cLabel* label = getLabel();
    if (view == nullptr || label == nullptr)
        return;
    // Types are compared by address. A value that matches none of the three leaves the view's
    // alignment as it is.
    const cHorizontalAlignmentType* alignment = label->getHorizontalTextAlignment();
    if (alignment == cHorizontalAlignmentType::LEFT.get())
        view->setAlignment(zebPlatform::KitTextAlignment::LEFT);
    else if (alignment == cHorizontalAlignmentType::CENTER.get())
        view->setAlignment(zebPlatform::KitTextAlignment::CENTER);
    else if (alignment == cHorizontalAlignmentType::RIGHT.get())
        view->setAlignment(zebPlatform::KitTextAlignment::RIGHT);
}

void cNativeLabel::updateVerticalTextAlignment(cMacLabel* view)
{
    cLabel* label = getLabel();
    if (view == nullptr || label == nullptr)
        return;
    const cVerticalAlignmentType* alignment = label->getVerticalTextAlignment();
    if (alignment == cVerticalAlignmentType::TOP.get())
        view->labelCell()->setVerticalAlignment(cMacVerticallyAlignedTextFieldCell::TOP);
    else if (alignment == cVerticalAlignmentType::CENTER.get())
        view->labelCell()->setVerticalAlignment(cMacVerticallyAlignedTextFieldCell::CENTER);
    else if (alignment == cVerticalAlignmentType::BOTTOM.get())
        view->labelCell()->setVerticalAlignment(cMacVerticallyAlignedTextFieldCell::BOTTOM);
}

void cNativeLabel::applyFont(cMacLabel* view)
{
    applyFontTo(view);
}

void cNativeLabel::updateSizeToFit(cMacLabel* view)
{
    cLabel* label = getLabel();
    // A wrapping label is left out, since its height depends on the width the layout gives it.
    if (view == nullptr || label == nullptr || label->getTextWrapEnabled()->get())
        return;
    // This resizes the view to its text, so an installed view takes its frame from the model again
    // at the end.
    view->sizeToFit();
    const zebPlatform::KitSize cell = view->cell()->cellSize();
    const int size[2] = {static_cast<int>(std::trunc(cell.width)), static_cast<int>(std::trunc(cell.height))};
    const int unlimited[2] = {INT_MAX, INT_MAX};
    // Both limits come before the preferred size, so that it is not held to old ones. A cell of
    // 40.9 by 17.2 gives a minimum and preferred size of 40 by 17.
    getNativeMaximumSize()->setValues(unlimited, 2);
    getNativeMinimumSize()->setValues(size, 2);
    label->getBounds()->getPreferredSize()->setValues(size, 2);
    // Not yet while the view is being made: the peer base frames it then.
    if (const auto& current = getNativeView())
        current->setFrame(modelBoundsToFrame());
}

void cNativeLabel::updateText(cMacLabel* view)
{
    cLabel* label = getLabel();
    if (view == nullptr || label == nullptr)
        return;
    view->setStringValue(label->getText()->toStdString());
    // Called once the new string is in, or the size would be that of the old text.
    updateSizeToFit(view);
}

void cNativeLabel::updateTextColor(cMacLabel* view)
{
    cLabel* label = getLabel();
    if (view == nullptr || label == nullptr)
        return;
    const zebMath::cColor3<int>* color = label->getTextColor();
    // Dividing by 255.0 keeps the fraction: 128 becomes about 0.502, where integer division would
    // give 0. Alpha is fixed at 1.
    view->setTextColor({color->x / 255.0, color->y / 255.0, color->z / 255.0, 1.0});
}

void cNativeLabel::updateTransparentBackground(cMacLabel* view)
{
    cLabel* label = getLabel();
    // The senses are opposite: a transparent label is a view that draws no background.
    if (view != nullptr && label != nullptr)
        view->setDrawsBackground(!label->getTransparentBackgroundEnabled()->get());
}

void cNativeLabel::updateTextWrap(cMacLabel* view)
{
    cLabel* label = getLabel();
    if (view == nullptr || label == nullptr)
        return;
    const bool wraps = label->getTextWrapEnabled()->get();
    // Wrapping and line break mode change together: a wrapped label breaks between words, an
    // unwrapped one is shortened at its end.
    view->labelCell()->setWraps(wraps);
    view->labelCell()->setLineBreakMode(wraps ? zebPlatform::KitLineBreakMode::WORD_WRAPPING
                                              : zebPlatform::KitLineBreakMode::TRUNCATING_TAIL);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeLabel, ZEB_NO_FACTORY, zebUI::cNativeComponent, zebUI::cLabelListener)
