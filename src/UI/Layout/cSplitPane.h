#pragma once

#include "Core/Events/cEvent.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cNumber.h"
#include "UI/Component/cContainer.h"
#include "UI/Layout/cLayoutManager.h"
#include "UI/Layout/cOrientationType.h"
#include "UI/Layout/cSplitPaneListener.h"

namespace zebUI {

// Two children, side by side ("vertical") or one above the other ("horizontal"), with a
// divider between them that the user can drag. The model decides: the divider location
// (the top-left child's extent along the axis) is clamped to both children's limits, a child
// is collapsed and hidden when the divider is dragged far enough into it, and the layout
// follows. The divider position is the location as a fraction of the extent; the two agree.
// The pane follows its own numbers through its split-pane listener part; its peer owns the
// divider thickness.
class cSplitPane : public cContainer, public cSplitPaneListener
{
public:
    ZEB_DECLARE_CLASS(cSplitPane)
    static const zebCore::cProperty* DIVIDER_LOCATION_PROPERTY;
    static const zebCore::cProperty* DIVIDER_POSITION_PROPERTY;
    static const zebCore::cProperty* ORIENTATION_PROPERTY;
    class cSplitPaneLayoutManager;

    cSplitPane();
    ~cSplitPane() override;

    zebCore::cNumber<int>* getDividerLocation() const { return mDividerLocation.get(); }
    // The number, its value clamped first, becomes the location; null is refused.
    bool setDividerLocation(zebCore::cNumber<int>* location);
    zebCore::cNumber<float>* getDividerPosition() const { return mDividerPosition.get(); }
    bool setDividerPosition(zebCore::cNumber<float>* position);
    const cOrientationType* getOrientation() const { return mOrientation.get(); }
    bool setOrientation(const cOrientationType* orientation);
    // The peer's number, or null without a split-pane peer.
    zebCore::cNumber<int>* getDividerThickness() const;

    // The child is given the place as its constraint and appended; an earlier child with the
    // same place stays.
    void setTopLeftComponent(cComponent* component);
    void setBottomRightComponent(cComponent* component);
    // The first child with that place, or null.
    cComponent* getTopLeftComponent() const;
    cComponent* getBottomRightComponent() const;

    // The location nearest `location` that the children's limits allow; strict also keeps the
    // children within their maxima and collapses neither while both minima fit.
    int constrainDividerLocation(const int& location, const bool& strict) const;
    // The position whose location is the clamped one (the same position when that is in range).
    float constrainDividerPosition(const float& position) const;
    // The location again from the position, after the extent changed.
    void updateDividerLocation();

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;
    const zebCore::cObject* getConstPropertyValue(const zebCore::cProperty* property) const override;
    bool setConstPropertyValue(const zebCore::cProperty* property, const zebCore::cObject* value) override;

    void componentBoundsSizeChanged(zebCore::cPropertyChangeEvent* event) override;
    void dividerLocationChanged(zebCore::cPropertyChangeEvent* event) override;
    bool dividerLocationModifiableChange(zebCore::cModifiableChangeEvent* event) override;
    void dividerPositionChanged(zebCore::cPropertyChangeEvent* event) override;
    bool dividerPositionModifiableChange(zebCore::cModifiableChangeEvent* event) override;
    void dividerThicknessChanged(zebCore::cPropertyChangeEvent* event) override;
    void orientationChanged(zebCore::cPropertyChangeEvent* event) override;

private:
    friend class cSplitPaneLayoutManager;
    // The tuple index of the axis (1 for "horizontal", 0 otherwise) and its extent.
    int axis() const;
    int extent() const;
    int thickness() const;
    // The location the position stands for, unclamped.
    int locationOfPosition() const;
    void relayout(bool sizes);

    zebTypes::tPointer<zebCore::cNumber<int>> mDividerLocation;
    zebTypes::tPointer<zebCore::cNumber<float>> mDividerPosition;
    zebTypes::tPointer<const cOrientationType> mOrientation;
};

// Places the split pane's two children along its axis around the divider and computes the
// pane's limits and preferred size from them.
class cSplitPane::cSplitPaneLayoutManager : public cLayoutManager
{
public:
    ZEB_DECLARE_CLASS(cSplitPaneLayoutManager)
    explicit cSplitPaneLayoutManager(cSplitPane* splitPane);

    void layoutContainer() override;
    void updateMaximumSize() override;
    void updateMinimumSize() override;
    void updatePreferredSize() override;
    void childMaximumSizeChanged(zebCore::cPropertyChangeEvent* event) override;
    void childMinimumSizeChanged(zebCore::cPropertyChangeEvent* event) override;

private:
    void limitOfChildren(zebMath::cDimension2<int>* output, bool maximum);

    cSplitPane* mSplitPane;
};

} // namespace zebUI
