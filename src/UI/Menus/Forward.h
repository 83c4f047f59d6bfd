#pragma once

// Forward declarations of the classes in UI/Menus.

namespace zebUI {
class cClipboard;
class cKeyCombination;
class cKeyType;
class cMenu;
class cNativeKeyMap;
} // namespace zebUI
