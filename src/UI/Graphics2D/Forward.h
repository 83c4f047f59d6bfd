#pragma once

// Forward declarations of the classes in UI/Graphics2D.

namespace zebUI {
class cImageLocationConversion;
class cMouseCursorType;
class cNinetyDegreeRotation;
} // namespace zebUI
