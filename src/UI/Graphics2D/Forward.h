/*
 * Names the 2D drawing types so that headers can use pointers and references to them without
 * including their definitions, which helps to avoid include cycles.
 */
#pragma once

// Forward declarations of the classes in UI/Graphics2D.

namespace zebUI {
struct cImageDrawOptions;
class cGraphics2D;
class cGraphicsView;
class cGraphicsView2D;
class cGraphicsViewAnimator;
class cImageLocationConversion;
class cCenteredImageLocationConversion;
class cImageViewer;
class cMacQuartzGraphics2D;
class cMacQuartzView;
class cMouseCursorType;
class cNativeGraphicsView;
class cNativeGraphicsView2D;
class cNinetyDegreeRotation;
class cProgressImageViewer;
class cShadow;
} // namespace zebUI
