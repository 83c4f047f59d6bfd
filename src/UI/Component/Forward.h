#pragma once

// Forward declarations of the classes in UI/Component.

namespace zebUI {
class cComponent;
} // namespace zebUI
