#pragma once

// Forward declarations of the classes in Utilities/Actions.

namespace zebUI {
class cActionEvent;
class cActionEventListener;
} // namespace zebUI
