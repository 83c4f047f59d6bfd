#pragma once

// Forward declarations of the classes in UI/Dialogs.

namespace zebUI {
class cModalFrame;
class cModalFrameListener;
class cNativeModalFrame;
class cOKCancelModalFrame;
class cOptionPaneOptions;
class cOptionType;
class cOptionPaneMessageType;
class cUserOptionType;
class cQuestionOptions;
} // namespace zebUI
