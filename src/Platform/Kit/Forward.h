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
class KitMenu;
struct KitScreen;
class KitSplitViewDelegate;
class KitSplitView;
class KitTabViewItem;
class KitTabViewDelegate;
class KitTabView;
struct KitShadow;
struct KitTextAttributes;
class KitTextBox;
struct KitTrackingArea;
class KitView;
class KitControl;
class KitWindowDelegate;
class KitWindow;
class Presenter;
class NullPresenter;
} // namespace zebPlatform
