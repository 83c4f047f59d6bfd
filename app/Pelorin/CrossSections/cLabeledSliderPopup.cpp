/*
 * Builds a slider popup and two variants of it that edit a float model in whole hundredths. The
 * base class lays out two text lines and a slider; setRangeModel of a variant then binds the
 * slider's range to the model and composes the texts. Slider, text and model are joined by live
 * number and string objects, not by copied values, so a change in the model reaches the display
 * without a further call. Each bind gives the range new number objects, so a text that reads the
 * slider's own value must be built after it.
 */
#include "Pelorin/CrossSections/cLabeledSliderPopup.h"

#include <cmath>

#include "Core/Events/cEvent.h"
#include "Core/Text/cNativeLocalization.h"
#include "UI/Controls/cArrowStyleType.h"
#include "UI/Controls/cFont.h"
#include "UI/Layout/cAlignmentType.h"
#include "UI/Layout/cColumnLayoutManager.h"
#include "UI/Layout/cOrientationType.h"
#include "Utilities/Operators/cNumberOperator.h"
#include "Utilities/Text/cDerivedStrings.h"
#include "Utilities/Text/cNumberString.h"

namespace Pelorin {

namespace sliderPopupParts {

using tFloatOperator = zebUtilities::cNumberOperator<float>;
using tHundredths = zebCore::cCastNumber<int, float>;

// The result computes from the quantity object itself: 1.25 reads as 125, 0.125 reads as 12
// because the cast cuts 12.5, and setting 150 writes 1.5 into the quantity.
tHundredths* hundredthsOf(zebCore::cNumber<float>* quantity)
{
    return new tHundredths(new tFloatOperator(new zebCore::cNumber<float>(100.0f), quantity,
                                              zebUtilities::cNumberOperationType::MULTIPLY_OPERATION.get()));
}

zebUI::cLabel* newLineLabel(const int& red, const int& green, const int& blue,
                            const zebUI::cVerticalAlignmentType* vertical)
{
    auto* label = new zebUI::cLabel();
    label->getTransparentBackgroundEnabled()->set(true);
    label->setTextColor(new zebMath::cColor3<int>(red, green, blue));
    label->setHorizontalTextAlignment(zebUI::cHorizontalAlignmentType::LEFT.get());
    label->setVerticalTextAlignment(vertical);
    return label;
}

} // namespace sliderPopupParts

void bindSliderRangeInHundredths(zebUtilities::cBoundedRangeModel<int>* range,
                                 zebUtilities::cBoundedRangeModel<float>* model)
{
    range->setMinimum(sliderPopupParts::hundredthsOf(model->getMinimum()));
    range->setMaximum(sliderPopupParts::hundredthsOf(model->getMaximum()));
    range->setInterval(sliderPopupParts::hundredthsOf(model->getInterval()));
    range->setValue(sliderPopupParts::hundredthsOf(model->getValue()));
    range->setValueIsAdjusting(model->getValueIsAdjusting());
    // The range's corrections, written back through the bound numbers.
    const int span = range->getMaximum()->get() - range->getMinimum()->get();
    // A model interval of 0.001 reads as 0, which is no step at all; setting 1 here makes the
    // model's interval 0.01.
    if (range->getInterval()->get() < 1)
        range->getInterval()->set(1);
    // A span of 0 is left out, or the interval just raised to 1 would fall back to 0. With bounds
    // 100 and 150, an interval of 80 becomes 50, which is 0.5 in the model.
    if (span >= 1 && range->getInterval()->get() > span)
        range->getInterval()->set(span);
    // With bounds 50 and 400, a value of 500 is set to 400 and the model's value becomes 4.0.
    const int value = range->getValue()->get();
    if (value < range->getMinimum()->get())
        range->getValue()->set(range->getMinimum()->get());
    else if (value > range->getMaximum()->get())
        range->getValue()->set(range->getMaximum()->get());
}

zebCore::cString* createLabelledNumberText(const int& message, zebCore::cString* number, const char* unit)
{
    auto* text = new zebUtilities::cConcatenatedString();
    text->getStrings()->add(zebCore::cNativeLocalization::getLocalizedString(message));
    text->getStrings()->add(new zebCore::cString(": "));
    // The string object itself is added, so the whole text changes with the number. A number
    // showing 1.50 with the unit "x" ends the line in ": 1.50x".
    text->getStrings()->add(number);
    text->getStrings()->add(new zebCore::cString(unit));
    return text;
}

cLabeledSliderPopup::cLabeledSliderPopup()
{
    const int inset[4] = {6, 6, 6, 6};
    getInset()->setValues(inset, 4);
    auto* layout = new zebUI::cColumnLayoutManager(8);
    layout->getPreferredSizeMode()->set(true);
    setLayoutManager(layout);

    mTextLabel = sliderPopupParts::newLineLabel(255, 255, 255, zebUI::cVerticalAlignmentType::TOP.get());
    // The order of the add calls is the order in the column: text, description, slider.
    getComponents()->add(mTextLabel);

    mDescriptionLabel = sliderPopupParts::newLineLabel(200, 200, 200, zebUI::cVerticalAlignmentType::TOP.get());
    auto* small = new zebUI::cFont();
    small->getSize()->set(9);
    mDescriptionLabel->setFont(small);
    getComponents()->add(mDescriptionLabel);

    mSlider = new zebUI::cSlider();
    mSlider->setOrientation(zebUI::cOrientationType::HORIZONTAL.get());
    mSlider->getTicksVisible()->set(false);
    mSlider->setArrowStyle(zebUI::cArrowStyleType::NONE.get());
    // At least 250 wide; the 0 sets no lower limit for the height.
    mSlider->setUserMinimumSize(new zebMath::cDimension2<int>(250, 0));
    getComponents()->add(mSlider);
}

cLabeledSliderPopup::~cLabeledSliderPopup() = default;

bool cLabeledSliderPopup::setRange(zebUtilities::cBoundedRangeModel<int>* range)
{
    // The range is replaced as an object, so a text built on the earlier range's value no longer
    // follows the slider.
    if (range != nullptr)
        mSlider->setRange(range);
    return true;
}

bool cLabeledSliderPopup::setText(zebCore::cString* text)
{
    if (text != nullptr)
        mTextLabel->setText(text);
    return true;
}

bool cLabeledSliderPopup::setDescription(zebCore::cString* text)
{
    if (text != nullptr)
        mDescriptionLabel->setText(text);
    return true;
}

cScalePopup::cScalePopup()
    : mScaleDivisor(new zebCore::cNumber<float>(1.0f))
{
    // The owner changes the divisor in place through getScaleDivisor, past any setter of this
    // class, so the check has to listen on the number itself.
    mScaleDivisor->addVetoableChangeListener(this);
    applyDarkStyle();
}

cScalePopup::~cScalePopup()
{
    // The divisor is held by shared pointer and may outlive the popup, so it must not keep the
    // popup as a listener.
    mScaleDivisor->removeVetoableChangeListener(this);
}

bool cScalePopup::setRangeModel(zebUtilities::cBoundedRangeModel<float>* model)
{
    if (model != mRangeModel.get())
        mRangeModel = model;
    // The bind can change the model at once, for example when its value lies outside its bounds.
    bindSliderRangeInHundredths(getRange(), model);
    // The operator holds the divisor object, so setting a new divisor updates the line. A scale of
    // 3.0 with a divisor of 2.0 puts the slider at 300 and shows 1.50.
    auto* shown = new zebUtilities::cNumberOperator<float>(model->getValue(), mScaleDivisor.get(),
                                                           zebUtilities::cNumberOperationType::DIVIDE_OPERATION.get());
    auto* number = new zebUtilities::cNumberString<float>(shown);
    number->getPrecision()->set(2);
    setText(createLabelledNumberText(459, number, "x"));
    setDescription(zebCore::cNativeLocalization::getLocalizedString(474));
    return true;
}

bool cScalePopup::vetoableChange(zebCore::cPropertyChangeEvent* event)
{
    // The shown zoom is divided by it: a divisor that is not above 0 would show nothing sound.
    const auto* divisor = dynamic_cast<const zebCore::cNumber<float>*>(event->getNewValue());
    // True refuses the change. The negated comparison refuses NaN too, which a test for <= 0 would
    // let through; a new value that is not a float number is not refused here.
    return divisor != nullptr && !(divisor->get() > 0.0f);
}

cSkinOpacityPopup::cSkinOpacityPopup()
{
    applyDarkStyle();
}

cSkinOpacityPopup::~cSkinOpacityPopup() = default;

bool cSkinOpacityPopup::setRangeModel(zebUtilities::cBoundedRangeModel<float>* model)
{
    if (model != mRangeModel.get())
        mRangeModel = model;
    bindSliderRangeInHundredths(getRange(), model);
    // Taken after the bind, which gives the range a new value number; a string built earlier would
    // follow the old one. A model value of 0.5 shows as 50.
    auto* number = new zebUtilities::cNumberString<int>(getRange()->getValue());
    number->getPrecision()->set(0);
    setText(createLabelledNumberText(288, number, "%"));
    setDescription(zebCore::cNativeLocalization::getLocalizedString(475));
    return true;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cLabeledSliderPopup, ZEB_FACTORY(Pelorin::cLabeledSliderPopup), zebUI::cPopupWindow)
ZEB_DEFINE_CLASS(Pelorin::cScalePopup, ZEB_FACTORY(Pelorin::cScalePopup), Pelorin::cLabeledSliderPopup)
ZEB_DEFINE_CLASS(Pelorin::cSkinOpacityPopup, ZEB_FACTORY(Pelorin::cSkinOpacityPopup), Pelorin::cLabeledSliderPopup)
