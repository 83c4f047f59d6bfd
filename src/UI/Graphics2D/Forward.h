#pragma once

// Forward declarations of the classes in UI/Graphics2D.

namespace zebUI {
class cGraphicsView;
class cImageLocationConversion;
class cMouseCursorType;
class cNinetyDegreeRotation;
class cShadow;
} // namespace zebUI
