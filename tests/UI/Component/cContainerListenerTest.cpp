/*
 * Checks which notifications of a container reach a cContainerListener, given the switches turned
 * on and the container set on it. The listener under test appends a short text per callback, and
 * the tests compare whole lists, so an unwanted callback fails them as surely as a lacking one.
 * Switches and container are set in differing orders, since the subscription has to come about
 * either way. Swapping or destroying the watched objects must move or end it.
 */
#include <gtest/gtest.h>

#include "UI/Layout/cLayoutManager.h"
#include "UI/support/UiTestSupport.h"

using namespace uiTest;
using namespace zebUI;
using zebTypes::tPointer;

namespace {

// Every callback writes to the same list, so the order between different kinds of event can be
// checked too.
class cLog : public cContainerListener
{
public:
    void componentsInserted(zebCore::cListEvent<cComponent*>* e) override { note("inserted", e); }
    void componentsRemoved(zebCore::cListEvent<cComponent*>* e) override { note("removed", e); }
    void componentsRemoving(zebCore::cListEvent<cComponent*>* e) override { note("removing", e); }
    void componentsChanging(zebCore::cListEvent<cComponent*>* e) override { note("changing", e); }
    // The size is read from the container, not from the event, so getContainer() must still return
    // the container while this runs.
    void componentBoundsSizeChanged(zebCore::cPropertyChangeEvent*) override
    {
        calls.push_back("size");
        auto* s = getContainer()->getComponentBounds()->getSize();
        sizes.push_back(std::to_string(s->x) + "x" + std::to_string(s->y));
    }
    std::vector<std::string> sizes;
    void layoutManagerLayingOutChanged(zebCore::cPropertyChangeEvent*) override { calls.push_back("laying out"); }
    // Both indexes belong to the range: a second child added at the end gives "inserted 1-1".
    void note(const char* what, zebCore::cListEvent<cComponent*>* e)
    {
        calls.push_back(std::string(what) + " " + std::to_string(e->getFromIndex()) + "-" +
                        std::to_string(e->getToIndex()));
    }
    std::vector<std::string> calls;
};

class cPlain : public cContainer
{
public:
    cPlain()
        : cContainer(false)
    {
        setNativeComponent(new cNativeContainer(this));
    }
};

using S = std::vector<std::string>;

class ContainerListenerTest : public UiFixture
{
protected:
    tPointer<cPlain> c{new cPlain()};
    tPointer<cPlain> kid{new cPlain()};
    tPointer<cPlain> kid2{new cPlain()};
    // Declared last, so it is destroyed before the fixture lets go of the containers it may listen
    // to.
    cLog log;
};

} // namespace

TEST_F(ContainerListenerTest, OnlyTheSwitchedOnCallbacksArrive)
{
    log.setComponentsInsertedListenerEnabled(true);
    log.setContainer(c.get());
    add(c.get(), kid.get());
    add(c.get(), kid2.get());
    // The removal and the resize happen with their switches off and must leave no entry.
    c->getComponents()->remove(kid.get());
    setBounds(c.get(), 0, 0, 30, 30);
    EXPECT_EQ(log.calls, (S{"inserted 0-0", "inserted 1-1"}));
}

TEST_F(ContainerListenerTest, ASizeFlagSetLaterSubscribesAtOnceAndFollowsTheInset)
{
    setBounds(c.get(), 0, 0, 30, 30);
    log.setContainer(c.get());
    log.setSizeListenerEnabled(true);
    EXPECT_TRUE(log.isSizeListenerEnabled());
    // One unit on each side: 30 - 1 - 1 = 28 in both directions, with the outer bounds unchanged.
    c->setInset(new zebMath::cInset<int>(1, 1, 1, 1));
    EXPECT_EQ(log.sizes, (S{"28x28"}));
}

TEST_F(ContainerListenerTest, RetargetingMovesEverySubscription)
{
    log.setComponentsInsertedListenerEnabled(true);
    log.setContainer(c.get());
    tPointer<cPlain> other(new cPlain());
    log.setContainer(other.get());
    // The first container is no longer watched; its insertion would show up as a second "inserted
    // 0-0".
    add(c.get(), kid.get());
    add(other.get(), kid2.get());
    EXPECT_EQ(log.calls, (S{"inserted 0-0"}));
    EXPECT_EQ(log.getContainer(), other.get());
}

TEST_F(ContainerListenerTest, ANewComponentBoundsObjectIsFollowedWithoutACallback)
{
    log.setSizeListenerEnabled(true);
    log.setContainer(c.get());
    zebMath::cBoundedRectangle<int>* old = c->getComponentBounds();
    // Holds a reference so that the old bounds object outlives its replacement and can still be
    // changed below.
    tPointer<zebMath::cBoundedRectangle<int>> keep(old);
    c->setComponentBounds(new zebMath::cBoundedRectangle<int>(0, 0, 5, 5));
    log.calls.clear();
    old->getSize()->setValues(std::vector<int>{9, 9}.data(), 2);
    EXPECT_TRUE(log.calls.empty());
    c->getComponentBounds()->getSize()->setValues(std::vector<int>{7, 7}.data(), 2);
    EXPECT_EQ(log.calls, (S{"size"}));
}

TEST_F(ContainerListenerTest, TheContainersDestructionDetachesSilently)
{
    log.setComponentsInsertedListenerEnabled(true);
    log.setContainer(c.get());
    c = nullptr;
    // The pool is recycled before the checks, so that a release still waiting there has happened.
    zebCore::cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(log.getContainer(), nullptr);
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(ContainerListenerTest, ListBitsAreIndependent)
{
    log.setComponentsRemovedListenerEnabled(true);
    log.setComponentsChangingListenerEnabled(true);
    log.setContainer(c.get());
    // Switched off after the subscription was made. Inserting and removing were never switched on,
    // so the add and the removal leave a single entry.
    log.setComponentsChangingListenerEnabled(false);
    add(c.get(), kid.get());
    c->getComponents()->remove(kid.get());
    EXPECT_EQ(log.calls, (S{"removed 0-0"}));
}

TEST_F(ContainerListenerTest, TheLayingOutStateArrivesOnlyWithItsFlag)
{
    log.setContainer(c.get());
    tPointer<cLayoutManager> manager(new cLayoutManager());
    c->setLayoutManager(manager.get());
    // Left at true, so that the set(false) below is a real change of value.
    manager->getLayoutInProgress()->set(true);
    EXPECT_TRUE(log.calls.empty());
    log.setLayoutManagerListenerEnabled(true);
    manager->getLayoutInProgress()->set(false);
    tPointer<cLayoutManager> next(new cLayoutManager());
    c->setLayoutManager(next.get());
    manager->getLayoutInProgress()->set(true);
    next->getLayoutInProgress()->set(true);
    // The old manager's change, the pass the new one runs when it is attached (begin, end),
    // and the new one's change; none of the old one once it is replaced.
    EXPECT_EQ(log.calls, (S{"laying out", "laying out", "laying out", "laying out"}));
}
