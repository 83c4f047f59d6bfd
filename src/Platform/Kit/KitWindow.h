#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Platform/Kit/KitDragging.h"
#include "Platform/Kit/KitEvent.h"
#include "Platform/Kit/KitGeometry.h"

namespace zebPlatform {

class KitButtonCell;
class KitCursor;
class KitFieldEditor;
class KitImage;
class KitPasteboard;
class KitToolbar;
class KitView;
class KitWindow;
struct KitScreen;

// Style bits of a window, with the values the peers pass.
namespace KitWindowStyle {
constexpr unsigned BORDERLESS = 0;
constexpr unsigned TITLED = 1;
constexpr unsigned CLOSABLE = 2;
constexpr unsigned MINIATURIZABLE = 4;
constexpr unsigned RESIZABLE = 8;
constexpr unsigned FULL_SCREEN = 0x4000;
} // namespace KitWindowStyle

// Collection behaviour bits.
namespace KitWindowCollectionBehavior {
constexpr unsigned DEFAULT = 0;
constexpr unsigned FULL_SCREEN_PRIMARY = 128;
} // namespace KitWindowCollectionBehavior

// The edges of a rectangle, as content border thicknesses are asked for.
enum class KitRectEdge
{
    MIN_X = 0,
    MIN_Y = 1,
    MAX_X = 2,
    MAX_Y = 3,
};

// The measures of a window's frame: a titled window has a title bar above its toolbar band and
// its content, as high as the presenter answers, and no side or bottom borders.
namespace KitWindowMetrics {
double titleBarHeight();
} // namespace KitWindowMetrics

// What a window tells its delegate, synchronously, whether code or the user made the change.
// Every callback does nothing by default; windowShouldClose answers true.
class KitWindowDelegate
{
public:
    virtual ~KitWindowDelegate();
    // Asked before a close by the close button (or performClose); false keeps the window.
    virtual bool windowShouldClose(KitWindow& window) { return true; }
    // Whether a close of the window asked while modal sessions keep it from input ends those
    // sessions first (each as the close of its own dialog would), then goes on as a close: true
    // for the window whose close ends the program. False by default: the window stays.
    virtual bool windowCloseEndsModalSessions(KitWindow& window) { return false; }
    virtual void windowWillClose(KitWindow& window) {}
    virtual void windowDidBecomeKey(KitWindow& window) {}
    virtual void windowDidResignKey(KitWindow& window) {}
    virtual void windowDidMiniaturize(KitWindow& window) {}
    virtual void windowDidDeminiaturize(KitWindow& window) {}
    virtual void windowDidMove(KitWindow& window) {}
    virtual void windowDidResize(KitWindow& window) {}
    virtual void windowWillBeginSheet(KitWindow& window) {}
    virtual void windowDidEndSheet(KitWindow& window) {}
    virtual void windowDidEnterFullScreen(KitWindow& window) {}
    virtual void windowDidExitFullScreen(KitWindow& window) {}
    virtual void windowDidChangeBackingProperties(KitWindow& window) {}
    // After each event the window handled and after each display pass.
    virtual void windowDidUpdate(KitWindow& window) {}
    // The field editor for a text field that is about to be edited; null leaves the window's
    // own.
    virtual std::shared_ptr<KitFieldEditor> windowWillReturnFieldEditor(KitWindow& window, KitView* client)
    {
        return nullptr;
    }
};

// A window: a frame on the screen (global points, y up) holding a title bar, a toolbar band
// and the content view; a style, size limits, key state, zoom, miniaturisation, full screen,
// child windows that move with it, sheets, alpha; the image its views draw into (the content
// only); and the event routing of one window (presses and drags to the view that took the
// press, tracking areas, cursor rectangles, the first responder). Main thread only.
class KitWindow : public std::enable_shared_from_this<KitWindow>
{
public:
    // A window whose content has the given rectangle on the screen.
    static std::shared_ptr<KitWindow> create(const KitRect& contentRect,
                                             unsigned styleMask = KitWindowStyle::BORDERLESS);
    // A window of a subclass, made with the arguments (its constructor takes the content
    // rectangle and the style first) and registered with the application.
    template <class T, class... Args>
    static std::shared_ptr<T> make(Args&&... args)
    {
        std::shared_ptr<T> window(new T(std::forward<Args>(args)...));
        registerWindow(window);
        return window;
    }
    virtual ~KitWindow();
    KitWindow(const KitWindow&) = delete;
    KitWindow& operator=(const KitWindow&) = delete;

