#include "Kestrin/framework/UI/cTablePane.h"

#include "Core/Collections/cArrayList.h"
#include "Kestrin/framework/Core/cPropertyAccessor.h"
#include "Kestrin/framework/UI/cTableColumn.h"

namespace zebUI {

cTablePane::cTablePane()
    : cComponent(false)
    , mColumns(new zebCore::cArrayList<cTableColumn*>(0))
    , mStringFormatter(new zebCore::cObjectToStringFormatter())
{
}

cTablePane::~cTablePane()
{
    mEnabledAccessor = nullptr;
    mStringFormatter = nullptr;
    mColumns = nullptr;
}

void cTablePane::setRowHeight(const int& height)
{
    if (height == mRowHeight)
        return;
    mRowHeight = height;
    rowHeightChanged.fire(height);
}

void cTablePane::setStringFormatter(zebCore::cStringFormatter* formatter)
{
    if (formatter == nullptr)
        formatter = new zebCore::cObjectToStringFormatter();
    if (formatter != mStringFormatter.get())
        mStringFormatter = formatter;
}

void cTablePane::setEnabledAccessor(zebCore::cPropertyAccessor* accessor)
{
    if (accessor != mEnabledAccessor.get())
        mEnabledAccessor = accessor;
}

bool cTablePane::isRowEnabled(zebCore::cObject* row) const
{
    if (mEnabledProperty == nullptr || !mEnabledAccessor)
        return true;
    bool enabled = true;
    if (!mEnabledAccessor->getBoolean(row, mEnabledProperty, enabled))
        return true;
    return enabled;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cTablePane, ZEB_NO_FACTORY, zebUI::cComponent)
