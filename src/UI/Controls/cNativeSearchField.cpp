/*
 * Builds the kit search field for a text field peer and fits the model's size limits to what the
 * view's cell reports; later text and placeholder changes go through the inherited listeners.
 */
#include "UI/Controls/cNativeSearchField.h"

#include <cmath>

#include "Platform/Kit/KitTextField.h"
#include "UI/Controls/cMacControlTextDelegate.h"
#include "UI/Controls/cSearchField.h"

namespace zebUI {

cNativeSearchField::cNativeSearchField(cSearchField* field)
    : cNativeTextField(field)
{
}

cNativeSearchField::~cNativeSearchField() = default;

std::shared_ptr<zebPlatform::KitView> cNativeSearchField::createNativeView()
{
    cTextField* field = getTextField();
    if (field == nullptr)
        return nullptr;
    auto view = std::make_shared<zebPlatform::KitSearchField>(modelBoundsToFrame());
    view->setStringValue(field->getText()->toStdString());
    view->setDelegate(std::make_shared<cMacControlTextDelegate>(field));
    view->setPlaceholderString(field->getPlaceHolderText()->toStdString());
    // The cell is measured with text and placeholder already in place. Fractions are dropped, so a
    // cell of 80.6 by 22.4 gives 80 and 22.
    const zebPlatform::KitSize cell = view->cell()->cellSize();
    const int w = static_cast<int>(std::trunc(cell.width));
    const int h = static_cast<int>(std::trunc(cell.height));
    field->getBounds()->getPreferredSize()->setValue(1, h);
    const int minimum[2] = {w, h};
    getNativeMinimumSize()->setValues(minimum, 2);
    // Only the height is capped, so the field may grow wider than its cell.
    getNativeMaximumSize()->setValue(1, h);
    return view;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeSearchField, ZEB_NO_FACTORY, zebUI::cNativeTextField)
