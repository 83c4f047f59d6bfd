#include "UI/Layout/cColumnLayoutManager.h"

#include <algorithm>
#include <climits>

#include "Math/Rectangles/cBoundedRectangle.h"
#include "Math/Rectangles/cInset.h"
#include "UI/Component/cComponent.h"
#include "UI/Component/cContainer.h"
#include "UI/Layout/LayoutArithmetic.h"

namespace zebUI {

namespace {

const zebMath::cBoundedRectangle<int>* boundsOf(const cComponent* child)
{
    return child->getBounds();
}

int preferredHeight(const cComponent* child)
{
    return boundsOf(child)->getPreferredSize()->y;
}

} // namespace

cColumnLayoutManager::cColumnLayoutManager()
    : cColumnLayoutManager(0)
{
}

cColumnLayoutManager::cColumnLayoutManager(const int& borderSize)
    : cLinearLayoutManager(1, borderSize)
{
}

cColumnLayoutManager::~cColumnLayoutManager() = default;

void cColumnLayoutManager::layoutShares(int n, int B)
{
    const int available = areaLength() - B * (n - 1);
    const auto [fractionSum, fractions] = sumFractions();
    const float share = n != fractions
                            ? (1.0f - fractionSum) * static_cast<float>(available) / static_cast<float>(n - fractions)
                            : 0.0f;
    // Fractions are not checked and roundings are not carried: the last child need not end on
    // the area's bottom.
    int y = areaStart();
    for (int i = 0; i < n; ++i) {
        cComponent* child = getLaidOutComponent(i);
        if (child == nullptr)
            continue;
        const zebCore::cNumber<float>* f = fractionOf(child);
        const int h = roundLength(f != nullptr ? f->get() * static_cast<float>(available) : share);
        placeAlong(child, y, h);
        y = y + h + B;
    }
}

void cColumnLayoutManager::updateMaximumSize()
{
    const int n = getLaidOutComponentCount();
    if (n == 0)
        return;
    // Every child goes into its slot centred at its maximum, and what the children cannot use
    // stays empty: the column can take any size. Only preferred-size mode fixes its height, at
    // the children's preferred heights (an empty column's none).
    int height = INT_MAX;
    if (getPreferredSizeMode()->get()) {
        height = sumLaidOut(preferredHeight, getBorderSize()->get());
        height = height == 0 ? INT_MAX : height;
    }
    setSize(getMaximumSize(), INT_MAX, height);
}

void cColumnLayoutManager::updateMinimumSize()
{
    const int n = getLaidOutComponentCount();
    if (n == 0) {
        setSize(getMinimumSize(), 0, 0);
        return;
    }
    const int B = getBorderSize()->get();
    if (getPreferredSizeMode()->get()) {
        const int x0 = getContainer()->getComponentBounds()->getLocation()->x;
        const int width =
            largestLaidOut([x0](const cComponent* c) { return boundsOf(c)->getMinimumSize()->x + x0; }, 0);
        setSize(getMinimumSize(), width, sumLaidOut(preferredHeight, B));
        return;
    }
    const int width = largestLaidOut([](const cComponent* c) { return boundsOf(c)->getMinimumSize()->x; }, 0);
    // The height each child's minimum asks of the whole column: a child with fraction f needs
    // its minimum / f, the others together their largest minimum times their count over what
    // the fractions leave. A fraction of 0 or less, or fractions that leave nothing, give a
    // child no share at all: it asks for nothing.
    float fractionSum = 0.0f;
    int free = 0;
    int freeMinimum = 0;
    float need = 0.0f;
    for (int i = 0; i < n; ++i) {
        const cComponent* child = getLaidOutComponent(i);
        if (child == nullptr)
            continue;
        const int minimum = boundsOf(child)->getMinimumSize()->y;
        if (const zebCore::cNumber<float>* f = fractionOf(child)) {
            fractionSum += f->get();
            if (f->get() > 0.0f)
                need = std::max(need, static_cast<float>(minimum) * (1.0f / f->get()));
        } else {
            ++free;
            freeMinimum = std::max(freeMinimum, minimum);
        }
    }
    if (free > 0 && 1.0f - fractionSum > 0.0f)
        need = std::max(need, static_cast<float>(freeMinimum * free) * (1.0f / (1.0f - fractionSum)));
    const int height = truncateLength(std::max(need, 0.0f) + static_cast<float>(B * (n - 1)));
    setSize(getMinimumSize(), width, height);
}

void cColumnLayoutManager::updatePreferredSize()
{
    cContainer* container = getContainer();
    if (container == nullptr)
        return;
    zebMath::cDimension2<int>* preferred = container->getBounds()->getPreferredSize();
    if (getLaidOutComponentCount() == 0) {
        setSize(preferred, 0, 0);
        return;
    }
    // The container's own bounds: the insets it keeps around its children count.
    const zebMath::cInset<int>* inset = container->getAggregatedInset();
    const int* margins = inset->getValues();
    const int width = zebMath::saturatingAdd(
        margins[0] + margins[2],
        largestLaidOut([](const cComponent* c) { return boundsOf(c)->getPreferredSize()->x; }, 0));
    const int height = zebMath::saturatingAdd(margins[1] + margins[3], sumLaidOut(preferredHeight, getBorderSize()->get()));
    setSize(preferred, width, height);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cColumnLayoutManager, ZEB_FACTORY(zebUI::cColumnLayoutManager), zebUI::cLinearLayoutManager)
