/*
 * Lets a header name these types in pointers, references and function declarations without
 * including their definitions. Code that creates one, derives from one or reaches its members
 * still needs the defining header. Each class or struct keyword should match the definition, since
 * some compilers warn otherwise.
 */
#pragma once

// Forward declarations of the classes in Platform/Kit.

namespace zebPlatform {
class KitApplication;
struct KitAttributedTitle;
class KitButtonCell;
class KitButton;
class KitTarget;
class KitCell;
class KitControl;
class KitCursor;
struct KitDraggingInfo;
struct KitEvent;
struct KitTextRange;
class KitFieldEditor;
struct KitPoint;
struct KitSize;
struct KitRect;
struct KitColor;
struct KitFont;
class KitGraphics;
struct KitPixel;
class KitImage;
class KitMenu;
class KitMetrics;
class KitPasteboard;
struct KitBitmap;
class KitPicture;
class KitPopUpButtonCell;
class KitPopUpButton;
struct KitScreen;
class KitTextFieldCell;
class KitTextFieldDelegate;
class KitTextField;
class KitSearchFieldCell;
class KitSearchField;
class KitTextInputClient;
class KitTextLayout;
struct KitTheme;
struct KitTrackingArea;
class KitView;
class KitWindow;
class Presenter;
class NullPresenter;
} // namespace zebPlatform
