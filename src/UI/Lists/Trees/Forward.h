#pragma once

// Forward declarations of the classes in UI/Lists/Trees.

namespace zebUI {
class cMacTreePaneDelegate;
class cMacTreePaneNode;
class cMacTreeTableDataSource;
class cMacTreeTablePaneNode;
class cMacTreeTableView;
class cMacTreeTableViewDelegate;
class cNativeTreePane;
class cNativeTreeTablePane;
class cTreePane;
class cTreePaneListener;
class cTreeTablePane;
class cTreeTablePaneListener;
} // namespace zebUI