    // Frame and content rectangles for a style (title bar only).
    static KitRect contentRectForFrameRect(const KitRect& frame, unsigned styleMask);
    static KitRect frameRectForContentRect(const KitRect& content, unsigned styleMask);
    // The same for this window, whose toolbar band lies between title bar and content.
    KitRect contentRectForFrameRect(const KitRect& frame) const;
    KitRect frameRectForContentRect(const KitRect& content) const;

    int number() const { return mNumber; }
    const KitRect& frame() const { return mFrame; }
    // The content's rectangle on the screen.
    KitRect contentRect() const { return contentRectForFrameRect(mFrame); }
    // Moves and sizes the window; the delegate hears of a move and of a resize at once.
    void setFrame(const KitRect& frame);
    void setFrameOrigin(KitPoint origin);
    void setFrameTopLeftPoint(KitPoint topLeft);
    const std::string& title() const { return mTitle; }
    void setTitle(std::string title);
    unsigned styleMask() const { return mStyleMask; }
    // Keeps the frame; the content follows the title bar.
    void setStyleMask(unsigned mask);

    // Frame size limits, kept by user resizes (code may set any frame).
    KitSize minSize() const { return mMinSize; }
    KitSize maxSize() const { return mMaxSize; }
    void setMinSize(KitSize size);
    void setMaxSize(KitSize size);

    // The toolbar band's height (0 without a toolbar); the content gives way to it.
    double toolbarHeight() const { return mToolbarHeight; }
    void setToolbarHeight(double height);
    // The toolbar shown in the band, or null; the band takes its height, and the toolbar is laid
    // out to the window's width.
    const std::shared_ptr<KitToolbar>& toolbar() const { return mToolbar; }
    void setToolbar(std::shared_ptr<KitToolbar> toolbar);
    double contentBorderThicknessForEdge(KitRectEdge edge) const;
    void setContentBorderThickness(double thickness, KitRectEdge edge);

    const std::shared_ptr<KitView>& contentView() const { return mContentView; }
    void setContentView(std::shared_ptr<KitView> view);

    // The screen the window lies on most, null when it is on none.
    std::shared_ptr<KitScreen> screen() const;

    bool isVisible() const { return mVisible; }
    void orderFront();
    void orderOut();
    void makeKeyAndOrderFront();
    bool isKeyWindow() const;
    void makeKeyWindow();
    virtual bool canBecomeKeyWindow() const { return true; }
    // A window whose dialog the answer provider shows (the panels): the presenter shows no
    // window of its own for it.
    virtual bool isShownByAnswerProvider() const { return false; }
    KitView* firstResponder() const { return mFirstResponder; }
    // The button cell that Return presses: it takes Return as its key equivalent, which the
    // cell set before gives back. Null: none.
    void setDefaultButtonCell(KitButtonCell* cell);
    KitButtonCell* defaultButtonCell() const;
    // Asks the view (null: the window itself) to take the keyboard focus. A view may hand it
    // on to another while it takes it (its becomeFirstResponder makes that one first).
    bool makeFirstResponder(KitView* view);

    // The key-view loop. Tab gives the focus to the next view along it that can take it,
    // Shift+Tab to the one before; a field being edited counts as its field. Unless code set a
    // view's next key view (or the window is told to recalculate always), the window links its
    // views itself in reading order (top to bottom, then left to right) when views change.
    void selectNextKeyView();
    void selectPreviousKeyView();
    void selectKeyViewFollowingView(KitView* view);
    void selectKeyViewPrecedingView(KitView* view);
    void recalculateKeyViewLoop();
    bool autorecalculatesKeyViewLoop() const { return mAutorecalculatesKeyViewLoop; }
    void setAutorecalculatesKeyViewLoop(bool on);
    // Links the views again if they changed since (views call it before they answer their loop).
    void updateKeyViewLoop();

    // The text editor the window lends to the text field being edited: the one its delegate
    // answers for the field, else the window's own, made on first need when `create` is true.
    std::shared_ptr<KitFieldEditor> fieldEditor(bool create, KitView* object);

