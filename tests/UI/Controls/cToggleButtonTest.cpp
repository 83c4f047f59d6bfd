#include <gtest/gtest.h>

#include <cmath>

#include "Core/Objects/cClass.h"
#include "UI/Controls/cCheckBox.h"
#include "UI/Controls/cRadioButton.h"
#include "UI/Controls/cToggleButtonListener.h"
#include "UI/Controls/support/ControlsTestSupport.h"
#include "UI/support/CallbackLog.h"

using namespace controlsTest;
using zebUI::cCheckBox;
using zebUI::cRadioButton;
using zebUI::cToggleButton;

namespace {

using ToggleButtonTest = ControlsFixture;

// Refuses every change of a boolean.
class cRefuser : public zebCore::cVetoableChangeListener
{
public:
    bool vetoableChange(zebCore::cPropertyChangeEvent*) override { return true; }
    void vetoableChangeCancelled(zebCore::cPropertyChangeEvent*) override {}
};

TEST_F(ToggleButtonTest, DefaultsAndReflectiveAccessOfTheTwoBooleans)
{
    tPointer<cCheckBox> box(new cCheckBox());
    EXPECT_TRUE(box->getAutoToggle()->get());
    EXPECT_FALSE(box->getToggleState()->get());
    tPointer<cCheckBox> on(new cCheckBox("Show", true));
    EXPECT_TRUE(on->getToggleState()->get());
    EXPECT_EQ(on->getText()->toStdString(), "Show");
    EXPECT_EQ(on->getPropertyValue(cToggleButton::TOGGLE_STATE_PROPERTY), on->getToggleState());
    EXPECT_FALSE(on->setPropertyValue(cToggleButton::TOGGLE_STATE_PROPERTY, new zebCore::cString("x")));
    EXPECT_TRUE(on->getToggleState()->get());
    EXPECT_FALSE(on->setToggleState(nullptr));
    EXPECT_TRUE(on->setPropertyValue(cToggleButton::AUTO_TOGGLE_PROPERTY, new zebCore::cBoolean(false)));
    EXPECT_FALSE(on->getAutoToggle()->get());
    // A check box can be made by name, a radio button cannot.
    tPointer<zebCore::cObject> byName(cCheckBox::ZEB_CLASS->createInstance());
    EXPECT_NE(dynamic_cast<cCheckBox*>(byName.get()), nullptr);
    EXPECT_EQ(cRadioButton::ZEB_CLASS->createInstance(), nullptr);
}

TEST_F(ToggleButtonTest, TheViewShowsTheModelsStateAndTheControlsSizeThemselves)
{
    cCheckBox* box = place(new cCheckBox("Outline", true), 10, 10, 100, 20);
    cRadioButton* radio = place(new cRadioButton("Filled"), 10, 40, 100, 20);
    show();
    auto* boxView = viewOf<zebPlatform::KitButton>(box);
    auto* radioView = viewOf<zebPlatform::KitButton>(radio);
    EXPECT_EQ(boxView->state(), zebPlatform::KitCellState::ON);
    EXPECT_EQ(radioView->state(), zebPlatform::KitCellState::OFF);
    EXPECT_EQ(boxView->frame(), KitRect(10, 100 - 10 - box->getBounds()->getSize()->y, 100, box->getBounds()->getSize()->y));
    box->getToggleState()->set(false);
    EXPECT_EQ(boxView->state(), zebPlatform::KitCellState::OFF);
    // A check box takes its cell's height, a radio button is 22 high; both as wide as the cell.
    const zebPlatform::KitSize cell = KitMetrics::toggleCellSize("Outline", KitMetrics::controlFont());
    EXPECT_EQ(sizeOf(box->getBounds()->getPreferredSize()),
              std::make_pair(static_cast<int>(cell.width), static_cast<int>(cell.height)));
    const int radioWidth = static_cast<int>(KitMetrics::toggleCellSize("Filled", KitMetrics::controlFont()).width);
    EXPECT_EQ(sizeOf(radio->getBounds()->getPreferredSize()), std::make_pair(radioWidth, 22));
    EXPECT_EQ(radio->getNativeComponent()->getNativeMaximumSize()->y, 22);
    EXPECT_FALSE(boxView->attributedTitle().hasAlignment) << "not centred";
}

// A click with or without auto toggle, with or without a refusing listener of the state.
struct sClickCase
{
    const char* name;
    bool autoToggle;
    bool refused;
    bool start;
    bool stateAfter;
    int actions;
};

class ToggleClickTest : public ControlsFixture, public ::testing::WithParamInterface<sClickCase>
{
};

TEST_P(ToggleClickTest, AClickGoesThroughTheModelBeforeTheAction)
{
    const sClickCase& c = GetParam();
    cCheckBox* box = place(new cCheckBox("Clip", c.start), 10, 10, 100, 20);
    box->getAutoToggle()->set(c.autoToggle);
    tPointer<cRefuser> refuser(new cRefuser());
    if (c.refused)
        box->getToggleState()->addVetoableChangeListener(refuser.get());
    box->addActionEventListener(recorder.get());
    show();
    KitInput::click(*window, {15, centreOf(box).y});
    EXPECT_EQ(box->getToggleState()->get(), c.stateAfter);
    EXPECT_EQ(viewOf<zebPlatform::KitButton>(box)->state() == zebPlatform::KitCellState::ON, c.stateAfter);
    EXPECT_EQ(static_cast<int>(recorder->commands.size()), c.actions);
    box->getToggleState()->removeVetoableChangeListener(refuser.get());
}

INSTANTIATE_TEST_SUITE_P(Controls, ToggleClickTest,
                         ::testing::Values(sClickCase{"AutoToggleOn", true, false, false, true, 1},
                                           sClickCase{"AutoToggleOff", true, false, true, false, 1},
                                           sClickCase{"Refused", true, true, false, false, 0},
                                           sClickCase{"NoAutoToggle", false, false, false, false, 1},
                                           sClickCase{"NoAutoToggleRefusedAnyway", false, true, true, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToggleButtonTest, SpaceTogglesTheFocusedBoxAndARadioButtonStaysOn)
{
    cCheckBox* box = place(new cCheckBox("Grid"), 10, 10, 100, 20);
    cRadioButton* radio = place(new cRadioButton("One", true), 10, 40, 100, 22);
    show();
    window->makeKeyWindow();
    ASSERT_TRUE(window->makeFirstResponder(viewOf(box)));
    KitInput::keyDown(*window, " ");
    EXPECT_TRUE(box->getToggleState()->get());
    KitInput::keyDown(*window, " ");
    EXPECT_FALSE(box->getToggleState()->get());
    KitInput::click(*window, {15, centreOf(radio).y});
    EXPECT_TRUE(radio->getToggleState()->get());
    // Buttons are not grouped: whoever holds them switches the others.
    radio->getToggleState()->set(false);
    EXPECT_EQ(viewOf<zebPlatform::KitButton>(radio)->state(), zebPlatform::KitCellState::OFF);
}

class cToggleLog : public zebUI::cToggleButtonListener
{
public:
    void toggleStateChanged(zebCore::cPropertyChangeEvent*) override { log.add("changed"); }
    bool vetoableToggleStateChange(zebCore::cPropertyChangeEvent*) override { return log.veto("vetoable"); }
    void toggleStateChangeCancelled(zebCore::cPropertyChangeEvent*) override { log.add("cancelled"); }
    uiTest::sCallbackLog log;
};

TEST_F(ToggleButtonTest, TheToggleListenerFollowsAReplacedStateBoolean)
{
    tPointer<cCheckBox> box(new cCheckBox());
    tPointer<cToggleLog> listener(new cToggleLog());
    listener->setToggleStateListenerEnabled(true);
    listener->setToggleStateVetoListenerEnabled(true);
    listener->setToggleButton(box.get());
    zebCore::cBoolean* old = box->getToggleState();
    auto* next = new zebCore::cBoolean(false);
    box->setToggleState(next);
    old->set(true);
    next->set(true);
    EXPECT_EQ(listener->log.names, (std::vector<std::string>{"changed", "vetoable", "changed"}));
    // A veto of the listener itself refuses the change.
    listener->log.vetoes = true;
    EXPECT_FALSE(next->set(false));
    EXPECT_TRUE(next->get());
}

} // namespace
