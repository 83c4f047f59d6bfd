#include "UI/Lists/Trees/cTreeTablePane.h"

#include "Core/Collections/cArrayList.h"
#include "UI/Lists/Trees/cNativeTreeTablePane.h"

namespace zebUI {

cTreeTablePane::cTreeTablePane()
    : cComponent(false)
    , mColumnDescriptors(new zebCore::cArrayList<cTableColumnDescriptor*>(0))
    , mDisplayRoot(new zebCore::cBoolean(true))
    , mSelectedRows(new zebCore::cArrayList<zebCore::cRow*>(0))
    , mSelectionType(cSelectionType::SINGLE.get())
    , mStringFormatter(new zebCore::cObjectToStringFormatter())
{
    setNativeComponent(new cNativeTreeTablePane(this));
}

cTreeTablePane::~cTreeTablePane()
{
    mStringFormatter = nullptr;
    mSelectionType = nullptr;
    mSelectedRows = nullptr;
    mDisplayRoot = nullptr;
    mTreeRows = nullptr;
    mColumnDescriptors = nullptr;
}

bool cTreeTablePane::setColumnDescriptors(tDescriptors* descriptors)
{
    return setNonNullObjectProperty(this, COLUMN_DESCRIPTORS_PROPERTY, mColumnDescriptors, descriptors);
}

bool cTreeTablePane::setTreeRows(tTree* tree)
{
    return setObjectProperty(this, TREE_ROWS_PROPERTY, mTreeRows, tree);
}

bool cTreeTablePane::setDisplayRoot(zebCore::cBoolean* displayRoot)
{
    return setNonNullObjectProperty(this, DISPLAY_ROOT_PROPERTY, mDisplayRoot, displayRoot);
}

bool cTreeTablePane::setSelectedRows(tRows* rows)
{
    return setNonNullObjectProperty(this, SELECTED_ROWS_PROPERTY, mSelectedRows, rows);
}

bool cTreeTablePane::setSelectionType(const cSelectionType* type)
{
    return setNonNullObjectProperty(this, SELECTION_TYPE_PROPERTY, mSelectionType, type);
}

bool cTreeTablePane::setStringFormatter(zebCore::cStringFormatter* formatter)
{
    if (formatter == nullptr)
        formatter = new zebCore::cObjectToStringFormatter();
    return setObjectProperty(this, STRING_FORMATTER_PROPERTY, mStringFormatter, formatter);
}

void cTreeTablePane::updateRows()
{
    if (auto* peer = dynamic_cast<cNativeTreeTablePane*>(getNativeComponent()))
        peer->updateRows();
}

zebCore::cRow* cTreeTablePane::getRowAt(const int& viewRow) const
{
    auto* peer = dynamic_cast<cNativeTreeTablePane*>(getNativeComponent());
    return peer != nullptr ? peer->getRowAt(viewRow) : nullptr;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cTreeTablePane, ZEB_FACTORY(zebUI::cTreeTablePane), zebUI::cComponent,
                 zebUI::cTableRowSource)
ZEB_DEFINE_PROPERTY(zebUI::cTreeTablePane, COLUMN_DESCRIPTORS_PROPERTY, "column descriptors",
                    zebCore::cList<zebUI::cTableColumnDescriptor*>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cTreeTablePane, TREE_ROWS_PROPERTY, "tree rows", zebCore::cTree<zebCore::cRow*>, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cTreeTablePane, DISPLAY_ROOT_PROPERTY, "display root", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cTreeTablePane, SELECTED_ROWS_PROPERTY, "selected rows", zebCore::cList<zebCore::cRow*>,
                    &typeid(zebCore::cArrayList<zebCore::cRow*>), nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cTreeTablePane, SELECTION_TYPE_PROPERTY, "selection type", zebUI::cSelectionType, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cTreeTablePane, STRING_FORMATTER_PROPERTY, "string formatter", zebCore::cStringFormatter,
                    &typeid(zebCore::cObjectToStringFormatter), nullptr)
