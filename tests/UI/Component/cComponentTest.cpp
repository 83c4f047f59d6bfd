#include <gtest/gtest.h>

#include <climits>

#include "Core/support/ChangeRecorder.h"
#include "Imaging/Images/cPixelInterleavedSampleModel.h"
#include "UI/support/UiTestSupport.h"

using namespace uiTest;
using namespace zebUI;
using zebMath::cDimension2;
using zebTypes::tPointer;

namespace {

// A leaf component with a plain peer (which never makes a view).
class cComponentLeaf : public cComponent
{
public:
    explicit cComponentLeaf(bool topLevel = false)
        : cComponent(topLevel)
    {
    }
};

class cLimitedPeer : public cNativeComponent
{
public:
    cLimitedPeer(cComponent* c, int minW, int minH)
        : cNativeComponent(c, false)
    {
        getNativeMinimumSize()->setValues(std::vector<int>{minW, minH}.data(), 2);
    }
};

std::vector<int> componentValues(const zebMath::cTuple<int>* t)
{
    return {t->getValues(), t->getValues() + t->getSize()};
}

class ComponentTest : public UiFixture
{
protected:
    std::vector<changeRecord::sRecord> changes;
    changeRecord::cRecorder recorder{&changes};
};

} // namespace

TEST_F(ComponentTest, ANewComponentHasTheDefaults)
{
    tPointer<cComponentLeaf> c(new cComponentLeaf());
    EXPECT_EQ(componentValues(c->getBounds()->getLocation()), (std::vector<int>{0, 0}));
    EXPECT_EQ(componentValues(c->getBounds()->getSize()), (std::vector<int>{0, 0}));
    EXPECT_EQ(componentValues(c->getBounds()->getMinimumSize()), (std::vector<int>{0, 0}));
    EXPECT_EQ(componentValues(c->getBounds()->getMaximumSize()), (std::vector<int>{INT_MAX, INT_MAX}));
    EXPECT_TRUE(c->getVisible()->get());
    EXPECT_TRUE(c->getEnabled()->get());
    EXPECT_FALSE(c->getDisplayable()->get());
    EXPECT_EQ(c->getMouseCursor(), cMouseCursorType::ARROW.get());
    EXPECT_EQ(c->getRotation(), cNinetyDegreeRotation::ZERO_DEGREES.get());
    EXPECT_EQ(c->getToolTipText()->length(), 0);
    EXPECT_EQ(c->getFont(), nullptr);
    EXPECT_EQ(c->getParent(), nullptr);
    EXPECT_EQ(c->getNativeComponent(), nullptr);
    EXPECT_EQ(c->getMouseLocation(), nullptr);
    EXPECT_EQ(c->getClipboard(), nullptr);
    c->repaint(); // nothing without a peer
}

TEST_F(ComponentTest, EffectiveVisibilityNeedsEveryAncestorUpToATopLevelComponent)
{
    tPointer<cComponentLeaf> c(new cComponentLeaf());
    EXPECT_FALSE(c->getEffectiveVisible()->get());
    c->setParent(root.get());
    EXPECT_TRUE(c->getEffectiveVisible()->get());
    c->getVisible()->set(false);
    EXPECT_FALSE(c->getEffectiveVisible()->get());
    c->getVisible()->set(true);
    root->getVisible()->set(false);
    EXPECT_FALSE(c->getEffectiveVisible()->get());
    root->getVisible()->set(true);
    EXPECT_TRUE(c->getEffectiveVisible()->get());
    // A new visible object is followed.
    c->setVisible(new zebCore::cBoolean(false));
    EXPECT_FALSE(c->getEffectiveVisible()->get());

    tPointer<cComponentLeaf> top(new cComponentLeaf(true));
    EXPECT_TRUE(top->getEffectiveVisible()->get());
    top->getVisible()->set(false);
    EXPECT_FALSE(top->getEffectiveVisible()->get());
}

