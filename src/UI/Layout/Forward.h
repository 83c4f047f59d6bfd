#pragma once

// Forward declarations of the classes in UI/Layout.

namespace zebUI {
class cBackgroundPanel;
class cComponentListener;
class cLayoutManager;
} // namespace zebUI
