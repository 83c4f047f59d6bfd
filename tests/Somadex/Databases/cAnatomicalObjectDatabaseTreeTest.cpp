/*
 * Tests the tree that presents an object database as rows and colours each row by what is shown
 * beneath it. SetUp() builds three regions of proxies and a tree on top of them, without the
 * labels and the state model; wire() adds those two. From then on a change in body.states reaches
 * the tree through the model, and the tests read the outcome from colours() or count the colour
 * events in counter.
 */
#include <gtest/gtest.h>

#include "Somadex/Databases/cAnatomicalObjectDatabase.h"
#include "Somadex/Databases/cAnatomicalObjectDatabaseTree.h"
#include "Somadex/Objects/cAnatomicalStructureProxy.h"
#include "Somadex/States/cAnatomicalStructureIdentifiableObjectColorModel.h"
#include "Somadex/support/AnatomyTestSupport.h"

using namespace zebSomadex;
using namespace anatomyTest;
using zebTypes::tPointer;

namespace {

using tTreeColor = zebMath::cColor4<float>;

// Sets the id only. The structure is found later, when the database holding the proxy is given its
// structure database.
cAnatomicalStructureProxy* proxyOf(int id)
{
    auto* proxy = new cAnatomicalStructureProxy();
    proxy->setAnatomicalStructureId(new zebCore::cNumber<int>(id));
    return proxy;
}

cAnatomicalObject* group(std::initializer_list<cAnatomicalObject*> members)
{
    auto* made = new cAnatomicalObject();
    made->setAnatomicalObjects(objects(members));
    return made;
}

class cColorCounter : public zebUtilities::cColorEventListener
{
public:
    void colorChanged(zebUtilities::cColorEvent*) override { ++changes; }
    int changes = 0;
};

// "s" shown, "h" hidden, "d" dimmed.
char colourName(const tTreeColor& colour)
{
    // The first match wins. A colour that is none of the three gives '?', which stands out in the
    // strings compared below.
    if (colour.equalsTuple(&cAnatomicalStructureIdentifiableObjectColorModel::getShownColor()))
        return 's';
    if (colour.equalsTuple(&cAnatomicalStructureIdentifiableObjectColorModel::getHiddenColor()))
        return 'h';
    if (colour.equalsTuple(&cAnatomicalObjectDatabaseTree::getDimmedColor()))
        return 'd';
    return '?';
}

class ObjectDatabaseTreeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Regions: the lung and the eye; the column; the ribs and a structure the body lacks.
        database = new cAnatomicalObjectDatabase();
        database->setAnatomicalObjects(objects({group({proxyOf(2), proxyOf(8)}), group({proxyOf(5)}),
                                                group({proxyOf(4), proxyOf(99)})}));
        // Set after the objects are in place, which resolves the proxies already listed; 99 stays
        // without a structure.
        database->setAnatomicalStructureDatabase(body.structures.get());
        tree = new cAnatomicalObjectDatabaseTree();
        tree->setAnatomicalObjectDatabase(database.get());
        tree->addColorEventListener(&counter);
    }
    // Setting the model itself raises a colour change, so the counter is reset last and the tests
    // count from zero.
    void wire()
    {
        tree->setAnatomicalStructureIdentifiableObjectDatabase(body.labels.get());
        tree->setAnatomicalStructureStateModel(body.model.get());
        counter.changes = 0;
    }
    cAnatomicalObject* top(int index) const { return database->getAnatomicalObjects()->get(index); }
    // The colours of the three regions and of the root.
    std::string colours() const
    {
        // Gives four letters, the root last: "shhs" means the first region and the root are shown
        // and the other two hidden.
        std::string out;
        for (int i = 0; i < 3; ++i)
            out += colourName(tree->getColor(top(i)));
        return out + colourName(tree->getColor(database.get()));
    }

    cPoolTest pool;
    sBody body = makeBody();
    tPointer<cAnatomicalObjectDatabase> database;
    tPointer<cAnatomicalObjectDatabaseTree> tree;
    cColorCounter counter;
};

} // namespace

