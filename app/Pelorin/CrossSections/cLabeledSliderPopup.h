#pragma once

#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cNumber.h"
#include "UI/Controls/cLabel.h"
#include "UI/Controls/cSlider.h"
#include "UI/Windows/cPopupWindow.h"
#include "Utilities/Models/cBoundedRangeModel.h"

namespace Pelorin {

// Binds an integer slider range to a float model in hundredths: each of the range's minimum,
// maximum, interval and value becomes 100 times the model's (truncated), and writing it writes
// the model (p gives p / 100); both share the model's adjusting flag. The range's own
// corrections then travel back into the model: an interval of at least 1 and at most maximum
// less minimum, a value within the bounds.
void bindSliderRangeInHundredths(zebUtilities::cBoundedRangeModel<int>* range,
                                 zebUtilities::cBoundedRangeModel<float>* model);

// A small popup of a text line, a smaller grey description line and a horizontal slider, one
// under the other. It fills in no text and binds the slider to nothing: the scale and skin
// opacity popups do. Main thread only.
class cLabeledSliderPopup : public zebUI::cPopupWindow
{
public:
    ZEB_DECLARE_CLASS(cLabeledSliderPopup)

    cLabeledSliderPopup();
    ~cLabeledSliderPopup() override;

    zebUtilities::cBoundedRangeModel<int>* getRange() const { return mSlider->getRange(); }
    // A null range leaves the slider's own; true.
    bool setRange(zebUtilities::cBoundedRangeModel<int>* range);
    // The label keeps the string object itself, so a string that changes itself keeps the line
    // up to date; a null text is ignored; true.
    zebCore::cString* getText() const { return mTextLabel->getText(); }
    bool setText(zebCore::cString* text);
    zebCore::cString* getDescription() const { return mDescriptionLabel->getText(); }
    bool setDescription(zebCore::cString* text);

    zebUI::cLabel* getTextLabel() const { return mTextLabel.get(); }
    zebUI::cLabel* getDescriptionLabel() const { return mDescriptionLabel.get(); }
    zebUI::cSlider* getSlider() const { return mSlider.get(); }

private:
    zebTypes::tPointer<zebUI::cLabel> mTextLabel;
    zebTypes::tPointer<zebUI::cLabel> mDescriptionLabel;
    zebTypes::tPointer<zebUI::cSlider> mSlider;
};

// The zoom popup of a view: its slider sets the owner's scale model in hundredths and its text
// line reads message 459, ": ", the scale divided by the scale divisor with two decimals, and
// "x". The divisor (1 at first) is a number the owner sets in place; a divisor of 0 or less is
// refused and the old one kept.
class cScalePopup : public cLabeledSliderPopup, public zebCore::cVetoableChangeListener
{
public:
    ZEB_DECLARE_CLASS(cScalePopup)

    cScalePopup();
    ~cScalePopup() override;

    zebUtilities::cBoundedRangeModel<float>* getRangeModel() const { return mRangeModel.get(); }
    // Binds slider and text to the model (anew at every call); the model must not be null.
    bool setRangeModel(zebUtilities::cBoundedRangeModel<float>* model);
    zebCore::cNumber<float>* getScaleDivisor() const { return mScaleDivisor.get(); }

    bool vetoableChange(zebCore::cPropertyChangeEvent* event) override;

private:
    zebTypes::tPointer<zebUtilities::cBoundedRangeModel<float>> mRangeModel;
    zebTypes::tPointer<zebCore::cNumber<float>> mScaleDivisor;
};

// The skin opacity popup: its slider sets the owner's opacity model in whole percent and its
// text line reads message 288, ": ", the slider's value and "%".
class cSkinOpacityPopup : public cLabeledSliderPopup
{
public:
    ZEB_DECLARE_CLASS(cSkinOpacityPopup)

    cSkinOpacityPopup();
    ~cSkinOpacityPopup() override;

    zebUtilities::cBoundedRangeModel<float>* getRangeModel() const { return mRangeModel.get(); }
    // Binds slider and text to the model (anew at every call); the model must not be null.
    bool setRangeModel(zebUtilities::cBoundedRangeModel<float>* model);

private:
    zebTypes::tPointer<zebUtilities::cBoundedRangeModel<float>> mRangeModel;
};

// The text "<message>: <number><unit>" following the number; a new string.
zebCore::cString* createLabelledNumberText(const int& message, zebCore::cString* number, const char* unit);

} // namespace Pelorin
