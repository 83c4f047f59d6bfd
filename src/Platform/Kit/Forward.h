#pragma once

// Forward declarations of the classes in Platform/Kit.

namespace zebPlatform {
class KitAlert;
class KitAnswerProvider;
class KitScriptedAnswers;
class KitApplicationDelegate;
class KitApplication;
class KitBox;
struct KitAttributedTitle;
class KitButtonCell;
class KitButton;
class KitTarget;
class KitCell;
class KitControl;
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
class KitMetrics;
struct KitBitmap;
class KitPicture;
class KitProgressIndicator;
struct KitScreen;
class KitSliderCell;
class KitSlider;
class KitSplitViewDelegate;
class KitSplitView;
class KitTabViewItem;
class KitTabViewDelegate;
class KitTabView;
struct KitShadow;
struct KitTextAttributes;
class KitTextBox;
struct KitTheme;
struct KitTrackingArea;
class KitView;
class KitWindowDelegate;
class KitWindow;
class Presenter;
class NullPresenter;
} // namespace zebPlatform
