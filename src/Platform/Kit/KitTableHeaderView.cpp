/*
 * Draws the headers of a table's columns and turns a press on them into either a resize or a
 * report to the table. The column geometry comes from the table, so headers and columns line up
 * without a layout kept here. mouseDown gives the press its role, held in mResizing or mPressed
 * until mouseUp clears both; drags matter only to a resize. The table sets and clears mTableView,
 * and without a table the view draws an empty bar and ignores the mouse.
 */
#include "Platform/Kit/KitTableHeaderView.h"

#include <cmath>

#include "Platform/Kit/KitCursor.h"
#include "Platform/Kit/KitMetrics.h"
#include "Platform/Kit/KitPicture.h"
#include "Platform/Kit/KitTableColumn.h"
#include "Platform/Kit/KitTableView.h"
#include "Platform/Kit/KitTheme.h"

namespace zebPlatform {

KitTableHeaderView::KitTableHeaderView(const KitRect& frame)
    : KitView(frame)
{
}

int KitTableHeaderView::columnAtPoint(KitPoint point) const
{
    // Only x counts here: the table's columnAtPoint does not read y, and both views share the x
    // axis.
    return mTableView != nullptr ? mTableView->columnAtPoint({point.x, 0}) : -1;
}

KitRect KitTableHeaderView::headerRectOfColumn(int column) const
{
    if (mTableView == nullptr)
        return {};
    const KitRect r = mTableView->rectOfColumn(column);
    return {r.minX(), 0, r.size.width, bounds().size.height};
}

int KitTableHeaderView::resizableColumnAtPoint(KitPoint point) const
{
    if (mTableView == nullptr || !mTableView->allowsColumnResizing())
        return -1;
    const auto& columns = mTableView->tableColumns();
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        const double edge = headerRectOfColumn(i).maxX();
        // The grip reaches to both sides of the edge, so a point just inside the next column still
        // resizes this one. Where two grips overlap, the column further left wins.
        if (std::abs(point.x - edge) <= KitMetrics::TABLE_RESIZE_GRIP &&
            (columns[i]->resizingMask() & KitTableColumnResizing::USER_RESIZING) != 0 &&
            columns[i]->minWidth() < columns[i]->maxWidth())
            return i;
    }
    return -1;
}

void KitTableHeaderView::drawRect(KitGraphics& graphics, const KitRect& dirty)
{
    const KitTheme& theme = KitTheme::current();
    graphics.setFillColor(theme.viewBackground);
    graphics.fillRect(dirty);
    // The line below the header runs on past the last column (the view is flipped).
    graphics.setFillColor(theme.separator);
    graphics.fillRect({dirty.minX(), bounds().size.height - 1, dirty.size.width, 1});
    if (mTableView == nullptr)
        return;
    // The header is flipped: its cells draw upright in a y-up frame of their own.
    const auto& columns = mTableView->tableColumns();
    const double height = bounds().size.height;
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        const KitRect r = headerRectOfColumn(i);
        if (r.maxX() < dirty.minX() || r.minX() > dirty.maxX())
            continue;
        graphics.saveState();
        // With a height of 24, the cell's y 0 falls at 24 in the view, its bottom, and the cell's
        // 24 at 0.
        graphics.translate(0, height);
        graphics.scale(1, -1);
        columns[i]->headerCell()->drawHeader(graphics, {r.minX(), 0, r.size.width, height},
                                             mTableView->indicatorImage(columns[i].get()).get(), i == mPressed);
        graphics.restoreState();
    }
}

void KitTableHeaderView::mouseDown(const KitEvent& event)
{
    if (mTableView == nullptr)
        return;
    const KitPoint p = convertPointFromView(event.locationInWindow, nullptr);
    // The grip is tried first, since it lies over the columns too; a press that resizes never
    // reaches headerPressed.
    mResizing = resizableColumnAtPoint(p);
    if (mResizing >= 0) {
        mResizeStartX = p.x;
        mResizeStartWidth = mTableView->tableColumns()[mResizing]->width();
        return;
    }
    const int column = columnAtPoint(p);
    if (column < 0)
        return;
    mPressed = column;
    setNeedsDisplay(true);
    mTableView->headerPressed(column);
}

void KitTableHeaderView::mouseDragged(const KitEvent& event)
{
    if (mTableView == nullptr || mResizing < 0 || mResizing >= static_cast<int>(mTableView->tableColumns().size()))
        return;
    const KitPoint p = convertPointFromView(event.locationInWindow, nullptr);
    // Measured from the press and not from the last drag, so the edge meets the pointer again
    // after a limit held it back. A width of 100 pressed at x 200 and dragged to 230 becomes 130.
    mTableView->tableColumns()[mResizing]->setWidth(mResizeStartWidth + p.x - mResizeStartX);
}

void KitTableHeaderView::mouseUp(const KitEvent&)
{
    mResizing = -1;
    if (mPressed >= 0) {
        mPressed = -1;
        setNeedsDisplay(true);
    }
}

void KitTableHeaderView::resetCursorRects()
{
    if (mTableView == nullptr || !mTableView->allowsColumnResizing())
        return;
    const auto& columns = mTableView->tableColumns();
    const double height = bounds().size.height;
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        // The same conditions as in resizableColumnAtPoint, so the cursor changes where a press
        // would resize.
        if ((columns[i]->resizingMask() & KitTableColumnResizing::USER_RESIZING) == 0 ||
            columns[i]->minWidth() >= columns[i]->maxWidth())
            continue;
        const double edge = headerRectOfColumn(i).maxX();
        addCursorRect({edge - KitMetrics::TABLE_RESIZE_GRIP, 0, 2 * KitMetrics::TABLE_RESIZE_GRIP, height},
                      KitCursor::resizeLeftRightCursor());
    }
}

} // namespace zebPlatform
