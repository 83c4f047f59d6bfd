/*
 * Compares two rows by one column and turns the result round for a descending sort. compare passes
 * the column to the subclass's compareColumn and swaps less and greater afterwards, so a subclass
 * deals with ascending order alone. cObjectTableComparator does so by comparing both values as
 * formatted text.
 */
#include "UI/Lists/cTableComparator.h"

namespace zebUI {

cTableComparator::cTableComparator()
    : mColumn(new zebCore::cNumber<int>(-1))
{
}

cTableComparator::~cTableComparator() = default;

bool cTableComparator::setColumn(zebCore::cNumber<int>* column)
{
    if (column == nullptr)
        return false;
    mColumn = column;
    return true;
}

bool cTableComparator::setSortDirection(const cSortDirectionType* direction)
{
    mSortDirection = direction;
    return true;
}

const zebCore::cComparatorResult* cTableComparator::compare(zebCore::cRow* a, zebCore::cRow* b) const
{
    const zebCore::cComparatorResult* result = compareColumn(mColumn->get(), a, b);
    // A null direction counts as ascending. Descending, "apple" against "Banana" turns from less
    // to greater; equal stays equal.
    if (mSortDirection.get() != cSortDirectionType::DESCENDING.get())
        return result;
    if (result == zebCore::cComparatorResult::LESS_THAN.get())
        return zebCore::cComparatorResult::GREATER_THAN;
    if (result == zebCore::cComparatorResult::GREATER_THAN.get())
        return zebCore::cComparatorResult::LESS_THAN;
    return result;
}

cObjectTableComparator::cObjectTableComparator()
    : mStringFormatter(new zebCore::cObjectToStringFormatter())
{
}

cObjectTableComparator::~cObjectTableComparator() = default;

bool cObjectTableComparator::setStringFormatter(zebCore::cStringFormatter* formatter)
{
    if (formatter == nullptr)
        return false;
    mStringFormatter = formatter;
    return true;
}

const zebCore::cComparatorResult* cObjectTableComparator::compareColumn(const int& column, zebCore::cRow* a,
                                                                        zebCore::cRow* b) const
{
    // A null row is formatted like a null value, so it still gets a place in the order.
    const zebCore::cString left = mStringFormatter->format(a != nullptr ? a->getValue(column) : nullptr);
    const zebCore::cString right = mStringFormatter->format(b != nullptr ? b->getValue(column) : nullptr);
    return zebCore::cComparatorResult::fromInt(left.compareIgnoreCase(right));
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cTableComparator, ZEB_NO_FACTORY, zebCore::cComparator<zebCore::cRow*>)
ZEB_DEFINE_CLASS(zebUI::cObjectTableComparator, ZEB_NO_FACTORY, zebUI::cTableComparator)
