/*
 * Checks which colour a colour model gives to labels, anatomical regions and unrelated objects,
 * and how often it announces a change. Each test alters the object states of a small body; the
 * colour model follows them, and the tests then ask for a colour or read the listener's count. The
 * fixture keeps the body, the colour model and the listener together, so a test can drive one end
 * and watch the other.
 */
#include <gtest/gtest.h>

#include "Somadex/States/cAnatomicalStructureIdentifiableObjectColorModel.h"
#include "Somadex/support/AnatomyTestSupport.h"

using namespace zebSomadex;
using namespace anatomyTest;
using zebTypes::tPointer;

namespace {

using tModel = cAnatomicalStructureIdentifiableObjectColorModel;

class cModelColorCounter : public zebUtilities::cColorEventListener
{
public:
    void colorChanged(zebUtilities::cColorEvent*) override { ++changes; }
    int changes = 0;
};

class StateColorModelTest : public ::testing::Test
{
protected:
    // The listener is attached before the state model is set, and setting a model counts as a
    // colour change. Resetting the count last lets a test count just its own changes.
    void SetUp() override
    {
        colours = new tModel();
        colours->addColorEventListener(&counter);
        colours->setAnatomicalStructureStateModel(body.model.get());
        counter.changes = 0;
    }
    bool shown(const zebCore::cObject* object)
    {
        return colours->getColor(object).equalsTuple(&tModel::getShownColor());
    }

    // Declared first, so it is constructed before the body and destroyed after it.
    cPoolTest pool;
    sBody body = makeBody();
    tPointer<tModel> colours;
    cModelColorCounter counter;
};

} // namespace

TEST_F(StateColorModelTest, IdentifiableObjectsAreColouredByTheirIdentifier)
{
    tLabel* lungLeft = body.labels->getIdentifiableObject(10);
    EXPECT_FALSE(shown(lungLeft));
    body.states->setObjectsAdded(idList({10}), true);
    EXPECT_TRUE(shown(lungLeft));
    body.states->setObjectsSelected(idList({10}), true, false);
    EXPECT_TRUE(shown(lungLeft));
    body.states->registerObject(10, false);
    EXPECT_FALSE(shown(lungLeft));
    // Without an identifier an object is judged by its structure on its side.
    tPointer<tLabel> bothSides(new tLabel());
    bothSides->setAnatomicalStructureId(new zebCore::cNumber<int>(8));
    bothSides->setSide(tLabel::BOTH_SIDES);
    // Structure 8 has object 16 on one side and 17 on the other; a label for both sides needs both
    // shown.
    body.states->setObjectsAdded(idList({16}), true);
    EXPECT_FALSE(shown(bothSides.get()));
    body.states->setObjectsAdded(idList({17}), true);
    EXPECT_TRUE(shown(bothSides.get()));
    tPointer<tLabel> bare(new tLabel());
    EXPECT_FALSE(shown(bare.get()));
    EXPECT_FALSE(shown(nullptr));
    EXPECT_FALSE(shown(new zebCore::cString("x")));
}

TEST_F(StateColorModelTest, AnatomicalObjectsAreColouredByTheDisabledStructuresBelowThem)
{
    tPointer<cAnatomicalObject> region(new cAnatomicalObject());
    region->setAnatomicalObjects(objects({body.structure(5)}));
    // Structure 5 holds 6 (object 14) and 7 (object 15). While 7 is enabled its hidden object does
    // not count; once disabled, it does.
    body.structure(6)->setEnabled(false, false);
    body.states->setObjectsAdded(idList({14}), true);
    EXPECT_TRUE(shown(region.get()));
    body.structure(7)->setEnabled(false, false);
    EXPECT_FALSE(shown(region.get()));
}

TEST_F(StateColorModelTest, OneColourChangePerChangeOrBracketAndNoneForSelection)
{
    body.states->setObjectsAdded(idList({10, 11, 12}), true);
    EXPECT_EQ(counter.changes, 1);
    body.states->setObjectsSelected(idList({10}), true, false);
    EXPECT_EQ(counter.changes, 1);
    body.states->beginStateChange();
    for (int id : {10, 11, 12})
        body.states->setObjectAdded(id, false);
    EXPECT_EQ(counter.changes, 1);
    body.states->endStateChange();
    EXPECT_EQ(counter.changes, 2);
}

TEST_F(StateColorModelTest, SettingTheSameModelAgainRegistersOnce)
{
    cPropertyLog log;
    colours->addPropertyChangeListener(&log);
    // Clearing, setting and setting again make three colour changes but two property changes,
    // because the last call changes no property. One more state change then adds exactly one,
    // which a double registration would turn into two.
    colours->setAnatomicalStructureStateModel(nullptr);
    colours->setAnatomicalStructureStateModel(body.model.get());
    colours->setAnatomicalStructureStateModel(body.model.get());
    EXPECT_EQ(log.names.size(), 2u);
    EXPECT_EQ(counter.changes, 3);
    body.states->setObjectsAdded(idList({10}), true);
    EXPECT_EQ(counter.changes, 4);
    EXPECT_FALSE(shown(body.labels->getIdentifiableObject(11)));
    tPointer<tModel> unset(new tModel());
    EXPECT_FALSE(unset->getColor(body.labels->getIdentifiableObject(10)).equalsTuple(&tModel::getShownColor()));
}
