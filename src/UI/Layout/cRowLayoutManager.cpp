#include "UI/Layout/cRowLayoutManager.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "Math/Rectangles/cBoundedRectangle.h"
#include "UI/Component/cComponent.h"
#include "UI/Component/cContainer.h"
#include "UI/Layout/LayoutArithmetic.h"

namespace zebUI {

namespace {

const zebMath::cBoundedRectangle<int>* boundsOf(const cComponent* child)
{
    return child->getBounds();
}

} // namespace

cRowLayoutManager::cRowLayoutManager()
    : cRowLayoutManager(0)
{
}

cRowLayoutManager::cRowLayoutManager(const int& borderSize)
    : cLinearLayoutManager(0, borderSize)
{
}

cRowLayoutManager::~cRowLayoutManager() = default;

void cRowLayoutManager::layoutShares(int n, int B)
{
    const int available = areaLength() - (n - 1) * B;
    const auto [fractionSum, fractions] = sumFractions();
    // Used only by children without a fraction, so a free count of 0 does no harm.
    const int free = n - fractions;
    const float equalShare = free > 0 ? (1.0f - fractionSum) / static_cast<float>(free) : 0.0f;

    std::vector<bool> fixed(static_cast<std::size_t>(n), false);
    int usedWidth = 0;
    float usedFraction = 0.0f;
    bool fixedOne = true;
    // Each sweep fixes a child at its maximum or is the last one.
    while (fixedOne) {
        fixedOne = false;
        int x = areaStart();
        for (int i = 0; i < n; ++i) {
            cComponent* child = getLaidOutComponent(i);
            if (child == nullptr)
                continue;
            const zebMath::cDimension2<int>* size = boundsOf(child)->getSize();
            if (fixed[i]) {
                placeAlong(child, x, size->x);
            } else {
                const zebCore::cNumber<float>* own = fractionOf(child);
                const float f = own != nullptr ? own->get() : equalShare;
                const int rest = available - usedWidth;
                int w = 0;
                if (1.0f - usedFraction > 0.0f) {
                    w = roundLength(static_cast<float>(rest) * (f / (1.0f - usedFraction)));
                } else {
                    // The fixed children took every fraction: the others share the rest.
                    const int open = static_cast<int>(std::count(fixed.begin(), fixed.end(), false));
                    w = roundLength(static_cast<float>(rest) / static_cast<float>(open));
                }
                placeAlong(child, x, w);
                if (size->x != w) {
                    fixed[i] = true;
                    usedWidth += size->x;
                    usedFraction += f;
                    fixedOne = true;
                }
            }
            x = x + size->x + B;
        }
    }
}

void cRowLayoutManager::updateMaximumSize()
{
    if (getLaidOutComponentCount() == 0)
        return;
    // Every child goes into its slot centred at its maximum, and what the children cannot use
    // stays empty at the end of the row: the row can take any size. Only preferred-size mode
    // fixes its width, at the children's preferred widths.
    const int width = getPreferredSizeMode()->get()
                          ? sumLaidOut([](const cComponent* c) { return boundsOf(c)->getPreferredSize()->x; },
                                       getBorderSize()->get())
                          : INT_MAX;
    setSize(getMaximumSize(), width, INT_MAX);
}

void cRowLayoutManager::updateMinimumSize()
{
    const int n = getLaidOutComponentCount();
    if (n == 0)
        return;
    const int B = getBorderSize()->get();
    const int width = getPreferredSizeMode()->get()
                          ? sumLaidOut([](const cComponent* c) { return boundsOf(c)->getPreferredSize()->x; }, B)
                          : sumLaidOut([](const cComponent* c) { return boundsOf(c)->getMinimumSize()->x; }, 0) +
                                (n - 1) * B;
    const int height = largestLaidOut([](const cComponent* c) { return boundsOf(c)->getMinimumSize()->y; }, 0);
    setSize(getMinimumSize(), width, height);
}

void cRowLayoutManager::updatePreferredSize()
{
    if (getLaidOutComponentCount() == 0)
        return;
    const int width = sumLaidOut([](const cComponent* c) { return boundsOf(c)->getPreferredSize()->x; },
                                 getBorderSize()->get());
    const int height = largestLaidOut([](const cComponent* c) { return boundsOf(c)->getPreferredSize()->y; }, 0);
    // The container's own bounds, not its inner area.
    setSize(getContainer()->getBounds()->getPreferredSize(), width, height);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cRowLayoutManager, ZEB_FACTORY(zebUI::cRowLayoutManager), zebUI::cLinearLayoutManager)
