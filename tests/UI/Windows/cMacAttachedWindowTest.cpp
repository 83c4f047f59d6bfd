// The attached window: its frame for every side (the arrow band on the arrow's side, the point
// at the arrow inset for the sides that extend one way), the side it chooses itself, the
// limits of its setters, its shape: outline, arrow and the background it paints, and a close
// asked of it going to its parent.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitInput.h"
#include "Platform/Kit/KitView.h"
#include "UI/Windows/cMacAttachedWindow.h"
#include "UI/support/CallbackLog.h"
#include "UI/support/WindowTestSupport.h"

using namespace zebUI;
using namespace windowTest;
using zebPlatform::KitBezierPath;
using zebPlatform::KitPoint;
using zebPlatform::KitRect;
namespace Side = cMacAttachedWindowSide;

namespace {

class cMacAttachedWindowTest : public WindowFixture
{
protected:
    std::shared_ptr<zebPlatform::KitView> view(double width = 100, double height = 100)
    {
        return std::make_shared<zebPlatform::KitView>(KitRect(0, 0, width, height));
    }
};

// The point an arrow's tip reaches: the path's point farthest out on the arrow's side.
KitPoint tipOf(const KitBezierPath& path, int side)
{
    KitPoint best = path.elements().front().point;
    for (const auto& e : path.elements()) {
        const KitPoint p = e.point;
        const bool further = side == Side::ABOVE ? p.y < best.y : side == Side::BELOW ? p.y > best.y
                           : side == Side::LEFT  ? p.x > best.x
                                                 : p.x < best.x;
        if (further)
            best = p;
    }
    return best;
}

// Notes the close callbacks of a window and refuses the close while `log.vetoes` is set.
class cCloseDelegate : public zebPlatform::KitWindowDelegate
{
public:
    bool windowShouldClose(zebPlatform::KitWindow&) override { return !log.veto("should close"); }
    void windowWillClose(zebPlatform::KitWindow&) override { log.add("will close"); }
    uiTest::sCallbackLog log;
};

int arcsOf(const KitBezierPath& path)
{
    int arcs = 0;
    for (const auto& e : path.elements())
        arcs += e.type == KitBezierPath::ElementType::ARC ? 1 : 0;
    return arcs;
}

} // namespace

TEST_F(cMacAttachedWindowTest, EverySidePlacesTheWindowAndItsViewAroundThePoint)
{
    // A 100 x 100 view, margin 2, arrow 20 wide and 16 high, 1 from the point (500, 300), no
    // parent: the body is 104 x 104, the arrow band 16, the arrow inset 10 + 8.
    struct sCase
    {
        int side;
        KitRect frame;
        KitPoint view;
    };
    const sCase cases[] = {
        {Side::LEFT, {379, 248, 120, 104}, {2, 2}},
        {Side::BELOW, {448, 179, 104, 120}, {2, 2}},
        {Side::RIGHT, {501, 248, 120, 104}, {18, 2}},
        {Side::ABOVE, {448, 301, 104, 120}, {2, 18}},
        {Side::LEFT_EXTENDING_UP, {379, 282, 120, 104}, {2, 2}},
        {Side::LEFT_EXTENDING_DOWN, {379, 214, 120, 104}, {2, 2}},
        {Side::RIGHT_EXTENDING_UP, {501, 282, 120, 104}, {18, 2}},
        {Side::RIGHT_EXTENDING_DOWN, {501, 214, 120, 104}, {18, 2}},
        {Side::ABOVE_EXTENDING_LEFT, {414, 301, 104, 120}, {2, 18}},
        {Side::ABOVE_EXTENDING_RIGHT, {482, 301, 104, 120}, {2, 18}},
        {Side::BELOW_EXTENDING_LEFT, {414, 179, 104, 120}, {2, 2}},
        {Side::BELOW_EXTENDING_RIGHT, {482, 179, 104, 120}, {2, 2}},
        // Given to setSide, the automatic side stays: no band, the lower left at the point.
        {Side::AUTOMATIC, {500, 300, 104, 104}, {2, 2}},
    };
    auto hosted = view();
    auto window = cMacAttachedWindow::create(hosted, {500, 300}, Side::ABOVE, 1.0f);
    ASSERT_TRUE(window);
    EXPECT_EQ(text(window->frame()), "448 301 104 120");
    EXPECT_EQ(text(window->viewFrame()), "2 18 100 100");
    EXPECT_EQ(hosted->superview(), window->contentView().get());
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.side);
        window->setSide(c.side);
        EXPECT_EQ(text(window->frame()), text(c.frame));
        EXPECT_EQ(text(hosted->frame()), text(KitRect(c.view.x, c.view.y, 100, 100)));
    }
    EXPECT_FALSE(cMacAttachedWindow::create(nullptr, {500, 300}, Side::ABOVE, 1.0f));
}

