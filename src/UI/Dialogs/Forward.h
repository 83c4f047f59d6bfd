#pragma once

// Forward declarations of the classes in UI/Dialogs.

namespace zebUI {
class cColorChooser;
class cFileChooser;
class cFileChooserType;
class cMacColorChooserDelegate;
class cMacColorChooserTarget;
class cMacFileChooserDelegate;
class cMacLockedColorList;
class cNativeColorChooser;
class cNativeFileChooser;
class cThreadedFileChooser;
class cUserOptionType;
} // namespace zebUI
