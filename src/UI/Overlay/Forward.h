/*
 * Declares the overlay classes by name alone, which is enough for pointers and references to them;
 * code that uses their members or derives from them must include the full headers.
 */
#pragma once

// Forward declarations of the classes in UI/Overlay.

namespace zebUI {
class cOverlayControl;
class cOverlayControlAnimator;
class cOverlayControlButton;
class cOverlayControlColorDefines;
class cOverlayControlContainer;
class cDragHandle;
class cOverlayControlDock;
class cOverlayControlDockControl;
class cOverlayControlDockButton;
class cOverlayControlDockLayout;
class cOverlayControlDockScrollingContainer;
class cOverlayControlDockSeparator;
class cOverlayControlDockVerticalContainer;
class cOverlayControlRenderer;
class cOverlayController;
class cTextRegion;
} // namespace zebUI
