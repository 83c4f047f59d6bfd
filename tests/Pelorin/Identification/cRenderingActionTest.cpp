// The structure actions on identifiable objects (by their sides) and on anatomical objects (by
// the side switches), the state model's events they send and the enabled rule.

#include <gtest/gtest.h>

#include "Pelorin/Identification/cRenderingAction.h"
#include "Pelorin/support/IdentificationTestSupport.h"

using namespace Pelorin;
using namespace identificationTest;

namespace renderingActionTest {

// Runs structure actions on a small body and checks both the resulting states and the exact order
// of the events the state model sends. One helper passes identifiable objects, whose own sides
// decide what changes; the other passes anatomical objects with switches for left, right and
// unilateral. Both empty the log before acting, so it covers a single action, while the states
// carry over from one action to the next within a test.
class RenderingActionTest : public BodyFixture
{
protected:
    void SetUp() override
    {
        BodyFixture::SetUp();
        states()->addIdentifiableObjectStateModelEventListener(&log);
    }
    void TearDown() override
    {
        states()->removeIdentifiableObjectStateModelEventListener(&log);
        BodyFixture::TearDown();
    }
    // A parent entry: a structure's side without an identifier.
    static tLabel* entry(zebSomadex::cAnatomicalStructure* structure, int side)
    {
        auto* made = new tLabel();
        made->setAnatomicalStructure(structure);
        made->setAnatomicalStructureId(structure->getId());
        made->setSide(side);
        return made;
    }
    void act(int type, std::initializer_list<zebCore::cObject*> chosen)
    {
        tPointer<zebCore::cArrayList<zebCore::cObject*>> list(new zebCore::cArrayList<zebCore::cObject*>(0));
        for (zebCore::cObject* object : chosen)
            list->add(object);
        log.words.clear();
        cRenderingAction::performIdentifiableObjectRenderingAction(type, list, body.labels, structureModel());
    }
    // The structures given carry no side here, so the three switches pick which of their labels,
    // and of their descendants' labels, are touched.
    void actOn(int type, std::initializer_list<int> structures, bool left, bool right, bool unilateral)
    {
        tPointer<zebCore::cArrayList<zebSomadex::cAnatomicalObject*>> list(
            new zebCore::cArrayList<zebSomadex::cAnatomicalObject*>(0));
        for (int id : structures)
            list->add(structure(id));
        log.words.clear();
        cRenderingAction::performAnatomicalObjectRenderingAction(type, list, structureModel(), left, right, unilateral);
    }
    // States of the labels 10 to 17.
    std::string all() const { return statesOf(states(), {10, 11, 12, 13, 14, 15, 16, 17}); }

