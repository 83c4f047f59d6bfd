#pragma once

#include "Core/Collections/cList.h"
#include "Core/Collections/cRow.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"

namespace zebUI {

class cTableColumnDescriptor;

// What the cells of a table or tree-table view read of their pane: its column descriptors and
// the row shown at a row of its view. Both kinds of pane answer it, so that one cell serves
// either.
class cTableRowSource : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cTableRowSource)

    virtual zebCore::cList<cTableColumnDescriptor*>* getColumnDescriptors() const = 0;
    // The row at a row of the view, or null outside the rows.
    virtual zebCore::cRow* getRowAt(const int& viewRow) const = 0;
    // The descriptor of a column of the view (its position among the descriptors), or null.
    cTableColumnDescriptor* getColumnDescriptorAt(const int& column) const;
};

} // namespace zebUI
