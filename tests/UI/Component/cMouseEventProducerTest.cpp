/*
 * Checks how a mouse event producer delivers events and what a cMouseEvent carries. Named
 * listeners write to a shared log, which shows order, exclusion and the stop at a consumed event.
 * Press-and-hold is driven by advancing the test's clock, so no real waiting is involved. The
 * remaining tests cover the grab token, click tolerance, drag threshold, and how copies take their
 * location, type and consumed state.
 */
#include <gtest/gtest.h>

#include "UI/support/UiTestSupport.h"

using namespace uiTest;
using namespace zebUI;
using zebTypes::tPointer;
using S = std::vector<std::string>;

namespace {

// A listener that writes its name and may consume.
class cNamed : public cMouseEventListener
{
public:
    cNamed(S* log, std::string name, bool consumes = false)
        : mLog(log)
        , mName(std::move(name))
        , mConsumes(consumes)
    {
    }
    // Logs before consuming, so the listener that stops the delivery appears in the log itself.
    void mouseEventOccurred(cMouseEvent* e) override
    {
        mLog->push_back(mName + " " + e->getType()->getName()->toStdString());
        if (mConsumes)
            e->consume();
    }

private:
    S* mLog;
    std::string mName;
    bool mConsumes;
};

class MouseEventProducerTest : public UiFixture
{
protected:
    // Builds a fresh left-button event for the panel on each call, with no modifier set. Its two
    // points are separate objects with equal values, so the tests using it do not depend on a
    // rotation.
    cMouseEvent* event(const cMouseEventType* type)
    {
        return new cMouseEvent(c.get(), new zebMath::cPoint2<int>(3, 4), new zebMath::cPoint2<int>(3, 4),
                               c->getBounds(), type, cMouseButtonType::LEFT.get(), false, false, false, false, false);
    }
    tPointer<cInputPanel> c{new cInputPanel()};
    S log;
};

} // namespace

TEST_F(MouseEventProducerTest, DeliveryStopsAtAConsumedEventAndSkipsTheExcluded)
{
    cNamed one(&log, "one"), two(&log, "two", true), three(&log, "three");
    c->addMouseEventListener(&one);
    c->addMouseEventListener(&two);
    c->addMouseEventListener(&three);
    // The second listener consumes the event, so the third is never called.
    c->fireMouseEvent(event(cMouseEventType::PRESSED.get()));
    EXPECT_EQ(log, (S{"one pressed", "two pressed"}));
    log.clear();
    // With two arguments, the second names a listener to skip. It cannot consume the event then,
    // so the third one is reached.
    c->fireMouseEvent(event(cMouseEventType::PRESSED.get()), &two);
    EXPECT_EQ(log, (S{"one pressed", "three pressed"}));
    log.clear();
    cNamed first(&log, "first");
    // Goes to the front because of the true. The repeated add below neither moves it nor makes it
    // hear events twice, as the last check of this test shows.
    c->addMouseEventListener(&first, true);
    c->addMouseEventListener(&first); // already there
    // With three arguments the second one is the sole receiver, the opposite of its meaning in the
    // call with two.
    c->fireMouseEvent(event(cMouseEventType::CLICKED.get()), &two, nullptr); // a target only
    EXPECT_EQ(log, (S{"two clicked"}));
    log.clear();
    c->removeMouseEventListener(&two);
    c->fireMouseEvent(event(cMouseEventType::CLICKED.get()));
    EXPECT_EQ(log, (S{"first clicked", "one clicked", "three clicked"}));
}

