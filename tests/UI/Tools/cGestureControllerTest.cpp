/*
 * Checks how a gesture controller passes a view's gestures on to its overridable handlers. A test
 * attaches probe controllers to a view, fires a tap, and compares the combined answer and the
 * shared log with what the enabled flag and the listener order should give. Ordinary gestures obey
 * the enabled flag unless the controller was built to ignore it, whereas claiming a target and
 * receiving targeted calls do not depend on it.
 */
#include <gtest/gtest.h>

#include "UI/Tools/cGestureController.h"
#include "UI/support/ToolTestSupport.h"

using namespace toolTest;
using namespace zebUI;

namespace {

// Records each call under its own name and replies with whatever the test has put into its public
// fields. Several probes write into one log, so the log shows the order between controllers as
// well. The log is borrowed and has to outlive the probe.
class cProbeGestureController : public cGestureController
{
public:
    cProbeGestureController(std::vector<std::string>* log, const char* name, bool ignoreEnabled = false)
        : cGestureController(ignoreEnabled)
        , mLog(log)
        , mName(name)
    {
    }
    unsigned handleGestureEvent(const cGestureEvent*) override
    {
        mLog->push_back(mName + " gesture");
        return answer;
    }
    bool claimsGestureTarget() override
    {
        mLog->push_back(mName + " claim?");
        return claims;
    }
    void targetedGestureCall(const cGestureEvent*) override { mLog->push_back(mName + " targeted"); }

    unsigned answer = 0;
    bool claims = false;

private:
    std::vector<std::string>* mLog;
    std::string mName;
};

// The log is declared ahead of the probes that take its address, so it is built before them and
// destroyed after them.
class GestureControllerTest : public ::testing::Test
{
protected:
    // Returns the view's combined answer, in which the results of its listeners are joined bit by
    // bit.
    unsigned tap() { return view->fireGestureEvent(cGestureEvent::createTap(view.get(), 1, 1)); }

    std::vector<std::string> log;
    tPointer<cGestureView> view{new cGestureView()};
    tPointer<cProbeGestureController> first{new cProbeGestureController(&log, "first")};
    tPointer<cProbeGestureController> second{new cProbeGestureController(&log, "second")};
};

} // namespace

TEST_F(GestureControllerTest, GesturesReachTheControllerWhileEnabledInListenerOrder)
{
    first->answer = cGestureEventListener::RESULT_HANDLED;
    second->answer = cGestureEventListener::RESULT_ZOOM_OR_PAN;
    EXPECT_TRUE(first->setGestureEventProducer(view.get(), false));
    // True puts the second controller in front although it was attached later, which is why its
    // entry comes first in the log.
    EXPECT_TRUE(second->setGestureEventProducer(view.get(), true));
    EXPECT_EQ(first->getGestureEventProducer(), view.get());
    // The two answers are merged into 1 | 4 = 5; neither replaces the other.
    EXPECT_EQ(tap(), 1u | 4u);
    EXPECT_EQ(log, (std::vector<std::string>{"second gesture", "first gesture"}));

    log.clear();
    // The controller stays attached but is passed over, so its 4 drops out of the answer and 1
    // remains.
    second->getEnabled()->set(false);
    EXPECT_EQ(tap(), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"first gesture"}));

    EXPECT_TRUE(first->setGestureEventProducer(nullptr, false));
    EXPECT_TRUE(second->setGestureEventProducer(nullptr, false));
    EXPECT_FALSE(view->hasGestureEventListeners());
}

TEST_F(GestureControllerTest, ADisabledControllerStillClaimsTheTargetAndHearsTargetedCalls)
{
    first->setGestureEventProducer(view.get(), false);
    first->getEnabled()->set(false);
    first->claims = true;
    EXPECT_EQ(tap(), 0u);
    EXPECT_TRUE(view->claimGesture());
    tPointer<cGestureEvent> event(cGestureEvent::createTap(view.get(), 1, 1));
    // Reaches the controller that won the claim just above, so the claim has to come first. The
    // tap fired earlier left no trace in the log because the controller was already disabled.
    view->forwardToCurrentListener(event.get());
    EXPECT_EQ(log, (std::vector<std::string>{"first claim?", "first targeted"}));
}

TEST_F(GestureControllerTest, AControllerBuiltToIgnoreEnabledAlwaysHears)
{
    tPointer<cProbeGestureController> always(new cProbeGestureController(&log, "always", true));
    always->answer = cGestureEventListener::RESULT_SCROLL_OR_DRAG;
    always->setGestureEventProducer(view.get(), false);
    always->getEnabled()->set(false);
    // The fixture's two probes are not attached in this test, so the 16 comes from this controller
    // alone.
    EXPECT_EQ(tap(), 16u);
    EXPECT_EQ(log, (std::vector<std::string>{"always gesture"}));
}

TEST_F(GestureControllerTest, TheBaseAnswersNothingAndClaimsNothing)
{
    // Overrides nothing, so the results below are those of the base class itself.
    class cPlain : public cGestureController
    {
    };
    tPointer<cPlain> plain(new cPlain());
    plain->setGestureEventProducer(view.get(), false);
    EXPECT_EQ(tap(), 0u);
    EXPECT_FALSE(view->claimGesture());
}
