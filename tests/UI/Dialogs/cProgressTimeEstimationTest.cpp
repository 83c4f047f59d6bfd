// The time estimation on a run-loop clock moved by hand: the first sample, the spacing of
// samples, the line's amounts, speed and time left, stalls, completion, a new maximum, the
// timer's ticks, and a download that runs across midnight. Also the byte-count texts.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "Core/Application/cProgress.h"
#include "Core/Values/cNumber.h"
#include "Platform/RunLoop.h"
#include "UI/Dialogs/cProgressTimeEstimation.h"
#include "UI/support/DialogTestSupport.h"

using namespace zebUI;
using namespace std::chrono_literals;
using zebCore::cString;
using zebTypes::tPointer;

namespace {

// Reports weight 3, which the estimation cannot give by itself: without a source it reports 0, so
// a 3 shows that the call was passed on.
class cCancelCount : public zebCore::cProgress
{
public:
    void cancel() override { ++cancels; }
    int getWeight() const override { return 3; }
    int cancels = 0;
};

class ProgressTimeEstimationTest : public testing::Test
{
protected:
    // The manual clock goes into the main run loop before the estimation exists, so that samples
    // are timed by it and not by real time.
    void SetUp() override
    {
        // A clock a second before midnight of the first day.
        clock = std::make_shared<zebPlatform::ManualRunLoopClock>(24h - 1s);
        zebPlatform::RunLoop::main().setClock(clock);
        source = new cCancelCount();
        source->getStatusString()->set(cString("Heart"));
        estimation = new cProgressTimeEstimation(source.get(), true);
    }
    // The estimation goes before the source it follows. The run loop is shared by the whole
    // process, so it must give up the manual clock or later tests would run on it.
    void TearDown() override
    {
        estimation = nullptr;
        source = nullptr;
        zebPlatform::RunLoop::main().setClock(nullptr);
    }
    // The clock moves first: the change of value is what prompts a sample, and that sample must
    // already see the elapsed time.
    void after(std::chrono::milliseconds by, int value)
    {
        clock->advance(by);
        source->getCurrentValue()->set(value);
    }
    std::string status() const { return estimation->getStatusString()->toStdString(); }

    std::shared_ptr<zebPlatform::ManualRunLoopClock> clock;
    tPointer<cCancelCount> source;
    tPointer<cProgressTimeEstimation> estimation;
};

} // namespace