TEST_F(MouseEventProducerTest, PressAndHoldGivesOneEventPerHeldPress)
{
    cNamed one(&log, "one");
    c->addMouseEventListener(&one);
    // Enabled twice on purpose: the second call must not lead to a second held event for the same
    // press.
    c->setPressAndHoldEnabled(true);
    c->setPressAndHoldEnabled(true); // one timer
    c->fireMouseEvent(event(cMouseEventType::PRESSED.get()));
    // In 600 ms the held press gives one event, not one per 300 ms.
    advance(300ms);
    advance(300ms);
    EXPECT_EQ(log, (S{"one pressed", "one pressed and held"}));

    // Disabled while armed: ticks are dropped until it is enabled again.
    log.clear();
    c->fireMouseEvent(event(cMouseEventType::PRESSED.get()));
    // Suspends the held press without forgetting it. The 300 ms while disabled add nothing, and
    // once events are enabled again the held event comes without a new press.
    c->disableMouseEvents();
    advance(300ms);
    EXPECT_EQ(log, (S{"one pressed"}));
    c->enableMouseEvents();
    advance(300ms);
    advance(300ms);
    EXPECT_EQ(log, (S{"one pressed", "one pressed and held"}));

    // A press fired while disabled does not arm; disabling press-and-hold drops the press.
    log.clear();
    c->disableMouseEvents();
    // Neither logged nor remembered, so the 300 ms after enabling bring no held event.
    c->fireMouseEvent(event(cMouseEventType::PRESSED.get()));
    c->enableMouseEvents();
    advance(300ms);
    // This press gives the single entry expected below. Turning press-and-hold off right after it
    // drops the pending event, and the 600 ms pass in silence.
    c->fireMouseEvent(event(cMouseEventType::PRESSED.get()));
    c->setPressAndHoldEnabled(false);
    advance(600ms);
    EXPECT_EQ(log, (S{"one pressed"}));
}

TEST_F(MouseEventProducerTest, TheGrabTokenGoesToOneListenerAtATime)
{
    cNamed one(&log, "one"), two(&log, "two");
    // The first listener to ask gets the token and may ask again with the same answer. Another is
    // refused until the token is released.
    EXPECT_TRUE(c->grabMouseEvents(&one));
    EXPECT_FALSE(c->grabMouseEvents(&two));
    EXPECT_TRUE(c->grabMouseEvents(&one));
    c->releaseMouseEventGrab();
    EXPECT_TRUE(c->grabMouseEvents(&two));
    EXPECT_EQ(c->getMouseEventGrabber(), &two);
}

// A plain TEST, as the functions are static and need neither a window nor a producer.
TEST(MouseEventProducer, ClickToleranceKeepsItsQuirk)
{
    struct sCase
    {
        float ax, ay, bx, by;
        bool expected;
    };
    // A difference of 2 on an axis is still within the tolerance and 3 is not. Each row runs with
    // int and with float points, which have to agree.
    const sCase points[] = {{0, 0, 2, -2, true}, {0, 0, 3, 0, false}, {5, 5, 3, 7, true}};
    for (const sCase& c : points) {
        zebMath::cPoint2<int> a(int(c.ax), int(c.ay)), b(int(c.bx), int(c.by));
        zebMath::cPoint2<float> fa(c.ax, c.ay), fb(c.bx, c.by);
        EXPECT_EQ(cMouseEventProducer::isWithinClickTolerance(&a, &b), c.expected);
        EXPECT_EQ(cMouseEventProducer::isWithinClickTolerance(&fa, &fb), c.expected);
    }
    // Distances are taken as they are: a large negative one passes (kept on purpose).
    zebMath::cVector2<float> v(-5, 1);
    EXPECT_TRUE(cMouseEventProducer::isWithinClickTolerance(&v));
    zebMath::cVector2<float> w(3, 0);
    EXPECT_FALSE(cMouseEventProducer::isWithinClickTolerance(&w));
}

TEST_F(MouseEventProducerTest, TheDragThresholdRefusesNull)
{
    // Null is ignored and the threshold stays at its starting value of 1 by 1.
    c->setDragThreshold(nullptr);
    EXPECT_EQ(c->getDragThreshold()->x, 1);
    EXPECT_EQ(c->getDragThreshold()->y, 1);
    EXPECT_FALSE(c->hasMouseMotionEventListeners());
}

