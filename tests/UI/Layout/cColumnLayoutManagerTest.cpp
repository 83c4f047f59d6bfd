#include <gtest/gtest.h>

#include "UI/Layout/LayoutTestSupport.h"
#include "UI/Layout/cColumnLayoutManager.h"

using namespace layoutTest;
using zebUI::cColumnLayoutManager;
using S = std::vector<std::string>;
using V = std::vector<int>;

namespace {

using cColumn = tLogged<cColumnLayoutManager>;

class ColumnLayoutTest : public LayoutTest
{
protected:
    void SetUp() override
    {
        LayoutTest::SetUp();
        box->setLayoutManager(column.get());
    }
    void reset(int border, bool preferredMode)
    {
        box = new cBox();
        column = new cColumn(border);
        column->getPreferredSizeMode()->set(preferredMode);
        box->setLayoutManager(column.get());
        kids.clear();
    }

    tPointer<cColumn> column{new cColumn()};
};

} // namespace

TEST_F(ColumnLayoutTest, PreferredSizeModeStacksChildrenAtTheirPreferredHeights)
{
    reset(2, true);
    child({0, 20});
    child({0, 30});
    child({0, 10, 0, 0, 40, INT_MAX});
    area(4, 4, 100, 64);
    EXPECT_EQ(place(kids[0].get()), (V{4, 4, 100, 20}));
    EXPECT_EQ(place(kids[1].get()), (V{4, 26, 100, 30}));
    // A child narrower than the column is centred in it.
    EXPECT_EQ(place(kids[2].get()), (V{4 + 30, 58, 40, 10}));
    // The column is exactly as high as its children and borders.
    EXPECT_EQ(maximum(), (V{INT_MAX, 64}));
    EXPECT_EQ(minimum(), (V{0, 64}));
    // Its minimum width counts the inner area's left edge as it is when computed.
    column->updateMinimumSize();
    EXPECT_EQ(minimum(), (V{4, 64}));
}