TEST_F(ComponentTest, SettersRefuseAndFireAsTheRulesSay)
{
    tPointer<cComponentLeaf> c(new cComponentLeaf());
    recorder.listenTo(c.get());
    EXPECT_FALSE(c->setBounds(nullptr));
    EXPECT_FALSE(c->setBounds(c->getBounds()));
    EXPECT_FALSE(c->setVisible(nullptr));
    EXPECT_FALSE(c->setMouseCursor(nullptr));
    EXPECT_TRUE(c->setFont(nullptr)); // none held: nothing fires
    EXPECT_TRUE(changes.empty());
    tPointer<cFont> font(new cFont("DejaVu Sans", 12));
    EXPECT_TRUE(c->setFont(font.get()));
    changes.clear();
    EXPECT_TRUE(c->setFont(nullptr));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].property, cComponent::FONT_PROPERTY);
    EXPECT_EQ(changes[0].oldValue, font.get());
    EXPECT_EQ(changes[0].newValue, nullptr);
    // The parent fires even when it stays the same.
    changes.clear();
    c->setParent(nullptr);
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(ComponentTest, SizeLimitsCombineThePeerTheUserAndTheSubclass)
{
    tPointer<cComponentLeaf> c(new cComponentLeaf());
    c->setNativeComponent(new cLimitedPeer(c.get(), 20, 80));
    EXPECT_EQ(componentValues(c->getBounds()->getMinimumSize()), (std::vector<int>{20, 80}));
    EXPECT_FALSE(c->setUserMinimumSize(nullptr)); // the current object (none)
    tPointer<cDimension2<int>> userMin(new cDimension2<int>(100, 50));
    EXPECT_TRUE(c->setUserMinimumSize(userMin.get()));
    EXPECT_FALSE(c->setUserMinimumSize(userMin.get()));
    EXPECT_EQ(componentValues(c->getBounds()->getMinimumSize()), (std::vector<int>{100, 80}));
    EXPECT_EQ(componentValues(c->getBounds()->getSize()), (std::vector<int>{100, 80}));
    EXPECT_TRUE(c->setUserMinimumSize(nullptr));
    EXPECT_EQ(componentValues(c->getBounds()->getMinimumSize()), (std::vector<int>{20, 80}));

    // A user maximum below the current minimum lowers the minimum to it.
    c->getBounds()->getSize()->setValues(std::vector<int>{300, 300}.data(), 2);
    EXPECT_TRUE(c->setUserMaximumSize(new cDimension2<int>(200, 10)));
    EXPECT_EQ(componentValues(c->getBounds()->getMaximumSize()), (std::vector<int>{200, 10}));
    EXPECT_EQ(componentValues(c->getBounds()->getSize()), (std::vector<int>{200, 10}));
    EXPECT_EQ(componentValues(c->getBounds()->getMinimumSize()), (std::vector<int>{20, 10}));

    // Replacing the peer moves the inputs; no peer leaves the last values.
    c->setUserMaximumSize(nullptr);
    c->setNativeComponent(new cLimitedPeer(c.get(), 5, 6));
    EXPECT_EQ(componentValues(c->getBounds()->getMinimumSize()), (std::vector<int>{5, 6}));
    c->setNativeComponent(nullptr);
    EXPECT_EQ(componentValues(c->getBounds()->getMinimumSize()), (std::vector<int>{5, 6}));

    // A new bounds rectangle follows the current inputs at once; the old keeps its limits.
    c->setNativeComponent(new cLimitedPeer(c.get(), 7, 8));
    zebMath::cBoundedRectangle<int>* old = c->getBounds();
    tPointer<zebMath::cBoundedRectangle<int>> keepOld(old);
    EXPECT_TRUE(c->setBounds(new zebMath::cBoundedRectangle<int>()));
    EXPECT_EQ(componentValues(c->getBounds()->getMinimumSize()), (std::vector<int>{7, 8}));
    c->setNativeComponent(new cLimitedPeer(c.get(), 1, 1));
    EXPECT_EQ(componentValues(old->getMinimumSize()), (std::vector<int>{7, 8}));
}

