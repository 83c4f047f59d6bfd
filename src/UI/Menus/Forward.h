#pragma once

// Forward declarations of the classes in UI/Menus.

namespace zebUI {
class cActionEventProducerStore;
class cClipboard;
class cKeyCombination;
class cKeyType;
class cMacAppleMenuActionTarget;
class cMacWindowMenuActionTarget;
class cMenu;
class cMenuBar;
class cNativeKeyMap;
class cToolbar;
} // namespace zebUI
