#pragma once

// Forward declarations of the classes in UI/Lists.

namespace zebUI {
class MacTableColorCell;
struct cMacTableProgressValue;
class MacTableProgressCell;
class cListPane;
class cListPaneListener;
class cMacListTableDataSource;
class cMacListTableViewDelegate;
class cMacTableDataSource;
class cMacTableViewDelegate;
class cMacTableView;
class cNativeListPane;
class cNativeTablePane;
class cSelectionType;
class cSortDirectionType;
class cTableColumnDescriptor;
class cTableColumnType;
class cTableComparator;
class cObjectTableComparator;
class cTablePane;
class cTablePaneListener;
class cTableRowSource;
} // namespace zebUI
