#pragma once

#include "Core/Collections/cComparator.h"
#include "Core/Collections/cRow.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cStringFormatter.h"
#include "Core/Values/cNumber.h"
#include "UI/Lists/cSortDirectionType.h"

namespace zebUI {

// Orders table rows by one column in a direction. A comparator with column -1 and no
// direction is not sorting; the table pane's peer makes one sort on a header click.
class cTableComparator : public zebCore::cComparator<zebCore::cRow*>
{
public:
    ZEB_DECLARE_CLASS(cTableComparator)

    // Column -1, no direction.
    cTableComparator();
    ~cTableComparator() override;

    // The column number itself: its value chooses the column. Null is refused.
    zebCore::cNumber<int>* getColumn() const { return mColumn.get(); }
    bool setColumn(zebCore::cNumber<int>* column);
    // Null: no direction, read as ascending.
    const cSortDirectionType* getSortDirection() const { return mSortDirection.get(); }
    bool setSortDirection(const cSortDirectionType* direction);

    // The rows' order in the column, turned round for a descending direction.
    const zebCore::cComparatorResult* compare(zebCore::cRow* a, zebCore::cRow* b) const override;
    // The rows' ascending order in a column (passed to the rows as it is, -1 included).
    virtual const zebCore::cComparatorResult* compareColumn(const int& column, zebCore::cRow* a,
                                                            zebCore::cRow* b) const = 0;

private:
    zebTypes::tPointer<zebCore::cNumber<int>> mColumn;
    zebTypes::tPointer<const cSortDirectionType> mSortDirection;
};

// Orders rows by the texts of their cells in the column, formatted anew at every comparison
// and compared ignoring case UTF-16 unit by unit (a prefix first, numbers as text).
class cObjectTableComparator : public cTableComparator
{
public:
    ZEB_DECLARE_CLASS(cObjectTableComparator)

    cObjectTableComparator();
    ~cObjectTableComparator() override;

    zebCore::cStringFormatter* getStringFormatter() const { return mStringFormatter.get(); }
    // Null is refused.
    bool setStringFormatter(zebCore::cStringFormatter* formatter);

    const zebCore::cComparatorResult* compareColumn(const int& column, zebCore::cRow* a,
                                                    zebCore::cRow* b) const override;

private:
    zebTypes::tPointer<zebCore::cStringFormatter> mStringFormatter;
};

} // namespace zebUI
