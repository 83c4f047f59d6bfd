#include <gtest/gtest.h>

#include "Core/support/ChangeRecorder.h"
#include "UI/Layout/cBackgroundPanel.h"
#include "UI/Component/cNativeBackgroundPanel.h"
#include "UI/support/UiTestSupport.h"

using namespace uiTest;
using namespace zebUI;
using zebPlatform::KitRect;
using zebTypes::tPointer;

namespace {

// A control-like view, so that enabled state and fonts reach it.
class cControlPeer : public cNativeContainer
{
public:
    explicit cControlPeer(cContainer* c)
        : cNativeContainer(c)
    {
    }
    std::shared_ptr<zebPlatform::KitView> createNativeView() override
    {
        return std::make_shared<zebPlatform::KitControl>(modelBoundsToFrame());
    }
};

class cControl : public cContainer
{
public:
    cControl()
        : cContainer(false)
    {
        setNativeComponent(new cControlPeer(this));
    }
};

// A leaf whose peer is the plain base: it can never make a view.
class cPlainLeaf : public cComponent
{
public:
    cPlainLeaf()
        : cComponent(false)
    {
        setNativeComponent(new cNativeComponent(this, false));
    }
};

// Vetoes every displayable change after the peer accepted it.
class cVeto : public zebCore::cVetoableChangeListener
{
public:
    bool vetoableChange(zebCore::cPropertyChangeEvent*) override { return true; }
    void vetoableChangeCancelled(zebCore::cPropertyChangeEvent*) override {}
};

class NativeComponentTest : public UiFixture
{
protected:
    const std::shared_ptr<zebPlatform::KitView>& viewOf(cComponent* c) { return c->getNativeComponent()->getNativeView(); }
};

} // namespace

TEST_F(NativeComponentTest, FramesTurnTheModelBoundsBottomUp)
{
    tPointer<cInputPanel> parent(new cInputPanel());
    tPointer<cInputPanel> child(new cInputPanel());
    setBounds(parent.get(), 0, 0, 100, 100);
    setBounds(child.get(), 10, 20, 30, 40);
    add(root.get(), parent.get());
    show();
    // Without a parent the y stays as it is.
    tPointer<cInputPanel> lone(new cInputPanel());
    setBounds(lone.get(), 10, 20, 30, 40);
    EXPECT_EQ(lone->getNativeComponent()->modelBoundsToFrame(), KitRect(10, 20, 30, 40));

    add(parent.get(), child.get());
    EXPECT_EQ(viewOf(child.get())->frame(), KitRect(10, 40, 30, 40));
    setBounds(parent.get(), 0, 0, 100, 150);
    EXPECT_EQ(viewOf(child.get())->frame(), KitRect(10, 90, 30, 40));
    // Children's views never resize by themselves.
    EXPECT_FALSE(viewOf(parent.get())->autoresizesSubviews());

    // A child at y 20, height 40 in a container of height 100 stands at 40; at height 60, 0.
    auto* peer = parent->getNativeContainer();
    setBounds(parent.get(), 0, 0, 100, 100);
    EXPECT_FLOAT_EQ(peer->getChildFrameY(child.get()), 40.0f);
    setBounds(parent.get(), 0, 0, 100, 60);
    EXPECT_EQ(viewOf(child.get())->frame().minY(), 0);
    EXPECT_FLOAT_EQ(peer->getChildFrameY(nullptr), 0.0f);
}

