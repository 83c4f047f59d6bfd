/*
 * Keeps a window's frame, view tree, focus, sheet and backing image in step, and passes changes on
 * to the application's presenter and the window's delegate. Display requests mark the whole
 * content or a list of dirty parts and post one pass to the main run loop; the pass draws into the
 * image and reports the damaged parts, and may put off costly views until a timer fires. Events
 * enter through sendEvent, which finds the view concerned, calls it and then refreshes the cursor.
 * Delegates and views called on the way may let go of the window, so many methods hold a strong
 * reference to it while they run. Coordinates grow upwards: maxY is a top edge.
 */
#include "Platform/Kit/KitWindow.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitButton.h"
#include "Platform/Kit/KitCursor.h"
#include "Platform/Kit/KitFieldEditor.h"
#include "Platform/Kit/KitGraphics.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitPasteboard.h"
#include "Platform/Kit/KitMenu.h"
#include "Platform/Kit/KitToolbar.h"
#include "Platform/Kit/KitScreen.h"
#include "Platform/Kit/KitView.h"
#include "Platform/Kit/Presenter.h"
#include "Platform/RunLoop.h"

namespace zebPlatform {

namespace {

int gNextWindowNumber = 1;

// Return or Enter, without a chord, typed into a field editor whose client takes it first.
bool returnForEditedCell(KitView* target, const KitEvent& event)
{
    // A null target or a view of another kind gives null here, so the caller needs no check of its
    // own.
    const auto* editor = dynamic_cast<KitFieldEditor*>(target);
    const std::uint64_t chords = KitModifier::CONTROL | KitModifier::OPTION | KitModifier::COMMAND;
    // Shift is not among the chords, so Shift+Return still goes to the edited cell first.
    return editor != nullptr && editor->client() != nullptr && editor->client()->takesReturnFirst() &&
           (event.characters == u"\r" || event.characters == u"\x03") && (event.modifierFlags & chords) == 0;
}

// Every view of a tree, parents before children, in subview order.
void collect(KitView* view, std::vector<std::shared_ptr<KitView>>& out)
{
    // The list owns its views, so a caller can call out to them one by one even when a callback
    // takes some of them out of the tree.
    out.push_back(view->shared_from_this());
    for (auto& sub : view->subviews())
        collect(sub.get(), out);
}

// The key views under a view in reading order, each followed by its own: the subviews, each
// with the part of it its superviews leave showing (its frame when none shows), in window
// coordinates, by their top edges; then rows: a view whose top lies in the upper half of a
// row's first view stands in that row (a label beside a taller field), and a row reads left
// to right. A view's subviews come before its next sibling, so the parts of a window (the two
// sides of a split pane, a tab view's page) are read one after the other.
void readingOrder(KitView* parent, std::vector<KitView*>& out)
{
    struct Place
    {
        KitView* view;
        KitRect rect;
    };
    std::vector<Place> places;
    for (const auto& v : parent->subviews()) {
        // A view left out here takes its subviews with it, since the recursion at the end goes
        // through the places alone.
        if (!v->isInKeyViewLoop())
            continue;
        // Clipping by each superview in turn places a half-scrolled view where its showing part
        // is, not where its hidden top edge would put it. The loop ends early once nothing is
        // left.
        KitRect rect = v->frameInWindow();
        for (const KitView* s = v->superview(); s != nullptr && !rect.isEmpty(); s = s->superview())
            rect = rect.intersection(s->frameInWindow());
        places.push_back({v.get(), rect.isEmpty() ? v->frameInWindow() : rect});
    }
    // Stable, so views with equal tops keep their subview order. Later code counts on the
    // descending tops to find where a row ends.
    std::stable_sort(places.begin(), places.end(),
                     [](const Place& a, const Place& b) { return a.rect.maxY() > b.rect.maxY(); });
    for (std::size_t row = 0; row < places.size();) {
        // A first view from y 100 to 130 has its middle at 115: a label whose top is at 125 joins
        // the row, one whose top is at 110 starts the next. The row is measured by its first view
        // alone, so a chain of slightly lower views cannot stretch it.
        const double middle = places[row].rect.minY() + places[row].rect.size.height / 2;
        std::size_t end = row + 1;
        while (end < places.size() && places[end].rect.maxY() > middle)
            ++end;
        std::stable_sort(places.begin() + static_cast<std::ptrdiff_t>(row),
                         places.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const Place& a, const Place& b) { return a.rect.minX() < b.rect.minX(); });
        row = end;
    }
    for (const Place& p : places) {
        out.push_back(p.view);
        readingOrder(p.view, out);
    }
}

} // namespace

KitWindowDelegate::~KitWindowDelegate() = default;

std::shared_ptr<KitWindow> KitWindow::create(const KitRect& contentRect, unsigned styleMask)
{
    return make<KitWindow>(contentRect, styleMask);
}

void KitWindow::registerWindow(const std::shared_ptr<KitWindow>& window)
{
    KitApplication::shared().windowCreated(window);
}

// The static conversion used for mFrame counts the title bar but no toolbar; a toolbar set later
// takes its height out of the content.
KitWindow::KitWindow(const KitRect& contentRect, unsigned styleMask)
    : mNumber(gNextWindowNumber++)
    , mFrame(frameRectForContentRect(contentRect, styleMask))
    , mStyleMask(styleMask)
{
    kitAssertMainThread("KitWindow");
    // No shared owner exists during construction, so the display this asks for is only marked:
    // postDisplay finds the weak reference expired and posts nothing.
    setContentView(std::make_shared<KitView>(KitRect(0, 0, contentRect.size.width, contentRect.size.height)));
}

KitWindow::~KitWindow()
{
    if (mHeldTimer != 0)
        RunLoop::main().cancelTimer(mHeldTimer);
    // A child may live on through another owner, and its mParent is a raw pointer that must not
    // outlast this window.
    for (auto& child : mChildren)
        child->mParent = nullptr;
    // The sheet and its completion are moved out of the members first, so the calls below work on
    // locals while the window is being taken apart.
    if (std::shared_ptr<KitWindow> sheet = std::move(mAttachedSheet)) {
        // The sheet ends with its window, as when the window closes (its delegate hears
        // nothing: the window is going).
        SheetCompletion completion = std::move(mSheetCompletion);
        // Cleared before the layout, because contentRectForFrameRect reads it to decide whether
        // the title bar counts: from here the sheet is laid out as an ordinary window again.
        sheet->mSheetParent = nullptr;
        sheet->layoutContentView();
        sheet->orderOut();
        KitApplication::shared().presenter().windowParentChanged(*sheet);
        if (completion)
            completion(0);
    }
    // Views and the toolbar can be owned elsewhere too, so their pointers back to this window are
    // cleared before it goes.
    if (mContentView)
        mContentView->setWindow(nullptr);
    if (mToolbar)
        mToolbar->setWindow(nullptr);
    KitApplication::shared().windowDestroyed(this);
}

double KitWindowMetrics::titleBarHeight()
{
    return KitApplication::shared().presenter().titleBarHeight();
}

// Only the height changes, since the title bar lies at the top and the origin is at the bottom
// left. With a title bar of 28, a frame 328 high has a content 300 high; a frame lower than the
// title bar has a content of height 0. A full-screen window counts no title bar even when its
// style has one.
KitRect KitWindow::contentRectForFrameRect(const KitRect& frame, unsigned styleMask)
{
    KitRect content = frame;
    if ((styleMask & KitWindowStyle::TITLED) && !(styleMask & KitWindowStyle::FULL_SCREEN))
        content.size.height = std::max(0.0, content.size.height - KitWindowMetrics::titleBarHeight());
    return content;
}

// The inverse of the static contentRectForFrameRect, except for frames lower than the title bar,
// whose content height was cut off at 0.
KitRect KitWindow::frameRectForContentRect(const KitRect& content, unsigned styleMask)
{
    KitRect frame = content;
    if ((styleMask & KitWindowStyle::TITLED) && !(styleMask & KitWindowStyle::FULL_SCREEN))
        frame.size.height += KitWindowMetrics::titleBarHeight();
    return frame;
}

// Adds what the static version cannot know: whether the window is a sheet now, and its toolbar.
// With a title bar of 28 and a toolbar of 40, a frame 368 high leaves 300 for the content, or 328
// while the window is a sheet.
KitRect KitWindow::contentRectForFrameRect(const KitRect& frame) const
{
    // A sheet shows no title bar: its content reaches the top of its frame.
    const unsigned style = mSheetParent != nullptr ? mStyleMask & ~KitWindowStyle::TITLED : mStyleMask;
    KitRect content = contentRectForFrameRect(frame, style);
    content.size.height = std::max(0.0, content.size.height - mToolbarHeight);
    return content;
}

