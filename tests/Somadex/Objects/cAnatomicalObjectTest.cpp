/*
 * Exercises cAnatomicalObject as a container whose child list, once set through
 * setAnatomicalObjects, drives the parent links of its elements. The link tests hand an object a
 * list, change that list afterwards and read getParentContainer on the elements. cPropertyLog
 * gathers the names of property events while cCountingObject counts list callbacks, so the two
 * kinds of notification can be told apart. Further tests cover access by property, the shared
 * boolean, the weak parent link and creation through the class registry.
 */
#include <gtest/gtest.h>

#include "Core/Collections/cCollectionEventType.h"
#include "Somadex/Objects/cAnatomicalObject.h"
#include "Somadex/support/AnatomyTestSupport.h"

using namespace zebSomadex;
using namespace anatomyTest;
using zebTypes::tPointer;

namespace {

// Counts the replays that reach the container's own list callback.
class cCountingObject : public cAnatomicalObject
{
public:
    void listChanged(tListEvent* event) override
    {
        // The base call must stay: it does the linking, so counting alone would leave the elements
        // without a parent.
        ++changes;
        cAnatomicalObject::listChanged(event);
    }
    int changes = 0;
};

class AnatomicalObjectTest : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so no test sees the pool of another.
    cPoolTest pool;
};

} // namespace

TEST_F(AnatomicalObjectTest, ANewObjectHoldsAnUnfollowedListAndItsOwnBoolean)
{
    tPointer<cAnatomicalObject> object(new cAnatomicalObject());
    // ASSERT rather than EXPECT, because the list is dereferenced further down.
    ASSERT_NE(object->getAnatomicalObjects(), nullptr);
    EXPECT_EQ(object->getAnatomicalTermId(), nullptr);
    EXPECT_EQ(object->getParentContainer(), nullptr);
    EXPECT_TRUE(object->getUseExtendedName()->get());
    EXPECT_EQ(object->toString(), "cAnatomicalObject");
    // An element added to the list made by the constructor gets no parent link.
    tPointer<cAnatomicalObject> child(new cAnatomicalObject());
    object->getAnatomicalObjects()->add(child.get());
    EXPECT_EQ(child->getParentContainer(), nullptr);
}

TEST_F(AnatomicalObjectTest, ASetListIsFollowedAndItsElementsLinked)
{
    tPointer<cCountingObject> object(new cCountingObject());
    cPropertyLog log;
    object->addPropertyChangeListener(&log);

    // An empty list: the property change, no replay.
    object->setAnatomicalObjects(objects({}));
    EXPECT_EQ(log.names, std::vector<std::string>{"anatomical objects"});
    EXPECT_EQ(object->changes, 0);

    tPointer<cAnatomicalObject> a(new cAnatomicalObject()), b(new cAnatomicalObject());
    tPointer<tObjects> list(objects({a.get()}));
    // One setter call links an element that was in the list beforehand; the list edits below then
    // update the links without another setter call.
    object->setAnatomicalObjects(list.get());
    EXPECT_EQ(a->getParentContainer(), object.get());
    list->add(b.get());
    EXPECT_EQ(b->getParentContainer(), object.get());
    list->removeAt(0);
    EXPECT_EQ(a->getParentContainer(), nullptr);
    // Replacing an element has two effects: the incoming a is linked and the outgoing b loses its
    // link.
    list->set(0, a.get());
    EXPECT_EQ(a->getParentContainer(), object.get());
    EXPECT_EQ(b->getParentContainer(), nullptr);

    // The same list again: no property change, but the elements are linked again.
    a->setParentContainer(nullptr);
    log.names.clear();
    // Counting from here keeps the checks independent of how many callbacks the earlier edits
    // caused. Setting the same list gives before + 1, and the add that follows gives before + 2. A
    // second registration on the list would make that add count twice and end at before + 3.
    const int before = object->changes;
    object->setAnatomicalObjects(list.get());
    EXPECT_TRUE(log.names.empty());
    EXPECT_EQ(object->changes, before + 1);
    EXPECT_EQ(a->getParentContainer(), object.get());
    list->add(b.get()); // still followed once
    EXPECT_EQ(object->changes, before + 2);

    // A replaced list is no longer followed; its elements keep their link.
    object->setAnatomicalObjects(objects({}));
    EXPECT_EQ(a->getParentContainer(), object.get());
    // Removing a from the followed list cleared its link earlier. Here the same removal changes
    // nothing, which shows that the object has stopped listening.
    list->removeAt(0);
    EXPECT_EQ(a->getParentContainer(), object.get());
}

