// Typed events: delegates in connection order before callables in id order, removal of the
// first matching delegate, soundness while subscribers change the event during a firing, and
// the progress's five events.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Application/cProgress.h"
#include "Core/Events/EventBase.h"
#include "Core/Text/cString.h"

using zebCore::EventBase;

namespace eventBaseTest {

// A subscriber whose methods write to a list shared with other recorders, which shows the order of
// calls across them. Field order matters, as the tests fill it by position: calls, name, event,
// victim. The last two are read only by the methods that disconnect during a firing.
struct Recorder
{
    std::vector<std::string>* calls;
    std::string name;
    EventBase<int>* event = nullptr;
    Recorder* victim = nullptr;

    void onValue(int value) { calls->push_back(name + ":" + std::to_string(value)); }
    void other(int value) { calls->push_back(name + "/other:" + std::to_string(value)); }
    void removeSelf(int value)
    {
        // Logged before disconnecting, so the entry shows that the call took place even though the
        // subscription ends within it.
        calls->push_back(name + ":" + std::to_string(value));
        event->disconnect(this, &Recorder::removeSelf);
    }
    void removeVictim(int value)
    {
        calls->push_back(name + ":" + std::to_string(value));
        event->disconnect(victim, &Recorder::onValue);
    }
};

struct Base
{
    virtual ~Base() = default;
    virtual void hear(int value) { heard = "base " + std::to_string(value); }
    std::string heard;
};

// Writes a different word than its base, so the text in heard tells which override was reached.
struct Derived : Base
{
    void hear(int value) override { heard = "derived " + std::to_string(value); }
};

} // namespace eventBaseTest

using namespace eventBaseTest;

TEST(EventBaseTest, AFreshEventHoldsNothingAndFiresNothing)
{
    EventBase<int> event;
    event.fire(1);
    // The null list is harmless here: r is never connected, so onValue does not run.
    Recorder r{nullptr, "r"};
    EXPECT_FALSE(event.disconnect(&r, &Recorder::onValue));
    // Neither firing nor a failed disconnect may set up storage, so an event nobody listens to
    // stays as small as its own object.
    EXPECT_FALSE(event.hasStorage());
    // At most three pointers, 24 bytes where a pointer takes 8.
    EXPECT_LE(sizeof(event), 2 * sizeof(void*) + sizeof(void*));
}

TEST(EventBaseTest, DelegatesInConnectionOrderThenCallablesInIdOrder)
{
    std::vector<std::string> calls;
    EventBase<int> event;
    Recorder a{&calls, "a"}, b{&calls, "b"}, c{&calls, "c"};
    // Connecting a callable returns its id, counted from 1. Delegates connected in between use up
    // no ids, so the next callable gets 2.
    EXPECT_EQ(event.connect([&](int v) { calls.push_back("f1:" + std::to_string(v)); }), 1);
    event.connect(&a, &Recorder::onValue);
    event.connect(&b, &Recorder::onValue);
    EXPECT_EQ(event.connect([&](int v) { calls.push_back("f2:" + std::to_string(v)); }), 2);
    event.connect(&c, &Recorder::onValue);
    event.fire(7);
    // f1 was connected first of all but runs fourth, because the delegates are called as a group
    // before the callables.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:7", "b:7", "c:7", "f1:7", "f2:7"}));

    // The middle one goes, the others keep their order.
    calls.clear();
    EXPECT_TRUE(event.disconnect(&b, &Recorder::onValue));
    event.fire(8);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:8", "c:8", "f1:8", "f2:8"}));
}

TEST(EventBaseTest, APairConnectedTwiceIsCalledTwiceAndRemovedOneAtATime)
{
    std::vector<std::string> calls;
    EventBase<int> event;
    Recorder a{&calls, "a"};
    event.connect(&a, &Recorder::onValue);
    event.connect(&a, &Recorder::other);
    event.connect(&a, &Recorder::onValue);
    event.fire(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "a/other:1", "a:1"}));
    // The delegates are onValue, other, onValue. Taking out the first match leaves other, onValue,
    // so the next firing logs "a/other:2" before "a:2"; removing the last match would give the
    // opposite order.
    EXPECT_TRUE(event.disconnect(&a, &Recorder::onValue));
    calls.clear();
    event.fire(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a/other:2", "a:2"}));
    EXPECT_TRUE(event.disconnect(&a, &Recorder::onValue));
    // Both onValue entries are gone by now, so nothing matches. The entry for other has the same
    // object but another method and stays, which leaves a count of 1.
    EXPECT_FALSE(event.disconnect(&a, &Recorder::onValue));
    EXPECT_EQ(event.getDelegateCount(), 1u);
}