// Must treat sheets and the toolbar as contentRectForFrameRect does, or a content size turned into
// a frame and back would change.
KitRect KitWindow::frameRectForContentRect(const KitRect& content) const
{
    const unsigned style = mSheetParent != nullptr ? mStyleMask & ~KitWindowStyle::TITLED : mStyleMask;
    KitRect frame = frameRectForContentRect(content, style);
    frame.size.height += mToolbarHeight;
    return frame;
}

// Stores the new frame and lays out the content before it calls anyone, so that children,
// presenter and delegate all find the new geometry. An equal frame returns at once, which also
// ends any loop of callbacks that set the same frame again.
void KitWindow::setFrame(const KitRect& frame)
{
    kitAssertMainThread("KitWindow::setFrame");
    if (frame == mFrame)
        return;
    // Locking the weak reference gives null when the window has no shared owner yet, where
    // shared_from_this would throw.
    std::shared_ptr<KitWindow> keep = weak_from_this().lock();
    const KitRect old = mFrame;
    const bool moved = frame.origin != old.origin;
    const bool resized = frame.size != old.size;
    mFrame = frame;
    layoutContentView();
    // Child windows and the sheet keep their place relative to this window's top left.
    const double dx = frame.minX() - old.minX(), dy = frame.maxY() - old.maxY();
    // The top edge counts, not the origin. A frame at y 100 that grows from height 200 to 250
    // moves its top from 300 to 350, so children go up by 50; one that grows downwards to y 50
    // keeps its top at 300, and they stay.
    if (dx != 0 || dy != 0) {
        // Goes over a copy, because moving a child runs its delegate, which may add or remove
        // children of this window.
        for (auto child : std::vector<std::shared_ptr<KitWindow>>(mChildren))
            child->setFrameOrigin({child->mFrame.minX() + dx, child->mFrame.minY() + dy});
        if (auto sheet = mAttachedSheet)
            sheet->setFrameOrigin({sheet->mFrame.minX() + dx, sheet->mFrame.minY() + dy});
    }
    KitApplication::shared().presenter().windowFrameChanged(*this);
    // A move alone keeps the image, as the content is the same; a new size makes the old one
    // useless.
    if (resized) {
        mImage.reset();
        scheduleDisplay();
    }
    // The delegate is looked at again before each call, since a callback in between may have
    // replaced or cleared it.
    if (mDelegate != nullptr && moved)
        mDelegate->windowDidMove(*this);
    if (resized)
        didResize();
    if (mDelegate != nullptr && resized)
        mDelegate->windowDidResize(*this);
}

void KitWindow::setFrameOrigin(KitPoint origin)
{
    setFrame({origin.x, origin.y, mFrame.size.width, mFrame.size.height});
}

void KitWindow::setFrameTopLeftPoint(KitPoint topLeft)
{
    // The origin is the bottom left, so a top at 500 with a height of 200 puts it at y 300.
    setFrame({topLeft.x, topLeft.y - mFrame.size.height, mFrame.size.width, mFrame.size.height});
}

// Run after anything that changes the content's rectangle: the frame, the style, the toolbar
// height or the window's being a sheet.
void KitWindow::layoutContentView()
{
    if (mToolbar)
        mToolbar->layout(mFrame.size.width);
    if (!mContentView)
        return;
    const KitRect content = contentRect();
    // The content view's frame is relative to the window, so the window's own origin is taken off
    // the content rectangle. The title bar and toolbar lie above the content, so this gives 0, 0.
    mContentView->setFrame({content.minX() - mFrame.minX(), content.minY() - mFrame.minY(), content.size.width,
                            content.size.height});
}

void KitWindow::setTitle(std::string title)
{
    mTitle = std::move(title);
    KitApplication::shared().presenter().windowTitleChanged(*this);
}

// The frame stays and the content gives or takes the room: with a title bar of 28, a frame 328
// high has its content grow from 300 to 328 when TITLED goes.
void KitWindow::setStyleMask(unsigned mask)
{
    if (mask == mStyleMask)
        return;
    // Measured before the mask changes, since contentRect works from the current mask.
    const KitSize before = contentRect().size;
    mStyleMask = mask;
    layoutContentView();
    KitApplication::shared().presenter().windowStyleChanged(*this);
    if (contentRect().size != before) {
        mImage.reset();
        scheduleDisplay();
        KitApplication::shared().presenter().windowFrameChanged(*this);
    }
}

void KitWindow::setMinSize(KitSize size)
{
    mMinSize = size;
    KitApplication::shared().presenter().windowSizeLimitsChanged(*this);
}

void KitWindow::setMaxSize(KitSize size)
{
    mMaxSize = size;
    KitApplication::shared().presenter().windowSizeLimitsChanged(*this);
}

// As with a style change, the frame is kept and the content shrinks or grows under the toolbar, so
// the image of the old size is dropped.
void KitWindow::setToolbarHeight(double height)
{
    if (height == mToolbarHeight)
        return;
    mToolbarHeight = std::max(0.0, height);
    layoutContentView();
    mImage.reset();
    scheduleDisplay();
    KitApplication::shared().presenter().windowFrameChanged(*this);
    update();
}

void KitWindow::setToolbar(std::shared_ptr<KitToolbar> toolbar)
{
    if (toolbar == mToolbar)
        return;
    // Let go of first, so that the old toolbar no longer points at a window it has left.
    if (mToolbar)
        mToolbar->setWindow(nullptr);
    mToolbar = std::move(toolbar);
    if (mToolbar) {
        mToolbar->setWindow(this);
        // Laid out here as well, because setToolbarHeight returns without a layout when the new
        // toolbar is as tall as the old one.
        mToolbar->layout(mFrame.size.width);
    }
    setToolbarHeight(mToolbar ? mToolbar->height() : 0);
    KitApplication::shared().presenter().windowToolbarChanged(*this);
}

double KitWindow::contentBorderThicknessForEdge(KitRectEdge edge) const
{
    return mContentBorder[static_cast<int>(edge)];
}

void KitWindow::setContentBorderThickness(double thickness, KitRectEdge edge)
{
    mContentBorder[static_cast<int>(edge)] = std::max(0.0, thickness);
    scheduleDisplay();
}

// A null view is allowed and leaves the window without content, which is why the other methods
// test mContentView before they use it.
void KitWindow::setContentView(std::shared_ptr<KitView> view)
{
    if (mContentView)
        mContentView->setWindow(nullptr);
    mContentView = std::move(view);
    if (mContentView) {
        // The view gets its frame before it gets its window, so it is already in place when it
        // learns where it belongs.
        layoutContentView();
        mContentView->setWindow(this);
    }
    scheduleDisplay();
}

std::shared_ptr<KitScreen> KitWindow::screen() const
{
    return KitScreen::screenOf(mFrame);
}

// Does nothing for a window already visible. The visible flag goes up before anyone is called, so
// a nested call returns at once.
void KitWindow::orderFront()
{
    // Nothing comes on the screen once the program ends.
    if (mVisible || KitApplication::shared().windowsHeldOff())
        return;
    mVisible = true;
    // A window shown again after a close counts as open, so that a later close runs in full once
    // more.
    mClosed = false;
    // Draws before the presenter hears of the window, so there is an image to show from the first
    // moment.
    displayIfNeeded();
    KitApplication::shared().presenter().windowOrdered(*this, true);
    updatePlacements(nullptr);
    for (auto& child : mChildren)
        child->orderFront();
}

// Hides the children first and gives up the key status before the presenter is told. No other
// window is made key here; the application is left with none.
void KitWindow::orderOut()
{
    if (!mVisible)
        return;
    for (auto& child : mChildren)
        child->orderOut();
    mVisible = false;
    if (isKeyWindow())
        KitApplication::shared().setKeyWindow(nullptr);
    KitApplication::shared().presenter().windowOrdered(*this, false);
    updatePlacements(nullptr);
}

void KitWindow::makeKeyAndOrderFront()
{
    orderFront();
    makeKeyWindow();
}

bool KitWindow::isKeyWindow() const
{
    return KitApplication::shared().keyWindow() == this;
}

// The one condition is canBecomeKeyWindow; a refusal is silent, so a caller that needs to know
// must ask isKeyWindow afterwards.
void KitWindow::makeKeyWindow()
{
    if (canBecomeKeyWindow())
        KitApplication::shared().setKeyWindow(this);
}

