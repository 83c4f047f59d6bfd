/*
 * Lets a header name these classes in pointers and references without including their full
 * definitions; code that calls their members or derives from them must still include the defining
 * header.
 */
#pragma once

// Forward declarations of the classes in UI/Layout.

namespace zebUI {
class cAlignmentType;
class cHorizontalAlignmentType;
class cVerticalAlignmentType;
class cBackgroundPanel;
class cBorderLayoutLocation;
class cBorderLayoutManager;
class cCardLayoutManager;
class cColumnLayoutManager;
class cComponentListener;
class cContentMode;
class cLayoutManager;
class cLinearLayoutManager;
class cNativeSplitPane;
class cNativeTabbedPane;
class cOrientationType;
class cRectangleLayout;
class cRectangleLayoutManager;
class cResizePolicyType;
class cRowLayoutManager;
class cSplitPane;
class cSplitPaneListener;
class cSplitPaneLocation;
class cTabbedPane;
class cTabbedPaneListener;
} // namespace zebUI
