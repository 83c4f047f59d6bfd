#include "UI/Layout/cSplitPane.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "Math/Rectangles/cBoundedRectangle.h"
#include "Math/Tuples/Saturate.h"
#include "UI/Layout/LayoutArithmetic.h"
#include "UI/Layout/cNativeSplitPane.h"
#include "UI/Layout/cSplitPaneLocation.h"

namespace zebUI {

namespace {

int sizeAlong(const zebMath::cDimension2<int>* size, int index)
{
    return size->getValues()[index];
}

// A child's limit along an axis; a missing child has none (0 and the largest int).
long long minimumAlong(const cComponent* child, int index)
{
    return child != nullptr ? sizeAlong(child->getBounds()->getMinimumSize(), index) : 0;
}

long long maximumAlong(const cComponent* child, int index)
{
    return child != nullptr ? sizeAlong(child->getBounds()->getMaximumSize(), index) : INT_MAX;
}

bool isShown(const cComponent* child)
{
    return child != nullptr && child->getVisible()->get();
}

} // namespace

cSplitPane::cSplitPane()
    : cContainer(false)
    , mDividerLocation(new zebCore::cNumber<int>(0))
    , mDividerPosition(new zebCore::cNumber<float>(0.5f))
    , mOrientation(cOrientationType::HORIZONTAL.get())
{
    setLayoutManager(new cSplitPaneLayoutManager(this));
    setNativeComponent(new cNativeSplitPane(this));
    cContainerListener::setSizeListenerEnabled(true);
    setDividerLocationListenerEnabled(true);
    setDividerLocationModifiableListenerEnabled(true);
    setDividerPositionListenerEnabled(true);
    setDividerPositionModifiableListenerEnabled(true);
    setDividerThicknessListenerEnabled(true);
    setOrientationListenerEnabled(true);
    setSplitPane(this);
}

cSplitPane::~cSplitPane()
{
    // Let go of the own numbers while they are still here.
    setSplitPane(nullptr);
}

bool cSplitPane::setDividerLocation(zebCore::cNumber<int>* location)
{
    if (location == nullptr)
        return false;
    location->set(constrainDividerLocation(location->get(), false));
    return setObjectProperty(this, DIVIDER_LOCATION_PROPERTY, mDividerLocation, location);
}

bool cSplitPane::setDividerPosition(zebCore::cNumber<float>* position)
{
    if (position == nullptr)
        return false;
    position->set(constrainDividerPosition(position->get()));
    return setObjectProperty(this, DIVIDER_POSITION_PROPERTY, mDividerPosition, position);
}

bool cSplitPane::setOrientation(const cOrientationType* orientation)
{
    if (orientation == nullptr)
        return false;
    return setObjectProperty(this, ORIENTATION_PROPERTY, mOrientation, orientation);
}

zebCore::cNumber<int>* cSplitPane::getDividerThickness() const
{
    const auto* peer = dynamic_cast<const cNativeSplitPane*>(getNativeComponent());
    return peer != nullptr ? peer->getDividerThickness() : nullptr;
}

void cSplitPane::setTopLeftComponent(cComponent* component)
{
    if (component == nullptr)
        return;
    component->setConstraint(cSplitPaneLocation::TOP_LEFT);
    getComponents()->add(component);
}

void cSplitPane::setBottomRightComponent(cComponent* component)
{
    if (component == nullptr)
        return;
    component->setConstraint(cSplitPaneLocation::BOTTOM_RIGHT);
    getComponents()->add(component);
}

cComponent* cSplitPane::getTopLeftComponent() const
{
    return cLayoutManager::findComponent(this, cSplitPaneLocation::TOP_LEFT.get());
}

cComponent* cSplitPane::getBottomRightComponent() const
{
    return cLayoutManager::findComponent(this, cSplitPaneLocation::BOTTOM_RIGHT.get());
}

int cSplitPane::axis() const
{
    return mOrientation.get() == cOrientationType::HORIZONTAL.get() ? 1 : 0;
}

int cSplitPane::extent() const
{
    return sizeAlong(getComponentBounds()->getSize(), axis());
}

int cSplitPane::thickness() const
{
    const zebCore::cNumber<int>* number = getDividerThickness();
    return number != nullptr ? number->get() : 0;
}

int cSplitPane::locationOfPosition() const
{
    return truncateLength(static_cast<float>(extent()) * mDividerPosition->get() -
                          static_cast<float>(thickness() >> 1));
}

int cSplitPane::constrainDividerLocation(const int& location, const bool& strict) const
{
    const int a = axis();
    const cComponent* first = getTopLeftComponent();
    const cComponent* second = getBottomRightComponent();
    const long long minF = minimumAlong(first, a);
    const long long maxF = maximumAlong(first, a);
    const long long minS = minimumAlong(second, a);
    const long long maxS = maximumAlong(second, a);
    const long long A = static_cast<long long>(extent()) - thickness();
    const long long v = location;

    // Both minima cannot be met: the nearer of the two ends that honour one of them.
    if (minF + minS > A) {
        const long long c1 = minF > A ? A : 0;
        const long long c2 = minS > A ? 0 : A;
        return static_cast<int>(std::llabs(v - c1) <= std::llabs(v - c2) ? c1 : c2);
    }
    const long long lo = (A - maxS > 0 || strict) ? std::max(A - maxS, minF) : 0;
    const long long hi = (maxF < A || strict) ? std::min(maxF, A - minS) : A;
    long long x = std::min(std::max(v, lo), hi);
    // More than halfway into a child's minimum collapses it.
    x = x < (minF >> 1) ? 0 : std::max(x, minF);
    return static_cast<int>(x > A - (minS >> 1) ? A : std::min(x, A - minS));
}

float cSplitPane::constrainDividerPosition(const float& position) const
{
    const int e = extent();
    // Without an extent no location stands for a position: the position is kept.
    if (e == 0)
        return position;
    const int half = thickness() >> 1;
    const int t = truncateLength(static_cast<float>(e) * position - static_cast<float>(half));
    const int c = constrainDividerLocation(t, false);
    if (c == t)
        return position;
    return (static_cast<float>(c) + static_cast<float>(half)) / static_cast<float>(e);
}

void cSplitPane::updateDividerLocation()
{
    const cComponent* first = getTopLeftComponent();
    const cComponent* second = getBottomRightComponent();
    const bool strict = isShown(first) && isShown(second);
    mDividerLocation->set(constrainDividerLocation(locationOfPosition(), strict));
}

void cSplitPane::relayout(bool sizes)
{
    cLayoutManager* manager = getLayoutManager();
    if (sizes) {
        manager->updateMinimumSize();
        manager->updateMaximumSize();
        manager->updatePreferredSize();
    }
    manager->layoutContainer();
}

void cSplitPane::componentBoundsSizeChanged(zebCore::cPropertyChangeEvent* event)
{
    updateDividerLocation();
    cContainer::componentBoundsSizeChanged(event);
}

bool cSplitPane::dividerLocationModifiableChange(zebCore::cModifiableChangeEvent* event)
{
    auto* proposed = dynamic_cast<zebCore::cNumber<int>*>(event != nullptr ? event->getNewValue() : nullptr);
    if (proposed == nullptr)
        return false;
    const int clamped = constrainDividerLocation(proposed->get(), false);
    if (clamped == proposed->get())
        return false;
    proposed->set(clamped);
    return true;
}

void cSplitPane::dividerLocationChanged(zebCore::cPropertyChangeEvent*)
{
    const int location = mDividerLocation->get();
    const int e = extent();
    const int t = thickness();
    // The position follows a location that does not stand for it (never from an empty extent).
    if (e != 0 && location != locationOfPosition())
        mDividerPosition->set(static_cast<float>(location + (t >> 1)) / static_cast<float>(e));
    cComponent* first = getTopLeftComponent();
    cComponent* second = getBottomRightComponent();
    if (first == nullptr || second == nullptr)
        return;
    bool changed = false;
    if (first->getVisible()->get() != (location != 0)) {
        first->getVisible()->set(location != 0);
        changed = true;
    }
    if (second->getVisible()->get() != (location != e - t)) {
        second->getVisible()->set(location != e - t);
        changed = true;
    }
    relayout(changed);
}

bool cSplitPane::dividerPositionModifiableChange(zebCore::cModifiableChangeEvent* event)
{
    auto* proposed = dynamic_cast<zebCore::cNumber<float>*>(event != nullptr ? event->getNewValue() : nullptr);
    if (proposed == nullptr)
        return false;
    const float p = proposed->get();
    const float q = constrainDividerPosition(p);
    if (q == p && !std::isnan(p))
        return false;
    proposed->set(q);
    return true;
}

void cSplitPane::dividerPositionChanged(zebCore::cPropertyChangeEvent*)
{
    // Unclamped: the location's own modifiable callback clamps it.
    mDividerLocation->set(locationOfPosition());
}

void cSplitPane::dividerThicknessChanged(zebCore::cPropertyChangeEvent*)
{
    mDividerLocation->set(constrainDividerLocation(mDividerLocation->get(), false));
    relayout(true);
}

void cSplitPane::orientationChanged(zebCore::cPropertyChangeEvent* event)
{
    cSplitPane::dividerThicknessChanged(event);
}

zebCore::cObject* cSplitPane::getPropertyValue(const zebCore::cProperty* p)
{
    if (p == DIVIDER_LOCATION_PROPERTY)
        return mDividerLocation.get();
    if (p == DIVIDER_POSITION_PROPERTY)
        return mDividerPosition.get();
    return cContainer::getPropertyValue(p);
}

bool cSplitPane::setPropertyValue(const zebCore::cProperty* p, zebCore::cObject* v)
{
    if (p == DIVIDER_LOCATION_PROPERTY) {
        setDividerLocation(dynamic_cast<zebCore::cNumber<int>*>(v));
        return true;
    }
    if (p == DIVIDER_POSITION_PROPERTY) {
        setDividerPosition(dynamic_cast<zebCore::cNumber<float>*>(v));
        return true;
    }
    return cContainer::setPropertyValue(p, v);
}

const zebCore::cObject* cSplitPane::getConstPropertyValue(const zebCore::cProperty* p) const
{
    if (p == ORIENTATION_PROPERTY)
        return mOrientation.get();
    return cContainer::getConstPropertyValue(p);
}

bool cSplitPane::setConstPropertyValue(const zebCore::cProperty* p, const zebCore::cObject* v)
{
    if (p == ORIENTATION_PROPERTY) {
        setOrientation(dynamic_cast<const cOrientationType*>(v));
        return true;
    }
    return cContainer::setConstPropertyValue(p, v);
}

cSplitPane::cSplitPaneLayoutManager::cSplitPaneLayoutManager(cSplitPane* splitPane)
    : mSplitPane(splitPane)
{
}

void cSplitPane::cSplitPaneLayoutManager::layoutContainer()
{
    if (getContainer() == nullptr)
        return;
    cComponent* first = mSplitPane->getTopLeftComponent();
    cComponent* second = mSplitPane->getBottomRightComponent();
    const zebMath::cDimension2<int>* area = mSplitPane->getComponentBounds()->getSize();
    beginLayout();
    if (first != nullptr && second != nullptr) {
        // From 0: the inner area's origin is not added.
        const int a = mSplitPane->axis();
        const int c = 1 - a;
        const int location = mSplitPane->getDividerLocation()->get();
        int at[2] = {0, 0};
        int size[2] = {0, 0};
        size[c] = sizeAlong(area, c);
        if (isShown(first)) {
            size[a] = location;
            first->getBounds()->setBounds(at[0], at[1], size[0], size[1]);
        }
        if (isShown(second)) {
            at[a] = location + mSplitPane->thickness();
            size[a] = sizeAlong(area, a) - at[a];
            second->getBounds()->setBounds(at[0], at[1], size[0], size[1]);
        }
    } else if (cComponent* only = first != nullptr ? first : second) {
        only->getBounds()->setBounds(0, 0, area->x, area->y);
    }
    endLayout();
}

// The pane's limit from its shown children's: along the axis their sum and the divider
// between them, across the tightest of them (`across` without any).
void cSplitPane::cSplitPaneLayoutManager::limitOfChildren(zebMath::cDimension2<int>* output, bool maximum)
{
    if (getContainer() == nullptr)
        return;
    const cComponent* first = mSplitPane->getTopLeftComponent();
    const cComponent* second = mSplitPane->getBottomRightComponent();
    const int none = maximum ? INT_MAX : 0;
    if (first == nullptr && second == nullptr) {
        setSize(output, none, none);
        return;
    }
    const int a = mSplitPane->axis();
    int along = 0;
    int across = none;
    for (const cComponent* child : {first, second}) {
        if (!isShown(child))
            continue;
        const zebMath::cBoundedRectangle<int>* bounds = child->getBounds();
        const zebMath::cDimension2<int>* limit = maximum ? bounds->getMaximumSize() : bounds->getMinimumSize();
        along = zebMath::saturatingAdd(along, sizeAlong(limit, a));
        across = maximum ? std::min(across, sizeAlong(limit, 1 - a)) : std::max(across, sizeAlong(limit, 1 - a));
    }
    if (first != nullptr && second != nullptr)
        along = zebMath::saturatingAdd(along, mSplitPane->thickness());
    setSize(output, a == 0 ? along : across, a == 0 ? across : along);
}

void cSplitPane::cSplitPaneLayoutManager::updateMaximumSize()
{
    limitOfChildren(getMaximumSize(), true);
}

void cSplitPane::cSplitPaneLayoutManager::updateMinimumSize()
{
    limitOfChildren(getMinimumSize(), false);
}

void cSplitPane::cSplitPaneLayoutManager::updatePreferredSize()
{
    if (getContainer() == nullptr)
        return;
    const cComponent* first = mSplitPane->getTopLeftComponent();
    const cComponent* second = mSplitPane->getBottomRightComponent();
    if (first == nullptr && second == nullptr)
        return;
    const int a = mSplitPane->axis();
    int size[2] = {0, 0};
    if (isShown(second)) {
        size[0] = second->getBounds()->getPreferredSize()->x;
        size[1] = second->getBounds()->getPreferredSize()->y;
    }
    if (isShown(first)) {
        const zebMath::cDimension2<int>* preferred = first->getBounds()->getPreferredSize();
        size[a] = zebMath::saturatingAdd(size[a], sizeAlong(preferred, a));
        size[1 - a] = sizeAlong(preferred, 1 - a);
    }
    if (first != nullptr && second != nullptr)
        size[a] = zebMath::saturatingAdd(size[a], mSplitPane->thickness());
    setSize(mSplitPane->getComponentBounds()->getPreferredSize(), size[0], size[1]);
}

void cSplitPane::cSplitPaneLayoutManager::childMaximumSizeChanged(zebCore::cPropertyChangeEvent* event)
{
    mSplitPane->updateDividerLocation();
    cLayoutManager::childMaximumSizeChanged(event);
}

void cSplitPane::cSplitPaneLayoutManager::childMinimumSizeChanged(zebCore::cPropertyChangeEvent* event)
{
    mSplitPane->updateDividerLocation();
    cLayoutManager::childMinimumSizeChanged(event);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cSplitPane, ZEB_FACTORY(zebUI::cSplitPane), zebUI::cContainer, zebUI::cSplitPaneListener)
ZEB_DEFINE_PROPERTY(zebUI::cSplitPane, DIVIDER_LOCATION_PROPERTY, "divider location", zebCore::cNumber<int>, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cSplitPane, DIVIDER_POSITION_PROPERTY, "divider position", zebCore::cNumber<float>,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebUI::cSplitPane, ORIENTATION_PROPERTY, "orientation", zebUI::cOrientationType, nullptr, nullptr)
ZEB_DEFINE_CLASS(zebUI::cSplitPane::cSplitPaneLayoutManager, ZEB_NO_FACTORY, zebUI::cLayoutManager)
