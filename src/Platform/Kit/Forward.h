#pragma once

// Forward declarations of the classes in Platform/Kit.

namespace zebPlatform {
class KitApplication;
class KitCursor;
struct KitEvent;
struct KitPoint;
struct KitSize;
struct KitRect;
struct KitColor;
struct KitFont;
class KitGraphics;
struct KitPixel;
class KitImage;
struct KitMenuItem;
class KitEditResponder;
class KitMenu;
class KitPasteboard;
struct KitScreen;
class KitToolbarItem;
class KitToolbarDelegate;
class KitToolbar;
class KitToolbarButton;
class KitToolbarPopUpButton;
struct KitTrackingArea;
class KitView;
class KitControl;
class KitWindow;
class Presenter;
class NullPresenter;
} // namespace zebPlatform