// Moves the focus in two steps, either of which can fail. If the old view will not resign, it
// keeps the focus; if the new one will not take it, the window is left with no first responder, as
// the old one has already resigned. A null view just clears the focus.
bool KitWindow::makeFirstResponder(KitView* view)
{
    if (view == mFirstResponder)
        return true;
    if (mFirstResponder != nullptr && !mFirstResponder->resignFirstResponder())
        return false;
    mFirstResponder = nullptr;
    // Tells this call whether another ran inside it. If the count goes from 5 to 6 here and the
    // view's becomeFirstResponder moves the focus on, the inner call makes it 7; back here 6 is
    // not 7, so the inner choice stands.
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

// The delegate's editor for this object comes first. Otherwise the window's single editor is
// shared by its views and made on first demand, so with create false the result can be null.
std::shared_ptr<KitFieldEditor> KitWindow::fieldEditor(bool create, KitView* object)
{
    if (mDelegate != nullptr)
        if (std::shared_ptr<KitFieldEditor> editor = mDelegate->windowWillReturnFieldEditor(*this, object))
            return editor;
    if (!mFieldEditor && create)
        mFieldEditor = std::make_shared<KitFieldEditor>();
    return mFieldEditor;
}

// The way to close that asks the delegate first; close itself does not ask. Returns whether the
// window was closed.
bool KitWindow::performClose()
{
    kitAssertMainThread("KitWindow::performClose");
    std::shared_ptr<KitWindow> keep = weak_from_this().lock();
    if (mDelegate != nullptr && !mDelegate->windowShouldClose(*this))
        return false;
    close();
    return true;
}

void KitWindow::close()
{
    kitAssertMainThread("KitWindow::close");
    // The flag is set before the delegate is called, so a windowWillClose that calls close again
    // ends here instead of going round for ever.
    if (mClosed)
        return;
    std::shared_ptr<KitWindow> keep = weak_from_this().lock();
    mClosed = true;
    if (mDelegate != nullptr)
        mDelegate->windowWillClose(*this);
    if (mAttachedSheet)
        endSheet(*mAttachedSheet);
    // Ending the sheet or leaving the parent comes before ordering out. endSheet has already
    // ordered this window out by then, so the orderOut at the end finds it hidden and returns.
    if (mSheetParent != nullptr)
        mSheetParent->endSheet(*this);
    if (mParent != nullptr)
        mParent->removeChildWindow(this);
    orderOut();
}

// The visible part of the window's screen, held within the size limits and kept to its top left.
// With a visible area 1000 by 700 and a maximum width of 800, the result is 800 by 700 at the
// area's left edge.
KitRect KitWindow::zoomedFrame() const
{
    std::shared_ptr<KitScreen> on = screen();
    const KitRect visible = on ? on->visibleFrame : KitScreen::main().visibleFrame;
    // std::clamp needs its lower bound to be no greater than its upper one, so a maximum below the
    // minimum is raised to the minimum.
    const double w = std::clamp(visible.size.width, mMinSize.width, std::max(mMinSize.width, mMaxSize.width));
    const double h = std::clamp(visible.size.height, mMinSize.height, std::max(mMinSize.height, mMaxSize.height));
    return {visible.minX(), visible.maxY() - h, w, h};
}

bool KitWindow::isZoomed() const
{
    if (KitApplication::shared().presenter().zoomsWindow(*this))
        return mZoomedByWindowManager;
    // The window system may place a zoomed window a few points off the frame asked for (its
    // menu bar drawn taller than the kit counts it); a user's resize moves an edge further.
    constexpr double slack = 4.0;
    const KitRect zoomed = zoomedFrame();
    // All four edges are compared, so a window of the right size in another place does not count
    // as zoomed. An edge 3 points off passes, one 5 points off does not.
    return std::abs(mFrame.minX() - zoomed.minX()) <= slack && std::abs(mFrame.maxX() - zoomed.maxX()) <= slack &&
           std::abs(mFrame.minY() - zoomed.minY()) <= slack && std::abs(mFrame.maxY() - zoomed.maxY()) <= slack;
}

// Switches between the zoomed frame and the one the user had. Where the presenter does the
// zooming, it is only asked here: mZoomedByWindowManager changes in setZoomedByWindowManager.
void KitWindow::zoom()
{
    Presenter& presenter = KitApplication::shared().presenter();
    if (presenter.zoomsWindow(*this)) {
        presenter.zoomWindow(*this, !mZoomedByWindowManager);
        return;
    }
    // A window that reached the zoomed frame without this method has no saved frame, and then
    // stays as it is.
    if (isZoomed()) {
        if (mUserFrame)
            setFrame(*mUserFrame);
        return;
    }
    // Saved just before the frame is replaced, as this is what the next zoom goes back to.
    mUserFrame = mFrame;
    setFrame(zoomedFrame());
}

// The delegate hears of a resize even though no frame changes here, since isZoomed may now answer
// differently.
void KitWindow::setZoomedByWindowManager(bool zoomed)
{
    if (zoomed == mZoomedByWindowManager)
        return;
    std::shared_ptr<KitWindow> keep = weak_from_this().lock();
    mZoomedByWindowManager = zoomed;
    if (mDelegate != nullptr)
        mDelegate->windowDidResize(*this);
}

void KitWindow::center()
{
    std::shared_ptr<KitScreen> on = screen();
    const KitRect visible = on ? on->visibleFrame : KitScreen::main().visibleFrame;
    // Truncation keeps the offset whole: a window 500 wide in an area 1001 wide gets 250, not
    // 250.5. A window larger than the area gets a negative offset and hangs over on both sides.
    setFrameOrigin({visible.minX() + std::trunc((visible.size.width - mFrame.size.width) / 2),
                    visible.minY() + std::trunc((visible.size.height - mFrame.size.height) / 2)});
}

void KitWindow::miniaturize()
{
    setMiniaturized(true);
}

void KitWindow::deminiaturize()
{
    setMiniaturized(false);
}

// The state is stored before the presenter is told, so if the presenter reports the same state
// back, that call returns at once and the delegate is told one time.
void KitWindow::setMiniaturized(bool miniaturized)
{
    if (miniaturized == mMiniaturized)
        return;
    mMiniaturized = miniaturized;
    KitApplication::shared().presenter().windowMiniaturized(*this, miniaturized);
    if (mDelegate == nullptr)
        return;
    if (miniaturized)
        mDelegate->windowDidMiniaturize(*this);
    else
        mDelegate->windowDidDeminiaturize(*this);
}

void KitWindow::toggleFullScreen()
{
    if (isFullScreen()) {
        // Taken out of the optional before the frame changes; a window that was put in full screen
        // by its style mask alone has no saved frame and keeps its current one.
        const KitRect back = mFrameBeforeFullScreen.value_or(mFrame);
        mFrameBeforeFullScreen.reset();
        // The style goes first, so the layout done by setFrame already counts the title bar again.
        setStyleMask(mStyleMask & ~KitWindowStyle::FULL_SCREEN);
        setFrame(back);
        if (mDelegate != nullptr)
            mDelegate->windowDidExitFullScreen(*this);
        return;
    }
    // Asked only on the way in: a window whose behavior changed while it was in full screen can
    // still leave it.
    if (!(mCollectionBehavior & KitWindowCollectionBehavior::FULL_SCREEN_PRIMARY))
        return;
    std::shared_ptr<KitScreen> on = screen();
    const KitRect whole = on ? on->frame : KitScreen::main().frame;
    // The screen was picked from this same frame, which the setFrame below replaces.
    mFrameBeforeFullScreen = mFrame;
    setStyleMask(mStyleMask | KitWindowStyle::FULL_SCREEN);
    setFrame(whole);
    if (mDelegate != nullptr)
        mDelegate->windowDidEnterFullScreen(*this);
}

// Values outside 0 to 1 are brought to the nearer end before the comparison, so setting 1.5 on an
// opaque window does not reach the presenter.
void KitWindow::setAlphaValue(double alpha)
{
    alpha = std::clamp(alpha, 0.0, 1.0);
    if (alpha == mAlpha)
        return;
    mAlpha = alpha;
    KitApplication::shared().presenter().windowAlphaChanged(*this);
}

void KitWindow::setBackgroundColor(const std::optional<KitColor>& color)
{
    if (color == mBackgroundColor)
        return;
    mBackgroundColor = color;
    scheduleDisplay();
}

void KitWindow::setBackgroundPatternImage(std::shared_ptr<const KitImage> image)
{
    mBackgroundPattern = std::move(image);
    scheduleDisplay();
}

// A window has one parent at a time, so a child of another window is taken from it first. The
// parent owns its children, while they point back with a raw mParent.
void KitWindow::addChildWindow(const std::shared_ptr<KitWindow>& child)
{
    if (!child || child.get() == this || child->mParent == this)
        return;
    if (child->mParent != nullptr)
        child->mParent->removeChildWindow(child.get());
    child->mParent = this;
    mChildren.push_back(child);
    KitApplication::shared().presenter().windowParentChanged(*child);
    // A child added to a hidden window waits: orderFront shows it together with its parent.
    if (mVisible)
        child->orderFront();
}

void KitWindow::removeChildWindow(KitWindow* child)
{
    auto it = std::find_if(mChildren.begin(), mChildren.end(), [&](const auto& c) { return c.get() == child; });
    if (it == mChildren.end())
        return;
    // The list may hold the last reference to the child, which is still used after the erase.
    std::shared_ptr<KitWindow> keep = *it;
    mChildren.erase(it);
    keep->mParent = nullptr;
    KitApplication::shared().presenter().windowParentChanged(*keep);
}

// The pointers carry no ownership: they are good while the children stay attached or someone else
// holds them.
std::vector<KitWindow*> KitWindow::childWindows() const
{
    std::vector<KitWindow*> out;
    for (const auto& c : mChildren)
        out.push_back(c.get());
    return out;
}

// The default button is the one that Return presses, so making a cell the default gives it the
// "\r" key equivalent and takes it from the old one.
void KitWindow::setDefaultButtonCell(KitButtonCell* cell)
{
    KitButtonCell* old = defaultButtonCell();
    if (old == cell)
        return;
    // An old default whose key equivalent was changed meanwhile keeps it; only Return is taken
    // away.
    if (old != nullptr && old->keyEquivalent() == "\r")
        old->setKeyEquivalent("");
    mDefaultButton.reset();
    if (cell == nullptr)
        return;
    cell->setKeyEquivalent("\r");
    // The control is remembered, and weakly, rather than the cell: when its view goes away,
    // defaultButtonCell gives null instead of a stale pointer.
    if (KitControl* control = cell->controlView())
        mDefaultButton = control->weak_from_this();
}

// Looks the cell up through the control each time, so a control given another cell answers with
// the new one. Null when the control is gone or its cell is not a button cell.
KitButtonCell* KitWindow::defaultButtonCell() const
{
    const std::shared_ptr<KitView> view = mDefaultButton.lock();
    auto* control = dynamic_cast<KitControl*>(view.get());
    return control != nullptr ? dynamic_cast<KitButtonCell*>(control->cell()) : nullptr;
}

// One sheet at a time, on one window at a time. A request that breaks this returns without a sign,
// and its completion is not called.
void KitWindow::beginSheet(const std::shared_ptr<KitWindow>& sheet, SheetCompletion completion)
{
    if (!sheet || sheet.get() == this || mAttachedSheet || sheet->mSheetParent != nullptr)
        return;
    std::shared_ptr<KitWindow> keep = weak_from_this().lock();
    if (mDelegate != nullptr)
        mDelegate->windowWillBeginSheet(*this);
    mAttachedSheet = sheet;
    mSheetCompletion = std::move(completion);
    // Set before the layout and before the frame is worked out, since it is what takes the title
    // bar off the sheet's content rectangle.
    sheet->mSheetParent = this;
    sheet->layoutContentView();
    // Centred under the top of the content.
    const KitRect content = contentRect();
    const KitRect f = sheet->frame();
    // The sheet keeps its size and its top meets the top of the content. In a content 600 wide, a
    // sheet 401 wide starts 99 points in (99.5 truncated).
    sheet->setFrame({content.minX() + std::trunc((content.size.width - f.size.width) / 2),
                     content.maxY() - f.size.height, f.size.width, f.size.height});
    KitApplication::shared().presenter().windowParentChanged(*sheet);
    sheet->makeKeyAndOrderFront();
}

// Undoes beginSheet. Only the attached sheet is ended, so a second call for it does nothing and
// the completion runs once at most.
void KitWindow::endSheet(KitWindow& sheet, long returnCode)
{
    if (mAttachedSheet.get() != &sheet)
        return;
    std::shared_ptr<KitWindow> keep = weak_from_this().lock();
    std::shared_ptr<KitWindow> held = mAttachedSheet;
    // The members are emptied before anything is called, so the completion or the delegate can
    // begin the next sheet from inside its callback.
    mAttachedSheet.reset();
    SheetCompletion completion = std::move(mSheetCompletion);
    mSheetCompletion = nullptr;
    // Cleared first, so that the layout gives the sheet its title bar room back.
    held->mSheetParent = nullptr;
    held->layoutContentView();
    held->orderOut();
    KitApplication::shared().presenter().windowParentChanged(*held);
    if (completion)
        completion(returnCode);
    if (mDelegate != nullptr)
        mDelegate->windowDidEndSheet(*this);
    // Ordering out a sheet that was key leaves the application without a key window. The parent
    // takes over only then, so a window made key by the completion stays so.
    if (mVisible && KitApplication::shared().keyWindow() == nullptr)
        makeKeyWindow();
}

double KitWindow::backingScaleFactor() const
{
    // A scale set on the window wins. Zero or less stands for none, and then the window's screen
    // decides, or the main screen when the frame is on none.
    if (mBackingScale > 0)
        return mBackingScale;
    std::shared_ptr<KitScreen> on = screen();
    return on ? on->backingScaleFactor : KitScreen::main().backingScaleFactor;
}

void KitWindow::setBackingScaleFactor(double scale)
{
    if (scale == mBackingScale)
        return;
    mBackingScale = scale;
    backingPropertiesChanged();
}

// The image is not dropped here: draw compares its scale with the current one and makes a new
// image when they differ.
void KitWindow::backingPropertiesChanged()
{
    std::shared_ptr<KitWindow> keep = weak_from_this().lock();
    if (mContentView) {
        // Collected up front, because a view told of the change may rearrange the tree.
        std::vector<std::shared_ptr<KitView>> views;
        collect(mContentView.get(), views);
        for (auto& view : views)
            view->backingStorePropertiesChanged();
    }
    if (mDelegate != nullptr)
        mDelegate->windowDidChangeBackingProperties(*this);
    scheduleDisplay();
}

// The image exists after displayIfNeeded, which draws when there is none. The reference lasts only
// until the image is replaced, for example by a resize.
const KitImage& KitWindow::image()
{
    displayIfNeeded();
    return *mImage;
}

// Draws everything first, the views held back included, so the copy is complete. The caller owns
// it, and later drawing does not touch it.
std::unique_ptr<KitImage> KitWindow::snapshot()
{
    display();
    auto copy = std::make_unique<KitImage>(mImage->pixelWidth(), mImage->pixelHeight(), mImage->scale());
    const int rows = mImage->pixelHeight();
    // Copied row by row, 4 bytes a pixel, since the two images may pad their rows differently.
    for (int y = 0; y < rows; ++y)
        std::copy_n(mImage->data() + std::size_t(y) * mImage->stride(), std::size_t(mImage->pixelWidth()) * 4,
                    copy->mutableData() + std::size_t(y) * copy->stride());
    copy->markDirty();
    return copy;
}

void KitWindow::scheduleDisplay()
{
    mNeedsDisplay = true;
    // A pass over the whole content covers any part, so the list has nothing left to say.
    mDirtyParts.clear();
    postDisplay();
}

namespace {

// Adds the part to the others, joining those it overlaps (or touches) into one; past a few
// parts they all become the one rectangle around them.
void addPart(std::vector<KitRect>& parts, KitRect part)
{
    constexpr std::size_t MOST_PARTS = 8;
    // Goes round again after each join, as the grown part may now reach one it missed before. With
    // parts over 0 to 10 and 20 to 30 in x, and the same in y, adding 8 to 22 joins the first into
    // 0 to 22 and then the second into 0 to 30.
    for (bool joined = true; joined;) {
        joined = false;
        for (auto it = parts.begin(); it != parts.end(); ++it)
            if (it->minX() <= part.maxX() && part.minX() <= it->maxX() && it->minY() <= part.maxY() &&
                part.minY() <= it->maxY()) {
                part = part.unionWith(*it);
                // Erasing invalidates the iterator, so the scan stops here and starts afresh.
                parts.erase(it);
                joined = true;
                break;
            }
    }
    parts.push_back(part);
    // The ninth separate part folds the list into one rectangle: some area is drawn needlessly,
    // but the list stays short.
    if (parts.size() > MOST_PARTS) {
        KitRect all = parts.front();
        for (const KitRect& r : parts)
            all = all.unionWith(r);
        parts.assign(1, all);
    }
}

} // namespace

void KitWindow::scheduleDisplayInRect(const KitRect& rect)
{
    const KitSize size = contentRect().size;
    // Clipped to the content, so a change wholly outside it causes no pass at all.
    const KitRect area = rect.intersection({0, 0, size.width, size.height});
    if (area.isEmpty())
        return;
    // When everything is to be drawn already, the part adds nothing; the pass is still posted in
    // case none is on its way.
    if (!mNeedsDisplay)
        addPart(mDirtyParts, area);
    postDisplay();
}

void KitWindow::postDisplay()
{
    std::weak_ptr<KitWindow> weak = weak_from_this();
    // Still being made (no owner yet): the first display pass comes when it is shown.
    if (mDisplayScheduled || weak.expired())
        return;
    // However many changes come before the loop gets to it, one pass is posted for them all.
    mDisplayScheduled = true;
    RunLoop::main().post([weak] {
        if (auto window = weak.lock()) {
            // Lowered before the drawing, so a view that asks for display while it draws gets a
            // new pass rather than being forgotten.
            window->mDisplayScheduled = false;
            window->displayIfNeeded();
        }
    });
}

// The ordinary pass: the whole content if so marked or if there is no image yet, else the dirty
// parts. Only here may costly views be held back.
void KitWindow::displayIfNeeded()
{
    if (mNeedsDisplay || !mImage)
        display();
    else if (!mDirtyParts.empty())
        draw(mDirtyParts, true);
}

void KitWindow::display()
{
    // An empty list stands for the whole content.
    draw({});
}

void KitWindow::displayRect(const KitRect& rect)
{
    if (mNeedsDisplay || !mImage) {
        display();
        return;
    }
    const KitSize size = contentRect().size;
    // The waiting dirty parts are drawn along with the rectangle, because draw empties
    // mDirtyParts. They are copied, as draw takes its own list to change.
    std::vector<KitRect> parts = mDirtyParts;
    if (const KitRect area = rect.intersection({0, 0, size.width, size.height}); !area.isEmpty())
        addPart(parts, area);
    // False: the caller wants the area drawn now, so no costly view is put off.
    if (!parts.empty())
        draw(std::move(parts), false);
}

// An empty list means that the whole content is being drawn, or that no pass is running; both
// answer yes. The parts are tested one by one, so a view lying between two of them is not taken as
// drawn over.
bool KitWindow::isDrawingOver(const KitRect& rect) const
{
    if (mDrawingParts.empty())
        return true;
    return std::any_of(mDrawingParts.begin(), mDrawingParts.end(),
                       [&](const KitRect& part) { return !part.intersection(rect).isEmpty(); });
}

// Draws the parts, or everything, into the image and then reports them to the presenter. The marks
// are lowered before the views draw, so requests made while drawing count for the next pass.
void KitWindow::draw(std::vector<KitRect> parts, bool holdCostly)
{
    kitAssertMainThread("KitWindow::display");
    const double scale = backingScaleFactor();
    const KitSize size = contentRect().size;
    // Rounded up so that a partly covered pixel has its place: 100.5 points at scale 1.5 are
    // 150.75 pixels, hence 151. At least one pixel is made even for an empty content.
    const int w = std::max(1, static_cast<int>(std::ceil(size.width * scale)));
    const int h = std::max(1, static_cast<int>(std::ceil(size.height * scale)));
    const bool fresh = !mImage || mImage->pixelWidth() != w || mImage->pixelHeight() != h || mImage->scale() != scale;
    if (fresh)
        mImage = std::make_unique<KitImage>(w, h, scale);
    // A part draws over whole pixels, so that no edge blends with what it drew before.
    const KitRect whole{0, 0, size.width, size.height};
    // A new image holds nothing of the earlier passes, so drawing only some parts would leave the
    // rest blank.
    if (fresh)
        parts.clear();
    for (KitRect& part : parts) {
        // Left and bottom round down, right and top round up. At scale 2, a part from 10.3 to 20.2
        // covers pixels 20.6 to 40.4; that becomes 20 to 41, or 10 to 20.5 in points.
        const double x0 = std::floor(part.minX() * scale) / scale, y0 = std::floor(part.minY() * scale) / scale;
        const double x1 = std::ceil(part.maxX() * scale) / scale, y1 = std::ceil(part.maxY() * scale) / scale;
        part = KitRect{x0, y0, x1 - x0, y1 - y0}.intersection(whole);
    }
    parts.erase(std::remove_if(parts.begin(), parts.end(), [](const KitRect& r) { return r.isEmpty(); }), parts.end());
    // Also true when clipping left no part over, and then the whole content is drawn.
    const bool all = parts.empty();
    if (all) {
        parts.push_back(whole);
        // Every view draws as asked.
        mHeldViews.clear();
    } else {
        // Comes before the drawing, since it lowers the marks of the views that are to wait.
        holdCostlyViews(parts, holdCostly);
    }
    mNeedsDisplay = false;
    mDirtyParts.clear();
    mScreenUpdatesDisabled = false;
    mDrawingWhole = all;
    // What isDrawingOver answers from while the views draw; it is emptied again after the pass.
    mDrawingParts = all ? std::vector<KitRect>{} : parts;
    {
        // Scoped, so that the graphics object is gone before the presenter hears that the image
        // changed.
        KitGraphics graphics(*mImage);
        for (const KitRect& part : parts)
            cairo_rectangle(graphics.context(), part.minX(), part.minY(), part.size.width, part.size.height);
        // The clip is all the rectangles together. Outside them the image keeps what earlier
        // passes drew, which is what makes a partial pass possible.
        cairo_clip(graphics.context());
        // The window background under every view (the theme's), with the bottom content border
        // a shade darker.
        graphics.setFillColor(mBackgroundColor.value_or(KitApplication::shared().presenter().theme().windowBackground));
        // SOURCE replaces the pixels, alpha included. With OVER, a translucent background would
        // blend with the last pass and grow denser each time.
        cairo_set_operator(graphics.context(), CAIRO_OPERATOR_SOURCE);
        graphics.fillRect({0, 0, size.width, size.height});
        // Pixels over scale give points: an image 200 pixels wide at scale 2 covers 100 points.
        if (mBackgroundPattern)
            graphics.drawImage(*mBackgroundPattern, {0, 0, mBackgroundPattern->pixelWidth() / mBackgroundPattern->scale(),
                                                     mBackgroundPattern->pixelHeight() / mBackgroundPattern->scale()});
        if (const double border = mContentBorder[static_cast<int>(KitRectEdge::MIN_Y)]; border > 0) {
            graphics.setFillColor({0.85, 0.85, 0.85, 1});
            graphics.fillRect({0, 0, size.width, std::min(border, size.height)});
        }
        cairo_set_operator(graphics.context(), CAIRO_OPERATOR_OVER);
        if (mContentView) {
            // Held, because a view may replace the window's content view while the tree draws.
            std::shared_ptr<KitView> keep = mContentView;
            keep->drawTree(graphics);
        }
    }
    mDrawingWhole = false;
    mDrawingParts.clear();
    // These are the rounded parts, so the presenter is told of every pixel that was touched.
    for (const KitRect& part : parts)
        KitApplication::shared().presenter().windowImageDamaged(*this, part);
}

namespace {

// A frame of the screen, and the longest a costly view waits for the others' changes to stop.
constexpr std::chrono::nanoseconds FRAME = std::chrono::microseconds(16667);
constexpr std::chrono::nanoseconds LONGEST_WAIT = std::chrono::milliseconds(100);

std::chrono::nanoseconds mainLoopNow() { return RunLoop::main().getClock()->now(); }

} // namespace

// Decides which costly views sit this pass out, so that quick changes elsewhere are not slowed by
// them. A costly view waits if other views draw in the same pass or if it is waiting already.
// Waiting views have their mark lowered and go into mHeldViews, from which drawHeldViews brings
// them back.
void KitWindow::holdCostlyViews(const std::vector<KitRect>& parts, bool mayHold)
{
    if (!mContentView)
        return;
    // The views this pass draws as asked: marked, shown, and under one of its parts.
    std::vector<std::shared_ptr<KitView>> views;
    collect(mContentView.get(), views);
    std::vector<KitView*> costly;
    bool others = false;
    for (const auto& view : views) {
        if (!view->mNeedsDisplay || view->isHiddenOrHasHiddenAncestor())
            continue;
        const KitRect frame = view->frameInWindow();
        if (std::none_of(parts.begin(), parts.end(),
                         [&](const KitRect& part) { return !part.intersection(frame).isEmpty(); }))
            continue;
        if (view->isCostlyToDraw())
            costly.push_back(view.get());
        else
            others = true;
    }
    const std::chrono::nanoseconds now = mainLoopNow();
    // The timer measures the quiet time from here, so each pass with other views in it puts the
    // held ones off further, up to LONGEST_WAIT.
    if (others)
        mOthersDrawnAt = now;
    // Counted from when the list began to fill. Once 100 ms have passed nothing is held any more,
    // so a steady stream of changes cannot starve a view.
    const bool waited = !mHeldViews.empty() && now - mHeldSince >= LONGEST_WAIT;
    // Four conditions must agree: the caller allows it, this is not the pass that draws the held
    // views, the longest wait is not over, and the presenter wants costly views late.
    const bool later = mayHold && !mDrawingHeldViews && !waited &&
                       KitApplication::shared().presenter().drawsCostlyViewsLater();
    const auto held = [&](const KitView* view) {
        return std::any_of(mHeldViews.begin(), mHeldViews.end(),
                           [&](const std::weak_ptr<KitView>& weak) { return weak.lock().get() == view; });
    };
    // A view already waiting goes on waiting for its own later changes too: it draws them all
    // at the end of its wait.
    std::vector<KitView*> waiting;
    for (KitView* view : costly)
        if (later && (others || held(view)))
            waiting.push_back(view);
    // The others draw now: they wait no longer.
    std::erase_if(mHeldViews, [&](const std::weak_ptr<KitView>& weak) {
        const std::shared_ptr<KitView> view = weak.lock();
        return !view || (std::find(costly.begin(), costly.end(), view.get()) != costly.end() &&
                         std::find(waiting.begin(), waiting.end(), view.get()) == waiting.end());
    });
    if (waiting.empty())
        return;
    // Set only when the list was empty. A view that joins later does not restart the wait of those
    // already in it.
    if (mHeldViews.empty())
        mHeldSince = now;
    for (KitView* view : waiting) {
        // Lowered so that the view does not count as asked to draw in this pass; drawHeldViews
        // raises it again.
        view->mNeedsDisplay = false;
        if (!held(view))
            mHeldViews.push_back(view->weak_from_this());
    }
    // One timer serves all the held views; one already running will see the new ones as well.
    if (mHeldTimer == 0)
        drawHeldViewsAfter(FRAME);
}

void KitWindow::drawHeldViewsAfter(std::chrono::nanoseconds interval)
{
    std::weak_ptr<KitWindow> weak = weak_from_this();
    mHeldTimer = RunLoop::main().addTimer(interval, false, [weak] {
        if (auto window = weak.lock()) {
            // The timer fires once, so its number is cleared before drawing; otherwise
            // holdCostlyViews would take it for a running one and start no other.
            window->mHeldTimer = 0;
            window->drawHeldViews();
        }
    });
}

void KitWindow::drawHeldViews()
{
    // A pass over the whole content empties the list but leaves the timer running, which then ends
    // here.
    if (mHeldViews.empty())
        return;
    const std::chrono::nanoseconds now = mainLoopNow();
    const std::chrono::nanoseconds quiet = now - mOthersDrawnAt, waited = now - mHeldSince;
    if (quiet < FRAME && waited < LONGEST_WAIT) {
        // Sleeps until the earlier of the two limits. If the others drew 5 ms ago and the wait is
        // 40 ms old, that is about 11.7 ms, for a full quiet frame; at 95 ms it is 5 ms, for the
        // longest wait.
        drawHeldViewsAfter(std::min(FRAME - quiet, LONGEST_WAIT - waited));
        return;
    }
    // Emptied before the views are marked, so that the list starts afresh if a later pass holds
    // some of them again.
    const std::vector<std::weak_ptr<KitView>> held = std::move(mHeldViews);
    mHeldViews.clear();
    // A view that went away or moved to another window while it waited is passed over.
    for (const auto& weak : held)
        if (const std::shared_ptr<KitView> view = weak.lock(); view && view->window() == this)
            view->setNeedsDisplay(true);
    // Keeps holdCostlyViews from putting the same views off again in the pass that is meant to
    // draw them.
    mDrawingHeldViews = true;
    displayIfNeeded();
    mDrawingHeldViews = false;
}

void KitWindow::update()
{
    if (mDelegate != nullptr)
        mDelegate->windowDidUpdate(*this);
}

void KitWindow::enableCursorRects()
{
    mCursorRectsEnabled = true;
    updateCursor();
}

void KitWindow::invalidateCursorRectsForView(KitView* view)
{
    // Only that view's rectangles are built again, as the other views left theirs (and the
    // window's enabled state) as they were.
    if (view == nullptr)
        mCursorRectsDirty = true;
    else
        mInvalidCursorViews.push_back(view->weak_from_this());
}

// A view that moves can uncover others and change the reading order, so the whole display, the
// cursor rectangles and the key-view loop are all marked. Nothing is worked out here, so many
// moves in a row cost little.
void KitWindow::viewGeometryChanged(KitView*)
{
    mCursorRectsDirty = true;
    mKeyViewLoopDirty = true;
    scheduleDisplay();
}

void KitWindow::viewLeaving(KitView* view)
{
    // The leaving view is not asked to resign, so it cannot refuse; the raw pointer must not
    // outlive its place in the tree.
    if (mFirstResponder != nullptr && mFirstResponder->isDescendantOf(view))
        mFirstResponder = nullptr;
    mCursorRectsDirty = true;
    mKeyViewLoopDirty = true;
    scheduleDisplay();
}

void KitWindow::addPlacementFollower(KitView* view)
{
    // Entered once however often a view asks, so one removal is enough and it is told once a
    // round.
    if (std::find(mPlacementFollowers.begin(), mPlacementFollowers.end(), view) == mPlacementFollowers.end())
        mPlacementFollowers.push_back(view);
}

void KitWindow::removePlacementFollower(KitView* view)
{
    mPlacementFollowers.erase(std::remove(mPlacementFollowers.begin(), mPlacementFollowers.end(), view),
                              mPlacementFollowers.end());
}

void KitWindow::updatePlacements(const KitView* changed)
{
    // A copy: a follower told may change the tree.
    const std::vector<KitView*> followers = mPlacementFollowers;
    // The copy may hold pointers to views that a follower before them has removed. Each is looked
    // up in the live list before it is used; only the pointer's value is compared until then.
    for (KitView* view : followers)
        if (std::find(mPlacementFollowers.begin(), mPlacementFollowers.end(), view) != mPlacementFollowers.end() &&
            (changed == nullptr || view->isDescendantOf(changed)))
            view->updatePlacement();
}

// Does the work that invalidation put off: all views when the dirty flag is up, else just the
// listed ones. Returns at once when nothing changed, so it can be called around every event.
void KitWindow::rebuildCursorRects()
{
    if ((!mCursorRectsDirty && mInvalidCursorViews.empty()) || !mContentView)
        return;
    std::vector<std::shared_ptr<KitView>> views;
    collect(mContentView.get(), views);
    std::vector<std::weak_ptr<KitView>> invalid;
    // Swapped out, so a view that invalidates itself while its rectangles are reset lands in the
    // new list for the next call.
    invalid.swap(mInvalidCursorViews);
    auto reset = [](KitView* v) {
        v->discardCursorRects();
        // A hidden view loses its rectangles and gets no new ones, so it cannot set the cursor.
        if (!v->isHiddenOrHasHiddenAncestor())
            v->resetCursorRects();
    };
    if (mCursorRectsDirty) {
        mCursorRectsDirty = false;
        for (auto& v : views)
            reset(v.get());
    } else {
        for (const auto& weak : invalid)
            if (auto v = weak.lock(); v && v->window() == this)
                reset(v.get());
    }
    // Counted over all the views, since the ones not reset now may still have rectangles.
    mHasCursorRects = false;
    for (auto& v : views)
        mHasCursorRects = mHasCursorRects || !v->cursorRects().empty();
}

// With cursor rectangles off, the last cursor stays, or the arrow if there was none. Otherwise the
// mouse location is tested against the rectangles, and the arrow is the answer when none contains
// it.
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
    // The presenter hears of a cursor only when it differs from the last one, not at every mouse
    // move.
    if (cursor != mCursor) {
        mCursor = cursor;
        KitApplication::shared().presenter().cursorChanged(*this, *cursor);
    }
}

