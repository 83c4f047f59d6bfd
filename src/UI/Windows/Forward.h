#pragma once

// Forward declarations of the classes in UI/Windows.

namespace zebUI {
class cFrame;
class cFrameListener;
class cMacWindow;
class cMacWindowDelegate;
class cMonitorDescriptor;
class cNativeFrame;
class cNativeImageConversion;
class cNativeWindow;
class cWindow;
class cWindowListener;
} // namespace zebUI