TEST_F(MouseEventProducerTest, EventsCarryTheirShapeAndCopiesAreFresh)
{
    // The first point is the location, the second the raw one; they differ here so that the copies
    // below show which was taken. The first and fourth flags stand for alt and command.
    auto* e = new cMouseEvent(c.get(), new zebMath::cPoint2<int>(-40, 10), new zebMath::cPoint2<int>(10, 40),
                              c->getBounds(), cMouseEventType::PRESSED.get(), cMouseButtonType::LEFT.get(), true,
                              false, false, true, false);
    EXPECT_EQ(e->getKeyCombination()->getKeys(),
              (std::vector<const cKeyType*>{cKeyType::ALT.get(), cKeyType::COMMAND.get()}));
    e->consume();
    // With true, the copy takes the raw point (10, 40) as its location and starts out not
    // consumed, although the source was consumed. With false it keeps (-40, 10).
    tPointer<cMouseEvent> unrotated(new cMouseEvent(*e, true));
    EXPECT_EQ(unrotated->getLocation()->x, 10);
    EXPECT_EQ(unrotated->getLocation()->y, 40);
    EXPECT_FALSE(unrotated->isConsumed());
    tPointer<cMouseEvent> kept(new cMouseEvent(*e, false));
    EXPECT_EQ(kept->getLocation()->x, -40);
    kept->consume();
    EXPECT_TRUE(e->isConsumed());

    // Drawing locations of bottom-up components count from the bottom.
    setBounds(c.get(), 0, 0, 50, 100);
    tPointer<cMouseEvent> up(new cMouseEvent(c.get(), new zebMath::cPoint2<int>(10, 30), nullptr, c->getBounds(),
                                             cMouseEventType::MOVED.get(), nullptr, false, false, false, false, true));
    // The last flag marks the component as bottom-up, so y is counted from the height of 100: 100
    // - 30 = 70.
    EXPECT_EQ(up->getDrawingLocation()->y, 70);
    zebMath::cPoint2<int> moved(12, 31);
    tPointer<cMouseEvent> down(new cMouseEvent(*up, &moved, cMouseEventType::DRAGGED.get()));
    EXPECT_EQ(down->getType(), cMouseEventType::DRAGGED.get());
    EXPECT_EQ(down->getLocation()->x, 12);
    // The event must hold its own copy of the point, since the one passed in is a local variable
    // of this test.
    EXPECT_NE(down->getLocation(), &moved);

    // This constructor takes a scroll vector instead of type and button: the type is set to scroll
    // and the button stays null.
    tPointer<cMouseEvent> scroll(new cMouseEvent(c.get(), new zebMath::cPoint2<int>(1, 2), nullptr, c->getBounds(),
                                                 new zebMath::cVector2<float>(0, 1), false, false, false, false,
                                                 false, false, false, false));
    EXPECT_EQ(scroll->getType(), cMouseEventType::SCROLL.get());
    EXPECT_EQ(scroll->getButton(), nullptr);
    // No raw point was given above, so a copy that asks for it falls back to the plain location.
    tPointer<cMouseEvent> scrollCopy(new cMouseEvent(*scroll, true));
    EXPECT_EQ(scrollCopy->getLocation()->y, 2);

    // An event may lack a producer, and its text then says nullptr instead.
    tPointer<cMouseEvent> orphan(new cMouseEvent(nullptr, new zebMath::cPoint2<int>(0, 0), nullptr, c->getBounds(),
                                                 cMouseEventType::CLICKED.get(), nullptr, false, false, false, false,
                                                 false));
    EXPECT_EQ(orphan->toString().toStdString(), "Event from nullptr. Type: clicked");
    EXPECT_FALSE(cMouseEventType::isButtonEventType(cMouseEventType::PRESSED_AND_HELD.get()));
    EXPECT_FALSE(cMouseEventType::isButtonEventType(cMouseEventType::SCROLL.get()));
    // A drag counts both as a button event and as a motion event, so the two groups overlap.
    EXPECT_TRUE(cMouseEventType::isButtonEventType(cMouseEventType::DRAGGED.get()));
    EXPECT_TRUE(cMouseEventType::isMotionEventType(cMouseEventType::DRAGGED.get()));
}