TEST(EventBaseTest, SubscribersMayDisconnectDuringAFiring)
{
    std::vector<std::string> calls;
    EventBase<int> event;
    // The only delegate removes itself: the callables still run, later firings skip it.
    Recorder self{&calls, "self", &event};
    event.connect(&self, &Recorder::removeSelf);
    event.connect([&](int v) { calls.push_back("f:" + std::to_string(v)); });
    // The delegate list becomes empty while it is being walked, and the firing must still go on to
    // the callable.
    event.fire(1);
    event.fire(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"self:1", "f:1", "f:2"}));

    // A delegate that removes the next one prevents only that call.
    calls.clear();
    EventBase<int> second;
    Recorder victim{&calls, "victim"}, after{&calls, "after"};
    Recorder remover{&calls, "remover", &second, &victim};
    second.connect(&remover, &Recorder::removeVictim);
    second.connect(&victim, &Recorder::onValue);
    second.connect(&after, &Recorder::onValue);
    // Removing the victim moves "after" into its place during the walk. It must be called exactly
    // once, neither skipped with the victim nor repeated.
    second.fire(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"remover:3", "after:3"}));
    EXPECT_EQ(second.getDelegateCount(), 2u);
}

TEST(EventBaseTest, CallableIdsWrapAndATakenIdKeepsTheOlderCallable)
{
    EventBase<> event;
    int older = 0, newer = 0;
    EXPECT_EQ(event.connect([&] { ++older; }), 1);
    // Ids take the 256 values from 0 to 255. Id 1 is in use, this loop takes 2 to 255, and the
    // next connect wraps to 0, after which every id is taken.
    for (int i = 2; i <= 255; ++i)
        EXPECT_EQ(event.connect([] {}), i);
    EXPECT_EQ(event.connect([] {}), 0);
    // Id 1 again: the first callable stays, the new one is dropped.
    EXPECT_EQ(event.connect([&] { ++newer; }), 1);
    event.fire();
    EXPECT_EQ(older, 1);
    EXPECT_EQ(newer, 0);
    EXPECT_EQ(event.getCallableCount(), 256u);
}

TEST(EventBaseTest, StringReferencesPassUnchangedAndVirtualMethodsDispatch)
{
    EventBase<const zebCore::cString&> texts;
    const zebCore::cString sent("ü text");
    const zebCore::cString* seen = nullptr;
    // Keeps the address instead of the text, since a copy made on the way would have equal text
    // but another address.
    texts.connect([&](const zebCore::cString& text) { seen = &text; });
    texts.fire(sent);
    EXPECT_EQ(seen, &sent);

    EventBase<int> values;
    Derived derived;
    Base* base = &derived;
    // Both the pointer and the method are given as Base, so reaching Derived depends on the call
    // being virtual when the event fires.
    values.connect(base, &Base::hear);
    values.fire(4);
    EXPECT_EQ(derived.heard, "derived 4");
}

TEST(EventBaseTest, AProgressFiresItsTypedEventsOnEveryChangeOnly)
{
    const zebTypes::tPointer<zebCore::cProgress> progress(new zebCore::cProgress());
    std::vector<std::string> calls;
    progress->currentValueChanged.connect([&](int v) { calls.push_back("value " + std::to_string(v)); });
    progress->maxValueChanged.connect([&](int v) { calls.push_back("max " + std::to_string(v)); });
    progress->statusStringChanged.connect([&](const zebCore::cString& s) { calls.push_back("text " + s.toStdString()); });
    progress->indeterminateChanged.connect([&](bool b) { calls.push_back(b ? "indeterminate" : "determinate"); });
    progress->cancelableChanged.connect([&](bool b) { calls.push_back(b ? "cancelable" : "fixed"); });
    progress->getCurrentValue()->set(5);
    // Sets the value it already has, so "value 5" appears only once in the expected list.
    progress->getCurrentValue()->set(5);
    progress->getMaxValue()->set(50);
    progress->getStatusString()->set(zebCore::cString("Working"));
    progress->getIndeterminate()->set(true);
    progress->getCancelable()->set(true);
    // A replaced value object with another value is a change; with the same value it is none.
    progress->setCurrentValue(new zebCore::cNumber<int>(9));
    progress->setCurrentValue(new zebCore::cNumber<int>(9));
    // The old object no longer reaches the progress.
    const zebTypes::tPointer<zebCore::cNumber<int>> old(progress->getMaxValue());
    progress->setMaxValue(new zebCore::cNumber<int>(60));
    old->set(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"value 5", "max 50", "text Working", "indeterminate", "cancelable",
                                               "value 9", "max 60"}));
}

TEST(EventBaseTest, AValueSharedByAProgressThatWentNoLongerCallsIt)
{
    const zebTypes::tPointer<zebCore::cNumber<int>> shared(new zebCore::cNumber<int>(0));
    {
        const zebTypes::tPointer<zebCore::cProgress> progress(new zebCore::cProgress());
        progress->setCurrentValue(shared.get());
    }
    // The test holds its own reference, so the number stays usable whatever becomes of the
    // progress.
    shared->set(3);
    EXPECT_EQ(shared->get(), 3);
}