TEST_F(ComponentTest, LocationsAndRootsFollowTheParentChain)
{
    tPointer<cInputPanel> middle(new cInputPanel());
    tPointer<cComponentLeaf> leaf(new cComponentLeaf());
    setBounds(middle.get(), 10, 20, 50, 50);
    setBounds(leaf.get(), 3, 4, 5, 5);
    add(root.get(), middle.get());
    add(middle.get(), leaf.get());
    EXPECT_EQ(leaf->getLocationIn(leaf.get()), nullptr);
    EXPECT_EQ(componentValues(leaf->getLocationIn(middle.get())), (std::vector<int>{3, 4}));
    EXPECT_EQ(componentValues(leaf->getLocationIn(root.get())), (std::vector<int>{13, 24}));
    tPointer<cComponentLeaf> stranger(new cComponentLeaf());
    EXPECT_EQ(leaf->getLocationIn(stranger.get()), nullptr);
    EXPECT_EQ(leaf->getRootContainer(), root.get());
    EXPECT_EQ(root->getRootContainer(), root.get());
    EXPECT_EQ(stranger->getRootContainer(), nullptr);
}

TEST_F(ComponentTest, TheGenericReflectionAnswersTheTableAndNothingElse)
{
    tPointer<cComponentLeaf> c(new cComponentLeaf());
    EXPECT_EQ(c->getPropertyValue(cComponent::ROTATION_PROPERTY), nullptr);
    EXPECT_EQ(c->getPropertyValue(cComponent::CONTEXT_MENU_DISPLAYED_PROPERTY), nullptr);
    EXPECT_FALSE(c->setPropertyValue(cComponent::ROTATION_PROPERTY, nullptr));
    EXPECT_FALSE(c->setPropertyValue(cComponent::CONTEXT_MENU_DISPLAYED_PROPERTY, new zebCore::cBoolean(true)));
    EXPECT_EQ(c->getPropertyValue(cComponent::BOUNDS_PROPERTY), c->getBounds());
    zebMath::cBoundedRectangle<int>* bounds = c->getBounds();
    EXPECT_FALSE(c->setPropertyValue(cComponent::BOUNDS_PROPERTY, new zebCore::cBoolean(true)));
    EXPECT_EQ(c->getBounds(), bounds);
    c->setFont(new cFont("x", 3));
    EXPECT_TRUE(c->setPropertyValue(cComponent::FONT_PROPERTY, new zebCore::cBoolean(true)));
    EXPECT_EQ(c->getFont(), nullptr);
    EXPECT_TRUE(c->setConstPropertyValue(cComponent::MOUSE_CURSOR_PROPERTY, cMouseCursorType::IBEAM.get()));
    EXPECT_EQ(c->getConstPropertyValue(cComponent::MOUSE_CURSOR_PROPERTY), cMouseCursorType::IBEAM.get());
    EXPECT_FALSE(c->setConstPropertyValue(cComponent::MOUSE_CURSOR_PROPERTY, new zebCore::cBoolean(true)));
}

TEST_F(ComponentTest, EventSwitchesActPerKind)
{
    tPointer<cInputPanel> c(new cInputPanel());
    std::vector<sSeen> log;
    cRecorder rec(&log, "c");
    rec.listenTo(c.get());
    auto fire = [&] {
        c->fireMouseEvent(new cMouseEvent(c.get(), new zebMath::cPoint2<int>(1, 1), nullptr, c->getBounds(),
                                          cMouseEventType::PRESSED.get(), cMouseButtonType::LEFT.get(), false, false,
                                          false, false, false),
                          nullptr);
        c->fireMouseMotionEvent(new cMouseEvent(c.get(), new zebMath::cPoint2<int>(1, 1), nullptr, c->getBounds(),
                                                cMouseEventType::MOVED.get(), nullptr, false, false, false, false,
                                                false),
                                nullptr);
    };
    c->disableEvents(true, false, false, false);
    fire();
    EXPECT_EQ(summary(log), (std::vector<std::string>{"c moved"}));
    c->enableEvents(true, false, false, false);
    c->disableEvents(false, false, false, true);
    log.clear();
    fire();
    EXPECT_EQ(summary(log), (std::vector<std::string>{"c pressed", "c moved"}));
}