// Works out which tracking areas hold the pointer now and compares them with those of the last
// call: areas left get an exit, areas newly entered an entry. An area is known by its view and its
// index in that view's list.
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
            // While dragging, an area without this option counts as not containing the pointer, so
            // it gets an exit at the first drag even if the pointer is still over it.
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
    // Stored before any view is called, so an event handled inside a callback compares with the
    // new state and does not send the same crossings twice.
    mInside = now;
    auto send = [&](const std::pair<std::weak_ptr<KitView>, std::size_t>& e, KitEventType type) {
        auto view = e.first.lock();
        // An earlier callback may have destroyed the view or shortened its list of areas, so both
        // are tested again at each sending.
        if (!view || e.second >= view->trackingAreas().size())
            return;
        // A copy, as the view's handler may change its areas while the crossing is on its way.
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
    // Exits go first, so a view learns that the pointer left one area before another reports it
    // in.
    for (const auto& e : before)
        if (!has(now, e))
            send(e, KitEventType::MOUSE_EXITED);
    for (const auto& e : now)
        if (!has(before, e))
            send(e, KitEventType::MOUSE_ENTERED);
    // Sent after the entries, so an area hears that the pointer came in before it hears of
    // movement there.
    if (!dragging && event.type == KitEventType::MOUSE_MOVED) {
        for (const auto& e : now) {
            auto view = e.first.lock();
            if (view && e.second < view->trackingAreas().size() &&
                (view->trackingAreas()[e.second].options & KitTrackingOption::MOUSE_MOVED))
                view->mouseMoved(event);
        }
    }
}

