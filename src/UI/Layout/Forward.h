#pragma once

// Forward declarations of the classes in UI/Layout.

namespace zebUI {
class cAlignmentType;
class cHorizontalAlignmentType;
class cVerticalAlignmentType;
class cBackgroundPanel;
class cComponentListener;
class cContentMode;
class cLayoutManager;
class cResizePolicyType;
} // namespace zebUI