    // The close button: asks the delegate, then closes; false when it kept the window. A
    // window that stands for another (one hanging from it) may hand the request on.
    virtual bool performClose();
    // Closes at once: the delegate hears windowWillClose, the window leaves the screen, its
    // parent and its children. It may be shown again.
    void close();
    bool isClosed() const { return mClosed; }

    // Zoom: between the user's frame and the screen's visible frame (within the size limits),
    // or, where a window manager zooms the window (Presenter::zoomsWindow), as it says: it is
    // asked, and its answer comes back through KitInput::windowZoomChanged.
    bool isZoomed() const;
    void zoom();
    void performZoom() { zoom(); }
    // The window manager zoomed the window or gave it its frame back: the delegate hears of it as
    // of a resize.
    void setZoomedByWindowManager(bool zoomed);
    // Puts the window in the middle of its screen's visible frame (the main screen's when it is
    // on none).
    void center();
    bool isMiniaturized() const { return mMiniaturized; }
    void miniaturize();
    void deminiaturize();
    unsigned collectionBehavior() const { return mCollectionBehavior; }
    void setCollectionBehavior(unsigned behavior) { mCollectionBehavior = behavior; }
    // In or out of full screen (allowed by the full-screen collection behaviour): the frame
    // becomes the screen's and the style gains FULL_SCREEN, and back.
    void toggleFullScreen();
    bool isFullScreen() const { return (mStyleMask & KitWindowStyle::FULL_SCREEN) != 0; }

    double alphaValue() const { return mAlpha; }
    void setAlphaValue(double alpha);
    // What lies under the views: a picture of the content's size (its first row at the top)
    // when one is set, else the background colour, else the theme's window background.
    const std::optional<KitColor>& backgroundColor() const { return mBackgroundColor; }
    void setBackgroundColor(const std::optional<KitColor>& color);
    const std::shared_ptr<const KitImage>& backgroundPatternImage() const { return mBackgroundPattern; }
    void setBackgroundPatternImage(std::shared_ptr<const KitImage> image);
    // A window that is not opaque lets what is behind it show through its transparent parts,
    // where the screen can (the presenter reads it when the window is made).
    bool isOpaque() const { return mOpaque; }
    void setOpaque(bool opaque) { mOpaque = opaque; }
    bool isDocumentEdited() const { return mDocumentEdited; }
    void setDocumentEdited(bool edited) { mDocumentEdited = edited; }
    bool acceptsMouseMovedEvents() const { return mAcceptsMouseMovedEvents; }
    virtual void setAcceptsMouseMovedEvents(bool accepts) { mAcceptsMouseMovedEvents = accepts; }
    // Drawing waits until the next display pass.
    void disableScreenUpdatesUntilFlush() { mScreenUpdatesDisabled = true; }
    bool areScreenUpdatesDisabled() const { return mScreenUpdatesDisabled; }

    // Child windows keep their place relative to their parent when it moves.
    void addChildWindow(const std::shared_ptr<KitWindow>& child);
    void removeChildWindow(KitWindow* child);
    std::vector<KitWindow*> childWindows() const;
    KitWindow* parentWindow() const { return mParent; }

    // Sheets: the sheet hangs from the top of this window's content and moves with it; the
    // delegate hears windowWillBeginSheet before and windowDidEndSheet after.
    using SheetCompletion = std::function<void(long returnCode)>;
    void beginSheet(const std::shared_ptr<KitWindow>& sheet, SheetCompletion completion = {});
    void endSheet(KitWindow& sheet, long returnCode = 0);
    KitWindow* attachedSheet() const { return mAttachedSheet.get(); }
    KitWindow* sheetParent() const { return mSheetParent; }
    bool isSheet() const { return mSheetParent != nullptr; }

    KitWindowDelegate* delegate() const { return mDelegate; }
    // Not owned: the delegate must outlive its time as delegate.
    void setDelegate(KitWindowDelegate* delegate) { mDelegate = delegate; }

