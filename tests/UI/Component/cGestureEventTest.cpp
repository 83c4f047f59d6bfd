/*
 * Checks how gesture events are delivered to listeners and what the events carry. A bare producer
 * is fed events by hand through fireGestureEvent(), and handlers write their names to a shared log
 * and answer with fixed bits, so order, stopping and combined result can all be read off. Further
 * tests cover the active mark shared between producers, claiming and forwarding, the gesture
 * insets, and how copying or rotating changes an event.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UI/Component/cGestureEvent.h"
#include "Utilities/support/MemoryPoolFixture.h"

using namespace zebUI;
using zebTypes::tPointer;

namespace {

// Reports no gesture input of its own, so the tests drive it with the events they fire.
class cView : public cGestureEventProducer
{
public:
    bool isGestureInputAvailable() override { return false; }
    void configureGestureInput(const zebCore::cObject*) override {}
};

class cHandler : public cGestureEventListener
{
public:
    // The log must outlive the handler, which keeps just the pointer. Distinct powers of two as
    // bits show in the combined result who was asked.
    cHandler(std::vector<std::string>* log, std::string name, unsigned bits, bool consumes = false, bool claims = false)
        : mLog(log)
        , mName(std::move(name))
        , mBits(bits)
        , mConsumes(consumes)
        , mClaims(claims)
    {
    }
    unsigned gestureEventOccurred(const cGestureEvent* e) override
    {
        // Logged before consuming, so the listener that stops the delivery is still on record.
        mLog->push_back(mName);
        if (mConsumes)
            const_cast<cGestureEvent*>(e)->consume();
        return mBits;
    }
    bool claimsGesture() override { return mClaims; }
    void gestureForwarded(const cGestureEvent*) override { mLog->push_back(mName + " forwarded"); }

private:
    std::vector<std::string>* mLog;
    std::string mName;
    unsigned mBits;
    bool mConsumes;
    bool mClaims;
};

using GestureEventTest = MemoryPoolFixture;
using S = std::vector<std::string>;

} // namespace

TEST_F(GestureEventTest, ABeginMarksItsProducerActiveAndClearsTheLastOne)
{
    tPointer<cView> first(new cView()), second(new cView());
    first->fireGestureEvent(cGestureEvent::createBegin(first.get(), 2, 0, 0));
    EXPECT_TRUE(first->getGestureActive()->get());
    // A begin on one producer clears the mark of the one that began last, so the two views are not
    // active together.
    second->fireGestureEvent(cGestureEvent::createBegin(second.get(), 2, 0, 0));
    EXPECT_FALSE(first->getGestureActive()->get());
    EXPECT_TRUE(second->getGestureActive()->get());
    // A repeated begin from the producer that is already active must not clear its own mark.
    second->fireGestureEvent(cGestureEvent::createBegin(second.get(), 2, 0, 0));
    EXPECT_TRUE(second->getGestureActive()->get());
    second->fireGestureEvent(cGestureEvent::createEnd(second.get(), 2, 0, 0));
    // An end does not clear the mark; here it goes when another producer begins.
    EXPECT_TRUE(second->getGestureActive()->get());
    // A producer that went is forgotten.
    second = nullptr;
    zebCore::cMemoryManager::getInstance()->recyclePool();
    // This begin would clear the mark of the last producer, which no longer exists, so it must not
    // be reached through a stale pointer.
    first->fireGestureEvent(cGestureEvent::createBegin(first.get(), 1, 0, 0));
    EXPECT_TRUE(first->getGestureActive()->get());
}

TEST_F(GestureEventTest, DeliveryCombinesBitsUntilAListenerConsumes)
{
    tPointer<cView> view(new cView());
    S log;
    cHandler a(&log, "a", 1), b(&log, "b", 4, true), c(&log, "c", 8), front(&log, "front", 16);
    view->addGestureEventListener(&a);
    view->addGestureEventListener(&b);
    view->addGestureEventListener(&c);
    // The true puts this listener ahead of those already added.
    view->addGestureEventListener(&front, true);
    // The result is 16 | 1 | 4 = 21. The bits of the consuming listener still count, while the 8
    // of the one behind it is lacking because it was never called.
    EXPECT_EQ(view->fireGestureEvent(cGestureEvent::createTap(view.get(), 1, 1)), 16u | 1u | 4u);
    EXPECT_EQ(log, (S{"front", "a", "b"}));
    view->disableGestureEvents();
    EXPECT_EQ(view->fireGestureEvent(cGestureEvent::createTap(view.get(), 1, 1)), 0u);
}

TEST_F(GestureEventTest, ClaimingAndForwarding)
{
    tPointer<cView> view(new cView());
    S log;
    // Nothing has claimed a gesture yet, so this call has no target and leaves the log empty.
    view->forwardToCurrentListener(nullptr);
    cHandler no(&log, "no", 0), yes(&log, "yes", 0, false, true);
    view->addGestureEventListener(&no);
    EXPECT_FALSE(view->claimGesture());
    view->addGestureEventListener(&yes);
    // The listener that claims becomes the current one, and the forwarded event goes to it alone.
    EXPECT_TRUE(view->claimGesture());
    view->forwardToCurrentListener(nullptr);
    EXPECT_EQ(log, (S{"yes forwarded"}));
}

TEST_F(GestureEventTest, InsetsAnswerOnlyWhenOneIsPositive)
{
    tPointer<cView> view(new cView());
    // Started at 9 to show that the outputs are written, here with zeros, even when the answer is
    // false.
    float a = 9, b = 9, c = 9, d = 9;
    EXPECT_FALSE(view->getGestureInsets(a, b, c, d));
    EXPECT_EQ(a + b + c + d, 0);
    view->setGestureInsets(-1, -2, -3, -4);
    EXPECT_FALSE(view->getGestureInsets(a, b, c, d));
    // One positive side is enough for a true answer, and the negative sides come back as they were
    // set, not clamped to 0.
    view->setGestureInsets(-1, -2, -3, 4);
    EXPECT_TRUE(view->getGestureInsets(a, b, c, d));
    EXPECT_EQ(a, -1);
    EXPECT_EQ(d, 4);
    view->setGestureInsetsLocked(true);
    // Ignored while the insets are locked, so the first value stays -1. Clearing below works in
    // spite of the lock.
    view->setGestureInsets(5, 5, 5, 5);
    view->getGestureInsets(a, b, c, d);
    EXPECT_EQ(a, -1);
    view->clearGestureInsets();
    EXPECT_FALSE(view->getGestureInsets(a, b, c, d));
}

TEST_F(GestureEventTest, DirectionsCopiesAndRotatedComplexGestures)
{
    // The larger absolute value decides: 3 over 2 is horizontal. A tie has no direction, nor has
    // NAN, for which comparisons by size are false.
    EXPECT_EQ(cGestureScrollDirection::getDirection(-3, 2), cGestureScrollDirection::HORIZONTAL.get());
    EXPECT_EQ(cGestureScrollDirection::getDirection(2, -2), nullptr);
    EXPECT_EQ(cGestureScrollDirection::getDirection(NAN, 1), nullptr);

    tPointer<cGestureEvent> tap(cGestureEvent::createTap(nullptr, 3, 4));
    // Without a rotation both getters return the same point object. A copy has two separate ones.
    EXPECT_EQ(tap->getLocation(), tap->getRawLocation());
    tap->setResultCode(2);
    tap->consume();
    tPointer<cGestureEvent> copy(new cGestureEvent(*tap));
    EXPECT_NE(copy->getLocation(), copy->getRawLocation());
    EXPECT_EQ(copy->getLocation()->x, 3);
    // The result code 2 is not carried over and the copy starts at -1, whereas the consumed state
    // is copied.
    EXPECT_EQ(copy->getResultCode(), -1);
    EXPECT_TRUE(copy->isConsumed());
    EXPECT_EQ(tap->toString().toStdString(), "Event from nullptr. Type: tap");

    zebMath::cVector2<float> v(1, 2);
    tPointer<cGestureEvent> complex(cGestureEvent::createComplex(
        nullptr, 2, 5, 100, 10, 20, 1.5f, 0.5f, 0.25f, &v, nullptr, nullptr,
        cGestureScrollDirection::HORIZONTAL.get(), cNinetyDegreeRotation::NINETY_DEGREES.get()));
    // At 90 degrees a point (x, y) becomes (-y, x), so (10, 20) turns into (-20, 10). The raw
    // location keeps the values passed in.
    EXPECT_EQ(complex->getLocation()->x, -20);
    EXPECT_EQ(complex->getLocation()->y, 10);
    EXPECT_EQ(complex->getRawLocation()->x, 10);
    // Vectors take the rotation's vector rule: (x, y) becomes (y, -x) at 90 degrees.
    EXPECT_EQ(complex->getVector1()->x, 2);
    EXPECT_EQ(complex->getVector1()->y, -1);
    EXPECT_EQ(complex->getVector2(), nullptr);
    // A quarter turn also swaps the scroll direction, while plain values such as the 100 below
    // pass through unchanged.
    EXPECT_EQ(complex->getScrollDirection(), cGestureScrollDirection::VERTICAL.get());
    EXPECT_EQ(complex->getValue2(), 100);
}
