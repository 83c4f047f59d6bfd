/*
 * Fills column descriptors and guards two of their fields. The enabled switch and the type start
 * non-null and their setters refuse null, so a reader needs no null test for them; title, editor
 * and comparator take null. The setters here return false only for a refused null, and the old
 * value then stays.
 */
#include "UI/Lists/cTableColumnDescriptor.h"

namespace zebUI {

cTableColumnDescriptor::cTableColumnDescriptor()
    : mEnabled(new zebCore::cBoolean(true))
    , mTitle(new zebCore::cString())
    , mType(cTableColumnType::STRING_TYPE.get())
{
}

cTableColumnDescriptor::cTableColumnDescriptor(const cTableColumnType* type, const zebCore::cString& title,
                                               const bool& sortable, const bool& outlineColumn)
    : mEnabled(new zebCore::cBoolean(true))
    , mTitle(new zebCore::cString(title))
    , mType(type != nullptr ? type : cTableColumnType::STRING_TYPE.get())
    , mSortable(sortable)
    , mOutlineColumn(outlineColumn)
{
}

cTableColumnDescriptor::~cTableColumnDescriptor() = default;

bool cTableColumnDescriptor::setEnabled(zebCore::cBoolean* enabled)
{
    if (enabled == nullptr)
        return false;
    mEnabled = enabled;
    return true;
}

bool cTableColumnDescriptor::setTitle(zebCore::cString* title)
{
    mTitle = title;
    return true;
}

bool cTableColumnDescriptor::setType(const cTableColumnType* type)
{
    if (type == nullptr)
        return false;
    mType = type;
    return true;
}

bool cTableColumnDescriptor::setEditor(zebCore::cObject* editor)
{
    mEditor = editor;
    return true;
}

bool cTableColumnDescriptor::setComparator(cTableComparator* comparator)
{
    mComparator = comparator;
    return true;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cTableColumnDescriptor, ZEB_FACTORY(zebUI::cTableColumnDescriptor), zebCore::cObject)
