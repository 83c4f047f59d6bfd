#include "UI/Lists/cListPane.h"

#include "Core/Collections/cArrayList.h"
#include "UI/Lists/cNativeListPane.h"

namespace zebUI {

cListPane::cListPane()
    : cComponent(false)
    , mDragDropEnabled(new zebCore::cBoolean(false))
    , mInPlaceEditingEnabled(new zebCore::cBoolean(false))
    , mSelectedList(new zebCore::cArrayList<zebCore::cObject*>(0))
    , mSelectionType(cSelectionType::SINGLE.get())
    , mStringFormatter(new zebCore::cObjectToStringFormatter())
{
    setNativeComponent(new cNativeListPane(this));
}

cListPane::~cListPane()
{
    setList(nullptr);
}

cClipboard* cListPane::getClipboard() const
{
    return mClipboard ? mClipboard.get() : cComponent::getClipboard();
}

bool cListPane::setClipboard(cClipboard* clipboard)
{
    return setObjectProperty(this, CLIPBOARD_PROPERTY, mClipboard, clipboard);
}

bool cListPane::setColorModel(cColorModel* colorModel)
{
    return setObjectProperty(this, COLOR_MODEL_PROPERTY, mColorModel, colorModel);
}

bool cListPane::setList(tList* list)
{
    return setObjectProperty(this, LIST_PROPERTY, mList, list);
}

bool cListPane::setDragDropEnabled(zebCore::cBoolean* enabled)
{
    return setNonNullObjectProperty(this, DRAG_DROP_ENABLED_PROPERTY, mDragDropEnabled, enabled);
}

bool cListPane::setInPlaceEditingEnabled(zebCore::cBoolean* enabled)
{
    return setNonNullObjectProperty(this, IN_PLACE_EDITING_ENABLED_PROPERTY, mInPlaceEditingEnabled, enabled);
}

bool cListPane::setSelectedList(tList* list)
{
    return setNonNullObjectProperty(this, SELECTED_LIST_PROPERTY, mSelectedList, list);
}

bool cListPane::setSelectionType(const cSelectionType* type)
{
    return setNonNullObjectProperty(this, SELECTION_TYPE_PROPERTY, mSelectionType, type);
}

bool cListPane::setStringFormatter(zebCore::cStringFormatter* formatter)
{
    if (formatter == nullptr)
        formatter = new zebCore::cObjectToStringFormatter();
    return setObjectProperty(this, STRING_FORMATTER_PROPERTY, mStringFormatter, formatter);
}

cNativeListPane* cListPane::getNativeListPane() const
{
    return dynamic_cast<cNativeListPane*>(getNativeComponent());
}

bool cListPane::scrollToObject(zebCore::cObject* object)
{
    const int row = mList ? mList->indexOf(object) : -1;
    return row >= 0 && scrollToRow(row);
}

bool cListPane::scrollToRow(const int& row)
{
    cNativeListPane* peer = getNativeListPane();
    return peer != nullptr && peer->showRow(row);
}

void cListPane::editObject(zebCore::cObject* object)
{
    const int row = mList ? mList->indexOf(object) : -1;
    if (row >= 0)
        editRow(row);
}

void cListPane::editRow(const int& row)
{
    if (cNativeListPane* peer = getNativeListPane())
        peer->beginEditingRow(row);
}

void cListPane::updateObject(zebCore::cObject*)
{
    if (cNativeListPane* peer = getNativeListPane())
        peer->reloadAllRows();
}

void cListPane::updateRows(const int& first, const int& last)
{
    if (first < 0 || last < 0)
        return;
    if (cNativeListPane* peer = getNativeListPane())
        peer->reloadAllRows();
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cListPane, ZEB_FACTORY(zebUI::cListPane), zebUI::cComponent)
ZEB_DEFINE_PROPERTY(zebUI::cListPane, CHECK_COLUMN_PROPERTY_PROPERTY, "check column property", zebCore::cProperty,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cListPane, CLIPBOARD_PROPERTY, "clipboard", zebUI::cClipboard, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cListPane, COLOR_MODEL_PROPERTY, "color model", zebUI::cColorModel, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cListPane, DRAG_DROP_ENABLED_PROPERTY, "drag drop enabled", zebCore::cBoolean, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cListPane, IN_PLACE_EDITING_ENABLED_PROPERTY, "in place editing enabled",
                    zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cListPane, EDITABLE_PROPERTY_PROPERTY, "editable property", zebCore::cProperty, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cListPane, LIST_PROPERTY, "list", zebCore::cList<zebCore::cObject*>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cListPane, SELECTED_LIST_PROPERTY, "selected list", zebCore::cList<zebCore::cObject*>,
                    &typeid(zebCore::cArrayList<zebCore::cObject*>), nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cListPane, SELECTION_TYPE_PROPERTY, "selection type", zebUI::cSelectionType, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cListPane, STRING_FORMATTER_PROPERTY, "string formatter", zebCore::cStringFormatter,
                    &typeid(zebCore::cObjectToStringFormatter), nullptr)