    cStateLog log;
};

TEST_F(RenderingActionTest, TheChosenSideOfAStructureAndItsDescendantsChange)
{
    states()->setAllAdded(true);
    // Starts from HHHHHHHH, where H is shown and highlighted, v shown only and h hidden.
    states()->setAllSelected(true);
    act(cRenderingAction::REMOVE, {label(10)});
    EXPECT_EQ(all(), "hHHHHHHH") << "the left side of the lung goes, the right side stays";
    // A highlighted object is deselected before it is removed, so listeners do not see a hidden
    // object that is still highlighted.
    EXPECT_EQ(log.text(), "begin OBJECTS_DESELECTED:10 OBJECTS_REMOVED:10 end");

    // A unilateral parent entry acts on every side below it.
    act(cRenderingAction::DE_HIGHLIGHT, {entry(structure(1), tLabel::UNILATERAL_SIDE)});
    // Structure 1 covers labels 10 to 12. 11 and 12 lose their highlight although 11 is a right
    // side; 10 is hidden already and stays so.
    EXPECT_EQ(all(), "hvvHHHHH");
    act(cRenderingAction::HIGHLIGHT, {entry(structure(5), tLabel::UNILATERAL_SIDE), label(16)});
    EXPECT_EQ(all(), "hvvHHHHH") << "all of them highlighted already: no change";
    EXPECT_EQ(log.text(), "begin end");

    // The left and the right side of one structure: each once.
    act(cRenderingAction::REMOVE, {label(16), label(17), label(16)});
    EXPECT_EQ(all(), "hvvHHHhh");
    // Label 16 was passed twice but appears once, and each object finishes both its events before
    // the next one starts.
    EXPECT_EQ(log.text(), "begin OBJECTS_DESELECTED:16 OBJECTS_REMOVED:16 OBJECTS_DESELECTED:17 OBJECTS_REMOVED:17 end");
    // A both-sides object counts for the left and the right side.
    act(cRenderingAction::REMOVE, {label(13)});
    EXPECT_EQ(all(), "hvvhHHhh");
}

TEST_F(RenderingActionTest, HighlightNeedsShownStructuresAddAndHighlightShowsThem)
{
    act(cRenderingAction::HIGHLIGHT, {label(16), label(17)});
    EXPECT_EQ(all(), "hhhhhhhh");
    // Hidden objects are skipped, not shown, and the action still sends its empty bracket.
    EXPECT_EQ(log.text(), "begin end");
    act(cRenderingAction::ADD_AND_HIGHLIGHT, {label(16), label(17)});
    EXPECT_EQ(all(), "hhhhhhHH");
    // The add comes before the select for each object, since a highlight needs a shown object.
    EXPECT_EQ(log.text(), "begin OBJECTS_ADDED:16 OBJECTS_SELECTED:16 OBJECTS_ADDED:17 OBJECTS_SELECTED:17 end");
    act(cRenderingAction::ADD, {label(14)});
    EXPECT_EQ(all(), "hhhhvhHH");
    act(cRenderingAction::ADD, {label(14)});
    EXPECT_EQ(log.text(), "begin end") << "Add leaves added objects alone";
    // Unknown types and missing inputs change nothing and send nothing.
    act(9, {label(15)});
    EXPECT_EQ(all(), "hhhhvhHH");
    // The calls below bypass act, so the log has to be emptied by hand.
    log.words.clear();
    cRenderingAction::performIdentifiableObjectRenderingAction(1, nullptr, body.labels, structureModel());
    cRenderingAction::performIdentifiableObjectRenderingAction(1, new zebCore::cArrayList<zebCore::cObject*>(0),
                                                                body.labels, structureModel());
    // A null or an empty list ends before the bracket is opened, unlike an action that finds
    // nothing to change, which sends "begin end".
    EXPECT_EQ(log.text(), "");
}

TEST_F(RenderingActionTest, DisabledStructuresAreNeverChanged)
{
    structure(2)->setEnabled(false, false);
    structure(6)->setEnabled(false, false);
    act(cRenderingAction::ADD, {label(10), entry(structure(1), tLabel::UNILATERAL_SIDE), label(14), entry(structure(5), 4)});
    // Structure 2 owns labels 10 and 11, structure 6 owns 14. They stay hidden both when chosen
    // directly and when reached through the parents 1 and 5, so just 12 and 15 appear.
    EXPECT_EQ(all(), "hhvhhvhh");
    structure(2)->setEnabled(true, false);
    structure(6)->setEnabled(true, false);
}

TEST_F(RenderingActionTest, AnatomicalObjectsActOnTheSidesSwitchedOn)
{
    struct sCase
    {
        bool left, right, unilateral;
        const char* states;
    };
    // The four structures cover all eight labels. Left gives 10, 13 and 16, right gives 11, 13 and
    // 17, unilateral gives 12, 14 and 15. Label 13 is a both-sides object, so it turns up under
    // left and right but not under unilateral. With no switch on, nothing is filtered out and
    // every label is added.
    const sCase cases[] = {
        {true, false, false, "vhhvhhvh"},
        {false, true, false, "hvhvhhhv"},
        {false, false, true, "hhvhvvhh"},
        {false, false, false, "vvvvvvvv"},
    };
    for (const sCase& c : cases) {
        // Hides everything again, or the labels added by the previous case would still show as v.
        states()->setAllAdded(false);
        actOn(cRenderingAction::ADD, {1, 4, 5, 8}, c.left, c.right, c.unilateral);
        EXPECT_EQ(all(), c.states) << c.left << c.right << c.unilateral;
    }
    // Without its own bracket but for Add & Highlight.
    states()->setAllAdded(false);
    actOn(cRenderingAction::ADD, {8}, true, true, true);
    // Both sides of the structure travel in one event, where the identifiable object action sends
    // one event per object.
    EXPECT_EQ(log.text(), "OBJECTS_ADDED:16,17");
    actOn(cRenderingAction::ADD_AND_HIGHLIGHT, {2}, true, true, true);
    EXPECT_EQ(log.text(), "begin OBJECTS_ADDED:10,11 OBJECTS_SELECTED:10,11 end");
    actOn(cRenderingAction::DE_HIGHLIGHT, {1}, true, false, false);
    // Just the left label 10 drops to v. 11 keeps its highlight, and 16 and 17 are still shown
    // from the first action.
    EXPECT_EQ(all(), "vHhhhhvv");
    actOn(cRenderingAction::REMOVE, {1}, false, true, false);
    // Label 11 was still highlighted, so its removal takes two events, and these come inside a
    // bracket.
    EXPECT_EQ(log.text(), "begin OBJECTS_DESELECTED:11 OBJECTS_REMOVED:11 end");
}

TEST_F(RenderingActionTest, AnActionInsideAnotherStateChangeAddsNoBracket)
{
    states()->beginStateChange();
    act(cRenderingAction::ADD, {label(12)});
    // The outer "begin" was sent before act emptied the log, so a begin or end here could only
    // have come from the action itself.
    EXPECT_EQ(log.text(), "OBJECTS_ADDED:12");
    states()->endStateChange();
    EXPECT_EQ(cRenderingAction::typeOfCommand(new zebCore::cString("Add & Highlight")), 5);
    // Names are matched with their case; a string that is no command gives 0.
    EXPECT_EQ(cRenderingAction::typeOfCommand(new zebCore::cString("add")), 0);
}

} // namespace renderingActionTest
