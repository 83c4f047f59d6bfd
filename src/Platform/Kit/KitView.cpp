#include "Platform/Kit/KitView.h"

#include <cairo.h>

#include <algorithm>

#include "Platform/Kit/KitCursor.h"
#include "Platform/Kit/KitWindow.h"

namespace zebPlatform {

KitView::KitView(const KitRect& frame)
    : mFrame(frame)
{
    kitAssertMainThread("KitView");
}

KitView::~KitView()
{
    for (auto& sub : mSubviews) {
        sub->mSuperview = nullptr;
        sub->setWindow(nullptr);
    }
}

void KitView::setFrame(const KitRect& frame)
{
    kitAssertMainThread("KitView::setFrame");
    if (frame == mFrame)
        return;
    mFrame = frame;
    if (mWindow != nullptr)
        mWindow->viewGeometryChanged(this);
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

KitPoint KitView::convertPointFromView(KitPoint point, const KitView* view) const
{
    KitPoint inWindow = view != nullptr ? view->convertPointToView(point, nullptr) : point;
    const KitRect mine = frameInWindow();
    KitPoint p{inWindow.x - mine.minX(), inWindow.y - mine.minY()};
    if (isFlipped())
        p.y = mFrame.size.height - p.y;
    return p;
}

KitPoint KitView::convertPointToView(KitPoint point, const KitView* view) const
{
    KitPoint p = point;
    if (isFlipped())
        p.y = mFrame.size.height - p.y;
    const KitRect mine = frameInWindow();
    KitPoint inWindow{p.x + mine.minX(), p.y + mine.minY()};
    return view != nullptr ? view->convertPointFromView(inWindow, nullptr) : inWindow;
}

void KitView::setWindow(KitWindow* window)
{
    if (mWindow == window)
        return;
    if (mWindow != nullptr)
        mWindow->viewLeaving(this);
    mWindow = window;
    for (auto& sub : mSubviews)
        sub->setWindow(window);
    viewDidMoveToWindow();
    if (mWindow != nullptr)
        mWindow->viewGeometryChanged(this);
}

void KitView::addSubview(const std::shared_ptr<KitView>& view)
{
    kitAssertMainThread("KitView::addSubview");
    if (!view || view.get() == this || isDescendantOf(view.get()))
        return;
    std::shared_ptr<KitView> keep = view;
    view->removeFromSuperview();
    mSubviews.push_back(view);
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
    std::shared_ptr<KitView> keep = shared_from_this();
    setWindow(nullptr);
    mSuperview = nullptr;
    auto& list = super->mSubviews;
    list.erase(std::remove_if(list.begin(), list.end(), [this](const auto& v) { return v.get() == this; }), list.end());
    super->setNeedsDisplay(true);
}

bool KitView::isDescendantOf(const KitView* view) const
{
    for (const KitView* v = this; v != nullptr; v = v->mSuperview)
        if (v == view)
            return true;
    return false;
}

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
    if (mSuperview != nullptr)
        mSuperview->setNeedsDisplay(true);
    if (mWindow != nullptr)
        mWindow->viewGeometryChanged(this);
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
    mNeedsDisplay = needs;
    if (needs && mWindow != nullptr)
        mWindow->scheduleDisplay();
}

void KitView::display()
{
    kitAssertMainThread("KitView::display");
    mNeedsDisplay = true;
    if (mWindow != nullptr)
        mWindow->display();
}

void KitView::drawRect(KitGraphics&, const KitRect&) {}

void KitView::drawTree(KitGraphics& graphics)
{
    mNeedsDisplay = false;
    if (mHidden)
        return;
    graphics.saveState();
    graphics.translate(mFrame.minX(), mFrame.minY());
    graphics.clipToRect(bounds());
    if (isFlipped()) {
        cairo_translate(graphics.context(), 0, mFrame.size.height);
        cairo_scale(graphics.context(), 1, -1);
    }
    ++mDrawCount;
    drawRect(graphics, bounds());
    const auto subviews = mSubviews; // a drawRect may change the tree
    for (auto& sub : subviews)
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

void KitView::addCursorRect(const KitRect& rect, std::shared_ptr<const KitCursor> cursor)
{
    mCursorRects.push_back({rect, std::move(cursor)});
}

void KitView::discardCursorRects()
{
    mCursorRects.clear();
}

} // namespace zebPlatform
