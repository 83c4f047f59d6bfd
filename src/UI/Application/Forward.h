#pragma once

// Forward declarations of the classes in UI/Application.

namespace zebUI {
class cApplication;
class cApplicationEventType;
class cApplicationEvent;
class cDefaultNativeApplication;
class cExtensionFileFilter;
class cMacApplication;
class cMacApplicationDelegate;
class cNativeApplication;
class cNativeApplicationProgress;
class cStandardControls;
} // namespace zebUI
