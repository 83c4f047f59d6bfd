#include "UI/Tools/cToolPanelLayoutManager.h"

#include <algorithm>

#include <climits>
#include <utility>

#include "UI/Component/cContainer.h"
#include "UI/Tools/cToolPanel.h"
#include "UI/Tools/cToolPanelGroup.h"

namespace zebUI {

namespace {

const zebMath::cDimension2<int>* preferredOf(const cComponent* child)
{
    return child->getBounds()->getPreferredSize();
}

// The entry of the list whose component is the child, first match first; null when none.
cToolPanelComponent* entryOf(const zebCore::cList<cToolPanelComponent*>* entries, const cComponent* child)
{
    for (int i = 0; entries != nullptr && i < entries->size(); ++i) {
        cToolPanelComponent* entry = entries->get(i);
        if (entry != nullptr && entry->getComponent() == child)
            return entry;
    }
    return nullptr;
}

} // namespace

cToolPanelLayoutManager::cToolPanelLayoutManager(cToolPanel* panel)
    : mToolPanel(panel)
{
}

cToolPanelLayoutManager::~cToolPanelLayoutManager() = default;

std::pair<int, int> cToolPanelLayoutManager::contentSize() const
{
    return {sumLaidOut([](const cComponent* c) { return preferredOf(c)->x; }, 0),
            largestLaidOut([](const cComponent* c) { return preferredOf(c)->y; }, 0)};
}

void cToolPanelLayoutManager::updateMaximumSize()
{
    setSize(getMaximumSize(), INT_MAX, INT_MAX);
}

void cToolPanelLayoutManager::updateMinimumSize()
{
    const auto [width, height] = contentSize();
    setSize(getMinimumSize(), width, height);
}

void cToolPanelLayoutManager::updatePreferredSize()
{
    cContainer* container = getContainer();
    if (container == nullptr)
        return;
    const auto [width, height] = contentSize();
    setSize(container->getBounds()->getPreferredSize(), width, height);
}

void cToolPanelLayoutManager::childPreferredSizeChanged(zebCore::cPropertyChangeEvent*)
{
    updatePreferredSize();
    // The smallest size stays what the content was when it last changed, but never more than
    // the content now needs: a button hidden gives its room back (a window grown for it would
    // stay too wide, past the screen's edge).
    const auto [width, height] = contentSize();
    const zebMath::cDimension2<int>* least = getMinimumSize();
    if (least != nullptr && (width < least->x || height < least->y))
        setSize(getMinimumSize(), std::min(width, least->x), std::min(height, least->y));
    layoutContainer();
}

void cToolPanelLayoutManager::layoutContainer()
{
    cContainer* container = getContainer();
    const int n = getLaidOutComponentCount();
    if (container == nullptr || n == 0)
        return;
    beginLayout();
    cToolPanel* panel = mToolPanel.get();
    const zebCore::cList<cToolPanelComponent*>* entries = panel != nullptr ? panel->getToolPanelComponents() : nullptr;
    cComponent* leftGroup = nullptr;
    cComponent* centreGroup = nullptr;
    cComponent* rightGroup = nullptr;
    for (int i = 0; i < n; ++i) {
        cComponent* child = getLaidOutComponent(i);
        cToolPanelComponent* entry = child != nullptr ? entryOf(entries, child) : nullptr;
        if (entry == nullptr || !entry->isInstanceOf(cToolPanelGroup::ZEB_CLASS))
            continue;
        const auto* group = dynamic_cast<const cToolPanelGroup*>(entry);
        const cHorizontalAlignmentType* alignment = group != nullptr ? group->getHorizontalAlignment() : nullptr;
        if (alignment == cHorizontalAlignmentType::LEFT.get())
            leftGroup = child;
        else if (alignment == cHorizontalAlignmentType::CENTER.get())
            centreGroup = child;
        else if (alignment == cHorizontalAlignmentType::RIGHT.get())
            rightGroup = child;
    }
    const zebMath::cBoundedRectangle<int>* area = container->getComponentBounds();
    const int X = area->getLocation()->x;
    const int Y = area->getLocation()->y;
    const int W = area->getSize()->x;
    const int H = area->getSize()->y;
    // Every halving truncates on its own.
    auto top = [&](int h) { return Y + H / 2 - h / 2; };
    int left = X;
    if (leftGroup != nullptr) {
        const zebMath::cDimension2<int>* size = preferredOf(leftGroup);
        leftGroup->getBounds()->setBounds(left, top(size->y), size->x, size->y);
        left = left + size->x;
    }
    int right = X + W;
    if (rightGroup != nullptr) {
        const zebMath::cDimension2<int>* size = preferredOf(rightGroup);
        rightGroup->getBounds()->setBounds(right - size->x, top(size->y), size->x, size->y);
        right = right - size->x;
    }
    if (centreGroup != nullptr) {
        const zebMath::cDimension2<int>* size = preferredOf(centreGroup);
        int x = X + W / 2 - size->x / 2;
        if (x < left)
            x = left;
        else if (x + size->x > right)
            x = right - size->x;
        centreGroup->getBounds()->setBounds(x, top(size->y), size->x, size->y);
    }
    endLayout();
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cToolPanelLayoutManager, ZEB_NO_FACTORY, zebUI::cLayoutManager)
