#include "Platform/Kit/KitWindow.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitCursor.h"
#include "Platform/Kit/KitFieldEditor.h"
#include "Platform/Kit/KitGraphics.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitPasteboard.h"
#include "Platform/Kit/KitScreen.h"
#include "Platform/Kit/KitView.h"
#include "Platform/Kit/Presenter.h"
#include "Platform/RunLoop.h"

namespace zebPlatform {

namespace {

int gNextWindowNumber = 1;

// Every view of a tree, parents before children, in subview order.
void collect(KitView* view, std::vector<std::shared_ptr<KitView>>& out)
{
    out.push_back(view->shared_from_this());
    for (auto& sub : view->subviews())
        collect(sub.get(), out);
}

} // namespace

std::shared_ptr<KitWindow> KitWindow::create(const KitRect& contentRect)
{
    std::shared_ptr<KitWindow> window(new KitWindow(contentRect));
    KitApplication::shared().windowCreated(window);
    return window;
}

KitWindow::KitWindow(const KitRect& contentRect)
    : mNumber(gNextWindowNumber++)
    , mFrame(contentRect)
{
    kitAssertMainThread("KitWindow");
    setContentView(std::make_shared<KitView>(KitRect(0, 0, contentRect.size.width, contentRect.size.height)));
}

KitWindow::~KitWindow()
{
    if (mContentView)
        mContentView->setWindow(nullptr);
    KitApplication::shared().windowDestroyed(this);
}

void KitWindow::setFrame(const KitRect& frame)
{
    kitAssertMainThread("KitWindow::setFrame");
    if (frame == mFrame)
        return;
    const bool resized = frame.size != mFrame.size;
    mFrame = frame;
    if (resized && mContentView)
        mContentView->setFrame({0, 0, frame.size.width, frame.size.height});
    KitApplication::shared().presenter().windowFrameChanged(*this);
    if (resized) {
        mImage.reset();
        scheduleDisplay();
    }
}

void KitWindow::setTitle(std::string title)
{
    mTitle = std::move(title);
    KitApplication::shared().presenter().windowTitleChanged(*this);
}

void KitWindow::setContentView(std::shared_ptr<KitView> view)
{
    if (mContentView)
        mContentView->setWindow(nullptr);
    mContentView = std::move(view);
    if (mContentView) {
        mContentView->setFrame({0, 0, mFrame.size.width, mFrame.size.height});
        mContentView->setWindow(this);
    }
    scheduleDisplay();
}

void KitWindow::orderFront()
{
    if (mVisible)
        return;
    mVisible = true;
    displayIfNeeded();
    KitApplication::shared().presenter().windowOrdered(*this, true);
}

void KitWindow::orderOut()
{
    if (!mVisible)
        return;
    mVisible = false;
    KitApplication::shared().presenter().windowOrdered(*this, false);
}

bool KitWindow::isKeyWindow() const
{
    return KitApplication::shared().keyWindow() == this;
}

void KitWindow::makeKeyWindow()
{
    KitApplication::shared().setKeyWindow(this);
}

bool KitWindow::makeFirstResponder(KitView* view)
{
    if (view == mFirstResponder)
        return true;
    if (mFirstResponder != nullptr && !mFirstResponder->resignFirstResponder())
        return false;
    mFirstResponder = nullptr;
    const unsigned changes = ++mFirstResponderChanges;
    if (view != nullptr && !view->becomeFirstResponder()) {
        mFirstResponder = nullptr;
        return false;
    }
    // A view that handed the focus on while taking it (a text field to its field editor)
    // leaves it where it went.
    if (changes == mFirstResponderChanges)
        mFirstResponder = view;
    return true;
}

std::shared_ptr<KitFieldEditor> KitWindow::fieldEditor(bool create, KitView* object)
{
    if (mFieldEditorProvider)
        if (std::shared_ptr<KitFieldEditor> editor = mFieldEditorProvider(*this, object))
            return editor;
    if (!mFieldEditor && create)
        mFieldEditor = std::make_shared<KitFieldEditor>();
    return mFieldEditor;
}

double KitWindow::backingScaleFactor() const
{
    return KitScreen::main().backingScaleFactor;
}

void KitWindow::backingPropertiesChanged()
{
    if (!mContentView)
        return;
    std::vector<std::shared_ptr<KitView>> views;
    collect(mContentView.get(), views);
    for (auto& view : views)
        view->backingStorePropertiesChanged();
    scheduleDisplay();
}

const KitImage& KitWindow::image()
{
    displayIfNeeded();
    return *mImage;
}

void KitWindow::scheduleDisplay()
{
    mNeedsDisplay = true;
    std::weak_ptr<KitWindow> weak = weak_from_this();
    // Still being made (no owner yet): the first display pass comes when it is shown.
    if (mDisplayScheduled || weak.expired())
        return;
    mDisplayScheduled = true;
    RunLoop::main().post([weak] {
        if (auto window = weak.lock()) {
            window->mDisplayScheduled = false;
            window->displayIfNeeded();
        }
    });
}

void KitWindow::displayIfNeeded()
{
    if (mNeedsDisplay || !mImage)
        display();
}

void KitWindow::display()
{
    kitAssertMainThread("KitWindow::display");
    const double scale = backingScaleFactor();
    const int w = static_cast<int>(std::ceil(mFrame.size.width * scale));
    const int h = static_cast<int>(std::ceil(mFrame.size.height * scale));
    if (!mImage || mImage->pixelWidth() != w || mImage->pixelHeight() != h || mImage->scale() != scale)
        mImage = std::make_unique<KitImage>(w, h, scale);
    mNeedsDisplay = false;
    {
        KitGraphics graphics(*mImage);
        // The window background under every view.
        graphics.setFillColor({0.93, 0.93, 0.93, 1});
        cairo_set_operator(graphics.context(), CAIRO_OPERATOR_SOURCE);
        graphics.fillRect({0, 0, mFrame.size.width, mFrame.size.height});
        cairo_set_operator(graphics.context(), CAIRO_OPERATOR_OVER);
        if (mContentView) {
            std::shared_ptr<KitView> keep = mContentView;
            keep->drawTree(graphics);
        }
    }
    KitApplication::shared().presenter().windowImageDamaged(*this, {0, 0, mFrame.size.width, mFrame.size.height});
}

void KitWindow::enableCursorRects()
{
    mCursorRectsEnabled = true;
    updateCursor();
}

void KitWindow::invalidateCursorRectsForView(KitView*)
{
    mCursorRectsDirty = true;
}

void KitWindow::viewGeometryChanged(KitView*)
{
    mCursorRectsDirty = true;
    scheduleDisplay();
}

void KitWindow::viewLeaving(KitView* view)
{
    if (mFirstResponder != nullptr && mFirstResponder->isDescendantOf(view))
        mFirstResponder = nullptr;
    mCursorRectsDirty = true;
    scheduleDisplay();
}

void KitWindow::rebuildCursorRects()
{
    if (!mCursorRectsDirty || !mContentView)
        return;
    mCursorRectsDirty = false;
    std::vector<std::shared_ptr<KitView>> views;
    collect(mContentView.get(), views);
    mHasCursorRects = false;
    for (auto& v : views) {
        v->discardCursorRects();
        if (!v->isHiddenOrHasHiddenAncestor())
            v->resetCursorRects();
        mHasCursorRects = mHasCursorRects || !v->cursorRects().empty();
    }
}

std::shared_ptr<const KitCursor> KitWindow::currentCursor()
{
    rebuildCursorRects();
    if (!mCursorRectsEnabled)
        return mCursor ? mCursor : KitCursor::arrowCursor();
    if (!mHasCursorRects)
        return KitCursor::arrowCursor();
    std::vector<std::shared_ptr<KitView>> views;
    if (mContentView)
        collect(mContentView.get(), views);
    // The frontmost view's rectangle wins.
    for (auto it = views.rbegin(); it != views.rend(); ++it) {
        const KitRect inWindow = (*it)->frameInWindow();
        for (const auto& cr : (*it)->cursorRects())
            if (cr.rect.offsetBy(inWindow.minX(), inWindow.minY()).intersection(inWindow).contains(mMouseLocation))
                return cr.cursor;
    }
    return KitCursor::arrowCursor();
}

void KitWindow::updateCursor()
{
    if (!mCursorRectsEnabled)
        return;
    auto cursor = currentCursor();
    if (cursor != mCursor) {
        mCursor = cursor;
        KitApplication::shared().presenter().cursorChanged(*this, *cursor);
    }
}

void KitWindow::updateTracking(const KitEvent& event, bool dragging)
{
    std::vector<std::pair<std::weak_ptr<KitView>, std::size_t>> now;
    std::vector<std::shared_ptr<KitView>> views;
    if (mContentView)
        collect(mContentView.get(), views);
    for (auto& v : views) {
        if (v->isHiddenOrHasHiddenAncestor())
            continue;
        const KitRect inWindow = v->frameInWindow();
        const auto& areas = v->trackingAreas();
        for (std::size_t i = 0; i < areas.size(); ++i) {
            const KitTrackingArea& a = areas[i];
            if (dragging && !(a.options & KitTrackingOption::ENABLED_DURING_MOUSE_DRAG))
                continue;
            const KitRect r = (a.options & KitTrackingOption::IN_VISIBLE_RECT)
                                  ? inWindow
                                  : a.rect.offsetBy(inWindow.minX(), inWindow.minY()).intersection(inWindow);
            if (r.contains(event.locationInWindow))
                now.emplace_back(v, i);
        }
    }
    auto same = [](const auto& a, const auto& b) { return a.first.lock() == b.first.lock() && a.second == b.second; };
    auto has = [&](const auto& list, const auto& e) {
        return std::any_of(list.begin(), list.end(), [&](const auto& x) { return same(x, e); });
    };
    const auto before = mInside;
    mInside = now;
    auto send = [&](const std::pair<std::weak_ptr<KitView>, std::size_t>& e, KitEventType type) {
        auto view = e.first.lock();
        if (!view || e.second >= view->trackingAreas().size())
            return;
        const KitTrackingArea area = view->trackingAreas()[e.second];
        if (!(area.options & KitTrackingOption::MOUSE_ENTERED_AND_EXITED))
            return;
        KitEvent crossing = event;
        crossing.type = type;
        crossing.trackingData = area.userData;
        if (type == KitEventType::MOUSE_ENTERED)
            view->mouseEntered(crossing);
        else
            view->mouseExited(crossing);
    };
    for (const auto& e : before)
        if (!has(now, e))
            send(e, KitEventType::MOUSE_EXITED);
    for (const auto& e : now)
        if (!has(before, e))
            send(e, KitEventType::MOUSE_ENTERED);
    if (!dragging && event.type == KitEventType::MOUSE_MOVED) {
        for (const auto& e : now) {
            auto view = e.first.lock();
            if (view && e.second < view->trackingAreas().size() &&
                (view->trackingAreas()[e.second].options & KitTrackingOption::MOUSE_MOVED))
                view->mouseMoved(event);
        }
    }
}

void KitWindow::sendEvent(const KitEvent& incoming)
{
    kitAssertMainThread("KitWindow::sendEvent");
    std::shared_ptr<KitWindow> keep = shared_from_this();
    KitEvent event = incoming;
    event.window = this;
    if (event.isMouseEvent())
        mMouseLocation = event.locationInWindow;
    countClicks(event);
    rebuildCursorRects();
    auto hit = [&]() -> std::shared_ptr<KitView> {
        if (!mContentView)
            return nullptr;
        KitView* v = mContentView->hitTest(event.locationInWindow);
        return v != nullptr ? v->shared_from_this() : nullptr;
    };
    switch (event.type) {
    case KitEventType::LEFT_MOUSE_DOWN:
    case KitEventType::RIGHT_MOUSE_DOWN: {
        const bool wasKey = isKeyWindow();
        makeKeyWindow();
        // The pointer is where it was pressed: its entries come first.
        updateTracking(event, false);
        auto view = hit();
        mMouseDownView.reset();
        if (!view)
            break;
        if (view->acceptsFirstResponder())
            makeFirstResponder(view.get());
        // A press that only activated the window is not the view's, nor is its release.
        if (!wasKey && !view->acceptsFirstMouse(event))
            break;
        mMouseDownView = view;
        if (event.type == KitEventType::LEFT_MOUSE_DOWN)
            view->mouseDown(event);
        else
            view->rightMouseDown(event);
        break;
    }
    case KitEventType::LEFT_MOUSE_DRAGGED:
    case KitEventType::RIGHT_MOUSE_DRAGGED: {
        // The crossings first, then the drag at the new place.
        updateTracking(event, true);
        if (auto view = mMouseDownView.lock()) {
            if (event.type == KitEventType::LEFT_MOUSE_DRAGGED)
                view->mouseDragged(event);
            else
                view->rightMouseDragged(event);
        }
        break;
    }
    case KitEventType::LEFT_MOUSE_UP:
    case KitEventType::RIGHT_MOUSE_UP: {
        auto view = mMouseDownView.lock();
        mMouseDownView.reset();
        if (view) {
            if (event.type == KitEventType::LEFT_MOUSE_UP)
                view->mouseUp(event);
            else
                view->rightMouseUp(event);
        }
        break;
    }
    case KitEventType::MOUSE_MOVED:
        updateTracking(event, false);
        break;
    case KitEventType::MOUSE_ENTERED:
    case KitEventType::MOUSE_EXITED:
        break; // made by the tracking areas, never sent in
    case KitEventType::SCROLL_WHEEL:
        if (auto view = hit())
            view->scrollWheel(event);
        break;
    case KitEventType::KEY_DOWN:
    case KitEventType::KEY_UP:
    case KitEventType::FLAGS_CHANGED: {
        KitView* target = mFirstResponder != nullptr ? mFirstResponder : mContentView.get();
        if (target == nullptr)
            break;
        std::shared_ptr<KitView> hold = target->shared_from_this();
        if (event.type == KitEventType::KEY_DOWN)
            target->keyDown(event);
        else if (event.type == KitEventType::KEY_UP)
            target->keyUp(event);
        else
            target->flagsChanged(event);
        break;
    }
    }
    rebuildCursorRects();
    updateCursor();
}

void KitWindow::countClicks(KitEvent& event)
{
    const bool press = event.type == KitEventType::LEFT_MOUSE_DOWN || event.type == KitEventType::RIGHT_MOUSE_DOWN;
    const bool follows = event.type == KitEventType::LEFT_MOUSE_UP || event.type == KitEventType::RIGHT_MOUSE_UP ||
                         event.type == KitEventType::LEFT_MOUSE_DRAGGED ||
                         event.type == KitEventType::RIGHT_MOUSE_DRAGGED;
    if (event.clickCount != 0 || (!press && !follows))
        return;
    if (press) {
        const bool again = event.type == mLastPressType && event.timestamp - mLastPressTime <= DOUBLE_CLICK_INTERVAL &&
                           std::abs(event.locationInWindow.x - mLastPressLocation.x) <= CLICK_DISTANCE &&
                           std::abs(event.locationInWindow.y - mLastPressLocation.y) <= CLICK_DISTANCE;
        mClickCount = again ? mClickCount + 1 : 1;
        mLastPressType = event.type;
        mLastPressTime = event.timestamp;
        mLastPressLocation = event.locationInWindow;
    }
    event.clickCount = mClickCount;
}

void KitWindow::noResponderFor(const KitEvent& event)
{
    if (event.type == KitEventType::KEY_DOWN)
        KitApplication::shared().presenter().beep();
}

} // namespace zebPlatform

