#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Kit/KitProgressIndicator.h"
#include "Platform/Kit/KitTableView.h"

namespace zebUI {

// What a progress column's cell shows for one row: the row's progress bar (made once for the
// row and column), or, when the row gives a text, that text instead.
struct cMacTableProgressValue
{
    std::shared_ptr<zebPlatform::KitProgressIndicator> control;
    std::optional<std::string> string;
};

// The cell of a progress column: its value is a shared cMacTableProgressValue. With a text it
// takes its row's bar off the table and draws the text; without one it puts the bar on the
// table over the lower two thirds of the cell, where the bar draws itself.
class MacTableProgressCell : public zebPlatform::KitCell
{
public:
    MacTableProgressCell();

    void drawWithFrame(zebPlatform::KitGraphics& graphics, const zebPlatform::KitRect& frame,
                       zebPlatform::KitControl& view) override;
};

} // namespace zebUI
