/*
 * Checks that cAnatomicalStructureProxy presents one child list made of the proxied structure's
 * children followed by its own objects. The fixture builds two small structure trees, a and b, and
 * the tests swap them in and out of the proxy while cChildLog records the index ranges that the
 * combined list reports. Parent links are checked along with the list, since both must change
 * together. The remaining tests cover the proxy without a structure and the calls it hands on to
 * the structure.
 */
#include <gtest/gtest.h>

#include "Core/Collections/cListEventListener.h"
#include "Somadex/Objects/cAnatomicalStructureProxy.h"
#include "Somadex/support/AnatomyTestSupport.h"

using namespace zebSomadex;
using namespace anatomyTest;
using zebTypes::tPointer;

namespace {

// Writes "<type> <from>-<to>" for the changes after they happened.
class cChildLog : public zebCore::cListEventListener<cAnatomicalObject*>
{
public:
    void listChanging(zebCore::cListEvent<cAnatomicalObject*>*) override {}
    void listChanged(zebCore::cListEvent<cAnatomicalObject*>* e) override
    {
        // Two children put in at the front are written as "add 0-1", so both indexes are
        // inclusive.
        lines.push_back(e->getType()->getName()->toStdString() + " " + std::to_string(e->getFromIndex()) + "-" +
                        std::to_string(e->getToIndex()));
    }
    std::vector<std::string> lines;
};

// Copies the combined list into a vector so that order and identity can be compared in one check.
// The object must have a list, since the result of getAnatomicalObjects is used without a null
// test.
std::vector<cAnatomicalObject*> childrenOf(cAnatomicalObject* object)
{
    std::vector<cAnatomicalObject*> children;
    for (int i = 0; i < object->getAnatomicalObjects()->size(); ++i)
        children.push_back(object->getAnatomicalObjects()->get(i));
    return children;
}

class AnatomicalStructureProxyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The children are made before their parents because structure takes them as arguments.
        // The result is 10 with children 11 and 12, and 20 with the single child 21.
        a1 = structure(11, true);
        a2 = structure(12, true);
        a = structure(10, true, {a1.get(), a2.get()});
        b1 = structure(21, false);
        b = structure(20, false, {b1.get()});
        own = new cAnatomicalObject();
        proxy = new cAnatomicalStructureProxy();
    }

    // Declared first, so the pool is built before the pointers below and destroyed after them.
    cPoolTest pool;
    tPointer<cAnatomicalStructure> a, a1, a2, b, b1;
    tPointer<cAnatomicalObject> own;
    tPointer<cAnatomicalStructureProxy> proxy;
};

} // namespace

TEST_F(AnatomicalStructureProxyTest, WithoutAStructureItAnswersNothing)
{
    EXPECT_EQ(proxy->getName().length(), 0);
    EXPECT_EQ(proxy->toString(), "cAnatomicalStructureProxy");
    EXPECT_FALSE(proxy->isBilateral());
    EXPECT_FALSE(proxy->isUnilateral());
    EXPECT_FALSE(proxy->isEnabled());
    EXPECT_FALSE(proxy->setId(new zebCore::cNumber<int>(3)));
    EXPECT_FALSE(proxy->setLaterality(new zebCore::cString("bilateral")));
    EXPECT_EQ(proxy->getId(), nullptr);
    EXPECT_EQ(proxy->getAnatomicalStructures(), nullptr);
    EXPECT_EQ(proxy->getAnatomicalTermId(), nullptr);
    EXPECT_FALSE(proxy->setAnatomicalTermId(new zebCore::cNumber<int>(3)));
    EXPECT_EQ(proxy->getPropertyValue(cAnatomicalStructure::ID_PROPERTY), nullptr);
    EXPECT_FALSE(proxy->setPropertyValue(cAnatomicalStructure::ID_PROPERTY, new zebCore::cNumber<int>(3)));
    // Unlike getAnatomicalStructures, the child list is present without a structure; it is just
    // empty.
    EXPECT_EQ(proxy->getAnatomicalObjects()->size(), 0);
}

TEST_F(AnatomicalStructureProxyTest, TheStructuresChildrenComeBeforeItsOwn)
{
    proxy->setAnatomicalObjects(objects({own.get()}));
    cChildLog log;
    // The listener is attached before the structure is set, so the log fills only if the proxy
    // changes this very list instead of putting a new one in its place.
    proxy->getAnatomicalObjects()->addListEventListener(&log);
    cPropertyLog parents;
    // a1 already got its parent when the fixture was built, so the log starts after that event and
    // holds just the one caused by the proxy.
    a1->addPropertyChangeListener(&parents);
    proxy->setAnatomicalStructure(a.get());
    EXPECT_EQ(childrenOf(proxy.get()), (std::vector<cAnatomicalObject*>{a1.get(), a2.get(), own.get()}));
    // The structure's two children take indexes 0 and 1 and push own from 0 to 2. They are
    // reported as one range, not as two separate additions.
    EXPECT_EQ(log.lines, std::vector<std::string>{"add 0-1"});
    // Every child names the proxy as its container; a child structure's parent event names
    // the proxied structure.
    EXPECT_EQ(a1->getParentContainer(), proxy.get());
    EXPECT_EQ(own->getParentContainer(), proxy.get());
    ASSERT_EQ(parents.events.size(), 1u);
    EXPECT_EQ(parents.events[0]->getNewValue(), a.get());
    // The proxy is itself a structure, so it counts as the parent structure although the event
    // above carried a.
    EXPECT_EQ(a1->getParentAnatomicalStructure(), proxy.get());
    // Reflection reads the proxied structure's list; the proxy presents the concatenation.
    EXPECT_EQ(proxy->getPropertyValue(cAnatomicalObject::ANATOMICAL_OBJECTS_PROPERTY), a->getAnatomicalObjects());
    EXPECT_NE(proxy->getAnatomicalObjects(), a->getAnatomicalObjects());
    // The concatenation itself refuses additions.
    EXPECT_FALSE(proxy->getAnatomicalObjects()->add(b1.get()));
    EXPECT_EQ(proxy->getAnatomicalObjects()->size(), 3);
}