// The way in for mouse and keyboard events. It completes the event with its window and click
// count, brings the cursor rectangles up to date, sends the event to its view, and then refreshes
// the cursor and tells the delegate. The window must have a shared owner, or shared_from_this
// throws.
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
    // Gives a strong reference, so the view lasts through handlers that may take it out of the
    // tree.
    auto hit = [&]() -> std::shared_ptr<KitView> {
        if (!mContentView)
            return nullptr;
        KitView* v = mContentView->hitTest(event.locationInWindow);
        return v != nullptr ? v->shared_from_this() : nullptr;
    };
    // The cases end in break and not in a return, so the refresh below the switch runs for each
    // event, handled or not.
    switch (event.type) {
    case KitEventType::LEFT_MOUSE_DOWN:
    case KitEventType::RIGHT_MOUSE_DOWN:
    case KitEventType::OTHER_MOUSE_DOWN: {
        // Asked before the window becomes key, since afterwards a press that activated it could
        // not be told from any other.
        const bool wasKey = isKeyWindow();
        makeKeyWindow();
        // The pointer is where it was pressed: its entries come first.
        updateTracking(event, false);
        auto view = hit();
        // Forgotten first, so if this press is not given to a view, the drags and the release
        // after it go nowhere instead of to the last press's view.
        mMouseDownView.reset();
        if (!view)
            break;
        // Comes before the test for an activating press, so such a press still moves the focus
        // though the view does not see it.
        if (view->acceptsFirstResponder())
            makeFirstResponder(view.get());
        // A press that only activated the window is not the view's, nor is its release.
        if (!wasKey && !view->acceptsFirstMouse(event))
            break;
        if (event.type == KitEventType::LEFT_MOUSE_DOWN && (event.modifierFlags & KitModifier::CONTROL) != 0)
            if (std::shared_ptr<KitMenu> menu = view->menuForEvent(event)) {
                // The click opened a menu: it and its release are the menu's.
                KitMenu::popUpContextMenu(menu, event, view.get());
                break;
            }
        // From now until the release, drags go to this view wherever the pointer is. The reference
        // is weak, so a view destroyed in between simply gets no more of them.
        mMouseDownView = view;
        // Compared after the handler: a different count means the press opened or closed a menu.
        const unsigned menus = KitMenu::shownCount();
        if (event.type == KitEventType::LEFT_MOUSE_DOWN)
            view->mouseDown(event);
        else if (event.type == KitEventType::RIGHT_MOUSE_DOWN)
            view->rightMouseDown(event);
        else
            view->otherMouseDown(event);
        // A menu the press opened took the pointer, and the release with it.
        if (KitMenu::shownCount() != menus)
            mMouseDownView.reset();
        break;
    }
    case KitEventType::LEFT_MOUSE_DRAGGED:
    case KitEventType::RIGHT_MOUSE_DRAGGED:
    case KitEventType::OTHER_MOUSE_DRAGGED: {
        // The crossings first, then the drag at the new place.
        updateTracking(event, true);
        if (auto view = mMouseDownView.lock()) {
            if (event.type == KitEventType::LEFT_MOUSE_DRAGGED)
                view->mouseDragged(event);
            else if (event.type == KitEventType::RIGHT_MOUSE_DRAGGED)
                view->rightMouseDragged(event);
            else
                view->otherMouseDragged(event);
        }
        break;
    }
    case KitEventType::LEFT_MOUSE_UP:
    case KitEventType::RIGHT_MOUSE_UP:
    case KitEventType::OTHER_MOUSE_UP: {
        auto view = mMouseDownView.lock();
        // Cleared before the handler runs, so a press handled inside it can set its own view
        // without losing it here.
        mMouseDownView.reset();
        if (view) {
            if (event.type == KitEventType::LEFT_MOUSE_UP)
                view->mouseUp(event);
            else if (event.type == KitEventType::RIGHT_MOUSE_UP)
                view->rightMouseUp(event);
            else
                view->otherMouseUp(event);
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
        // Scrolling goes to the view under the pointer, whatever has the focus.
        if (auto view = hit())
            view->scrollWheel(event);
        break;
    case KitEventType::KEY_DOWN:
    case KitEventType::KEY_UP:
    case KitEventType::FLAGS_CHANGED: {
        // Keys go to the focused view, or to the content view when none has the focus.
        KitView* target = mFirstResponder != nullptr ? mFirstResponder : mContentView.get();
        if (target == nullptr)
            break;
        std::shared_ptr<KitView> hold = target->shared_from_this();
        // Key equivalents come before the first responder, except the Return of a cell edited
        // in place.
        if (event.type == KitEventType::KEY_DOWN && !returnForEditedCell(target, event) && performKeyEquivalent(event))
            break;
        if (event.type == KitEventType::KEY_DOWN)
            target->keyDown(event);
        else if (event.type == KitEventType::KEY_UP)
            target->keyUp(event);
        else
            target->flagsChanged(event);
        break;
    }
    }
    // The handlers may have moved views or changed rectangles, so they are brought up to date
    // before the cursor is picked.
    rebuildCursorRects();
    updateCursor();
    update();
}

// The views get the event first, and the menu bar key is tried only when none took it. True means
// the event is used up and must not go on to keyDown.
bool KitWindow::performKeyEquivalent(const KitEvent& event)
{
    if (event.type != KitEventType::KEY_DOWN)
        return false;
    std::shared_ptr<KitView> content = mContentView;
    if (content && content->performKeyEquivalent(event))
        return true;
    // F10 that no key equivalent took opens the menu bar, as the desktop's windows do.
    return isMenuBarKey(event) && KitApplication::shared().presenter().openMenuBar(*this);
}

// The characters must be exactly this one and no modifier held, so Shift+F10 is not taken.
bool KitWindow::isMenuBarKey(const KitEvent& event)
{
    return event.type == KitEventType::KEY_DOWN && event.characters == u"\uF70D" &&
           (event.modifierFlags &
            (KitModifier::SHIFT | KitModifier::CONTROL | KitModifier::OPTION | KitModifier::COMMAND)) == 0;
}

void KitWindow::keyDown(const KitEvent& event)
{
    // Other flags are masked off, so that the comparisons with 0 and COMMAND below see just these
    // four.
    const std::uint64_t modifiers =
        event.modifierFlags & (KitModifier::SHIFT | KitModifier::CONTROL | KitModifier::OPTION | KitModifier::COMMAND);
    // Escape on its own or Command with a period cancels.
    if ((event.characters == u"\x1b" && modifiers == 0) ||
        (event.characters == u"." && modifiers == KitModifier::COMMAND)) {
        cancelOperation();
        return;
    }
    // Tab and Shift+Tab (which types the back-tab character) walk the key-view loop.
    if ((event.characters == u"\t" || event.characters == u"\x19") && (modifiers & ~KitModifier::SHIFT) == 0) {
        // Platforms may send Shift+Tab as either character, so either the back-tab or the Shift
        // flag means backwards.
        if (event.characters == u"\x19" || modifiers == KitModifier::SHIFT)
            selectPreviousKeyView();
        else
            selectNextKeyView();
        return;
    }
    noResponderFor(event);
}

namespace {

// Gives the focus to the nearest view after (or before) the view along its loop that can take it.
void selectAlongKeyViewLoop(KitWindow& window, KitView* view, bool forward)
{
    if (view == nullptr)
        return;
    // Moving the focus runs the views' own code, which may let go of the window.
    std::shared_ptr<KitWindow> keep = window.shared_from_this();
    if (KitView* to = forward ? view->nextValidKeyView() : view->previousValidKeyView())
        window.makeFirstResponder(to);
}

} // namespace

// The focused view may be no stop of the loop itself, as a field editor inside a text field; then
// the nearest superview that is one stands for it.
KitView* KitWindow::keyViewOfFirstResponder() const
{
    KitView* view = mFirstResponder;
    while (view != nullptr && !view->isInKeyViewLoop())
        view = view->superview();
    // With no view focused the loop starts at the content view, which leads into it.
    return view != nullptr ? view : mContentView.get();
}

void KitWindow::selectNextKeyView()
{
    selectAlongKeyViewLoop(*this, keyViewOfFirstResponder(), true);
}

void KitWindow::selectPreviousKeyView()
{
    selectAlongKeyViewLoop(*this, keyViewOfFirstResponder(), false);
}

void KitWindow::selectKeyViewFollowingView(KitView* view)
{
    selectAlongKeyViewLoop(*this, view, true);
}

void KitWindow::selectKeyViewPrecedingView(KitView* view)
{
    selectAlongKeyViewLoop(*this, view, false);
}

void KitWindow::setAutorecalculatesKeyViewLoop(bool on)
{
    mAutorecalculatesKeyViewLoop = on;
    mKeyViewLoopDirty = true;
}

// Rebuilds the loop only when a change to the tree marked it, so callers may ask each time they
// need the links. With automatic recalculation on, links set by code are replaced too.
void KitWindow::updateKeyViewLoop()
{
    if (!mKeyViewLoopDirty || !mContentView)
        return;
    std::vector<std::shared_ptr<KitView>> views;
    collect(mContentView.get(), views);
    // A loop set by code stays as it was.
    if (!mAutorecalculatesKeyViewLoop &&
        std::any_of(views.begin(), views.end(), [](const auto& v) { return v->mNextKeyViewSetByCode; }))
        return;
    recalculateKeyViewLoop();
}

// Rebuilds without asking, and clears the set-by-code marks, so the loop counts as the window's
// own from then on.
void KitWindow::recalculateKeyViewLoop()
{
    mKeyViewLoopDirty = false;
    if (!mContentView)
        return;
    std::vector<std::shared_ptr<KitView>> views;
    collect(mContentView.get(), views);
    // The old links go first, in all the views, or a view that is no longer in the loop would
    // still lead into it.
    for (const auto& v : views) {
        v->mNextKeyViewSetByCode = false;
        v->linkNextKeyView(nullptr);
    }
    std::vector<KitView*> places;
    readingOrder(mContentView.get(), places);
    // The content view leads into the loop and closes it.
    KitView* content = mContentView.get();
    if (places.empty()) {
        content->linkNextKeyView(nullptr);
        return;
    }
    content->linkNextKeyView(places.front());
    // With places A, B and C, the content view leads to A, A to B and B to C, and the line after
    // the loop leads C back to A. A single place leads to itself.
    for (std::size_t i = 0; i + 1 < places.size(); ++i)
        places[i]->linkNextKeyView(places[i + 1]);
    places.back()->linkNextKeyView(places.front());
    // The content view is no stop of the loop, but Shift+Tab from it reaches the last view.
    content->mPreviousKeyView = places.back()->weak_from_this();
}

// Fills in the click count for events that come without one. A press that repeats the last one
// raises the count; its drags and release carry the same number.
void KitWindow::countClicks(KitEvent& event)
{
    const bool press = event.type == KitEventType::LEFT_MOUSE_DOWN || event.type == KitEventType::RIGHT_MOUSE_DOWN ||
                       event.type == KitEventType::OTHER_MOUSE_DOWN;
    const bool follows = event.type == KitEventType::LEFT_MOUSE_UP || event.type == KitEventType::RIGHT_MOUSE_UP ||
                         event.type == KitEventType::OTHER_MOUSE_UP || event.type == KitEventType::LEFT_MOUSE_DRAGGED ||
                         event.type == KitEventType::RIGHT_MOUSE_DRAGGED ||
                         event.type == KitEventType::OTHER_MOUSE_DRAGGED;
    // An event with a count of its own passes unchanged, and is not remembered as the last press
    // either.
    if (event.clickCount != 0 || (!press && !follows))
        return;
    if (press) {
        // The comparison is with the press just before, not the first of the row, so a triple
        // click may take up to two intervals in all.
        const bool again = event.type == mLastPressType && event.buttonNumber == mLastPressButton &&
                           event.timestamp - mLastPressTime <= DOUBLE_CLICK_INTERVAL &&
                           std::abs(event.locationInWindow.x - mLastPressLocation.x) <= CLICK_DISTANCE &&
                           std::abs(event.locationInWindow.y - mLastPressLocation.y) <= CLICK_DISTANCE;
        // Three quick left presses in one spot count 1, 2 and 3; a right press after them starts
        // again at 1.
        mClickCount = again ? mClickCount + 1 : 1;
        mLastPressType = event.type;
        mLastPressButton = event.buttonNumber;
        mLastPressTime = event.timestamp;
        mLastPressLocation = event.locationInWindow;
    }
    event.clickCount = mClickCount;
}

// Beeps for key presses alone, so the key's release or another unhandled event makes no second
// sound.
void KitWindow::noResponderFor(const KitEvent& event)
{
    if (event.type == KitEventType::KEY_DOWN)
        KitApplication::shared().presenter().beep();
}

} // namespace zebPlatform

