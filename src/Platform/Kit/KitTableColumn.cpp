/*
 * Draws a column's header and keeps the column's width inside its limits. The setters pass on what
 * has an effect: a changed width reaches the table through columnDidResize, so that it lays itself
 * out again, while a new data cell only makes it redraw. A column without a table takes the same
 * settings and tells nobody. Where the limits contradict each other, the minimum wins.
 */
#include "Platform/Kit/KitTableColumn.h"

#include <algorithm>
#include <cmath>

#include "Platform/Kit/KitControlDrawing.h"
#include "Platform/Kit/KitMetrics.h"
#include "Platform/Kit/KitPicture.h"
#include "Platform/Kit/KitTableView.h"
#include "Platform/Kit/KitTheme.h"

namespace zebPlatform {

// --- KitTableHeaderCell ----------------------------------------------------------------------

KitTableHeaderCell::KitTableHeaderCell() = default;

void KitTableHeaderCell::drawHeader(KitGraphics& graphics, const KitRect& frame, const KitPicture* indicator,
                                    bool pressed)
{
    // As the desktop's list headers: on the list's own colour, a line below and between the
    // columns, the titles bold and dimmed.
    const KitTheme& theme = KitTheme::current();
    graphics.setFillColor(pressed ? KitTheme::mix(theme.viewBackground, theme.controlBorder, 0.35) : theme.viewBackground);
    graphics.fillRect(frame);
    graphics.setFillColor(theme.separator);
    graphics.fillRect({frame.minX(), frame.minY(), frame.size.width, 1});
    graphics.fillRect({frame.maxX() - 1, frame.minY(), 1, frame.size.height});
    const double inset = KitMetrics::TABLE_TEXT_INSET + 2;
    double right = frame.maxX() - inset;
    if (indicator != nullptr) {
        const KitSize size = indicator->size();
        // The indicator is centred in height and put on whole coordinates. The title's room then
        // ends an inset to its left, and is held at zero in a column too narrow for both.
        const KitRect place{std::round(right - size.width), std::round(frame.minY() + (frame.size.height - size.height) / 2),
                            size.width, size.height};
        const KitColor tint = theme.secondaryText;
        indicator->draw(graphics, place, 1, &tint);
        right = place.minX() - inset;
    }
    KitFont bold = font();
    bold.bold = true;
    KitControlDrawing::drawTitle(graphics, stringValue(),
                                 {frame.minX() + inset, frame.minY(), std::max(0.0, right - frame.minX() - inset),
                                  frame.size.height},
                                 bold, isEnabled() ? theme.secondaryText : theme.disabledText,
                                 KitControlDrawing::Alignment::LEFT);
}

// --- KitTableColumn --------------------------------------------------------------------------

KitTableColumn::KitTableColumn(std::string identifier)
    : mIdentifier(std::move(identifier))
    , mWidth(KitMetrics::TABLE_COLUMN_WIDTH)
    , mMinWidth(KitMetrics::TABLE_COLUMN_MINIMUM_WIDTH)
    , mMaxWidth(1e6)
    , mHeaderCell(std::make_shared<KitTableHeaderCell>())
    , mDataCell(KitTableView::makeTextDataCell())
{
}

KitTableColumn::~KitTableColumn() = default;

void KitTableColumn::setWidth(double width)
{
    // std::clamp needs a low bound no greater than the high one, so the upper limit is first
    // raised to the minimum: with limits 50 and 30, a width of 40 becomes 50.
    width = std::isfinite(width) ? std::clamp(width, mMinWidth, std::max(mMinWidth, mMaxWidth)) : mMinWidth;
    if (width == mWidth)
        return;
    mWidth = width;
    if (mTableView != nullptr)
        mTableView->columnDidResize(*this);
}

void KitTableColumn::setMinWidth(double width)
{
    mMinWidth = std::isfinite(width) ? std::max(0.0, width) : 0.0;
    if (mWidth < mMinWidth)
        setWidth(mMinWidth);
}

void KitTableColumn::setMaxWidth(double width)
{
    // A limit that is not finite becomes 1e6, the value the constructor starts with; a negative
    // one becomes 0.
    mMaxWidth = std::isfinite(width) ? std::max(0.0, width) : 1e6;
    if (mWidth > std::max(mMinWidth, mMaxWidth))
        setWidth(mMaxWidth);
}

void KitTableColumn::setDataCell(std::shared_ptr<KitCell> cell)
{
    mDataCell = std::move(cell);
    // The same setting addTableColumn makes, so a cell put in later behaves like one the column
    // came with.
    if (mDataCell)
        mDataCell->setShowsFirstResponder(false);
    if (mTableView != nullptr)
        mTableView->setNeedsDisplay(true);
}

} // namespace zebPlatform
