#include "UI/Layout/cRowLayoutManager.h"

#include <algorithm>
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
    : mBorderSize(new zebCore::cNumber<int>(borderSize))
    , mPreferredSizeMode(new zebCore::cBoolean(false))
{
}

cRowLayoutManager::~cRowLayoutManager() = default;

bool cRowLayoutManager::setBorderSize(zebCore::cNumber<int>* borderSize)
{
    return zebCore::cEventProducer::setNonNullObjectProperty(this, BORDER_SIZE_PROPERTY, mBorderSize, borderSize);
}

bool cRowLayoutManager::setPreferredSizeMode(zebCore::cBoolean* preferredSizeMode)
{
    return zebCore::cEventProducer::setNonNullObjectProperty(this, PREFERRED_SIZE_MODE_PROPERTY, mPreferredSizeMode,
                                                             preferredSizeMode);
}

void cRowLayoutManager::layoutContainer()
{
    const int n = getLaidOutComponentCount();
    if (n == 0)
        return;
    const zebMath::cBoundedRectangle<int>* area = getContainer()->getComponentBounds();
    const int X = area->getLocation()->x;
    const int Y = area->getLocation()->y;
    const int W = area->getSize()->x;
    const int H = area->getSize()->y;
    const int B = mBorderSize->get();
    beginLayout();
    if (mPreferredSizeMode->get()) {
        int x = X;
        for (int i = 0; i < n; ++i) {
            cComponent* child = getLaidOutComponent(i);
            if (child == nullptr)
                continue;
            const int w = boundsOf(child)->getPreferredSize()->x;
            placeComponent(child, x, Y, w, H, true);
            x = x + w + B;
        }
    } else {
        layoutProportionally(n, X, Y, W, H, B);
    }
    endLayout();
}

void cRowLayoutManager::layoutProportionally(int n, int X, int Y, int W, int H, int B)
{
    const int available = W - (n - 1) * B;
    float fractionSum = 0.0f;
    int fractions = 0;
    for (int i = 0; i < n; ++i) {
        if (const zebCore::cNumber<float>* f = fractionOf(getLaidOutComponent(i))) {
            fractionSum += f->get();
            ++fractions;
        }
    }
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
        int x = X;
        for (int i = 0; i < n; ++i) {
            cComponent* child = getLaidOutComponent(i);
            if (child == nullptr)
                continue;
            const zebMath::cDimension2<int>* size = boundsOf(child)->getSize();
            if (fixed[i]) {
                placeComponent(child, x, Y, size->x, H, true);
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
                placeComponent(child, x, Y, w, H, true);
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
    const int B = mBorderSize->get();
    const int width = mPreferredSizeMode->get()
                          ? sumLaidOut([](const cComponent* c) { return boundsOf(c)->getPreferredSize()->x; }, B)
                          : sumLaidOut([](const cComponent* c) { return boundsOf(c)->getMaximumSize()->x; }, 0);
    const int height = largestLaidOut([](const cComponent* c) { return boundsOf(c)->getMaximumSize()->y; }, 0);
    setSize(getMaximumSize(), width, height);
}

void cRowLayoutManager::updateMinimumSize()
{
    const int n = getLaidOutComponentCount();
    if (n == 0)
        return;
    const int B = mBorderSize->get();
    const int width = mPreferredSizeMode->get()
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
                                 mBorderSize->get());
    const int height = largestLaidOut([](const cComponent* c) { return boundsOf(c)->getPreferredSize()->y; }, 0);
    // The container's own bounds, not its inner area.
    setSize(getContainer()->getBounds()->getPreferredSize(), width, height);
}

void cRowLayoutManager::childMaximumSizeChanged(zebCore::cPropertyChangeEvent*)
{
    updateMaximumSize();
    layoutContainer();
}

void cRowLayoutManager::childMinimumSizeChanged(zebCore::cPropertyChangeEvent*)
{
    updateMinimumSize();
    layoutContainer();
}

void cRowLayoutManager::childPreferredSizeChanged(zebCore::cPropertyChangeEvent* event)
{
    if (!mPreferredSizeMode->get()) {
        updatePreferredSize();
        return;
    }
    // A wider child: the minimum first.
    updateAll(sizeChange(event, 0) <= 0);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cRowLayoutManager, ZEB_FACTORY(zebUI::cRowLayoutManager), zebUI::cLayoutManager)
ZEB_DEFINE_PROPERTY(zebUI::cRowLayoutManager, BORDER_SIZE_PROPERTY, "border size", zebCore::cNumber<int>, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cRowLayoutManager, PREFERRED_SIZE_MODE_PROPERTY, "preferred size mode", zebCore::cBoolean,
                    nullptr, nullptr)
