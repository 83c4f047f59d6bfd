#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Platform/Kit/KitEvent.h"
#include "Platform/Kit/KitGeometry.h"

namespace zebPlatform {

class KitCursor;
class KitImage;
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
    // Asks the view (null: the window itself) to take the keyboard focus.
    bool makeFirstResponder(KitView* view);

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

    // Routes one event to its view.
    void sendEvent(const KitEvent& event);
    // Called when a key event reached the end of the responder chain.
    void noResponderFor(const KitEvent& event);

    // For views: their geometry or visibility changed; one is leaving the window.
    void viewGeometryChanged(KitView* view);
    void viewLeaving(KitView* view);
    void scheduleDisplay();

private:
    explicit KitWindow(const KitRect& contentRect);
    void updateTracking(const KitEvent& event, bool dragging);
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
    std::unique_ptr<KitImage> mImage;
    bool mNeedsDisplay = true;
    bool mDisplayScheduled = false;
    bool mCursorRectsEnabled = true;
    bool mCursorRectsDirty = true;
    // Views whose cursor rectangles were invalidated since the last rebuild.
    std::vector<std::weak_ptr<KitView>> mInvalidCursorViews;
    bool mHasCursorRects = false;
    std::shared_ptr<const KitCursor> mCursor;
    KitPoint mMouseLocation;
    std::weak_ptr<KitView> mMouseDownView;
    std::vector<std::pair<std::weak_ptr<KitView>, std::size_t>> mInside;
};

} // namespace zebPlatform
