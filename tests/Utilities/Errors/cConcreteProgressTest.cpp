/*
 * Checks the cancel flag of a progress object at two levels. The flag is itself an observable
 * cBoolean: cancel changes the value inside it and the flag fires the events, while setDidCancel
 * swaps the whole object and the progress fires the event. One log class listens for both veto
 * questions and changes, so the order of its entries shows the order of the calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Values/cBoolean.h"
#include "Core/Objects/cClass.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"
#include "Utilities/support/MemoryPoolFixture.h"
#include "Utilities/Errors/cConcreteProgress.h"

using namespace zebCore;
using zebTypes::tPointer;
using zebUtilities::cConcreteProgress;

namespace {

// Logs "veto" and "change" events of whatever it listens to.
class cChangeLog : public cPropertyChangeListener, public cVetoableChangeListener
{
public:
    void propertyChange(cPropertyChangeEvent* event) override
    {
        log.push_back("change");
        // Held in a tPointer so the event can still be examined after the notification has
        // returned. Only the latest event is kept.
        last = event;
    }
    // Answering false lets the change go ahead: with this listener attached, the cancelable row
    // still ends with the flag set.
    bool vetoableChange(cPropertyChangeEvent*) override
    {
        log.push_back("veto?");
        return false;
    }
    std::vector<std::string> log;
    tPointer<cPropertyChangeEvent> last;
};

class ConcreteProgressTest : public MemoryPoolFixture
{
};

} // namespace

TEST_F(ConcreteProgressTest, IsRegisteredWithItsBaseAndProperty)
{
    const cClass* record = cConcreteProgress::ZEB_CLASS;
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->isRegistered());
    // This concerns creation through the class record; the tests below still construct the class
    // with new.
    EXPECT_FALSE(record->isInstantiable());
    EXPECT_TRUE(record->isSubclassOf(cProgress::ZEB_CLASS));
    ASSERT_NE(cConcreteProgress::DID_CANCEL_PROPERTY, nullptr);
    EXPECT_EQ(cConcreteProgress::DID_CANCEL_PROPERTY->getName(), cStringBase("did cancel"));
    EXPECT_EQ(cConcreteProgress::DID_CANCEL_PROPERTY->getValueClass(), cBoolean::ZEB_CLASS);
}

TEST_F(ConcreteProgressTest, CancelSetsTheFlagOnlyWhenCancelable)
{
    struct Case
    {
        bool cancelable;
        bool didCancel;
        std::vector<std::string> firstCancel;
    };
    // A progress that is not cancelable does not even ask for a veto, so its log stays empty. A
    // cancelable one asks first and announces the change afterwards.
    const Case cases[] = {
        {false, false, {}},
        {true, true, {"veto?", "change"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cancelable);
        tPointer<cConcreteProgress> progress(new cConcreteProgress());
        progress->getCancelable()->set(c.cancelable);
        cChangeLog flagLog;
        progress->getDidCancel()->addPropertyChangeListener(&flagLog);
        progress->getDidCancel()->addVetoableChangeListener(&flagLog);
        EXPECT_FALSE(progress->getDidCancel()->get());

        progress->cancel();
        EXPECT_EQ(progress->getDidCancel()->get(), c.didCancel);
        EXPECT_EQ(flagLog.log, c.firstCancel);
        progress->cancel(); // a second cancel fires nothing
        EXPECT_EQ(flagLog.log, c.firstCancel);
    }
}

TEST_F(ConcreteProgressTest, SetDidCancelReplacesTheFlagWithAnEvent)
{
    tPointer<cConcreteProgress> progress(new cConcreteProgress());
    cChangeLog progressLog;
    progress->addPropertyChangeListener(&progressLog);
    progress->addVetoableChangeListener(&progressLog);
    // Keeps the original flag alive after it is replaced, so its address can still be compared
    // with the old value in the event.
    tPointer<cBoolean> first(progress->getDidCancel());

    // Null is refused with false and the flag stays. Setting the flag already held returns true
    // but fires nothing, so true means the flag is in place, not that it changed.
    EXPECT_FALSE(progress->setDidCancel(nullptr));
    EXPECT_EQ(progress->getDidCancel(), first.get());
    EXPECT_TRUE(progress->setDidCancel(first));
    EXPECT_TRUE(progressLog.log.empty());

    tPointer<cBoolean> replacement(new cBoolean(true));
    EXPECT_TRUE(progress->setDidCancel(replacement));
    EXPECT_EQ(progress->getDidCancel(), replacement.get());
    ASSERT_EQ(progressLog.log, (std::vector<std::string>{"change"})); // no veto asked
    EXPECT_EQ(progressLog.last->getProperty(), cConcreteProgress::DID_CANCEL_PROPERTY);
    // The event carries the flag objects themselves, not their boolean values, so both comparisons
    // are by identity.
    EXPECT_EQ(progressLog.last->getOldValue(), static_cast<cObject*>(first.get()));
    EXPECT_EQ(progressLog.last->getNewValue(), static_cast<cObject*>(replacement.get()));
}
