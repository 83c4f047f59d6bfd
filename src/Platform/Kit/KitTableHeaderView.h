#pragma once

#include "Platform/Kit/KitView.h"

namespace zebPlatform {

class KitTableView;

// The row of column headers above a table: each column's title and sort indicator over the
// column's width, scrolled sideways with the table. A press on a header tells the table's
// delegate; a drag of a header's right edge resizes that column (when the table and the column
// allow it). Main thread only.
class KitTableHeaderView : public KitView
{
public:
    explicit KitTableHeaderView(const KitRect& frame = {});

    bool isFlipped() const override { return true; }
    KitTableView* tableView() const { return mTableView; }
    // The column under a point of the view, -1 for none.
    int columnAtPoint(KitPoint point) const;
    // A column's header in the view (top-left origin).
    KitRect headerRectOfColumn(int column) const;
    // The column whose right edge a point grips for resizing, -1 for none.
    int resizableColumnAtPoint(KitPoint point) const;
    // The column being pressed (drawn pressed), -1 for none.
    int pressedColumn() const { return mPressed; }

    void drawRect(KitGraphics& graphics, const KitRect& dirty) override;
    void mouseDown(const KitEvent& event) override;
    void mouseDragged(const KitEvent& event) override;
    void mouseUp(const KitEvent& event) override;
    void resetCursorRects() override;

private:
    friend class KitTableView;

    KitTableView* mTableView = nullptr;
    int mPressed = -1;
    int mResizing = -1;
    double mResizeStartX = 0;
    double mResizeStartWidth = 0;
};

} // namespace zebPlatform
