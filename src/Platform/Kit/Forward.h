#pragma once

// Forward declarations of the classes in Platform/Kit.

namespace zebPlatform {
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
class KitMenu;
class KitMetrics;
struct KitBitmap;
class KitPicture;
class KitProgressIndicator;
struct KitScreen;
class KitSliderCell;
class KitSlider;
struct KitShadow;
struct KitTextAttributes;
class KitTextBox;
struct KitTheme;
struct KitTrackingArea;
class KitView;
class KitWindow;
class Presenter;
class NullPresenter;
} // namespace zebPlatform
