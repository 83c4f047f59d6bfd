#pragma once

// Forward declarations of the classes in UI/Controls.

namespace zebUI {
class cComboBox;
class cComboBoxListener;
class cFont;
class cFontListener;
class cLabel;
class cLabelListener;
class cLineBreakModeType;
class cMacComboBoxActionTarget;
class cMacControlTextDelegate;
class cMacLabel;
class cMacTextField;
class cMacVerticallyAlignedTextFieldCell;
class cNativeLabel;
class cNativeSearchField;
class cSearchField;
class cTextField;
class cTextFieldListener;
class cTextRegionListener;
} // namespace zebUI
