#pragma once

#include <memory>

#include "Platform/Kit/KitView.h"

namespace zebPlatform {

class KitSplitView;

// What a split view asks while the user drags its divider; the defaults allow anything and
// collapse nothing. Coordinates are along the split view's axis, from its leading edge (the
// left one of a vertical split view, the top one of a horizontal split view).
class KitSplitViewDelegate
{
public:
    virtual ~KitSplitViewDelegate() = default;
    virtual bool canCollapseSubview(KitSplitView& splitView, KitView* subview);
    virtual double constrainMinCoordinate(KitSplitView& splitView, double proposed, int dividerIndex);
    virtual double constrainMaxCoordinate(KitSplitView& splitView, double proposed, int dividerIndex);
    virtual double constrainSplitPosition(KitSplitView& splitView, double proposed, int dividerIndex);
    virtual void splitViewWillResizeSubviews(KitSplitView& splitView);
    virtual void splitViewDidResizeSubviews(KitSplitView& splitView);
};

// A view of two subviews with a divider between them that the user drags. It draws the
// divider after its first subview (at the leading edge when that one is hidden) and reports
// a drag through its delegate, in this order for each step: the minimum and maximum coordinate,
// the collapse of a subview dragged past half of its limit, the split position, then the
// resize of the subviews. It moves no subview itself: a collapsed subview is hidden, one
// dragged out again is shown, and the subviews' frames are their owners' to set. Main thread
// only.
class KitSplitView : public KitView
{
public:
    explicit KitSplitView(const KitRect& frame);
    ~KitSplitView() override;

    // True: the subviews side by side with a vertical divider; false: one above the other.
    bool isVertical() const { return mVertical; }
    void setVertical(bool vertical);
    double dividerThickness() const { return THICKNESS; }
    const std::shared_ptr<KitSplitViewDelegate>& delegate() const { return mDelegate; }
    // The delegate lives as long as the view holds it.
    void setDelegate(std::shared_ptr<KitSplitViewDelegate> delegate) { mDelegate = std::move(delegate); }
    // A collapsed subview is a hidden one.
    bool isSubviewCollapsed(const KitView* subview) const;
    // The divider, in the view's own coordinates.
    KitRect dividerRect() const;
    // The divider's coordinate along the axis for a point of the view.
    double coordinateOf(KitPoint point) const;

    // The divider is the split view's own: a press on it drags it, whatever neighbour reaches
    // over it (a tab view's frame is wider than the pane it shows).
    KitView* hitTest(KitPoint pointInSuperview) override;
    void drawRect(KitGraphics& graphics, const KitRect& dirty) override;
    void mouseDown(const KitEvent& event) override;
    void mouseDragged(const KitEvent& event) override;
    void mouseUp(const KitEvent& event) override;

    static constexpr double THICKNESS = 9.0;

private:
    double extent() const;
    KitView* subviewAt(std::size_t index) const;
    void dragTo(double coordinate);

    bool mVertical = false;
    std::shared_ptr<KitSplitViewDelegate> mDelegate;
    // A drag: where in the divider it was taken.
    bool mDragging = false;
    double mGrip = 0;
};

} // namespace zebPlatform