TEST_F(ComponentTest, DestructionTakesTheViewAwayFirstAndLeavesChildrenWithoutParent)
{
    tPointer<cInputPanel> c(new cInputPanel());
    setBounds(c.get(), 0, 0, 10, 10);
    add(root.get(), c.get());
    show();
    std::shared_ptr<zebPlatform::KitView> view = c->getNativeComponent()->getNativeView();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isDescendantOf(root->getNativeComponent()->getNativeView().get()));

    // A child that outlives its container ends with a null parent and hears no event for it.
    tPointer<cInputPanel> parent(new cInputPanel());
    tPointer<cComponentLeaf> child(new cComponentLeaf());
    add(parent.get(), child.get());
    recorder.listenTo(child.get());
    parent = nullptr;
    zebCore::cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_TRUE(changes.empty());

    root->getComponents()->remove(c.get());
    EXPECT_EQ(view->superview(), nullptr);
    c = nullptr;
    zebCore::cMemoryManager::getInstance()->recyclePool();
}

TEST_F(ComponentTest, CustomCursorsRegisterOnceAndStandForTheirType)
{
    tPointer<cInputPanel> c(new cInputPanel());
    setBounds(c.get(), 0, 0, 50, 50);
    add(root.get(), c.get());
    show();
    cNativeComponent* peer = c->getNativeComponent();
    c->setMouseCursor(cMouseCursorType::HOURGLASS.get());
    EXPECT_EQ(peer->getNativeMouseCursor(), zebPlatform::KitCursor::arrowCursor());
    c->setMouseCursor(cMouseCursorType::HIDDEN.get());
    EXPECT_EQ(peer->getNativeMouseCursor(), zebPlatform::KitCursor::arrowCursor());

    auto square = [](unsigned char r, unsigned char g, unsigned char b) {
        auto* model = new zebImaging::cPixelInterleavedSampleModel<unsigned char>(
            zebMath::cDimension2<int>(2, 2), zebImaging::cColorSpace::RGBA_COLOR_SPACE.get());
        auto* image = new zebImaging::cImage<unsigned char>(model, model->createDataBuffer());
        for (int i = 0; i < 4; ++i) {
            unsigned char* p = image->getDataBuffer()->getData() + 4 * i;
            p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
        }
        return image;
    };
    zebMath::cPoint2<int> hot(1, 1);
    cComponent::addCustomMouseCursor(cMouseCursorType::CROSSHAIR.get(), square(255, 0, 0), &hot);
    cComponent::addCustomMouseCursor(cMouseCursorType::CROSSHAIR.get(), square(0, 0, 255), &hot);
    c->setMouseCursor(cMouseCursorType::CROSSHAIR.get());
    auto cursor = peer->getNativeMouseCursor();
    ASSERT_EQ(cursor->shape(), zebPlatform::KitCursor::Shape::IMAGE);
    EXPECT_EQ(cursor->image()->pixel(0, 0).red, 255); // the first registration wins
    EXPECT_EQ(cursor->hotSpot().x, 1);

    // The window shows it over the component while no button is down.
    zebPlatform::KitInput::mouseMoved(*window, at(c.get(), 5, 5));
    EXPECT_EQ(window->currentCursor(), cursor);
    EXPECT_EQ(presenter->calls().back(), "cursor " + std::to_string(window->number()) + " image");

    cComponent::removeCustomMouseCursor(cMouseCursorType::CROSSHAIR.get());
    cComponent::removeCustomMouseCursor(cMouseCursorType::CROSSHAIR.get());
    EXPECT_EQ(peer->getNativeMouseCursor(), zebPlatform::KitCursor::crosshairCursor());
}
