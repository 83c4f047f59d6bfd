// The scene status lists: highlighted (mode 0) and removed (mode 1) identifiable objects of the
// current dataset, newest first, following the state model event by event and applying the
// changes of a state change at its end.

#include <gtest/gtest.h>

#include "Core/Collections/cListEventListener.h"
#include "Pelorin/Identification/cRenderingAction.h"
#include "Pelorin/Identification/cSceneStatusList.h"
#include "Pelorin/support/IdentificationTestSupport.h"

using namespace Pelorin;
using namespace identificationTest;

namespace sceneStatusListTest {

// "<type> <count>" of each list event after the change.
class cChanges : public zebCore::cListEventListener<zebCore::cObject*>
{
public:
    void listChanging(zebCore::cListEvent<zebCore::cObject*>*) override {}
    void listChanged(zebCore::cListEvent<zebCore::cObject*>* e) override
    {
        seen += (seen.empty() ? "" : ", ") + e->getType()->getName()->toStdString() + " " +
                std::to_string(e->getToIndex() - e->getFromIndex() + 1);
    }
    std::string seen;
};

class SceneStatusListTest : public BodyFixture
{
protected:
    // The identifiers of the shown list, in order.
    static std::string ids(const cSceneStatusList* list)
    {
        std::string out;
        zebCore::cList<zebCore::cObject*>* shown = list->getList();
        for (int i = 0; i < shown->size(); ++i)
            out += (i > 0 ? " " : "") + std::to_string(dynamic_cast<const tLabel*>(shown->get(i))->getId()->get());
        return out;
    }
    void select(int id, bool on) { states()->setObjectSelected(id, on, false); }
};

TEST_F(SceneStatusListTest, HighlightedObjectsNewestFirst)
{
    states()->setAllAdded(true);
    for (int id : {10, 14, 17})
        select(id, true);
    makeCurrent();
    tPointer<cSceneStatusList> highlighted(new cSceneStatusList(cSceneStatusList::HIGHLIGHTED_MODE));
    EXPECT_EQ(ids(highlighted), "17 14 10");
    select(12, true);
    EXPECT_EQ(ids(highlighted), "12 17 14 10");
    select(14, false);
    EXPECT_EQ(ids(highlighted), "12 17 10");
    // Removed or added events are of the other mode: no change.
    states()->setObjectAdded(11, false);
    EXPECT_EQ(ids(highlighted), "12 17 10");

    // All deselected empties it at once, also inside a state change, and nothing pending comes back.
    states()->beginStateChange();
    select(11, false);
    select(13, true);
    states()->setAllSelected(false);
    EXPECT_EQ(ids(highlighted), "");
    states()->endStateChange();
    EXPECT_EQ(ids(highlighted), "");
}

TEST_F(SceneStatusListTest, RemovedObjectsFollowEachChangeAndEachBracketAsOneStep)
{
    makeCurrent();
    tPointer<cSceneStatusList> removed(new cSceneStatusList(cSceneStatusList::REMOVED_MODE));
    EXPECT_EQ(ids(removed), "17 16 15 14 13 12 11 10");
    states()->setObjectAdded(12, true);
    EXPECT_EQ(ids(removed), "17 16 15 14 13 11 10") << "adding one back takes it out at once";
    states()->setAllAdded(true);
    EXPECT_EQ(ids(removed), "");

    cChanges changes;
    removed->getList()->addListEventListener(&changes);
    // Removed and added again within one change: unchanged, and the view sees nothing.
    states()->beginStateChange();
    states()->setObjectAdded(15, false);
    states()->setObjectAdded(15, true);
    states()->endStateChange();
    EXPECT_EQ(ids(removed), "");
    EXPECT_EQ(changes.seen, "");
    // Two objects removed by one action: together, in one insertion.
    tPointer<zebCore::cArrayList<zebCore::cObject*>> chosen(new zebCore::cArrayList<zebCore::cObject*>(0));
    chosen->add(label(16));
    chosen->add(label(13));
    removed->performRenderingAction(cRenderingAction::REMOVE, chosen);
    EXPECT_EQ(ids(removed), "13 16") << "the left side of the eye, both sides of the ribs";
    EXPECT_EQ(changes.seen, "add 2");
    // Listed, then added and removed again within one change: listed once, newest first.
    changes.seen.clear();
    states()->beginStateChange();
    states()->setObjectAdded(16, true);
    states()->setObjectAdded(16, false);
    states()->endStateChange();
    EXPECT_EQ(ids(removed), "16 13");
    EXPECT_EQ(changes.seen, "remove 1, add 1");
    removed->getList()->removeListEventListener(&changes);
}

TEST_F(SceneStatusListTest, AnotherDatasetAndDisabledStructures)
{
    structure(6)->setEnabled(false, false);
    makeCurrent();
    tPointer<cSceneStatusList> removed(new cSceneStatusList(cSceneStatusList::REMOVED_MODE));
    EXPECT_EQ(ids(removed), "17 16 15 13 12 11 10") << "14 belongs to a disabled structure";
    states()->setObjectAdded(14, true);
    states()->setObjectAdded(14, false);
    EXPECT_EQ(ids(removed), "17 16 15 13 12 11 10");
    structure(6)->setEnabled(true, false);

    anatomyTest::sBody other = anatomyTest::makeBody();
    tPointer<cPelorinDataset> second(makeDataset(other));
    second->getIdentifiableObjectStateModel()->setAllAdded(true);
    second->getIdentifiableObjectStateModel()->setObjectAdded(11, false);
    showDataset(second);
    EXPECT_EQ(ids(removed), "11");
    EXPECT_EQ(removed->getList()->get(0), other.labels->getIdentifiableObject(11));
    // The same dataset told again: cleared and listed anew, each once.
    hideDatasets();
    EXPECT_EQ(ids(removed), "11");
    showDataset(second);
    EXPECT_EQ(ids(removed), "11");
    // The old dataset's model no longer reaches the list.
    states()->setAllAdded(true);
    EXPECT_EQ(ids(removed), "11");
    EXPECT_FALSE(removed->setName(nullptr));
    removed->setName(new zebCore::cString("Removed"));
    EXPECT_EQ(removed->toString().toStdString(), "Removed");
}

} // namespace sceneStatusListTest
