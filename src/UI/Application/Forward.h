#pragma once

// Forward declarations of the classes in UI/Application.

namespace zebUI {
class cApplication;
class cDefaultNativeApplication;
class cExtensionFileFilter;
class cMacApplication;
class cNativeApplication;
class cStandardControls;
class cThreadedBoolean;
} // namespace zebUI
