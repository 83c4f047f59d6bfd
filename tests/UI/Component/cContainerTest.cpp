/*
 * Checks how a container ties together its bounds, insets, layout limits and children. The area
 * for the children is the bounds less the container's inset and its peer's native inset, and the
 * tests change one side to see the other follow. Layout limits go outward with the margins added.
 * The remaining tests follow parent, displayable state and event switches down a tree of panels,
 * and create a panel by class name. The small classes at the top fix the native inset and the
 * layout limits, so the expected numbers can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <climits>

#include "Core/support/ChangeRecorder.h"
#include "UI/Layout/cLayoutManager.h"
#include "UI/support/UiTestSupport.h"

using namespace uiTest;
using namespace zebUI;
using zebMath::cInset;
using zebTypes::tPointer;

// Apart from the helpers of the test files compiled with this one.
namespace containerTestFile {
namespace {

// Copies the tuple's values into a vector, so that EXPECT_EQ compares contents instead of
// addresses and prints them on failure.
std::vector<int> values(const zebMath::cTuple<int>* t)
{
    return {t->getValues(), t->getValues() + t->getSize()};
}

// A container peer with a native inset of its own (a window's title bar, say).
class cInsetPeer : public cNativeContainer
{
public:
    // Index 1 is the top margin: with 22 here the component area starts 22 lower and is 22 less
    // high, while its x and width stay.
    cInsetPeer(cContainer* c, int top)
        : cNativeContainer(c)
    {
        getNativeInset()->setValue(1, top);
    }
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

// A layout manager whose limits the test sets.
class cFixedLayout : public cLayoutManager
{
public:
    cFixedLayout(int minW, int minH, int maxW, int maxH)
        : mMinimum{minW, minH}
        , mMaximum{maxW, maxH}
    {
    }
    // Writes into the existing size object instead of replacing it, as does the maximum below. The
    // container adds its margins to these values.
    void updateMinimumSize() override { getMinimumSize()->setValues(mMinimum, 2); }
    void updateMaximumSize() override { getMaximumSize()->setValues(mMaximum, 2); }

private:
    int mMinimum[2];
    int mMaximum[2];
};

class ContainerTest : public UiFixture
{
protected:
    std::vector<changeRecord::sRecord> changes;
    // Takes the address of the vector above, which therefore has to be declared first.
    changeRecord::cRecorder recorder{&changes};
};

} // namespace

TEST_F(ContainerTest, TheComponentBoundsAreTheBoundsLessTheInsets)
{
    tPointer<cPlain> c(new cPlain());
    setBounds(c.get(), 0, 0, 200, 100);
    EXPECT_EQ(values(c->getComponentBounds()->getLocation()), (std::vector<int>{0, 0}));
    EXPECT_EQ(values(c->getComponentBounds()->getSize()), (std::vector<int>{200, 100}));
    EXPECT_EQ(values(c->getBounds()->getMaximumSize()), (std::vector<int>{INT_MAX, INT_MAX}));
    EXPECT_EQ(values(c->getBounds()->getMinimumSize()), (std::vector<int>{0, 0}));

    // The order is left, top, right, bottom: the width is 200 - 10 - 10 = 180 and the height 100 -
    // 4 - 4 = 92.
    EXPECT_TRUE(c->setInset(new cInset<int>(10, 4, 10, 4)));
    EXPECT_EQ(values(c->getComponentBounds()->getLocation()), (std::vector<int>{10, 4}));
    EXPECT_EQ(values(c->getComponentBounds()->getSize()), (std::vector<int>{180, 92}));

    // The native inset adds to the container's own: y is 4 + 22 = 26 and the height 100 - 4 - 4 -
    // 22 = 70.
    c->setNativeComponent(new cInsetPeer(c.get(), 22));
    EXPECT_EQ(values(c->getComponentBounds()->getLocation()), (std::vector<int>{10, 26}));
    EXPECT_EQ(values(c->getComponentBounds()->getSize()), (std::vector<int>{180, 70}));
    // Values changed inside the inset move the area too.
    c->getInset()->setValue(0, 0);
    EXPECT_EQ(values(c->getComponentBounds()->getLocation()), (std::vector<int>{0, 26}));
    // The outward direction: a wider area widens the container.
    c->getComponentBounds()->getSize()->setValues(std::vector<int>{300, 70}.data(), 2);
    // The left inset is now 0, so the width is 300 + 0 + 10 = 310. The height stays at 70 + 26 + 4
    // = 100.
    EXPECT_EQ(values(c->getBounds()->getSize()), (std::vector<int>{310, 100}));
}

TEST_F(ContainerTest, TheLayoutLimitsPlusTheMarginsLimitTheContainer)
{
    tPointer<cPlain> c(new cPlain());
    c->setInset(new cInset<int>(10, 4, 10, 4));
    EXPECT_TRUE(c->setLayoutManager(new cFixedLayout(50, 30, INT_MAX, INT_MAX)));
    // 50 + 10 + 10 = 70 and 30 + 4 + 4 = 38.
    EXPECT_EQ(values(c->getBounds()->getMinimumSize()), (std::vector<int>{70, 38}));
    // The maximum saturates instead of wrapping.
    EXPECT_EQ(values(c->getBounds()->getMaximumSize()), (std::vector<int>{INT_MAX, INT_MAX}));

    // Attached after the setup, so any record in the list comes from the calls below.
    recorder.listenTo(c.get());
    cLayoutManager* manager = c->getLayoutManager();
    // Null is refused with false and the manager stays. Setting the present manager again answers
    // true, yet fires nothing and leaves the manager attached with its limits in force.
    EXPECT_FALSE(c->setLayoutManager(nullptr));
    EXPECT_TRUE(c->setLayoutManager(manager));
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(manager->getContainer(), c.get());
    EXPECT_EQ(values(c->getBounds()->getMinimumSize()), (std::vector<int>{70, 38}));
    // A value of another class is refused by the setter, and the answer is still true.
    EXPECT_TRUE(c->setPropertyValue(cContainer::INSET_PROPERTY, new zebCore::cBoolean(true)));
    EXPECT_EQ(values(c->getInset()), (std::vector<int>{10, 4, 10, 4}));
    EXPECT_TRUE(changes.empty());
}

TEST_F(ContainerTest, InsertedChildrenGetTheirParentAndTheDisplayableState)
{
    tPointer<cInputPanel> c(new cInputPanel());
    tPointer<cInputPanel> kids[3] = {new cInputPanel(), new cInputPanel(), new cInputPanel()};
    // Hands over the three children in one call, so parent and displayable state have to reach
    // every element of a batch, not just the first.
    auto insertAll = [&](cContainer* into) {
        tPointer<zebCore::cArrayList<cComponent*>> batch(new zebCore::cArrayList<cComponent*>(0));
        for (auto& k : kids)
            batch->add(k.get());
        into->getComponents()->insertAll(0, batch.get());
    };
    insertAll(c.get());
    for (auto& k : kids) {
        EXPECT_EQ(k->getParent(), c.get());
        EXPECT_FALSE(k->getDisplayable()->get());
    }
    // Takes the children out so that the same three can go in again, this time into a container
    // that is already displayable.
    c->getComponents()->clear();
    add(root.get(), c.get());
    show();
    EXPECT_TRUE(c->getDisplayable()->get());
    insertAll(c.get());
    for (auto& k : kids) {
        EXPECT_EQ(k->getParent(), c.get());
        EXPECT_TRUE(k->getDisplayable()->get());
        EXPECT_TRUE(k->getNativeComponent()->getNativeView()->isDescendantOf(
            c->getNativeComponent()->getNativeView().get()));
    }
    // A removed child loses its parent and stays displayable.
    c->getComponents()->remove(kids[1].get());
    EXPECT_EQ(kids[1]->getParent(), nullptr);
    EXPECT_TRUE(kids[1]->getDisplayable()->get());
    // The displayable value runs down the whole tree.
    root->getDisplayable()->set(false);
    EXPECT_FALSE(c->getDisplayable()->get());
    EXPECT_FALSE(kids[0]->getDisplayable()->get());
    // This child is still in the tree, so it followed the root. Its native view, present while it
    // was displayable, is gone.
    EXPECT_FALSE(kids[0]->getNativeComponent()->getNativeView());
}

TEST_F(ContainerTest, EventSwitchesReachEveryDescendant)
{
    tPointer<cInputPanel> c(new cInputPanel());
    tPointer<cInputPanel> child(new cInputPanel());
    tPointer<cInputPanel> grandchild(new cInputPanel());
    add(c.get(), child.get());
    add(child.get(), grandchild.get());
    // The first switch stands for the mouse events. A false leaves its kind as it is, so motion
    // events stay on, and the grandchild is reached through the child in between.
    c->disableEvents(true, false, false, false);
    EXPECT_FALSE(grandchild->isMouseEventsEnabled());
    EXPECT_TRUE(grandchild->isMouseMotionEventsEnabled());
    c->enableEvents(true, false, false, false);
    EXPECT_TRUE(grandchild->isMouseEventsEnabled());
}

TEST_F(ContainerTest, APanelMadeByNameHasAPlainPeer)
{
    const zebCore::cClass* panelClass = zebCore::cClass::getClassForName("zebUI::cPanel");
    // Stops the test here, as createInstance() would otherwise be called through a null pointer.
    ASSERT_NE(panelClass, nullptr);
    tPointer<zebCore::cObject> made(panelClass->createInstance());
    auto* panel = dynamic_cast<cPanel*>(made.get());
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(dynamic_cast<cNativePanel*>(panel->getNativeComponent()), nullptr);
    EXPECT_EQ(panel->getComponents()->size(), 0);
    EXPECT_FALSE(panel->getEffectiveVisible()->get());
    // This constructor leaves the panel without a native component, and repaint() has to cope with
    // that.
    tPointer<cPanel> bare(new cPanel(0));
    EXPECT_EQ(bare->getNativeComponent(), nullptr);
    bare->repaint();
}

}  // namespace containerTestFile