TEST_F(ColumnLayoutTest, FractionModeSharesTheHeight)
{
    struct Child
    {
        float fraction;
        int maxW;
    };
    struct Case
    {
        const char* name;
        int height;
        std::vector<Child> children;
        std::vector<V> places; // relative to the inner area at (2, 3), 100 wide
    };
    const int U = INT_MAX;
    const Case cases[] = {
        {"a half and two quarters", 100, {{0.5f, U}, {-1, U}, {-1, U}}, {{0, 0, 100, 50}, {0, 50, 100, 25}, {0, 75, 100, 25}}},
        {"two halves", 100, {{0.5f, U}, {0.5f, U}}, {{0, 0, 100, 50}, {0, 50, 100, 50}}},
        // Halves round up and the rounding is not carried: the second ends one past the area.
        {"odd height", 101, {{-1, U}, {-1, U}}, {{0, 0, 100, 51}, {0, 51, 100, 51}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset(0, false);
        for (const Child& k : c.children)
            child({0, 0, 0, 0, k.maxW, INT_MAX}, k.fraction);
        area(2, 3, 100, c.height);
        for (std::size_t i = 0; i < kids.size(); ++i) {
            const V& p = c.places[i];
            EXPECT_EQ(place(kids[i].get()), (V{2 + p[0], 3 + p[1], p[2], p[3]})) << i;
        }
    }
}

TEST_F(ColumnLayoutTest, LimitsFollowTheMode)
{
    struct Case
    {
        const char* name;
        bool preferredMode;
        int border;
        std::vector<std::pair<sAsk, float>> children;
        V maximum;
        V minimum;
    };
    const int U = INT_MAX;
    const Case cases[] = {
        {"preferred, unlimited", true, 1, {{{10, 20, 5, 6, U, U}, -1}, {{30, 40, 7, 8, U, U}, -1}}, {U, 61}, {7, 61}},
        {"preferred, heights saturate", true, 0, {{{10, U / 2 + 1}, -1}, {{10, U / 2 + 1}, -1}}, {U, U}, {0, U}},
        // Children centre in larger slots: shared, the column sets no maximum of its own.
        {"fractions: no maximum", false, 2,
         {{{0, 0, 0, 10, 80, 100}, 0.5f}, {{0, 0, 0, 5, 60, 300}, -1}}, {U, U}, {0, 22}},
        {"no fraction: no maximum", false, 0, {{{0, 0, 0, 0, 80, 100}, -1}, {{0, 0, 0, 0, 60, 300}, -1}}, {U, U},
         {0, 0}},
        {"preferred: the height fixed, the width free", true, 0,
         {{{10, 20, 0, 0, 80, 20}, -1}, {{10, 30, 0, 0, 60, 30}, -1}}, {U, 50}, {0, 50}},
        // A child with no share and fractions that leave none ask for nothing of the column,
        // instead of an endless height.
        {"a zero fraction", false, 0, {{{0, 0, 0, 10, U, U}, 0.0f}, {{0, 0, 0, 10, U, U}, -1}}, {U, U}, {0, 10}},
        {"fractions use everything", false, 0,
         {{{0, 0, 0, 20, U, U}, 0.5f}, {{0, 0, 0, 10, U, U}, 0.5f}, {{0, 0, 0, 5, U, U}, -1}}, {U, U}, {0, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset(c.border, c.preferredMode);
        for (const auto& [a, fraction] : c.children)
            child(a, fraction);
        EXPECT_EQ(maximum(), c.maximum);
        EXPECT_EQ(minimum(), c.minimum);
    }
}

TEST_F(ColumnLayoutTest, ThePreferredSizeAddsTheInsetsAroundTheChildren)
{
    reset(3, false);
    box->setInset(new zebMath::cInset<int>(3, 5, 7, 11));
    child({40, 20});
    child({60, 30});
    EXPECT_EQ(preferred(), (V{3 + 60 + 7, 5 + 20 + 3 + 30 + 11}));
    // Without children: nothing to ask for, and the maximum stays as it was. (The container
    // keeps its preferred size at least its insets: here there are none.)
    box->setInset(new zebMath::cInset<int>(0, 0, 0, 0));
    const V before = maximum();
    box->getComponents()->clear();
    EXPECT_EQ(preferred(), (V{0, 0}));
    EXPECT_EQ(minimum(), (V{0, 0}));
    EXPECT_EQ(maximum(), before);
}

TEST_F(ColumnLayoutTest, ChildChangesAndValuesTakeEffectAsTheModeSays)
{
    reset(0, false);
    child({10, 10});
    child({10, 10});
    area(0, 0, 50, 100);
    column->getBorderSize()->set(10);
    EXPECT_EQ(place(kids[1].get()), (V{0, 50, 50, 50}));
    column->layoutContainer();
    EXPECT_EQ(place(kids[1].get()), (V{0, 55, 50, 45}));

    column->calls.clear();
    setValues(kids[0]->getBounds()->getPreferredSize(), 10, 30);
    EXPECT_EQ(column->calls, (S{"pref"}));
    column->calls.clear();
    kids[0]->setUserMaximumSize(new zebMath::cDimension2<int>(500, 500));
    EXPECT_EQ(column->calls, (S{"max", "layout"}));
    column->calls.clear();
    kids[0]->setUserMinimumSize(new zebMath::cDimension2<int>(1, 1));
    EXPECT_EQ(column->calls, (S{"min", "layout"}));

    column->getPreferredSizeMode()->set(true);
    for (const auto& [height, expected] : {std::pair{40, S{"min", "max", "pref"}}, std::pair{35, S{"max", "min", "pref"}}}) {
        SCOPED_TRACE(height);
        column->calls.clear();
        setValues(kids[0]->getBounds()->getPreferredSize(), 10, height);
        S computed;
        for (const auto& call : column->calls)
            if (call != "layout")
                computed.push_back(call);
        EXPECT_EQ(computed, expected);
        EXPECT_EQ(column->calls.back(), "layout");
    }
    EXPECT_FALSE(column->setBorderSize(nullptr));
    EXPECT_FALSE(column->setPreferredSizeMode(nullptr));
}
