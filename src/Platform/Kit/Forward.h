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
struct KitPixelLayout;
class KitImage;
struct KitMenuItem;
class KitEditResponder;
class KitMenu;
class KitPasteboard;
struct KitScreen;
<<<<<<< HEAD
class KitToolbarItem;
class KitToolbarDelegate;
class KitToolbar;
class KitToolbarButton;
class KitToolbarPopUpButton;
=======
struct KitShadow;
struct KitTextAttributes;
class KitTextBox;
>>>>>>> main
struct KitTrackingArea;
class KitView;
class KitControl;
class KitWindow;
class Presenter;
class NullPresenter;
} // namespace zebPlatform
