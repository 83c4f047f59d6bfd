/*
 * Chooses the text colour of a row's cell and switches a list's light look with its colour model.
 */
#include "UI/Lists/cMacRowTextColor.h"

#include "Platform/Kit/KitTextField.h"
#include "Platform/Kit/KitTheme.h"

namespace zebUI {

void colorRowText(zebPlatform::KitCell& cell, zebPlatform::KitTableView& table, int row, cColorModel* model,
                  const zebCore::cObject* element)
{
    auto* text = dynamic_cast<zebPlatform::KitTextFieldCell*>(&cell);
    if (text == nullptr)
        return;
    const zebPlatform::KitTheme& theme = zebPlatform::KitTheme::current();
    const bool emphasized = cell.backgroundStyle() == zebPlatform::KitBackgroundStyle::EMPHASIZED;
    // Selection is tested before the model, so a model's colour never shows on a selected row.
    if (table.isRowSelected(row)) {
        text->setTextColor(emphasized ? theme.selectionText : theme.unfocusedSelectionText);
        return;
    }
    if (model == nullptr) {
        text->setTextColor(theme.text);
        return;
    }
    const zebMath::cColor4<float> color = model->getColor(element);
    // The model's fourth component is dropped: (1, 0, 0, 0.3) is drawn as (1, 0, 0, 1).
    text->setTextColor({color.x, color.y, color.z, 1.0});
}

void keepRowColorsLook(zebPlatform::KitView* list, cColorModel* model)
{
    // A null model turns the light look off again.
    if (list != nullptr)
        list->setKeepsLightLook(model != nullptr);
}

} // namespace zebUI
