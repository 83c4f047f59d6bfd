#include "UI/Lists/cTablePane.h"

#include "Core/Collections/cArrayList.h"
#include "UI/Lists/cNativeTablePane.h"

namespace zebUI {

cTablePane::cTablePane()
    : cComponent(false)
    , mColumnDescriptors(new zebCore::cArrayList<cTableColumnDescriptor*>(0))
    , mSelectedRows(new zebCore::cArrayList<zebCore::cRow*>(0))
    , mSelectionType(cSelectionType::SINGLE.get())
    , mStringFormatter(new zebCore::cObjectToStringFormatter())
{
    setNativeComponent(new cNativeTablePane(this));
}

cTablePane::~cTablePane()
{
    mStringFormatter = nullptr;
    mSelectionType = nullptr;
    mSelectedRows = nullptr;
    mRows = nullptr;
    mColumnDescriptors = nullptr;
}

bool cTablePane::setColumnDescriptors(tDescriptors* descriptors)
{
    return setNonNullObjectProperty(this, COLUMN_DESCRIPTORS_PROPERTY, mColumnDescriptors, descriptors);
}

bool cTablePane::setRows(tRows* rows)
{
    return setObjectProperty(this, ROWS_PROPERTY, mRows, rows);
}

bool cTablePane::setSelectedRows(tRows* rows)
{
    return setNonNullObjectProperty(this, SELECTED_ROWS_PROPERTY, mSelectedRows, rows);
}

bool cTablePane::setSelectionType(const cSelectionType* type)
{
    return setNonNullObjectProperty(this, SELECTION_TYPE_PROPERTY, mSelectionType, type);
}

bool cTablePane::setStringFormatter(zebCore::cStringFormatter* formatter)
{
    if (formatter == nullptr)
        formatter = new zebCore::cObjectToStringFormatter();
    return setObjectProperty(this, STRING_FORMATTER_PROPERTY, mStringFormatter, formatter);
}

void cTablePane::updateRows()
{
    if (auto* peer = dynamic_cast<cNativeTablePane*>(getNativeComponent()))
        peer->updateRows();
}

zebCore::cRow* cTablePane::getRowAt(const int& viewRow) const
{
    return mRows ? mRows->get(viewRow) : nullptr;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cTablePane, ZEB_FACTORY(zebUI::cTablePane), zebUI::cComponent, zebUI::cTableRowSource)
ZEB_DEFINE_PROPERTY(zebUI::cTablePane, COLUMN_DESCRIPTORS_PROPERTY, "column descriptors",
                    zebCore::cList<zebUI::cTableColumnDescriptor*>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cTablePane, ROWS_PROPERTY, "rows", zebCore::cList<zebCore::cRow*>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cTablePane, SELECTED_ROWS_PROPERTY, "selected rows", zebCore::cList<zebCore::cRow*>,
                    &typeid(zebCore::cArrayList<zebCore::cRow*>), nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cTablePane, SELECTION_TYPE_PROPERTY, "selection type", zebUI::cSelectionType, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cTablePane, STRING_FORMATTER_PROPERTY, "string formatter", zebCore::cStringFormatter,
                    &typeid(zebCore::cObjectToStringFormatter), nullptr)
