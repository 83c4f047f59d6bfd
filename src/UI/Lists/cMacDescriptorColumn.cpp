#include "UI/Lists/cMacDescriptorColumn.h"

#include <string>

#include "Platform/Kit/KitButton.h"
#include "UI/Lists/MacTableColorCell.h"
#include "UI/Lists/MacTableProgressCell.h"
#include "UI/Lists/cTableColumnDescriptor.h"

namespace zebUI {

namespace {

// A column of fixed width, or of a width and a largest one (a negative minimum: none).
void setWidths(zebPlatform::KitTableColumn& column, double width, double minimum, double maximum)
{
    if (minimum >= 0)
        column.setMinWidth(minimum);
    column.setMaxWidth(maximum);
    column.setWidth(width);
}

} // namespace

std::shared_ptr<zebPlatform::KitTableColumn> makeDescriptorColumn(int place, cTableColumnDescriptor* descriptor,
                                                                  cTableRowSource* rows, bool progressBars)
{
    auto column = std::make_shared<zebPlatform::KitTableColumn>(std::to_string(place));
    const cTableColumnType* type = descriptor != nullptr ? descriptor->getType() : nullptr;
    if (type == cTableColumnType::CHECK_BOX_TYPE.get()) {
        auto cell = std::make_shared<zebPlatform::KitButtonCell>();
        cell->setButtonType(zebPlatform::KitButtonType::SWITCH);
        cell->setImagePosition(zebPlatform::KitImagePosition::IMAGE_ONLY);
        column->setDataCell(cell);
        setWidths(*column, 20, 20, 20);
    } else if (type == cTableColumnType::COLOR_TYPE.get()) {
        // The cell reaches the pane's rows and descriptors through the row source.
        auto cell = std::make_shared<MacTableColorCell>(rows);
        cell->setEditable(true);
        cell->setTarget(cell.get());
        cell->setAction(&zebPlatform::KitTarget::actionPerformed);
        column->setDataCell(cell);
        setWidths(*column, 20, -1, 20);
    } else if (type == cTableColumnType::IMAGE_TYPE.get()) {
        column->setDataCell(std::make_shared<zebPlatform::KitImageCell>());
        setWidths(*column, 23, -1, 23);
    } else if (type == cTableColumnType::PROGRESS_TYPE.get() && progressBars) {
        column->setDataCell(std::make_shared<MacTableProgressCell>());
        setWidths(*column, 100, 100, 100);
    } else {
        column->setEditable(false);
    }
    column->headerCell()->setStringValue(
        descriptor != nullptr && descriptor->getTitle() != nullptr ? descriptor->getTitle()->toStdString() : "");
    return column;
}

void removeAllColumns(zebPlatform::KitTableView& table)
{
    while (!table.tableColumns().empty())
        table.removeTableColumn(table.tableColumns().back().get());
}

} // namespace zebUI
