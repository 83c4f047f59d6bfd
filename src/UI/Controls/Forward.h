#pragma once

// Forward declarations of the classes in UI/Controls.

namespace zebUI {
class cFont;
class cFontListener;
class cStandardButtonType;
} // namespace zebUI
