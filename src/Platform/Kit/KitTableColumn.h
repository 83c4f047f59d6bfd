#pragma once

#include <memory>
#include <string>

#include "Platform/Kit/KitControl.h"

namespace zebPlatform {

class KitPicture;
class KitTableView;

// How a table column takes part in resizing (bits).
namespace KitTableColumnResizing {
constexpr unsigned NONE = 0;
// With the table, as its style asks.
constexpr unsigned AUTORESIZING = 1;
// By a drag of its header's edge.
constexpr unsigned USER_RESIZING = 2;
} // namespace KitTableColumnResizing

// The cell of a column header: the title, and the sort indicator the table shows for it, on a
// face that darkens while pressed.
class KitTableHeaderCell : public KitCell
{
public:
    KitTableHeaderCell();
    // The title, with room kept at the right for an indicator of that width.
    void drawHeader(KitGraphics& graphics, const KitRect& frame, const KitPicture* indicator, bool pressed);
};

// One column of a table: its identifier, its width within its limits, how it resizes, its
// header cell and the cell that draws its rows, and whether its cells can be edited.
class KitTableColumn
{
public:
    explicit KitTableColumn(std::string identifier);
    virtual ~KitTableColumn();
    KitTableColumn(const KitTableColumn&) = delete;
    KitTableColumn& operator=(const KitTableColumn&) = delete;

    const std::string& identifier() const { return mIdentifier; }
    // The table that shows the column, or null.
    KitTableView* tableView() const { return mTableView; }

    double width() const { return mWidth; }
    // Kept within the limits; the table lays its columns out again.
    void setWidth(double width);
    double minWidth() const { return mMinWidth; }
    void setMinWidth(double width);
    double maxWidth() const { return mMaxWidth; }
    void setMaxWidth(double width);
    unsigned resizingMask() const { return mResizingMask; }
    void setResizingMask(unsigned mask) { mResizingMask = mask; }

    KitTableHeaderCell* headerCell() const { return mHeaderCell.get(); }
    const std::shared_ptr<KitCell>& dataCell() const { return mDataCell; }
    // A null cell draws nothing.
    void setDataCell(std::shared_ptr<KitCell> cell);
    bool isEditable() const { return mEditable; }
    void setEditable(bool editable) { mEditable = editable; }

private:
    friend class KitTableView;

    std::string mIdentifier;
    KitTableView* mTableView = nullptr;
    double mWidth;
    double mMinWidth;
    double mMaxWidth;
    unsigned mResizingMask = KitTableColumnResizing::AUTORESIZING | KitTableColumnResizing::USER_RESIZING;
    std::shared_ptr<KitTableHeaderCell> mHeaderCell;
    std::shared_ptr<KitCell> mDataCell;
    bool mEditable = true;
};

} // namespace zebPlatform
