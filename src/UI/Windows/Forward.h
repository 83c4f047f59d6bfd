#pragma once

// Forward declarations of the classes in UI/Windows.

namespace zebUI {
class cFrame;
class cFrameListener;
class cMacAttachedWindow;
class cMacPopupWindowAnimationDelegate;
class cMacWindow;
class cMacWindowDelegate;
class cMonitorDescriptor;
class cNativeFrame;
class cNativeImageConversion;
class cNativePopupWindow;
class cNativeWindow;
class cPopupWindow;
class cWindow;
class cWindowListener;
} // namespace zebUI
