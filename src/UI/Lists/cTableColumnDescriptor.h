#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cBoolean.h"
#include "UI/Lists/cTableColumnType.h"
#include "UI/Lists/cTableComparator.h"

namespace zebUI {

// One column of a table or tree-table pane: its header title, what its rows hold, the object
// that edits its cells (a colour chooser for a colour column), whether a header click sorts by
// it and the comparator that does, and whether it shows a tree's outline. A plain holder: its
// setters tell nobody.
class cTableColumnDescriptor : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cTableColumnDescriptor)

    // An empty title, text, no editor, not sortable, not the outline column, no comparator.
    cTableColumnDescriptor();
    // The title is copied.
    cTableColumnDescriptor(const cTableColumnType* type, const zebCore::cString& title, const bool& sortable,
                           const bool& outlineColumn);
    ~cTableColumnDescriptor() override;

    // A spare switch, true at first, that nothing reads. Null is refused.
    zebCore::cBoolean* getEnabled() const { return mEnabled.get(); }
    bool setEnabled(zebCore::cBoolean* enabled);
    zebCore::cString* getTitle() const { return mTitle.get(); }
    bool setTitle(zebCore::cString* title);
    const cTableColumnType* getType() const { return mType.get(); }
    // Null is refused.
    bool setType(const cTableColumnType* type);
    zebCore::cObject* getEditor() const { return mEditor.get(); }
    bool setEditor(zebCore::cObject* editor);
    bool isSortable() const { return mSortable; }
    void setSortable(const bool& sortable) { mSortable = sortable; }
    cTableComparator* getComparator() const { return mComparator.get(); }
    bool setComparator(cTableComparator* comparator);
    bool isOutlineColumn() const { return mOutlineColumn; }
    void setOutlineColumn(const bool& outlineColumn) { mOutlineColumn = outlineColumn; }

private:
    zebTypes::tPointer<zebCore::cBoolean> mEnabled;
    zebTypes::tPointer<zebCore::cString> mTitle;
    zebTypes::tPointer<const cTableColumnType> mType;
    zebTypes::tPointer<zebCore::cObject> mEditor;
    bool mSortable = false;
    zebTypes::tPointer<cTableComparator> mComparator;
    bool mOutlineColumn = false;
};

} // namespace zebUI
