#pragma once

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Math/Rectangles/cBoundedRectangle.h"
#include "Math/Rectangles/cInset.h"
#include "Math/Rectangles/cInsetOutsetController.h"
#include "Math/Rectangles/cOutsetController.h"
#include "Math/Tuples/cTupleAggregationController.h"
#include "UI/Component/cComponent.h"
#include "UI/Component/cContainerListener.h"

namespace zebUI {

class cLayoutManager;
class cNativeContainer;

// A component that holds others: an ordered child list that callers edit directly, a
// layout manager, an inset (summed with the peer's native inset) and the component bounds,
// the area inside the margins. Sizes flow both ways through the inset controllers.
class cContainer : public cComponent, public cContainerListener
{
public:
    ZEB_DECLARE_CLASS(cContainer)
    static const zebCore::cProperty* COMPONENT_BOUNDS_PROPERTY;
    static const zebCore::cProperty* INSET_PROPERTY;
    static const zebCore::cProperty* LAYOUT_MANAGER_PROPERTY;

    explicit cContainer(const bool& topLevel);
    ~cContainer() override;

    zebCore::cArrayList<cComponent*>* getComponents() const { return mComponents.get(); }
    zebMath::cBoundedRectangle<int>* getComponentBounds() const { return mComponentBounds.get(); }
    bool setComponentBounds(zebMath::cBoundedRectangle<int>* bounds);
    zebMath::cInset<int>* getInset() const { return mInset.get(); }
    bool setInset(zebMath::cInset<int>* inset);
    // The container's inset plus the peer's native inset.
    zebMath::cInset<int>* getAggregatedInset() const;
    cLayoutManager* getLayoutManager() const { return mLayoutManager.get(); }
    virtual bool setLayoutManager(cLayoutManager* manager);
    cNativeContainer* getNativeContainer() const;

    void disableEvents(const bool& mouse, const bool& motion, const bool& key, const bool& gesture) override;
    void enableEvents(const bool& mouse, const bool& motion, const bool& key, const bool& gesture) override;
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;
    void setNativeComponent(cNativeComponent* peer) override;

    // Own displayable changes, children inserted and children about to go.
    void displayableChanged(zebCore::cPropertyChangeEvent* event) override;
    virtual void updateDisplayable();
    void componentsInserted(zebCore::cListEvent<cComponent*>* event) override;
    void componentsRemoving(zebCore::cListEvent<cComponent*>* event) override;

private:
    zebTypes::tPointer<zebMath::cBoundedRectangle<int>> mComponentBounds;
    zebTypes::tPointer<zebMath::cInset<int>> mInset;
    zebTypes::tPointer<zebCore::cArrayList<cComponent*>> mComponents;
    zebTypes::tPointer<cLayoutManager> mLayoutManager;
    zebTypes::tPointer<zebMath::cTupleAggregationController<int>> mInsetAggregation;
    zebTypes::tPointer<zebMath::cInsetOutsetController<int>> mInsetOutsetController;
    zebTypes::tPointer<zebMath::cOutsetController<int>> mMaximumSizeOutsetController;
    zebTypes::tPointer<zebMath::cOutsetController<int>> mMinimumSizeOutsetController;
};

} // namespace zebUI