TEST_F(AnatomicalObjectTest, ThePropertiesGoThroughTheTypedSetters)
{
    tPointer<cAnatomicalObject> object(new cAnatomicalObject());
    cPropertyLog log;
    object->addPropertyChangeListener(&log);
    tPointer<zebCore::cNumber<int>> id(new zebCore::cNumber<int>(7));
    EXPECT_TRUE(object->setPropertyValue(cAnatomicalObject::ANATOMICAL_TERM_ID_PROPERTY, id.get()));
    EXPECT_TRUE(object->setAnatomicalTermId(id.get())); // same object: no second event
    EXPECT_EQ(object->getPropertyValue(cAnatomicalObject::ANATOMICAL_TERM_ID_PROPERTY), id.get());
    // A string is not a number, so the term id becomes null instead of the call being refused.
    // That is a change from 7 to null and gives the second "anatomical term id" in the log.
    EXPECT_TRUE(object->setPropertyValue(cAnatomicalObject::ANATOMICAL_TERM_ID_PROPERTY, new zebCore::cString("x")));
    EXPECT_EQ(object->getAnatomicalTermId(), nullptr);
    // A value that is no list of anatomical objects leaves the object without a list.
    EXPECT_TRUE(object->setPropertyValue(cAnatomicalObject::ANATOMICAL_OBJECTS_PROPERTY, id.get()));
    EXPECT_EQ(object->getAnatomicalObjects(), nullptr);
    EXPECT_EQ(object->getPropertyValue(cAnatomicalObject::ANATOMICAL_OBJECTS_PROPERTY), nullptr);
    EXPECT_EQ(log.names, (std::vector<std::string>{"anatomical term id", "anatomical term id", "anatomical objects"}));
    // A property that belongs to cAnatomicalStructure is unknown to the plain object: setting
    // returns false and reading gives null.
    EXPECT_FALSE(object->setPropertyValue(cAnatomicalStructure::ID_PROPERTY, id.get()));
    EXPECT_EQ(object->getPropertyValue(cAnatomicalStructure::ID_PROPERTY), nullptr);
}

TEST_F(AnatomicalObjectTest, UseExtendedNameRefusesNullAndIsShared)
{
    tPointer<cAnatomicalObject> a(new cAnatomicalObject()), b(new cAnatomicalObject());
    tPointer<zebCore::cBoolean> shared(new zebCore::cBoolean(false));
    // The raw pointer stays usable because the refused null leaves the object holding its boolean.
    zebCore::cBoolean* own = a->getUseExtendedName();
    EXPECT_FALSE(a->setUseExtendedName(nullptr));
    EXPECT_EQ(a->getUseExtendedName(), own);
    EXPECT_TRUE(a->setUseExtendedName(shared.get()));
    EXPECT_TRUE(b->setUseExtendedName(shared.get()));
    // Compares addresses, not values, so a setter that copied the boolean would fail here although
    // both copies read false.
    EXPECT_EQ(a->getUseExtendedName(), b->getUseExtendedName());
}

TEST_F(AnatomicalObjectTest, TheParentLinkIsWeak)
{
    tPointer<cAnatomicalObject> child(new cAnatomicalObject());
    {
        tPointer<cAnatomicalObject> parent(new cAnatomicalObject());
        parent->setAnatomicalObjects(objects({child.get()}));
        EXPECT_EQ(child->getParentContainer(), parent.get());
        // The pool is recycled before the block ends, so the link is read again after both the
        // pool and the tPointer have let go. A link that owned the parent would keep it alive, and
        // the child would still name it.
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
    EXPECT_EQ(child->getParentContainer(), nullptr);
}

TEST_F(AnatomicalObjectTest, TheContainerCannotBeMadeByName)
{
    const zebCore::cClass* container = zebCore::cClass::getClassForName("zebSomadex::cAnatomicalObjectContainer");
    ASSERT_NE(container, nullptr);
    // The class is registered and can be looked up, yet it is marked as not instantiable, unlike
    // cAnatomicalObject below.
    EXPECT_FALSE(container->isInstantiable());
    tPointer<zebCore::cObject> made(
        zebCore::cClass::getClassForName("zebSomadex::cAnatomicalObject")->createInstance());
    EXPECT_NE(dynamic_cast<cAnatomicalObject*>(made.get()), nullptr);
}
