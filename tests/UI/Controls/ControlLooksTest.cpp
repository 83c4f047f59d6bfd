/*
 * Renders controls headless and compares the pixels with stored reference pictures, one picture
 * per family. Each sFamily row supplies a factory, a size and optionally a late change and a
 * screen scale. The single parameterized test calls the factory five times, lays the results out
 * in a row, puts each in its own state and hands the window's pixels to the comparison. A
 * control's index ties everything together: 0 is normal, 1 hovered, 2 pressed, 3 focused and 4
 * disabled, and the factories use the same index to vary values. The test changes the scale of the
 * shared main screen, so it has to put the old one back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Graphics/support/ReferenceImage.h"
#include "Platform/Kit/KitControl.h"
#include "Platform/Kit/KitScreen.h"
#include "UI/Controls/cButton.h"
#include "UI/Controls/cCheckBox.h"
#include "UI/Controls/cComboBox.h"
#include "UI/Controls/cImageButton.h"
#include "UI/Controls/cImageButtonImageSet.h"
#include "UI/Controls/cImageToggleButton.h"
#include "UI/Controls/cImageToggleButtonImageSet.h"
#include "UI/Controls/cMacThumbWheelControl.h"
#include "UI/Controls/cProgressBar.h"
#include "UI/Controls/cRadioButton.h"
#include "UI/Controls/cSeparator.h"
#include "UI/Controls/cSlider.h"
#include "UI/Controls/cStopProgressButton.h"
#include "UI/Controls/cThumbWheel.h"
#include "UI/Controls/support/ControlsTestSupport.h"

using namespace controlsTest;

namespace {

// The references of these pictures, beside this file.
std::string referenceFolder()
{
    // The folder follows from the source path the compiler recorded:
    // "tests/UI/Controls/ControlLooksTest.cpp" is cut at its last slash and gives
    // "tests/UI/Controls/references".
    const std::string here = __FILE__;
    return here.substr(0, here.find_last_of('/')) + "/references";
}

// One family of controls: how to make one, its size, and how to make a second look differ
// where the family has no look of its own for a state (the thumb wheel's press).
struct sFamily
{
    // Ends up both in the reference picture's name, after "Controls", and in the test's own name.
    // It therefore has to be unique and made of letters, digits or underscores, as GoogleTest
    // demands of parameter names.
    const char* name;
    // Called once for each index from 0 to 4, and has to return a new control each time because
    // all five stand in the window together.
    std::function<zebUI::cComponent*(int index)> make;
    int width;
    int height;
    // What changes once the control is on screen (a bar's value reaches a new indicator then).
    std::function<void(zebUI::cComponent* control, int index)> shown = nullptr;
    // The backing scale of the screen (2 draws the double-scale pictures).
    double scale = 1;
};

class ControlLooksTest : public ControlsFixture, public ::testing::WithParamInterface<sFamily>
{
};

// Five of a family side by side, normal, under the pointer, pressed, focused and disabled,
// drawn headless in the standard theme and compared with the reference picture.
TEST_P(ControlLooksTest, NormalHoverPressedFocusedAndDisabled)
{
    // For the push button, 80 by 32, the window becomes 5 * 88 + 8 = 448 wide and 32 + 16 = 48
    // high, and the pressed control, index 2, starts at x = 8 + 2 * 88 = 184.
    const sFamily& f = GetParam();
    constexpr int GAP = 8;
    zebPlatform::KitScreen& screen = zebPlatform::KitScreen::main();
    // The screen object is shared beyond this test, so its scale is kept here and restored in the
    // last line. The picture check is an EXPECT, which does not return on a mismatch, so the
    // restoring line is still reached.
    const double oldScale = screen.backingScaleFactor;
    screen.backingScaleFactor = f.scale;
    useWindow(5 * (f.width + GAP) + GAP, f.height + 2 * GAP);
    std::vector<zebUI::cComponent*> controls;
    for (int i = 0; i < 5; ++i) {
        zebUI::cComponent* control = f.make(i);
        // Held at the family's size, whatever the control prefers.
        control->setUserMinimumSize(new zebMath::cDimension2<int>(f.width, f.height));
        control->setUserMaximumSize(new zebMath::cDimension2<int>(f.width, f.height));
        controls.push_back(place(control, GAP + i * (f.width + GAP), GAP, f.width, f.height));
    }
    // Disabled through the model before the window is shown, unlike the hover and press below,
    // which are set on views and so have to wait for show().
    controls[4]->getEnabled()->set(false);
    show();
    // An empty function ends the loop at once, so families without a late change need no special
    // case.
    for (int i = 0; i < 5 && f.shown; ++i)
        f.shown(controls[i], i);
    window->makeKeyWindow();
    // Yields null for a view that is not a KitControl, in which case the hover and press steps are
    // skipped rather than failing.
    auto cellOf = [](zebUI::cComponent* c) {
        auto* control = viewOf<zebPlatform::KitControl>(c);
        return control != nullptr ? control->cell() : nullptr;
    };
    // The flags are set straight on the cells instead of sending mouse events, so the hovered and
    // the pressed look can stand in one picture although there is only one pointer.
    if (auto* cell = cellOf(controls[1]))
        cell->setHovered(true);
    if (auto* cell = cellOf(controls[2]))
        cell->setHighlighted(true);
    // The wheel keeps its press in a flag of its own cell, so highlighting alone would not give it
    // a pressed look.
    if (auto* wheel = viewOf<zebUI::cMacThumbWheelControl>(controls[2]))
        wheel->getThumbWheelCell()->setMouseDown(true);
    window->makeFirstResponder(viewOf(controls[3]));
    window->display();
    // Measured in window units; the reference is in pixels. The double-scale image button has a
    // window of 448 by 48 and so a picture of 896 by 96.
    const KitRect all(0, 0, window->frame().size.width, window->frame().size.height);
    EXPECT_TRUE(glTest::matchesReference(std::string("Controls") + f.name, static_cast<int>(all.size.width * f.scale),
                                         static_cast<int>(all.size.height * f.scale), pixels(all), 8, 0,
                                         referenceFolder()));
    screen.backingScaleFactor = oldScale;
}

zebUI::cComponent* pushButton(int)
{
    return new zebUI::cButton("Apply");
}

// The model's focused value makes a button the default one, which is not the keyboard focus the
// test gives to index 3. All five are default buttons here.
zebUI::cComponent* defaultButton(int)
{
    auto* button = new zebUI::cButton("OK");
    button->getFocused()->set(true);
    return button;
}

// The flag is true for 0, 2 and 4 and false for 1 and 3, so both values appear among the states.
zebUI::cComponent* checkBox(int index)
{
    return new zebUI::cCheckBox("Outline", index % 2 == 0);
}

// The flag is the reverse of the check box's: true for 1 and 3, so the hovered and the focused
// button carry it.
zebUI::cComponent* radioButton(int index)
{
    return new zebUI::cRadioButton("Filled", index % 2 == 1);
}

zebUI::cComponent* imageButton(int)
{
    auto* button = new zebUI::cImageButton("Play");
    button->setImageSet(new zebUI::cImageButtonImageSet("Speaker", "DisabledSpeaker", "", ""));
    return button;
}

// Only the normal control is toggled on; the four others show their state on the untoggled button.
zebUI::cComponent* imageToggleButton(int index)
{
    auto* button = new zebUI::cImageToggleButton();
    button->setImageSet(new zebUI::cImageToggleButtonImageSet("ZoomToggled", "ZoomNormal", "", "ZoomToggled"));
    button->setTextAlignment(nullptr);
    button->getText()->set("");
    button->getToggleState()->set(index == 0);
    return button;
}

zebUI::cComponent* stopButton(int index)
{
    return new zebUI::cStopProgressButton(index % 2 == 1);
}

// Gives the values 0, 2, 4, 6 and 8. The maximum is set to 10 first, so each value lies within the
// range when it arrives.
zebUI::cComponent* slider(int index)
{
    auto* slider = new zebUI::cSlider();
    slider->getRange()->getMaximum()->set(10);
    slider->getRange()->getValue()->set(2 * index);
    return slider;
}

zebUI::cComponent* thumbWheel(int)
{
    auto* wheel = new zebUI::cThumbWheel();
    wheel->getRange()->getMaximum()->set(20);
    return wheel;
}

// Only the maximum is set here; progressValue supplies the value after the window is shown.
zebUI::cComponent* progressBar(int)
{
    auto* bar = new zebUI::cProgressBar();
    bar->getRange()->getMaximum()->set(100);
    return bar;
}

// Gives 10, 30, 50, 70 and 90 out of 100. The cast result is used unchecked, so this function may
// only be paired with a factory that returns a progress bar.
void progressValue(zebUI::cComponent* control, int index)
{
    dynamic_cast<zebUI::cProgressBar*>(control)->getRange()->getValue()->set(20 * index + 10);
}

// The index is set after the items are added, so that 1 refers to an existing item, "Coronal".
zebUI::cComponent* comboBox(int)
{
    auto* combo = new zebUI::cComboBox();
    for (const char* name : {"Axial", "Coronal", "Sagittal"})
        combo->getSelectionList()->add(new zebCore::cString(name));
    combo->getSelectionList()->getSelectedIndex()->set(1);
    return combo;
}

// The slot at index 2 gets an explicit colour instead of relying on a press, so the picture also
// covers a coloured separator.
zebUI::cComponent* separator(int index)
{
    auto* separator = new zebUI::cSeparator(zebUI::cOrientationType::HORIZONTAL.get());
    if (index == 2)
        separator->setColor(new zebMath::cColor4<unsigned char>(200, 40, 40, 255));
    return separator;
}

// Rows leave out trailing fields they do not need. The double-scale rows must pass nullptr for the
// late change to reach the scale, and they reuse the factories and sizes of the single-scale rows
// under another name, so each has its own reference.
INSTANTIATE_TEST_SUITE_P(Controls, ControlLooksTest,
                         ::testing::Values(sFamily{"PushButton", pushButton, 80, 32},
                                           sFamily{"DefaultButton", defaultButton, 80, 32},
                                           sFamily{"CheckBox", checkBox, 90, 20},
                                           sFamily{"RadioButton", radioButton, 90, 22},
                                           sFamily{"ImageButton", imageButton, 80, 32},
                                           sFamily{"ImageToggleButton", imageToggleButton, 40, 36},
                                           sFamily{"StopProgressButton", stopButton, 14, 14},
                                           sFamily{"Slider", slider, 100, 25},
                                           sFamily{"ThumbWheel", thumbWheel, 80, 14},
                                           sFamily{"ProgressBar", progressBar, 80, 12, progressValue},
                                           sFamily{"Separator", separator, 60, 1},
                                           sFamily{"ComboBox", comboBox, 100, 22},
                                           sFamily{"ImageButtonDoubleScale", imageButton, 80, 32, nullptr, 2},
                                           sFamily{"ImageToggleButtonDoubleScale", imageToggleButton, 40, 36, nullptr, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
