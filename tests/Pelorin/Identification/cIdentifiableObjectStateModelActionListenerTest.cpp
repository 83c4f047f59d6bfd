// "Clear", "Reset" and "Invert" on the current dataset's state model, as commands of the
// application's action store.

#include <gtest/gtest.h>

#include "Pelorin/Identification/cIdentifiableObjectStateModelActionListener.h"
#include "Pelorin/Identification/IdentificationActions.h"
#include "Pelorin/support/IdentificationTestSupport.h"
#include "UI/Controls/cButton.h"

using namespace Pelorin;
using namespace identificationTest;

namespace stateModelActionTest {

// Sends command strings through the application's action store to a listener attached to the
// test's state model, then compares the object states and the log of fired events. Fixture, log
// and listener share one model, so a test can prepare states directly, fire a command and read
// both results. The log is emptied just before a command fires, so it shows what that command
// sent.
class StateModelActionTest : public BodyFixture
{
protected:
    void SetUp() override
    {
        BodyFixture::SetUp();
        states()->addIdentifiableObjectStateModelEventListener(&log);
        listener = new cIdentifiableObjectStateModelActionListener();
        listener->setStateModel(states());
    }
    void TearDown() override
    {
        // The model was given the address of the log, a member of this fixture, so the log is
        // taken out before the fixture goes.
        states()->removeIdentifiableObjectStateModelEventListener(&log);
        listener = nullptr;
        BodyFixture::TearDown();
    }
    // Fires the command from a button registered in the store, as a menu item would.
    void command(const char* name)
    {
        tPointer<zebUI::cButton> button(new zebUI::cButton(zebCore::cString(name)));
        button->setActionCommand(new zebCore::cString(name));
        identificationActions::registerProducer(button);
        // Emptied after the test's own preparations and before firing; otherwise the events of
        // setAllAdded and the like would stand in front of the command's.
        log.words.clear();
        button->fireActionPerformed();
    }
    // One letter per label: h is hidden, v is shown. Labels 15 to 17 are left out here, but the
    // event texts name them.
    std::string all() const { return statesOf(states(), {10, 11, 12, 13, 14}); }

    cStateLog log;
    tPointer<cIdentifiableObjectStateModelActionListener> listener;
};

TEST_F(StateModelActionTest, ClearRemovesEverythingBracketedOnlyWithHighlights)
{
    command("Clear");
    EXPECT_EQ(log.text(), "") << "nothing added: nothing fired";
    states()->setAllAdded(true);
    command("Clear");
    EXPECT_EQ(all(), "hhhhh");
    EXPECT_EQ(log.text(), "ALL_OBJECTS_REMOVED:10,11,12,13,14,15,16,17");
    states()->setAllAdded(true);
    states()->setObjectSelected(12, true, false);
    command("Clear");
    EXPECT_EQ(log.text(), "begin ALL_OBJECTS_DESELECTED:12 ALL_OBJECTS_REMOVED:10,11,12,13,14,15,16,17 end");
}

TEST_F(StateModelActionTest, ResetShowsEverythingWithoutHighlightsInOneStateChange)
{
    states()->setAllAdded(true);
    command("Reset");
    // Nothing needs changing, yet the bracket is sent, unlike Clear, which sends nothing at all
    // when no object is added.
    EXPECT_EQ(log.text(), "begin end");
    states()->setObjectAdded(10, false);
    states()->setObjectSelected(12, true, false);
    command("Reset");
    EXPECT_EQ(all(), "vvvvv");
    // Just the differences are sent: 12 was the one highlighted object and 10 the one hidden.
    EXPECT_EQ(log.text(), "begin ALL_OBJECTS_DESELECTED:12 ALL_OBJECTS_ADDED:10 end");
}

TEST_F(StateModelActionTest, InvertTwiceRestoresWhatIsShownButNotTheHighlights)
{
    states()->setObjectAdded(10, true);
    states()->setObjectAdded(12, true);
    states()->setObjectSelected(12, true, false);
    command("Invert");
    EXPECT_EQ(all(), "hvhvv");
    EXPECT_EQ(log.words.front(), "begin");
    EXPECT_EQ(log.words.back(), "end");
    EXPECT_EQ(log.words[1], "OBJECTS_REMOVED:10");
    EXPECT_EQ(log.words[3], "OBJECTS_DESELECTED:12");
    command("Invert");
    // 12 comes back as v, since the first Invert hid it and dropped its highlight.
    EXPECT_EQ(all(), "vhvhh");
}

TEST_F(StateModelActionTest, OtherCommandsAndNoModelDoNothing)
{
    states()->setAllAdded(true);
    // Command names are matched whole and with their case, so neither of these counts as Clear.
    command("clear");
    command("Clear all");
    EXPECT_EQ(all(), "vvvvv");
    listener->setStateModel(nullptr);
    command("Clear");
    EXPECT_EQ(all(), "vvvvv");
}

} // namespace stateModelActionTest
