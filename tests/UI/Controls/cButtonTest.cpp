/*
 * Exercises the button from its model through its listener adaptor to the kit view that displays
 * it. Model tests work on a bare button and watch property events, while view tests place the
 * button, show the window and then read the kit button or send it clicks and keys. The
 * parameterized test checks which control the factory returns for each standard type. In the view
 * tests the order matters: the view can only be fetched after show(), and what was set before that
 * must be applied when the view is made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Core/Values/cBoolean.h"
#include "UI/Application/cStandardControls.h"
#include "UI/Controls/cButton.h"
#include "UI/Controls/cButtonListener.h"
#include "UI/Controls/cNativeButton.h"
#include "UI/Controls/cStandardButtonType.h"
#include "UI/Controls/cStopProgressButton.h"
#include "UI/Controls/support/ControlsTestSupport.h"
#include "UI/support/CallbackLog.h"

using namespace controlsTest;
using zebUI::cButton;

namespace {

using ButtonTest = ControlsFixture;

// Counts the property events a button fires.
class cPropertyCount : public zebCore::cPropertyChangeListener
{
public:
    // Keeps the property pointers, not their names, so the tests compare them by identity with
    // constants such as cButton::TEXT_PROPERTY.
    void propertyChange(zebCore::cPropertyChangeEvent* event) override { properties.push_back(event->getProperty()); }
    std::vector<const zebCore::cProperty*> properties;
};

TEST_F(ButtonTest, TitleRulesAndTheActionCommandBoundToTheTitle)
{
    tPointer<cButton> button(new cButton("OK"));
    tPointer<cPropertyCount> events(new cPropertyCount());
    button->addPropertyChangeListener(events.get());
    // A text value gives the command a string of its own.
    EXPECT_NE(button->getActionCommand(), button->getText());
    EXPECT_EQ(button->getActionCommand()->toStdString(), "OK");
    // Setting the title already held succeeds and null is refused; neither fires an event, as the
    // empty list below confirms.
    EXPECT_TRUE(button->setText(button->getText()));
    EXPECT_FALSE(button->setText(nullptr));
    EXPECT_TRUE(events->properties.empty());
    EXPECT_TRUE(button->setText(new zebCore::cString("Go")));
    // The command is still the string made for the first title, so the new title "Go" does not
    // touch it.
    EXPECT_EQ(button->getActionCommand()->toStdString(), "OK");
    // A command that is the title string itself follows a new title.
    button->setActionCommand(button->getText());
    // Kept in a variable so the command can be compared by address: it has to be this very object,
    // not just an equal text.
    zebCore::cString* next = new zebCore::cString("Stop");
    EXPECT_TRUE(button->setText(next));
    EXPECT_EQ(button->getActionCommand(), next);
    // The two are "Go" and "Stop". Counting by property keeps other events in the list, such as
    // one for the command, from disturbing the result.
    EXPECT_EQ(std::count(events->properties.begin(), events->properties.end(), cButton::TEXT_PROPERTY), 2);
    // Reflective access: a value of another type is refused for the text, clears the colour.
    EXPECT_EQ(button->getPropertyValue(cButton::TEXT_PROPERTY), next);
    EXPECT_FALSE(button->setPropertyValue(cButton::TEXT_PROPERTY, new zebCore::cBoolean(true)));
    button->setTextColor(new zebMath::cColor4<unsigned char>(1, 2, 3, 4));
    EXPECT_TRUE(button->setPropertyValue(cButton::TEXT_COLOR_PROPERTY, new zebCore::cBoolean(true)));
    EXPECT_EQ(button->getTextColor(), nullptr);
}

TEST_F(ButtonTest, APushButtonIsFittedToItsTitleAndThirtyTwoHigh)
{
    cButton* button = place(new cButton("Cancel"), 20, 10, 90, 32);
    show();
    auto* view = viewOf<zebPlatform::KitButton>(button);
    ASSERT_NE(view, nullptr);
    // The kit's width is cut down to a whole number, as the expected sizes are integers. The
    // button was placed 90 wide, but its preferred width comes from the title and not from that.
    const int width = static_cast<int>(KitMetrics::pushButtonCellSize("Cancel", KitMetrics::controlFont()).width);
    EXPECT_EQ(sizeOf(button->getBounds()->getPreferredSize()), std::make_pair(width, 32));
    EXPECT_EQ(sizeOf(button->getNativeComponent()->getNativeMinimumSize()), std::make_pair(width, 32));
    // The height is 32 in the minimum, the preferred and the maximum size, so only the width of a
    // push button can vary.
    EXPECT_EQ(button->getNativeComponent()->getNativeMaximumSize()->y, 32);
    // The frame leaves room for the bezel: 12 wider and 11 taller, moved by (-6, -7).
    const KitRect frame = view->frame();
    // With the button placed at x 20 and 90 by 32 large, the frame starts at x 14 and measures 102
    // by 43.
    EXPECT_EQ(frame.size.width, 90 + 12);
    EXPECT_EQ(frame.size.height, 32 + 11);
    EXPECT_EQ(frame.minX(), 20 - 6);
    EXPECT_EQ(view->title(), "Cancel");
    EXPECT_EQ(view->attributedTitle().alignment, zebPlatform::KitTextAlignment::CENTER);

    // A new title is shown and the frame re-applied, but the button is not fitted again.
    button->setText(new zebCore::cString("A much longer title"));
    EXPECT_EQ(view->title(), "A much longer title");
    EXPECT_EQ(button->getBounds()->getPreferredSize()->x, width);
}

TEST_F(ButtonTest, TheTitleColourAndTheDefaultButtonReachTheView)
{
    cButton* button = place(new cButton("OK"), 20, 10, 90, 32);
    // Set before the view exists, so this checks that creation picks up the default state and the
    // colour, while the later calls check that changes reach a live view.
    button->getFocused()->set(true);
    button->setTextColor(new zebMath::cColor4<unsigned char>(255, 0, 0, 255));
    show();
    auto* view = viewOf<zebPlatform::KitButton>(button);
    EXPECT_EQ(view->keyEquivalent(), "\r") << "creation applies the default button";
    EXPECT_TRUE(view->attributedTitle().hasColor);
    // The model's channels run from 0 to 255 and the kit's from 0 to 1, so 255 becomes 1.0.
    EXPECT_EQ(view->attributedTitle().color.red, 1.0);
    button->setTextColor(nullptr);
    EXPECT_FALSE(view->attributedTitle().hasColor);
    button->getFocused()->set(false);
    EXPECT_EQ(view->keyEquivalent(), "");
    // Replaces the value object, where the line before changed the held one in place. The view has
    // to follow both ways.
    button->setFocused(new zebCore::cBoolean(true));
    EXPECT_EQ(view->keyEquivalent(), "\r");
}

TEST_F(ButtonTest, AClickFiresOneActionWithTheCommandUnlessTheButtonIsDisabled)
{
    cButton* button = place(new cButton("Apply"), 20, 10, 90, 32);
    button->addActionEventListener(recorder.get());
    show();
    KitInput::click(*window, centreOf(button));
    // The command was never set, so it is the text given to the constructor. Comparing the whole
    // list also proves that one click fires just once.
    EXPECT_EQ(recorder->commands, std::vector<std::string>{"Apply"});
    button->getEnabled()->set(false);
    EXPECT_FALSE(viewOf<zebPlatform::KitButton>(button)->isEnabled());
    KitInput::click(*window, centreOf(button));
    // Still one: the second click lands on the same spot, but the disabled button fires nothing.
    EXPECT_EQ(recorder->commands.size(), 1u);
    // Space clicks the focused button; Return the default one.
    button->getEnabled()->set(true);
    window->makeKeyWindow();
    // Space goes to the view with the keyboard focus, so the button must be first responder before
    // the key is sent.
    window->makeFirstResponder(viewOf(button));
    KitInput::keyDown(*window, " ");
    // Makes the button the default one, which is what Return acts on. The count rises from 1 to 2
    // with Space and to 3 with Return.
    button->getFocused()->set(true);
    KitInput::keyDown(*window, "\r");
    EXPECT_EQ(recorder->commands.size(), 3u);
}

struct sStandardCase
{
    const char* name;
    const zebUI::cStandardButtonType* type;
    const char* text;    // for a button, else null
    // Selects the branch of the test: true expects a stop button and skips the checks on text and
    // size.
    bool stopButton;
};

class StandardButtonTest : public ControlsFixture, public ::testing::WithParamInterface<sStandardCase>
{
};

TEST_P(StandardButtonTest, StandardTypesMakeTheirControls)
{
    const sStandardCase& c = GetParam();
    // A null type is a legal argument and gives a null control, so that case ends before the
    // pointer is examined.
    tPointer<zebUI::cComponent> control(zebUI::cStandardControls::createStandardButton(c.type));
    if (c.type == nullptr) {
        EXPECT_EQ(control.get(), nullptr);
        return;
    }
    ASSERT_NE(control.get(), nullptr);
    if (c.stopButton) {
        EXPECT_NE(dynamic_cast<zebUI::cStopProgressButton*>(control.get()), nullptr);
        return;
    }
    auto* button = dynamic_cast<cButton*>(control.get());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getText()->toStdString(), c.text);
    // Minimum and maximum are equal, which holds a standard button at 82 by 32 whatever its title
    // would ask for.
    EXPECT_EQ(sizeOf(button->getUserMaximumSize()), std::make_pair(82, 32));
    EXPECT_EQ(sizeOf(button->getUserMinimumSize()), std::make_pair(82, 32));
}

// The last row passes no type and covers the null case. The names become part of the test names,
// so they must differ from each other.
INSTANTIATE_TEST_SUITE_P(
    Controls, StandardButtonTest,
    ::testing::Values(sStandardCase{"OK", zebUI::cStandardButtonType::OK.get(), "OK", false},
                      sStandardCase{"Cancel", zebUI::cStandardButtonType::CANCEL.get(), "Cancel", false},
                      sStandardCase{"Browse", zebUI::cStandardButtonType::BROWSE.get(), "Browse", false},
                      sStandardCase{"Apply", zebUI::cStandardButtonType::APPLY.get(), "Apply", false},
                      sStandardCase{"StopLight", zebUI::cStandardButtonType::STOP_LIGHT.get(), nullptr, true},
                      sStandardCase{"StopDark", zebUI::cStandardButtonType::STOP_DARK.get(), nullptr, true},
                      sStandardCase{"None", nullptr, nullptr, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Writes down the button adaptor's callbacks.
class cButtonLog : public zebUI::cButtonListener
{
public:
    void textChanged(zebCore::cPropertyChangeEvent*) override { log.add("text"); }
    void textColorChanged(zebCore::cPropertyChangeEvent*) override { log.add("color"); }
    void focusedChanged(zebCore::cPropertyChangeEvent*) override { log.add("focused"); }
    // Unlike the callbacks above, this one is asked before a change and returns an answer, so it
    // goes through ask(), which records the question and supplies the result.
    bool textModifiableChange(zebCore::cModifiableChangeEvent*) override { return log.ask("text?"); }
    uiTest::sCallbackLog log;
};

TEST_F(ButtonTest, TheButtonListenerFollowsTheColourOnceTheButtonHasOne)
{
    tPointer<cButton> button(new cButton("x"));
    tPointer<cButtonLog> listener(new cButtonLog());
    // Only colour changes and text questions are switched on. The adaptor's text and focus
    // callbacks stay off, which is why changing the text logs "text?" but no "text".
    listener->setTextColorListenerEnabled(true);
    listener->setTextModifiableListenerEnabled(true);
    listener->setButton(button.get());
    // Changes the string in place instead of replacing it, so the question has to come from the
    // text object the button holds.
    button->getText()->set("y");
    EXPECT_EQ(listener->log.names, std::vector<std::string>{"text?"});
    auto* color = new zebMath::cColor4<unsigned char>(0, 0, 0, 255);
    button->setTextColor(color);
    // The button had no colour when the adaptor was attached. The first "color" comes from setting
    // one, the second from this change inside the colour object, so the adaptor must have started
    // to follow the new object by itself.
    color->setValue(0, 200);
    EXPECT_EQ(listener->log.names, (std::vector<std::string>{"text?", "color", "color"}));
    // A destroyed button lets go of the adaptor.
    button = nullptr;
    // Recycling the pool releases what still waits there, so the button is really gone before the
    // adaptor is checked.
    zebCore::cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(listener->getButton(), nullptr);
}

} // namespace