TEST_F(AnatomicalStructureProxyTest, SettingTheStructureAgainRemovesAndAddsItsChildren)
{
    proxy->setAnatomicalStructure(a.get());
    cChildLog log;
    proxy->getAnatomicalObjects()->addListEventListener(&log);
    cPropertyLog properties;
    proxy->addPropertyChangeListener(&properties);
    proxy->setAnatomicalStructure(a.get());
    // The same pointer still takes the children out and puts them back, which links them again,
    // but no property event goes with it.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"remove 0-1", "add 0-1"}));
    EXPECT_TRUE(properties.names.empty());
    EXPECT_EQ(a2->getParentContainer(), proxy.get());

    proxy->setAnatomicalObjects(objects({own.get()}));
    // One call fires two property events, for the structure and for the more general object. The
    // own list set just before it adds no name to the log.
    proxy->setAnatomicalStructure(b.get());
    EXPECT_EQ(childrenOf(proxy.get()), (std::vector<cAnatomicalObject*>{b1.get(), own.get()}));
    EXPECT_EQ(a1->getParentContainer(), nullptr);
    EXPECT_EQ(proxy->getAnatomicalStructure(), b.get());
    EXPECT_EQ(proxy->getAnatomicalObject(), b.get());
    EXPECT_EQ(properties.names, (std::vector<std::string>{"anatomical structure", "anatomical object"}));

    // A plain object is not a structure, so the proxy ends up with none: b1 leaves the list and
    // loses its link, while own stays.
    proxy->setPropertyValue(cAnatomicalStructureProxy::ANATOMICAL_STRUCTURE_PROPERTY, own.get());
    EXPECT_EQ(proxy->getAnatomicalStructure(), nullptr);
    EXPECT_EQ(childrenOf(proxy.get()), std::vector<cAnatomicalObject*>{own.get()});
    EXPECT_EQ(b1->getParentContainer(), nullptr);
}

TEST_F(AnatomicalStructureProxyTest, OwnListsReplaceEachOtherOnlyBehindAStructure)
{
    tPointer<cAnatomicalObject> other(new cAnatomicalObject());
    proxy->setAnatomicalObjects(objects({own.get()}));
    // With no structure in front, the second list is added behind the first instead of replacing
    // it, which gives own, other.
    proxy->setAnatomicalObjects(objects({other.get()}));
    EXPECT_EQ(childrenOf(proxy.get()), (std::vector<cAnatomicalObject*>{own.get(), other.get()}));

    tPointer<cAnatomicalStructureProxy> resolved(new cAnatomicalStructureProxy());
    resolved->setAnatomicalStructure(b.get());
    resolved->setAnatomicalObjects(objects({own.get()}));
    // Here b supplies the first part, so the second list replaces the first: the result is b1,
    // other and no longer holds own.
    resolved->setAnatomicalObjects(objects({other.get()}));
    EXPECT_EQ(childrenOf(resolved.get()), (std::vector<cAnatomicalObject*>{b1.get(), other.get()}));
    cPropertyLog log;
    resolved->addPropertyChangeListener(&log);
    // The list goes in through the property as well, and the children change, but no property
    // event is fired.
    EXPECT_TRUE(resolved->setPropertyValue(cAnatomicalObject::ANATOMICAL_OBJECTS_PROPERTY, objects({own.get()})));
    EXPECT_TRUE(log.names.empty());
    EXPECT_EQ(childrenOf(resolved.get()), (std::vector<cAnatomicalObject*>{b1.get(), own.get()}));
}

TEST_F(AnatomicalStructureProxyTest, StructureOperationsAreTheProxiedStructures)
{
    a->setEnabled(false, false);
    proxy->setAnatomicalStructure(a.get());
    // This id belongs to the proxy and is kept apart from the structure's own. After setId writes
    // 99 through to a, the property still reads 10.
    proxy->setAnatomicalStructureId(new zebCore::cNumber<int>(10));
    EXPECT_EQ(proxy->getId(), a->getId());
    EXPECT_TRUE(proxy->isBilateral());
    EXPECT_FALSE(proxy->isEnabled());
    EXPECT_EQ(proxy->getAnatomicalStructures(), a->getAnatomicalStructures());
    EXPECT_EQ(proxy->getAnatomicalTermId(), a->getAnatomicalTermId());
    EXPECT_TRUE(proxy->setId(new zebCore::cNumber<int>(99)));
    EXPECT_EQ(a->getId()->get(), 99);
    EXPECT_EQ(proxy->getPropertyValue(cAnatomicalStructure::LATERALITY_PROPERTY), a->getLaterality());
    EXPECT_EQ(proxy->getPropertyValue(cAnatomicalStructureProxy::ANATOMICAL_STRUCTURE_ID_PROPERTY)->toString(),
              "10");
    EXPECT_TRUE(proxy->isInstanceOf(cAnatomicalStructure::ZEB_CLASS));
    EXPECT_TRUE(proxy->isInstanceOf(cAnatomicalObjectProxy::ZEB_CLASS));
    // The text now comes from the proxied structure; the empty proxy gave its own class name.
    EXPECT_EQ(proxy->toString(), "cAnatomicalStructure");
}
