/*
 * Checks the undo manager, which keeps a line of undoables and a position that separates the done
 * ones from the redoable ones. Changes reach it as events: record() fires an undoable from a
 * producer the manager listens to, and undo and redo move the position while the undoables write
 * to a shared log. Many tests are tables of short scripts that run() carries out; history() and
 * joinedLog() turn the outcome into strings to compare. A new manager is suspended, so a script
 * has to resume before its changes are recorded. Other tests cover the published flags and names,
 * reflection, action commands and removal.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Core/Values/cBoolean.h"
#include "Core/Objects/cClass.h"
#include "Core/Events/cEvent.h"
#include "Core/Objects/cMemoryManager.h"
#include "Core/Values/cNumber.h"
#include "Core/Text/cString.h"
#include "Utilities/Undo/cGroupUndoable.h"
#include "Utilities/Undo/cUndoManager.h"
#include "Utilities/support/UndoTestSupport.h"

using namespace zebCore;
using namespace zebUtilities;
using undoTest::cLogUndoable;
using undoTest::text;

namespace {

// Counts the property changes of the manager's published objects and of the manager.
class cUndoChangeCounter : public cPropertyChangeListener
{
public:
    void propertyChange(cPropertyChangeEvent* event) override
    {
        ++count;
        // Kept in the order heard, so a test can check which property fired last as well as how
        // many did.
        properties.push_back(event->getProperty());
    }
    int count = 0;
    std::vector<const cProperty*> properties;
};

class UndoManagerTest : public ::testing::Test
{
protected:
    // Also called by hand for each row of a table, on top of the call by the test framework, so it
    // has to reset everything a row may have changed, including the log.
    void SetUp() override
    {
        cMemoryManager::getInstance()->recyclePool();
        log.clear();
        manager = new cUndoManager(new cString("Undo"), new cString("Redo"));
        producer = new cUndoableEventProducer();
        producer->addUndoableEventListener(manager.get());
    }
    // After a table this runs twice in a row, once by hand for the last row and once by the
    // framework. The pointers are null by then, so the second run has no manager or producer left
    // to release.
    void TearDown() override
    {
        producer = nullptr;
        manager = nullptr;
        cMemoryManager::getInstance()->recyclePool();
    }

    cLogUndoable* record(const std::string& name, int size = 12, cUndoableEventProducer* from = nullptr)
    {
        // The producer stored in the undoable and the one that fires it are the same, which lets
        // removeUndoablesOf find the record later. The caller gets a plain pointer; a test that
        // needs the undoable after the history drops it must hold it in a tPointer.
        cUndoableEventProducer* source = from != nullptr ? from : producer.get();
        auto* undoable = new cLogUndoable(source, name, size, &log);
        source->fireUndoableEvent(undoable);
        return undoable;
    }

    // Runs a script of steps separated by spaces: "resume", "suspend", "undo", "redo",
    // "end", "begin:G" (names "Undo G" / "Redo G"), "begin" (a group without names), "max:N", "name" or "name:size" records.
    void run(const std::string& script)
    {
        std::istringstream steps(script);
        std::string step;
        while (steps >> step) {
            // "b:60" splits into head "b" and tail "60". Without a colon, find returns npos, so
            // head is the whole step and tail is set to empty.
            const auto colon = step.find(':');
            const std::string head = step.substr(0, colon);
            const std::string tail = colon == std::string::npos ? "" : step.substr(colon + 1);
            // The plain "begin" has to be tested before the head, because "begin:G" and "begin"
            // share the same head. Words that match no command become records, so a command word
            // without a colon cannot serve as a record name.
            if (step == "resume")
                manager->resumeRecording();
            else if (step == "suspend")
                manager->suspendRecording();
            else if (step == "undo")
                manager->undo();
            else if (step == "redo")
                manager->redo();
            else if (step == "end")
                manager->endUndoGroup();
            else if (step == "begin")
                manager->beginUndoGroup(nullptr, nullptr);
            else if (head == "begin")
                manager->beginUndoGroup(new cString(("Undo " + tail).c_str()), new cString(("Redo " + tail).c_str()));
            else if (head == "max")
                manager->setMaxSize(new cNumber<int>(std::stoi(tail)));
            else
                record(head, tail.empty() ? 12 : std::stoi(tail));
        }
    }

    // "a b | c": the history's undo names (without "Undo "), the position shown by "|".
    std::string history() const
    {
        std::string out;
        const cArrayList<cUndoable*>* undoables = manager->getUndoables();
        // Runs one past the last entry, because the position may stand behind it. With a, b, c and
        // position 1 the result is " a | b c"; with position 0 the bar comes first and has no
        // space before it.
        for (int i = 0; i <= undoables->size(); ++i) {
            if (i == manager->getPosition())
                out += out.empty() ? "|" : " |";
            // The bar is already written at this point; going on would read an entry past the end.
            if (i == undoables->size())
                break;
            // Cuts the five characters of "Undo ". A name of five characters or fewer, such as
            // that of a group without names, is shown as "-".
            std::string name = undoTest::nameText(undoables->get(i)->getUndoPresentationName());
            out += " " + (name.size() > 5 ? name.substr(5) : std::string("-"));
        }
        return out;
    }

    std::string joinedLog() const
    {
        std::string out;
        for (const std::string& entry : log)
            out += (out.empty() ? "" : ", ") + entry;
        return out;
    }

    // Each script runs on a fresh manager.
    template <class tCases>
    void checkScripts(const tCases& cases);

    zebTypes::tPointer<cUndoManager> manager;
    zebTypes::tPointer<cUndoableEventProducer> producer;
    std::vector<std::string> log;
};

// One script and the state expected after it.
struct sUndoScript
{
    const char* script;
    const char* history;
    const char* log;
    // Sum of the sizes of the done and the redoable undoables, so an undo leaves it unchanged.
    int total;
    bool canUndo;
    const char* undoName;
    bool canRedo;
    const char* redoName;
};

void expectScript(const sUndoScript& c, const std::string& history, const std::string& log,
                  cUndoManager* manager)
{
    // Adds the script to the message of a failed check, since the rows of a table share the same
    // check lines.
    SCOPED_TRACE(c.script);
    EXPECT_EQ(history, c.history);
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(manager->getSizeTotal(), c.total);
    EXPECT_EQ(manager->getCanUndo()->get(), c.canUndo);
    EXPECT_EQ(text(manager->getUndoPresentationName()), c.undoName);
    EXPECT_EQ(manager->getCanRedo()->get(), c.canRedo);
    EXPECT_EQ(text(manager->getRedoPresentationName()), c.redoName);
}

template <class tCases>
void UndoManagerTest::checkScripts(const tCases& cases)
{
    // The table arrives as a reference to an array, which keeps its length and so allows this
    // loop.
    for (const sUndoScript& c : cases) {
        SetUp();
        run(c.script);
        expectScript(c, history(), joinedLog(), manager.get());
        TearDown();
    }
}

} // namespace

// --- history, undo and redo ------------------------------------------------------------------

TEST_F(UndoManagerTest, ScriptsOfRecordUndoAndRedo)
{
    // In the first undo row, three records of 12 stay in the history after two undos, hence 36
    // with the bar behind a. In the nesting row the suspend count starts at 1 and runs 0, 1, 2, 1,
    // 0: b, c and d arrive while it is above 0 and are lost, and e is recorded.
    const sUndoScript cases[] = {
        {"a", "|", "", 0, false, "Undo", false, "Redo"}, // a new manager is suspended
        {"resume a", " a |", "", 12, true, "Undo a", false, "Redo"},
        {"resume a b c undo undo", " a | b c", "undo c, undo b", 36, true, "Undo a", true, "Redo b"},
        // A new change drops the redoable ones, with their sizes.
        {"resume a b c undo undo d", " a d |", "undo c, undo b", 24, true, "Undo d", false, "Redo"},
        {"resume a undo undo", "| a", "undo a", 12, false, "Undo", true, "Redo a"},
        {"resume a redo", " a |", "", 12, true, "Undo a", false, "Redo"},
        {"resume a b undo undo redo redo redo", " a b |", "undo b, undo a, redo a, redo b", 24, true, "Undo b",
         false, "Redo"},
        // Suspension: nothing recorded meanwhile; nesting counts.
        {"resume a suspend b suspend c resume d resume e", " a e |", "", 24, true, "Undo e", false, "Redo"},
        // An unmatched resume takes the count below 0: the next suspend does not stop recording.
        {"resume resume suspend a", " a |", "", 12, true, "Undo a", false, "Redo"},
    };
    checkScripts(cases);
}

TEST_F(UndoManagerTest, ScriptsWithGroups)
{
    // A closed group takes one place in the history but counts with its members: a, G with b and
    // c, and d make three entries and 4 * 12 = 48. In the row that undoes b before opening G,
    // closing G drops b, which leaves a and G with 24.
    const sUndoScript cases[] = {
        {"resume a begin:G b c end d", " a G d |", "", 48, true, "Undo d", false, "Redo"},
        {"resume a begin:G b c end d undo undo", " a | G d", "undo d, undo c, undo b", 48, true, "Undo a", true,
         "Redo G"},
        {"resume begin:G b c end undo redo", " G |", "undo c, undo b, redo b, redo c", 24, true, "Undo G", false,
         "Redo"},
        // Only the outermost names count, and only the outermost end records.
        {"resume begin:G begin:H a end b end", " G |", "", 24, true, "Undo G", false, "Redo"},
        {"resume begin:G begin:H a end", "|", "", 0, false, "Undo", false, "Redo"},
        // An empty group is recorded; undoing it changes nothing.
        {"resume begin:G end undo", "| G", "", 0, false, "Undo", true, "Redo G"},
        // A begin while suspended is not counted, so its end does nothing.
        {"begin:G resume a end b", " a b |", "", 24, true, "Undo b", false, "Redo"},
        {"resume end a", " a |", "", 12, true, "Undo a", false, "Redo"},
        // A group that closes while recording is suspended is dropped.
        {"resume begin:G a suspend end resume b", " b |", "", 12, true, "Undo b", false, "Redo"},
        // Recording into a group drops no redoable change until the group closes.
        {"resume a b undo begin:G c end", " a G |", "undo b", 24, true, "Undo G", false, "Redo"},
        // A group without names shows the default names, never an empty one.
        {"resume a begin b end", " a - |", "", 24, true, "Undo", false, "Redo"},
        {"resume a begin b end undo", " a | -", "undo b", 24, true, "Undo a", true, "Redo"},
    };
    checkScripts(cases);
}

TEST_F(UndoManagerTest, ScriptsAgainstTheSizeBudget)
{
    // The oldest done changes go first, until the total fits. With a budget of 100, 40 + 40 + 40 =
    // 120 drops a and leaves 80. Lowering the budget trims at once: 120 against 50 drops a and b,
    // and the redoable c stays. When c:30 is recorded after an undo, b goes as redoable and 20 +
    // 30 = 50 just fits; c:31 makes 51, so a goes too.
    const sUndoScript cases[] = {
        {"resume max:100 a:40 b:40 c:40", " b c |", "", 80, true, "Undo c", false, "Redo"},
        // A change larger than the budget goes at once, with every older done change.
        {"resume max:50 a:10 b:60", "|", "", 0, false, "Undo", false, "Redo"},
        // Redoable changes are never trimmed, so the total may stay above the budget.
        {"resume a:40 b:40 undo undo max:10", "| a b", "undo b, undo a", 80, false, "Undo", true, "Redo a"},
        {"resume a:40 b:40 c:40 undo max:50", "| c", "undo c", 40, false, "Undo", true, "Redo c"},
        {"resume max:50 a:30 b:30", " b |", "", 30, true, "Undo b", false, "Redo"},
        {"resume max:50 a:20 b:20 undo c:30", " a c |", "undo b", 50, true, "Undo c", false, "Redo"},
        {"resume max:50 a:20 b:20 undo c:31", " c |", "undo b", 31, true, "Undo c", false, "Redo"},
        // A group counts with the sum of its members.
        {"resume max:50 a:20 begin:G b:20 c:20 end", " G |", "", 40, true, "Undo G", false, "Redo"},
    };
    checkScripts(cases);
}

TEST_F(UndoManagerTest, TheDefaultBudgetHoldsAMillionUnits)
{
    EXPECT_EQ(manager->getMaxSize()->get(), 1000000);
    manager->resumeRecording();
    // 999988 + 12 is exactly 1000000 and still fits. The next unit makes 1000001, so a is dropped
    // and 12 + 1 = 13 remain. run() does not reset the manager, so the second script continues the
    // first.
    run("a:999988 b:12");
    EXPECT_EQ(history(), " a b |");
    run("c:1");
    EXPECT_EQ(history(), " b c |");
    EXPECT_EQ(manager->getSizeTotal(), 13);
}

TEST_F(UndoManagerTest, TheFirstResumeEndsTheInitialSuspension)
{
    // Raises the count from 1 to 2. The resumes then take it to 1, 0 and below 0, and true is
    // returned just for the step that reaches 0, where recording starts.
    manager->suspendRecording();
    EXPECT_FALSE(manager->resumeRecording());
    EXPECT_TRUE(manager->resumeRecording());
    EXPECT_FALSE(manager->resumeRecording());
}

TEST_F(UndoManagerTest, ChangesMadeWhileUndoingOrRedoingAreNotRecorded)
{
    manager->resumeRecording();
    cLogUndoable* a = record("a");
    // Runs while a is being undone or redone and fires a new undoable into the manager at that
    // moment. If it were recorded during the undo of a, it would appear in the history and the
    // redoable changes would be dropped.
    a->mWhileWorking = [this] { record("side effect"); };
    record("b");
    manager->undo();
    manager->undo();
    manager->redo();
    EXPECT_EQ(history(), " a | b");
    EXPECT_EQ(joinedLog(), "undo b, undo a, redo a");
}

TEST_F(UndoManagerTest, UndoThroughTheVirtualResumeOfADerivedManager)
{
    class cCountingManager : public cUndoManager
    {
    public:
        cCountingManager()
            : cUndoManager(new cString("Undo"), new cString("Redo"))
        {
        }
        // Counts calls from outside as well as those the base class makes through the virtual
        // function.
        bool resumeRecording() override
        {
            ++resumes;
            return cUndoManager::resumeRecording();
        }
        int resumes = 0;
    };
    zebTypes::tPointer<cCountingManager> derived(new cCountingManager());
    // Both managers now listen to the same producer, but the fixture's own is still suspended and
    // records nothing.
    producer->addUndoableEventListener(derived.get());
    derived->resumeRecording();
    record("a");
    derived->undo();
    derived->redo();
    // One call made directly above, one from within undo and one from within redo.
    EXPECT_EQ(derived->resumes, 3);
}

TEST_F(UndoManagerTest, AnEventWithoutAnUndoableIsIgnored)
{
    manager->resumeRecording();
    record("a");
    // The event is delivered but carries null; history, total and the next undo must be as if it
    // had not come.
    producer->fireUndoableEvent(nullptr);
    EXPECT_EQ(history(), " a |");
    EXPECT_EQ(manager->getSizeTotal(), 12);
    manager->undo();
    EXPECT_EQ(joinedLog(), "undo a");
}

// --- published state -------------------------------------------------------------------------

TEST_F(UndoManagerTest, PublishedObjectsChangeInPlaceAndFireOnlyOnChange)
{
    cUndoChangeCounter canUndo, canRedo, undoName, redoName;
    // Kept to show at the end that the manager changed the values inside the same objects. A
    // listener added once would go silent if the objects were swapped.
    cBoolean* publishedCanUndo = manager->getCanUndo();
    cString* publishedUndoName = manager->getUndoPresentationName();
    manager->getCanUndo()->addPropertyChangeListener(&canUndo);
    manager->getCanRedo()->addPropertyChangeListener(&canRedo);
    manager->getUndoPresentationName()->addPropertyChangeListener(&undoName);
    manager->getRedoPresentationName()->addPropertyChangeListener(&redoName);
    manager->resumeRecording();

    struct sStep
    {
        const char* step;
        int canUndo, canRedo, undoName, redoName; // changes heard by each listener in this step
    };
    // Recording b changes just the undo name, because undoing was possible already. The first undo
    // that finds something turns on redo and changes both names. The one after it takes back a:
    // undo is no longer possible, the undo name falls back to the default, and the redo name goes
    // from "Redo b" to "Redo a".
    const sStep steps[] = {
        {"undo", 0, 0, 0, 0}, // nothing to undo: nothing fires
        {"a", 1, 0, 1, 0},
        {"b", 0, 0, 1, 0},
        {"redo", 0, 0, 0, 0},
        {"undo", 0, 1, 1, 1},
        {"undo", 1, 0, 1, 1},
        {"undo", 0, 0, 0, 0},
    };
    for (const sStep& s : steps) {
        SCOPED_TRACE(s.step);
        // Back to zero before the step, so a row states its own changes and not a running total.
        canUndo.count = canRedo.count = undoName.count = redoName.count = 0;
        run(s.step);
        EXPECT_EQ(canUndo.count, s.canUndo);
        EXPECT_EQ(canRedo.count, s.canRedo);
        EXPECT_EQ(undoName.count, s.undoName);
        EXPECT_EQ(redoName.count, s.redoName);
    }
    EXPECT_EQ(manager->getCanUndo(), publishedCanUndo);
    EXPECT_EQ(manager->getUndoPresentationName(), publishedUndoName);
    EXPECT_EQ(text(manager->getRedoPresentationName()), "Redo a");
}

TEST_F(UndoManagerTest, PresentationNamesAreCopiesOfTheDefaults)
{
    cString* defaultUndo = new cString("Undo it");
    cString* defaultRedo = new cString("Redo it");
    zebTypes::tPointer<cUndoManager> other(new cUndoManager(defaultUndo, defaultRedo));
    // The published name is another object than the default, which is what keeps the default
    // intact when "Undo a" is published below.
    EXPECT_NE(other->getUndoPresentationName(), defaultUndo);
    EXPECT_NE(other->getRedoPresentationName(), defaultRedo);
    EXPECT_EQ(text(other->getUndoPresentationName()), "Undo it");
    EXPECT_EQ(text(other->getRedoPresentationName()), "Redo it");
    // Publishing a name never writes into the default.
    producer->addUndoableEventListener(other.get());
    other->resumeRecording();
    record("a");
    EXPECT_EQ(text(other->getUndoPresentationName()), "Undo a");
    EXPECT_EQ(text(defaultUndo), "Undo it");
}

TEST_F(UndoManagerTest, SettersAndReflectionReplaceThePublishedObjects)
{
    cUndoChangeCounter heard;
    manager->addPropertyChangeListener(&heard);
    auto* flag = new cBoolean(true);
    auto* name = new cString("x");
    auto* number = new cNumber<int>(5);
    // Holds the same value as the accepted number but has another type, so its row shows that the
    // type decides.
    auto* floatNumber = new cNumber<float>(5);

    struct sCase
    {
        const char* name;
        const cProperty* property;
        cObject* value;
        bool result;
    };
    const sCase cases[] = {
        {"can undo", cUndoManager::CAN_UNDO_PROPERTY, flag, true},
        {"can redo", cUndoManager::CAN_REDO_PROPERTY, flag, true},
        {"undo name", cUndoManager::UNDO_PRESENTATION_NAME, name, true},
        {"redo name", cUndoManager::REDO_PRESENTATION_NAME, name, true},
        {"max size", cUndoManager::MAX_SIZE_PROPERTY, number, true},
        {"same object again", cUndoManager::CAN_UNDO_PROPERTY, flag, true},
        {"null", cUndoManager::CAN_UNDO_PROPERTY, nullptr, false},
        {"string for a boolean", cUndoManager::CAN_REDO_PROPERTY, name, false},
        {"boolean for a string", cUndoManager::UNDO_PRESENTATION_NAME, flag, false},
        {"float number for the budget", cUndoManager::MAX_SIZE_PROPERTY, floatNumber, false},
    };
    // Ends at 5: the first five rows replace an object. The sixth is accepted but sets the object
    // already there, and the last four are refused.
    int expectedEvents = 0;
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        cObject* before = manager->getPropertyValue(c.property);
        EXPECT_EQ(manager->setPropertyValue(c.property, c.value), c.result);
        cObject* after = manager->getPropertyValue(c.property);
        if (c.result && before != c.value) {
            ++expectedEvents;
            // back() on an empty vector is undefined, so the test stops here if nothing was heard.
            ASSERT_FALSE(heard.properties.empty());
            EXPECT_EQ(heard.properties.back(), c.property);
        }
        // A refused value leaves the former object in place.
        EXPECT_EQ(after, c.result ? c.value : before);
        EXPECT_EQ(heard.count, expectedEvents);
    }
    EXPECT_EQ(manager->getCanUndo(), flag);
    EXPECT_EQ(manager->getMaxSize(), number);
    // The direct setters refuse null just as setPropertyValue does.
    EXPECT_FALSE(manager->setCanUndo(nullptr));
    EXPECT_FALSE(manager->setMaxSize(nullptr));
}

TEST_F(UndoManagerTest, PropertiesAreRegisteredInOrderWithTheirDisplayNames)
{
    const cClass* c = cClass::getClassForName("zebUtilities::cUndoManager");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c, cUndoManager::ZEB_CLASS);
    // The class is known by name but cannot be created through its record; the fixture constructs
    // the manager with its two default names.
    EXPECT_FALSE(c->isInstantiable());
    EXPECT_TRUE(c->isKindOf(cClass::getClassForName("zebUtilities::cUndoableEventListener")));
    EXPECT_TRUE(c->isKindOf(cClass::getClassForName("zebCore::cEventProducer")));
    EXPECT_TRUE(c->isKindOf(cClass::getClassForName("zebUI::cActionEventListener")));
    const cRawArray<const cProperty*>* properties = c->getDeclaredProperties();
    // The order counts, as the loop compares position by position: redo comes before undo, and the
    // budget is last.
    const char* names[] = {"can redo", "can undo", "redo presentation name", "undo presentation name",
                           "max size property"};
    const cProperty* records[] = {cUndoManager::CAN_REDO_PROPERTY, cUndoManager::CAN_UNDO_PROPERTY,
                                  cUndoManager::REDO_PRESENTATION_NAME, cUndoManager::UNDO_PRESENTATION_NAME,
                                  cUndoManager::MAX_SIZE_PROPERTY};
    // The loop below reads five entries, so a different count has to stop the test first.
    ASSERT_EQ(properties->getCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(properties->get(i), records[i]);
        EXPECT_EQ(properties->get(i)->getName().toStdString(), names[i]);
    }
}

TEST_F(UndoManagerTest, ActionCommandsUndoAndRedoByExactName)
{
    struct sCase
    {
        const char* command; // null: no command
        const char* log;     // after "resume a b undo"
    };
    // After "resume a b undo" the position stands between a and b, so both directions have
    // something to do: "Undo" adds "undo a" and "Redo" adds "redo b". A command that is ignored
    // leaves the log at "undo b"; this covers other letter case, a trailing space, an empty
    // command and null.
    const sCase cases[] = {
        {"Undo", "undo b, undo a"}, {"Redo", "undo b, redo b"}, {"undo", "undo b"}, {"REDO", "undo b"},
        {"Undo ", "undo b"},        {"", "undo b"},             {nullptr, "undo b"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.command != nullptr ? c.command : "null");
        SetUp();
        run("resume a b undo");
        zebTypes::tPointer<cString> command(c.command != nullptr ? new cString(c.command) : nullptr);
        manager->performActionCommand(command.get());
        EXPECT_EQ(joinedLog(), c.log);
        TearDown();
    }
}

TEST_F(UndoManagerTest, UndoAndRedoActionsReachTheManagerAsActionListener)
{
    run("resume a b");
    // Calls go through the listener interface, the way an action source would reach the manager,
    // and the event's command decides between undo and redo.
    zebUI::cActionEventListener* listener = manager.get();
    zebTypes::tPointer<zebUI::cActionEvent> undo(new zebUI::cActionEvent(nullptr, cString("Undo")));
    zebTypes::tPointer<zebUI::cActionEvent> redo(new zebUI::cActionEvent(nullptr, cString("Redo")));
    listener->actionPerformed(undo.get());
    listener->actionPerformed(undo.get());
    listener->actionPerformed(redo.get());
    // A null event is ignored and adds nothing to the log.
    listener->actionPerformed(nullptr);
    EXPECT_EQ(joinedLog(), "undo b, undo a, redo a");
    EXPECT_EQ(undo->getClass()->getShortName().toStdString(), "cActionEvent");
}

// --- removal ---------------------------------------------------------------------------------

TEST_F(UndoManagerTest, RemoveUndoablesOfOneProducer)
{
    zebTypes::tPointer<cUndoableEventProducer> other(new cUndoableEventProducer());
    other->addUndoableEventListener(manager.get());
    manager->resumeRecording();
    record("a");
    record("b", 20, other.get());
    record("c");
    // The group itself has no producer, although its member d comes from the fixture's producer.
    run("begin:G d end");
    manager->undo();
    manager->undo();
    EXPECT_EQ(history(), " a b | c G");

    // Takes a from the done side and c from the redoable side, so the position moves back from 2
    // to 1 and b stays done. G remains because its members are not searched, which leaves 20 + 12
    // = 32.
    manager->removeUndoablesOf(producer.get());
    EXPECT_EQ(history(), " b | G");
    EXPECT_EQ(manager->getSizeTotal(), 32);
    EXPECT_EQ(text(manager->getRedoPresentationName()), "Redo G");

    // The groups have no producer.
    manager->removeUndoablesOf(nullptr);
    EXPECT_EQ(history(), " b |");
    EXPECT_EQ(manager->getSizeTotal(), 20);
    EXPECT_FALSE(manager->getCanRedo()->get());
}

TEST_F(UndoManagerTest, RemoveLastUndoable)
{
    struct sCase
    {
        const char* script;
        const char* history;
        int total;
        const char* undoName;
    };
    // "Last" means the end of the history, not the latest done change. After "a b undo" the
    // redoable b goes and the position stays behind a; after "a b" the done b goes and the
    // position moves back with it. On an empty history the call does nothing.
    const sCase cases[] = {
        {"resume", "|", 0, "Undo"},
        {"resume a b", " a |", 12, "Undo a"},
        {"resume a b undo", " a |", 12, "Undo a"},
        {"resume a b undo undo", "| a", 12, "Undo"},
        {"resume a", "|", 0, "Undo"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.script);
        SetUp();
        run(c.script);
        manager->removeLastUndoable();
        EXPECT_EQ(history(), c.history);
        EXPECT_EQ(manager->getSizeTotal(), c.total);
        EXPECT_EQ(text(manager->getUndoPresentationName()), c.undoName);
        TearDown();
    }
}

TEST_F(UndoManagerTest, DiscardAllUndoablesRestoresTheDefaults)
{
    // Leaves two done changes and one redoable, so the discard has to clear both sides.
    run("resume a b c undo");
    manager->discardAllUndoables();
    EXPECT_EQ(history(), "|");
    EXPECT_EQ(manager->getSizeTotal(), 0);
    EXPECT_FALSE(manager->getCanUndo()->get());
    EXPECT_FALSE(manager->getCanRedo()->get());
    EXPECT_EQ(text(manager->getUndoPresentationName()), "Undo");
    EXPECT_EQ(text(manager->getRedoPresentationName()), "Redo");
    // Recording is still on after the discard, so d is recorded without another resume.
    run("d");
    EXPECT_EQ(history(), " d |");
}

TEST_F(UndoManagerTest, TheHistoryKeepsItsUndoablesAliveUntilDropped)
{
    manager->resumeRecording();
    // This pointer holds a reference of its own, so the count can still be read after the history
    // lets go.
    zebTypes::tPointer<cLogUndoable> a(record("a"));
    cMemoryManager::getInstance()->recyclePool();
    const int held = a->getRetainCount();
    manager->discardAllUndoables();
    // The history held exactly one reference and gives it back on discard.
    EXPECT_EQ(a->getRetainCount(), held - 1);
}
