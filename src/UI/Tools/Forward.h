#pragma once

// Forward declarations of the classes in UI/Tools.

namespace zebUI {
class cGestureController;
class cImageButtonToolPanelComponent;
class cInputTool;
class cMouseController;
class cMouseRotateController;
class cPopupButtonToolPanelComponent;
class cToggleButtonToolPanelComponent;
class cTool;
class cToolManager;
class cToolPanel;
class cToolPanelComponent;
class cToolPanelGroup;
class cToolPanelLayoutManager;
} // namespace zebUI
