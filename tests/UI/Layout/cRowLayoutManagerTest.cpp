#include <gtest/gtest.h>

#include "UI/Layout/LayoutTestSupport.h"
#include "UI/Layout/cRowLayoutManager.h"

using namespace layoutTest;
using zebUI::cRowLayoutManager;
using S = std::vector<std::string>;
using V = std::vector<int>;

namespace {

using tLoggedRow = tLogged<cRowLayoutManager>;

class RowLayoutTest : public LayoutTest
{
protected:
    void SetUp() override
    {
        LayoutTest::SetUp();
        box->setLayoutManager(row.get());
    }

    tPointer<tLoggedRow> row{new tLoggedRow()};
};

} // namespace

TEST_F(RowLayoutTest, SharesTheWidthByFractionsAndHoldsChildrenAtTheirMaximum)
{
    struct Child
    {
        float fraction; // below 0: none
        int maxW;
        int maxH;
    };
    struct Case
    {
        const char* name;
        int width;
        int border;
        std::vector<Child> children;
        std::vector<V> places; // relative to the inner area at (2, 3), 40 high
    };
    const int U = INT_MAX;
    const Case cases[] = {
        {"equal thirds", 300, 0, {{-1, U, U}, {-1, U, U}, {-1, U, U}}, {{0, 0, 100, 40}, {100, 0, 100, 40}, {200, 0, 100, 40}}},
        {"half and the rest", 100, 0, {{0.5f, U, U}, {-1, U, U}}, {{0, 0, 50, 40}, {50, 0, 50, 40}}},
        {"one held at its maximum", 300, 0, {{-1, 50, U}, {-1, U, U}, {-1, U, U}},
         {{0, 0, 50, 40}, {50, 0, 125, 40}, {175, 0, 125, 40}}},
        {"every child at its maximum", 110, 0, {{-1, 50, U}, {-1, 60, U}}, {{0, 0, 50, 40}, {50, 0, 60, 40}}},
        {"rounding one by one", 100, 0, {{-1, U, U}, {-1, U, U}, {-1, U, U}},
         {{0, 0, 33, 40}, {33, 0, 33, 40}, {66, 0, 33, 40}}},
        {"borders between", 100, 5, {{-1, U, U}, {-1, U, U}}, {{0, 0, 48, 40}, {53, 0, 48, 40}}},
        {"a lower maximum height is centred", 100, 0, {{-1, U, 11}, {-1, U, U}}, {{0, 15, 50, 11}, {50, 0, 50, 40}}},
        // The fixed child took every fraction: the others share what is left.
        {"fractions used up", 300, 0, {{1.0f, 50, U}, {-1, U, U}}, {{0, 0, 50, 40}, {50, 0, 250, 40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box = new cBox();
        row = new tLoggedRow();
        row->getBorderSize()->set(c.border);
        box->setLayoutManager(row.get());
        kids.clear();
        for (const Child& k : c.children)
            child({0, 0, 0, 0, k.maxW, k.maxH}, k.fraction);
        area(2, 3, c.width, 40);
        ASSERT_EQ(kids.size(), c.places.size());
        for (std::size_t i = 0; i < kids.size(); ++i) {
            const V& p = c.places[i];
            EXPECT_EQ(place(kids[i].get()), (V{2 + p[0], 3 + p[1], p[2], p[3]})) << i;
        }
    }
}

TEST_F(RowLayoutTest, PreferredSizeModeLinesChildrenUpAtTheirPreferredWidths)
{
    row->getPreferredSizeMode()->set(true);
    row->getBorderSize()->set(5);
    tPointer<cLeaf> a(child({40, 10}));
    tPointer<cLeaf> b(child({60, 30, 0, 7}));
    area(0, 0, 300, 50);
    // The row is exactly as wide as its children and borders.
    EXPECT_EQ(preferred(), (V{105, 30}));
    EXPECT_EQ(minimum(), (V{105, 7}));
    EXPECT_EQ(maximum(), (V{105, INT_MAX}));
    EXPECT_EQ(inner(), (V{0, 0, 105, 50}));
    EXPECT_EQ(place(a.get()), (V{0, 0, 40, 50}));
    EXPECT_EQ(place(b.get()), (V{45, 0, 60, 50}));
}

TEST_F(RowLayoutTest, ChildrensMaximaDoNotLimitTheRowUnlessItsModeFixesTheWidth)
{
    // Buttons 82 x 32 at most: proportional, the row takes any size (the buttons centre in
    // their slots); in preferred-size mode its width is fixed, its height still free.
    tPointer<cLeaf> a(child({82, 32, 82, 32, 82, 32}));
    tPointer<cLeaf> b(child({82, 32, 82, 32, 82, 32}));
    row->getBorderSize()->set(6);
    row->updateMaximumSize();
    EXPECT_EQ(maximum(), (V{INT_MAX, INT_MAX}));
    area(0, 0, 300, 80);
    EXPECT_EQ(place(a.get()), (V{0, 24, 82, 32}));
    EXPECT_EQ(place(b.get()), (V{88, 24, 82, 32}));
    row->getPreferredSizeMode()->set(true);
    row->updateMaximumSize();
    EXPECT_EQ(maximum(), (V{82 + 6 + 82, INT_MAX}));
}

TEST_F(RowLayoutTest, LimitsSumSaturatingAndSurviveTheLastChild)
{
    tPointer<cLeaf> a(child({10, 10, 3, 4, INT_MAX, 100}));
    tPointer<cLeaf> b(child({20, 12, 5, 6, INT_MAX, 50}));
    row->getBorderSize()->set(2);
    ASSERT_EQ(row->getLaidOutComponentCount(), 2);
    row->updateMaximumSize();
    row->updateMinimumSize();
    row->updatePreferredSize();
    // Children centre in larger slots: the row sets no maximum of its own.
    EXPECT_EQ(maximum(), (V{INT_MAX, INT_MAX}));
    EXPECT_EQ(minimum(), (V{10, 6}));
    EXPECT_EQ(preferred(), (V{32, 12}));
    box->getComponents()->removeAt(1);
    EXPECT_EQ(minimum(), (V{3, 4}));
    EXPECT_EQ(preferred(), (V{10, 10}));
    // Without children nothing is computed.
    box->getComponents()->removeAt(0);
    EXPECT_EQ(maximum(), (V{INT_MAX, INT_MAX}));
    EXPECT_EQ(minimum(), (V{3, 4}));
    EXPECT_EQ(preferred(), (V{10, 10}));
}

TEST_F(RowLayoutTest, ChildChangesSetOffWhatTheModeNeeds)
{
    tPointer<cLeaf> a(child({10, 10}));
    tPointer<cLeaf> b(child({20, 10}));
    area(0, 0, 100, 20);
    EXPECT_EQ(place(b.get()), (V{50, 0, 50, 20}));
    struct Case
    {
        const char* name;
        bool preferredMode;
        void (*change)(cComponent*);
        S expected;
    };
    const Case cases[] = {
        {"preferred size, shares", false, [](cComponent* c) { setValues(c->getBounds()->getPreferredSize(), 30, 10); },
         {"pref"}},
        {"maximum", false, [](cComponent* c) { c->setUserMaximumSize(new zebMath::cDimension2<int>(500, 500)); },
         {"max", "layout"}},
        {"minimum", false, [](cComponent* c) { c->setUserMinimumSize(new zebMath::cDimension2<int>(1, 1)); },
         {"min", "layout"}},
        {"wider, preferred mode", true,
         [](cComponent* c) { setValues(c->getBounds()->getPreferredSize(), 40, 10); }, {"min", "max", "pref"}},
        {"narrower, preferred mode", true,
         [](cComponent* c) { setValues(c->getBounds()->getPreferredSize(), 35, 10); }, {"max", "min", "pref"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        row->getPreferredSizeMode()->set(c.preferredMode);
        row->calls.clear();
        c.change(b.get());
        if (c.preferredMode) {
            S computed;
            for (const auto& call : row->calls)
                if (call != "layout")
                    computed.push_back(call);
            EXPECT_EQ(computed, c.expected);
            EXPECT_EQ(row->calls.back(), "layout");
        } else {
            EXPECT_EQ(row->calls, c.expected);
            // Nothing moved: the shares do not depend on preferred sizes.
            EXPECT_EQ(place(b.get()), (V{50, 0, 50, 20}));
        }
    }
}

TEST_F(RowLayoutTest, SettersRefuseNull)
{
    EXPECT_FALSE(row->setBorderSize(nullptr));
    EXPECT_FALSE(row->setPreferredSizeMode(nullptr));
    tPointer<zebCore::cBoolean> mode(new zebCore::cBoolean(true));
    EXPECT_TRUE(row->setPreferredSizeMode(mode.get()));
    EXPECT_EQ(row->getPreferredSizeMode(), mode.get());
}
