/*
 * Places children one after another along an axis given as an index into two-element tuples, so
 * one body of code serves rows and columns. layoutContainer opens the layout bracket and either
 * walks the children at their preferred lengths or hands the pass to the derived layoutShares,
 * which can use the protected helpers. A child's size event recomputes the size concerned and,
 * where placement depends on it, runs a new pass.
 */
#include "UI/Layout/cLinearLayoutManager.h"

#include "Math/Rectangles/cBoundedRectangle.h"
#include "UI/Component/cComponent.h"
#include "UI/Component/cContainer.h"

namespace zebUI {

// The axis must be 0 or 1, as it indexes two-element arrays unchecked.
cLinearLayoutManager::cLinearLayoutManager(const int& axis, const int& borderSize)
    : mAxis(axis)
    , mBorderSize(new zebCore::cNumber<int>(borderSize))
    , mPreferredSizeMode(new zebCore::cBoolean(false))
{
}

cLinearLayoutManager::~cLinearLayoutManager() = default;

bool cLinearLayoutManager::setBorderSize(zebCore::cNumber<int>* borderSize)
{
    return zebCore::cEventProducer::setNonNullObjectProperty(this, BORDER_SIZE_PROPERTY, mBorderSize, borderSize);
}

bool cLinearLayoutManager::setPreferredSizeMode(zebCore::cBoolean* preferredSizeMode)
{
    return zebCore::cEventProducer::setNonNullObjectProperty(this, PREFERRED_SIZE_MODE_PROPERTY, mPreferredSizeMode,
                                                             preferredSizeMode);
}

// Children without a float constraint are skipped: 0.25, 0.5 and a child with none give 0.75 and
// 2.
std::pair<float, int> cLinearLayoutManager::sumFractions() const
{
    float sum = 0.0f;
    int count = 0;
    const int n = getLaidOutComponentCount();
    for (int i = 0; i < n; ++i) {
        if (const zebCore::cNumber<float>* f = fractionOf(getLaidOutComponent(i))) {
            sum += f->get();
            ++count;
        }
    }
    return {sum, count};
}

// Needs a container. Within a pass there is one, because the pass stops early when no child is
// laid out.
int cLinearLayoutManager::areaStart() const
{
    return getContainer()->getComponentBounds()->getLocation()->getValues()[mAxis];
}

int cLinearLayoutManager::areaLength() const
{
    return getContainer()->getComponentBounds()->getSize()->getValues()[mAxis];
}

// The start is an absolute coordinate, not an offset into the area. On axis 0, with an area at (5,
// 5) of 200 by 100, a start of 50 and length 40 give the slot (50, 5, 40, 100).
void cLinearLayoutManager::placeAlong(cComponent* child, int at, int length)
{
    const zebMath::cBoundedRectangle<int>* area = getContainer()->getComponentBounds();
    int origin[2] = {area->getLocation()->x, area->getLocation()->y};
    int size[2] = {area->getSize()->x, area->getSize()->y};
    origin[mAxis] = at;
    size[mAxis] = length;
    placeComponent(child, origin[0], origin[1], size[0], size[1], true);
}

void cLinearLayoutManager::layoutContainer()
{
    const int n = getLaidOutComponentCount();
    // Leaving before beginLayout keeps the in-progress flag untouched; this also covers a missing
    // container.
    if (n == 0)
        return;
    const int border = mBorderSize->get();
    beginLayout();
    if (mPreferredSizeMode->get()) {
        int at = areaStart();
        for (int i = 0; i < n; ++i) {
            cComponent* child = getLaidOutComponent(i);
            if (child == nullptr)
                continue;
            const int length = child->getBounds()->getPreferredSize()->getValues()[mAxis];
            placeAlong(child, at, length);
            // From 5 with border 4, lengths 50 and 30 start at 5 and 59. The full preferred length
            // is stepped over even if the child was centred in a smaller size, and nothing stops
            // the line at the area's end.
            at = at + length + border;
        }
    } else {
        layoutShares(n, border);
    }
    endLayout();
}

// Unlike in the base class a pass follows, because placeAlong reads the maximum to centre the
// child.
void cLinearLayoutManager::childMaximumSizeChanged(zebCore::cPropertyChangeEvent*)
{
    updateMaximumSize();
    layoutContainer();
}

void cLinearLayoutManager::childMinimumSizeChanged(zebCore::cPropertyChangeEvent*)
{
    updateMinimumSize();
    layoutContainer();
}

void cLinearLayoutManager::childPreferredSizeChanged(zebCore::cPropertyChangeEvent* event)
{
    if (!mPreferredSizeMode->get()) {
        updatePreferredSize();
        return;
    }
    // A longer child: the minimum first.
    updateAll(sizeChange(event, mAxis) <= 0);
}

} // namespace zebUI

// No factory, since layoutShares is pure virtual.
ZEB_DEFINE_CLASS(zebUI::cLinearLayoutManager, ZEB_NO_FACTORY, zebUI::cLayoutManager)
ZEB_DEFINE_PROPERTY(zebUI::cLinearLayoutManager, BORDER_SIZE_PROPERTY, "border size", zebCore::cNumber<int>, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cLinearLayoutManager, PREFERRED_SIZE_MODE_PROPERTY, "preferred size mode",
                    zebCore::cBoolean, nullptr, nullptr)
