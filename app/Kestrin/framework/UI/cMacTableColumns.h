#pragma once

#include <any>
#include <memory>
#include <string>

#include "Platform/Kit/KitTableView.h"

namespace zebCore {
class cObject;
}

namespace zebUI {

class cTableColumn;
class cTablePane;

// What the installer framework's two table peers share: the view's columns built from the
// pane's, one per column with its identifier the column's index, and the pane column a view
// column stands for.

// Removes the view's columns, last first, then adds one per pane column (none for a pane
// without columns, and then no sizing to fit).
void rebuildTablePaneColumns(zebPlatform::KitTableView& view, cTablePane* pane);
// The pane column a view column stands for (its identifier read as an index), or null when
// the identifier names none (a column removed after the view was built).
cTableColumn* tablePaneColumnOf(cTablePane* pane, const zebPlatform::KitTableColumn* column);
// A check box's value as the view shows it, and a three-state value (0, 1, 2) as the view
// shows it (off, on, mixed).
std::any checkBoxValue(bool on);
std::any threeStateValue(int state);
// The integer a cell's new value carries (a click's state), or `fallback` for another value.
int intValueOf(const std::any& value, int fallback);

} // namespace zebUI
