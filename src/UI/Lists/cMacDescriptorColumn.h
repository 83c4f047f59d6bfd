#pragma once

#include <memory>

#include "Platform/Kit/KitTableView.h"
#include "UI/Lists/cTableRowSource.h"

namespace zebUI {

class cTableColumnDescriptor;

// The column of the table and tree-table peers for the descriptor at a place among the pane's
// descriptors: the place's decimal text as identifier, the descriptor's title in the header and
// a cell and widths by the descriptor's type (a check box; a colour swatch serving the pane's
// rows; a picture; a progress bar where the peer shows them; otherwise the standard text
// cell, not editable).
std::shared_ptr<zebPlatform::KitTableColumn> makeDescriptorColumn(int place, cTableColumnDescriptor* descriptor,
                                                                  cTableRowSource* rows, bool progressBars);
// Removes every column of a table, the last first.
void removeAllColumns(zebPlatform::KitTableView& table);

} // namespace zebUI
