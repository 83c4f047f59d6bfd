// The zoom, skin opacity and plane popups: their texts, the slider bound in hundredths to the
// owner's model both ways, the divisor of the shown zoom, and the radio buttons bound to the
// shared cross-section index.

#include <gtest/gtest.h>

#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/CrossSections/cLabeledSliderPopup.h"
#include "Pelorin/CrossSections/cPlanePopup.h"
#include "Pelorin/support/CrossSectionTestSupport.h"

using namespace Pelorin;
using crossSectionTest::tPointer;

namespace sliderPopupsTest {

// The caller owns the result, and the tests wrap it in a tPointer at once. The numbers are in the
// owner's units, so an interval of 0.01f equals one step of a popup's integer slider.
zebUtilities::cBoundedRangeModel<float>* model(float minimum, float maximum, float interval, float value)
{
    auto* made = new zebUtilities::cBoundedRangeModel<float>(false);
    made->getMinimum()->set(minimum);
    made->getMaximum()->set(maximum);
    made->getInterval()->set(interval);
    made->getValue()->set(value);
    return made;
}

// A null string becomes "(none)", so a missing text fails its comparison with a readable message
// instead of dereferencing null.
std::string text(const zebCore::cString* s)
{
    return s != nullptr ? s->toStdString() : std::string("(none)");
}

using SliderPopupsTest = crossSectionTest::CrossSectionFixture;

TEST_F(SliderPopupsTest, TheZoomPopupShowsAndSetsTheScaleInHundredths)
{
    tPointer<cScalePopup> popup(new cScalePopup());
    EXPECT_EQ(popup->getRangeModel(), nullptr);
    tPointer<zebUtilities::cBoundedRangeModel<float>> scale(model(0.2f, 4.0f, 0.01f, 1.0f));
    popup->setRangeModel(scale);
    zebUtilities::cBoundedRangeModel<int>* slider = popup->getRange();
    // The label is looked up by number, not spelt out, so the expectations hold whatever its
    // wording; the test fixes just the number format behind it.
    const std::string zoom = localizedText(459).toStdString();
    EXPECT_EQ(text(popup->getText()), zoom + ": 1.00x");
    EXPECT_EQ(text(popup->getDescription()), localizedText(474).toStdString());
    // The slider holds hundredths: 1.0 gives 100, the bounds 0.2 and 4.0 give 20 and 400, and the
    // interval 0.01 gives 1.
    EXPECT_EQ(slider->getValue()->get(), 100);
    EXPECT_EQ(slider->getMinimum()->get(), 20);
    EXPECT_EQ(slider->getMaximum()->get(), 400);
    EXPECT_EQ(slider->getInterval()->get(), 1);
    // The slider truncates, the text rounds.
    scale->getValue()->set(1.239f);
    // 1.239 is 123.9 hundredths, cut to 123, while two decimals of 1.239 give 1.24. The text
    // therefore has to come from the model's float; made from the slider it would read 1.23x.
    EXPECT_EQ(slider->getValue()->get(), 123);
    EXPECT_EQ(text(popup->getText()), zoom + ": 1.24x");
    // The slider moves the model, sharing its adjusting flag.
    slider->getValue()->set(57);
    EXPECT_FLOAT_EQ(scale->getValue()->get(), 0.57f);
    EXPECT_EQ(text(popup->getText()), zoom + ": 0.57x");
    // Both getters must return the same object, not equal values, so a slider drag shows on the
    // owner's model without any copying.
    EXPECT_EQ(slider->getValueIsAdjusting(), scale->getValueIsAdjusting());
    // The divisor changes only the text.
    scale->getValue()->set(1.0f);
    popup->getScaleDivisor()->set(0.5f);
    // 1.0 / 0.5 is shown as 2.00x, while the slider keeps 100 because the model itself is still
    // 1.0.
    EXPECT_EQ(text(popup->getText()), zoom + ": 2.00x");
    EXPECT_EQ(slider->getValue()->get(), 100);
}

TEST_F(SliderPopupsTest, AScaleDivisorOfZeroOrLessIsRefused)
{
    tPointer<cScalePopup> popup(new cScalePopup());
    tPointer<zebUtilities::cBoundedRangeModel<float>> scale(model(0.2f, 4.0f, 0.01f, 1.0f));
    popup->setRangeModel(scale);
    const std::string zoom = localizedText(459).toStdString();
    // NaN is listed because it compares false with everything: a test for "zero or less" alone
    // would let it through and spoil the text.
    for (float divisor : {0.0f, -2.0f, std::nanf("")}) {
        popup->getScaleDivisor()->set(divisor);
        EXPECT_FLOAT_EQ(popup->getScaleDivisor()->get(), 1.0f) << divisor;
        EXPECT_EQ(text(popup->getText()), zoom + ": 1.00x");
    }
}

TEST_F(SliderPopupsTest, BindingCorrectsTheModelAsTheSlidersRangeWould)
{
    tPointer<cScalePopup> popup(new cScalePopup());
    tPointer<zebUtilities::cBoundedRangeModel<float>> fine(model(0.2f, 4.0f, 0.005f, 1.0f));
    popup->setRangeModel(fine);
    // 0.005 is half a slider step and has no whole number of hundredths, so the binding writes the
    // smallest step, 0.01, back into the owner's model.
    EXPECT_FLOAT_EQ(fine->getInterval()->get(), 0.01f);
    tPointer<zebUtilities::cBoundedRangeModel<float>> outside(model(0.2f, 4.0f, 0.01f, 5.0f));
    popup->setRangeModel(outside);
    EXPECT_FLOAT_EQ(outside->getValue()->get(), 4.0f);
    EXPECT_EQ(popup->getRangeModel(), outside.get());
    // The replaced model no longer reaches the popup.
    fine->getValue()->set(2.0f);
    // The old model's 2.0 would show as 200. The slider keeps 400, the 4.0 of the new model, so
    // rebinding must cut the link to the old one.
    EXPECT_EQ(popup->getRange()->getValue()->get(), 400);
}

TEST_F(SliderPopupsTest, TheSkinPopupShowsTheSlidersWholePercent)
{
    tPointer<cSkinOpacityPopup> popup(new cSkinOpacityPopup());
    tPointer<zebUtilities::cBoundedRangeModel<float>> opacity(model(0.0f, 1.0f, 0.01f, 0.0f));
    popup->setRangeModel(opacity);
    const std::string skin = localizedText(288).toStdString();
    EXPECT_EQ(text(popup->getText()), skin + ": 0%");
    EXPECT_EQ(popup->getRange()->getMaximum()->get(), 100);
    opacity->getValue()->set(0.999f);
    // 0.999 is 99.9 hundredths, cut to 99. The text repeats this whole number, unlike the zoom
    // text, so it does not round up to 100%.
    EXPECT_EQ(popup->getRange()->getValue()->get(), 99);
    EXPECT_EQ(text(popup->getText()), skin + ": 99%");
    popup->getRange()->getValue()->set(42);
    EXPECT_FLOAT_EQ(opacity->getValue()->get(), 0.42f);
    EXPECT_EQ(text(popup->getText()), skin + ": 42%");
}

// Which of the three buttons are on: "a", "c", "s" for axial, coronal, sagittal.
std::string buttonsOn(const cPlanePopup* popup)
{
    // The letters follow button order, so two buttons on at once would give two letters: comparing
    // with a single letter also checks that the others are off.
    std::string on;
    for (int i = 0; i < 3; ++i)
        if (popup->getButton(i)->getToggleState()->get())
            on += "acs"[i];
    return on;
}

TEST_F(SliderPopupsTest, ThePlanePopupsRadioButtonsFollowAndSetTheSharedIndex)
{
    // Two popups share one index, so a change made through the first can be seen arriving at the
    // second.
    tPointer<cPlanePopup> first(new cPlanePopup());
    tPointer<cPlanePopup> second(new cPlanePopup());
    EXPECT_EQ(buttonsOn(first), "a");
    zebCore::cNumber<int>* index = settings.options->getIntegerOption(cOptionType::SELECTED_CROSS_SECTION_INDEX);
    EXPECT_FALSE(first->setSelectedIndex(nullptr));
    EXPECT_TRUE(first->setSelectedIndex(index));
    EXPECT_TRUE(second->setSelectedIndex(index));
    first->getButton(2)->getToggleState()->set(true);
    EXPECT_EQ(index->get(), 2);
    EXPECT_EQ(buttonsOn(first), "s");
    EXPECT_EQ(buttonsOn(second), "s");
    index->set(1);
    EXPECT_EQ(buttonsOn(first), "c");
    // Clicking the button that is on changes nothing.
    first->getButton(1)->getToggleState()->set(true);
    EXPECT_EQ(index->get(), 1);
    // An index out of range moves no button; hiding the popup writes the one that is on.
    index->set(7);
    EXPECT_EQ(buttonsOn(first), "c");
    // The popup is shown first so that the next line really hides it. The index then goes from 7
    // back to 1, the position of the coronal button.
    first->getVisible()->set(true);
    first->getVisible()->set(false);
    EXPECT_EQ(index->get(), 1);
    EXPECT_EQ(text(zebTypes::tPointer<zebCore::cString>(first->getButton(0)->getText()).get()),
              localizedText(462).toStdString());
}

} // namespace sliderPopupsTest
