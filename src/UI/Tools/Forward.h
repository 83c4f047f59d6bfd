#pragma once

// Forward declarations of the classes in UI/Tools.

namespace zebUI {
class cMouseController;
} // namespace zebUI