TEST_F(cMacAttachedWindowTest, ThePointIsInTheParentsBaseCoordinatesAndFollowsTheView)
{
    auto parent = zebPlatform::KitWindow::create({200, 100, 400, 300});
    auto hosted = view();
    auto window = cMacAttachedWindow::create(hosted, {100, 50}, parent.get(), Side::ABOVE, 1.0f);
    // The parent's frame starts at (200, 100): the point is (300, 150) on the screen.
    EXPECT_EQ(text(window->frame()), "248 151 104 120");
    hosted->setFrame({0, 0, 60, 40});
    window->resize();
    EXPECT_EQ(text(window->frame()), "268 151 64 60");
    window->setPoint({10, 10}, Side::BELOW);
    EXPECT_EQ(text(window->frame()), "178 49 64 60");
}

TEST_F(cMacAttachedWindowTest, TheAutomaticSideIsTheFirstThatFitsTheScreenThenExtendsAwayFromItsEdges)
{
    // The screen's visible frame is (0, 40, 900, 700); with no parent it bounds the refinement.
    struct sCase
    {
        KitPoint point;
        int side;
    };
    const sCase cases[] = {
        {{450, 400}, Side::BELOW},
        {{450, 100}, Side::RIGHT},
        {{850, 100}, Side::LEFT},
        {{20, 400}, Side::BELOW_EXTENDING_RIGHT},
        {{880, 400}, Side::BELOW_EXTENDING_LEFT},
        {{450, 60}, Side::RIGHT_EXTENDING_UP},
        {{850, 60}, Side::LEFT_EXTENDING_UP},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(text(KitRect(c.point.x, c.point.y, 0, 0)));
        auto window = cMacAttachedWindow::create(view(100, 100), c.point, 1.0f);
        EXPECT_EQ(window->side(), c.side);
    }
    // Nothing fits: below all the same.
    auto wide = cMacAttachedWindow::create(view(880, 680), {450, 60}, 1.0f);
    EXPECT_EQ(wide->side(), Side::BELOW);
}

TEST_F(cMacAttachedWindowTest, SettersKeepTheShapeWithinItsBody)
{
    auto window = cMacAttachedWindow::create(view(), {500, 300}, Side::ABOVE, 1.0f);
    window->setBorderWidth(5);
    EXPECT_EQ(window->borderWidth(), 2.0f);
    window->setViewMargin(-3);
    EXPECT_EQ(window->viewMargin(), 0.0f);
    EXPECT_EQ(text(window->frame()), "450 301 100 116");
    window->setViewMargin(2);
    // (100 + 4 - 20) / 2 is the largest radius; below 0 is 0.
    window->setCornerRadius(100);
    EXPECT_EQ(window->cornerRadius(), 42.0f);
    window->setCornerRadius(-1);
    EXPECT_EQ(window->cornerRadius(), 0.0f);
    window->setCornerRadius(8);
    // The base is at most what the corners leave: 104 - 8 - 8.
    window->setArrowBaseWidth(500);
    EXPECT_EQ(window->arrowBaseWidth(), 88.0f);
    window->setArrowBaseWidth(20);
    EXPECT_EQ(window->hasArrow(), 1.0f);
    window->setHasArrow(0.7f);
    EXPECT_EQ(window->hasArrow(), 0.0f);
    window->setDrawsRoundCornerBesideArrow(2.5f);
    EXPECT_EQ(window->drawsRoundCornerBesideArrow(), 1.0f);
}

