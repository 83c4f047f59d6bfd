/*
 * Sends made-up mouse, key and wheel input to a window and checks what its controls do: their
 * highlight, state and value, and the actions their targets hear. The fixture holds one window
 * with one button and a target that notes the button's state at each action; tests change the
 * button's type or add controls beside it. Input takes effect within the call, while work put off
 * until after tracking needs settle() to run the main loop. The last test compares drawn pixels
 * instead. Points are in the window's coordinates, with y growing upwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitButton.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitInput.h"
#include "Platform/Kit/KitMetrics.h"
#include "Platform/Kit/KitPicture.h"
#include "Platform/Kit/KitPopUpButton.h"
#include "Platform/Kit/KitSlider.h"
#include "Platform/Kit/KitTheme.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/Kit/Presenter.h"
#include "Platform/RunLoop.h"

using namespace zebPlatform;

namespace {

// Writes down the state of the sender at each action.
class cCounter : public KitTarget
{
public:
    // The state is read while the action is being sent, so a switch turned on is noted as 1 only
    // if its state changes before the action goes out. A sender that is no button is noted as -2,
    // which no test expects.
    void actionPerformed(KitControl& sender) override
    {
        auto* button = dynamic_cast<KitButton*>(&sender);
        states.push_back(button != nullptr ? button->state() : -2);
    }
    std::vector<int> states;
};

// The window is 200 by 100 and the button covers 20 to 120 across and 20 to 60 up, so (30, 30) is
// on it and (150, 90), (5, 5) and (190, 90) are not. Controls added by the tests are placed with
// that in mind.
class KitControlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        presenter = std::make_shared<NullPresenter>();
        KitApplication::shared().setPresenter(presenter);
        window = KitWindow::create({0, 0, 200, 100});
        button = std::make_shared<KitButton>(KitRect(20, 20, 100, 40));
        counter = std::make_shared<cCounter>();
        button->setTarget(counter);
        button->setAction(&KitTarget::actionPerformed);
        window->contentView()->addSubview(button);
        window->orderFront();
        window->makeKeyWindow();
    }
    void TearDown() override
    {
        // The window goes while the presenter is still set.
        window.reset();
        KitApplication::shared().setPresenter(nullptr);
    }
    // Runs what is posted to the main loop now.
    void settle()
    {
        // Relies on posted calls being run in order: once the marker is set, what was posted
        // before it has run. A call posted meanwhile by one of those may still be waiting. The
        // marker lives on this stack frame, so the wait must not end before the call has run, and
        // five seconds without it fail the test.
        bool marker = false;
        RunLoop::main().post([&] { marker = true; });
        ASSERT_TRUE(RunLoop::main().runUntil([&] { return marker; }, std::chrono::seconds(5)));
    }

    std::shared_ptr<NullPresenter> presenter;
    std::shared_ptr<KitWindow> window;
    std::shared_ptr<KitButton> button;
    std::shared_ptr<cCounter> counter;
};

TEST_F(KitControlTest, TheNullPresenterAnswersTheStandardTheme)
{
    const KitTheme& theme = KitTheme::current();
    // Compares addresses: it must be the same object, not an equal copy.
    EXPECT_EQ(&theme, &KitTheme::standard());
    EXPECT_EQ(theme.uiFont, (KitFont{"DejaVu Sans", 10, false, false}));
    EXPECT_EQ(KitMetrics::controlFont(), theme.uiFont);
    EXPECT_EQ(button->font(), theme.uiFont);
}

TEST_F(KitControlTest, CellSizesAddTheMeasuresToTheMeasuredText)
{
    const KitFont& font = KitMetrics::controlFont();
    const KitSize text = KitMetrics::textSize("Cancel", font);
    // Makes sure the text was really measured, as the sums below would also hold for a width of 0.
    ASSERT_GT(text.width, 20);
    const KitSize push = KitMetrics::pushButtonCellSize("Cancel", font);
    // An inset of 6 and a padding of 10 at each side: a text 40 wide gives 72.
    EXPECT_EQ(push.width, 6 + 10 + text.width + 10 + 6);
    EXPECT_EQ(push.height, KitMetrics::PUSH_BUTTON_HEIGHT);
    const KitSize toggle = KitMetrics::toggleCellSize("Cancel", font);
    EXPECT_EQ(toggle.width, 14 + 6 + text.width);
    // The taller of the 14 high mark and the text counts, plus 4: a text 12 high gives 18, one 17
    // high gives 21.
    EXPECT_EQ(toggle.height, std::max(14.0, text.height) + 4);
    EXPECT_EQ(KitMetrics::textFieldCellSize("abc", font).height, 22);
    // A bordered picture above its title: the taller of both stacked, with padding and insets.
    const KitSize image =
        KitMetrics::imageButtonCellSize("Play", font, {24, 24}, KitImagePosition::IMAGE_ABOVE, true);
    const KitSize play = KitMetrics::textSize("Play", font);
    // Stacked, the wider of picture and title counts: a title 30 wide gives 6 + 8 + 30 + 6 = 50,
    // one 20 wide gives 44 by the picture.
    EXPECT_EQ(image.width, 6 + 8 + std::max(24.0, play.width) + 6);
    EXPECT_EQ(image.height, 7 + 8 + 24 + 4 + play.height + 4);
    // Without a border and with the picture alone, the title and the insets add nothing.
    EXPECT_EQ(KitMetrics::imageButtonCellSize("Play", font, {24, 24}, KitImagePosition::IMAGE_ONLY, false).width, 24);

    button->setTitle("Cancel");
    // No type has been set yet, so this also shows that a new button is measured as a push button.
    EXPECT_EQ(button->cell()->cellSize(), push);
    button->setButtonType(KitButtonType::SWITCH);
    EXPECT_EQ(button->cell()->cellSize(), toggle);
    button->sizeToFit();
    // The origin stays and the size alone changes.
    EXPECT_EQ(button->frame(), KitRect(20, 20, toggle.width, toggle.height));
}

// Presses and releases at points of the window, and what the button did.
struct sClickCase
{
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    int type;
    KitPoint down;
    KitPoint up;
    int startState;
    std::vector<int> actions; // the states the target saw
    int endState;
};

class KitButtonClickTest : public KitControlTest, public ::testing::WithParamInterface<sClickCase>
{
};

TEST_P(KitButtonClickTest, ClicksChangeTheStateAndSendTheAction)
{
    const sClickCase& c = GetParam();
    button->setButtonType(c.type);
    button->setState(c.startState);
    KitInput::mouseDown(*window, c.down);
    EXPECT_TRUE(button->cell()->isHighlighted());
    // Where both points are the same this is a drag that goes nowhere, and the button stays
    // highlighted. Dragged off the button, the highlight goes at once, before the release.
    KitInput::mouseDragged(*window, c.up);
    EXPECT_EQ(button->cell()->isHighlighted(), button->frame().contains(c.up));
    KitInput::mouseUp(*window, c.up);
    EXPECT_FALSE(button->cell()->isHighlighted());
    // A release outside sends nothing and leaves the state alone, so the list is empty there.
    EXPECT_EQ(counter->states, c.actions);
    EXPECT_EQ(button->state(), c.endState);
}

// The types differ in what a click does to the state: a switch or toggle turns over (0 to 1, 1 to
// 0), a radio button that is on stays on, and the momentary ones stay at 0. The action is sent in
// each of these cases when the release is inside, even where the state did not change.
INSTANTIATE_TEST_SUITE_P(
    Kit, KitButtonClickTest,
    ::testing::Values(sClickCase{"PushInside", KitButtonType::MOMENTARY_PUSH_IN, {30, 30}, {40, 35}, 0, {0}, 0},
                      sClickCase{"PushReleasedOutside", KitButtonType::MOMENTARY_PUSH_IN, {30, 30}, {150, 90}, 0, {}, 0},
                      sClickCase{"SwitchOn", KitButtonType::SWITCH, {30, 30}, {30, 30}, 0, {1}, 1},
                      sClickCase{"SwitchOff", KitButtonType::SWITCH, {30, 30}, {30, 30}, 1, {0}, 0},
                      sClickCase{"SwitchReleasedOutside", KitButtonType::SWITCH, {30, 30}, {5, 5}, 0, {}, 0},
                      sClickCase{"RadioStaysOn", KitButtonType::RADIO, {30, 30}, {30, 30}, 1, {1}, 1},
                      sClickCase{"ToggleOn", KitButtonType::TOGGLE, {30, 30}, {30, 30}, 0, {1}, 1},
                      sClickCase{"MomentaryChange", KitButtonType::MOMENTARY_CHANGE, {30, 30}, {30, 30}, 0, {0}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KitControlTest, ADisabledButtonIgnoresPressesAndKeys)
{
    button->setEnabled(false);
    KitInput::click(*window, {30, 30});
    EXPECT_FALSE(button->cell()->isHighlighted());
    EXPECT_TRUE(counter->states.empty());
    EXPECT_FALSE(button->acceptsFirstResponder());
    // Refused focus is what keeps keys from reaching it, as Space goes to the focused control.
    EXPECT_FALSE(window->makeFirstResponder(button.get()));
}

TEST_F(KitControlTest, SpaceClicksTheFocusedButton)
{
    button->setButtonType(KitButtonType::SWITCH);
    KitInput::keyDown(*window, " ");
    EXPECT_TRUE(counter->states.empty()) << "not focused yet";
    ASSERT_TRUE(window->makeFirstResponder(button.get()));
    EXPECT_TRUE(button->showsFocus());
    KitInput::keyDown(*window, " ");
    // Another key does nothing. Had it clicked, the switch would have turned back and a 0 would
    // follow the 1.
    KitInput::keyDown(*window, "x");
    EXPECT_EQ(counter->states, std::vector<int>{1});
}

TEST_F(KitControlTest, ReturnClicksTheDefaultButtonWhereverTheFocusIs)
{
    auto other = std::make_shared<KitButton>(KitRect(130, 20, 60, 40));
    other->setButtonType(KitButtonType::SWITCH);
    window->contentView()->addSubview(other);
    // The focus is on the other button, a switch, so a Return wrongly taken by it would show in
    // its state.
    ASSERT_TRUE(window->makeFirstResponder(other.get()));
    button->setKeyEquivalent("\r");
    KitInput::keyDown(*window, "\r");
    EXPECT_EQ(counter->states, std::vector<int>{0});
    EXPECT_EQ(other->state(), KitCellState::OFF);
    // Not with a command key, not while disabled or hidden.
    KitInput::keyDown(*window, "\r", KitModifier::COMMAND);
    button->setEnabled(false);
    KitInput::keyDown(*window, "\r");
    // Enabled again before it is hidden, so that the hidden state alone has to stop the next
    // Return.
    button->setEnabled(true);
    button->setHidden(true);
    KitInput::keyDown(*window, "\r");
    // Still the one action from the first Return; none of the three after it added another.
    EXPECT_EQ(counter->states.size(), 1u);
}

TEST_F(KitControlTest, ThePointerOverAControlShowsItsHoverLook)
{
    KitInput::mouseMoved(*window, {10, 10});
    EXPECT_FALSE(button->cell()->isHovered());
    KitInput::mouseMoved(*window, {30, 30});
    EXPECT_TRUE(button->cell()->isHovered());
    KitInput::mouseMoved(*window, {190, 90});
    EXPECT_FALSE(button->cell()->isHovered());
}

TEST_F(KitControlTest, CallsAfterTrackingWaitForThePointerToBeReleased)
{
    std::vector<std::string> log;
    class cDeferring : public KitTarget
    {
    public:
        explicit cDeferring(std::vector<std::string>* log)
            : mLog(log)
        {
        }
        void actionPerformed(KitControl&) override
        {
            mLog->push_back("action");
            // Captures the pointer to the log and not the target, so the call does not depend on
            // the target still being there when it runs.
            KitControl::performAfterTracking([log = mLog] { log->push_back("after"); });
        }

    private:
        std::vector<std::string>* mLog;
    };
    // The button holds the one reference to this target, so setting another target would end it.
    button->setTarget(std::make_shared<cDeferring>(&log));
    // A key click tracks nothing: the call only waits for the loop.
    window->makeFirstResponder(button.get());
    KitInput::keyDown(*window, " ");
    EXPECT_EQ(log, std::vector<std::string>{"action"});
    settle();
    EXPECT_EQ(log, (std::vector<std::string>{"action", "after"}));

    // During a press the call waits for the release.
    log.clear();
    button->setButtonType(KitButtonType::MOMENTARY_PUSH_IN);
    KitInput::mouseDown(*window, {30, 30});
    EXPECT_TRUE(KitControl::isAnyTracking());
    KitControl::performAfterTracking([&] { log.push_back("waited"); });
    // Turns the loop while the button is still held down: the call must stay put although the loop
    // is running.
    settle();
    EXPECT_TRUE(log.empty());
    KitInput::mouseUp(*window, {30, 30});
    EXPECT_FALSE(KitControl::isAnyTracking());
    // The release sends the action within the call, but the calls put off do not run until the
    // loop turns.
    EXPECT_EQ(log, std::vector<std::string>{"action"});
    settle();
    // The calls keep the order they were handed in: "waited" during the press, "after" by the
    // action at the release.
    EXPECT_EQ(log, (std::vector<std::string>{"action", "waited", "after"}));
}

TEST_F(KitControlTest, AMissingPictureIsNull)
{
    EXPECT_EQ(KitPicture::named("NoSuchPictureAnywhere"), nullptr);
    EXPECT_EQ(KitPicture::named(""), nullptr);
    // A name that leads out of a folder by its path finds nothing either.
    EXPECT_EQ(KitPicture::named("../etc/passwd"), nullptr);
}

} // namespace

namespace controlWheelTest {

// Writes down each value the sender sends.
class cValues : public zebPlatform::KitTarget
{
public:
    // A pop-up button is noted by the index of its selected item, any other control by its value,
    // so one list serves both wheel tests.
    void actionPerformed(zebPlatform::KitControl& sender) override
    {
        auto* popUp = dynamic_cast<zebPlatform::KitPopUpButton*>(&sender);
        values.push_back(popUp != nullptr ? popUp->indexOfSelectedItem() : sender.doubleValue());
    }
    std::vector<double> values;
};

} // namespace controlWheelTest

// The slider runs from 0 to 10, so a full turn of the wheel is a twentieth of that, 0.5, and a
// quarter turn 0.125. The result is held within the range: 9.8 + 0.5 ends at 10.
TEST_F(KitControlTest, TheWheelMovesASliderAsGtkScalesMove)
{
    auto slider = std::make_shared<KitSlider>(KitRect(20, 70, 150, 20));
    auto heard = std::make_shared<controlWheelTest::cValues>();
    slider->setTarget(heard);
    slider->setAction(&KitTarget::actionPerformed);
    window->contentView()->addSubview(slider);
    struct Case
    {
        const char* name;
        double value;
        int ticks;       // tick marks, only their values when more than 0
        double dx, dy;   // AppKit's signs: up and left are positive
        double expected; // what it sends (nothing when it stays)
    };
    // Eleven ticks over 0 to 10 lie 1 apart. A turn of 0.2 would add just 0.1, and rounding 4.1 to
    // a tick would give 4 again, so a small turn must move a whole tick to 5 or the slider would
    // never leave its place.
    const Case cases[] = {
        {"up raises by a twentieth", 4, 0, 0, 1, 4.5},
        {"down lowers", 4, 0, 0, -1, 3.5},
        {"right raises", 4, 0, -1, 0, 4.5},
        {"left lowers", 4, 0, 1, 0, 3.5},
        {"a smooth quarter turn", 4, 0, 0, 0.25, 4.125},
        {"held at the maximum", 9.8, 0, 0, 1, 10},
        {"at the minimum already", 0, 0, 0, -1, 0},
        {"a smooth turn still reaches the next tick", 4, 11, 0, 0.2, 5},
        {"a turn down to the tick below", 4, 11, 0, -1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        slider->setMinValue(0);
        slider->setMaxValue(10);
        slider->setNumberOfTickMarks(c.ticks);
        slider->setAllowsTickMarkValuesOnly(c.ticks > 0);
        // The same slider serves all the cases, so the value is set after the range and ticks it
        // has to fit.
        slider->setDoubleValue(c.value);
        // Cleared after the value is set, so that what is heard comes from the wheel alone.
        heard->values.clear();
        KitInput::scrollWheel(*window, {60, 80}, c.dx, c.dy);
        EXPECT_DOUBLE_EQ(slider->doubleValue(), c.expected);
        // A value that stays is not sent: at the minimum already, a turn down gives an empty list.
        EXPECT_EQ(heard->values, c.expected == c.value ? std::vector<double>{} : std::vector<double>{c.expected});
    }
    // Disabled, it takes nothing.
    slider->setEnabled(false);
    slider->setDoubleValue(4);
    KitInput::scrollWheel(*window, {60, 80}, 0, 1);
    EXPECT_EQ(slider->doubleValue(), 4);
}

// The three items have the indices 0 to 2, and a turn moves by one of them. A turn of -0.1 moves a
// whole item, unlike the slider, where a part of a turn moves a part of a step.
TEST_F(KitControlTest, TheWheelStepsAPopUpButtonAsGtkComboBoxesStep)
{
    auto popUp = std::make_shared<KitPopUpButton>(KitRect(125, 20, 70, 28));
    for (const char* title : {"Axial", "Coronal", "Sagittal"})
        popUp->addItemWithTitle(title);
    auto heard = std::make_shared<controlWheelTest::cValues>();
    popUp->setTarget(heard);
    popUp->setAction(&KitTarget::actionPerformed);
    window->contentView()->addSubview(popUp);
    struct Case
    {
        const char* name;
        int selected;
        double dx, dy;
        int expected;
    };
    // The signs are the slider's, but up goes to the smaller index. -1 stands for no selection,
    // from which a turn down leads to the first item.
    const Case cases[] = {
        {"up: the item before", 1, 0, 1, 0},
        {"down: the item after", 1, 0, -1, 2},
        {"a smooth turn: one item", 1, 0, -0.1, 2},
        {"not before the first", 0, 0, 1, 0},
        {"not past the last", 2, 0, -1, 2},
        {"sideways: nothing", 1, 1, 0, 1},
        {"nothing selected: the first", -1, 0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        popUp->selectItemAtIndex(c.selected);
        heard->values.clear();
        KitInput::scrollWheel(*window, {160, 34}, c.dx, c.dy);
        EXPECT_EQ(popUp->indexOfSelectedItem(), c.expected);
        // At either end the selection stays, and nothing is sent.
        EXPECT_EQ(heard->values, c.expected == c.selected ? std::vector<double>{} : std::vector<double>{double(c.expected)});
    }
}

TEST_F(KitControlTest, AFocusedButtonShowsItsWholeRingWhereItsHolderEnds)
{
    // The button's bezel ends where the view holding it does, as a dialog's last button in its
    // row: the ring must show the same at both sides.
    auto holder = std::make_shared<KitView>(KitRect(20, 20, 126, 60));
    window->contentView()->addSubview(holder);
    auto focused = std::make_shared<KitButton>(KitRect(36, 10, 96, 43));
    focused->setTitle("OK");
    holder->addSubview(focused);
    // The fixture's button lies partly under the holder, reaching to 120 across, and could show
    // through near the left edge but not near the right one at 146.
    button->removeFromSuperview();
    const KitRect bezel = focused->buttonCell()->bezelRect(focused->bounds());
    // Fixes the layout this test is about: 36 + 90 = 126, the holder's width, while the button's
    // frame goes on to 132. If the bezel's measures change, the test stops here instead of passing
    // on a layout where the ring has room.
    ASSERT_EQ(focused->frame().minX() + bezel.maxX(), holder->bounds().maxX());
    // Draws the window anew and takes seven pixels around each side edge of the bezel, from three
    // outside it to three inside, paired so that equal distances from the two edges stand
    // together.
    auto columnsAt = [&](int y) {
        window->display();
        const KitImage& image = window->image();
        // Window points of the bezel's edges, and the row in the image (top down).
        const int left = int(20 + 36 + bezel.minX());
        // The right edge itself is the first point past the bezel, so its last column is one less:
        // 20 + 36 + 90 - 1 = 145.
        const int right = int(20 + 36 + bezel.maxX()) - 1;
        std::vector<std::pair<KitPixel, KitPixel>> mirrored;
        for (int k = -3; k <= 3; ++k)
            mirrored.emplace_back(image.pixel(left + k, y), image.pixel(right - k, y));
        return mirrored;
    };
    // Turns the height of the bezel's middle into a row counted from the top: a middle 20 above
    // the frame's bottom lies at 20 + 10 + 20 = 50 in the window, which is row 100 - 50 = 50. The
    // middle keeps clear of the rounded corners.
    const int row = int(100 - (20 + 10 + bezel.minY() + bezel.size.height / 2));
    // Taken before the focus moves, as the picture without a ring to compare with.
    const auto unfocused = columnsAt(row);
    window->makeFirstResponder(focused.get());
    ASSERT_TRUE(focused->showsFocus());
    const auto ring = columnsAt(row);
    int changed = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        // Names the distance from the edge in a failure: negative is outside the bezel.
        SCOPED_TRACE(int(i) - 3);
        const auto& [l, r] = ring[i];
        EXPECT_TRUE(l.red == r.red && l.green == r.green && l.blue == r.blue)
            << int(l.red) << "," << int(l.green) << "," << int(l.blue) << " against " << int(r.red) << "," << int(r.green)
            << "," << int(r.blue);
        // Two sides without any ring would match as well, so the pixels that differ from the
        // unfocused picture are counted. The left side is enough, as the right one has just been
        // compared with it.
        changed += unfocused[i].first.red != l.red || unfocused[i].first.blue != l.blue ? 1 : 0;
    }
    // The ring shows.
    EXPECT_GT(changed, 0);
}
