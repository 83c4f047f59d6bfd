/*
 * Checks the rectangle classes by driving real objects and comparing their values, or the order of
 * their events, with expected ones. Small listeners write what they hear into string vectors, so a
 * test can compare a whole event sequence at once. The tests run from plain rectangles, through
 * listeners and size limits, to controllers that derive one size from another plus an inset. They
 * share no state except the memory pool, which the fixture recycles around each test. Many objects
 * are made with new and have no matching delete here, since their lifetime is tied to that pool
 * and to reference counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>
#include <vector>

#include "Core/Values/cBoolean.h"
#include "Core/Objects/cMemoryManager.h"
#include "Math/Rectangles/cBoundedRectangle.h"
#include "Math/Rectangles/cBoundedRectangleListener.h"
#include "Math/Rectangles/cInsetOutsetController.h"
#include "Math/Rectangles/cOutsetController.h"
#include "Math/Rectangles/cRectangle.h"
#include "Math/Rectangles/cRectangleListener.h"
#include "Math/support/EventRecorder.h"

using namespace zebMath;
using zebCore::cModifiableChangeEvent;
using zebCore::cPropertyChangeEvent;
using zebMathTest::cRecorder;

namespace {

// Recycling on both sides keeps pooled objects from one test out of the next: the first call
// clears what ran before the fixture, the second what the test body created.
class RectangleTest : public ::testing::Test
{
protected:
    void SetUp() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
    void TearDown() override { zebCore::cMemoryManager::getInstance()->recyclePool(); }
};

// Copies the components into a vector, so that one assertion compares the whole tuple and a
// failure prints both sides. The copy is a snapshot and does not follow later changes of the
// tuple.
std::vector<int> valuesOf(const cTuple<int>* tuple)
{
    return std::vector<int>(tuple->getValues(), tuple->getValues() + tuple->getSize());
}

// Writes one line per property change into a shared, ordered log.
class cOrderLog : public zebCore::cPropertyChangeListener
{
public:
    // The log is borrowed and must outlive this listener. Several listeners write to the same
    // vector, which is what makes the order between different properties visible.
    cOrderLog(std::vector<std::string>* log, std::string name)
        : mLog(log)
        , mName(std::move(name))
    {
    }
    // The source is turned into text during the notification, so an entry holds the value at that
    // moment. That is how a flag that goes up and down again leaves both "changing true" and
    // "changing false" in the log.
    void propertyChange(cPropertyChangeEvent* event) override
    {
        mLog->push_back(mName + " " + event->getSource()->toString().toStdString());
    }

private:
    std::vector<std::string>* mLog;
    std::string mName;
};

// A rectangle adapter that logs every hook it gets.
class cHookLog : public cBoundedRectangleListener<int>
{
public:
    void locationChanged(cPropertyChangeEvent*) override { calls.push_back("locationChanged"); }
    // The "changing" hooks run before the value is set. They return false so that the change goes
    // ahead; the matching "changed" hook can then follow in the log.
    bool locationChanging(cModifiableChangeEvent*) override
    {
        calls.push_back("locationChanging");
        return false;
    }
    void sizeChanged(cPropertyChangeEvent*) override { calls.push_back("sizeChanged"); }
    bool sizeChanging(cModifiableChangeEvent*) override
    {
        calls.push_back("sizeChanging");
        return false;
    }
    void changingChanged(cPropertyChangeEvent*) override { calls.push_back("changingChanged"); }
    void minimumSizeChanged(cPropertyChangeEvent*) override { calls.push_back("minimumSizeChanged"); }
    bool minimumSizeChanging(cModifiableChangeEvent*) override
    {
        calls.push_back("minimumSizeChanging");
        return false;
    }
    void maximumSizeChanged(cPropertyChangeEvent*) override { calls.push_back("maximumSizeChanged"); }
    void preferredSizeChanged(cPropertyChangeEvent*) override { calls.push_back("preferredSizeChanged"); }
    bool preferredSizeChanging(cModifiableChangeEvent*) override
    {
        calls.push_back("preferredSizeChanging");
        return false;
    }

    using cBoundedRectangleListener<int>::setListenerBits;
    // Public so that a test can compare the sequence and clear it between two phases.
    std::vector<std::string> calls;
};

// Passes both components in one setValues call, so listeners see one change of the pair. Two
// setValue calls would notify twice and expose a half-updated size.
void setSize(cDimension2<int>* dimension, int width, int height)
{
    const int values[2] = {width, height};
    dimension->setValues(values, 2);
}

} // namespace

// --- cRectangle -------------------------------------------------------------------------

TEST_F(RectangleTest, ConstructionTextAndEquality)
{
    cRectangle<int> empty;
    EXPECT_EQ(valuesOf(empty.getLocation()), (std::vector<int>{0, 0}));
    EXPECT_EQ(valuesOf(empty.getSize()), (std::vector<int>{0, 0}));
    EXPECT_FALSE(empty.getChanging()->get());

    cRectangle<int> r(1, 2, 3, 4);
    EXPECT_EQ(r.toString().toStdString(), "Location ( 1, 2 )\nSize ( 3, 4 )");
    cRectangle<float> f;
    f.setBounds(0.5f, 0, 2, 1);
    EXPECT_EQ(f.toString().toStdString(), "Location ( 0.500000, 0.000000 )\nSize ( 2.000000, 1.000000 )");

    cRectangle<int> same(1, 2, 3, 4);
    cRectangle<int> other(1, 2, 3, 5);
    EXPECT_TRUE(r.equalsObject(&same));
    EXPECT_FALSE(r.equalsObject(&other));
    // A tuple is a different kind of object, so the comparison has to give false instead of
    // reading it as a rectangle. The null case below likewise gives false.
    EXPECT_FALSE(r.equalsObject(r.getLocation()));
    EXPECT_FALSE(r.equalsObject(nullptr));
    EXPECT_EQ(cRectangle<int>::LOCATION_PROPERTY->getName().toStdString(), "location");
    EXPECT_EQ(cRectangle<int>::SIZE_PROPERTY->getName().toStdString(), "size");
}

// Starting from (1, 2, 3, 4), each case changes neither part, one part or both. The changing flag
// is raised only when both parts differ; a single tuple change is logged without it.
TEST_F(RectangleTest, SetBoundsChangesOnlyWhatDiffers)
{
    struct sCase
    {
        const char* name;
        int bounds[4];
        std::vector<std::string> expected;
    };
    const sCase cases[] = {
        {"size only", {1, 2, 30, 40}, {"size ( 30, 40 )"}},
        {"location only", {10, 20, 3, 4}, {"location ( 10, 20 )"}},
        {"nothing", {1, 2, 3, 4}, {}},
        // Both: changing goes up before either tuple changes and down after both.
        {"both",
         {10, 20, 30, 40},
         {"changing true", "location ( 10, 20 )", "size ( 30, 40 )", "changing false"}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rectangle and log for each case, so no case starts from the bounds the previous
        // one left.
        cRectangle<int> r(1, 2, 3, 4);
        std::vector<std::string> log;
        cOrderLog location(&log, "location"), size(&log, "size"), changing(&log, "changing");
        r.getLocation()->addPropertyChangeListener(&location);
        r.getSize()->addPropertyChangeListener(&size);
        r.getChanging()->addPropertyChangeListener(&changing);
        // True is expected in the "nothing" case as well: the result says that the rectangle has
        // the requested bounds, not that something changed.
        EXPECT_TRUE(r.setBounds(c.bounds[0], c.bounds[1], c.bounds[2], c.bounds[3]));
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(valuesOf(r.getLocation()), (std::vector<int>{c.bounds[0], c.bounds[1]}));
        EXPECT_EQ(valuesOf(r.getSize()), (std::vector<int>{c.bounds[2], c.bounds[3]}));
        EXPECT_FALSE(r.getChanging()->get());
    }
}

// The location is set before the size and is not rolled back when the size is refused. After false
// the rectangle can therefore be half updated: here (5, 6) is taken while the size stays (3, 4).
// The changing flag must still come down, or listeners would wait for an end that never arrives.
TEST_F(RectangleTest, SetBoundsReportsARefusedChange)
{
    cRectangle<int> r(1, 2, 3, 4);
    cRecorder recorder;
    recorder.listenTo(r.getSize());
    recorder.veto = true;
    EXPECT_FALSE(r.setBounds(5, 6, 7, 8));
    EXPECT_EQ(valuesOf(r.getLocation()), (std::vector<int>{5, 6}));
    EXPECT_EQ(valuesOf(r.getSize()), (std::vector<int>{3, 4}));
    EXPECT_FALSE(r.getChanging()->get());
}

// --- cRectangleListener -----------------------------------------------------------------

TEST_F(RectangleTest, ListenerDispatchesBySubscriptionBits)
{
    struct sCase
    {
        const char* name;
        int bits;
        std::vector<std::string> expected;
    };
    using L = cRectangleListener<int>;
    const sCase cases[] = {
        {"none", 0, {}},
        {"location changed", L::LOCATION_CHANGED, {"locationChanged"}},
        {"location changing", L::LOCATION_CHANGING, {"locationChanging"}},
        {"size changed", L::SIZE_CHANGED, {"sizeChanged"}},
        {"size changing", L::SIZE_CHANGING, {"sizeChanging"}},
        {"changing", L::CHANGING_CHANGED, {"changingChanged", "changingChanged"}},
        {"all",
         L::LOCATION_CHANGED | L::LOCATION_CHANGING | L::SIZE_CHANGED | L::SIZE_CHANGING | L::CHANGING_CHANGED,
         {"changingChanged", "locationChanging", "locationChanged", "sizeChanging", "sizeChanged", "changingChanged"}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* r = new cRectangle<int>(0, 0, 1, 1);
        cHookLog hooks;
        hooks.setListenerBits(c.bits, true);
        hooks.setRectangle(r);
        // Both parts differ from (0, 0, 1, 1), which is needed for the changing flag to move at
        // all.
        r->setBounds(5, 5, 6, 6);
        EXPECT_EQ(hooks.calls, c.expected);
        // Stopping: nothing more.
        hooks.calls.clear();
        // Null detaches the adapter; its subscription bits are left as they are.
        hooks.setRectangle(nullptr);
        r->setBounds(7, 7, 8, 8);
        EXPECT_TRUE(hooks.calls.empty());
    }
}

// Here the rectangle is attached first and the subscriptions are switched afterwards, so each
// switch has to register or remove listeners on the rectangle already held. The writes use a new
// number each time, because setting an equal value would not count as a change.
TEST_F(RectangleTest, EnablingASubscriptionTakesEffectAtOnce)
{
    auto* r = new cRectangle<int>();
    cHookLog hooks;
    hooks.setRectangle(r);
    r->getLocation()->setValue(0, 1);
    // Attached but with no bit set, the adapter stays silent.
    EXPECT_TRUE(hooks.calls.empty());
    hooks.setLocationListenerEnabled(true);
    r->getLocation()->setValue(0, 2);
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"locationChanged"}));
    hooks.setLocationListenerEnabled(false);
    hooks.setSizeListenerEnabled(true);
    r->getLocation()->setValue(0, 3);
    r->getSize()->setValue(0, 3);
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"locationChanged", "sizeChanged"}));
    // Disabling the location cleared its bit, so only the size bit is left in the mask.
    EXPECT_EQ(hooks.getListenerMask(), cRectangleListener<int>::SIZE_CHANGED);
}

TEST_F(RectangleTest, ListenerLetsGoOfARectangleThatIsDestroyed)
{
    auto* r = new cRectangle<int>();
    // This reference keeps the rectangle alive when the pool is recycled below, which leaves the
    // release as the call that destroys it.
    r->retain();
    cHookLog hooks;
    hooks.setSizeListenerEnabled(true);
    hooks.setRectangle(r);
    // Holds a counted reference to the size, so that it outlives its rectangle and can show
    // whether the adapter is still registered on it.
    zebTypes::tPointer<cDimension2<int>> size(r->getSize());
    zebCore::cMemoryManager::getInstance()->recyclePool();
    r->release();
    // The adapter must have dropped its pointer by itself; nobody called setRectangle(nullptr).
    EXPECT_EQ(hooks.getRectangle(), nullptr);
    // The size lives on; the adapter no longer hears it.
    size->setValue(0, 9);
    EXPECT_TRUE(hooks.calls.empty());
    EXPECT_FALSE(size->hasChangeListeners());

    // A rectangle that is not counted tells its end from its last destructor.
    {
        cBoundedRectangle<int> onStack(0, 0, 5, 5);
        // The size subscription from above is still on, as losing the rectangle does not reset the
        // bits. With this one added, both a base class property and one of the bounded class have
        // to be let go.
        hooks.setMinimumSizeListenerEnabled(true);
        hooks.setRectangle(&onStack);
        onStack.getSize()->setValue(0, 6);
        EXPECT_EQ(hooks.calls, (std::vector<std::string>{"sizeChanged"}));
    }
    // The block has ended and the rectangle is gone, so any pointer other than null would dangle.
    EXPECT_EQ(hooks.getRectangle(), nullptr);
}

// Size hooks are left unsubscribed, so the log holds only the three limiting sizes, although the
// new minimum of (1, 1) also affects the size.
TEST_F(RectangleTest, BoundedListenerFollowsTheBoundSizes)
{
    auto* r = new cBoundedRectangle<int>();
    cHookLog hooks;
    hooks.setMinimumSizeListenerEnabled(true);
    hooks.setMaximumSizeListenerEnabled(true);
    hooks.setPreferredSizeListenerEnabled(true);
    hooks.setListenerBits(cBoundedRectangleListener<int>::MINIMUM_SIZE_CHANGING, true);
    hooks.setRectangle(r);
    setSize(r->getMinimumSize(), 1, 1);
    setSize(r->getMaximumSize(), 100, 100);
    setSize(r->getPreferredSize(), 50, 50);
    // The new minimum first raises the preferred size (the rectangle's own listener was
    // registered before the adapter's).
    EXPECT_EQ(hooks.calls,
              (std::vector<std::string>{"minimumSizeChanging", "preferredSizeChanged", "minimumSizeChanged",
                                        "maximumSizeChanged", "preferredSizeChanged"}));
    hooks.calls.clear();
    hooks.setRectangle(nullptr);
    setSize(r->getMinimumSize(), 2, 2);
    EXPECT_TRUE(hooks.calls.empty());
}

// --- cBoundedRectangle ------------------------------------------------------------------

TEST_F(RectangleTest, BoundedRectangleDefaultsAndProperties)
{
    cBoundedRectangle<int> r;
    // The widest possible limit: a new rectangle is not held back by its maximum until one is set.
    EXPECT_EQ(valuesOf(r.getMaximumSize()), (std::vector<int>{INT_MAX, INT_MAX}));
    EXPECT_EQ(valuesOf(r.getMinimumSize()), (std::vector<int>{0, 0}));
    EXPECT_EQ(valuesOf(r.getPreferredSize()), (std::vector<int>{0, 0}));
    EXPECT_EQ(cBoundedRectangle<int>::MINIMUM_SIZE_PROPERTY->getName().toStdString(), "minimum size");
    EXPECT_EQ(cBoundedRectangle<int>::MAXIMUM_SIZE_PROPERTY->getName().toStdString(), "maximum size");
    EXPECT_EQ(cBoundedRectangle<int>::PREFERRED_SIZE_PROPERTY->getName().toStdString(), "preferred size");
    EXPECT_TRUE(cBoundedRectangle<int>::ZEB_CLASS->isKindOf(cRectangle<int>::ZEB_CLASS));
}

// Each component is clamped by itself. With limits (10, 10) and (100, 100), a proposed (5, 500)
// becomes (10, 100): the width is raised while the height is cut.
TEST_F(RectangleTest, SizeIsClampedBetweenMinimumAndMaximum)
{
    struct sCase
    {
        const char* name;
        int minimum[2];
        int maximum[2];
        int proposed[2];
        int expected[2];
    };
    const sCase cases[] = {
        {"below the minimum in one component", {10, 10}, {INT_MAX, INT_MAX}, {5, 20}, {10, 20}},
        {"inside", {10, 10}, {100, 100}, {50, 60}, {50, 60}},
        {"above the maximum", {10, 10}, {100, 100}, {500, 60}, {100, 60}},
        {"both ways", {10, 10}, {100, 100}, {5, 500}, {10, 100}},
        {"at the bounds", {10, 10}, {100, 100}, {10, 100}, {10, 100}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        cBoundedRectangle<int> r;
        setSize(r.getMaximumSize(), c.maximum[0], c.maximum[1]);
        setSize(r.getMinimumSize(), c.minimum[0], c.minimum[1]);
        setSize(r.getSize(), c.proposed[0], c.proposed[1]);
        EXPECT_EQ(valuesOf(r.getSize()), (std::vector<int>{c.expected[0], c.expected[1]}));
        // The preferred size is clamped the same way.
        setSize(r.getPreferredSize(), c.proposed[0], c.proposed[1]);
        EXPECT_EQ(valuesOf(r.getPreferredSize()), (std::vector<int>{c.expected[0], c.expected[1]}));
        // One component at a time too.
        r.getSize()->setValue(0, c.proposed[0]);
        // The width already had the clamped value, and writing the raw number again must not get
        // past the limit: 500 ends at 100 once more.
        EXPECT_EQ(r.getSize()->x, c.expected[0]);
    }
}

TEST_F(RectangleTest, ClampingMatchesAnIndependentClampOnRandomInput)
{
    // A fixed seed gives the same sequence on every run, so a failure can be repeated.
    std::mt19937 random(13);
    // The range reaches below zero because negative sizes and limits are accepted and clamped like
    // others.
    std::uniform_int_distribution<int> value(-50, 200);
    for (int n = 0; n < 200; ++n) {
        int lo[2] = {value(random), value(random)};
        int hi[2] = {value(random), value(random)};
        // std::clamp requires the low bound not to exceed the high one. Ordered limits also keep
        // the rectangle from adjusting one limit to fit the other, which would make its limits
        // differ from lo and hi.
        for (int k = 0; k < 2; ++k)
            if (lo[k] > hi[k])
                std::swap(lo[k], hi[k]);
        const int proposed[2] = {value(random), value(random)};
        cBoundedRectangle<int> r;
        setSize(r.getMinimumSize(), lo[0], lo[1]);
        setSize(r.getMaximumSize(), hi[0], hi[1]);
        setSize(r.getSize(), proposed[0], proposed[1]);
        EXPECT_EQ(r.getSize()->x, std::clamp(proposed[0], lo[0], hi[0]));
        EXPECT_EQ(r.getSize()->y, std::clamp(proposed[1], lo[1], hi[1]));
    }
}

// The limit set last wins. A minimum of (10, 7) against a maximum of (8, 8) lifts only the
// maximum's width, giving (10, 8). The size (5, 5) and preferred size (6, 6) are below the new
// minimum in both components and are pulled up to (10, 7).
TEST_F(RectangleTest, MinimumAboveTheMaximumRaisesTheMaximum)
{
    cBoundedRectangle<int> r(0, 0, 5, 5);
    setSize(r.getMaximumSize(), 8, 8);
    setSize(r.getPreferredSize(), 6, 6);
    setSize(r.getMinimumSize(), 10, 7);
    EXPECT_EQ(valuesOf(r.getMinimumSize()), (std::vector<int>{10, 7}));
    EXPECT_EQ(valuesOf(r.getMaximumSize()), (std::vector<int>{10, 8}));
    EXPECT_EQ(valuesOf(r.getSize()), (std::vector<int>{10, 7}));
    EXPECT_EQ(valuesOf(r.getPreferredSize()), (std::vector<int>{10, 7}));
}

// The mirror case: a maximum of (8, 30) pulls the minimum down from (10, 10) to (8, 10), again
// only in the component that conflicts. The size and the preferred size are cut to (8, 30).
TEST_F(RectangleTest, MaximumBelowTheMinimumLowersTheMinimum)
{
    cBoundedRectangle<int> r(0, 0, 50, 50);
    setSize(r.getMinimumSize(), 10, 10);
    setSize(r.getPreferredSize(), 40, 40);
    setSize(r.getMaximumSize(), 8, 30);
    EXPECT_EQ(valuesOf(r.getMaximumSize()), (std::vector<int>{8, 30}));
    EXPECT_EQ(valuesOf(r.getMinimumSize()), (std::vector<int>{8, 10}));
    EXPECT_EQ(valuesOf(r.getSize()), (std::vector<int>{8, 30}));
    EXPECT_EQ(valuesOf(r.getPreferredSize()), (std::vector<int>{8, 30}));
    // Then a size below the minimum.
    setSize(r.getSize(), 5, 20);
    EXPECT_EQ(valuesOf(r.getSize()), (std::vector<int>{8, 20}));
}

// With contradictory limits a size cannot satisfy both, so the outcome has to be fixed. The width
// 5 ends at 8, neither left alone nor raised to 10, and the height 20 is cut to 8.
TEST_F(RectangleTest, MaximumWinsWhenAVetoLeftTheMinimumAboveIt)
{
    cBoundedRectangle<int> r;
    setSize(r.getMaximumSize(), 8, 8);
    // Refuse every change of the maximum, so raising the minimum cannot raise it.
    cRecorder recorder;
    // Registered only after the maximum is set to (8, 8); with the veto already active that setup
    // step would be refused too.
    r.getMaximumSize()->addVetoableChangeListener(&recorder);
    recorder.veto = true;
    setSize(r.getMinimumSize(), 10, 10);
    EXPECT_EQ(valuesOf(r.getMaximumSize()), (std::vector<int>{8, 8}));
    // The size settles at the maximum (the clamp does not loop).
    setSize(r.getSize(), 5, 20);
    EXPECT_EQ(valuesOf(r.getSize()), (std::vector<int>{8, 8}));
}

// False does not mean that nothing happened. The location is taken and the width 300 is cut to
// 100; the result only tells that the final bounds are not the requested ones.
TEST_F(RectangleTest, SetBoundsOnABoundedRectangleIsClamped)
{
    cBoundedRectangle<int> r;
    setSize(r.getMaximumSize(), 100, 100);
    EXPECT_FALSE(r.setBounds(1, 2, 300, 50));
    EXPECT_EQ(valuesOf(r.getLocation()), (std::vector<int>{1, 2}));
    EXPECT_EQ(valuesOf(r.getSize()), (std::vector<int>{100, 50}));
}

// --- controllers ------------------------------------------------------------------------

TEST_F(RectangleTest, InsetControllerPlacesTheInnerRectangle)
{
    auto* controller = new cInsetOutsetController<int>();
    auto* outer = new cBoundedRectangle<int>(10, 10, 100, 50);
    auto* inner = new cBoundedRectangle<int>();
    auto* inset = new cInset<int>(1, 2, 3, 4);
    controller->setOutsetRectangle(outer);
    controller->setInsetRectangle(inner);
    // Before an inset is set, the outer size is passed on unchanged.
    EXPECT_EQ(valuesOf(inner->getSize()), (std::vector<int>{100, 50}));
    controller->setInset(inset);
    EXPECT_EQ(valuesOf(inner->getLocation()), (std::vector<int>{1, 2}));
    EXPECT_EQ(valuesOf(inner->getSize()), (std::vector<int>{96, 44}));
    // The limits shrink by the same totals, 4 and 6. If they did not, the inner limits could hold
    // back a size that is valid for the outer rectangle.
    EXPECT_EQ(valuesOf(inner->getMaximumSize()), (std::vector<int>{INT_MAX - 4, INT_MAX - 6}));
    // The default minimum of zero becomes negative; it is not cut off at zero.
    EXPECT_EQ(valuesOf(inner->getMinimumSize()), (std::vector<int>{-4, -6}));

    // The outer size, its bounds and the inset are followed.
    setSize(outer->getSize(), 200, 100);
    EXPECT_EQ(valuesOf(inner->getSize()), (std::vector<int>{196, 94}));
    setSize(outer->getMinimumSize(), 20, 20);
    EXPECT_EQ(valuesOf(inner->getMinimumSize()), (std::vector<int>{16, 14}));
    setSize(outer->getMaximumSize(), 300, 300);
    EXPECT_EQ(valuesOf(inner->getMaximumSize()), (std::vector<int>{296, 294}));
    // Index 0 counts for both the horizontal position and the width: the location becomes 11 and
    // the width 200 - 11 - 3 = 186.
    inset->setValue(0, 11);
    EXPECT_EQ(valuesOf(inner->getLocation()), (std::vector<int>{11, 2}));
    EXPECT_EQ(valuesOf(inner->getSize()), (std::vector<int>{186, 94}));
    // Moving the outer rectangle does not move the inner one.
    outer->getLocation()->setValue(0, 99);
    EXPECT_EQ(valuesOf(inner->getLocation()), (std::vector<int>{11, 2}));

    // Without an inset the inner rectangle takes the outer sizes; its location stays.
    controller->setInset(nullptr);
    EXPECT_EQ(valuesOf(inner->getSize()), (std::vector<int>{200, 100}));
    EXPECT_EQ(valuesOf(inner->getMaximumSize()), (std::vector<int>{300, 300}));
    EXPECT_EQ(valuesOf(inner->getMinimumSize()), (std::vector<int>{20, 20}));
    EXPECT_EQ(valuesOf(inner->getLocation()), (std::vector<int>{11, 2}));
    // The removed inset is still a live object, so this write proves that the controller stopped
    // listening to it.
    inset->setValue(0, 50);
    EXPECT_EQ(valuesOf(inner->getLocation()), (std::vector<int>{11, 2}));
}

TEST_F(RectangleTest, InsetControllerSaturatesAndIgnoresMissingMembers)
{
    auto* controller = new cInsetOutsetController<int>();
    auto* inner = new cBoundedRectangle<int>(0, 0, 7, 7);
    controller->setInsetRectangle(inner);
    controller->setInset(new cInset<int>(-10, 0, -10, 0));
    // With no outer rectangle there is nothing to derive from, so the inner one keeps its own size
    // and the inset has no effect yet.
    EXPECT_EQ(valuesOf(inner->getSize()), (std::vector<int>{7, 7}));
    auto* outer = new cBoundedRectangle<int>(0, 0, 10, 10);
    controller->setOutsetRectangle(outer);
    // Negative insets grow the inner rectangle; the maximum stops at the int limit.
    EXPECT_EQ(valuesOf(inner->getSize()), (std::vector<int>{30, 10}));
    // Subtracting -20 from INT_MAX would overflow, so the width limit has to stop there instead of
    // wrapping to a negative maximum.
    EXPECT_EQ(valuesOf(inner->getMaximumSize()), (std::vector<int>{INT_MAX, INT_MAX}));
    // A new outer rectangle is followed instead of the old one.
    auto* other = new cBoundedRectangle<int>(0, 0, 40, 40);
    controller->setOutsetRectangle(other);
    EXPECT_EQ(valuesOf(inner->getSize()), (std::vector<int>{60, 40}));
    // Shrinking the replaced rectangle would show up in the inner size if its listener were still
    // registered.
    setSize(outer->getSize(), 1, 1);
    EXPECT_EQ(valuesOf(inner->getSize()), (std::vector<int>{60, 40}));
}

// The output is the input plus the insets of both sides: 10 + 1 + 3 = 14 and 20 + 2 + 4 = 26. In
// the "inset sum saturates" case the two insets overflow before the input of 0 is added, so that
// sum must saturate as well as the final one.
TEST_F(RectangleTest, OutsetControllerAddsTheInsetTotals)
{
    struct sCase
    {
        const char* name;
        int input[2];
        int inset[4];
        int expected[2];
    };
    const sCase cases[] = {
        {"plain", {10, 20}, {1, 2, 3, 4}, {14, 26}},
        {"negative insets", {10, 20}, {-1, -2, -3, -4}, {6, 14}},
        {"saturates up", {INT_MAX - 1, 0}, {1, 0, 1, 0}, {INT_MAX, 0}},
        {"inset sum saturates", {0, 5}, {INT_MAX, 0, INT_MAX, 0}, {INT_MAX, 5}},
        {"saturates down", {INT_MIN + 1, 0}, {-1, 0, -1, 0}, {INT_MIN, 0}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* controller = new cOutsetController<int>();
        auto* input = new cDimension2<int>(c.input[0], c.input[1]);
        auto* output = new cDimension2<int>();
        controller->setInputDimension(input);
        controller->setOutputDimension(output);
        // Without an inset the output simply equals the input.
        EXPECT_EQ(valuesOf(output), (std::vector<int>{c.input[0], c.input[1]}));
        controller->setInset(new cInset<int>(c.inset[0], c.inset[1], c.inset[2], c.inset[3]));
        EXPECT_EQ(valuesOf(output), (std::vector<int>{c.expected[0], c.expected[1]}));
    }
}

// The members are set in a different order here, with the input last, to show that the result does
// not depend on which one arrives first.
TEST_F(RectangleTest, OutsetControllerFollowsInputAndInset)
{
    auto* controller = new cOutsetController<int>();
    auto* input = new cDimension2<int>(10, 10);
    auto* output = new cDimension2<int>();
    auto* inset = new cInset<int>(1, 1, 1, 1);
    controller->setInset(inset);
    controller->setOutputDimension(output);
    // An inset alone does not produce a size: the output keeps (0, 0) until there is an input.
    EXPECT_EQ(valuesOf(output), (std::vector<int>{0, 0}));
    controller->setInputDimension(input);
    EXPECT_EQ(valuesOf(output), (std::vector<int>{12, 12}));
    input->setValue(1, 20);
    EXPECT_EQ(valuesOf(output), (std::vector<int>{12, 22}));
    inset->setValue(3, 5);
    // Index 3 belongs to the height: 20 + 1 + 5 = 26, while the width stays at 12.
    EXPECT_EQ(valuesOf(output), (std::vector<int>{12, 26}));
    // A replaced input is no longer followed.
    auto* next = new cDimension2<int>(1, 1);
    controller->setInputDimension(next);
    // The current inset of (1, 1, 1, 5) is applied to the new input at once: 1 + 2 = 3 and 1 + 6 =
    // 7.
    EXPECT_EQ(valuesOf(output), (std::vector<int>{3, 7}));
    input->setValue(0, 100);
    EXPECT_EQ(valuesOf(output), (std::vector<int>{3, 7}));
}