TEST_F(NativeComponentTest, AViewExistsExactlyWhileTheComponentIsDisplayable)
{
    tPointer<cPlainLeaf> plain(new cPlainLeaf());
    plain->getDisplayable()->set(true);
    EXPECT_FALSE(plain->getDisplayable()->get()); // the plain peer vetoes

    tPointer<cInputPanel> c(new cInputPanel());
    setBounds(c.get(), 5, 5, 20, 20);
    add(root.get(), c.get());
    show();
    ASSERT_TRUE(viewOf(c.get()));
    std::weak_ptr<zebPlatform::KitView> old = viewOf(c.get());
    c->getDisplayable()->set(false);
    EXPECT_FALSE(viewOf(c.get()));
    EXPECT_TRUE(old.expired());
    setBounds(c.get(), 7, 5, 20, 20);
    c->getDisplayable()->set(true);
    EXPECT_EQ(viewOf(c.get())->frame(), KitRect(7, 75, 20, 20));

    // A change refused by a later listener leaves no view anywhere.
    tPointer<cInputPanel> refused(new cInputPanel());
    cVeto veto;
    refused->getDisplayable()->addVetoableChangeListener(&veto);
    add(root.get(), refused.get());
    EXPECT_FALSE(refused->getDisplayable()->get());
    EXPECT_FALSE(viewOf(refused.get()));
    EXPECT_EQ(viewOf(root.get())->subviews().size(), 1u);
}

TEST_F(NativeComponentTest, PropertiesReachTheView)
{
    tPointer<cControl> c(new cControl());
    setBounds(c.get(), 0, 0, 20, 20);
    c->setContextMenu(new cMenu("context"));
    add(root.get(), c.get());
    show();
    auto* control = dynamic_cast<zebPlatform::KitControl*>(viewOf(c.get()).get());
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(c->getContextMenu()->getDisplayable()->get());
    EXPECT_EQ(control->menu()->title(), "context");

    c->getVisible()->set(false);
    EXPECT_TRUE(control->isHidden());
    c->setToolTipText(new zebCore::cString("tip"));
    EXPECT_EQ(control->toolTip(), "tip");
    c->getEnabled()->set(false);
    EXPECT_FALSE(control->isEnabled());

    // Fonts: bold only; an unknown face gives the system font of the size.
    c->setFont(new cFont("DejaVu Sans", 17, true, false));
    EXPECT_EQ(control->font(), (zebPlatform::KitFont{"DejaVu Sans", 17, true, false}));
    c->getFont()->getSize()->set(19);
    EXPECT_EQ(control->font().size, 19);
    c->setFont(new cFont("No Such Face Anywhere", 11));
    EXPECT_EQ(control->font(), zebPlatform::KitFont::systemFont(11));

    // The enabled change of a view that is no control is ignored.
    tPointer<cInputPanel> plain(new cInputPanel());
    add(root.get(), plain.get());
    plain->getEnabled()->set(false);
    EXPECT_FALSE(viewOf(plain.get())->isHidden());
}

TEST_F(NativeComponentTest, TheMouseLocationIsTakenFromTheWindowTopDown)
{
    tPointer<cInputPanel> c(new cInputPanel());
    setBounds(c.get(), 0, 50, 100, 50); // the view is 50 high at the window's bottom
    EXPECT_EQ(c->getMouseLocation(), nullptr);
    add(root.get(), c.get());
    show();
    zebPlatform::KitInput::mouseMoved(*window, zebPlatform::KitPoint{5.7, 10.2});
    zebMath::cPoint2<int>* p = c->getMouseLocation();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->x, 5);
    EXPECT_EQ(p->y, 39);
    EXPECT_TRUE(c->getNativeComponent()->updateMouseInside());
}

TEST_F(NativeComponentTest, RepaintsMarkTheViewAndTheWindowDrawsIt)
{
    tPointer<cInputPanel> c(new cInputPanel());
    setBounds(c.get(), 0, 0, 20, 20);
    c->repaint(); // no view: nothing
    add(root.get(), c.get());
    show();
    settle();
    const int drawn = viewOf(c.get())->drawCount();
    c->repaint();
    EXPECT_TRUE(viewOf(c.get())->needsDisplay());
    EXPECT_TRUE(window->needsDisplay());
    EXPECT_NE(viewOf(c.get())->window(), nullptr);
    settle();
    EXPECT_FALSE(window->needsDisplay());
    EXPECT_FALSE(viewOf(c.get())->needsDisplay());
    EXPECT_EQ(viewOf(c.get())->drawCount(), drawn + 1);
    c->repaintImmediately();
    EXPECT_EQ(viewOf(c.get())->drawCount(), drawn + 2);
}

