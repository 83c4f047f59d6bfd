#include <gtest/gtest.h>

#include "Platform/Kit/KitTabView.h"
#include "UI/Layout/cNativeTabbedPane.h"
#include "UI/Layout/cTabbedPane.h"
#include "UI/support/UiTestSupport.h"

using namespace uiTest;
using zebCore::cString;
using zebTypes::tPointer;
using zebUI::cTabbedPane;

namespace {

// Holds the index at one value, as a listener that overrules the user's choice would.
class cPinnedIndex : public zebCore::cModifiableChangeListener
{
public:
    bool modifiableChange(zebCore::cModifiableChangeEvent* event) override
    {
        auto* proposed = dynamic_cast<zebCore::cNumber<int>*>(event->getNewValue());
        if (proposed == nullptr || proposed->get() == pinned)
            return false;
        proposed->set(pinned);
        return true;
    }
    int pinned = 0;
};

class NativeTabbedPaneTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        pane = new cTabbedPane();
        setBounds(pane.get(), 20, 10, 150, 80);
        add(root.get(), pane.get());
    }
    cInputPanel* page(const char* title, int at = -1)
    {
        auto* p = new cInputPanel();
        if (at < 0)
            pane->addTab(p, cString(title));
        else
            pane->insertTab(at, p, cString(title));
        pages.push_back(p);
        return p;
    }
    zebPlatform::KitTabView* view() const
    {
        return dynamic_cast<zebPlatform::KitTabView*>(pane->getNativeComponent()->getNativeView().get());
    }
    std::string labels() const
    {
        std::string s;
        for (int i = 0; i < view()->numberOfTabViewItems(); ++i)
            s += (i > 0 ? " " : "") + view()->tabViewItemAtIndex(i)->label();
        return s;
    }
    int shown() const { return view()->indexOfTabViewItem(view()->selectedTabViewItem()); }
    void clickTab(int index)
    {
        const KitRect tab = view()->tabRectAtIndex(index);
        const KitRect f = view()->frameInWindow();
        zebPlatform::KitInput::click(*window, {f.minX() + tab.minX() + 4, f.minY() + tab.minY() + 4});
    }
    int selected() const { return pane->getSelectedIndex()->get(); }

    tPointer<cTabbedPane> pane;
    std::vector<tPointer<cInputPanel>> pages;
};

} // namespace

TEST_F(NativeTabbedPaneTest, TheTabViewReachesBeyondTheBoundsAndTheInsetKeepsItsTabsFree)
{
    page("one");
    show();
    ASSERT_NE(view(), nullptr);
    // Model y 10 in a root 100 high is frame y 10; 7 more at each side, 10 below, 6 above.
    EXPECT_EQ(view()->frame(), KitRect(13, 0, 164, 96));
    EXPECT_EQ((std::vector<int>{pane->getInset()->getValues(), pane->getInset()->getValues() + 4}),
              (std::vector<int>{3, 26, 3, 2}));
    EXPECT_EQ(pages[0]->getBounds()->getLocation()->x, 3);
    EXPECT_EQ(pages[0]->getBounds()->getLocation()->y, 26);
    EXPECT_EQ(pages[0]->getBounds()->getSize()->x, 144);
    EXPECT_EQ(pages[0]->getBounds()->getSize()->y, 52);
    // The page's view shows where the model has it, inside the tab view's border: 3 right of
    // the pane's left edge, 2 above its bottom, so 10 and 12 into the view that reaches beyond.
    const auto& pageView = pages[0]->getNativeComponent()->getNativeView();
    ASSERT_EQ(pageView->superview(), view());
    EXPECT_EQ(pageView->frame(), KitRect(10, 12, 144, 52));
    EXPECT_EQ(pageView->frameInWindow(), KitRect(20 + 3, (100 - 10 - 80) + 2, 144, 52));
    EXPECT_TRUE(view()->alignmentRect().contains({pageView->frameInWindow().minX(), pageView->frameInWindow().minY()}));
}

TEST_F(NativeTabbedPaneTest, APaneWithoutPagesSelectsNoTab)
{
    show();
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->numberOfTabViewItems(), 0);
    EXPECT_EQ(view()->selectedTabViewItem(), nullptr);
    EXPECT_EQ(selected(), -1);
    // The first page arrives while the view exists.
    page("one");
    EXPECT_EQ(labels(), "one");
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(selected(), 0);
}

TEST_F(NativeTabbedPaneTest, SelectionRunsBothWays)
{
    page("one");
    page("two");
    page("three");
    pane->getSelectedIndex()->set(1);
    show();
    EXPECT_EQ(labels(), "one two three");
    EXPECT_EQ(shown(), 1);
    // The user clicks a tab: the model follows and shows the page.
    clickTab(2);
    EXPECT_EQ(selected(), 2);
    EXPECT_TRUE(pages[2]->getVisible()->get());
    EXPECT_FALSE(pages[1]->getVisible()->get());
    // The model selects: the view follows.
    pane->getSelectedIndex()->set(0);
    EXPECT_EQ(shown(), 0);
    // A listener that overrules the choice wins: the view shows the model's tab again.
    tPointer<cPinnedIndex> pin(new cPinnedIndex());
    pane->getSelectedIndex()->addModifiableChangeListener(pin.get());
    clickTab(1);
    EXPECT_EQ(selected(), 0);
    EXPECT_EQ(shown(), 0);
    pane->getSelectedIndex()->removeModifiableChangeListener(pin.get());
}

TEST_F(NativeTabbedPaneTest, TabsFollowPagesInsertedAndRemoved)
{
    page("a");
    page("b");
    show();
    page("x", 1);
    page("y", 3);
    EXPECT_EQ(labels(), "a x b y");
    pane->setSelectedComponent(pages[1].get()); // "b", now at 2
    EXPECT_EQ(shown(), 2);
    // A range of pages goes: their tabs go from the highest index down.
    tPointer<zebCore::cArrayList<zebUI::cComponent*>> gone(new zebCore::cArrayList<zebUI::cComponent*>());
    gone->add(pages[0].get());
    gone->add(pages[2].get());
    pane->getComponents()->removeAll(gone.get());
    EXPECT_EQ(labels(), "b y");
}
