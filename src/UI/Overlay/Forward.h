#pragma once

// Forward declarations of the classes in UI/Overlay.

namespace zebUI {
class cOverlayControl;
class cOverlayControlAnimator;
class cOverlayControlButton;
class cOverlayControlColorDefines;
class cOverlayControlContainer;
class cOverlayControlRenderer;
class cTextRegion;
} // namespace zebUI
