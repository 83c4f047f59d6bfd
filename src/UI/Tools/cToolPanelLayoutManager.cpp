#include "UI/Tools/cToolPanelLayoutManager.h"

#include <algorithm>

#include <climits>
#include <utility>
#include <vector>

#include "UI/Component/cContainer.h"
#include "UI/Component/cNativeComponent.h"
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

// The buttons of a group's panel, as its row lays them out.
std::vector<cComponent*> buttonsOf(const cComponent* groupPanel)
{
    std::vector<cComponent*> buttons;
    const auto* panel = dynamic_cast<const cContainer*>(groupPanel);
    const cLayoutManager* row = panel != nullptr ? panel->getLayoutManager() : nullptr;
    for (int i = 0; row != nullptr && i < row->getLaidOutComponentCount(); ++i)
        if (cComponent* button = row->getLaidOutComponent(i))
            buttons.push_back(button);
    return buttons;
}

// The least a button may be narrowed to: what its picture and title need, as its peer fitted
// it; its preferred width while no peer has.
int naturalWidth(const cComponent* button)
{
    const int preferred = preferredOf(button)->x;
    const cNativeComponent* peer = button->getNativeComponent();
    const zebMath::cDimension2<int>* fitted = peer != nullptr ? peer->getNativeMinimumSize() : nullptr;
    return fitted != nullptr && fitted->x > 0 ? std::min(fitted->x, preferred) : preferred;
}

// A group's width with its buttons given the common width: its preferred width less what its
// buttons give up below their preferred widths.
int groupWidthAt(const cComponent* groupPanel, int common)
{
    int width = preferredOf(groupPanel)->x;
    for (const cComponent* button : buttonsOf(groupPanel)) {
        const int preferred = preferredOf(button)->x;
        width -= preferred - std::max(naturalWidth(button), std::min(common, preferred));
    }
    return width;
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

int cToolPanelLayoutManager::leastWidth() const
{
    // The groups' buttons may be narrowed down to what each needs.
    cToolPanel* panel = mToolPanel.get();
    const zebCore::cList<cToolPanelComponent*>* entries = panel != nullptr ? panel->getToolPanelComponents() : nullptr;
    int room = 0;
    for (int i = 0; i < getLaidOutComponentCount(); ++i) {
        cComponent* child = getLaidOutComponent(i);
        cToolPanelComponent* entry = child != nullptr ? entryOf(entries, child) : nullptr;
        if (entry != nullptr && entry->isInstanceOf(cToolPanelGroup::ZEB_CLASS))
            room += preferredOf(child)->x - groupWidthAt(child, 0);
    }
    return contentSize().first - room;
}

void cToolPanelLayoutManager::updateMaximumSize()
{
    setSize(getMaximumSize(), INT_MAX, INT_MAX);
}

void cToolPanelLayoutManager::updateMinimumSize()
{
    setSize(getMinimumSize(), leastWidth(), contentSize().second);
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
    const int width = leastWidth();
    const int height = contentSize().second;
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

    // A bar too narrow for its buttons at the common width narrows them all alike, each no
    // further than its picture and title allow, so that the groups still fit side by side.
    const int common = panel != nullptr ? panel->getCommonButtonWidth() : 0;
    auto widthAt = [&](int width) {
        int sum = 0;
        for (const cComponent* group : {leftGroup, centreGroup, rightGroup})
            if (group != nullptr)
                sum += groupWidthAt(group, width);
        return sum;
    };
    int width = common;
    while (width > 0 && widthAt(width) > W)
        --width;
    for (cComponent* group : {leftGroup, centreGroup, rightGroup})
        for (cComponent* button : group != nullptr ? buttonsOf(group) : std::vector<cComponent*>()) {
            // Only buttons the panel has given the common width already.
            const zebMath::cDimension2<int>* least = button->getUserMinimumSize();
            if (least != nullptr && least->x != width)
                button->setUserMinimumSize(new zebMath::cDimension2<int>(width, 0));
        }

    // Every halving truncates on its own.
    auto top = [&](int h) { return Y + H / 2 - h / 2; };
    auto place = [&](cComponent* group, int x) {
        const int w = groupWidthAt(group, width);
        const int h = preferredOf(group)->y;
        group->getBounds()->setBounds(x, top(h), w, h);
        return w;
    };
    int left = X;
    if (leftGroup != nullptr)
        left = left + place(leftGroup, left);
    int right = X + W;
    if (rightGroup != nullptr) {
        const int w = groupWidthAt(rightGroup, width);
        right = right - place(rightGroup, right - w);
    }
    if (centreGroup != nullptr) {
        const int w = groupWidthAt(centreGroup, width);
        int x = X + W / 2 - w / 2;
        if (x < left)
            x = left;
        else if (x + w > right)
            x = right - w;
        place(centreGroup, x);
    }
    endLayout();
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cToolPanelLayoutManager, ZEB_NO_FACTORY, zebUI::cLayoutManager)