    double backingScaleFactor() const;
    // The presenter's scale for the window (0: the screen's).
    void setBackingScaleFactor(double scale);
    // Tells every view that the backing store changed (content view first, then depth first),
    // then the delegate, and redraws.
    void backingPropertiesChanged();
    // The content's picture as its views last drew it.
    const KitImage& image();
    // A copy of the content's picture, drawn now.
    std::unique_ptr<KitImage> snapshot();
    // Draws every view now.
    void display();
    // Draws the views over that part of the content (content points, y up) now, with every
    // part already marked.
    void displayRect(const KitRect& rect);
    // While a pass draws: whether it draws the whole content (the window's first pass, a
    // resize, a change of its views' geometry), rather than parts that views marked.
    bool isDrawingWhole() const { return mDrawingWhole; }
    // While a pass draws: whether it draws over some of that rectangle (content points, y up).
    bool isDrawingOver(const KitRect& rect) const;
    // Draws when a view asked for it since the last pass: only over the parts marked, when no
    // view asked to draw whole.
    void displayIfNeeded();
    bool needsDisplay() const { return mNeedsDisplay || !mDirtyParts.empty(); }

    // Cursor rectangles.
    void disableCursorRects() { mCursorRectsEnabled = false; }
    void enableCursorRects();
    bool areCursorRectsEnabled() const { return mCursorRectsEnabled; }
    void invalidateCursorRectsForView(KitView* view);
    // The cursor over the pointer's last position (arrow when no rectangle applies).
    std::shared_ptr<const KitCursor> currentCursor();

    // The pointer's last position in the window (content coordinates, y up).
    KitPoint mouseLocationOutsideOfEventStream() const { return mMouseLocation; }

    // Presses closer than this in time (seconds) and place (points) count as one more click.
    static constexpr double DOUBLE_CLICK_INTERVAL = 0.3;
    static constexpr double CLICK_DISTANCE = 4;

    // Routes one event to its view. A press, drag or release that comes without a click count
    // gets the window's: presses in quick succession at one place count up.
    void sendEvent(const KitEvent& event);
    // What a key-down does before it reaches the first responder: the views' key equivalents
    // (a default button's Return), then the desktop's menu-bar key opens the menu bar. True
    // when one of them took it.
    bool performKeyEquivalent(const KitEvent& event);
    // The desktop's menu-bar key: F10 without modifiers.
    static bool isMenuBarKey(const KitEvent& event);
    // The end of the responder chain for keys: Escape and Command-period cancel, other
    // key-downs beep.
    virtual void keyDown(const KitEvent& event);
    virtual void keyUp(const KitEvent& event) {}
    virtual void flagsChanged(const KitEvent& event) {}
    virtual void cancelOperation() {}
    // Called when a key event reached the end of the responder chain.
    void noResponderFor(const KitEvent& event);

    // A drag over the window. Its destination is the deepest view under the pointer, or the
    // nearest view above it, registered for a type the pasteboard holds. A move answers the
    // operation the destination accepts (entering and leaving views on the way); a drop asks
    // the destination under its point to take the data and answers whether it did.
    unsigned draggingUpdated(KitDraggingInfo info);
    void draggingExited(KitDraggingInfo info);
    bool performDragOperation(KitDraggingInfo info);

    // For views: their geometry or visibility changed; one is leaving the window.
    void viewGeometryChanged(KitView* view);
    void viewLeaving(KitView* view);
    // The views in the window that follow their placement (KitView::setFollowsPlacement), and
    // telling those at or below a view (null: all) of their placement now.
    void addPlacementFollower(KitView* view);
    void removePlacementFollower(KitView* view);
    void updatePlacements(const KitView* changed);
    void scheduleDisplay();
    // Only that part of the content (content points, y up) draws anew.
    void scheduleDisplayInRect(const KitRect& rect);

protected:
    KitWindow(const KitRect& contentRect, unsigned styleMask);
    static void registerWindow(const std::shared_ptr<KitWindow>& window);
    // The frame changed size (before the delegate hears of it).
    virtual void didResize() {}

private:
    void updateTracking(const KitEvent& event, bool dragging);
    void postDisplay();
    // Draws every view over the parts (content points), or over the whole content without any;
    // costly views may wait when asked (a pass the window scheduled itself, never one a caller
    // asks to see drawn now).
    void draw(std::vector<KitRect> parts, bool holdCostly = false);
    // Before a pass over parts: costly views marked together with others wait (their marks
    // taken back and kept here), where the presenter asks for it and the pass may hold them.
    void holdCostlyViews(const std::vector<KitRect>& parts, bool mayHold);
    // The costly views' wait is over when a frame passed without other changes, or after the
    // longest wait: they are marked again and drawn.
    void drawHeldViews();
    void drawHeldViewsAfter(std::chrono::nanoseconds interval);
    std::shared_ptr<KitView> dragDestinationAt(const KitDraggingInfo& info) const;
    void countClicks(KitEvent& event);
    void rebuildCursorRects();
    void updateCursor();
    // The view the keyboard focus stands for: the first responder, or the field it edits (the
    // content view, which leads into the loop, while no view has it).
    KitView* keyViewOfFirstResponder() const;
    void layoutContentView();
    KitRect zoomedFrame() const;
    void setMiniaturized(bool miniaturized);
    void update();

