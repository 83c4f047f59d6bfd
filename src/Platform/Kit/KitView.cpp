/*
 * Keeps a tree of rectangular views, works out where each one shows in its window, draws it
 * through Cairo and passes on key and scroll events. A superview owns its subviews through shared
 * pointers, while the links up to the superview and the window are plain pointers that adding,
 * removing and destroying views must keep right. Conversions between views go through the window's
 * coordinates, which count y up from the bottom. Display marks reach the window as rectangles in
 * those coordinates, and drawTree later paints a view first and its subviews over it.
 */
#include "Platform/Kit/KitView.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "Platform/Kit/KitCursor.h"
#include "Platform/Kit/KitTheme.h"
#include "Platform/Kit/KitWindow.h"

namespace zebPlatform {

KitView::KitView(const KitRect& frame)
    : mFrame(frame)
{
    kitAssertMainThread("KitView");
}

// Subviews may outlive this view when others hold them, so their plain pointers to it and to the
// window are cleared here.
KitView::~KitView()
{
    if (mWindow != nullptr && mFollowsPlacement)
        mWindow->removePlacementFollower(this);
    for (auto& sub : mSubviews) {
        sub->mSuperview = nullptr;
        sub->setWindow(nullptr);
    }
}

// An unchanged frame ends here, so a callback that sets the same frame again does not loop.
// Subviews are laid out only when the size changed, not for a mere move. The superview hears of
// the change after that, and the placement followers come last, so they read the final positions.
void KitView::setFrame(const KitRect& frame)
{
    kitAssertMainThread("KitView::setFrame");
    if (frame == mFrame)
        return;
    const KitSize oldSize = mFrame.size;
    mFrame = frame;
    if (mWindow != nullptr)
        mWindow->viewGeometryChanged(this);
    if (oldSize != frame.size)
        resizeSubviewsWithOldSize(oldSize);
    if (mSuperview != nullptr)
        mSuperview->subviewFrameDidChange(*this);
    // The subviews laid out, the views that follow theirs go along.
    if (mWindow != nullptr)
        mWindow->updatePlacements(this);
}

// A root view drops the event: unlike the key events, it is not handed to the window.
void KitView::scrollWheel(const KitEvent& event)
{
    if (mSuperview != nullptr)
        mSuperview->scrollWheel(event);
}

KitRect KitView::frameInWindow() const
{
    KitRect r = mFrame;
    for (const KitView* v = mSuperview; v != nullptr; v = v->mSuperview) {
        if (v->isFlipped())
            r.origin.y = v->mFrame.size.height - r.origin.y - r.size.height;
        r = r.offsetBy(v->mFrame.origin.x, v->mFrame.origin.y);
    }
    return r;
}

// Cuts the frame by each superview's frame in window coordinates, then shifts what is left back to
// this view's origin. A view without a superview shows whole. Hidden states are not looked at.
KitRect KitView::visibleRect() const
{
    KitRect inWindow = frameInWindow();
    for (const KitView* v = mSuperview; v != nullptr && !inWindow.isEmpty(); v = v->mSuperview)
        inWindow = inWindow.intersection(v->frameInWindow());
    if (inWindow.isEmpty())
        return {};
    const KitRect mine = frameInWindow();
    KitRect r{inWindow.minX() - mine.minX(), inWindow.minY() - mine.minY(), inWindow.size.width,
              inWindow.size.height};
    // The distance from the top edge replaces the one from the bottom. With a height of 100 and
    // only the top 40 showing, the strip spans 60 to 100 counted upwards, so its y becomes 100 -
    // 100 = 0.
    if (isFlipped())
        r.origin.y = mFrame.size.height - r.maxY();
    return r;
}

// This and convertPointToView call each other only with a null view, which stands for the window,
// so the recursion ends after one step.
KitPoint KitView::convertPointFromView(KitPoint point, const KitView* view) const
{
    KitPoint inWindow = view != nullptr ? view->convertPointToView(point, nullptr) : point;
    const KitRect mine = frameInWindow();
    KitPoint p{inWindow.x - mine.minX(), inWindow.y - mine.minY()};
    if (isFlipped())
        p.y = mFrame.size.height - p.y;
    return p;
}

// For a flipped view 50 high whose window frame starts at (10, 20), the point (5, 8) becomes (5,
// 42) counted upwards and then (15, 62) in the window.
KitPoint KitView::convertPointToView(KitPoint point, const KitView* view) const
{
    KitPoint p = point;
    if (isFlipped())
        p.y = mFrame.size.height - p.y;
    const KitRect mine = frameInWindow();
    KitPoint inWindow{p.x + mine.minX(), p.y + mine.minY()};
    return view != nullptr ? view->convertPointFromView(inWindow, nullptr) : inWindow;
}

// Moves the whole subtree to another window, or out of one with null. The old window is told while
// mWindow still points to it. Subviews move before this view's own viewDidMoveToWindow, so they
// hear first; the loop walks the live list, so their callbacks must not add or remove siblings.
void KitView::setWindow(KitWindow* window)
{
    if (mWindow == window)
        return;
    if (mWindow != nullptr) {
        mWindow->viewLeaving(this);
        if (mFollowsPlacement)
            mWindow->removePlacementFollower(this);
    }
    // The window's own loop was no part of the view: it leaves it behind.
    if (!mNextKeyViewSetByCode)
        linkNextKeyView(nullptr);
    mWindow = window;
    for (auto& sub : mSubviews)
        sub->setWindow(window);
    if (mWindow != nullptr && mFollowsPlacement)
        mWindow->addPlacementFollower(this);
    viewDidMoveToWindow();
    // Comes after viewDidMoveToWindow so that a view which starts following there is covered too.
    // A follower that left its window is told of the empty placement.
    updatePlacement();
    if (mWindow != nullptr)
        mWindow->viewGeometryChanged(this);
}

KitViewPlacement KitView::placement() const
{
    // All placements outside a window are equal, so a follower hears nothing of moves made there.
    if (mWindow == nullptr)
        return {};
    return {mWindow, mWindow->isVisible() && !isHiddenOrHasHiddenAncestor(), frameInWindow(),
            mWindow->contentRect().size.height};
}

void KitView::setFollowsPlacement(bool follows)
{
    if (follows == mFollowsPlacement)
        return;
    mFollowsPlacement = follows;
    if (mWindow != nullptr) {
        if (follows)
            mWindow->addPlacementFollower(this);
        else
            mWindow->removePlacementFollower(this);
    }
    // A view that starts following is told its placement at once, unless it equals the one told
    // last, even if that was before it stopped following. When following was turned off, the call
    // does nothing.
    updatePlacement();
}

void KitView::updatePlacement()
{
    if (!mFollowsPlacement)
        return;
    const KitViewPlacement now = placement();
    if (now == mPlacement)
        return;
    // Stored before the callback, so an update started from within it with the same placement
    // stops at the comparison.
    mPlacement = now;
    viewPlacementChanged();
}

void KitView::addSubview(const std::shared_ptr<KitView>& view)
{
    kitAssertMainThread("KitView::addSubview");
    // Refuses null, the view itself and any of its ancestors, since adding one of those would
    // close the tree into a cycle.
    if (!view || view.get() == this || isDescendantOf(view.get()))
        return;
    std::shared_ptr<KitView> keep = view;
    view->removeFromSuperview();
    // The end of the list is the front: drawTree paints it last and hitTest asks it first.
    mSubviews.push_back(view);
    // Set before the window, so that the callbacks of setWindow can already work out the view's
    // place in the tree.
    view->mSuperview = this;
    view->setWindow(mWindow);
    setNeedsDisplay(true);
}

void KitView::removeFromSuperview()
{
    kitAssertMainThread("KitView::removeFromSuperview");
    KitView* super = mSuperview;
    if (super == nullptr)
        return;
    // The superview's list may hold the last owner, and erasing it would destroy the view in the
    // middle of this method. The view must therefore be owned by a shared pointer.
    std::shared_ptr<KitView> keep = shared_from_this();
    // Done while the superview is still linked, so the window and the callbacks see where the view
    // was.
    setWindow(nullptr);
    mSuperview = nullptr;
    auto& list = super->mSubviews;
    list.erase(std::remove_if(list.begin(), list.end(), [this](const auto& v) { return v.get() == this; }), list.end());
    super->setNeedsDisplay(true);
}

// A view counts as its own descendant. Null gives false.
bool KitView::isDescendantOf(const KitView* view) const
{
    for (const KitView* v = this; v != nullptr; v = v->mSuperview)
        if (v == view)
            return true;
    return false;
}

// A hidden view hides its whole subtree from the search, and a subview's part outside its
// superview's frame is not found either.
KitView* KitView::hitTest(KitPoint pointInSuperview)
{
    if (mHidden || !mFrame.contains(pointInSuperview))
        return nullptr;
    KitPoint local{pointInSuperview.x - mFrame.minX(), pointInSuperview.y - mFrame.minY()};
    if (isFlipped())
        local.y = mFrame.size.height - local.y;
    for (auto it = mSubviews.rbegin(); it != mSubviews.rend(); ++it)
        if (KitView* hit = (*it)->hitTest(local))
            return hit;
    return this;
}

void KitView::setHidden(bool hidden)
{
    kitAssertMainThread("KitView::setHidden");
    if (hidden == mHidden)
        return;
    mHidden = hidden;
    // The superview is marked because this view's area needs what lies behind it painted again.
    if (mSuperview != nullptr)
        mSuperview->setNeedsDisplay(true);
    if (mWindow != nullptr) {
        mWindow->viewGeometryChanged(this);
        mWindow->updatePlacements(this);
    }
}

bool KitView::isHiddenOrHasHiddenAncestor() const
{
    for (const KitView* v = this; v != nullptr; v = v->mSuperview)
        if (v->mHidden)
            return true;
    return false;
}

void KitView::setNeedsDisplay(bool needs)
{
    kitAssertMainThread("KitView::setNeedsDisplay");
    // Clears only this view's flag; a rectangle already scheduled with the window stays scheduled.
    if (!needs) {
        mNeedsDisplay = false;
        return;
    }
    // Only the view's part of the window: a change in one view leaves the others' pictures.
    setNeedsDisplayInRect(bounds());
    // Set even when no part shows and the call above returned early, so the mark waits for the
    // next drawTree.
    mNeedsDisplay = true;
}

void KitView::setNeedsDisplayInRect(const KitRect& rect)
{
    kitAssertMainThread("KitView::setNeedsDisplayInRect");
    const KitRect shown = rect.intersection(visibleRect());
    if (shown.isEmpty())
        return;
    mNeedsDisplay = true;
    if (mWindow == nullptr)
        return;
    mWindow->scheduleDisplayInRect(rectInWindow(shown));
}

void KitView::display()
{
    kitAssertMainThread("KitView::display");
    mNeedsDisplay = true;
    if (mWindow == nullptr)
        return;
    const KitRect shown = visibleRect();
    // With no visible part there is no rectangle to pass, so the whole window is displayed
    // instead.
    if (shown.isEmpty()) {
        mWindow->display();
        return;
    }
    mWindow->displayRect(rectInWindow(shown));
}

// Converts two opposite corners and sorts them, since a flipped view swaps top and bottom. In a
// flipped view 50 high at (10, 20), the rectangle (0, 0, 30, 10) has corners (10, 70) and (40,
// 60), which give (10, 60, 30, 10).
KitRect KitView::rectInWindow(const KitRect& rect) const
{
    const KitPoint a = convertPointToView(rect.origin, nullptr);
    const KitPoint b = convertPointToView({rect.maxX(), rect.maxY()}, nullptr);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void KitView::drawRect(KitGraphics&, const KitRect&) {}

namespace {

// The part of the drawing area the clip leaves, in the current user coordinates.
KitRect clipExtents(KitGraphics& graphics)
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cairo_clip_extents(graphics.context(), &x1, &y1, &x2, &y2);
    return {x1, y1, x2 - x1, y2 - y1};
}

} // namespace

// In a flipped superview 200 high, a frame with y 30 and height 50 gets y 200 - 30 - 50 = 120.
KitRect KitView::frameInUnflippedSuperview() const
{
    KitRect r = mFrame;
    if (mSuperview != nullptr && mSuperview->isFlipped())
        r.origin.y = mSuperview->mFrame.size.height - r.origin.y - r.size.height;
    return r;
}

void KitView::setKeepsLightLook(bool on)
{
    if (mKeepsLightLook == on)
        return;
    mKeepsLightLook = on;
    setNeedsDisplay(true);
}

void KitView::drawTree(KitGraphics& graphics)
{
    // Keeps the reason for this pass before the mark is cleared. Clearing comes before drawRect,
    // so a mark made while drawing survives for the next pass.
    mDrawRequested = mNeedsDisplay || (mWindow != nullptr && mWindow->isDrawingWhole());
    mNeedsDisplay = false;
    if (mHidden)
        return;
    // For the view and its subviews.
    std::optional<KitTheme::LightLookScope> lightLook;
    if (keepsLightLook())
        lightLook.emplace();
    // Two states are saved: this one holds the origin and clip that the subviews share, the inner
    // one the flip and whatever drawRect changes. The inner one is restored before the subviews
    // draw, as they expect y up.
    graphics.saveState();
    const KitRect frame = frameInUnflippedSuperview();
    graphics.translate(frame.minX(), frame.minY());
    // Only the part still visible is clipped to and drawn, whatever the size of the view (a
    // table of many rows is far taller than its window).
    const KitRect visible = clipExtents(graphics).intersection(bounds());
    if (visible.isEmpty()) {
        graphics.restoreState();
        return;
    }
    graphics.clipToRect(visible);
    graphics.saveState();
    if (isFlipped()) {
        // Puts y 0 at the top edge and lets y grow downwards: at a height of 100, y 30 lands 70
        // above the bottom.
        cairo_translate(graphics.context(), 0, mFrame.size.height);
        cairo_scale(graphics.context(), 1, -1);
    }
    ++mDrawCount;
    // The clip is read again after the flip, so the dirty rectangle is in the view's own
    // coordinates.
    drawRect(graphics, clipExtents(graphics));
    graphics.restoreState();
    const auto subviews = mSubviews; // a drawRect may change the tree
    // Views the pass's parts leave out (they lie between them) are not drawn either.
    for (auto& sub : subviews)
        if (!sub->frameInUnflippedSuperview().intersection(visible).isEmpty() &&
            (mWindow == nullptr || mWindow->isDrawingOver(sub->frameInWindow())))
            sub->drawTree(graphics);
    graphics.restoreState();
}

bool KitView::becomeFirstResponder()
{
    return acceptsFirstResponder();
}

bool KitView::performKeyEquivalent(const KitEvent& event)
{
    if (mHidden)
        return false;
    const auto subviews = mSubviews; // a view that answers may change the tree
    for (auto it = subviews.rbegin(); it != subviews.rend(); ++it)
        if ((*it)->performKeyEquivalent(event))
            return true;
    return false;
}

// The window may rebuild its loop first, so the answer fits the present tree. The link is weak: a
// next view that is gone gives null, and the pointer returned does not keep its view alive.
KitView* KitView::nextKeyView() const
{
    if (mWindow != nullptr)
        mWindow->updateKeyViewLoop();
    return mNextKeyView.lock().get();
}

KitView* KitView::previousKeyView() const
{
    if (mWindow != nullptr)
        mWindow->updateKeyViewLoop();
    return mPreviousKeyView.lock().get();
}

void KitView::linkNextKeyView(KitView* view)
{
    // The old next view forgets this one only if it still names it. If A and then B link to C, C's
    // previous view is B, and A linking elsewhere must leave that alone.
    if (std::shared_ptr<KitView> old = mNextKeyView.lock(); old && old->mPreviousKeyView.lock().get() == this)
        old->mPreviousKeyView.reset();
    mNextKeyView.reset();
    if (view == nullptr)
        return;
    mNextKeyView = view->weak_from_this();
    view->mPreviousKeyView = weak_from_this();
}

void KitView::setNextKeyView(KitView* view)
{
    kitAssertMainThread("KitView::setNextKeyView");
    linkNextKeyView(view);
    // A link set by code survives a change of window in setWindow; passing null gives that up
    // again.
    mNextKeyViewSetByCode = view != nullptr;
}

bool KitView::canBecomeKeyView() const
{
    return mWindow != nullptr && acceptsFirstResponder() && !isHiddenOrHasHiddenAncestor();
}

namespace {

// The first view along the loop from the view (one step at a time) that can take the focus;
// the view itself when the loop comes back to it, null when it ends or cycles elsewhere.
template <class Step>
KitView* validAlongLoop(const KitView* from, Step step)
{
    std::vector<const KitView*> seen{from};
    for (KitView* v = step(from); v != nullptr; v = step(v)) {
        if (v == from)
            break;
        // Catches a cycle that leaves out the start. With links A to B, B to C and C to B, a
        // search from A meets B twice and would otherwise never end.
        if (std::find(seen.begin(), seen.end(), v) != seen.end())
            return nullptr;
        if (v->canBecomeKeyView())
            return v;
        seen.push_back(v);
    }
    // Reached when the links end as well as when they come back to the start.
    return from->canBecomeKeyView() ? const_cast<KitView*>(from) : nullptr;
}

} // namespace

KitView* KitView::nextValidKeyView() const
{
    return validAlongLoop(this, [](const KitView* v) { return v->nextKeyView(); });
}

KitView* KitView::previousValidKeyView() const
{
    return validAlongLoop(this, [](const KitView* v) { return v->previousKeyView(); });
}

// Climbs by virtual calls, so the first superview that overrides it can keep the event. Only the
// root hands it to the window, and without a window it is dropped.
void KitView::keyDown(const KitEvent& event)
{
    if (mSuperview != nullptr)
        mSuperview->keyDown(event);
    else if (mWindow != nullptr)
        mWindow->keyDown(event);
}

void KitView::keyUp(const KitEvent& event)
{
    if (mSuperview != nullptr)
        mSuperview->keyUp(event);
    else if (mWindow != nullptr)
        mWindow->keyUp(event);
}

void KitView::flagsChanged(const KitEvent& event)
{
    if (mSuperview != nullptr)
        mSuperview->flagsChanged(event);
    else if (mWindow != nullptr)
        mWindow->flagsChanged(event);
}

// Adds to the types registered earlier, in order and without duplicates.
void KitView::registerForDraggedTypes(const std::vector<std::string>& types)
{
    for (const std::string& type : types)
        if (std::find(mDraggedTypes.begin(), mDraggedTypes.end(), type) == mDraggedTypes.end())
            mDraggedTypes.push_back(type);
}

void KitView::unregisterDraggedTypes()
{
    mDraggedTypes.clear();
}

void KitView::addTrackingArea(const KitTrackingArea& area)
{
    mTrackingAreas.push_back(area);
}

void KitView::removeAllTrackingAreas()
{
    mTrackingAreas.clear();
}

// Rectangles pile up until discardCursorRects, so a rebuild has to discard the old ones first.
void KitView::addCursorRect(const KitRect& rect, std::shared_ptr<const KitCursor> cursor)
{
    mCursorRects.push_back({rect, std::move(cursor)});
}

void KitView::discardCursorRects()
{
    mCursorRects.clear();
}

} // namespace zebPlatform
