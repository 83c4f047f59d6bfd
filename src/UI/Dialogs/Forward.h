#pragma once

// Forward declarations of the classes in UI/Dialogs.

namespace zebUI {
class cAboutWindow;
class cNativeAboutWindow;
class cModalFrame;
class cModalFrameListener;
class cNativeModalFrame;
class cNativeOptionPane;
class cOKCancelModalFrame;
class cOptionPane;
class cOptionPaneErrorListener;
class cOptionPaneOptions;
class cOptionType;
class cOptionPaneMessageType;
class cUserOptionType;
class cProgressPanel;
class cProgressTimeEstimation;
class cQuestion;
class cQuestionIPCObject;
class cQuestionOptions;
class cTextDialog;
class cThreadedProgress;
class cThreadedQuestion;
} // namespace zebUI