TEST_F(cMacAttachedWindowTest, TheOutlineCarriesTheArrowToThePointAndRoundsTheCorners)
{
    auto window = cMacAttachedWindow::create(view(), {500, 300}, Side::ABOVE, 1.0f);
    // Body (0, 16, 104, 104) on whole pixels: edges 1, 103, 17 and 119; the arrow hangs from
    // the bottom edge's middle down to the band's foot.
    KitBezierPath path = window->backgroundPath();
    EXPECT_EQ(path.lineJoinStyle(), zebPlatform::KitLineJoinStyle::ROUND);
    EXPECT_EQ(path.elements().front().point, (KitPoint{9, 119}));
    EXPECT_EQ(tipOf(path, Side::ABOVE), (KitPoint{52, 1}));
    EXPECT_EQ(arcsOf(path), 4);
    EXPECT_EQ(path.elements().back().type, KitBezierPath::ElementType::CLOSE);
    // Seen from the screen, the tip is above the point.
    EXPECT_EQ(window->frame().minX() + 52, 500);

    struct sCase
    {
        int side;
        int pointing; // the plain side of the arrow's edge
        KitPoint tip;
    };
    // The point of the sides that extend lies the arrow inset (18) from a corner of the body.
    const sCase cases[] = {{Side::BELOW, Side::BELOW, {52, 119}},
                           {Side::LEFT, Side::LEFT, {119, 52}},
                           {Side::RIGHT, Side::RIGHT, {1, 52}},
                           {Side::ABOVE_EXTENDING_LEFT, Side::ABOVE, {85, 1}},
                           {Side::ABOVE_EXTENDING_RIGHT, Side::ABOVE, {19, 1}}};
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.side);
        window->setSide(c.side);
        EXPECT_EQ(tipOf(window->backgroundPath(), c.pointing), c.tip);
    }
    // Square beside the arrow: the corner it starts at is not rounded.
    window->setSide(Side::ABOVE_EXTENDING_RIGHT);
    window->setDrawsRoundCornerBesideArrow(0);
    EXPECT_EQ(arcsOf(window->backgroundPath()), 3);
    EXPECT_EQ(tipOf(window->backgroundPath(), Side::ABOVE), (KitPoint{11, 1}));
}

TEST_F(cMacAttachedWindowTest, TheBackgroundIsTheShapeFilledAndBorderedOnATransparentWindow)
{
    auto window = cMacAttachedWindow::create(view(), {500, 300}, Side::ABOVE, 1.0f);
    window->setBackgroundColor({0, 0, 1, 1});
    window->setBorderColor({1, 0, 0, 1});
    EXPECT_FALSE(window->isOpaque());
    const std::unique_ptr<zebPlatform::KitImage> image = window->snapshot();
    // Rows from the top: the body's inside, its border, a corner outside the shape, the arrow.
    EXPECT_EQ(image->pixel(52, 60), (zebPlatform::KitPixel{0, 0, 255, 255}));
    EXPECT_EQ(image->pixel(52, 2), (zebPlatform::KitPixel{255, 0, 0, 255}));
    EXPECT_EQ(image->pixel(0, 0).alpha, 0);
    EXPECT_EQ(image->pixel(52, 110).blue, 255);
    EXPECT_EQ(image->pixel(20, 110).alpha, 0);
    // Without an arrow the band stays and is clear; the body does not move.
    window->setHasArrow(0);
    const std::unique_ptr<zebPlatform::KitImage> plain = window->snapshot();
    EXPECT_EQ(text(window->frame()), "448 301 104 120");
    EXPECT_EQ(plain->pixel(52, 110).alpha, 0);
    EXPECT_EQ(plain->pixel(52, 60), (zebPlatform::KitPixel{0, 0, 255, 255}));
}

