#include <gtest/gtest.h>

#include "UI/Layout/LayoutTestSupport.h"
#include "UI/Layout/cBorderLayoutManager.h"
#include "UI/Layout/cCardLayoutManager.h"
#include "UI/Layout/cTabbedPane.h"

using namespace layoutTest;
using zebCore::cNumber;
using zebCore::cString;
using zebUI::cCardLayoutManager;
using zebUI::cTabbedPane;

namespace {

class TabbedPaneTest : public changeRecord::cChangeTest
{
protected:
    cLeaf* page(const char* title)
    {
        auto* c = leaf();
        pane->addTab(c, cString(title));
        pages.push_back(c);
        return c;
    }
    int selected() const { return pane->getSelectedIndex()->get(); }
    std::string titles() const
    {
        std::string s;
        for (int i = 0; i < pane->getComponents()->size(); ++i)
            s += pane->getComponents()->get(i)->getConstraint()->toString().toStdString();
        return s;
    }

    tPointer<cTabbedPane> pane{new cTabbedPane()};
    std::vector<tPointer<cLeaf>> pages;
};

} // namespace

TEST_F(TabbedPaneTest, TheFirstPageIsSelectedAndShown)
{
    EXPECT_EQ(selected(), -1);
    cLeaf* a = page("a");
    EXPECT_EQ(selected(), 0);
    EXPECT_TRUE(a->getVisible()->get());
    cLeaf* b = page("b");
    EXPECT_EQ(selected(), 0);
    EXPECT_FALSE(b->getVisible()->get());
    pane->setSelectedComponent(b);
    EXPECT_EQ(selected(), 1);
    EXPECT_TRUE(b->getVisible()->get());
    EXPECT_FALSE(a->getVisible()->get());
    // The title is a copy in the page's constraint.
    EXPECT_EQ(titles(), "ab");
}

TEST_F(TabbedPaneTest, InsertingKeepsTheSelectedPageSelected)
{
    struct Case
    {
        int at;
        int selected;
        std::string titles;
    };
    const Case cases[] = {{0, 2, "xabc"}, {1, 2, "axbc"}, {2, 1, "abxc"}, {3, 1, "abcx"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        pane = new cTabbedPane();
        pages.clear();
        page("a");
        cLeaf* b = page("b");
        page("c");
        pane->getSelectedIndex()->set(1);
        tPointer<cLeaf> x(leaf());
        pane->insertTab(c.at, x.get(), cString("x"));
        EXPECT_EQ(selected(), c.selected);
        EXPECT_EQ(titles(), c.titles);
        EXPECT_TRUE(b->getVisible()->get());
    }
}

TEST_F(TabbedPaneTest, BadArgumentsChangeNothing)
{
    page("a");
    page("b");
    tPointer<cLeaf> stranger(leaf());
    pane->insertTab(3, stranger.get(), cString("s"));
    pane->insertTab(-1, stranger.get(), cString("s"));
    pane->insertTab(0, nullptr, cString("s"));
    EXPECT_EQ(titles(), "ab");
    pane->setSelectedComponent(stranger.get());
    pane->setSelectedComponent(nullptr);
    EXPECT_EQ(selected(), 0);
    EXPECT_FALSE(pane->setSelectedIndex(nullptr));

    // Only card layouts are taken, and they follow the pane's index.
    cCardLayoutManager* cards = dynamic_cast<cCardLayoutManager*>(pane->getLayoutManager());
    ASSERT_NE(cards, nullptr);
    EXPECT_FALSE(pane->setLayoutManager(new zebUI::cBorderLayoutManager()));
    EXPECT_FALSE(pane->setLayoutManager(nullptr));
    EXPECT_EQ(pane->getLayoutManager(), cards);
    tPointer<cCardLayoutManager> other(new cCardLayoutManager());
    EXPECT_TRUE(pane->setLayoutManager(other.get()));
    EXPECT_EQ(other->getSelectedIndex(), pane->getSelectedIndex());
}

TEST_F(TabbedPaneTest, ANewIndexNumberIsToldAndSharedWithTheCards)
{
    page("a");
    cLeaf* b = page("b");
    changeRecord::cRecorder recorder(&log);
    recorder.listenTo(pane.get());
    tPointer<cNumber<int>> index(new cNumber<int>(1));
    EXPECT_TRUE(pane->setSelectedIndex(index.get()));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].property, cTabbedPane::SELECTED_INDEX_PROPERTY);
    EXPECT_TRUE(b->getVisible()->get());
    index->set(0);
    EXPECT_FALSE(b->getVisible()->get());
    log.clear();
    EXPECT_TRUE(pane->setSelectedIndex(index.get()));
    EXPECT_TRUE(log.empty());
}
