// The progress panel: its layout, the bar's range and the shared indeterminate flag, the
// status line, the Cancel button (enabled and shown by the cancelable flag and the auto-hide
// flag) and a click on it.

#include <gtest/gtest.h>

#include <string>

#include "Core/Application/cProgress.h"
#include "UI/Component/cPanel.h"
#include "UI/Controls/cButton.h"
#include "UI/Controls/cLabel.h"
#include "UI/Controls/cProgressBar.h"
#include "UI/Dialogs/cProgressPanel.h"
#include "UI/Layout/cBorderLayoutManager.h"
#include "UI/Layout/cColumnLayoutManager.h"
#include "UI/support/DialogTestSupport.h"

using namespace zebUI;
using zebCore::cString;
using zebTypes::tPointer;

namespace {

class cCountedProgress : public zebCore::cProgress
{
public:
    void cancel() override { ++cancels; }
    int cancels = 0;
};

// Gives each test a fresh panel and a fresh progress that are not yet connected: a test that wants
// them linked calls setProgress itself.
class ProgressPanelTest : public dialogTest::MainWindowFixture
{
protected:
    void SetUp() override
    {
        // The application and main window of the base fixture come first, as the panel is built on
        // top of them.
        MainWindowFixture::SetUp();
        panel = new cProgressPanel();
        progress = new cCountedProgress();
    }
    void TearDown() override
    {
        // Released before the base fixture is torn down, so that the panel and its controls do not
        // outlive the window environment they were made in.
        panel = nullptr;
        progress = nullptr;
        MainWindowFixture::TearDown();
    }
    tPointer<cProgressPanel> panel;
    tPointer<cCountedProgress> progress;
};

} // namespace

TEST_F(ProgressPanelTest, TheStatusLineTheBarAndTheButtonRow)
{
    const zebMath::cInset<int>* inset = panel->getInset();
    EXPECT_EQ((std::vector<int>{inset->x, inset->y, inset->z, inset->w}), (std::vector<int>{4, 4, 4, 4}));
    auto* layout = dynamic_cast<cColumnLayoutManager*>(panel->getLayoutManager());
    // Stops the test here if the layout is of another kind, since the next lines dereference the
    // cast's result.
    ASSERT_NE(layout, nullptr);
    // Hidden components get no room, so a status line or button made invisible leaves no gap in
    // the column.
    EXPECT_FALSE(layout->getLayoutNonVisibleComponents()->get());
    EXPECT_TRUE(layout->getPreferredSizeMode()->get());
    ASSERT_EQ(panel->getComponents()->size(), 3);
    EXPECT_EQ(panel->getComponents()->get(0), panel->getStatusLabel());
    EXPECT_TRUE(panel->getStatusLabel()->getTransparentBackgroundEnabled()->get());
    EXPECT_EQ(panel->getComponents()->get(1), panel->getProgressBar());
    cButton* cancel = panel->getCancelButton();
    EXPECT_EQ(cancel->getText()->toStdString(), "Cancel");
    EXPECT_EQ(cancel->getConstraint(), cBorderLayoutLocation::EAST.get());
    // The button is not a direct child of the column: it sits at the east side of a row panel,
    // which is the third component.
    EXPECT_EQ(cancel->getParent(), panel->getComponents()->get(2));
    EXPECT_FALSE(panel->getAutoHideCancelButton()->get());
}