namespace zebPlatform {

std::shared_ptr<KitView> KitWindow::dragDestinationAt(const KitDraggingInfo& info) const
{
    if (!mContentView || !info.pasteboard)
        return nullptr;
    const std::vector<std::string> held = info.pasteboard->types();
    for (KitView* v = mContentView->hitTest(info.location); v != nullptr; v = v->superview())
        for (const std::string& type : v->registeredDraggedTypes())
            if (std::find(held.begin(), held.end(), type) != held.end())
                return v->shared_from_this();
    return nullptr;
}

unsigned KitWindow::draggingUpdated(KitDraggingInfo info)
{
    kitAssertMainThread("KitWindow::draggingUpdated");
    std::shared_ptr<KitWindow> keep = shared_from_this();
    info.window = this;
    // Another pasteboard is another drag: the one before it is over.
    if (info.pasteboard != mDragPasteboard) {
        draggingExited(info);
        mDragPasteboard = info.pasteboard;
    }
    std::shared_ptr<KitView> target = dragDestinationAt(info);
    std::shared_ptr<KitView> current = mDragDestination.lock();
    if (target != current) {
        if (current) {
            info.enteredOperation = mDragEntered;
            current->draggingExited(info);
        }
        mDragDestination = target;
        mDragEntered = KitDragOperation::NONE;
        if (!target)
            return KitDragOperation::NONE;
        mDragEntered = target->draggingEntered(info);
        return mDragEntered;
    }
    if (!target)
        return KitDragOperation::NONE;
    info.enteredOperation = mDragEntered;
    return target->draggingUpdated(info);
}

void KitWindow::draggingExited(KitDraggingInfo info)
{
    std::shared_ptr<KitWindow> keep = shared_from_this();
    info.window = this;
    info.enteredOperation = mDragEntered;
    std::shared_ptr<KitView> current = mDragDestination.lock();
    mDragDestination.reset();
    mDragPasteboard.reset();
    mDragEntered = KitDragOperation::NONE;
    if (!current)
        return;
    current->draggingExited(info);
    current->draggingEnded(info);
}

bool KitWindow::performDragOperation(KitDraggingInfo info)
{
    std::shared_ptr<KitWindow> keep = shared_from_this();
    info.window = this;
    // The drop lands where the pointer is now.
    const unsigned operation = draggingUpdated(info);
    info.enteredOperation = mDragEntered;
    std::shared_ptr<KitView> target = mDragDestination.lock();
    mDragDestination.reset();
    mDragPasteboard.reset();
    mDragEntered = KitDragOperation::NONE;
    if (!target)
        return false;
    bool done = false;
    if (operation == KitDragOperation::NONE) {
        target->draggingExited(info);
    } else if (target->prepareForDragOperation(info)) {
        done = target->performDragOperation(info);
        if (done)
            target->concludeDragOperation(info);
    }
    target->draggingEnded(info);
    return done;
}

} // namespace zebPlatform
