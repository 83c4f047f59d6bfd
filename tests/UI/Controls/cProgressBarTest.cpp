#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "Core/Application/cProgress.h"
#include "Platform/Kit/KitProgressIndicator.h"
#include "UI/Controls/cNativeProgressBar.h"
#include "UI/Controls/cProgressBar.h"
#include "UI/Controls/cProgressBarListener.h"
#include "UI/Controls/support/ControlsTestSupport.h"

using namespace controlsTest;
using zebPlatform::KitProgressIndicator;
using zebUI::cProgressBar;

namespace {

class ProgressBarTest : public ControlsFixture
{
protected:
    cProgressBar* showBar()
    {
        cProgressBar* bar = place(new cProgressBar(), 10, 10, 150, 12);
        show();
        return bar;
    }
};

TEST_F(ProgressBarTest, ABarFollowsItsProgress)
{
    cProgressBar* bar = showBar();
    auto* view = viewOf<KitProgressIndicator>(bar);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->controlSize(), zebPlatform::KitControlSize::SMALL);
    EXPECT_EQ(bar->getBounds()->getPreferredSize()->y, 12);
    tPointer<zebCore::cProgress> progress(new zebCore::cProgress());
    progress->getMaxValue()->set(200);
    progress->getCurrentValue()->set(50);
    bar->setProgress(progress.get());
    EXPECT_EQ(bar->getRange()->getMinimum()->get(), 0);
    EXPECT_EQ(bar->getRange()->getMaximum()->get(), 200);
    EXPECT_EQ(bar->getRange()->getValue()->get(), 50);
    EXPECT_EQ(view->maxValue(), 200);
    EXPECT_EQ(view->doubleValue(), 50);
    EXPECT_DOUBLE_EQ(view->fraction(), 0.25);
    progress->getCurrentValue()->set(60);
    EXPECT_EQ(view->doubleValue(), 60);
    // The status and the cancelable flag change nothing.
    progress->getStatusString()->set("Copying");
    progress->getCancelable()->set(true);
    EXPECT_EQ(view->doubleValue(), 60);
    // Letting go of the progress keeps the values copied last.
    bar->setProgress(nullptr);
    progress->getCurrentValue()->set(90);
    EXPECT_EQ(bar->getRange()->getValue()->get(), 60);
}

TEST_F(ProgressBarTest, AnIndeterminateProgressAnimatesTheBar)
{
    cProgressBar* bar = showBar();
    auto* view = viewOf<KitProgressIndicator>(bar);
    tPointer<zebCore::cProgress> progress(new zebCore::cProgress());
    bar->setProgress(progress.get());
    EXPECT_FALSE(view->isIndeterminate());
    EXPECT_FALSE(view->isAnimating());
    progress->getIndeterminate()->set(true);
    EXPECT_TRUE(bar->getIndeterminate()->get());
    EXPECT_TRUE(view->isIndeterminate());
    EXPECT_TRUE(view->isAnimating());
    const int draws = view->drawCount();
    for (int i = 0; i < 5; ++i)
        advance(std::chrono::milliseconds(40));
    EXPECT_EQ(view->animationStep(), 5);
    EXPECT_GT(view->drawCount(), draws);
    progress->getIndeterminate()->set(false);
    EXPECT_FALSE(view->isAnimating());
}

TEST_F(ProgressBarTest, TheOrientationSetsThePreferredSize)
{
    cProgressBar* bar = showBar();
    bar->setOrientation(zebUI::cOrientationType::VERTICAL.get());
    EXPECT_EQ(sizeOf(bar->getBounds()->getPreferredSize()), std::make_pair(24, INT_MAX));
    bar->setOrientation(zebUI::cOrientationType::HORIZONTAL.get());
    EXPECT_EQ(sizeOf(bar->getBounds()->getPreferredSize()), std::make_pair(INT_MAX, 12));
    EXPECT_EQ(sizeOf(bar->getNativeComponent()->getNativeMinimumSize()), std::make_pair(0, 0));
    EXPECT_FALSE(bar->setOrientation(nullptr));
}

TEST_F(ProgressBarTest, AReplacedRangeIsFollowedAndShown)
{
    class cBarLog : public zebUI::cProgressBarListener
    {
    public:
        void rangeChanged(zebCore::cPropertyChangeEvent*) override { seen.push_back("range"); }
        void indeterminateChanged(zebCore::cPropertyChangeEvent*) override { seen.push_back("indeterminate"); }
        void valueChanged(zebCore::cPropertyChangeEvent*) override { seen.push_back("value"); }
        std::vector<std::string> seen;
    };
    cProgressBar* bar = showBar();
    tPointer<cBarLog> log(new cBarLog());
    log->setRangeListenerEnabled(true);
    log->setIndeterminateListenerEnabled(true);
    log->setListeningToValue(true);
    log->setProgressBar(bar);
    auto* range = new cProgressBar::tRange(false);
    range->getMaximum()->set(10);
    range->getValue()->set(5);
    bar->setRange(range);
    EXPECT_EQ(viewOf<KitProgressIndicator>(bar)->maxValue(), 10);
    EXPECT_EQ(viewOf<KitProgressIndicator>(bar)->doubleValue(), 5);
    range->getValue()->set(7);
    zebCore::cBoolean* old = bar->getIndeterminate();
    bar->setIndeterminate(new zebCore::cBoolean(true));
    old->set(true);
    bar->getIndeterminate()->set(false);
    EXPECT_EQ(log->seen, (std::vector<std::string>{"range", "value", "indeterminate", "indeterminate"}));
}

TEST_F(ProgressBarTest, AFreshIndicatorShowsItsBoundsButNoValueYet)
{
    cProgressBar* bar = place(new cProgressBar(), 10, 10, 150, 12);
    bar->getRange()->getMaximum()->set(80);
    bar->getRange()->getValue()->set(40);
    show();
    auto* view = viewOf<KitProgressIndicator>(bar);
    EXPECT_EQ(view->maxValue(), 80);
    EXPECT_EQ(view->doubleValue(), 0);
    bar->getRange()->getValue()->set(41);
    EXPECT_EQ(view->doubleValue(), 41);
}

} // namespace
