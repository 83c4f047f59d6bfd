#pragma once

// Forward declarations of the classes in UI/Actions.

namespace zebUI {
class cActionEvent;
class cActionEventListener;
} // namespace zebUI
