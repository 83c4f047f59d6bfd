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
class cMacAppleMenuActionTarget;
class cMacWindowMenuActionTarget;
class cMenu;
class cMenuBar;
class cMenuComponent;
class cMenuComponentListener;
class cMenuContainer;
class cMenuContainerListener;
class cMenuItem;
class cMenuItemListener;
class cNativeCheckMenuItem;
class cNativeClipboard;
class cNativeKeyMap;
class cNativeMenu;
class cNativeMenuBar;
class cNativeMenuComponent;
class cNativeMenuContainer;
class cMacMenuItemActionTarget;
class cNativeMenuItem;
class cNativeToolbarItem;
class cNativeToolbarSpacer;
class cTextToggleMenuItem;
class cToolbar;
class cToolbarButton;
class cToolbarButtonListener;
class cToolbarDisplayMode;
class cToolbarItem;
class cToolbarItemListener;
class cToolbarListener;
class cToolbarLocation;
class cToolbarObservedObject;
class cToolbarPopupButton;
class cToolbarPopupButtonListener;
class cToolbarPopupButtonType;
class cToolbarPopupWindowButton;
class cToolbarSpacer;
class cToolbarSpacerType;
} // namespace zebUI
