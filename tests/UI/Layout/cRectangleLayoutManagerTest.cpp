#include <gtest/gtest.h>

#include <vector>

#include "Core/support/ChangeRecorder.h"
#include "UI/Layout/cRectangleLayoutManager.h"

using zebMath::cRectangle;
using zebTypes::tPointer;
using zebUI::cHorizontalAlignmentType;
using zebUI::cRectangleLayout;
using zebUI::cRectangleLayoutManager;
using zebUI::cVerticalAlignmentType;
// Apart from the helpers of the test files compiled with this one.
namespace rectangleLayoutTestFile {

using V = std::vector<int>;

namespace {

V rect(const cRectangle<int>* r)
{
    return {r->getLocation()->x, r->getLocation()->y, r->getSize()->x, r->getSize()->y};
}

const cHorizontalAlignmentType* const LEFT = cHorizontalAlignmentType::LEFT.get();
const cHorizontalAlignmentType* const HCENTER = cHorizontalAlignmentType::CENTER.get();
const cHorizontalAlignmentType* const RIGHT = cHorizontalAlignmentType::RIGHT.get();
const cVerticalAlignmentType* const TOP = cVerticalAlignmentType::TOP.get();
const cVerticalAlignmentType* const VCENTER = cVerticalAlignmentType::CENTER.get();
const cVerticalAlignmentType* const BOTTOM = cVerticalAlignmentType::BOTTOM.get();

class RectangleLayoutTest : public changeRecord::cChangeTest
{
protected:
    tPointer<cRectangle<int>> outer{new cRectangle<int>(30, 40, 200, 100)};
    tPointer<cRectangleLayoutManager> layout{new cRectangleLayoutManager(outer.get())};
};

} // namespace

TEST_F(RectangleLayoutTest, RecordsPlaceTheirRectanglesByAlignmentOffsetAndFill)
{
    struct Case
    {
        const char* name;
        const cHorizontalAlignmentType* horizontal;
        const cVerticalAlignmentType* vertical;
        bool offset;
        bool fillWidth;
        bool fillHeight;
        V expected; // the inner rectangle starts at (10, 12), 50 by 20
    };
    const Case cases[] = {
        {"center, bottom", HCENTER, BOTTOM, false, false, false, {75, 80, 50, 20}},
        {"right, top, offset", RIGHT, TOP, true, false, false, {155, 18, 50, 20}},
        {"left keeps its place", LEFT, VCENTER, true, false, false, {15, 46, 50, 20}},
        {"filled width", HCENTER, BOTTOM, true, true, false, {5, 86, 200, 20}},
        {"filled height", RIGHT, VCENTER, false, false, true, {150, 0, 50, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tPointer<cRectangle<int>> inner(new cRectangle<int>(10, 12, 50, 20));
        EXPECT_TRUE(layout->addRectangleLayout(inner.get(), c.horizontal, c.vertical,
                                                c.offset ? new zebMath::cTuple2<int>(5, 6) : nullptr, c.fillWidth,
                                                c.fillHeight));
        EXPECT_EQ(rect(inner.get()), c.expected);
        layout->removeRectangleLayout(inner.get());
    }
}

TEST_F(RectangleLayoutTest, FractionsAndOversizeAreNotClamped)
{
    tPointer<cRectangle<int>> inner(new cRectangle<int>(0, 0, 50, 20));
    cRectangleLayout* record = layout->addRectangleLayout(inner.get());
    ASSERT_NE(record, nullptr);
    // Defaults: left and bottom, nothing placed yet.
    EXPECT_EQ(record->getHorizontalAlignment(), LEFT);
    EXPECT_EQ(record->getVerticalAlignment(), BOTTOM);
    EXPECT_EQ(rect(inner.get()), (V{0, 0, 50, 20}));
    record->setWidthFraction(new zebCore::cNumber<float>(0.25f));
    record->setHorizontalAlignment(HCENTER);
    outer->getSize()->setValue(0, 201);
    EXPECT_EQ(rect(inner.get()), (V{75, 80, 50, 20}));
    // An outer rectangle narrower than the inner one gives negative places.
    record->setWidthFraction(nullptr);
    inner->getSize()->setValue(0, 300);
    EXPECT_EQ(rect(inner.get()), (V{-49, 80, 300, 20}));
    record->setHorizontalAlignment(RIGHT);
    record->layoutRectangle();
    EXPECT_EQ(rect(inner.get()), (V{-99, 80, 300, 20}));
    EXPECT_FALSE(record->setHorizontalAlignment(nullptr));
    EXPECT_FALSE(record->setVerticalAlignment(nullptr));
}

TEST_F(RectangleLayoutTest, RectanglesStayPinnedUntilTheirRecordIsRemoved)
{
    tPointer<cRectangle<int>> inner(new cRectangle<int>(10, 12, 50, 20));
    layout->addRectangleLayout(inner.get(), HCENTER, BOTTOM, nullptr, false, false);
    outer->getSize()->setValue(0, 300);
    EXPECT_EQ(rect(inner.get()), (V{125, 80, 50, 20}));
    outer->getLocation()->setValue(0, 500);
    EXPECT_EQ(rect(inner.get()), (V{125, 80, 50, 20}));
    // Moved or resized by other hands, it snaps back.
    inner->getLocation()->setValue(1, 3);
    EXPECT_EQ(rect(inner.get()), (V{125, 80, 50, 20}));
    inner->getSize()->setValue(1, 30);
    EXPECT_EQ(rect(inner.get()), (V{125, 70, 50, 30}));

    EXPECT_TRUE(layout->removeRectangleLayout(inner.get()));
    EXPECT_FALSE(layout->removeRectangleLayout(inner.get()));
    EXPECT_FALSE(layout->removeRectangleLayout(nullptr));
    outer->getSize()->setValue(0, 100);
    EXPECT_EQ(rect(inner.get()), (V{125, 70, 50, 30}));
}

TEST_F(RectangleLayoutTest, AddingTwiceKeepsOneRecordWithTheLaterValues)
{
    tPointer<cRectangle<int>> inner(new cRectangle<int>(10, 12, 50, 20));
    layout->addRectangleLayout(inner.get(), RIGHT, BOTTOM, nullptr, false, false);
    inner->getLocation()->setValue(0, 7); // snaps back to the right
    layout->removeRectangleLayout(inner.get());
    inner->getLocation()->setValue(0, 7);
    layout->addRectangleLayout(inner.get(), RIGHT, BOTTOM, nullptr, false, false);
    layout->addRectangleLayout(inner.get(), LEFT, TOP, nullptr, false, false);
    // The anchor is where the rectangle was at the second call.
    EXPECT_EQ(rect(inner.get()), (V{150, 80, 50, 20}));
    EXPECT_TRUE(layout->removeRectangleLayout(inner.get()));
    EXPECT_FALSE(layout->removeRectangleLayout(inner.get()));

    EXPECT_FALSE(layout->addRectangleLayout(nullptr, LEFT, TOP, nullptr, false, false));
    EXPECT_FALSE(layout->addRectangleLayout(inner.get(), nullptr, TOP, nullptr, false, false));
    EXPECT_FALSE(layout->addRectangleLayout(inner.get(), LEFT, nullptr, nullptr, false, false));
    EXPECT_EQ(layout->addRectangleLayout(nullptr), nullptr);
}

TEST_F(RectangleLayoutTest, WithoutOuterRectangleNothingIsPlaced)
{
    tPointer<cRectangleLayoutManager> loose(new cRectangleLayoutManager());
    tPointer<cRectangle<int>> inner(new cRectangle<int>(1, 2, 3, 4));
    EXPECT_TRUE(loose->addRectangleLayout(inner.get(), RIGHT, BOTTOM, nullptr, true, true));
    EXPECT_EQ(rect(inner.get()), (V{1, 2, 3, 4}));
    loose->setRectangle(outer.get());
    EXPECT_EQ(rect(inner.get()), (V{0, 0, 200, 100}));
    // A record the caller still holds lets go when its manager goes.
    tPointer<cRectangle<int>> held(new cRectangle<int>(1, 2, 3, 4));
    tPointer<cRectangleLayout> record(loose->addRectangleLayout(held.get()));
    loose = nullptr;
    manager->recyclePool();
    record->layoutRectangle();
    held->getLocation()->setValue(0, 9);
    EXPECT_EQ(rect(held.get()), (V{9, 2, 3, 4}));
}

}  // namespace rectangleLayoutTestFile
