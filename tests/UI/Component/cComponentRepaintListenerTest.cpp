#include <gtest/gtest.h>

#include "UI/Component/cComponentRepaintListener.h"
#include "UI/support/UiTestSupport.h"

using namespace uiTest;
using namespace zebUI;
using zebTypes::tPointer;

namespace {

// A view that counts the repaints asked of it.
class RepaintListenerTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        c = new cInputPanel();
        setBounds(c.get(), 0, 0, 10, 10);
        add(root.get(), c.get());
        show();
        settle();
        drawn = view()->drawCount();
    }
    zebPlatform::KitView* view() { return c->getNativeComponent()->getNativeView().get(); }
    int repaints()
    {
        settle();
        return view()->drawCount() - drawn;
    }
    tPointer<cInputPanel> c;
    int drawn = 0;
};

} // namespace

TEST_F(RepaintListenerTest, AnyChangeOfAWatchedProducerRepaintsOnce)
{
    tPointer<cComponentRepaintListener> listener(new cComponentRepaintListener(c.get()));
    tPointer<zebMath::cPoint2<int>> point(new zebMath::cPoint2<int>(0, 0));
    listener->addRepaintTrigger(point.get());
    listener->addRepaintTrigger(point.get());
    point->setValue(0, 5);
    EXPECT_EQ(repaints(), 1);
    listener->removeRepaintTrigger(point.get());
    point->setValue(0, 6);
    EXPECT_EQ(repaints(), 1);
    // Never added: nothing happens.
    tPointer<zebCore::cBoolean> stranger(new zebCore::cBoolean(false));
    listener->removeRepaintTrigger(stranger.get());
    listener->removeRepaintTrigger(nullptr);
    listener->addRepaintTrigger(nullptr);
}

TEST_F(RepaintListenerTest, PropertyAndBooleanTriggersChoose)
{
    tPointer<cComponentRepaintListener> listener(new cComponentRepaintListener(c.get()));
    tPointer<zebMath::cPoint2<int>> point(new zebMath::cPoint2<int>(0, 0));
    listener->addPropertyRepaintTrigger(point.get(), zebMath::cPoint2<int>::Y_PROPERTY);
    point->setValue(0, 1);
    EXPECT_EQ(repaints(), 0);
    point->setValue(1, 1);
    EXPECT_EQ(repaints(), 1);
    listener->addPropertyRepaintTrigger(point.get(), nullptr);
    point->setValue(0, 2);
    EXPECT_EQ(repaints(), 2);

    tPointer<zebCore::cBoolean> flag(new zebCore::cBoolean(false));
    listener->addBooleanRepaintTrigger(flag.get(), true);
    flag->set(true);
    EXPECT_EQ(repaints(), 3);
    flag->set(false);
    EXPECT_EQ(repaints(), 3);
}

TEST_F(RepaintListenerTest, NoComponentNoRepaint)
{
    tPointer<cComponentRepaintListener> listener(new cComponentRepaintListener());
    tPointer<zebCore::cBoolean> flag(new zebCore::cBoolean(false));
    listener->addRepaintTrigger(flag.get());
    flag->set(true);
    EXPECT_EQ(repaints(), 0);
    listener->setComponent(c.get());
    flag->set(false);
    EXPECT_EQ(repaints(), 1);
    // The component goes: later changes are ignored.
    root->getComponents()->remove(c.get());
    c = nullptr;
    zebCore::cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(listener->getComponent(), nullptr);
    flag->set(true);
}
