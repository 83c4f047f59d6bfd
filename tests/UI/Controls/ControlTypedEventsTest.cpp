// The typed events of the slider, button and text-field models: fired with the new value when
// a setter takes another value object, never for the object already held or a refused null.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Values/cBoolean.h"
#include "Core/Values/cNumber.h"
#include "UI/Component/cDragDropOptions.h"
#include "UI/Controls/cButton.h"
#include "UI/Controls/cSlider.h"
#include "UI/Controls/cTextField.h"
#include "UI/support/UiTestSupport.h"

using zebTypes::tPointer;
using S = std::vector<std::string>;

namespace {

using ControlTypedEventsTest = uiTest::UiFixture;

} // namespace

// Return value and event are separate matters here: a setter returns false for a refused null, but
// true both for a new object and for the one already held, and only the new one is announced.
TEST_F(ControlTypedEventsTest, TheSliderTellsItsArrowStyleOrientationTicksAndSpacing)
{
    tPointer<zebUI::cSlider> slider(new zebUI::cSlider());
    // The handlers append to one list in the order the events fire, so a position in it identifies
    // the setter that caused the entry.
    S seen;
    slider->arrowStyleChanged.connect([&](const zebUI::cArrowStyleType* s) { seen.push_back(s->getName()->toStdString()); });
    slider->orientationChanged.connect([&](const zebUI::cOrientationType* o) { seen.push_back(o->getName()->toStdString()); });
    slider->ticksVisibleChanged.connect([&](bool on) { seen.push_back(on ? "ticks" : "no ticks"); });
    slider->tickSpacingChanged.connect([&](int spacing) { seen.push_back("spacing " + std::to_string(spacing)); });

    EXPECT_FALSE(slider->setArrowStyle(nullptr));
    EXPECT_TRUE(slider->setArrowStyle(slider->getArrowStyle()));
    EXPECT_TRUE(slider->setArrowStyle(zebUI::cArrowStyleType::NONE.get()));
    slider->setOrientation(zebUI::cOrientationType::VERTICAL.get());
    slider->setTicksVisible(new zebCore::cBoolean(false));
    slider->setTickSpacing(new zebCore::cNumber<int>(5));
    // Passes back the object already held, so "spacing 5" must not appear a second time.
    slider->setTickSpacing(slider->getTickSpacing());
    // Four entries from seven calls: arrow style, orientation, ticks and spacing. The null and the
    // two held objects add nothing.
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[2], "no ticks");
    EXPECT_EQ(seen[3], "spacing 5");
}

TEST_F(ControlTypedEventsTest, TheButtonTellsItsTitleColourAndFocus)
{
    // Seven setter calls follow and four entries remain, compared as a whole, so both an extra
    // event and a wrong order fail.
    tPointer<zebUI::cButton> button(new zebUI::cButton("Go"));
    S seen;
    button->textChanged.connect([&](const zebCore::cString& text) { seen.push_back("text " + text.toStdString()); });
    // Null is a valid colour, meaning none, so the handler gets a pointer and has to test it; the
    // text handler gets a reference because a null text is refused.
    button->textColorChanged.connect([&](zebMath::cColor4<unsigned char>* c) { seen.push_back(c ? "colour" : "no colour"); });
    button->focusedChanged.connect([&](bool on) { seen.push_back(on ? "focused" : "unfocused"); });

    EXPECT_FALSE(button->setText(nullptr));
    button->setText(button->getText());
    button->setText(new zebCore::cString("Stop"));
    button->setTextColor(new zebMath::cColor4<unsigned char>(1, 2, 3, 4));
    button->setTextColor(nullptr);
    // The colour is already null, so this repeats the held value and stays silent.
    button->setTextColor(nullptr);
    button->setFocused(new zebCore::cBoolean(true));
    EXPECT_EQ(seen, (S{"text Stop", "colour", "no colour", "focused"}));
}

TEST_F(ControlTypedEventsTest, TheTextFieldTellsItsTextDragOptionsAndLineBreakMode)
{
    tPointer<zebUI::cTextField> field(new zebUI::cTextField());
    S seen;
    field->textChanged.connect([&](const zebCore::cString& text) { seen.push_back("text " + text.toStdString()); });
    field->dragDropOptionsChanged.connect([&](zebUI::cDragDropOptions* o) { seen.push_back(o ? "options" : "no options"); });
    field->lineBreakModeChanged.connect([&](const zebUI::cLineBreakModeType* m) { seen.push_back(m->getName()->toStdString()); });

    field->setText(new zebCore::cString("abc"));
    field->setText(field->getText());
    // Held in a tPointer because the same object is passed twice, and the second call must find it
    // alive and unchanged.
    tPointer<zebUI::cDragDropOptions> options(new zebUI::cDragDropOptions());
    field->setDragDropOptions(options.get());
    field->setDragDropOptions(options.get());
    field->setLineBreakMode(zebUI::cLineBreakModeType::CLIPPING.get());
    EXPECT_FALSE(field->setLineBreakMode(nullptr));
    // Asserted rather than expected, since the lines below index into the list. The entries are
    // the text, the options and the line break mode; the repeated text, the repeated options and
    // the null mode leave none.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], "text abc");
    EXPECT_EQ(seen[1], "options");
}
