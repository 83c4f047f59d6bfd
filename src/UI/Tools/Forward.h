#pragma once

// Forward declarations of the classes in UI/Tools.

namespace zebUI {
class cGestureController;
class cInputTool;
class cMouseController;
class cMouseRotateController;
class cTool;
class cToolManager;
} // namespace zebUI
