#pragma once

#include "Core/Objects/cObject.h"
#include "Platform/Kit/KitTableView.h"
#include "UI/Lists/cColorModel.h"

namespace zebUI {

// Gives a row's text cell its colour: the selection's text colour on a selected row, else the
// colour model's colour of the row's element at full opacity, else the theme's text colour (a
// cell draws every row, so it never keeps another row's colour). Other cells are left as they
// are.
void colorRowText(zebPlatform::KitCell& cell, zebPlatform::KitTableView& table, int row, cColorModel* model,
                  const zebCore::cObject* element);

// A list whose rows a colour model colours keeps the light look those colours are made for:
// its background and selection too (the view is the list's outermost one, null is ignored).
void keepRowColorsLook(zebPlatform::KitView* list, cColorModel* model);

} // namespace zebUI