TEST_F(cMacAttachedWindowTest, ABackgroundImageFillsTheShapeUntilAColourIsSetAgain)
{
    auto window = cMacAttachedWindow::create(view(), {500, 300}, Side::ABOVE, 1.0f);
    window->setBackgroundColor({0, 0, 1, 1});
    window->setBorderWidth(0);
    // Green stripes on red, two points high, repeated; upright from the window's bottom.
    auto stripes = std::make_shared<zebPlatform::KitImage>(2, 2);
    stripes->setPixel(0, 0, {0, 255, 0, 255});
    stripes->setPixel(1, 0, {0, 255, 0, 255});
    stripes->setPixel(0, 1, {255, 0, 0, 255});
    stripes->setPixel(1, 1, {255, 0, 0, 255});
    window->setBackgroundImage(nullptr);
    EXPECT_EQ(window->backgroundImage(), nullptr);
    window->setBackgroundImage(stripes);
    EXPECT_EQ(window->backgroundImage(), stripes);
    const std::unique_ptr<zebPlatform::KitImage> patterned = window->snapshot();
    // The window is 120 high: the row 60 from the top is y = 59 from the bottom (odd: the
    // image's top row), the row 61 is y = 58.
    EXPECT_EQ(patterned->pixel(52, 60), (zebPlatform::KitPixel{0, 255, 0, 255}));
    EXPECT_EQ(patterned->pixel(52, 61), (zebPlatform::KitPixel{255, 0, 0, 255}));
    EXPECT_EQ(patterned->pixel(0, 0).alpha, 0);
    // Null keeps the picture; a colour, even the one set before, replaces it.
    window->setBackgroundImage(nullptr);
    EXPECT_EQ(window->backgroundImage(), stripes);
    window->setBackgroundColor({0, 0, 1, 1});
    EXPECT_EQ(window->backgroundImage(), nullptr);
    EXPECT_EQ(window->snapshot()->pixel(52, 60), (zebPlatform::KitPixel{0, 0, 255, 255}));
}

TEST_F(cMacAttachedWindowTest, ACloseAskedOfTheWindowIsTheParentsCloseWithItsVeto)
{
    using Names = std::vector<std::string>;
    struct sCase
    {
        const char* name;
        bool byUser; // asked through the presenter rather than by code
        bool parentVetoes;
        bool closed;
    };
    const sCase cases[] = {{"code, refused", false, true, false},
                           {"code, allowed", false, false, true},
                           {"user, refused", true, true, false},
                           {"user, allowed", true, false, true}};
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto parent = zebPlatform::KitWindow::create({200, 100, 400, 300});
        cCloseDelegate parentDelegate, ownDelegate;
        parentDelegate.log.vetoes = c.parentVetoes;
        parent->setDelegate(&parentDelegate);
        parent->orderFront();
        auto window = cMacAttachedWindow::create(view(), {100, 50}, parent.get(), Side::ABOVE, 1.0f);
        window->setDelegate(&ownDelegate);
        parent->addChildWindow(window);
        if (c.byUser)
            zebPlatform::KitInput::windowCloseAsked(*window);
        else
            EXPECT_EQ(window->performClose(), c.closed);
        const Names asked = c.closed ? Names{"should close", "will close"} : Names{"should close"};
        EXPECT_EQ(parentDelegate.log.names, asked);
        EXPECT_EQ(parent->isClosed(), c.closed);
        // The attached window is not asked and not closed itself; it leaves the screen with
        // its parent.
        EXPECT_TRUE(ownDelegate.log.names.empty());
        EXPECT_FALSE(window->isClosed());
        EXPECT_EQ(window->isVisible(), !c.closed);
        window->setDelegate(nullptr);
        parent->setDelegate(nullptr);
    }
}

TEST_F(cMacAttachedWindowTest, WithoutAParentTheWindowClosesItself)
{
    cCloseDelegate ownDelegate;
    ownDelegate.log.vetoes = true;
    auto window = cMacAttachedWindow::create(view(), {500, 300}, Side::ABOVE, 1.0f);
    window->setDelegate(&ownDelegate);
    window->orderFront();
    EXPECT_FALSE(window->performClose());
    EXPECT_FALSE(window->isClosed());
    ownDelegate.log.vetoes = false;
    EXPECT_TRUE(window->performClose());
    EXPECT_TRUE(window->isClosed());
    EXPECT_EQ(ownDelegate.log.names, (std::vector<std::string>{"should close", "should close", "will close"}));

    // A parent gone meanwhile (the window does not hold it) leaves the window on its own.
    cCloseDelegate orphansDelegate;
    auto parent = zebPlatform::KitWindow::create({200, 100, 400, 300});
    auto orphan = cMacAttachedWindow::create(view(), {100, 50}, parent.get(), Side::ABOVE, 1.0f);
    orphan->setDelegate(&orphansDelegate);
    orphan->orderFront();
    parent.reset();
    EXPECT_TRUE(orphan->performClose());
    EXPECT_TRUE(orphan->isClosed());
    EXPECT_EQ(orphansDelegate.log.names, (std::vector<std::string>{"should close", "will close"}));
    window->setDelegate(nullptr);
    orphan->setDelegate(nullptr);
}
