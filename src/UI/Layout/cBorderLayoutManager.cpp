/*
 * Arranges up to five children as a north row, a middle row of west, centre and east, and a south
 * row, with the border size as the gap between them. Each pass looks up the regions afresh through
 * findRegions, so no child pointers are kept between calls. layoutContainer places the children
 * from their preferred sizes, and the three update methods derive the container's own maximum,
 * minimum and preferred size from the same regions. Those formulas mirror the placement, so a
 * change to one usually concerns the others.
 */
#include "UI/Layout/cBorderLayoutManager.h"

#include <algorithm>
#include <climits>

#include "Math/Rectangles/cBoundedRectangle.h"
#include "Math/Tuples/Saturate.h"
#include "UI/Component/cComponent.h"
#include "UI/Component/cContainer.h"

namespace zebUI {

namespace {

// The sizes of a region's child; a region without child counts 0, its maximum `absent`.
struct sSizes
{
    // In the names below p is preferred, m minimum and M maximum, each followed by w for width or
    // h for height.
    bool present = false;
    int pw = 0, ph = 0, mw = 0, mh = 0, Mw = 0, Mh = 0;
};

// The caller picks absentMaximum to suit its formula: INT_MAX drops out of a std::min, while 0
// adds nothing to a sum.
sSizes sizesOf(const cComponent* child, int absentMaximum)
{
    sSizes s;
    s.Mw = s.Mh = absentMaximum;
    if (child == nullptr)
        return s;
    const zebMath::cBoundedRectangle<int>* b = child->getBounds();
    s.present = true;
    s.pw = b->getPreferredSize()->x;
    s.ph = b->getPreferredSize()->y;
    s.mw = b->getMinimumSize()->x;
    s.mh = b->getMinimumSize()->y;
    s.Mw = b->getMaximumSize()->x;
    s.Mh = b->getMaximumSize()->y;
    return s;
}

} // namespace

// A snapshot of the children by location, null where a location is empty.
struct cBorderLayoutManager::sRegions
{
    cComponent* north = nullptr;
    cComponent* south = nullptr;
    cComponent* west = nullptr;
    cComponent* centre = nullptr;
    cComponent* east = nullptr;

    bool middle() const { return centre != nullptr || east != nullptr || west != nullptr; }
    // Middle-row regions present minus one (-1 without any).
    int gapsAcross() const
    {
        // The comparisons count as 0 or 1. West and centre give 0 + 1 - 0 = 1 gap, east alone
        // gives 1 + 0 - 1 = 0.
        return (east != nullptr) + (west != nullptr) - (centre == nullptr ? 1 : 0);
    }
    // Rows present minus one.
    int gapsDown() const { return (south != nullptr) + (middle() ? 1 : 0) - (north == nullptr ? 1 : 0); }