namespace zebPlatform {

// Starts at the view under the pointer and climbs until one has registered a type that the
// pasteboard holds, so a plain label inside a drop area does not block it. Null when none does, or
// without a pasteboard.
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

// Turns the pointer's movement into entered, updated and exited calls for the view below it, and
// returns the operation that view answers with. The info is a copy, so changes to it here stay
// here.
unsigned KitWindow::draggingUpdated(KitDraggingInfo info)
{
    kitAssertMainThread("KitWindow::draggingUpdated");
    std::shared_ptr<KitWindow> keep = shared_from_this();
    info.window = this;
    // Another pasteboard is another drag: the one before it is over.
    if (info.pasteboard != mDragPasteboard) {
        // At the first move of a drag there is no destination yet, and this only clears the state.
        draggingExited(info);
        mDragPasteboard = info.pasteboard;
    }
    std::shared_ptr<KitView> target = dragDestinationAt(info);
    std::shared_ptr<KitView> current = mDragDestination.lock();
    if (target != current) {
        if (current) {
            // Each call carries what its own view answered on entry, so the old answer is put in
            // before the new view replaces it.
            info.enteredOperation = mDragEntered;
            current->draggingExited(info);
        }
        mDragDestination = target;
        // Cleared before the new view is asked, so the last view's answer is not left standing
        // while draggingEntered runs or when there is no target.
        mDragEntered = KitDragOperation::NONE;
        if (!target)
            return KitDragOperation::NONE;
        mDragEntered = target->draggingEntered(info);
        return mDragEntered;
    }
    if (!target)
        return KitDragOperation::NONE;
    // The view's answer to this update goes back to the caller, while mDragEntered keeps the
    // answer given on entry.
    info.enteredOperation = mDragEntered;
    return target->draggingUpdated(info);
}

// The drag left the window or was replaced, so the view hears both exited and ended. A view the
// drag only moves off, with the drag still in the window, hears exited alone.
void KitWindow::draggingExited(KitDraggingInfo info)
{
    std::shared_ptr<KitWindow> keep = shared_from_this();
    info.window = this;
    info.enteredOperation = mDragEntered;
    std::shared_ptr<KitView> current = mDragDestination.lock();
    // The state is cleared before the view is called, so a new drag begun in its callback starts
    // clean and is not wiped afterwards.
    mDragDestination.reset();
    mDragPasteboard.reset();
    mDragEntered = KitDragOperation::NONE;
    if (!current)
        return;
    current->draggingExited(info);
    current->draggingEnded(info);
}

// A last update settles the target and its operation, then the drop runs in steps: prepare,
// perform, conclude. A view that declines at one step does not get the next. Returns whether the
// drop was carried out.
bool KitWindow::performDragOperation(KitDraggingInfo info)
{
    std::shared_ptr<KitWindow> keep = shared_from_this();
    info.window = this;
    // The drop lands where the pointer is now.
    const unsigned operation = draggingUpdated(info);
    info.enteredOperation = mDragEntered;
    std::shared_ptr<KitView> target = mDragDestination.lock();
    // The drag is over whatever the view decides, so its state goes before the view is asked.
    mDragDestination.reset();
    mDragPasteboard.reset();
    mDragEntered = KitDragOperation::NONE;
    if (!target)
        return false;
    bool done = false;
    // The view under the pointer refused the drop, so to it the drag simply leaves.
    if (operation == KitDragOperation::NONE) {
        target->draggingExited(info);
    } else if (target->prepareForDragOperation(info)) {
        done = target->performDragOperation(info);
        if (done)
            target->concludeDragOperation(info);
    }
    // Sent after a drop, a refusal or a failure alike, so the view can put away its drag
    // highlighting here.
    target->draggingEnded(info);
    return done;
}

} // namespace zebPlatform
