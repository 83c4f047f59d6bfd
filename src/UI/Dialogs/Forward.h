/*
 * Names the dialog classes without defining them, so that a header can declare pointers and
 * references to them cheaply; code that creates one, derives from one or calls its methods still
 * has to include that class's own header.
 */
#pragma once

// Forward declarations of the classes in UI/Dialogs.

namespace zebUI {
class cAboutWindow;
class cNativeAboutWindow;
class cColorChooser;
class cFileChooser;
class cFileChooserType;
class cMacColorChooserDelegate;
class cMacColorChooserTarget;
class cMacFileChooserDelegate;
class cMacLockedColorList;
class cModalFrame;
class cModalFrameListener;
class cNativeColorChooser;
class cNativeFileChooser;
class cNativeModalFrame;
class cNativeOptionPane;
class cOKCancelModalFrame;
class cOptionPane;
class cOptionPaneErrorListener;
class cOptionPaneOptions;
class cOptionType;
class cOptionPaneMessageType;
class cProgressPanel;
class cProgressTimeEstimation;
class cQuestion;
class cQuestionIPCObject;
class cQuestionOptions;
class cTextDialog;
class cThreadedFileChooser;
class cThreadedProgress;
class cThreadedQuestion;
class cUserOptionType;
} // namespace zebUI
