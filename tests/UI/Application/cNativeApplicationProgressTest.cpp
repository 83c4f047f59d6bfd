// The progress on the application icon: which changes ask for a redraw, the guarded fraction
// of a progress without extent, and the icon given back at the end.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "Core/Application/cNativeApplication.h"
#include "Core/Application/cProgress.h"
#include "Core/Objects/tPointer.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/RunLoop.h"
#include "UI/Application/cNativeApplicationProgress.h"
#include "UI/support/ApplicationTestSupport.h"

using namespace zebUI;
using namespace std::chrono_literals;
using zebTypes::tPointer;

namespace {

// Counts the redraw requests of one indicator that the application hands to the main thread: an
// indicator of an earlier test may have left one on its way there.
class cRedraws : public zebCore::cThreadBoundaryCallListener
{
public:
    void threadBoundaryCallOccurred(zebCore::cThreadBoundaryCallEvent* event) override
    {
        if (dynamic_cast<cNativeApplicationProgress::cNativeApplicationProgressThreadBoundaryCallEvent*>(event) &&
            event->getSource() == source)
            ++count;
    }
    const zebCore::cEventProducer* source = nullptr;
    int count = 0;
};

class cApplicationProgressTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        application = appTest::application();
        ASSERT_NE(application, nullptr);
        redraws = new cRedraws();
        application->addThreadBoundaryCallListener(redraws.get());
        icon = std::make_shared<zebPlatform::KitImage>(64, 64);
        icon->setPixel(0, 0, {10, 20, 30, 255});
        zebPlatform::KitApplication::shared().setApplicationIconImage(icon);
        progress = new zebCore::cProgress();
        progress->getMaxValue()->set(100);
        indicator = new cNativeApplicationProgress(progress.get());
        redraws->source = indicator.get();
    }
    void TearDown() override
    {
        indicator->stop();
        application->removeThreadBoundaryCallListener(redraws.get());
        appTest::releaseSingletons();
    }
    // Runs the posted calls and answers the redraws asked for since the last time.
    int settle()
    {
        bool marker = false;
        zebPlatform::RunLoop::main().post([&] { marker = true; });
        EXPECT_TRUE(zebPlatform::RunLoop::main().runUntil([&] { return marker; }, 20s));
        const int n = redraws->count;
        redraws->count = 0;
        return n;
    }
    cApplication* application = nullptr;
    tPointer<cRedraws> redraws;
    std::shared_ptr<zebPlatform::KitImage> icon;
    tPointer<zebCore::cProgress> progress;
    tPointer<cNativeApplicationProgress> indicator;
};

} // namespace

TEST_F(cApplicationProgressTest, OnlyMovesOfMoreThanAHundredthAndEveryNewMaximumRedraw)
{
    indicator->start();
    EXPECT_EQ(settle(), 1);
    struct Step
    {
        int current;
        int max;
        int redraws;
    };
    const Step steps[] = {
        {1, 100, 0}, // exactly a hundredth
        {2, 100, 1},
        {2, 200, 1}, // a new maximum, the fraction as it was
        {3, 200, 0},
        {5, 200, 1},
    };
    for (const Step& s : steps) {
        progress->getCurrentValue()->set(s.current);
        progress->getMaxValue()->set(s.max);
        EXPECT_EQ(settle(), s.redraws) << s.current << "/" << s.max;
    }
    EXPECT_FLOAT_EQ(indicator->getDrawnFraction(), 0.025f);
}

TEST_F(cApplicationProgressTest, AProgressWithoutExtentShowsAnEmptyBar)
{
    progress->getMaxValue()->set(0);
    progress->getCurrentValue()->set(7);
    EXPECT_EQ(indicator->getFraction(), 0.0f);
    indicator->start();
    EXPECT_EQ(settle(), 1);
    EXPECT_TRUE(std::isfinite(indicator->getDrawnFraction()));
    // Drawn over a copy: the bar's grey, no blue.
    const auto drawn = zebPlatform::KitApplication::shared().applicationIconImage();
    EXPECT_NE(drawn.get(), icon.get());
    EXPECT_LT(drawn->pixel(10, 48).blue, 150);
    EXPECT_GT(drawn->pixel(10, 48).alpha, 0);
}

TEST_F(cApplicationProgressTest, StoppingGivesTheSavedIconBackOnceAndDropsLaterRequests)
{
    indicator->start();
    settle();
    indicator->stop();
    const auto restored = zebPlatform::KitApplication::shared().applicationIconImage();
    EXPECT_EQ(restored->pixel(0, 0), (zebPlatform::KitPixel{10, 20, 30, 255}));
    EXPECT_EQ(restored->pixel(10, 48).alpha, 0);
    indicator->stop();
    EXPECT_EQ(zebPlatform::KitApplication::shared().applicationIconImage(), restored);
    progress->getMaxValue()->set(300);
    EXPECT_EQ(settle(), 0);
    EXPECT_FALSE(indicator->isStarted());
}
