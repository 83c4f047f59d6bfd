#pragma once

// Forward declarations of the classes in UI/Overlay.

namespace zebUI {
class cOverlayControlColorDefines;
class cOverlayControlRenderer;
class cTextRegion;
} // namespace zebUI
