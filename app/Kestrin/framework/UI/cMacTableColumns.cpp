/*
 * Builds a table view's columns from a pane's, choosing the cell by the column's kind, and
 * translates between the two sides afterwards. The link is the identifier: a view column is
 * numbered as it is added, and tablePaneColumnOf reads that number back as an index into the
 * pane's columns. The value functions turn check states into kit cell states and read an int out
 * of what a cell hands back.
 */
#include "Kestrin/framework/UI/cMacTableColumns.h"

#include <charconv>

#include "Kestrin/framework/UI/MacImageButtonCell.h"
#include "Kestrin/framework/UI/cTableColumn.h"
#include "Kestrin/framework/UI/cTablePane.h"
#include "Platform/Kit/KitButton.h"
#include "UI/Controls/cImageButtonImageSet.h"
#include "UI/Controls/cImageToggleButtonImageSet.h"

namespace zebUI {

namespace {

// With minimum and maximum equal, sizing the table to fit cannot change the width.
void fixWidth(zebPlatform::KitTableColumn& column, double width)
{
    column.setMinWidth(width);
    column.setMaxWidth(width);
    column.setWidth(width);
}

// The width of an image set's picture for a state plus room either side; the plain width when
// the set has no picture there.
double imageWidth(const std::shared_ptr<const zebPlatform::KitPicture>& picture, double plain)
{
    // A picture 16 points wide gives 20, which leaves 2 on each side.
    return picture ? picture->size().width + 4 : plain;
}

std::shared_ptr<zebPlatform::KitTableColumn> makeColumn(int place, cTableColumn* column)
{
    auto view = std::make_shared<zebPlatform::KitTableColumn>(std::to_string(place));
    const int kind = column->getKind();
    if (kind == CHECK_BOX || kind == TRI_STATE_CHECK_BOX) {
        std::shared_ptr<zebPlatform::KitButtonCell> cell;
        double width = 20;
        if (cImageToggleButtonImageSet* images = column->getToggleImageSet()) {
            auto imageCell = std::make_shared<MacImageToggleButtonCell>(images);
            // The unchecked picture sets the width for all states, since the column is not resized
            // when a box changes.
            width = imageWidth(imageCell->pictureFor(cImageToggleButtonImageSetType::UNCHECKED_IMAGE.get()), 20);
            cell = imageCell;
        } else {
            cell = std::make_shared<zebPlatform::KitButtonCell>();
        }
        cell->setButtonType(zebPlatform::KitButtonType::SWITCH);
        cell->setEnabled(true);
        cell->setImagePosition(zebPlatform::KitImagePosition::IMAGE_ONLY);
        // A plain check box has only a bool behind it, so the mixed state is left to the
        // three-state kind.
        cell->setAllowsMixedState(kind == TRI_STATE_CHECK_BOX);
        view->setDataCell(cell);
        fixWidth(*view, width);
        view->setEditable(true);
    } else if (kind == BUTTON) {
        if (cImageButtonImageSet* images = column->getButtonImageSet()) {
            auto cell = std::make_shared<MacImageButtonCell>(images);
            cell->setButtonType(zebPlatform::KitButtonType::MOMENTARY_CHANGE);
            cell->setBordered(false);
            cell->setEnabled(true);
            cell->setImagePosition(zebPlatform::KitImagePosition::IMAGE_ONLY);
            fixWidth(*view, imageWidth(cell->pictureFor(cImageButtonImageSetType::UP_IMAGE.get()), 82));
            view->setDataCell(cell);
        } else {
            auto cell = std::make_shared<zebPlatform::KitButtonCell>();
            cell->setButtonType(zebPlatform::KitButtonType::MOMENTARY_PUSH_IN);
            cell->setEnabled(true);
            cell->setImagePosition(zebPlatform::KitImagePosition::IMAGE_ONLY);
            view->setDataCell(cell);
            // Its own width, which the table's sharing of its room leaves alone.
            view->setResizingMask(zebPlatform::KitTableColumnResizing::USER_RESIZING);
            view->setWidth(82);
        }
        view->setEditable(false);
    } else if (kind == TEXT) {
        auto cell = std::make_shared<KTVerticallyAlignedTextFieldCell>();
        cell->setVerticalAlignment(KTVerticallyAlignedTextFieldCell::CENTER);
        view->setDataCell(cell);
        view->setEditable(false);
    } else {
        // Other kinds, such as a custom view, keep the cell the new column came with.
        view->setEditable(false);
    }
    if (column->getTitle() != nullptr)
        view->headerCell()->setStringValue(column->getTitle()->toStdString());
    return view;
}

} // namespace

void rebuildTablePaneColumns(zebPlatform::KitTableView& view, cTablePane* pane)
{
    // The list is read anew each round because a removal shortens it.
    while (!view.tableColumns().empty())
        view.removeTableColumn(view.tableColumns().back().get());
    cTablePane::tColumns* columns = pane != nullptr ? pane->getColumns() : nullptr;
    if (columns == nullptr || columns->size() < 1)
        return;
    for (int i = 0; i < columns->size(); ++i)
        if (cTableColumn* column = columns->get(i))
            view.addTableColumn(makeColumn(static_cast<int>(view.tableColumns().size()), column));
    // Done once, after the last column is in, because the room is shared among them.
    view.sizeToFit();
}

cTableColumn* tablePaneColumnOf(cTablePane* pane, const zebPlatform::KitTableColumn* column)
{
    if (pane == nullptr || column == nullptr)
        return nullptr;
    const std::string& identifier = column->identifier();
    int index = -1;
    const auto [end, error] = std::from_chars(identifier.data(), identifier.data() + identifier.size(), index);
    // The whole identifier must be a number: "3x" stops at the x and is refused, and an empty one
    // is an error. "-1" parses, but the range check below turns it away.
    if (error != std::errc() || end != identifier.data() + identifier.size())
        return nullptr;
    cTablePane::tColumns* columns = pane->getColumns();
    return index >= 0 && index < columns->size() ? columns->get(index) : nullptr;
}

std::any checkBoxValue(bool on)
{
    return on ? zebPlatform::KitCellState::ON : zebPlatform::KitCellState::OFF;
}

std::any threeStateValue(int state)
{
    // The pane's number for mixed is 2, while a click brings back -1, which the data source's
    // setObjectValue turns into 2 again. Unknown numbers show as off.
    switch (state) {
    case 1: return zebPlatform::KitCellState::ON;
    case 2: return zebPlatform::KitCellState::MIXED;
    default: return zebPlatform::KitCellState::OFF;
    }
}

int intValueOf(const std::any& value, int fallback)
{
    // The pointer form of any_cast answers null instead of throwing, and it matches the exact type
    // only, so each type is tried in turn. An empty value or a string ends at the fallback.
    if (const auto* number = std::any_cast<int>(&value))
        return *number;
    if (const auto* flag = std::any_cast<bool>(&value))
        return *flag ? 1 : 0;
    // Cuts towards zero, so 1.9 gives 1.
    if (const auto* real = std::any_cast<double>(&value))
        return static_cast<int>(*real);
    return fallback;
}

} // namespace zebUI
