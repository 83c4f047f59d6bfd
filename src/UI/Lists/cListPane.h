#pragma once

#include "Core/Collections/cList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cStringFormatter.h"
#include "Core/Values/cBoolean.h"
#include "UI/Component/cComponent.h"
#include "UI/Lists/cColorModel.h"
#include "UI/Lists/cSelectionType.h"
#include "UI/Menus/cClipboard.h"

namespace zebUI {

class cNativeListPane;

// A one-column list of objects, one line of text a row (the string formatter's text of the
// element), with its selection as a second list of the selected elements themselves, a
// selection type, an optional colour model colouring each line and an optional clipboard for
// the edit menu. Two switches let the user reorder the rows by dragging them and edit a line
// in place; an edit changes the editable property of the element, or the element itself. The
// peer shows the list and feeds the user's selection, edits and drops back.
class cListPane : public cComponent
{
public:
    ZEB_DECLARE_CLASS(cListPane)
    static const zebCore::cProperty* CHECK_COLUMN_PROPERTY_PROPERTY;
    static const zebCore::cProperty* CLIPBOARD_PROPERTY;
    static const zebCore::cProperty* COLOR_MODEL_PROPERTY;
    static const zebCore::cProperty* DRAG_DROP_ENABLED_PROPERTY;
    static const zebCore::cProperty* IN_PLACE_EDITING_ENABLED_PROPERTY;
    static const zebCore::cProperty* EDITABLE_PROPERTY_PROPERTY;
    static const zebCore::cProperty* LIST_PROPERTY;
    static const zebCore::cProperty* SELECTED_LIST_PROPERTY;
    static const zebCore::cProperty* SELECTION_TYPE_PROPERTY;
    static const zebCore::cProperty* STRING_FORMATTER_PROPERTY;

    using tList = zebCore::cList<zebCore::cObject*>;

    // No list, an empty selected list, single selection, both switches off, the default
    // formatter; the peer is made and installed.
    cListPane();
    // Announces the list as gone first, so that its followers see the rows leave.
    ~cListPane() override;

    const zebCore::cProperty* getCheckColumnProperty() const { return mCheckColumnProperty; }
    cClipboard* getClipboard() const override;
    cColorModel* getColorModel() const { return mColorModel.get(); }
    zebCore::cBoolean* getDragDropEnabled() const { return mDragDropEnabled.get(); }
    zebCore::cBoolean* getInPlaceEditingEnabled() const { return mInPlaceEditingEnabled.get(); }
    const zebCore::cProperty* getEditableProperty() const { return mEditableProperty; }
    tList* getList() const { return mList.get(); }
    tList* getSelectedList() const { return mSelectedList.get(); }
    const cSelectionType* getSelectionType() const { return mSelectionType.get(); }
    zebCore::cStringFormatter* getStringFormatter() const { return mStringFormatter.get(); }

    // Only stored: nothing is announced.
    void setCheckColumnProperty(const zebCore::cProperty* property) { mCheckColumnProperty = property; }
    void setEditableProperty(const zebCore::cProperty* property) { mEditableProperty = property; }
    // Null accepted.
    bool setClipboard(cClipboard* clipboard);
    bool setColorModel(cColorModel* colorModel);
    bool setList(tList* list);
    // Null refused (false, nothing changes).
    bool setDragDropEnabled(zebCore::cBoolean* enabled);
    bool setInPlaceEditingEnabled(zebCore::cBoolean* enabled);
    bool setSelectedList(tList* list);
    bool setSelectionType(const cSelectionType* type);
    // Null installs a new default formatter.
    bool setStringFormatter(zebCore::cStringFormatter* formatter);

    // Scrolls the row into view: false without a list, for an element not in it, or while
    // the peer shows no table.
    bool scrollToObject(zebCore::cObject* object);
    bool scrollToRow(const int& row);
    // Starts editing the row's text in place, the text selected (nothing without a table).
    void editObject(zebCore::cObject* object);
    void editRow(const int& row);
    // Shows the rows again (the peer shows every row again; negative numbers: nothing).
    void updateObject(zebCore::cObject* object);
    void updateRows(const int& first, const int& last);

private:
    cNativeListPane* getNativeListPane() const;

    const zebCore::cProperty* mCheckColumnProperty = nullptr;
    zebTypes::tPointer<cClipboard> mClipboard;
    zebTypes::tPointer<cColorModel> mColorModel;
    zebTypes::tPointer<zebCore::cBoolean> mDragDropEnabled;
    zebTypes::tPointer<zebCore::cBoolean> mInPlaceEditingEnabled;
    const zebCore::cProperty* mEditableProperty = nullptr;
    zebTypes::tPointer<tList> mList;
    zebTypes::tPointer<tList> mSelectedList;
    zebTypes::tPointer<const cSelectionType> mSelectionType;
    zebTypes::tPointer<zebCore::cStringFormatter> mStringFormatter;
};

} // namespace zebUI
