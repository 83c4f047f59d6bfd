// The script: numbering of new lesson states, lookups by number, applying one of its own states
// inside one undo step, and re-recording a state in place.

#include <gtest/gtest.h>

#include "Core/Text/cNativeLocalization.h"
#include "Pelorin/Scripts/cScript.h"
#include "Platform/Bundle.h"
#include "Somadex/States/cIdentifiableObjectStateModelUndoableProducer.h"
#include "Pelorin/support/StateTestSupport.h"

namespace scriptTest {

using Pelorin::cLessonState;
using Pelorin::cScript;
using stateTest::tPointer;

// Makes a script whose states carry the given numbers in the given order. Duplicates are kept,
// which the lookup test uses. The caller takes the new script into a tPointer.
cScript* withIds(std::initializer_list<int> ids)
{
    auto* script = new cScript();
    for (int id : ids)
        script->getLessonStates()->add(new cLessonState(id));
    return script;
}

// Adds nothing of its own; the dataset and the undo manager used below come from the base fixture.
class ScriptTest : public stateTest::StateFixture
{
};

} // namespace scriptTest

using namespace scriptTest;

TEST_F(ScriptTest, ANewScriptIsVersionFiveCompatibleWithOne)
{
    tPointer<cScript> script(new cScript());
    EXPECT_EQ(script->getVersion()->toString(), "5");
    EXPECT_EQ(script->getCompatibleVersion()->toString(), "1");
    EXPECT_EQ(script->getLessonStates()->size(), 0);
    // Compares pointers: two calls give the same object, so the current version is shared and not
    // made anew for a caller.
    EXPECT_EQ(cScript::getCurrentVersion(), cScript::getCurrentVersion());
    EXPECT_EQ(cScript::getCurrentVersion()->toString(), "5");
    // The version may be set to null, unlike the list of states, which refuses null and stays in
    // place.
    EXPECT_TRUE(script->setVersion(nullptr));
    EXPECT_EQ(script->getVersion(), nullptr);
    EXPECT_FALSE(script->setLessonStates(nullptr));
    EXPECT_NE(script->getLessonStates(), nullptr);
    tPointer<zebCore::cString> wrong(new zebCore::cString("x"));
    // A value of the wrong type is refused for the list. For the compatible version the call
    // succeeds and leaves null behind, since that property may be empty.
    EXPECT_FALSE(script->setPropertyValue(cScript::LESSON_STATES_PROPERTY, wrong));
    EXPECT_TRUE(script->setPropertyValue(cScript::COMPATIBLE_VERSION_PROPERTY, wrong));
    EXPECT_EQ(script->getCompatibleVersion(), nullptr);
}

TEST_F(ScriptTest, NewStatesTakeOneMoreThanTheHighestNumber)
{
    struct sCase
    {
        std::initializer_list<int> ids;
        int next;
    };
    // The next number is the highest plus one, but at least 0: {0, 5, 2} gives 6 without filling
    // the gaps, while {-4} gives 0 and not -3.
    const sCase cases[] = {{{}, 0}, {{0}, 1}, {{0, 5, 2}, 6}, {{-4}, 0}};
    for (const sCase& c : cases) {
        tPointer<cScript> script(withIds(c.ids));
        EXPECT_EQ(script->getNextLessonStateId(), c.next);
    }
    tPointer<cScript> script(new cScript());
    // A state made without a number does not count towards the highest, so the first state added
    // after it still gets 0.
    script->getLessonStates()->add(new cLessonState());
    EXPECT_EQ(script->addLessonState()->getId()->get(), 0);
    cLessonState* second = script->addLessonState();
    EXPECT_EQ(second->getId()->get(), 1);
    // The new state recorded what the application shows.
    EXPECT_EQ(*second->getDatasetReference()->getIdentifier(), "net.halvane.plm");
    EXPECT_EQ(script->getLessonStates()->size(), 3);
}

TEST_F(ScriptTest, LookupsTakeTheFirstStateOfANumber)
{
    // The number 3 occurs twice, at index 0 and index 2, and the lookup returns the one at index
    // 0.
    tPointer<cScript> script(withIds({3, 1, 3}));
    EXPECT_EQ(script->findLessonState(3), script->getLessonStates()->get(0));
    EXPECT_EQ(script->findLessonState(1), script->getLessonStates()->get(1));
    EXPECT_EQ(script->findLessonState(2), nullptr);
    tPointer<cScript> empty(new cScript());
    EXPECT_EQ(empty->findLessonState(0), nullptr);
}

