#pragma once

// Forward declarations of the classes in UI/Layout.

namespace zebUI {
class cComponentListener;
class cLayoutManager;
} // namespace zebUI
