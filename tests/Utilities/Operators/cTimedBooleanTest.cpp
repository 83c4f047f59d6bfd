/*
 * Checks a boolean that turns true together with its source, but turns false only after the source
 * has gone false and a delay in milliseconds has run out. The fixture puts a hand-moved clock into
 * the current run loop, so a hold of 2000 ms costs no real waiting. A test changes the source,
 * moves time on through advance() and compares the value, in places also the number of change
 * events. Objects sit in retaining pointers or in the memory manager's pool, which is emptied
 * before and after each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Core/Values/cBoolean.h"
#include "Core/Events/cEvent.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Values/cNumber.h"
#include "Core/Objects/tPointer.h"
#include "Platform/RunLoop.h"
#include "Utilities/Operators/cTimedBoolean.h"
#include "Utilities/support/ClassRecordCheck.h"

using namespace std::chrono_literals;
using namespace zebCore;
using namespace zebUtilities;
using zebPlatform::ManualRunLoopClock;
using zebPlatform::RunLoop;

namespace {

constexpr auto TIMEOUT = 20s;

// Counts events without looking at them. The tests put it on the stack after the timed boolean, so
// it is destroyed first and has to be removed as a listener before its scope ends.
class cChangeCounter : public cPropertyChangeListener
{
public:
    void propertyChange(cPropertyChangeEvent*) override { ++changes; }
    int changes = 0;
};

// Timers follow a clock moved by hand; the loop runs only when the test lets it.
class TimedBooleanTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Clears out pooled objects left from before, so that their timers and listeners cannot
        // mix with this test.
        cMemoryManager::getInstance()->recyclePool();
        clock = std::make_shared<ManualRunLoopClock>(0ms);
        loop().setClock(clock);
    }
    void TearDown() override
    {
        // Pooled objects go while the manual clock is still installed; only then does the loop get
        // its own clock back.
        cMemoryManager::getInstance()->recyclePool();
        loop().setClock(nullptr);
    }

    static RunLoop& loop() { return RunLoop::current(); }

    // Moves the clock on and lets the loop deliver what became due (waiting only for a
    // value that is expected to change).
    void advance(std::chrono::milliseconds by, cBoolean* watched, bool expected)
    {
        clock->advance(by);
        loop().runUntil([&] { return watched->get() == expected; }, TIMEOUT);
        // The first wait ends at once when the value already is the expected one, as in a step
        // that waits 1999 ms of 2000 and expects true. The posted marker makes the loop run on
        // until it is reached, so a tick that came too early gets the chance to show.
        bool passed = false;
        loop().post([&] { passed = true; });
        loop().runUntil([&] { return passed; }, TIMEOUT);
    }

    std::shared_ptr<ManualRunLoopClock> clock;
};

} // namespace

TEST_F(TimedBooleanTest, TurnsTrueAtOnceAndFalseOnlyAfterTheDelay)
{
    struct sStep
    {
        const char* action; // "true", "false" (the source) or "wait"
        int milliseconds;   // for "wait"
        // Expected value of the timed boolean right after the step.
        bool value;
    };
    struct sScript
    {
        const char* name;
        int delay;
        std::vector<sStep> steps;
        int changes; // value changes of the timed boolean over the script
    };
    // In the flicker script the first hold starts at 0 ms and the second at 500 ms. The value must
    // still be true at 500 + 1999 = 2499 ms and turn false at 2500 ms; a first timer left running
    // would have ended it at 2000 ms. The script with four changes counts true, false after 1000
    // ms, true, and false after another 999 + 1 ms. Even with a delay of 0 the value stays true
    // right after the source's change, because the turn to false comes through the run loop and
    // not from within set().
    const sScript scripts[] = {
        {"held for the delay",
         2000,
         {{"true", 0, true}, {"false", 0, true}, {"wait", 1999, true}, {"wait", 1, false}, {"wait", 5000, false}},
         2},
        {"a flicker within the delay keeps it true",
         2000,
         {{"true", 0, true},
          {"false", 0, true},
          {"wait", 500, true},
          {"true", 0, true},
          {"false", 0, true},
          {"wait", 1999, true},
          {"wait", 1, false}},
         2},
        {"true again before the delay stops the hold",
         1000,
         {{"true", 0, true}, {"false", 0, true}, {"wait", 400, true}, {"true", 0, true}, {"wait", 5000, true}},
         1},
        {"the hold restarts at every turn to false",
         1000,
         {{"true", 0, true},
          {"false", 0, true},
          {"wait", 1000, false},
          {"true", 0, true},
          {"false", 0, true},
          {"wait", 999, true},
          {"wait", 1, false}},
         4},
        {"a negative delay counts as 0", -500, {{"true", 0, true}, {"false", 0, true}, {"wait", 1, false}}, 2},
    };
    for (const sScript& script : scripts) {
        SCOPED_TRACE(script.name);
        zebTypes::tPointer<cBoolean> source(new cBoolean(false));
        zebTypes::tPointer<cTimedBoolean> timed(new cTimedBoolean(source.get(), script.delay));
        EXPECT_EQ(timed->getDelay()->get(), script.delay < 0 ? 0 : script.delay);
        cChangeCounter counter;
        // Added after construction, so only changes made by the script are counted.
        timed->addPropertyChangeListener(&counter);
        for (const sStep& s : script.steps) {
            // A std::string makes the comparisons below compare text and not pointers.
            const std::string action = s.action;
            SCOPED_TRACE(action + " " + std::to_string(s.milliseconds));
            if (action == "wait")
                advance(std::chrono::milliseconds(s.milliseconds), timed.get(), s.value);
            else
                source->set(action == "true");
            EXPECT_EQ(timed->get(), s.value);
        }
        EXPECT_EQ(counter.changes, script.changes);
        timed->removePropertyChangeListener(&counter);
    }
}

// The first turn to false makes the timer with 100 ms. Replacing the delay by 5000 and then
// setting it to 9000 does not reach that timer, so the second hold also ends after 100 ms.
TEST_F(TimedBooleanTest, TheDelayIsReadWhenTheHoldTimerIsMade)
{
    zebTypes::tPointer<cBoolean> source(new cBoolean(true));
    zebTypes::tPointer<cTimedBoolean> timed(new cTimedBoolean(source.get(), 100));
    EXPECT_FALSE(timed->get()); // the source's current value is not copied
    source->set(false);
    advance(100ms, timed.get(), false);
    EXPECT_FALSE(timed->get());

    // Null is refused and the former delay stays in use.
    EXPECT_FALSE(timed->setDelay(nullptr));
    EXPECT_EQ(timed->getDelay()->get(), 100);
    zebTypes::tPointer<cNumber<int>> longer(new cNumber<int>(5000));
    EXPECT_TRUE(timed->setDelay(longer.get()));
    // The given number object itself becomes the delay, not a copy of it.
    EXPECT_EQ(timed->getDelay(), longer.get());
    timed->getDelay()->set(9000);
    source->set(true);
    source->set(false);
    advance(100ms, timed.get(), false); // the existing timer keeps its 100 ms
    EXPECT_FALSE(timed->get());
}

TEST_F(TimedBooleanTest, StopTimerCancelsAHold)
{
    zebTypes::tPointer<cBoolean> source(new cBoolean(false));
    zebTypes::tPointer<cTimedBoolean> timed(new cTimedBoolean(source.get(), 100));
    timed->stopTimer(); // no timer yet: nothing happens
    source->set(true);
    source->set(false);
    // Cancelling does not end the hold by turning the value false: it stays true although the
    // source is false, even after ten times the delay.
    timed->stopTimer();
    advance(1000ms, timed.get(), true);
    EXPECT_TRUE(timed->get());
}

TEST_F(TimedBooleanTest, ATimedBooleanThatGoesWhileHoldingGetsNoTick)
{
    zebTypes::tPointer<cBoolean> source(new cBoolean(false));
    // No tPointer holds it, so the pool's reference alone keeps it alive until recyclePool().
    auto* timed = new cTimedBoolean(source.get(), 100);
    source->set(true);
    source->set(false);
    cMemoryManager::getInstance()->recyclePool(); // the timed boolean goes, its timer with it
    EXPECT_FALSE(source->hasPropertyChangeListeners());
    // Watches the source, since the timed boolean is gone. It already is false, so the marker in
    // advance() does the work of letting a stray tick through.
    advance(1000ms, source.get(), false);
    (void)timed; // a tick that reached it would crash here
}

TEST_F(TimedBooleanTest, SettingGoesThroughTheSourceWhenThereIsOne)
{
    struct sCase
    {
        const char* name;
        bool withSource;
        const char* operation; // "set true", "set false", "toggle"
        bool sourceAfter;
        bool valueAfter;
    };
    // Without a source the separate source object must stay false, which shows that nothing was
    // connected. With one, the value turns true only because the source did.
    const sCase cases[] = {
        {"set without source sets the value", false, "set true", false, true},
        {"toggle without source", false, "toggle", false, true},
        {"set with source sets the source and follows it", true, "set true", true, true},
        {"toggle with source sets the source to the opposite of the value", true, "toggle", true, true},
        {"set false with source holds the value", true, "set false", false, false},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        zebTypes::tPointer<cBoolean> source(new cBoolean(false));
        zebTypes::tPointer<cTimedBoolean> timed(c.withSource ? new cTimedBoolean(source.get(), 1000)
                                                             : new cTimedBoolean(false));
        const std::string op = c.operation;
        if (op == "toggle")
            timed->toggle();
        else
            timed->set(op == "set true");
        EXPECT_EQ(source->get(), c.sourceAfter);
        EXPECT_EQ(timed->get(), c.valueAfter);
    }
}

TEST_F(TimedBooleanTest, ConstructorsAndTheSourceReplacement)
{
    zebTypes::tPointer<cTimedBoolean> plain(new cTimedBoolean());
    EXPECT_FALSE(plain->get());
    EXPECT_EQ(plain->getSource(), nullptr);
    EXPECT_EQ(plain->getDelay()->get(), 0);
    zebTypes::tPointer<cTimedBoolean> fromValue(new cTimedBoolean(true));
    EXPECT_TRUE(fromValue->get());
    cBoolean on(true);
    zebTypes::tPointer<cTimedBoolean> fromBoolean(new cTimedBoolean(on));
    EXPECT_TRUE(fromBoolean->get());
    EXPECT_EQ(fromBoolean->getSource(), nullptr);
    zebTypes::tPointer<cTimedBoolean> copy(new cTimedBoolean(*fromValue));
    EXPECT_TRUE(copy->get());
    EXPECT_EQ(copy->getSource(), nullptr);
    // The copy has a delay object of its own, so setting one delay leaves the other alone.
    EXPECT_NE(copy->getDelay(), fromValue->getDelay());

    zebTypes::tPointer<cBoolean> first(new cBoolean(false));
    zebTypes::tPointer<cBoolean> second(new cBoolean(true));
    zebTypes::tPointer<cTimedBoolean> timed(new cTimedBoolean(first.get(), 0));
    cChangeCounter counter;
    timed->addPropertyChangeListener(&counter);
    // Replacing the source stops listening to the first one, and the value stays false although
    // the new source is true.
    EXPECT_TRUE(timed->setSource(second.get()));
    EXPECT_EQ(timed->getSource(), second.get());
    EXPECT_FALSE(timed->get()); // not recomputed
    EXPECT_EQ(counter.changes, 0);
    EXPECT_FALSE(first->hasPropertyChangeListeners());
    first->set(true);
    EXPECT_FALSE(timed->get());
    // The second source already is true, so it goes to false first to make the next set a real
    // change.
    second->set(false);
    second->set(true);
    EXPECT_TRUE(timed->get());
    // Null is a valid source here: it detaches the old one and keeps the value.
    EXPECT_TRUE(timed->setSource(nullptr));
    EXPECT_FALSE(second->hasPropertyChangeListeners());
    timed->timerEventOccurred(); // without a source nothing happens
    EXPECT_TRUE(timed->get());
    timed->removePropertyChangeListener(&counter);
}

TEST_F(TimedBooleanTest, OnlyTheSourcesChangesCount)
{
    zebTypes::tPointer<cBoolean> source(new cBoolean(false));
    zebTypes::tPointer<cBoolean> other(new cBoolean(true));
    zebTypes::tPointer<cTimedBoolean> timed(new cTimedBoolean(source.get(), 0));
    // Registered by hand with a boolean that is not its source. The event's origin has to be
    // checked, or the turn to true below would be taken over.
    other->addPropertyChangeListener(timed.get());
    other->set(false);
    other->set(true);
    EXPECT_FALSE(timed->get());
    timed->timerEventOccurred(); // no timer yet: nothing happens
    EXPECT_FALSE(timed->get());
    // Needed because the timed boolean is destroyed before the boolean it listens to.
    other->removePropertyChangeListener(timed.get());
}

TEST_F(TimedBooleanTest, TheClassIsRegistered)
{
    recordCheck::expectRecord({"zebUtilities::cTimedBoolean",
                               true,
                               {"zebCore::cBoolean", "zebCore::cPropertyChangeListener",
                                "zebUtilities::cTimerEventListener"}});
}
