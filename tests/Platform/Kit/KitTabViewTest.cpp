/*
 * Checks how a tab view keeps one of its items selected while items are added, removed and
 * clicked. The logging delegate is asked first and can refuse; when it agrees, it hears "will" and
 * then "did", and the tests compare these calls by the items' labels. The delegate is attached by
 * the tests and not by SetUp, so each decides from which moment calls are logged. The helpers sit
 * in a namespace of their own because another test file uses the same class name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitInput.h"
#include "Platform/Kit/KitTabView.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/Kit/Presenter.h"

using namespace zebPlatform;
using S = std::vector<std::string>;

// Apart from the helpers of the test files compiled with this one.
namespace kitTabViewTestFile {
namespace {

class cLoggingDelegate : public KitTabViewDelegate
{
public:
    // The call is logged before the answer, so a refused selection leaves a lone "should".
    bool shouldSelectTabViewItem(KitTabView&, KitTabViewItem* item) override
    {
        calls.push_back("should " + item->label());
        return allow;
    }
    void willSelectTabViewItem(KitTabView&, KitTabViewItem* item) override { calls.push_back("will " + item->label()); }
    void didSelectTabViewItem(KitTabView&, KitTabViewItem* item) override { calls.push_back("did " + item->label()); }
    S calls;
    bool allow = true;
};

std::shared_ptr<KitTabViewItem> item(const std::string& label)
{
    auto i = std::make_shared<KitTabViewItem>();
    i->setLabel(label);
    return i;
}

class KitTabViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        presenter = std::make_shared<NullPresenter>();
        KitApplication::shared().setPresenter(presenter);
        window = KitWindow::create({0, 0, 300, 200});
        tabs = std::make_shared<KitTabView>(KitRect(10, 20, 280, 170));
        window->contentView()->addSubview(tabs);
        window->orderFront();
    }
    void TearDown() override { KitApplication::shared().setPresenter(nullptr); }
    // Gives "none" when no item is selected, so tests can compare text without looking at a null
    // pointer first.
    std::string selected() const { return tabs->selectedTabViewItem() ? tabs->selectedTabViewItem()->label() : "none"; }

    std::shared_ptr<NullPresenter> presenter;
    std::shared_ptr<KitWindow> window;
    std::shared_ptr<KitTabView> tabs;
    std::shared_ptr<cLoggingDelegate> delegate = std::make_shared<cLoggingDelegate>();
};

} // namespace

TEST_F(KitTabViewTest, TheContentLiesInsideTheFrameByTheMargins)
{
    // The frame is (10, 20, 280, 170); 10 points come off at each side, 18 at the low y end and 36
    // at the high one, which leaves 280 - 20 = 260 by 170 - 54 = 116.
    EXPECT_EQ(tabs->contentRect(), KitRect(20, 38, 260, 116));
}

TEST_F(KitTabViewTest, ItemsKeepASelectionAsTheyComeAndGo)
{
    tabs->setDelegate(delegate);
    // The first item of an empty tab view is selected at once, and the delegate is asked about it
    // as for any other selection.
    tabs->addTabViewItem(item("a"));
    EXPECT_EQ(selected(), "a");
    EXPECT_EQ(delegate->calls, (S{"should a", "will a", "did a"}));
    auto b = item("b");
    // Put in front of "a", which moves to index 1 and stays selected: the selection follows the
    // item, not the index.
    tabs->insertTabViewItem(b, 0);
    tabs->addTabViewItem(item("c"));
    EXPECT_EQ(tabs->numberOfTabViewItems(), 3);
    EXPECT_EQ(tabs->indexOfTabViewItem(b.get()), 0);
    EXPECT_EQ(selected(), "a");
    // With three items, index 3 is just past the end and gives null; looking up null gives -1.
    // Neither is an error.
    EXPECT_EQ(tabs->tabViewItemAtIndex(3), nullptr);
    EXPECT_EQ(tabs->indexOfTabViewItem(nullptr), -1);

    // Selecting the selected item again asks nothing.
    delegate->calls.clear();
    tabs->selectTabViewItemAtIndex(1);
    EXPECT_TRUE(delegate->calls.empty());
    // A refusal keeps the selection.
    delegate->allow = false;
    tabs->selectTabViewItemAtIndex(2);
    EXPECT_EQ(delegate->calls, (S{"should c"}));
    EXPECT_EQ(selected(), "a");
    delegate->allow = true;

    // The selected item goes: the one now at its index takes over, or the last one.
    delegate->calls.clear();
    // The order is b, a, c. Without "a", index 1 holds "c", which is selected by way of the
    // delegate.
    tabs->removeTabViewItem(tabs->tabViewItemAtIndex(1));
    EXPECT_EQ(selected(), "c");
    EXPECT_EQ(delegate->calls, (S{"should c", "will c", "did c"}));
    // Now index 1 is past the end, so the last item left, "b", takes over; after that one goes
    // there is nothing to select.
    tabs->removeTabViewItem(tabs->tabViewItemAtIndex(1));
    EXPECT_EQ(selected(), "b");
    tabs->removeTabViewItem(b);
    EXPECT_EQ(selected(), "none");
}

TEST_F(KitTabViewTest, AClickOnATabSelectsIt)
{
    for (const char* label : {"one", "two", "three"})
        tabs->addTabViewItem(item(label));
    // Attached after the items are added, so the selection of "one" is not in the log and the
    // click's three calls stand alone.
    tabs->setDelegate(delegate);
    const KitRect third = tabs->tabRectAtIndex(2);
    ASSERT_FALSE(third.isEmpty());
    // Neighbouring tabs may overlap, but by less than one point.
    EXPECT_LT(tabs->tabRectAtIndex(1).maxX(), third.minX() + 1);
    // Tab rectangles are in the tab view's own coordinates. Adding the frame's origin makes window
    // points, as the view lies directly in the content view.
    const KitRect inWindow = third.offsetBy(tabs->frame().minX(), tabs->frame().minY());
    KitInput::click(*window, {inWindow.minX() + 3, inWindow.minY() + 3});
    EXPECT_EQ(selected(), "three");
    EXPECT_EQ(delegate->calls, (S{"should three", "will three", "did three"}));
    // A click beside the tabs selects nothing.
    delegate->calls.clear();
    // Two points in from the frame's low corner is inside the view but in the 18-point margin,
    // away from content and tabs.
    KitInput::click(*window, {tabs->frame().minX() + 2, tabs->frame().minY() + 2});
    EXPECT_TRUE(delegate->calls.empty());
}

TEST(KitTabViewDeathTest, TabViewsAreMainThreadOnly)
{
    // Made on the main thread, so the thread that adds an item is the one that trips the check; it
    // happens in the death test's child process.
    auto tabs = std::make_shared<KitTabView>(KitRect(0, 0, 10, 10));
    EXPECT_DEATH(
        {
            std::thread t([&] { tabs->addTabViewItem(std::make_shared<KitTabViewItem>()); });
            t.join();
        },
        "off the main thread");
}

}  // namespace kitTabViewTestFile
