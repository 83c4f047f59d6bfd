/*
 * Keeps a kit text field in step with its model. createNativeView copies the model's state into a
 * new view, and from then on each listener method copies the one property that changed. These
 * methods also cope with there being no view or no model, and then leave the view alone. Edits
 * come back through the delegate, and clipboard commands go to the view's field editor, looked up
 * afresh for each command.
 */
#include "UI/Controls/cNativeTextField.h"

#include <cmath>

#include "Platform/Kit/KitMetrics.h"
#include "Platform/Kit/KitPasteboard.h"
#include "UI/Controls/cMacControlTextDelegate.h"
#include "UI/Controls/cMacTextField.h"
#include "UI/Controls/cTextField.h"

namespace zebUI {

cNativeTextField::cNativeTextField(cTextField* field)
    : cNativeComponent(field, false)
{
    setTextField(field);
    setEnabledListenerEnabled(true);
    setTextListenerEnabled(true);
    setPlaceHolderTextListenerEnabled(true);
    setDragDropOptionsListenerEnabled(true);
    setLineBreakModeListenerEnabled(true);
}

cNativeTextField::~cNativeTextField()
{
    setTextField(nullptr);
}

zebPlatform::KitTextField* cNativeTextField::textFieldView() const
{
    return dynamic_cast<zebPlatform::KitTextField*>(getNativeView().get());
}

zebPlatform::KitFieldEditor* cNativeTextField::currentEditor() const
{
    zebPlatform::KitTextField* view = textFieldView();
    // Null has two causes, no view or no editing under way, and callers treat both alike by doing
    // nothing.
    return view != nullptr ? view->currentEditor() : nullptr;
}

std::shared_ptr<zebPlatform::KitView> cNativeTextField::createNativeView()
{
    cTextField* field = getTextField();
    if (field == nullptr)
        return nullptr;
    auto view = std::make_shared<cMacTextField>(field, modelBoundsToFrame());
    view->setStringValue(field->getText()->toStdString());
    view->setPlaceholderString(field->getPlaceHolderText()->toStdString());
    // Read once so that the two flags set from it agree.
    const bool enabled = field->getEnabled()->get();
    view->setEditable(enabled);
    view->setEnabled(enabled);
    view->setDelegate(std::make_shared<cMacControlTextDelegate>(field));
    const int height = static_cast<int>(zebPlatform::KitMetrics::SINGLE_LINE_HEIGHT);
    // Index 1 is the height. Preferred, minimum and maximum all get the same value, which fixes
    // it; index 0 is not written, so the width stays free.
    field->getBounds()->getPreferredSize()->setValue(1, height);
    getNativeMinimumSize()->setValue(1, height);
    getNativeMaximumSize()->setValue(1, height);
    // The view is passed in because it has not been returned yet, so getNativeView cannot be
    // relied on to give it.
    updateDraggedTypes(view.get());
    view->textFieldCell()->setLineBreakMode(
        static_cast<zebPlatform::KitLineBreakMode>(cLineBreakModeType::getNativeLineBreakMode(field->getLineBreakMode())));
    return view;
}

void cNativeTextField::enabledChanged(zebCore::cPropertyChangeEvent* event)
{
    if (zebPlatform::KitTextField* view = textFieldView())
        if (cTextField* field = getTextField())
            view->setEditable(field->getEnabled()->get());
    cNativeComponent::enabledChanged(event);
}

void cNativeTextField::cut()
{
    // The editor exists only while the field is being edited, so it is fetched for each command
    // and not stored.
    if (zebPlatform::KitFieldEditor* editor = currentEditor())
        editor->cut();
}

void cNativeTextField::copy()
{
    if (zebPlatform::KitFieldEditor* editor = currentEditor())
        editor->copy();
}

void cNativeTextField::paste()
{
    if (zebPlatform::KitFieldEditor* editor = currentEditor())
        editor->paste();
}

void cNativeTextField::selectAll()
{
    if (zebPlatform::KitFieldEditor* editor = currentEditor())
        editor->selectAll();
}

void cNativeTextField::textChanged(zebCore::cPropertyChangeEvent*)
{
    zebPlatform::KitTextField* view = textFieldView();
    cTextField* field = getTextField();
    if (view == nullptr || field == nullptr)
        return;
    view->setStringValue(field->getText()->toStdString());
    // Measured after the new string is set, so the width is that of the new text. A cell 57.9 wide
    // gives a preferred width of 57, and the height set at creation is kept.
    const double width = view->cell()->cellSize().width;
    field->getBounds()->getPreferredSize()->setValue(0, static_cast<int>(std::trunc(width)));
}

void cNativeTextField::placeHolderTextChanged(zebCore::cPropertyChangeEvent*)
{
    zebPlatform::KitTextField* view = textFieldView();
    if (view != nullptr && getTextField() != nullptr)
        view->setPlaceholderString(getTextField()->getPlaceHolderText()->toStdString());
}

void cNativeTextField::dragDropOptionsChanged(zebCore::cPropertyChangeEvent*)
{
    // May pass null while there is no view; updateDraggedTypes tests for that.
    updateDraggedTypes(getNativeView().get());
}

void cNativeTextField::updateDraggedTypes(zebPlatform::KitView* view)
{
    cTextField* field = getTextField();
    if (view == nullptr || field == nullptr)
        return;
    // Only the presence of options counts, not what they hold. Clearing them withdraws the
    // registration, so the view stops taking files.
    if (field->getDragDropOptions() == nullptr)
        view->unregisterDraggedTypes();
    else
        view->registerForDraggedTypes({zebPlatform::KitPasteboardType::FILENAMES});
}

void cNativeTextField::lineBreakModeChanged(zebCore::cPropertyChangeEvent*)
{
    zebPlatform::KitTextField* view = textFieldView();
    // The model's mode is turned into a number and cast, here as at creation, so
    // getNativeLineBreakMode must return values that KitLineBreakMode defines.
    if (view != nullptr && getTextField() != nullptr)
        view->textFieldCell()->setLineBreakMode(static_cast<zebPlatform::KitLineBreakMode>(
            cLineBreakModeType::getNativeLineBreakMode(getTextField()->getLineBreakMode())));
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeTextField, ZEB_NO_FACTORY, zebUI::cNativeComponent, zebUI::cClipboard,
                 zebUI::cTextFieldListener)