    // The sizes of the five regions; an absent region's maximum counts `absentMaximum`.
    struct sAll
    {
        // Structured bindings elsewhere unpack these as n, s, c, w, e. All five have the same
        // type, so a changed order would swap regions without a compile error.
        sSizes n, s, c, w, e;
    };
    sAll sizes(int absentMaximum) const
    {
        return {sizesOf(north, absentMaximum), sizesOf(south, absentMaximum), sizesOf(centre, absentMaximum),
                sizesOf(west, absentMaximum), sizesOf(east, absentMaximum)};
    }
};

cBorderLayoutManager::cBorderLayoutManager()
    : cBorderLayoutManager(0)
{
}

// Clamping starts on, so the smallest maximum in the middle row limits its height.
cBorderLayoutManager::cBorderLayoutManager(const int& borderSize)
    : mBorderSize(new zebCore::cNumber<int>(borderSize))
    , mClampToSmallest(new zebCore::cBoolean(true))
{
}

cBorderLayoutManager::~cBorderLayoutManager() = default;

bool cBorderLayoutManager::setBorderSize(zebCore::cNumber<int>* borderSize)
{
    return zebCore::cEventProducer::setNonNullObjectProperty(this, BORDER_SIZE_PROPERTY, mBorderSize, borderSize);
}

bool cBorderLayoutManager::setClampToSmallest(zebCore::cBoolean* clampToSmallest)
{
    return zebCore::cEventProducer::setNonNullObjectProperty(this, CLAMP_TO_SMALLEST_PROPERTY, mClampToSmallest,
                                                             clampToSmallest);
}

cComponent* cBorderLayoutManager::getLocationComponent(const cBorderLayoutLocation* location) const
{
    return findComponent(getContainer(), location, this);
}

cBorderLayoutManager::sRegions cBorderLayoutManager::findRegions() const
{
    sRegions r;
    r.north = getLocationComponent(cBorderLayoutLocation::NORTH.get());
    r.south = getLocationComponent(cBorderLayoutLocation::SOUTH.get());
    r.west = getLocationComponent(cBorderLayoutLocation::WEST.get());
    r.centre = getLocationComponent(cBorderLayoutLocation::CENTER.get());
    r.east = getLocationComponent(cBorderLayoutLocation::EAST.get());
    return r;
}

void cBorderLayoutManager::layoutContainer()
{
    cContainer* container = getContainer();
    if (container == nullptr)
        return;
    const sRegions r = findRegions();
    const int B = mBorderSize->get();
    const zebMath::cBoundedRectangle<int>* area = container->getComponentBounds();
    const int X = area->getLocation()->x;
    const int Y = area->getLocation()->y;
    const int W = area->getSize()->x;
    const int H = area->getSize()->y;

    // Only preferred sizes are read below, so the value for absent maxima has no effect here.
    const auto sizes = r.sizes(0);
    const int hN = sizes.n.ph;
    const int hS = sizes.s.ph;
    const int wW = sizes.w.pw;
    const int wE = sizes.e.pw;
    // These gaps only shape the middle row, so counting one beside an empty neighbour moves no
    // other region.
    const int gN = r.north != nullptr ? B : 0;
    const int gS = r.south != nullptr && r.middle() ? B : 0;
    const int gW = r.west != nullptr ? B : 0;
    const int gE = r.east != nullptr && r.centre != nullptr ? B : 0;
    // Nothing is limited: a small area gives the middle row or the centre a size of 0 or less.
    const int middleHeight = H - hN - gN - hS - gS;
    // The centre takes what the sides leave: with W = 300, wW = 50, wE = 40 and B = 5 on both
    // sides it gets 200, starting at X + 55.
    const int centreWidth = W - wW - gW - wE - gE;
    const int middleY = Y + hN + gN;

    // Brackets the placements together with endLayout, so an early return must not be put between
    // them.
    beginLayout();
    const bool centre = !mClampToSmallest->get();
    if (r.north != nullptr)
        placeComponent(r.north, X, Y, W, hN, centre);
    if (r.west != nullptr)
        placeComponent(r.west, X, middleY, wW, middleHeight, centre);
    if (r.centre != nullptr)
        placeComponent(r.centre, X + wW + gW, middleY, centreWidth, middleHeight, centre);
    // East is measured from the right edge, as south is from the bottom one, so both keep to their
    // edge whatever size is left for the centre.
    if (r.east != nullptr)
        placeComponent(r.east, X + W - wE, middleY, wE, middleHeight, centre);
    if (r.south != nullptr)
        placeComponent(r.south, X, Y + H - hS, W, hS, centre);
    endLayout();
}

void cBorderLayoutManager::updateMaximumSize()
{
    if (getContainer() == nullptr)
        return;
    const sRegions r = findRegions();
    const int B = mBorderSize->get();
    // With INT_MAX an absent region sets no limit in the minima below.
    const auto [n, s, c, w, e] = r.sizes(INT_MAX);

    // West and east count with their preferred widths, because the layout gives them exactly that;
    // only the centre stretches. Without a centre the sum stops at INT_MAX, and north and south
    // alone limit the width.
    const int middleWidth = zebMath::saturatingAdd(zebMath::saturatingAdd(w.pw, e.pw), c.Mw);
    const int width = zebMath::saturatingAdd(std::min({n.Mw, s.Mw, middleWidth}), std::max(0, B * r.gapsAcross()));

    int middleHeight = 0;
    if (r.middle()) {
        // With maximum heights of 100 for west and 300 for the centre, clamping gives 100 and the
        // other branch 300.
        if (mClampToSmallest->get()) {
            middleHeight = std::min({w.Mh, e.Mh, c.Mh});
        } else {
            // Absent regions count 0 here.
            middleHeight = std::max({r.west ? w.Mh : 0, r.east ? e.Mh : 0, r.centre ? c.Mh : 0});
        }
    }
    // Saturating, since a middle row without a limit is INT_MAX already and adding the north
    // height would overflow. The std::max covers an empty container, where gapsDown is -1.
    const int height = zebMath::saturatingAdd(
        zebMath::saturatingAdd(zebMath::saturatingAdd(s.ph, n.ph), middleHeight), std::max(0, B * r.gapsDown()));
    setSize(getMaximumSize(), width, height);
}

void cBorderLayoutManager::updateMinimumSize()
{
    if (getContainer() == nullptr)
        return;
    const sRegions r = findRegions();
    const int B = mBorderSize->get();
    const auto [n, s, c, w, e] = r.sizes(0);
    // Without a middle row the last term is -B, which loses to the 0 that absent north and south
    // regions count.
    const int width = std::max({n.mw, s.mw, w.pw + c.mw + e.pw + B * r.gapsAcross()});
    const int height = s.ph + n.ph + std::max({w.mh, e.mh, c.mh}) + B * r.gapsDown();
    // An empty container has -1 gaps, so a border of 5 would give a height of -5.
    setSize(getMinimumSize(), width, std::max(height, 0));
}

void cBorderLayoutManager::updatePreferredSize()
{
    cContainer* container = getContainer();
    if (container == nullptr)
        return;
    const sRegions r = findRegions();
    const int B = mBorderSize->get();
    const auto [n, s, c, w, e] = r.sizes(0);
    int width = 0;
    // A middle row decides the width alone; north and south are consulted only without one, north
    // first. With no child at all s.pw is 0.
    if (r.middle())
        width = e.pw + c.pw + w.pw + std::max(0, B * r.gapsAcross());
    else
        width = r.north != nullptr ? n.pw : s.pw;
    // Takes the first region present rather than the tallest: a centre of 100 beside a west of 150
    // gives 100.
    const int middleHeight = r.centre != nullptr ? c.ph : r.west != nullptr ? w.ph : e.ph;
    const int height = s.ph + n.ph + middleHeight + std::max(0, B * r.gapsDown());
    // The container's own bounds, not its inner area.
    setSize(container->getBounds()->getPreferredSize(), width, height);
}

// A child's preferred size enters more than the preferred result: the north height, for example,
// is part of all three container heights.
void cBorderLayoutManager::childPreferredSizeChanged(zebCore::cPropertyChangeEvent* event)
{
    // A lower child: the minimum first.
    updateAll(sizeChange(event, 1) >= 0);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cBorderLayoutLocation, ZEB_NO_FACTORY, zebCore::cEnumeration<zebUI::cBorderLayoutLocation>)
zebUI::cBorderLayoutLocation::tConstant zebUI::cBorderLayoutLocation::CENTER(new zebUI::cBorderLayoutLocation("center"));
// The lookups in findRegions pass these very objects, so a child's location has to be one of them
// to be found.
zebUI::cBorderLayoutLocation::tConstant zebUI::cBorderLayoutLocation::EAST(new zebUI::cBorderLayoutLocation("east"));
zebUI::cBorderLayoutLocation::tConstant zebUI::cBorderLayoutLocation::NORTH(new zebUI::cBorderLayoutLocation("north"));
zebUI::cBorderLayoutLocation::tConstant zebUI::cBorderLayoutLocation::SOUTH(new zebUI::cBorderLayoutLocation("south"));
zebUI::cBorderLayoutLocation::tConstant zebUI::cBorderLayoutLocation::WEST(new zebUI::cBorderLayoutLocation("west"));

ZEB_DEFINE_CLASS(zebUI::cBorderLayoutManager, ZEB_FACTORY(zebUI::cBorderLayoutManager), zebUI::cLayoutManager)
ZEB_DEFINE_PROPERTY(zebUI::cBorderLayoutManager, BORDER_SIZE_PROPERTY, "border size", zebCore::cNumber<int>, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cBorderLayoutManager, CLAMP_TO_SMALLEST_PROPERTY, "clamp to smallest", zebCore::cBoolean,
                    nullptr, nullptr)