TEST_F(ProgressPanelTest, TheBarAndTheLabelFollowTheProgress)
{
    // Maximum 0 and value 0: a range of 0 to 0.
    panel->getProgressBar()->getRange()->getMaximum()->set(50);
    progress->getMaxValue()->set(0);
    EXPECT_TRUE(panel->setProgress(progress.get()));
    cProgressBar::tRange* range = panel->getProgressBar()->getRange();
    EXPECT_EQ(range->getMaximum()->get(), 0);
    EXPECT_EQ(range->getValue()->get(), 0);
    // The same object, not an equal one: the bar shares the progress's flag and needs no copying
    // when it changes.
    EXPECT_EQ(panel->getProgressBar()->getIndeterminate(), progress->getIndeterminate());
    // The maximum is raised before the value, as 120 would lie outside the range of 0 to 0 that
    // holds until then.
    progress->getMaxValue()->set(200);
    progress->getCurrentValue()->set(120);
    EXPECT_EQ(range->getMinimum()->get(), 0);
    EXPECT_EQ(range->getMaximum()->get(), 200);
    EXPECT_EQ(range->getValue()->get(), 120);
    progress->getStatusString()->set(cString("Installing the heart"));
    EXPECT_EQ(panel->getStatusLabel()->getText()->toStdString(), "Installing the heart");
    // The progress shown already is shown afresh.
    range->getValue()->set(3);
    panel->setProgress(progress.get());
    EXPECT_EQ(range->getValue()->get(), 120);
    // Null: everything keeps what it showed, and the progress is no longer followed.
    panel->setProgress(nullptr);
    EXPECT_EQ(panel->getProgress(), nullptr);
    // Would move the bar to 10 if the panel still listened to the progress it let go.
    progress->getCurrentValue()->set(10);
    EXPECT_EQ(range->getValue()->get(), 120);
}

TEST_F(ProgressPanelTest, CancelIsEnabledByTheProgressAndHiddenOnlyWhenAskedTo)
{
    struct Case
    {
        bool autoHide;
        bool cancelable;
        bool visible;
    };
    // The button is hidden in one case alone, auto-hide with a progress that cannot be cancelled.
    // The last case follows that one directly, so it also checks that the hidden button comes
    // back.
    const Case cases[] = {{false, false, true}, {false, true, true}, {true, false, false}, {true, true, true}};
    panel->setProgress(progress.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.autoHide) + std::to_string(c.cancelable));
        panel->getAutoHideCancelButton()->set(c.autoHide);
        progress->getCancelable()->set(c.cancelable);
        EXPECT_EQ(panel->getCancelButton()->getEnabled()->get(), c.cancelable);
        EXPECT_EQ(panel->getCancelButton()->getVisible()->get(), c.visible);
    }
    // A new flag object is followed, the old one no longer.
    tPointer<zebCore::cBoolean> flag(new zebCore::cBoolean(false));
    // Keeps the old flag alive past its replacement, so that it can still be changed below.
    tPointer<zebCore::cBoolean> old(panel->getAutoHideCancelButton());
    // Null is refused and the flag in use stays, so the panel has a flag object at any time.
    EXPECT_FALSE(panel->setAutoHideCancelButton(nullptr));
    EXPECT_TRUE(panel->setAutoHideCancelButton(flag.get()));
    // With a progress that cannot be cancelled, the auto-hide flag alone decides whether the
    // button shows. The old flag set to true next would hide it if the panel still followed it.
    progress->getCancelable()->set(false);
    old->set(true);
    EXPECT_TRUE(panel->getCancelButton()->getVisible()->get());
    flag->set(true);
    EXPECT_FALSE(panel->getCancelButton()->getVisible()->get());
    flag->set(false);
    EXPECT_TRUE(panel->getCancelButton()->getVisible()->get());
}

TEST_F(ProgressPanelTest, ACancelClickCancelsTheProgressShown)
{
    // A press before any progress is set must pass without effect, since there is nothing to
    // cancel yet.
    panel->getCancelButton()->fireActionPerformed();
    panel->setProgress(progress.get());
    panel->getCancelButton()->fireActionPerformed();
    // An action with another command than the button's own reaches the same handler and must be
    // ignored. Of the three actions the second one counts, which gives the 1 below.
    tPointer<cActionEvent> other(new cActionEvent(panel.get(), cString("Stop")));
    panel->actionPerformed(other.get());
    EXPECT_EQ(progress->cancels, 1);
}
