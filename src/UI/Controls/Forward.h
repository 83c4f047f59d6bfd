/*
 * Lets headers name these classes in pointers and references without including their definitions,
 * which also allows two classes to refer to each other. Code that creates one, derives from it or
 * calls its members needs the full header.
 */
#pragma once

// Forward declarations of the classes in UI/Controls.

namespace zebUI {
class cArrowStyleType;
class cButton;
class cButtonListener;
class cCheckBox;
class cComboBox;
class cComboBoxListener;
class cFont;
class cFontListener;
class cImageButton;
class cImageButtonImageSetType;
class cImageButtonImageSet;
class cImageButtonListener;
class cImageSet;
class cImageToggleButton;
class cImageToggleButtonImageSetType;
class cImageToggleButtonImageSet;
class cLabel;
class cLabelListener;
class cLineBreakModeType;
// A template is declared with its parameter list, which must agree with the definition's.
template <class T> class cMacActionTarget;
class cMacComboBoxActionTarget;
class cMacControlTextDelegate;
class cMacDragDropFieldEditor;
class cMacLabel;
class cMacSliderActionTarget;
class cMacSliderView;
class cMacTextField;
class cMacThumbWheelActionTarget;
class cMacThumbWheelCell;
class cMacThumbWheelControl;
class cMacToggleButtonActionTarget;
class cMacVerticallyAlignedTextFieldCell;
class cNativeButton;
class cNativeCheckBox;
class cNativeImageButton;
class cNativeImageToggleButton;
class cNativeLabel;
class cNativeProgressBar;
class cNativeRadioButton;
class cNativeSearchField;
class cNativeSeparator;
class cNativeSlider;
class cNativeStopProgressButton;
class cNativeThumbWheel;
class cProgressBar;
class cProgressBarListener;
class cRadioButton;
// Observed is a const member function of A that takes no arguments and returns M*. As it is part
// of the type, two getters of the same class give two distinct types.
template <class A, class M, M* (A::*Observed)() const> struct cRangeFollowing;
class cSearchField;
class cSeparator;
class cSeparatorListener;
class cSlider;
class cSliderListener;
class cStandardButtonType;
class cStopProgressButton;
class cTextField;
class cTextFieldListener;
class cTextRegionListener;
class cTextView;
class cThumbWheel;
class cThumbWheelListener;
class cToggleButton;
class cToggleButtonListener;
} // namespace zebUI
