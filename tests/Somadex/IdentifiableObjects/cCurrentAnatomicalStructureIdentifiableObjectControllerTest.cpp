/*
 * Checks the controller that turns a shared identifier number into the current label and clears it
 * after a time-out. A test writes to the number, the controller reacts to the change, looks the
 * label up in the database and fires an event that the log turns into text. Time comes from a
 * clock moved by hand, and timers fire only when the run loop is run, so the tests move time with
 * advance. When the countdown ends, the controller sets the shared number itself back to 0.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "Platform/RunLoop.h"
#include "Somadex/IdentifiableObjects/cCurrentAnatomicalStructureIdentifiableObjectController.h"
#include "Somadex/support/AnatomyTestSupport.h"

using namespace zebSomadex;
using namespace anatomyTest;
using namespace std::chrono_literals;
using zebTypes::tPointer;

namespace {

using tController = cCurrentAnatomicalStructureIdentifiableObjectController;

// Writes the new value of each change of the current object: its identifier, "n" for a
// number shown raw, "-" for none.
class cCurrentLog : public zebCore::cPropertyChangeListener
{
public:
    void propertyChange(zebCore::cPropertyChangeEvent* event) override
    {
        auto* source = dynamic_cast<tController*>(event->getSource());
        // Events from other sources or for other properties are ignored, so the text holds changes
        // of the current object alone.
        if (source == nullptr ||
            event->getProperty() != tController::CURRENT_ANATOMICAL_STRUCTURE_IDENTIFIABLE_OBJECT_PROPERTY)
            return;
        // The value is read back from the controller, so the log shows what a listener finds
        // during the event.
        zebCore::cObject* value =
            source->getPropertyValue(tController::CURRENT_ANATOMICAL_STRUCTURE_IDENTIFIABLE_OBJECT_PROPERTY);
        if (auto* object = dynamic_cast<tLabel*>(value))
            text += std::to_string(object->getId()->get()) + " ";
        else
            text += value != nullptr ? "n " : "- ";
    }
    std::string text;
};

// The calling thread's run loop follows a clock moved by hand.
class CurrentObjectControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        clock = std::make_shared<zebPlatform::ManualRunLoopClock>(0ms);
        // The clock is in place before the controller exists, so its timers are measured on manual
        // time from the start.
        zebPlatform::RunLoop::current().setClock(clock);
        controller = new tController();
        controller->addPropertyChangeListener(&log);
        controller->setAnatomicalStructureIdentifiableObjectDatabase(body.labels.get());
        controller->setCurrentIdentifiableObject(identifier.get());
        // Setting the database and the identifier may already have been logged; each test starts
        // from an empty text.
        log.text.clear();
    }
    void TearDown() override
    {
        // Members are destroyed in reverse order, the log before the controller. Letting go of the
        // controller here, with the manual clock still set, keeps the fixture from holding it
        // longer than its listener.
        controller = nullptr;
        zebPlatform::RunLoop::current().setClock(nullptr);
    }
    // Moves the clock and lets the loop fire what became due.
    void advance(std::chrono::milliseconds by)
    {
        clock->advance(by);
        bool marker = false;
        // The posted task marks the end of the run. The 20 seconds are only a limit for a loop
        // that does not get there.
        zebPlatform::RunLoop::current().post([&] { marker = true; });
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(zebPlatform::RunLoop::current().runUntil([&] { return marker; }, std::chrono::seconds(20)));
    }

    cPoolTest pool;
    sBody body = makeBody();
    std::shared_ptr<zebPlatform::ManualRunLoopClock> clock;
    tPointer<zebCore::cNumber<int>> identifier{new zebCore::cNumber<int>(0)};
    tPointer<tController> controller;
    cCurrentLog log;
};

} // namespace

TEST_F(CurrentObjectControllerTest, TheIdentifierBecomesItsObjectOrStaysRaw)
{
    identifier->set(16);
    EXPECT_EQ(controller->getCurrentAnatomicalStructureIdentifiableObject(), body.labels->getIdentifiableObject(16));
    // No label has identifier 57, so the typed getter gives null while the property shows the very
    // number object that was set. Code that needs a label must use the typed getter or check the
    // class.
    identifier->set(57);
    EXPECT_EQ(controller->getCurrentAnatomicalStructureIdentifiableObject(), nullptr);
    EXPECT_EQ(controller->getPropertyValue(tController::CURRENT_ANATOMICAL_STRUCTURE_IDENTIFIABLE_OBJECT_PROPERTY),
              identifier.get());
    identifier->set(0);
    EXPECT_EQ(controller->getPropertyValue(tController::CURRENT_ANATOMICAL_STRUCTURE_IDENTIFIABLE_OBJECT_PROPERTY),
              nullptr);
    identifier->set(-3);
    // 16 is a label, 57 a raw number, 0 means none, and -3 is raw again: just 0 counts as no
    // object, not negative values.
    EXPECT_EQ(log.text, "16 n - n ");
    EXPECT_EQ(controller->getPropertyValue(tController::CURRENT_IDENTIFIABLE_OBJECT_PROPERTY), identifier.get());
    // The time-out can be neither read nor written through generic access; setTimeout is the way
    // in.
    EXPECT_EQ(controller->getPropertyValue(tController::TIMEOUT_PROPERTY), nullptr);
    EXPECT_FALSE(controller->setPropertyValue(tController::TIMEOUT_PROPERTY, new zebCore::cNumber<long long>(5)));
}

TEST_F(CurrentObjectControllerTest, WithoutATimeoutTheObjectStays)
{
    identifier->set(16);
    advance(60s);
    EXPECT_EQ(identifier->get(), 16);
    // A time-out set afterwards clears nothing until the identifier next changes.
    controller->setTimeout(new zebCore::cNumber<long long>(5000));
    advance(6s);
    EXPECT_EQ(identifier->get(), 16);
    // This change starts the first countdown: after 4 seconds the label is still there, after 5 it
    // is gone.
    identifier->set(17);
    advance(4s);
    EXPECT_EQ(identifier->get(), 17);
    advance(1s);
    EXPECT_EQ(identifier->get(), 0);
    EXPECT_EQ(controller->getCurrentAnatomicalStructureIdentifiableObject(), nullptr);
}

TEST_F(CurrentObjectControllerTest, EveryChangeStartsTheCountdownAfresh)
{
    controller->setTimeout(new zebCore::cNumber<long long>(5000));
    // Traced on the clock: 16 is set at 0 s and would end at 5 s, 17 at 3 s moves the end to 8 s,
    // and the repeated 17 at 6 s leaves it there.
    identifier->set(16);
    advance(3s);
    identifier->set(17); // replaces, does not clear
    EXPECT_EQ(controller->getCurrentAnatomicalStructureIdentifiableObject()->getId()->get(), 17);
    advance(3s);
    EXPECT_EQ(identifier->get(), 17);
    identifier->set(17); // the same value: no change, no restart
    advance(2s);
    EXPECT_EQ(identifier->get(), 0);
    // An identifier of 0 stops the countdown.
    identifier->set(16);
    identifier->set(0);
    identifier->set(16);
    advance(4s);
    EXPECT_EQ(identifier->get(), 16);
    // A new time-out value replaces the timer; an equal value in another number keeps it.
    controller->setTimeout(new zebCore::cNumber<long long>(1000));
    // Here a countdown was running, so the new time-out takes effect without a change of the
    // identifier, and one second is enough.
    advance(1s);
    EXPECT_EQ(identifier->get(), 0);
    identifier->set(15);
    controller->setTimeout(new zebCore::cNumber<long long>(1000));
    advance(1s);
    EXPECT_EQ(identifier->get(), 0);
}

TEST_F(CurrentObjectControllerTest, ADatabaseSetBeforeAnyIdentifierUpdatesWithZero)
{
    tPointer<tController> fresh(new tController());
    cCurrentLog freshLog;
    fresh->addPropertyChangeListener(&freshLog);
    fresh->setAnatomicalStructureIdentifiableObjectDatabase(body.labels.get());
    // Setting the database alone causes one update. With no identifier number there is nothing to
    // show, so the event reports none.
    EXPECT_EQ(freshLog.text, "- ");
    EXPECT_EQ(fresh->getCurrentAnatomicalStructureIdentifiableObject(), nullptr);
}
