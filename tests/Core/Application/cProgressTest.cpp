/*
 * Checks a progress, which keeps its state in five replaceable value objects, and the listener
 * that watches them. Each member has two bits in the listener, one for finished changes and one
 * for the modifiable step before them, and the bits decide where it registers when bound by
 * setProgress. Replacing a member must carry the registrations over to the new object, and
 * destroying either side must undo them. The recording listener logs the name of each hook, so
 * tests change values and compare the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Values/cBoolean.h"
#include "Core/Events/cEvent.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Values/cNumber.h"
#include "Core/Application/cProgress.h"
#include "Core/Application/cQuestion.h"
#include "Core/Text/cString.h"

using namespace zebCore;

namespace {

// Logs every hook by name; the modifiable hooks can clamp a value.
class cRecordingProgressListener : public cProgressListener
{
public:
    void currentValueChanged(cPropertyChangeEvent* e) override { record("current", e); }
    bool currentValueModifiableChange(cModifiableChangeEvent* e) override
    {
        // The question mark tells a modifiable step from a finished change; the parameterized test
        // depends on that ending.
        log.push_back("current?");
        auto* value = dynamic_cast<cNumber<int>*>(e->getModifiedValue());
        // A negative limit switches clamping off. With a limit of 10, a proposed 25 is rewritten
        // in place to 10 and true reports the adjustment; a proposed 7 passes untouched.
        if (clampAt >= 0 && value != nullptr && value->get() > clampAt) {
            value->set(clampAt);
            return true;
        }
        return false;
    }
    void maxValueChanged(cPropertyChangeEvent* e) override { record("max", e); }
    bool maxValueModifiableChange(cModifiableChangeEvent*) override { return flag("max?"); }
    void statusStringChanged(cPropertyChangeEvent* e) override { record("status", e); }
    bool statusStringModifiableChange(cModifiableChangeEvent*) override { return flag("status?"); }
    void indeterminateChanged(cPropertyChangeEvent* e) override { record("indeterminate", e); }
    bool indeterminateModifiableChange(cModifiableChangeEvent*) override { return flag("indeterminate?"); }
    void cancelableChanged(cPropertyChangeEvent* e) override { record("cancelable", e); }
    bool cancelableModifiableChange(cModifiableChangeEvent*) override { return flag("cancelable?"); }

    void record(const char* name, cPropertyChangeEvent* e)
    {
        log.push_back(name);
        // Kept without a retain, so tests look at the events before they recycle the pool.
        events.push_back(e);
    }
    // Logs a modifiable step and answers false, leaving the proposed value as it is.
    bool flag(const char* name)
    {
        log.push_back(name);
        return false;
    }

    std::vector<std::string> log;
    std::vector<cPropertyChangeEvent*> events;
    // Minus one means no limit, which leaves 0 usable as a real one.
    int clampAt = -1;
};

class ProgressTest : public ::testing::Test
{
protected:
    void SetUp() override { cMemoryManager::getInstance()->recyclePool(); }
    void TearDown() override { cMemoryManager::getInstance()->recyclePool(); }
};

using tBitSetter = void (cProgressListener::*)(const bool&);
using tBitReader = bool (cProgressListener::*)() const;

// One row of the parameterized test: how to switch a bit, how to read it, how to change its member
// and what the log should then show.
struct BitCase
{
    // Becomes part of the generated test name, so it has to be unique among the rows and made of
    // letters and digits.
    const char* name;
    tBitSetter listen;
    tBitReader reads;
    // Changes the member of this bit on the progress.
    void (*change)(cProgress*);
    // Null for a bit that hears nothing when its member changes.
    const char* expected;
};

// This and the next four helpers set a value that differs from the one in a new progress, so each
// call is a real change.
void changeCurrent(cProgress* p) { p->getCurrentValue()->set(5); }
void changeMax(cProgress* p) { p->getMaxValue()->set(50); }
void changeStatus(cProgress* p) { p->getStatusString()->set("busy"); }
void changeIndeterminate(cProgress* p) { p->getIndeterminate()->set(true); }
void changeCancelable(cProgress* p) { p->getCancelable()->set(true); }

// Touches all five members, so a bit that listens to more than its own member leaves extra log
// entries.
void changeAll(cProgress* p)
{
    changeCurrent(p);
    changeMax(p);
    changeStatus(p);
    changeIndeterminate(p);
    changeCancelable(p);
}

} // namespace

TEST_F(ProgressTest, NewProgressHoldsZeroOfHundred)
{
    cProgress progress;
    EXPECT_EQ(progress.getCurrentValue()->get(), 0);
    EXPECT_EQ(progress.getMaxValue()->get(), 100);
    EXPECT_TRUE(progress.getStatusString()->isEmpty());
    EXPECT_FALSE(progress.getIndeterminate()->get());
    EXPECT_FALSE(progress.getCancelable()->get());
    EXPECT_EQ(progress.getWeight(), 1);
    EXPECT_FALSE(progress.isComplete());
    progress.getCurrentValue()->set(100);
    EXPECT_TRUE(progress.isComplete());
    // Indeterminate overrides the numbers: 100 of 100 does not count as complete while it is set.
    progress.getIndeterminate()->set(true);
    EXPECT_FALSE(progress.isComplete());
    progress.getIndeterminate()->set(false);
    progress.getCurrentValue()->set(150); // beyond the maximum: still complete
    EXPECT_TRUE(progress.isComplete());
    progress.getMaxValue()->set(0);
    // Minus 3 is still below a maximum of 0, so the progress is not complete.
    progress.getCurrentValue()->set(-3);
    EXPECT_FALSE(progress.isComplete());
}

TEST_F(ProgressTest, PropertiesAreRegisteredInOrder)
{
    const cClass* c = cProgress::ZEB_CLASS;
    const auto* props = c->getDeclaredProperties();
    // The loop below reads five entries by index, so a wrong count ends the test here.
    ASSERT_EQ(props->getCount(), 5);
    const char* names[] = {"current value", "max value", "status string", "indeterminate", "cancelable"};
    const cProperty* statics[] = {cProgress::CURRENT_VALUE_PROPERTY, cProgress::MAX_VALUE_PROPERTY,
                                  cProgress::STATUS_STRING_PROPERTY, cProgress::INDETERMINATE_PROPERTY,
                                  cProgress::CANCELABLE_PROPERTY};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(props->get(i), statics[i]);
        EXPECT_EQ(props->get(i)->getName(), names[i]);
    }
    EXPECT_EQ(cProgress::CURRENT_VALUE_PROPERTY->getValueClass(), cNumber<int>::ZEB_CLASS);
    EXPECT_EQ(cProgress::STATUS_STRING_PROPERTY->getValueClass(), cString::ZEB_CLASS);
    EXPECT_EQ(cProgress::CANCELABLE_PROPERTY->getValueClass(), cBoolean::ZEB_CLASS);
}

TEST_F(ProgressTest, SettersRefuseNullAndFireOnlyForAnotherObject)
{
    cProgress progress;
    cRecordingProgressListener listener;
    listener.listenToMaxValue(true);
    listener.setProgress(&progress);

    EXPECT_FALSE(progress.setMaxValue(nullptr));
    EXPECT_FALSE(progress.setCurrentValue(nullptr));
    EXPECT_FALSE(progress.setStatusString(nullptr));
    EXPECT_FALSE(progress.setIndeterminate(nullptr));
    EXPECT_FALSE(progress.setCancelable(nullptr));
    // Setting the object already held succeeds but fires nothing, which the empty log confirms.
    EXPECT_TRUE(progress.setMaxValue(progress.getMaxValue()));
    EXPECT_TRUE(listener.log.empty());

    auto* replacement = new cNumber<int>(7);
    EXPECT_TRUE(progress.setMaxValue(replacement));
    // The progress keeps the given object itself rather than copying its number.
    EXPECT_EQ(progress.getMaxValue(), replacement);
    ASSERT_EQ(listener.log, std::vector<std::string>{"max"});
    EXPECT_EQ(listener.events[0]->getNewValue(), replacement);
    EXPECT_EQ(listener.events[0]->getProperty(), cProgress::MAX_VALUE_PROPERTY);
    // Gives up the pool's hold on the replacement, so its count shows who else still holds it.
    cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(replacement->getRetainCount(), 1); // held by the progress only
}

TEST_F(ProgressTest, ShareValuesMakesBothShowOneState)
{
    cProgress a, b;
    // Null is ignored, and the progress keeps its own objects.
    b.shareValues(nullptr);
    b.shareValues(&a);
    EXPECT_EQ(b.getCurrentValue(), a.getCurrentValue());
    EXPECT_EQ(b.getMaxValue(), a.getMaxValue());
    EXPECT_EQ(b.getStatusString(), a.getStatusString());
    EXPECT_EQ(b.getIndeterminate(), a.getIndeterminate());
    EXPECT_EQ(b.getCancelable(), a.getCancelable());
    // The two now hold the same objects, so raising one to 100 of 100 completes the other as well.
    a.getCurrentValue()->set(100);
    EXPECT_TRUE(b.isComplete());
}

class ProgressBitTest : public ::testing::TestWithParam<BitCase>
{
protected:
    // Parameterized tests have their own fixture base, so the pool is recycled here too.
    void TearDown() override { cMemoryManager::getInstance()->recyclePool(); }
};

TEST_P(ProgressBitTest, OneBitHearsOnlyItsMember)
{
    const BitCase& c = GetParam();
    cProgress progress;
    cRecordingProgressListener listener;
    (listener.*c.listen)(true);
    // The bit can be set and read before a progress is bound; it takes effect at the binding
    // below.
    EXPECT_TRUE((listener.*c.reads)());
    listener.setProgress(&progress);
    changeAll(&progress);
    // Booleans have no modifiable step: their modifiable bits hear nothing.
    const std::vector<std::string> expected =
        c.expected != nullptr ? std::vector<std::string>{c.expected} : std::vector<std::string>{};
    EXPECT_EQ(listener.log, expected);

    // Replacing every member moves the listener to the new objects; a changes bit also
    // hears the replacement itself.
    cProgress replacement;
    // Cleared before the members are swapped, because the swap itself may be logged and is part of
    // the next comparison.
    listener.log.clear();
    progress.shareValues(&replacement);
    changeAll(&progress);
    std::vector<std::string> afterReplacing;
    // A bit for finished changes hears the swap and then the new object's change, so "max" is
    // expected twice, while "max?" is expected once. The null test comes first because a string
    // cannot be built from a null pointer.
    if (c.expected != nullptr && std::string(c.expected).back() != '?')
        afterReplacing.push_back(c.expected);
    afterReplacing.insert(afterReplacing.end(), expected.begin(), expected.end());
    EXPECT_EQ(listener.log, afterReplacing);

    // Switching the bit off while bound leaves the member at once.
    (listener.*c.listen)(false);
    EXPECT_FALSE((listener.*c.reads)());
    listener.log.clear();
    cProgress fresh;
    progress.shareValues(&fresh);
    // Cleared again so that only the changes made below are judged.
    listener.log.clear();
    changeAll(&progress);
    EXPECT_TRUE(listener.log.empty());
}

// One row for each of the ten bits. The modifiable rows for the two boolean members carry a null
// expectation but still check that the bit can be switched and that no other member is heard.
INSTANTIATE_TEST_SUITE_P(
    Bits, ProgressBitTest,
    ::testing::Values(
        BitCase{"Current", &cProgressListener::listenToCurrentValue, &cProgressListener::isListeningToCurrentValue,
                changeCurrent, "current"},
        BitCase{"CurrentModifiable", &cProgressListener::listenToCurrentValueModifiable,
                &cProgressListener::isListeningToCurrentValueModifiable, changeCurrent, "current?"},
        BitCase{"Max", &cProgressListener::listenToMaxValue, &cProgressListener::isListeningToMaxValue, changeMax,
                "max"},
        BitCase{"MaxModifiable", &cProgressListener::listenToMaxValueModifiable,
                &cProgressListener::isListeningToMaxValueModifiable, changeMax, "max?"},
        BitCase{"Status", &cProgressListener::listenToStatusString, &cProgressListener::isListeningToStatusString,
                changeStatus, "status"},
        BitCase{"StatusModifiable", &cProgressListener::listenToStatusStringModifiable,
                &cProgressListener::isListeningToStatusStringModifiable, changeStatus, "status?"},
        BitCase{"Indeterminate", &cProgressListener::listenToIndeterminate,
                &cProgressListener::isListeningToIndeterminate, changeIndeterminate, "indeterminate"},
        BitCase{"IndeterminateModifiable", &cProgressListener::listenToIndeterminateModifiable,
                &cProgressListener::isListeningToIndeterminateModifiable, changeIndeterminate, nullptr},
        BitCase{"Cancelable", &cProgressListener::listenToCancelable, &cProgressListener::isListeningToCancelable,
                changeCancelable, "cancelable"},
        BitCase{"CancelableModifiable", &cProgressListener::listenToCancelableModifiable,
                &cProgressListener::isListeningToCancelableModifiable, changeCancelable, nullptr}),
    [](const ::testing::TestParamInfo<BitCase>& info) { return std::string(info.param.name); });

TEST_F(ProgressTest, ModifiableHookMayAdjustTheValue)
{
    cProgress progress;
    cRecordingProgressListener listener;
    listener.listenToCurrentValueModifiable(true);
    // The hook lowers the proposed 25 to 10 before it is stored, so the getter shows 10.
    listener.clampAt = 10;
    listener.setProgress(&progress);
    progress.getCurrentValue()->set(25);
    EXPECT_EQ(progress.getCurrentValue()->get(), 10);
}

TEST_F(ProgressTest, ReplacingTheCurrentValueMovesTheListener)
{
    cProgress progress;
    cRecordingProgressListener listener;
    listener.listenToCurrentValue(true);
    listener.setProgress(&progress);
    cNumber<int>* old = progress.getCurrentValue();
    // Keeps the old object alive after the progress lets go of it, so it can still be changed
    // below.
    old->retain();
    auto* replacement = new cNumber<int>(3);
    progress.setCurrentValue(replacement);
    ASSERT_EQ(listener.log, std::vector<std::string>{"current"});
    // A swap is reported by the progress as the source, with the old and new objects themselves as
    // the values.
    EXPECT_EQ(listener.events[0]->getSource(), &progress);
    EXPECT_EQ(listener.events[0]->getOldValue(), old);
    EXPECT_EQ(listener.events[0]->getNewValue(), replacement);
    // The listener has left the old object, so the log stays at one entry; the change to the
    // replacement then makes it two.
    old->set(9);
    EXPECT_EQ(listener.log.size(), 1u);
    replacement->set(4);
    EXPECT_EQ(listener.log, (std::vector<std::string>{"current", "current"}));
    old->release();
}

TEST_F(ProgressTest, ReplacingTheCancelableObjectFollowsTheBits)
{
    {
        cProgress progress;
        cRecordingProgressListener listener;
        listener.listenToCancelable(true);
        listener.listenToCancelableModifiable(true);
        listener.setProgress(&progress);
        // Holds the same false as the object it replaces, yet the change is reported: another
        // object counts, not another value.
        auto* replacement = new cBoolean(false);
        progress.setCancelable(replacement);
        EXPECT_EQ(listener.log, std::vector<std::string>{"cancelable"});
        EXPECT_TRUE(replacement->hasPropertyChangeListeners());
        // The modifiable registration is made for a boolean as well, even though booleans have no
        // modifiable step.
        EXPECT_TRUE(replacement->hasModifiableChangeListeners());
    }
    {
        cProgress progress;
        cRecordingProgressListener listener;
        // Only bits of another member are set, so the new cancelable object must stay without
        // listeners.
        listener.listenToIndeterminate(true);
        listener.listenToIndeterminateModifiable(true);
        listener.setProgress(&progress);
        auto* replacement = new cBoolean(false);
        progress.setCancelable(replacement);
        EXPECT_TRUE(listener.log.empty());
        EXPECT_FALSE(replacement->hasChangeListeners());
    }
}

TEST_F(ProgressTest, RebindingMovesEveryRegistrationAndKeepsTheBits)
{
    cProgress first, second;
    cRecordingProgressListener listener;
    listener.listenToStatusString(true);
    EXPECT_TRUE(listener.setProgress(&first));
    EXPECT_TRUE(listener.setProgress(&first)); // already watched: nothing changes
    EXPECT_TRUE(first.getStatusString()->hasPropertyChangeListeners());
    EXPECT_TRUE(listener.setProgress(&second));
    EXPECT_EQ(listener.getProgress(), &second);
    // Both the old member and the old progress itself must be free of the listener, since it
    // registers with the progress to hear about swaps.
    EXPECT_FALSE(first.getStatusString()->hasPropertyChangeListeners());
    EXPECT_FALSE(first.hasPropertyChangeListeners());
    // Changing both progresses shows that only the second is still heard: the log gets one entry,
    // not two.
    first.getStatusString()->set("old");
    second.getStatusString()->set("new");
    EXPECT_EQ(listener.log, std::vector<std::string>{"status"});
    EXPECT_TRUE(listener.isListeningToStatusString());
    // Null unbinds the listener and is accepted, unlike null for a member of the progress.
    EXPECT_TRUE(listener.setProgress(nullptr));
    EXPECT_FALSE(second.getStatusString()->hasPropertyChangeListeners());
}

TEST_F(ProgressTest, DestroyingACountedProgressUnbindsTheListener)
{
    cRecordingProgressListener listener;
    listener.listenToCurrentValue(true);
    auto* progress = new cProgress();
    cNumber<int>* value = progress->getCurrentValue();
    // Lets the value outlive its progress, so the listener's removal from it can be checked
    // afterwards.
    value->retain();
    listener.setProgress(progress);
    // The pool holds the only reference to the progress, so recycling destroys it, and the
    // listener must then have forgotten it.
    cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(listener.getProgress(), nullptr);
    EXPECT_FALSE(value->hasPropertyChangeListeners());
    value->release();
}

TEST_F(ProgressTest, DestroyingAProgressThatIsNotCountedUnbindsTheListener)
{
    cRecordingProgressListener listener;
    listener.listenToCurrentValue(true);
    {
        cProgress progress;
        // Nothing is recycled here: leaving the scope destroys the progress directly, and the
        // listener must be unbound just the same.
        listener.setProgress(&progress);
    }
    EXPECT_EQ(listener.getProgress(), nullptr);
    cProgress next;
    // The listener can be bound again, and its bit survived the loss of the first progress, so the
    // change below is logged.
    EXPECT_TRUE(listener.setProgress(&next));
    next.getCurrentValue()->set(1);
    EXPECT_EQ(listener.log, std::vector<std::string>{"current"});
}

TEST_F(ProgressTest, DestroyingTheListenerLeavesTheProgress)
{
    cProgress progress;
    {
        cRecordingProgressListener listener;
        listener.listenToCurrentValue(true);
        // A second bit of the other kind makes sure that both sorts of registration are undone.
        listener.listenToMaxValueModifiable(true);
        listener.setProgress(&progress);
        EXPECT_TRUE(progress.getCurrentValue()->hasPropertyChangeListeners());
    }
    EXPECT_FALSE(progress.hasPropertyChangeListeners());
    EXPECT_FALSE(progress.getCurrentValue()->hasPropertyChangeListeners());
    EXPECT_FALSE(progress.getMaxValue()->hasModifiableChangeListeners());
    // A registration left behind would make this change call a destroyed listener.
    progress.getCurrentValue()->set(3);
}

TEST_F(ProgressTest, QuestionIsAnInterface)
{
    // Overriding ask alone is enough to make a usable class. It returns the given default, so both
    // answers are seen to pass through.
    struct cYes : public cQuestion
    {
        bool ask(const cString&, const bool& yesIsDefault) override { return yesIsDefault; }
    } yes;
    EXPECT_TRUE(yes.ask("Go on?", true));
    EXPECT_FALSE(yes.ask("Go on?", false));
    EXPECT_EQ(cQuestion::ZEB_CLASS->getBaseClasses()->get(0), cObject::ZEB_CLASS);
}