TEST_F(NativeComponentTest, BackgroundPanelsDrawTheirColours)
{
    tPointer<cBackgroundPanel> panel(new cBackgroundPanel());
    setBounds(panel.get(), 10, 10, 40, 30);
    panel->setBackgroundColor(new zebMath::cColor4<unsigned char>(255, 0, 0, 255));
    add(root.get(), panel.get());
    show();
    const zebPlatform::KitImage& image = window->image();
    EXPECT_EQ(image.pixel(30, 25), (zebPlatform::KitPixel{255, 0, 0, 255}));
    EXPECT_EQ(image.pixel(10, 10), (zebPlatform::KitPixel{255, 0, 0, 255})); // no frame
    EXPECT_EQ(image.pixel(5, 5), (zebPlatform::KitPixel{238, 238, 238, 255}));

    // An outline of half-transparent black: a one-point frame along the bounds.
    panel->setBackgroundColor(nullptr);
    panel->setOutlineColor(new zebMath::cColor4<unsigned char>(0, 0, 0, 128));
    panel->repaint();
    settle();
    const zebPlatform::KitPixel edge = window->image().pixel(10, 20);
    EXPECT_NEAR(edge.red, 118, 2);
    EXPECT_EQ(window->image().pixel(30, 25), (zebPlatform::KitPixel{238, 238, 238, 255}));
}

TEST_F(NativeComponentTest, TheBackgroundAdaptorFollowsReplacedColoursOnlyWhenAsked)
{
    tPointer<cBackgroundPanel> panel(new cBackgroundPanel());
    struct cLog : cBackgroundPanelListener
    {
        void backgroundColorChanged(zebCore::cPropertyChangeEvent*) override { ++calls; }
        int calls = 0;
    } log;
    auto* first = new zebMath::cColor4<unsigned char>(1, 2, 3, 4);
    panel->setBackgroundColor(first);
    log.setBackgroundPanel(panel.get());
    panel->setBackgroundColor(new zebMath::cColor4<unsigned char>(5, 6, 7, 8));
    EXPECT_EQ(log.calls, 0);
    log.setBackgroundColorListenerEnabled(true);
    panel->getBackgroundColor()->setValue(0, 9);
    panel->setBackgroundColor(new zebMath::cColor4<unsigned char>(1, 1, 1, 1));
    EXPECT_EQ(log.calls, 2);
    panel = nullptr;
    zebCore::cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(log.getBackgroundPanel(), nullptr);
}

TEST_F(NativeComponentTest, ChildViewsEndUpInTheirContainerExactlyOnce)
{
    // The children get views first (they are put on screen by themselves), then their
    // container becomes displayable and takes them in.
    tPointer<cInputPanel> container(new cInputPanel());
    tPointer<cInputPanel> kids[2] = {new cInputPanel(), new cInputPanel()};
    for (auto& k : kids)
        add(container.get(), k.get());
    for (auto& k : kids)
        k->getDisplayable()->set(true);
    ASSERT_TRUE(viewOf(kids[0].get()));
    add(root.get(), container.get());
    show();
    const auto& subviews = viewOf(container.get())->subviews();
    ASSERT_EQ(subviews.size(), 2u);
    EXPECT_EQ(subviews[0], viewOf(kids[0].get()));
    EXPECT_EQ(subviews[1], viewOf(kids[1].get()));

    // A view already somewhere inside the new parent's view stays where it is.
    tPointer<cInputPanel> deep(new cInputPanel());
    add(kids[0].get(), deep.get());
    zebPlatform::KitView* before = viewOf(deep.get())->superview();
    deep->setParent(container.get());
    EXPECT_EQ(viewOf(deep.get())->superview(), before);
    // No parent view: the view leaves its superview.
    deep->setParent(nullptr);
    EXPECT_EQ(viewOf(deep.get())->superview(), nullptr);
}
