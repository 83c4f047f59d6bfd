#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Platform/Kit/KitDragging.h"
#include "Platform/Kit/KitEvent.h"
#include "Platform/Kit/KitGeometry.h"

namespace zebPlatform {

class KitCursor;
class KitFieldEditor;
class KitImage;
class KitPasteboard;
class KitView;

// A window: a content view, a frame on the screen, an image that its views draw into, and
// the event routing of one window (presses and drags to the view that took the press,
// tracking areas, cursor rectangles, the first responder). Main thread only.
class KitWindow : public std::enable_shared_from_this<KitWindow>
{
public:
    // A window whose content has the given rectangle on the screen (origin bottom left).
    static std::shared_ptr<KitWindow> create(const KitRect& contentRect);
    ~KitWindow();
    KitWindow(const KitWindow&) = delete;
    KitWindow& operator=(const KitWindow&) = delete;

    int number() const { return mNumber; }
    const KitRect& frame() const { return mFrame; }
    void setFrame(const KitRect& frame);
    const std::string& title() const { return mTitle; }
    void setTitle(std::string title);

    const std::shared_ptr<KitView>& contentView() const { return mContentView; }
    void setContentView(std::shared_ptr<KitView> view);

    bool isVisible() const { return mVisible; }
    void orderFront();
    void orderOut();
    bool isKeyWindow() const;
    void makeKeyWindow();
    KitView* firstResponder() const { return mFirstResponder; }
    // Asks the view (null: the window itself) to take the keyboard focus. A view may hand it
    // on to another while it takes it (its becomeFirstResponder makes that one first).
    bool makeFirstResponder(KitView* view);

    // The text editor the window lends to the text field being edited (AppKit's field
    // editor): the one the provider answers for the field, else the window's own, made on
    // first need when `create` is true.
    std::shared_ptr<KitFieldEditor> fieldEditor(bool create, KitView* object);
    // Who picks a field's editor (the window's delegate); an answer of null leaves it to the
    // window.
    using tFieldEditorProvider = std::function<std::shared_ptr<KitFieldEditor>(KitWindow& window, KitView* object)>;
    void setFieldEditorProvider(tFieldEditorProvider provider) { mFieldEditorProvider = std::move(provider); }
    bool hasFieldEditorProvider() const { return static_cast<bool>(mFieldEditorProvider); }

    double backingScaleFactor() const;
    // Tells every view that the backing store changed (content view first, then depth first),
    // and redraws.
    void backingPropertiesChanged();
    // The window's picture as its views last drew it.
    const KitImage& image();
    // Draws every view now.
    void display();
    // Draws when a view asked for it since the last pass.
    void displayIfNeeded();
    bool needsDisplay() const { return mNeedsDisplay; }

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
    void scheduleDisplay();

private:
    explicit KitWindow(const KitRect& contentRect);
    void updateTracking(const KitEvent& event, bool dragging);
    std::shared_ptr<KitView> dragDestinationAt(const KitDraggingInfo& info) const;
    void countClicks(KitEvent& event);
    void rebuildCursorRects();
    void updateCursor();

    struct Tracked
    {
        std::weak_ptr<KitView> view;
        std::size_t index;
        bool operator<(const Tracked& o) const
        {
            const auto a = view.lock().get(), b = o.view.lock().get();
            return a != b ? a < b : index < o.index;
        }
    };

    int mNumber;
    KitRect mFrame;
    std::string mTitle;
    std::shared_ptr<KitView> mContentView;
    bool mVisible = false;
    KitView* mFirstResponder = nullptr;
    unsigned mFirstResponderChanges = 0;
    std::unique_ptr<KitImage> mImage;
    bool mNeedsDisplay = true;
    bool mDisplayScheduled = false;
    bool mCursorRectsEnabled = true;
    bool mCursorRectsDirty = true;
    bool mHasCursorRects = false;
    std::shared_ptr<const KitCursor> mCursor;
    KitPoint mMouseLocation;
    std::weak_ptr<KitView> mMouseDownView;
    std::weak_ptr<KitView> mDragDestination;
    std::shared_ptr<KitPasteboard> mDragPasteboard;
    std::shared_ptr<KitFieldEditor> mFieldEditor;
    tFieldEditorProvider mFieldEditorProvider;
    int mClickCount = 0;
    KitEventType mLastPressType = KitEventType::MOUSE_MOVED;
    double mLastPressTime = 0;
    KitPoint mLastPressLocation;
    unsigned mDragEntered = KitDragOperation::NONE;
    std::vector<std::pair<std::weak_ptr<KitView>, std::size_t>> mInside;
};

} // namespace zebPlatform
