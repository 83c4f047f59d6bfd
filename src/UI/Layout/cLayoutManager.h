#pragma once

#include <algorithm>

#include "Core/Collections/cArrayList.h"
#include "Core/Events/cEvent.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cNumber.h"
#include "Math/Tuples/Saturate.h"
#include "Math/Tuples/cDimension.h"
#include "UI/Component/cContainerListener.h"
#include "UI/Layout/cComponentListener.h"

namespace zebUI {

class cComponent;
class cContainer;

// Sizes and places the children of one container. Upwards it reports the largest and the
// smallest size the children can use (two tuples the container binds into its own limits)
// and writes a preferred size; downwards it sets the children's bounds. It follows the
// container's inner area and child list, and each child's sizes, constraint and visibility
// through a component listener of its own.
//
// This base is itself a working manager, the one every container starts with: it stacks the
// laid-out children over the inner area, and a child whose constraint is a rectangle gets
// that rectangle. Derived managers replace the pass and the size computations.
class cLayoutManager : public virtual zebCore::cObject, public cContainerListener
{
public:
    ZEB_DECLARE_CLASS(cLayoutManager)
    static const zebCore::cProperty* LAYOUT_NON_VISIBLE_COMPONENTS_PROPERTY;
    class cLayoutManagerChangeListener;
    class cLayoutManagerComponentListener;

    cLayoutManager();
    ~cLayoutManager() override;

    // Attaches to a container (null detaches): one listener per child, then the sizes are
    // computed and the children laid out once. Called by the container.
    void setContainer(cContainer* container);

    // The outputs; the objects stay, only their values change.
    zebMath::cDimension2<int>* getMaximumSize() const { return mMaximumSize.get(); }
    zebMath::cDimension2<int>* getMinimumSize() const { return mMinimumSize.get(); }
    // True (the default): hidden children are laid out too; false: only the visible ones.
    zebCore::cBoolean* getLayoutNonVisibleComponents() const { return mLayoutNonVisibleComponents.get(); }
    bool setLayoutNonVisibleComponents(zebCore::cBoolean* layoutNonVisible);
    // True while a layout pass of this manager runs (passes may nest).
    zebCore::cBoolean* getLayoutInProgress() const { return mLayoutInProgress.get(); }
    // The per-child listeners, at their children's indexes.
    const zebCore::cArrayList<cLayoutManagerComponentListener*>* getComponentListeners() const
    {
        return mComponentListeners.get();
    }

    // The first child of the container whose constraint is `constraint` and, with a manager,
    // that the manager lays out; null when there is none.
    static cComponent* findComponent(const cContainer* container, const zebCore::cObject* constraint,
                                     const cLayoutManager* laidOutBy = nullptr);

    int getLaidOutComponentCount() const;
    // The index-th laid-out child, or null.
    cComponent* getLaidOutComponent(const int& index) const;

    // Bracket every layout pass.
    void beginLayout();
    void endLayout();
    // Sets the child's bounds; with `centre`, a child whose maximum is smaller than the slot
    // takes its maximum and is centred in the slot.
    void placeComponent(cComponent* child, int x, int y, int width, int height, const bool& centre);

    void componentBoundsLocationChanged(zebCore::cPropertyChangeEvent* event) override;
    void componentBoundsSizeChanged(zebCore::cPropertyChangeEvent* event) override;
    void componentsInserted(zebCore::cListEvent<cComponent*>* event) override;
    void componentsRemoved(zebCore::cListEvent<cComponent*>* event) override;
    void componentsRemoving(zebCore::cListEvent<cComponent*>* event) override;

    virtual void layoutContainer();
    virtual void updateMaximumSize();
    virtual void updateMinimumSize();
    virtual void updatePreferredSize();
    virtual void childMaximumSizeChanged(zebCore::cPropertyChangeEvent* event);
    virtual void childMinimumSizeChanged(zebCore::cPropertyChangeEvent* event);
    virtual void childPreferredSizeChanged(zebCore::cPropertyChangeEvent* event);
    virtual void childConstraintChanged(zebCore::cPropertyChangeEvent* event);

protected:
    // The sizes again after children joined the laid-out set (the maximum first) or left it
    // (the minimum first), then the preferred size and a pass.
    void updateAll(bool joined);
    bool isLaidOut(const cComponent* child) const;
    static void setSize(zebMath::cDimension2<int>* size, int width, int height);
    // The child's fraction when its constraint is a float number, else null.
    static const zebCore::cNumber<float>* fractionOf(const cComponent* child);
    // The saturating sum of `length` over the laid-out children, with `border` added between
    // neighbours.
    template <class F>
    int sumLaidOut(F length, int border) const
    {
        const int n = getLaidOutComponentCount();
        int sum = 0;
        for (int i = 0; i < n; ++i) {
            if (i > 0)
                sum = zebMath::saturatingAdd(sum, border);
            if (const cComponent* child = getLaidOutComponent(i))
                sum = zebMath::saturatingAdd(sum, length(child));
        }
        return sum;
    }
    // The largest or smallest `length` over the laid-out children, and `start` without any
    // larger or smaller.
    template <class F>
    int largestLaidOut(F length, int start) const
    {
        return foldLaidOut(length, start, [](int a, int b) { return std::max(a, b); });
    }
    template <class F>
    int smallestLaidOut(F length, int start) const
    {
        return foldLaidOut(length, start, [](int a, int b) { return std::min(a, b); });
    }
    template <class F, class P>
    int foldLaidOut(F length, int start, P pick) const
    {
        const int n = getLaidOutComponentCount();
        for (int i = 0; i < n; ++i)
            if (const cComponent* child = getLaidOutComponent(i))
                start = pick(start, length(child));
        return start;
    }
    // How a component of a size tuple changed with the event (new minus old; 0 for other events).
    static int sizeChange(const zebCore::cPropertyChangeEvent* event, int index);

private:
    friend class cLayoutManagerChangeListener;
    friend class cLayoutManagerComponentListener;
    void childVisibleChanged(zebCore::cPropertyChangeEvent* event);
    void reachOfChildren(bool maximum, int& width, int& height) const;
    void dropComponentListeners();

    zebTypes::tPointer<zebMath::cDimension2<int>> mMaximumSize;
    zebTypes::tPointer<zebMath::cDimension2<int>> mMinimumSize;
    zebTypes::tPointer<zebCore::cArrayList<cLayoutManagerComponentListener*>> mComponentListeners;
    zebTypes::tPointer<zebCore::cBoolean> mLayoutNonVisibleComponents;
    zebTypes::tPointer<cLayoutManagerChangeListener> mChangeListener;
    zebTypes::tPointer<zebCore::cBoolean> mLayoutInProgress;
    int mLayoutDepth = 0;
};

// Tells its manager of one child's size limits, preferred size, constraint and visibility.
class cLayoutManager::cLayoutManagerComponentListener : public cComponentListener
{
public:
    ZEB_DECLARE_CLASS(cLayoutManagerComponentListener)
    cLayoutManagerComponentListener(cLayoutManager* manager, cComponent* child);

    void maximumSizeChanged(zebCore::cPropertyChangeEvent* event) override;
    void minimumSizeChanged(zebCore::cPropertyChangeEvent* event) override;
    void preferredSizeChanged(zebCore::cPropertyChangeEvent* event) override;
    void constraintChanged(zebCore::cPropertyChangeEvent* event) override;
    void visibleChanged(zebCore::cPropertyChangeEvent* event) override;

private:
    cLayoutManager* mManager;
};

} // namespace zebUI
