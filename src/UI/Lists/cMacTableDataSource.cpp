/*
 * Supplies the table pane's cell values, writes check box clicks back, and reacts to selection
 * changes and header clicks. The data source and the delegate both turn a table column into an
 * index with columnIndexOf, and that index picks the descriptor as well as the value in the row.
 * objectValue fills mKept with pictures and progress bars, and forgetRow empties it row by row;
 * since the entries hold their rows, a row leaving the pane has to be passed to forgetRow to be
 * let go.
 */
#include "UI/Lists/cMacTableDataSource.h"

#include <charconv>
#include <string>

#include "Core/Application/cProgress.h"
#include "Core/Text/cString.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cIndeterminateBoolean.h"
#include "Math/Tuples/cColor.h"
#include "Platform/Kit/KitPicture.h"
#include "Platform/Kit/KitProgressIndicator.h"
#include "UI/Lists/MacTableProgressCell.h"
#include "UI/Lists/cNativeTablePane.h"
#include "UI/Lists/cSortDirectionType.h"
#include "UI/Lists/cTablePane.h"
#include "Utilities/Collections/cSortedList.h"

namespace zebUI {

// --- cMacTableDataSource ---------------------------------------------------------------------

cMacTableDataSource::cMacTableDataSource(cTablePane* tablePane)
    : mTablePane(tablePane)
{
}

cMacTableDataSource::~cMacTableDataSource()
{
    // Clearing goes through forgetRow so that progress bars stop and leave their superview. Each
    // call erases at least the first entry, so the loop ends.
    while (!mKept.empty())
        forgetRow(mKept.begin()->second.row.get());
}

int cMacTableDataSource::numberOfRowsInTableView(zebPlatform::KitTableView&)
{
    cTablePane* pane = mTablePane.get();
    cTablePane::tRows* rows = pane != nullptr ? pane->getRows() : nullptr;
    return rows != nullptr ? rows->size() : 0;
}

std::any cMacTableDataSource::objectValue(zebPlatform::KitTableView&, zebPlatform::KitTableColumn* column, int row)
{
    cTablePane* pane = mTablePane.get();
    zebCore::cRow* shown = pane != nullptr ? pane->getRowAt(row) : nullptr;
    const int index = columnIndexOf(column);
    cTableColumnDescriptor* descriptor = pane != nullptr ? pane->getColumnDescriptorAt(index) : nullptr;
    if (shown == nullptr || descriptor == nullptr)
        return {};
    zebCore::cObject* value = shown->getValue(index);
    const cTableColumnType* type = descriptor->getType();
    if (type == cTableColumnType::STRING_TYPE.get())
        return pane->getStringFormatter()->format(value).toStdString();
    if (type == cTableColumnType::CHECK_BOX_TYPE.get())
        return checkBoxState(value);
    if (type == cTableColumnType::COLOR_TYPE.get())
        return swatchColor(value);
    if (type == cTableColumnType::IMAGE_TYPE.get()) {
        // A kept picture is returned without looking its name up again, until forgetRow drops it.
        // A name that yields no picture is not kept and is looked up anew at each call.
        std::any kept = cachedObject(shown, index);
        if (kept.has_value())
            return kept;
        std::shared_ptr<const zebPlatform::KitPicture> picture = pictureNamed(value);
        if (!picture)
            return {};
        mKept[{shown, index}] = sKept{shown, picture};
        return picture;
    }
    if (type == cTableColumnType::PROGRESS_TYPE.get())
        return progressValue(shown, index, value);
    return {};
}

std::any cMacTableDataSource::progressValue(zebCore::cRow* row, int column, zebCore::cObject* value)
{
    std::shared_ptr<cMacTableProgressValue> progress;
    // The subscript adds an empty entry when there is none; the cast then gives null and the
    // branch below fills the entry. A picture kept at the same place fails the cast too and is
    // replaced.
    if (const auto* kept = std::any_cast<std::shared_ptr<cMacTableProgressValue>>(&mKept[{row, column}].object)) {
        progress = *kept;
    } else {
        progress = std::make_shared<cMacTableProgressValue>();
        progress->control = std::make_shared<zebPlatform::KitProgressIndicator>();
        progress->control->setControlSize(zebPlatform::KitControlSize::SMALL);
        mKept[{row, column}] = sKept{row, progress};
    }
    zebPlatform::KitProgressIndicator& indicator = *progress->control;
    // The same control is updated at each call, so a running animation carries on. A value that is
    // not a cProgress leaves the bar as it was.
    if (auto* current = dynamic_cast<zebCore::cProgress*>(value)) {
        if (current->getIndeterminate()->get()) {
            // A new bar is indeterminate already: it is the animation that must be started.
            if (!indicator.isIndeterminate())
                indicator.setIndeterminate(true);
            if (!indicator.isAnimating())
                indicator.startAnimation();
        } else {
            if (indicator.isIndeterminate()) {
                indicator.stopAnimation();
                indicator.setIndeterminate(false);
            }
            indicator.setMaxValue(current->getMaxValue()->get());
            indicator.setDoubleValue(current->getCurrentValue()->get());
        }
    }
    // The text is reset for other values, so that an earlier string does not stay with the cell.
    if (auto* text = value != nullptr && value->isInstanceOf(zebCore::cString::ZEB_CLASS)
                         ? dynamic_cast<zebCore::cString*>(value)
                         : nullptr)
        progress->string = text->toStdString();
    else
        progress->string.reset();
    return progress;
}

void cMacTableDataSource::setObjectValue(zebPlatform::KitTableView&, const std::any& value,
                                         zebPlatform::KitTableColumn* column, int row)
{
    cTablePane* pane = mTablePane.get();
    zebCore::cRow* shown = pane != nullptr ? pane->getRowAt(row) : nullptr;
    const int index = columnIndexOf(column);
    cTableColumnDescriptor* descriptor = pane != nullptr ? pane->getColumnDescriptorAt(index) : nullptr;
    // The state must arrive as exactly an int. Columns of other types take no edits here, whatever
    // value comes in.
    const auto* state = std::any_cast<int>(&value);
    if (shown == nullptr || descriptor == nullptr || state == nullptr ||
        descriptor->getType() != cTableColumnType::CHECK_BOX_TYPE.get())
        return;
    setCheckBox(shown->getValue(index), *state);
}

std::any cMacTableDataSource::cachedObject(zebCore::cRow* row, int column) const
{
    auto found = mKept.find({row, column});
    return found != mKept.end() ? found->second.object : std::any();
}

void cMacTableDataSource::forgetRow(zebCore::cRow* row)
{
    // Keys are ordered by row and then column, and INT_MIN is the lowest column, so this finds the
    // row's first entry. With entries (R, 0), (R, 2) and (S, 0), forgetting R visits the first two
    // and stops at S.
    auto it = mKept.lower_bound({row, INT_MIN});
    while (it != mKept.end() && it->first.first == row) {
        if (const auto* progress = std::any_cast<std::shared_ptr<cMacTableProgressValue>>(&it->second.object)) {
            (*progress)->control->stopAnimation();
            (*progress)->control->removeFromSuperview();
        }
        // The row may go with its entry: the entry leaves the map first.
        sKept kept = std::move(it->second);
        // The local entry holds the row until this pass ends. After that the loop only compares
        // the row's address and does not follow it.
        it = mKept.erase(it);
    }
}

// --- cMacTableViewDelegate -------------------------------------------------------------------

cMacTableViewDelegate::cMacTableViewDelegate(cTablePane* tablePane)
    : mTablePane(tablePane)
{
}

void cMacTableViewDelegate::willDisplayCell(zebPlatform::KitTableView&, zebPlatform::KitCell& cell,
                                            zebPlatform::KitTableColumn* column, int row)
{
    cTablePane* pane = mTablePane.get();
    // Without a row the cell keeps the enabled state it had.
    if (zebCore::cRow* shown = pane != nullptr ? pane->getRowAt(row) : nullptr)
        cell.setEnabled(shown->isColumnObjectEnabled(cMacTableDataSource::columnIndexOf(column)));
}

void cMacTableViewDelegate::tableViewSelectionDidChange(zebPlatform::KitTableView&)
{
    cTablePane* pane = mTablePane.get();
    if (auto* peer = dynamic_cast<cNativeTablePane*>(pane != nullptr ? pane->getNativeComponent() : nullptr))
        peer->updateSelectedRows();
}

void cMacTableViewDelegate::mouseDownInHeaderOfTableColumn(zebPlatform::KitTableView& table,
                                                           zebPlatform::KitTableColumn& column)
{
    using tSorted = zebUtilities::cSortedList<zebCore::cRow*>;
    cTablePane* pane = mTablePane.get();
    if (pane == nullptr)
        return;
    const int index = cMacTableDataSource::columnIndexOf(&column);
    cTableColumnDescriptor* clicked = pane->getColumnDescriptorAt(index);
    cTablePane::tRows* rows = pane->getRows();
    // Only a sorted list can be sorted by a header; with other rows the click changes neither
    // comparators nor indicators.
    if (rows == nullptr || !rows->isInstanceOf(tSorted::ZEB_CLASS) || clicked == nullptr || !clicked->isSortable())
        return;
    // The other columns stop sorting and lose their indicators.
    cTablePane::tDescriptors* descriptors = pane->getColumnDescriptors();
    for (int i = 0; i < descriptors->size(); ++i) {
        cTableColumnDescriptor* other = descriptors->get(i);
        if (other == nullptr || other == clicked || !other->isSortable() || other->getComparator() == nullptr)
            continue;
        // Clearing the direction also means that a later click on that column starts at ascending
        // again.
        other->getComparator()->getColumn()->set(-1);
        other->getComparator()->setSortDirection(nullptr);
    }
    // This runs over the table's columns, not the descriptors, so it also clears columns the loop
    // above skipped.
    for (const auto& shown : table.tableColumns())
        if (shown.get() != &column)
            table.setIndicatorImage(nullptr, shown.get());
    if (clicked->getComparator() == nullptr)
        clicked->setComparator(new cObjectTableComparator());
    cTableComparator* comparator = clicked->getComparator();
    comparator->getColumn()->set(index);
    const cSortDirectionType* direction = comparator->getSortDirection();
    // No direction yet gives ascending, ascending gives descending, and descending gives ascending
    // again.
    const bool descending = direction != nullptr && direction != cSortDirectionType::DESCENDING.get();
    comparator->setSortDirection(descending ? cSortDirectionType::DESCENDING.get() : cSortDirectionType::ASCENDING.get());
    table.setIndicatorImage(zebPlatform::KitPicture::named(descending ? cNativeTablePane::DESCENDING_INDICATOR
                                                                      : cNativeTablePane::ASCENDING_INDICATOR),
                            &column);
    auto* sorted = dynamic_cast<tSorted*>(rows);
    if (sorted == nullptr)
        return;
    // The comparator already carries its new column and direction, so a single sort is enough.
    sorted->setComparator(comparator);
    sorted->sort();
}

} // namespace zebUI
