#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

#include "Core/Application/cPoolRecycling.h"
#include "Core/Objects/cObject.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/RunLoop.h"
#include "UI/Application/cMacApplication.h"

using namespace std::chrono_literals;

namespace {

bool gDestroyed = false;

class cTracked : public virtual zebCore::cObject
{
public:
    ~cTracked() override { gDestroyed = true; }
};

} // namespace

TEST(MacApplication, RecyclesTheMainPoolEveryTwoSecondsWhileTheLoopRuns)
{
    zebPlatform::RunLoop& loop = zebPlatform::RunLoop::main();
    auto clock = std::make_shared<zebPlatform::ManualRunLoopClock>();
    loop.setClock(clock);
    zebUI::cMacApplication* app = zebUI::cMacApplication::sharedApplication();

    bool aliveBeforeTwoSeconds = false;
    bool destroyedAfterTwoSeconds = false;
    gDestroyed = false;
    loop.post([&] {
        // The first event starts the collection.
        zebPlatform::KitApplication::shared().sendEvent(zebPlatform::KitEvent{});
        new cTracked(); // lands in the pool that run() pushed
        clock->advance(1960ms);
    });
    loop.addTimer(1950ms, false, [&] {
        aliveBeforeTwoSeconds = !gDestroyed;
        clock->advance(200ms);
    });
    loop.addTimer(2100ms, false, [&] {
        destroyedAfterTwoSeconds = gDestroyed;
        app->stop();
    });
    app->run();
    loop.setClock(nullptr);

    EXPECT_TRUE(aliveBeforeTwoSeconds);
    EXPECT_TRUE(destroyedAfterTwoSeconds);
    EXPECT_FALSE(app->isRunning());
}

// Runs the loop for four seconds of a hand-moved clock with an object in its pool, an event
// first when asked; answers whether the object was still alive then.
bool aliveAfterFourSeconds(bool sendEvent)
{
    zebPlatform::RunLoop& loop = zebPlatform::RunLoop::main();
    auto clock = std::make_shared<zebPlatform::ManualRunLoopClock>();
    loop.setClock(clock);
    zebUI::cMacApplication* app = zebUI::cMacApplication::sharedApplication();
    bool stillAlive = false;
    gDestroyed = false;
    loop.post([&] {
        if (sendEvent)
            zebPlatform::KitApplication::shared().sendEvent(zebPlatform::KitEvent{});
        new cTracked();
        clock->advance(5s);
    });
    loop.addTimer(4s, false, [&] {
        stillAlive = !gDestroyed;
        app->stop();
    });
    app->run();
    loop.setClock(nullptr);
    return stillAlive;
}

TEST(MacApplication, NoCollectionWhileNotAllowed)
{
    zebUI::cMacApplication* app = zebUI::cMacApplication::sharedApplication();
    app->setEventCollectionAllowed(false);
    const bool stillAlive = aliveAfterFourSeconds(true);
    app->setEventCollectionAllowed(true);

    EXPECT_TRUE(stillAlive);
    EXPECT_TRUE(gDestroyed); // the pool of run() is drained when the loop ends
}

TEST(MacApplication, WithoutEventsThePoolIsNeverRecycled)
{
    EXPECT_TRUE(aliveAfterFourSeconds(false));
    EXPECT_FALSE(zebUI::cMacApplication::sharedApplication()->hasCollectionTimer());
}

TEST(MacApplication, TheCoresRecyclingSwitchReachesTheLoop)
{
    zebUI::cMacApplication* app = zebUI::cMacApplication::sharedApplication();
    zebCore::cPoolRecycling::setAllowed(false);
    EXPECT_FALSE(app->isEventCollectionAllowed());
    const bool stillAlive = aliveAfterFourSeconds(true);
    zebCore::cPoolRecycling::setAllowed(true);
    EXPECT_TRUE(app->isEventCollectionAllowed());
    EXPECT_TRUE(stillAlive);
}

TEST(MacApplication, AStopAskedInsideANestedRunEndsTheRunOnceThatOneReturned)
{
    // A quit asked while the loop runs nested (a page's answer awaited, a menu tracked) must
    // not leave the program running without its windows.
    zebPlatform::RunLoop& loop = zebPlatform::RunLoop::main();
    zebUI::cMacApplication* app = zebUI::cMacApplication::sharedApplication();
    struct Case
    {
        const char* name;
        std::function<void()> nested;
    };
    const Case cases[] = {
        {"a modal wait", [&] { loop.runUntil([] { return false; }, 20s, zebPlatform::RunLoopMode::MODAL); }},
        {"a tracking run", [&] { loop.run(zebPlatform::RunLoopMode::TRACKING); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool nestedReturned = false;
        loop.post([&] {
            loop.post([&] { app->stop(); });
            c.nested();
            nestedReturned = true;
        });
        // Were the stop lost, only this timer would end the run.
        bool late = false;
        const auto guard = loop.addTimer(20s, false, [&] {
            late = true;
            loop.stop();
        });
        app->run();
        loop.cancelTimer(guard);
        EXPECT_TRUE(nestedReturned);
        EXPECT_FALSE(late);
        EXPECT_FALSE(app->isRunning());
        // Nothing of that stop is left to end the next run early.
        bool ranNext = false;
        loop.post([&] {
            ranNext = true;
            app->stop();
        });
        app->run();
        EXPECT_TRUE(ranNext);
    }
}
