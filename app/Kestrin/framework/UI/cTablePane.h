#pragma once

#include "Core/Collections/cList.h"
#include "Core/Events/EventBase.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cStringFormatter.h"
#include "UI/Component/cComponent.h"

namespace zebCore {
class cPropertyAccessor;
}

namespace zebUI {

class cTableColumn;

// The base of the installer framework's table panes (the list and the tree): their columns,
// a row height, the formatter of text cells, and an optional (property, accessor) pair that
// enables a row's cells. It draws nothing and makes no peer; the derived panes make theirs,
// which read these settings as they build and fill their views. No setting is a property:
// nothing here fires a property change.
class cTablePane : public cComponent
{
public:
    ZEB_DECLARE_CLASS(cTablePane)
    using tColumns = zebCore::cList<cTableColumn*>;

    cTablePane();
    ~cTablePane() override;

    // Fired with the new row height. No peer follows it: a view keeps the height it was made with.
    zebCore::EventBase<int> rowHeightChanged;

    // The list itself is the interface: callers add and remove columns on it.
    tColumns* getColumns() const { return mColumns.get(); }
    // -1 by default: the view keeps its own row height (as it does for anything below 1).
    int getRowHeight() const { return mRowHeight; }
    void setRowHeight(const int& height);
    zebCore::cStringFormatter* getStringFormatter() const { return mStringFormatter.get(); }
    // Null installs a new default formatter, so there is always one.
    void setStringFormatter(zebCore::cStringFormatter* formatter);
    const zebCore::cProperty* getEnabledProperty() const { return mEnabledProperty; }
    void setEnabledProperty(const zebCore::cProperty* property) { mEnabledProperty = property; }
    zebCore::cPropertyAccessor* getEnabledAccessor() const { return mEnabledAccessor.get(); }
    void setEnabledAccessor(zebCore::cPropertyAccessor* accessor);

    // Whether a row's cells are enabled: with both the property and the accessor set, as the
    // accessor reads the row's boolean (a failed read enables); otherwise always.
    bool isRowEnabled(zebCore::cObject* row) const;

private:
    zebTypes::tPointer<tColumns> mColumns;
    int mRowHeight = -1;
    zebTypes::tPointer<zebCore::cStringFormatter> mStringFormatter;
    const zebCore::cProperty* mEnabledProperty = nullptr;
    zebTypes::tPointer<zebCore::cPropertyAccessor> mEnabledAccessor;
};

} // namespace zebUI
