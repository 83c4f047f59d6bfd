#pragma once

// Forward declarations of the classes in UI/Menus.

namespace zebUI {
class cActionEventProducerStore;
class cCheckMenuItem;
class cCheckMenuItemListener;
class cClipboard;
class cEditMenu;
class cKeyCombination;
class cKeyType;
class cMenu;
class cMenuBar;
class cMenuComponent;
class cMenuComponentListener;
class cMenuContainer;
class cMenuContainerListener;
class cMenuItem;
class cMenuItemListener;
class cNativeCheckMenuItem;
class cNativeKeyMap;
class cNativeMenu;
class cNativeMenuBar;
class cNativeMenuComponent;
class cNativeMenuContainer;
class cMacMenuItemActionTarget;
class cNativeMenuItem;
class cTextToggleMenuItem;
} // namespace zebUI
