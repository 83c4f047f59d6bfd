/*
 * Draws a divider beside the first subview and turns drags on it into questions and notices for a
 * delegate. mouseDown records where the divider was gripped, mouseDragged subtracts that grip, and
 * dragTo applies the limits, decides on collapsing and hides or shows the subviews. Frames are in
 * coordinates that grow upwards, while drag positions count from the leading edge, so coordinateOf
 * flips the horizontal case. The divider's place is derived from the first subview each time, so
 * it moves only when the owner changes that subview's frame or visibility.
 */
#include "Platform/Kit/KitSplitView.h"

#include "Platform/Kit/KitTabView.h"
#include "Platform/Kit/KitTheme.h"

namespace zebPlatform {

bool KitSplitViewDelegate::canCollapseSubview(KitSplitView&, KitView*)
{
    // These defaults also serve a split view that has no delegate, since dragTo then creates a
    // plain one for the step.
    return false;
}

double KitSplitViewDelegate::constrainMinCoordinate(KitSplitView&, double proposed, int)
{
    return proposed;
}

double KitSplitViewDelegate::constrainMaxCoordinate(KitSplitView&, double proposed, int)
{
    return proposed;
}

double KitSplitViewDelegate::constrainSplitPosition(KitSplitView&, double proposed, int)
{
    return proposed;
}

void KitSplitViewDelegate::splitViewWillResizeSubviews(KitSplitView&) {}

void KitSplitViewDelegate::splitViewDidResizeSubviews(KitSplitView&) {}

KitSplitView::KitSplitView(const KitRect& frame)
    : KitView(frame)
{
}

KitSplitView::~KitSplitView() = default;

void KitSplitView::setVertical(bool vertical)
{
    kitAssertMainThread("KitSplitView::setVertical");
    if (vertical == mVertical)
        return;
    mVertical = vertical;
    setNeedsDisplay(true);
}

bool KitSplitView::isSubviewCollapsed(const KitView* subview) const
{
    // Only a direct subview counts, and one hidden by other means than a drag is reported as
    // collapsed too.
    return subview != nullptr && subview->superview() == this && subview->isHidden();
}

KitView* KitSplitView::subviewAt(std::size_t index) const
{
    return index < subviews().size() ? subviews()[index].get() : nullptr;
}

double KitSplitView::extent() const
{
    return mVertical ? frame().size.width : frame().size.height;
}

double KitSplitView::coordinateOf(KitPoint point) const
{
    // In a view 300 high, a point at y = 220 is 80 from the top.
    return mVertical ? point.x : frame().size.height - point.y;
}

namespace {

// Where a subview lines up with the divider: a tab view's frame reaches beyond its border.
KitRect alignedFrame(const KitView& view)
{
    const auto* tabs = dynamic_cast<const KitTabView*>(&view);
    return tabs != nullptr ? tabs->alignmentRect() : view.frame();
}

} // namespace

KitRect KitSplitView::dividerRect() const
{
    // After the first subview (where it lines up: a tab view reaches beyond), or at the
    // leading edge without one to show.
    const KitView* first = subviewAt(0);
    const bool after = first != nullptr && !first->isHidden();
    const KitRect b = bounds();
    if (mVertical) {
        const double x = after ? alignedFrame(*first).maxX() : 0;
        return {x, 0, THICKNESS, b.size.height};
    }
    // The first subview is the upper one, so the divider hangs below its lower edge: with that
    // edge at 200, it covers 191 to 200.
    const double top = after ? alignedFrame(*first).minY() : b.size.height;
    return {0, top - THICKNESS, b.size.width, THICKNESS};
}

KitView* KitSplitView::hitTest(KitPoint pointInSuperview)
{
    if (isHidden() || !frame().contains(pointInSuperview))
        return nullptr;
    const KitPoint local{pointInSuperview.x - frame().minX(), pointInSuperview.y - frame().minY()};
    // Tested before the subviews get their turn, since one that overlaps the divider would
    // otherwise take the press. With fewer than two subviews there is nothing to drag, and the
    // usual search applies.
    if (subviews().size() >= 2 && dividerRect().contains(local))
        return this;
    return KitView::hitTest(pointInSuperview);
}

void KitSplitView::drawRect(KitGraphics& graphics, const KitRect&)
{
    // The desktop's wide pane handle: the window's colour between two lines, a grip of three
    // dots in the middle.
    const KitTheme& theme = KitTheme::current();
    const KitRect divider = dividerRect();
    graphics.setFillColor(theme.windowBackground);
    graphics.fillRect(divider);
    graphics.setFillColor(theme.separator);
    if (mVertical) {
        graphics.fillRect({divider.minX(), divider.minY(), 1, divider.size.height});
        graphics.fillRect({divider.maxX() - 1, divider.minY(), 1, divider.size.height});
    } else {
        graphics.fillRect({divider.minX(), divider.minY(), divider.size.width, 1});
        graphics.fillRect({divider.minX(), divider.maxY() - 1, divider.size.width, 1});
    }
    const double cx = divider.minX() + divider.size.width / 2;
    const double cy = divider.minY() + divider.size.height / 2;
    graphics.setFillColor(theme.controlBorder);
    for (int i = -1; i <= 1; ++i) {
        const KitPoint dot = mVertical ? KitPoint{cx, cy + 5 * i} : KitPoint{cx + 5 * i, cy};
        graphics.fillCircle(dot, 1);
    }
}

void KitSplitView::mouseDown(const KitEvent& event)
{
    const KitPoint p = convertPointFromView(event.locationInWindow, nullptr);
    const KitRect divider = dividerRect();
    if (!divider.contains(p) || subviews().size() < 2)
        return;
    // The divider's leading edge on the axis of coordinateOf: its left side, or its top measured
    // down from the top of the view. With that edge at 120 and a press at 124 the grip is 4, so a
    // pointer at 150 asks for 146.
    const double leading = mVertical ? divider.minX() : bounds().size.height - divider.maxY();
    mDragging = true;
    mGrip = coordinateOf(p) - leading;
}

void KitSplitView::mouseDragged(const KitEvent& event)
{
    if (!mDragging)
        return;
    dragTo(coordinateOf(convertPointFromView(event.locationInWindow, nullptr)) - mGrip);
}

void KitSplitView::mouseUp(const KitEvent& event)
{
    if (!mDragging)
        return;
    // The release counts as a last drag step, and it must run while mDragging is still set,
    // because mouseDragged ignores events without it.
    mouseDragged(event);
    mDragging = false;
}

void KitSplitView::dragTo(double coordinate)
{
    // The delegate may drop the view (and this split view with it) in its answers.
    const auto self = std::static_pointer_cast<KitSplitView>(shared_from_this());
    const auto delegate = mDelegate ? mDelegate : std::make_shared<KitSplitViewDelegate>();
    KitView* first = subviewAt(0);
    KitView* second = subviewAt(1);
    // The furthest leading edge that still leaves room for the divider.
    const double end = extent() - THICKNESS;
    const double minimum = delegate->constrainMinCoordinate(*this, 0, 0);
    const double maximum = delegate->constrainMaxCoordinate(*this, end, 0);
    double position = coordinate;
    bool collapseFirst = false;
    bool collapseSecond = false;
    // Past the limits: held there, or collapsed once more than halfway into the subview.
    if (position < minimum) {
        // With a minimum of 100, a drag to 60 is held at 100, while one to 40 asks whether the
        // first subview may collapse and, if so, goes to 0. At the other side, with a maximum of
        // 300 and an end of 400, the halfway point is 350.
        collapseFirst = position < minimum / 2 && delegate->canCollapseSubview(*this, first);
        position = collapseFirst ? 0 : minimum;
    } else if (position > maximum) {
        collapseSecond = position > maximum + (end - maximum) / 2 && delegate->canCollapseSubview(*this, second);
        position = collapseSecond ? end : maximum;
    }
    // This call is how the owner learns the position, as no frame is set here. It comes after the
    // limits, so the delegate sees the held or collapsed coordinate.
    position = delegate->constrainSplitPosition(*this, position, 0);
    delegate->splitViewWillResizeSubviews(*this);
    // Set on each step, so a collapsed subview shows again once the drag comes back out of the
    // collapse zone.
    if (first != nullptr)
        first->setHidden(collapseFirst);
    if (second != nullptr)
        second->setHidden(collapseSecond);
    setNeedsDisplay(true);
    delegate->splitViewDidResizeSubviews(*this);
}

} // namespace zebPlatform