    int mNumber;
    KitRect mFrame;
    unsigned mStyleMask;
    std::string mTitle;
    KitSize mMinSize{0, 0};
    KitSize mMaxSize{3.4e38, 3.4e38};
    double mToolbarHeight = 0;
    double mContentBorder[4] = {0, 0, 0, 0};
    std::shared_ptr<KitView> mContentView;
    std::shared_ptr<KitToolbar> mToolbar;
    bool mVisible = false;
    bool mClosed = false;
    bool mMiniaturized = false;
    bool mDocumentEdited = false;
    bool mAcceptsMouseMovedEvents = false;
    bool mScreenUpdatesDisabled = false;
    unsigned mCollectionBehavior = KitWindowCollectionBehavior::DEFAULT;
    double mAlpha = 1;
    std::optional<KitColor> mBackgroundColor;
    std::shared_ptr<const KitImage> mBackgroundPattern;
    bool mOpaque = true;
    double mBackingScale = 0;
    std::optional<KitRect> mUserFrame;
    // As the window manager last said, where it zooms the window.
    bool mZoomedByWindowManager = false;
    std::optional<KitRect> mFrameBeforeFullScreen;
    KitWindow* mParent = nullptr;
    std::vector<std::shared_ptr<KitWindow>> mChildren;
    std::shared_ptr<KitWindow> mAttachedSheet;
    SheetCompletion mSheetCompletion;
    KitWindow* mSheetParent = nullptr;
    KitWindowDelegate* mDelegate = nullptr;
    KitView* mFirstResponder = nullptr;
    // The control showing the default button cell.
    std::weak_ptr<KitView> mDefaultButton;
    unsigned mFirstResponderChanges = 0;
    bool mKeyViewLoopDirty = true;
    bool mAutorecalculatesKeyViewLoop = false;
    std::unique_ptr<KitImage> mImage;
    bool mNeedsDisplay = true;
    bool mDrawingWhole = false;
    // The parts marked since the last pass while no view asked to draw whole: apart from each
    // other, so that a change in two distant views leaves what lies between them.
    std::vector<KitRect> mDirtyParts;
    // The parts the pass draws now (empty: the whole content, or no pass).
    std::vector<KitRect> mDrawingParts;
    bool mDisplayScheduled = false;
    // Costly views that showed their last picture while others' changes went first, since
    // when the first of them waits, and when a pass last drew other views' changes (the main
    // loop's clock).
    std::vector<std::weak_ptr<KitView>> mHeldViews;
    std::chrono::nanoseconds mHeldSince{0};
    std::chrono::nanoseconds mOthersDrawnAt{0};
    std::uint64_t mHeldTimer = 0;
    bool mDrawingHeldViews = false;
    bool mCursorRectsEnabled = true;
    bool mCursorRectsDirty = true;
    // Views whose cursor rectangles were invalidated since the last rebuild.
    std::vector<std::weak_ptr<KitView>> mInvalidCursorViews;
    // The views that follow their placement (each leaves the list as it leaves the window).
    std::vector<KitView*> mPlacementFollowers;
    bool mHasCursorRects = false;
    std::shared_ptr<const KitCursor> mCursor;
    KitPoint mMouseLocation;
    std::weak_ptr<KitView> mMouseDownView;
    std::weak_ptr<KitView> mDragDestination;
    std::shared_ptr<KitPasteboard> mDragPasteboard;
    std::shared_ptr<KitFieldEditor> mFieldEditor;
    int mClickCount = 0;
    KitEventType mLastPressType = KitEventType::MOUSE_MOVED;
    int mLastPressButton = 0;
    double mLastPressTime = 0;
    KitPoint mLastPressLocation;
    unsigned mDragEntered = KitDragOperation::NONE;
    std::vector<std::pair<std::weak_ptr<KitView>, std::size_t>> mInside;
};

} // namespace zebPlatform