TEST(DownloadFormattedStringTest, BytesAreDividedWhileAbove1024WithDecimalsByUnit)
{
    struct Case
    {
        double value;
        const char* text;
    };
    // A number of exactly 1024 is not divided, so it stays in bytes. 2048000 becomes 2000, then
    // 1.95, shown as 2.0 MB. KB has no decimals, MB one, GB two and TB three; TB is the last unit,
    // so 4096 TB is not divided again.
    const Case cases[] = {
        {0, "0 bytes"},
        {1024, "1024 bytes"},
        {1000000, "977 KB"},
        {2048000, "2.0 MB"},
        {1536.0 * 1024, "1.5 MB"},
        {3.0 * 1024 * 1024 * 1024, "3.00 GB"},
        {2.0 * 1024 * 1024 * 1024 * 1024, "2.000 TB"},
        {4096.0 * 1024 * 1024 * 1024 * 1024, "4096.000 TB"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zebCore::cNumber<double>(c.value).toDownloadFormattedString(0, true).toStdString(), c.text);
    EXPECT_EQ(zebCore::cNumber<double>(1536.0 * 1024).toDownloadFormattedString(1, false).toStdString(), "1.5 MB");
}

TEST_F(ProgressTimeEstimationTest, TheFirstSampleWaitsThenTheLineShowsAmountsSpeedAndTimeLeft)
{
    source->getMaxValue()->set(2048);
    EXPECT_EQ(estimation->getMaxValue()->get(), 2048);
    EXPECT_EQ(status(), "Heart");
    // The first value is only a starting point: with no earlier sample there is no speed yet, so
    // the line holds the estimating text.
    after(0ms, 488);
    EXPECT_EQ(status(), "Heart\nEstimating the time left…");
    EXPECT_TRUE(estimation->getTimer()->isRunning());
    // Less than a second later: nothing.
    after(999ms, 700);
    EXPECT_EQ(status(), "Heart\nEstimating the time left…");
    EXPECT_EQ(estimation->getCurrentValue()->get(), 700);
    // 512 a second since the first sample (crossing midnight meanwhile).
    after(1ms, 1000);
    // One unit counts as 1000 bytes, so 1000 units are 1000000 bytes, or 977 KB. The speed is
    // (1000 - 488) / 1 s = 512 units, or 500 KB/s; the 700 set in between was not sampled. The
    // 1048 units left take about 2 seconds.
    EXPECT_EQ(status(), "Heart\n977 KB of 2.0 MB (500 KB/s) - less than a minute left");
    // The status follows the source's.
    source->getStatusString()->set(cString("Lungs"));
    EXPECT_EQ(status(), "Lungs\n977 KB of 2.0 MB (500 KB/s) - less than a minute left");
}

TEST_F(ProgressTimeEstimationTest, MinutesAndHoursLeft)
{
    struct Case
    {
        int max;
        const char* left;
    };
    // 1 unit a millisecond after the first second.
    const Case cases[] = {
        {1000 + 1000 + 90000, " - 01:30 left"},
        {1000 + 1000 + 3723000, " - 1:02:03 left"},
        {1000 + 1000 + 50400000, " - 14:00:00 left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.max);
        tPointer<zebCore::cProgress> download(new zebCore::cProgress());
        download->getMaxValue()->set(c.max);
        download->getCurrentValue()->set(1000);
        tPointer<cProgressTimeEstimation> estimate(new cProgressTimeEstimation(download.get(), false));
        // Called directly, the timer event takes the first sample, at 1000 units; the change to
        // 2000 a second later prompts the second. At 1000 units a second a maximum of 92000 leaves
        // 90 seconds, shown as 01:30.
        estimate->timerEventOccurred();
        clock->advance(1000ms);
        download->getCurrentValue()->set(2000);
        const std::string text = estimate->getEstimateText()->toStdString();
        EXPECT_EQ(text.substr(text.size() - std::string(c.left).size()), c.left) << text;
    }
}

TEST_F(ProgressTimeEstimationTest, FourStallsDropTheSpeedToZero)
{
    source->getMaxValue()->set(10000);
    estimation->timerEventOccurred();
    after(1000ms, 1000);
    EXPECT_EQ(status(), "Heart\n977 KB of 9.5 MB (977 KB/s) - less than a minute left");
    for (int stall = 1; stall <= 3; ++stall) {
        clock->advance(1000ms);
        // No value changes here, so the timer event has to take the sample. Three samples without
        // progress keep a time left; the fourth sets the speed to 0, and the time disappears with
        // it.
        estimation->timerEventOccurred();
        EXPECT_NE(status().find(" left"), std::string::npos) << stall;
    }
    clock->advance(1000ms);
    estimation->timerEventOccurred();
    EXPECT_EQ(status(), "Heart\n977 KB of 9.5 MB (0 bytes/s)");
    // Progress again: the new rate is taken unchanged.
    after(1000ms, 3000);
    // 2000 units in one second are 1.9 MB/s; averaging with the earlier 0 would show less.
    EXPECT_EQ(status(), "Heart\n2.9 MB of 9.5 MB (1.9 MB/s) - less than a minute left");
}

TEST_F(ProgressTimeEstimationTest, CompletionAndANewMaximumReturnToIdle)
{
    source->getMaxValue()->set(100);
    after(0ms, 10);
    after(1000ms, 100);
    EXPECT_EQ(status(), "Heart\nComplete");
    EXPECT_FALSE(estimation->getTimer()->isRunning());
    // Indeterminate never completes this way.
    source->getIndeterminate()->set(true);
    EXPECT_EQ(status(), "Heart\nEstimating the time left…");
    source->getIndeterminate()->set(false);
    source->getMaxValue()->set(200);
    // The higher maximum alone does not restart the estimate. The next change of value does, and
    // 150 then counts as a first sample, so no speed is worked out from 100 to 150.
    EXPECT_EQ(status(), "Heart\nComplete");
    after(1000ms, 150);
    EXPECT_EQ(status(), "Heart\nEstimating the time left…");
}

TEST_F(ProgressTimeEstimationTest, TheTimerSamplesEveryTwoSecondsAcrossMidnight)
{
    source->getMaxValue()->set(100000);
    estimation->timerEventOccurred();
    ASSERT_TRUE(estimation->getTimer()->isRunning());
    // Each change comes right after a sample (too soon to count); the tick two seconds later
    // samples it.
    for (int tick = 1; tick <= 3; ++tick) {
        source->getCurrentValue()->set(tick * 2000);
        clock->advance(2000ms);
        const std::string before = status();
        zebPlatform::RunLoop::main().runUntil([&] { return status() != before; }, 5s);
    }
    // 2000 every 2 seconds, sampled well past midnight.
    EXPECT_EQ(status(), "Heart\n5.7 MB of 95.4 MB (977 KB/s) - 01:34 left");
    EXPECT_GT(clock->now(), std::chrono::nanoseconds(24h));
}

TEST_F(ProgressTimeEstimationTest, WithoutSourceItIsEmptyAndCancelAndWeightGoToTheSource)
{
    estimation->cancel();
    EXPECT_EQ(source->cancels, 1);
    EXPECT_EQ(estimation->getWeight(), 3);
    after(0ms, 5);
    estimation->setProgress(nullptr);
    EXPECT_EQ(estimation->getCurrentValue()->get(), 0);
    EXPECT_EQ(estimation->getMaxValue()->get(), 0);
    EXPECT_EQ(status(), "");
    EXPECT_FALSE(estimation->getTimer()->isRunning());
    estimation->cancel();
    EXPECT_EQ(source->cancels, 1);
    EXPECT_EQ(estimation->getWeight(), 0);
}