TEST_F(ObjectDatabaseTreeTest, TheDatabaseIsTheRootOfATreeThatCannotBeEdited)
{
    EXPECT_EQ(tree->getRoot(), database.get());
    EXPECT_EQ(tree->getChildCount(database.get()), 3);
    EXPECT_EQ(tree->getChild(2, database.get()), top(2));
    EXPECT_EQ(tree->getParent(top(0)), database.get());
    EXPECT_EQ(tree->getParent(database.get()), nullptr);
    // The root has no parent and so no index: -1, not 0.
    EXPECT_EQ(tree->getIndexOfChild(database.get()), -1);
    EXPECT_EQ(tree->getIndexOfChild(top(2)), 2);
    // A proxy presents its structure's children.
    cAnatomicalObject* column = top(1)->getAnatomicalObjects()->get(0);
    EXPECT_EQ(tree->getChildCount(column), 2);
    EXPECT_EQ(tree->getChild(0, column), body.structure(6));
    // Removal is refused with null, and the count afterwards shows that nothing was taken out.
    EXPECT_EQ(tree->removeChild(0, database.get()), nullptr);
    EXPECT_EQ(tree->getChildCount(database.get()), 3);
    EXPECT_EQ(tree->getChildCount(nullptr), 0);
    // A tree without a database reports no children, even for a node that has some.
    tPointer<cAnatomicalObjectDatabaseTree> empty(new cAnatomicalObjectDatabaseTree());
    EXPECT_EQ(empty->getChildCount(database.get()), 0);
    EXPECT_EQ(empty->getChild(0, database.get()), nullptr);
}

TEST_F(ObjectDatabaseTreeTest, RowsAreColouredByWhatIsShownBelowThem)
{
    // Without databases every row is available and dimmed.
    EXPECT_EQ(colours(), "dddd");
    wire();
    EXPECT_EQ(colours(), "hhhh"); // the root follows the whole tree
    // One shown object below the first region is enough to colour that region and the root; the
    // other regions stay hidden.
    body.states->setObjectsAdded(idList({16}), true);
    EXPECT_EQ(colours(), "shhs");
    // The state is 2 for the shown region, 1 for a hidden one and 3 for null.
    EXPECT_EQ(tree->getState(top(0)), 2);
    EXPECT_EQ(tree->getState(top(1)), 1);
    EXPECT_EQ(tree->getState(nullptr), 3);
    // A region whose structures are all disabled leads nowhere: dimmed whatever is shown.
    body.structure(4)->setEnabled(false, false);
    body.states->setAllAdded(true);
    EXPECT_EQ(colours(), "ssds");
    EXPECT_FALSE(tree->isAvailable(top(2)));
    EXPECT_TRUE(tree->isAvailable(database.get()));
    EXPECT_TRUE(tree->isAvailable(nullptr));
}

TEST_F(ObjectDatabaseTreeTest, OneColourChangePerChangeOrBracketAndNoneForSelection)
{
    wire();
    body.states->setObjectsAdded(idList({10}), true);
    EXPECT_EQ(counter.changes, 1);
    // Selection does not enter into the row colours, so the count stays at 1.
    body.states->setObjectsSelected(idList({10}), true, false);
    EXPECT_EQ(counter.changes, 1);
    // The three changes inside the bracket are held back: the count is still 1 before
    // endStateChange() and rises by a single step after it.
    body.states->beginStateChange();
    body.states->setObjectsAdded(idList({11}), true);
    body.states->setObjectsAdded(idList({12}), true);
    body.states->setObjectsAdded(idList({10, 11}), false);
    EXPECT_EQ(counter.changes, 1);
    body.states->endStateChange();
    EXPECT_EQ(counter.changes, 2);
}

TEST_F(ObjectDatabaseTreeTest, SettingTheSameModelAgainRegistersOnceAndRepaints)
{
    wire();
    cPropertyLog log;
    tree->addPropertyChangeListener(&log);
    // The same model again is no property change, so the log stays empty, but the rows are
    // repainted once.
    tree->setAnatomicalStructureStateModel(body.model.get());
    EXPECT_TRUE(log.names.empty());
    EXPECT_EQ(counter.changes, 1);
    // Counts 2. Had the second call registered the tree with the model twice, this one change
    // would count double and give 3.
    body.states->setObjectsAdded(idList({10}), true);
    EXPECT_EQ(counter.changes, 2);
    tree->setAnatomicalStructureStateModel(nullptr);
    EXPECT_EQ(log.names, std::vector<std::string>{"anatomical structure state model"});
    // Clearing the model and this later change add only one event between them; a tree that
    // repainted on clearing and still listened to the old model would reach 4.
    body.states->setObjectsAdded(idList({11}), true);
    EXPECT_EQ(counter.changes, 3);
}