TEST_F(ScriptTest, OnlyItsOwnStatesAreAppliedEachAsOneUndoStep)
{
    tPointer<cScript> script(withIds({0}));
    cLessonState* state = script->getLessonStates()->get(0);
    auto* planes = new Pelorin::cPlanesState();
    state->setPlanesState(planes);
    // Has the same number as the script's own state. It is still refused, so membership is decided
    // by the object and not by its number. The result 0 means that nothing was applied, and no
    // undo step may come of it.
    tPointer<cLessonState> stranger(new cLessonState(0));
    EXPECT_EQ(script->applyLessonState(stranger), 0);
    EXPECT_EQ(script->applyLessonState(nullptr), 0);
    EXPECT_FALSE(undo->getCanUndo()->get());

    // The state hides structures 101 and 102 (objects 1 and 2) and sets the planes: one undo
    // step brings both back.
    tPointer<zebSomadex::cIdentifiableObjectStateModelUndoableProducer<int>> recorder(
        new zebSomadex::cIdentifiableObjectStateModelUndoableProducer<int>());
    recorder->setStateModel(dataset->getIdentifiableObjectStateModel());
    recorder->addUndoableEventListener(undo);
    auto* structures = new zebSomadex::cAnatomicalStructureStateModelState();
    structures->setUnilateralStates(new zebCore::cString("101,1;102,1;"));
    state->setAnatomicalStructureStateModelState(structures);
    const int applied = script->applyLessonState(state);
    // The result is a set of bits, one for each part that was applied. Masking checks the two
    // parts of interest and leaves others free to be set.
    EXPECT_EQ(applied & Pelorin::cState::PLANES_APPLIED, Pelorin::cState::PLANES_APPLIED);
    EXPECT_EQ(applied & Pelorin::cState::STRUCTURE_STATES_APPLIED, Pelorin::cState::STRUCTURE_STATES_APPLIED);
    auto* model = dataset->getIdentifiableObjectStateModel();
    EXPECT_EQ(model->getState(1), 1);
    EXPECT_EQ(model->getState(2), 1);
    ASSERT_TRUE(undo->getCanUndo()->get());
    // Both structures go back from 1 to 2 with one call, and nothing is left to undo after it. Two
    // separate steps would have left one behind.
    undo->undo();
    EXPECT_EQ(model->getState(1), 2);
    EXPECT_EQ(model->getState(2), 2);
    EXPECT_FALSE(undo->getCanUndo()->get());
    // Detaches the recorder from the state model while the fixture's dataset still exists.
    recorder->setStateModel(nullptr);
}

TEST_F(ScriptTest, ARecordedStateReplacesTheOldInPlace)
{
    tPointer<cScript> script(withIds({4, 9}));
    // Keeps the replaced state alive. Otherwise its address could be used again for the new one
    // and the comparison of the two pointers would say nothing.
    tPointer<cLessonState> old(script->getLessonStates()->get(1));
    script->updateLessonState(old);
    cLessonState* recorded = script->getLessonStates()->get(1);
    EXPECT_NE(recorded, old.get());
    // The new state takes over both the number 9 and index 1, so references by number and the
    // order of the lesson stay valid.
    EXPECT_EQ(recorded->getId()->get(), 9);
    EXPECT_EQ(script->findLessonState(9), recorded);
    EXPECT_NE(recorded->getCrossSectionAreaState(), nullptr);
    tPointer<cLessonState> stranger(new cLessonState(4));
    // This state has the number 4 like the first one in the script, but it is not in the list. The
    // first state is not re-recorded, which shows in its area state still being null.
    script->updateLessonState(stranger);
    EXPECT_EQ(script->getLessonStates()->get(0)->getCrossSectionAreaState(), nullptr);
}

// The Edit menu names every undo step of the application in words from the program's own
// strings table: the states applied from scripts, shared links and favourites, and the steps
// the undo manager records; a text missing from the table would show as its number.
TEST(UndoNamesTest, TheProgramsStringsTableNamesEveryUndoStep)
{
    zebPlatform::Bundle::setMainBundlePath("");
    // The text numbers of the undo steps. They are listed by hand, so a step with a new number is
    // checked here only once its number has been added.
    for (const int id : {141, 180, 158, 197, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 159, 160, 161, 162,
                         163, 164, 165, 166}) {
        tPointer<zebCore::cString> text(zebCore::cNativeLocalization::getLocalizedString(id));
        // Stops before the checks below, which use the text through the pointer.
        ASSERT_NE(text, nullptr);
        EXPECT_NE(text->toStdString(), std::to_string(id)) << "text " << id << " is missing";
        // An entry that exists but is empty would pass the comparison with the number, so it is
        // ruled out separately.
        EXPECT_FALSE(text->isEmpty()) << id;
    }
}
