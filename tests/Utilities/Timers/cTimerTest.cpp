/*
 * Drives timers over a run loop with a manual clock that moves when a test calls advance(), so
 * ticks come at exact, repeatable times. A timer holds its DELAY and PERIOD as number objects that
 * can be changed in place or replaced, and a native timer listens to them and adds up the delay of
 * its ticks. Many tests start a timer, advance the clock and read a tick log; others attach
 * listeners to the numbers and watch which changes are reported. Where a test destroys a timer
 * early, it drops the last pointer first and recycles the pool afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Values/cBoolean.h"
#include "Core/Objects/cClass.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Values/cNumber.h"
#include "Core/Text/cString.h"
#include "Core/Values/cTime.h"
#include "Core/Objects/tPointer.h"
#include "Utilities/support/TimerTestSupport.h"
#include "Utilities/Timers/cNativeTimer.h"
#include "Utilities/Timers/cTimer.h"
#include "Utilities/Timers/cTimerEventProducer.h"
#include "Utilities/Timers/cTimerListener.h"
#include "Utilities/support/ClassRecordCheck.h"

using namespace zebCore;
using namespace timerTest;
using zebPlatform::RunLoopMode;
using zebTypes::tPointer;
using zebUtilities::cTimer;
using zebUtilities::cTimerListener;
using tMillis = cNumber<long long>;

namespace {

// Logs the hooks of a timer listener by name; its modifiable hooks can clamp a value.
class cHookLog : public cTimerListener
{
public:
    void delayChanged(cPropertyChangeEvent* event) override { record("delay", event); }
    bool modifyDelay(cModifiableChangeEvent* event) override { return modify("delay?", event); }
    void periodChanged(cPropertyChangeEvent* event) override { record("period", event); }
    bool modifyPeriod(cModifiableChangeEvent* event) override { return modify("period?", event); }

    // The source shows who sent the event, for instance the timer itself when a number is
    // replaced. The pointer does not keep the source alive, so use it for comparison only.
    void record(const char* name, cPropertyChangeEvent* event)
    {
        log.push_back(name);
        sources.push_back(event->getSource());
    }
    // Answers true when it lowered the value, which makes the modifiable pass run again. The
    // comparison is strict, so a value already clamped to 150 passes unchanged the next time and
    // the repetition ends.
    bool modify(const char* name, cModifiableChangeEvent* event)
    {
        log.push_back(name);
        auto* value = dynamic_cast<tMillis*>(event->getModifiedValue());
        if (clampAt >= 0 && value != nullptr && value->get() > clampAt) {
            value->set(clampAt);
            return true;
        }
        return false;
    }

    std::vector<std::string> log;
    std::vector<cEventProducer*> sources;
    // A negative value turns clamping off.
    long long clampAt = -1;
};

// Holds the events through tPointer, so that a test can read them after the firing is over.
class cTimerChangeLog : public cPropertyChangeListener
{
public:
    void propertyChange(cPropertyChangeEvent* event) override { events.push_back(event); }
    std::vector<tPointer<cPropertyChangeEvent>> events;
};

// The log in ticks belongs to the timer made last: another makeTimer replaces it, so a test has to
// read it before making the next timer.
class TimerTest : public ManualClockFixture
{
protected:
    tPointer<cTimer> makeTimer(long long delay, long long period)
    {
        tPointer<cTimer> timer(new cTimer(delay, period));
        ticks = new cTickLog(timer.get());
        timer->addTimerEventListener(ticks.get());
        return timer;
    }

    tPointer<cTickLog> ticks;
};

} // namespace

TEST_F(TimerTest, ClassesAreRegisteredWithTheirBases)
{
    // A row gives the class name, whether its record has a factory, and its bases. cTimer is the
    // one with a factory, which createInstance uses below.
    const recordCheck::sRecord records[] = {
        {"zebUtilities::cTimerEventListener", false, {"zebCore::cEventListener"}},
        {"zebUtilities::cTimerEventProducer", false, {"zebCore::cEventProducer"}},
        {"zebUtilities::cTimer", true, {"zebUtilities::cTimerEventProducer"}},
        {"zebUtilities::cTimerListener", false, {"zebCore::cEventListener"}},
        {"zebUtilities::cTimerListener::cTimerListenerEventListener",
         false,
         {"zebCore::cPropertyChangeListener", "zebCore::cModifiableChangeListener"}},
        {"zebUtilities::cNativeTimer", false, {"zebCore::cObject", "zebUtilities::cTimerListener"}},
    };
    for (const recordCheck::sRecord& record : records)
        recordCheck::expectRecord(record);
    for (const zebCore::cProperty* property : {cTimer::DELAY_PROPERTY, cTimer::PERIOD_PROPERTY})
        EXPECT_EQ(property->getValueClass(), tMillis::ZEB_CLASS);
    EXPECT_EQ(cTimer::DELAY_PROPERTY->getName(), cStringBase("delay"));
    EXPECT_EQ(cTimer::PERIOD_PROPERTY->getName(), cStringBase("period"));

    tPointer<cObject> made(cTimer::ZEB_CLASS->createInstance());
    auto* timer = dynamic_cast<cTimer*>(made.get());
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->getDelay()->get(), 0);
    EXPECT_EQ(timer->getPeriod()->get(), 0);
    EXPECT_FALSE(timer->isRunning());
}

// floor(PERIOD / DELAY) + 1 ticks, the last one already seeing the timer stopped.
TEST_F(TimerTest, ATimerTicksTheNumberOfTimesItsPeriodAllows)
{
    struct Case
    {
        long long delay;
        long long period;
        int steps;
        int ticks;
        bool runningAfter;
    };
    // A tick adds DELAY to a count, and the timer stops once the count is above PERIOD. With
    // 100/250 the counts are 100, 200 and 300, and 300 > 250 ends it after three ticks; with
    // 300/300 the first count equals the period, so a second tick follows. The rows that stop take
    // more steps than ticks, to show that nothing comes later.
    const Case cases[] = {
        {100, 0, 3, 1, false},   // a one-shot timer
        {100, 99, 3, 1, false},  //
        {100, 250, 5, 3, false}, // 100, 200, 300
        {300, 300, 4, 2, false}, // 300 and 600: not one
        {500, -1, 6, 6, true},   // until stopped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.delay) + "/" + std::to_string(c.period));
        tPointer<cTimer> timer = makeTimer(c.delay, c.period);
        timer->start();
        EXPECT_TRUE(timer->isRunning());
        // Nothing before the first DELAY has passed.
        advance(std::chrono::milliseconds(c.delay) - 1ns);
        EXPECT_EQ(ticks->ticks, 0);
        // Completes the first DELAY, which is why the loop starts at 1.
        advance(1ns);
        for (int i = 1; i < c.steps; ++i)
            advance(std::chrono::milliseconds(c.delay));
        EXPECT_EQ(ticks->ticks, c.ticks);
        EXPECT_EQ(timer->isRunning(), c.runningAfter);
        // The timer stops before its listeners hear the last tick, so they see it running in the
        // earlier ticks but not in that one.
        std::vector<bool> runningInside(static_cast<std::size_t>(c.ticks), true);
        if (!c.runningAfter)
            runningInside.back() = false;
        EXPECT_EQ(ticks->runningInside, runningInside);
        timer->stop();
    }
}

TEST_F(TimerTest, TicksComeOnlyInTheDefaultMode)
{
    tPointer<cTimer> timer = makeTimer(100, -1);
    timer->start();
    // The due times at 100 and 200 ms pass here without a tick.
    for (RunLoopMode mode : {RunLoopMode::MODAL, RunLoopMode::TRACKING}) {
        advance(100ms, mode);
        EXPECT_EQ(ticks->ticks, 0);
    }
    // Back in the default mode the missed ticks come as one.
    settle();
    EXPECT_EQ(ticks->ticks, 1);
    advance(100ms);
    EXPECT_EQ(ticks->ticks, 2);
}

TEST_F(TimerTest, TheTypedEventsFireOnEachTickAfterTheListenersAndOnAStop)
{
    tPointer<cTimer> timer = makeTimer(100, -1);
    std::vector<std::string> seen;
    // The text shows the order: ticks has already been raised when this runs, so the listeners
    // were called first.
    timer->fired.connect([&] { seen.push_back("fired after " + std::to_string(ticks->ticks)); });
    timer->stopped.connect([&] { seen.push_back("stopped"); });
    timer->start();
    advance(100ms);
    advance(100ms);
    timer->stop();
    advance(100ms);
    EXPECT_EQ(seen, (std::vector<std::string>{"fired after 1", "fired after 2", "stopped"}));
}

TEST_F(TimerTest, StartingARunningTimerKeepsItsCount)
{
    tPointer<cTimer> timer = makeTimer(100, 250);
    timer->start();
    advance(100ms);
    timer->stop();
    ASSERT_NE(timer->getStopTime(), nullptr);
    timer->start(); // stopped: starts afresh, the count from 0
    // Starting clears the old stop time, so a running timer has a start time and no stop time.
    EXPECT_EQ(timer->getStopTime(), nullptr);
    ASSERT_NE(timer->getStartTime(), nullptr);
    advance(100ms);
    // The count is 100 here and must stay. The next ticks bring it to 200 and 300, and 300 > 250
    // stops the timer; a fresh count would end at 200 with the timer still running.
    timer->start(); // running: neither restarted nor counted afresh
    advance(100ms);
    advance(100ms);
    EXPECT_EQ(ticks->ticks, 4); // 1 before the stop, 3 after the restart
    EXPECT_FALSE(timer->isRunning());
}

TEST_F(TimerTest, StopOnAnIdleTimerOnlyRecordsTheStopTime)
{
    tPointer<cTimer> timer = makeTimer(100, -1);
    // Before the first start there is no start time, and so no elapsed time either.
    EXPECT_EQ(timer->getStartTime(), nullptr);
    EXPECT_EQ(timer->getStopTime(), nullptr);
    EXPECT_EQ(timer->getElapsedTime(), nullptr);
    timer->stop();
    EXPECT_NE(timer->getStopTime(), nullptr);
    EXPECT_FALSE(timer->isRunning());
    advance(100ms);
    EXPECT_EQ(ticks->ticks, 0);
}

TEST_F(TimerTest, ElapsedTimeRunsFromStartToStop)
{
    tPointer<cTimer> timer = makeTimer(100, -1);
    timer->start();
    tPointer<cTime> running(timer->getElapsedTime());
    ASSERT_NE(running, nullptr);
    EXPECT_GE(running->toMilliseconds(), 0);
    timer->stop();
    tPointer<cTime> elapsed(timer->getElapsedTime());
    ASSERT_NE(elapsed, nullptr);
    // The difference comes in an object of its own; writing it into the stop time would spoil the
    // value kept there.
    EXPECT_NE(elapsed.get(), timer->getStopTime());
    EXPECT_EQ(elapsed->toMilliseconds(),
              timer->getStopTime()->toMilliseconds() - timer->getStartTime()->toMilliseconds());
}

// The change comes at 500 ms, so the tick due at 1000 is dropped and the next one falls 200 ms
// after the change, at 700. The count starts again from 0 as well: 200 and 400 are within the
// period of 450, and 600 is above it and stops the timer.
TEST_F(TimerTest, ANewDelayRestartsARunningTimerFromTheChange)
{
    // By a new value of the number, or by a new number.
    const std::function<void(cTimer*)> changes[] = {
        [](cTimer* timer) { timer->getDelay()->set(200); },
        [](cTimer* timer) { EXPECT_TRUE(timer->setDelay(new tMillis(200))); },
    };
    for (const auto& change : changes) {
        tPointer<cTimer> timer = makeTimer(1000, 450);
        timer->start();
        advance(500ms);
        change(timer);
        EXPECT_TRUE(timer->isRunning());
        advance(199ms);
        EXPECT_EQ(ticks->ticks, 0);
        advance(1ms);
        EXPECT_EQ(ticks->ticks, 1);
        // The PERIOD is counted from the change: 200, 400, 600 after it.
        advance(200ms);
        advance(200ms);
        EXPECT_EQ(ticks->ticks, 3);
        EXPECT_FALSE(timer->isRunning());
    }
}

// The new value waits for the next start, after which 50 ms are enough for a tick.
TEST_F(TimerTest, ADelayChangeLeavesAStoppedTimerStopped)
{
    tPointer<cTimer> timer = makeTimer(100, -1);
    timer->getDelay()->set(50);
    EXPECT_FALSE(timer->isRunning());
    timer->start();
    advance(50ms);
    EXPECT_EQ(ticks->ticks, 1);
}

TEST_F(TimerTest, APeriodBelowTheCountStopsAtOnceAndMinusOneRunsOn)
{
    tPointer<cTimer> timer = makeTimer(100, 1000);
    timer->start();
    // Three ticks bring the count to 300. A new period is compared with that count as soon as it
    // is set, not at the next tick.
    for (int i = 0; i < 3; ++i)
        advance(100ms);
    timer->getPeriod()->set(300); // not below the count of 300: goes on
    EXPECT_TRUE(timer->isRunning());
    EXPECT_TRUE(timer->setPeriod(new tMillis(250))); // below it: stops without a tick
    EXPECT_FALSE(timer->isRunning());
    advance(100ms);
    EXPECT_EQ(ticks->ticks, 3);

    timer->getPeriod()->set(250);
    timer->start();
    advance(100ms);
    advance(100ms);
    // The count is 200 here. With a period of 250 the next tick would be the last; -1 lifts the
    // limit although it is below the count, so four more follow: 3 + 2 + 4 = 9.
    timer->getPeriod()->set(-1);
    for (int i = 0; i < 4; ++i)
        advance(100ms);
    EXPECT_EQ(ticks->ticks, 9);
    EXPECT_TRUE(timer->isRunning());
}

// Adding a delay of 0 leaves the count at 0, which is not above a period of 0, so the timer does
// not stop by itself. It ticks once per advance and does not loop within one.
TEST_F(TimerTest, ADelayOfZeroTicksUntilStopped)
{
    tPointer<cTimer> timer = makeTimer(0, 0);
    timer->start();
    for (int i = 0; i < 3; ++i)
        advance(1ms);
    EXPECT_EQ(ticks->ticks, 3);
    EXPECT_TRUE(timer->isRunning());
    timer->stop();
    advance(1ms);
    EXPECT_EQ(ticks->ticks, 3);
}

TEST_F(TimerTest, ADestroyedTimerTicksNoMore)
{
    tPointer<cTimer> timer = makeTimer(100, -1);
    timer->start();
    advance(100ms);
    // Dropping the pointer and then recycling the pool destroys the timer while a tick is still
    // scheduled; that tick must go with it.
    timer = nullptr;
    manager->recyclePool();
    advance(100ms);
    advance(100ms);
    EXPECT_EQ(ticks->ticks, 1);
}

TEST_F(TimerTest, AListenerMayLetGoOfItsTimerInsideATick)
{
    tPointer<cTimer> timer = makeTimer(100, -1);
    cTickLog second;
    timer->addTimerEventListener(&second);
    // Drops the test's own pointer while the timer is walking its listeners. The timer has to last
    // until the walk ends, or the call of second would come from a destroyed object.
    ticks->onTick = [&] { timer = nullptr; };
    timer->start();
    advance(100ms);
    EXPECT_EQ(ticks->ticks, 1);
    EXPECT_EQ(second.ticks, 1); // the walk ended with the timer still there
    manager->recyclePool();
    advance(100ms);
    EXPECT_EQ(ticks->ticks, 1);
}

TEST_F(TimerTest, TimerEventListenersAreKeptOnceInOrder)
{
    tPointer<cTimer> timer(new cTimer(100, -1));
    std::vector<std::string> order;
    cTickLog a;
    cTickLog b;
    a.onTick = [&] { order.push_back("a"); };
    b.onTick = [&] { order.push_back("b"); };
    EXPECT_FALSE(timer->hasTimerEventListeners());
    timer->fireTimerEvent(); // no list: nothing
    // Null is ignored and leaves no entry.
    timer->addTimerEventListener(nullptr);
    EXPECT_FALSE(timer->hasTimerEventListeners());
    timer->addTimerEventListener(&a);
    timer->addTimerEventListener(&b);
    // Adding a again neither repeats it nor moves it behind b.
    timer->addTimerEventListener(&a);
    timer->fireTimerEvent();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    timer->removeTimerEventListener(&a);
    timer->fireTimerEvent();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "b"}));
    {
        // This listener is destroyed while still registered. That must take it off the list, or
        // removing b below would not leave the list empty.
        cTickLog gone;
        timer->addTimerEventListener(&gone);
    }
    timer->removeTimerEventListener(&b);
    EXPECT_FALSE(timer->hasTimerEventListeners());
}

TEST_F(TimerTest, SettersReplaceTheNumbersWithOneEvent)
{
    tPointer<cTimer> timer(new cTimer(100, 200));
    cTimerChangeLog changes;
    timer->addPropertyChangeListener(&changes);
    // Joins a property with its setter and getter, so that the same checks run for both numbers.
    struct Case
    {
        const zebCore::cProperty* property;
        bool (cTimer::*set)(tMillis*);
        tMillis* (cTimer::*get)() const;
    };
    for (const Case& c : {Case{cTimer::DELAY_PROPERTY, &cTimer::setDelay, &cTimer::getDelay},
                          Case{cTimer::PERIOD_PROPERTY, &cTimer::setPeriod, &cTimer::getPeriod}}) {
        changes.events.clear();
        // Keeps the old number alive after its replacement, for the comparison with the old value
        // of the event.
        tPointer<tMillis> old((timer->*c.get)());
        // Null is refused, while setting the number already held succeeds; neither fires an event.
        EXPECT_FALSE((timer->*c.set)(nullptr));
        EXPECT_TRUE((timer->*c.set)(old));
        EXPECT_TRUE(changes.events.empty());
        tPointer<tMillis> replacement(new tMillis(5));
        EXPECT_TRUE((timer->*c.set)(replacement));
        EXPECT_EQ((timer->*c.get)(), replacement.get());
        EXPECT_EQ(timer->getPropertyValue(c.property), static_cast<cObject*>(replacement.get()));
        ASSERT_EQ(changes.events.size(), 1u);
        EXPECT_EQ(changes.events[0]->getProperty(), c.property);
        EXPECT_EQ(changes.events[0]->getOldValue(), static_cast<cObject*>(old.get()));
        EXPECT_EQ(changes.events[0]->getNewValue(), static_cast<cObject*>(replacement.get()));
    }
}

// A value of the wrong kind changes nothing and is reported as the failure it is.
TEST_F(TimerTest, SetPropertyValueAnswersWhetherTheValueWasTaken)
{
    tPointer<cTimer> timer(new cTimer(100, 200));
    for (const zebCore::cProperty* property : {cTimer::DELAY_PROPERTY, cTimer::PERIOD_PROPERTY}) {
        cObject* held = timer->getPropertyValue(property);
        tPointer<cBoolean> wrongKind(new cBoolean(true));
        // A number as well, but of int where the timer holds long long: the value class has to
        // match, and no conversion takes place.
        tPointer<cNumber<int>> wrongNumber(new cNumber<int>(7));
        EXPECT_FALSE(timer->setPropertyValue(property, wrongKind));
        EXPECT_FALSE(timer->setPropertyValue(property, wrongNumber));
        EXPECT_FALSE(timer->setPropertyValue(property, nullptr));
        // Compares the objects and not their values: the refused calls have left the very same
        // number in place.
        EXPECT_EQ(timer->getPropertyValue(property), held);
        tPointer<tMillis> right(new tMillis(9));
        EXPECT_TRUE(timer->setPropertyValue(property, right));
        EXPECT_EQ(timer->getPropertyValue(property), static_cast<cObject*>(right.get()));
    }
    EXPECT_EQ(timer->getDelay()->get(), 9);
    EXPECT_EQ(timer->getPeriod()->get(), 9);
}

TEST_F(TimerTest, ATimerListenerHearsWhatItsSwitchesAsk)
{
    tPointer<cTimer> timer(new cTimer(100, 200));
    cHookLog hooks;
    hooks.setTimer(timer);
    EXPECT_EQ(hooks.getTimer(), timer.get());
    timer->getDelay()->set(110);
    timer->getPeriod()->set(210);
    EXPECT_TRUE(hooks.log.empty()); // nothing switched on

    hooks.listenToDelay(true);
    hooks.listenToDelayModification(true);
    hooks.listenToPeriod(true);
    hooks.listenToPeriodModification(true);
    EXPECT_TRUE(hooks.isListeningToDelay() && hooks.isListeningToDelayModification() &&
                hooks.isListeningToPeriod() && hooks.isListeningToPeriodModification());
    hooks.clampAt = 150;
    // 500 is above 150, so the first pass lowers it, a second pass finds nothing to change, and
    // the change is then reported once. The 120 below is within the limit and needs a single pass.
    timer->getDelay()->set(500);
    EXPECT_EQ(timer->getDelay()->get(), 150); // the modifiable hook adjusted it
    timer->getPeriod()->set(120);
    // The modifiable pass repeats once more after the adjustment.
    EXPECT_EQ(hooks.log, (std::vector<std::string>{"delay?", "delay?", "delay", "period?", "period"}));

    hooks.log.clear();
    // The four switches are independent: the delay keeps its report but loses its modifiable hook,
    // and the period the other way round.
    hooks.listenToDelayModification(false);
    hooks.listenToPeriod(false);
    timer->getDelay()->set(130);
    timer->getPeriod()->set(140);
    EXPECT_EQ(hooks.log, (std::vector<std::string>{"delay", "period?"}));
}

TEST_F(TimerTest, ATimerListenerFollowsReplacedNumbers)
{
    tPointer<cTimer> timer(new cTimer(100, 200));
    cHookLog hooks;
    // Switches may be set before there is a timer; they take effect when setTimer attaches one.
    hooks.listenToDelay(true);
    hooks.listenToPeriodModification(true);
    hooks.setTimer(timer);
    // Held so that the numbers outlive their replacement and can be changed below.
    tPointer<tMillis> oldDelay(timer->getDelay());
    tPointer<tMillis> oldPeriod(timer->getPeriod());

    timer->setDelay(new tMillis(300));
    timer->setPeriod(new tMillis(400));
    // The delay bit tells of the replacement with the timer's own event; no period change
    // bit is set, so that replacement is silent.
    ASSERT_EQ(hooks.log, (std::vector<std::string>{"delay"}));
    EXPECT_EQ(hooks.sources[0], static_cast<cEventProducer*>(timer.get()));

    hooks.log.clear();
    oldDelay->set(1);
    oldPeriod->set(2);
    EXPECT_TRUE(hooks.log.empty()); // the old numbers are no longer heard
    // The switches carry over to the new numbers and need not be set again.
    timer->getDelay()->set(301);
    timer->getPeriod()->set(401);
    EXPECT_EQ(hooks.log, (std::vector<std::string>{"delay", "period?"}));
}

TEST_F(TimerTest, ATimerListenerLeavesItsTimerAndForgetsADestroyedOne)
{
    tPointer<cTimer> timer(new cTimer(100, 200));
    // Held beyond the life of the timer, so that it can be checked afterwards whether anyone still
    // listens to the numbers.
    tPointer<tMillis> delay(timer->getDelay());
    tPointer<tMillis> period(timer->getPeriod());
    cHookLog hooks;
    hooks.listenToDelay(true);
    hooks.listenToDelayModification(true);
    hooks.listenToPeriod(true);
    hooks.listenToPeriodModification(true);
    hooks.setTimer(timer);

    tPointer<cTimer> other(new cTimer(1, 2));
    // Moving to another timer takes the listener off the numbers of the first one, which is still
    // alive.
    hooks.setTimer(other);
    hooks.log.clear();
    timer->getDelay()->set(5);
    EXPECT_TRUE(hooks.log.empty());
    hooks.setTimer(timer);

    // Destroyed: the listener ends without a timer, and neither it nor the native timer
    // is left on the numbers.
    timer = nullptr;
    manager->recyclePool();
    EXPECT_EQ(hooks.getTimer(), nullptr);
    EXPECT_FALSE(delay->hasChangeListeners());
    EXPECT_FALSE(period->hasChangeListeners());
}

// The timer ends with the inner block, still running and with a listener attached, so its
// destruction alone has to cancel the tick and detach the listener. No pool is involved. Its delay
// lives on through the pointer declared outside the block.
TEST_F(TimerTest, ATimerOnTheStackEndsCleanly)
{
    cHookLog hooks;
    hooks.listenToDelay(true);
    tPointer<tMillis> delay;
    {
        cTimer timer(100, -1);
        delay = timer.getDelay();
        hooks.setTimer(&timer);
        timer.start();
        EXPECT_TRUE(timer.isRunning());
    }
    EXPECT_EQ(hooks.getTimer(), nullptr);
    advance(100ms);
    delay->set(7); // the listener no longer hears it
    EXPECT_TRUE(hooks.log.empty());
}

TEST_F(TimerTest, TheNativeTimerCountsTheDelayOfEachTick)
{
    // A second native timer over the same timer, driven by hand.
    tPointer<cTimer> timer(new cTimer(100, 1000));
    zebUtilities::cNativeTimer probe(timer);
    EXPECT_EQ(probe.getTimer(), timer.get());
    EXPECT_TRUE(probe.isListeningToDelay());
    EXPECT_TRUE(probe.isListeningToPeriod());
    probe.tick(); // not running: nothing
    EXPECT_EQ(probe.getElapsed(), 0);
    // From here tick() is called directly, so the count grows without the clock moving: 100 + 100
    // = 200, well within the period of 1000.
    probe.start();
    probe.tick();
    probe.tick();
    EXPECT_EQ(probe.getElapsed(), 200);
    probe.start(); // running: the count goes on
    EXPECT_EQ(probe.getElapsed(), 200);
    // Stopping clears the count, whereas a start on a running timer leaves it alone.
    probe.stop();
    EXPECT_EQ(probe.getElapsed(), 0);
    EXPECT_FALSE(probe.isRunning());
}
