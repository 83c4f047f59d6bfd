#pragma once

// Forward declarations of the classes in Platform/Kit.

namespace zebPlatform {
class KitAlert;
class KitAnswerProvider;
class KitScriptedAnswers;
class KitApplicationDelegate;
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
class KitSplitViewDelegate;
class KitSplitView;
class KitTabViewItem;
class KitTabViewDelegate;
class KitTabView;
struct KitShadow;
struct KitTextAttributes;
class KitTextBox;
class KitToolbarItem;
class KitToolbarDelegate;
class KitToolbar;
class KitToolbarButton;
class KitToolbarPopUpButton;
struct KitTrackingArea;
class KitView;
class KitControl;
class KitWindowDelegate;
class KitWindow;
class Presenter;
class NullPresenter;
} // namespace zebPlatform
