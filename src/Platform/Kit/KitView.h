#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Kit/KitDragging.h"
#include "Platform/Kit/KitEvent.h"
#include "Platform/Kit/KitGeometry.h"
#include "Platform/Kit/KitGraphics.h"

namespace zebPlatform {

class KitCursor;
class KitGraphics;
class KitMenu;
class KitTextInputClient;
class KitView;
class KitWindow;

// Where a view shows: the window it is in (null: none), whether it shows there (the window is
// on the screen and neither the view nor a superview is hidden), its frame in the window's
// content (empty outside a window) and the content's height. The frame counts from the
// content's bottom, so a content grown or shrunk (a title bar or toolbar come or gone) moves
// the view from the top, where the screen places it, with the same frame.
struct KitViewPlacement
{
    const KitWindow* window = nullptr;
    bool shown = false;
    KitRect rect;
    double contentHeight = 0;
    bool operator==(const KitViewPlacement&) const = default;
};

// A rectangle of a view that reports the pointer entering, leaving and moving in it.
struct KitTrackingArea
{
    KitRect rect;              // in the owner's coordinates (ignored with IN_VISIBLE_RECT)
    unsigned options = 0;      // KitTrackingOption bits
    const void* userData = nullptr;
};

// A view: a rectangle in its superview (frame, origin at the bottom left, y up) that draws
// itself into its window's image and receives the events of its area. Views are shared
// objects; a superview holds its subviews, a window its content view. Main thread only.
class KitView : public std::enable_shared_from_this<KitView>
{
public:
    explicit KitView(const KitRect& frame = {});
    virtual ~KitView();
    KitView(const KitView&) = delete;
    KitView& operator=(const KitView&) = delete;

    // Geometry.
    const KitRect& frame() const { return mFrame; }
    void setFrame(const KitRect& frame);
    KitRect bounds() const { return {0, 0, mFrame.size.width, mFrame.size.height}; }
    virtual bool isFlipped() const { return false; }
    // The part of the bounds that the superviews leave showing (empty when none does).
    KitRect visibleRect() const;
    // A point of another view of the same window (null: the window) in this view's coordinates.
    KitPoint convertPointFromView(KitPoint point, const KitView* view) const;
    KitPoint convertPointToView(KitPoint point, const KitView* view) const;

    // The view tree.
    KitView* superview() const { return mSuperview; }
    const std::vector<std::shared_ptr<KitView>>& subviews() const { return mSubviews; }
    KitWindow* window() const { return mWindow; }
    void addSubview(const std::shared_ptr<KitView>& view);
    void removeFromSuperview();
    bool isDescendantOf(const KitView* view) const;
    bool autoresizesSubviews() const { return mAutoresizesSubviews; }
    void setAutoresizesSubviews(bool on) { mAutoresizesSubviews = on; }
    // The deepest visible view under a point of the superview's coordinates, or null.
    virtual KitView* hitTest(KitPoint pointInSuperview);

    // State mirrored from the models.
    bool isHidden() const { return mHidden; }
    void setHidden(bool hidden);
    bool isHiddenOrHasHiddenAncestor() const;
    const std::string& toolTip() const { return mToolTip; }
    void setToolTip(std::string text) { mToolTip = std::move(text); }
    const std::shared_ptr<KitMenu>& menu() const { return mMenu; }
    void setMenu(std::shared_ptr<KitMenu> menu) { mMenu = std::move(menu); }
    // The menu a press with the control key opens instead of reaching the view (null: none,
    // the press goes on as a press).
    virtual std::shared_ptr<KitMenu> menuForEvent(const KitEvent&) { return nullptr; }

    // Drawing.
    // A view that keeps colours of its own, made for a light background, draws itself and its
    // subviews in the theme's light look, so that what it draws over them reads in a dark
    // theme too (KitTheme::LightLookScope). Its own setting, or one a subclass answers.
    void setKeepsLightLook(bool on);
    virtual bool keepsLightLook() const { return mKeepsLightLook; }
    bool needsDisplay() const { return mNeedsDisplay; }
    // Marks the view for the window's next display pass, which draws its part of the window
    // (and what overlaps it) anew.
    void setNeedsDisplay(bool needs);
    // Marks only a part of the view (its own coordinates): unless more is marked, the next pass
    // draws just the window's views over that part.
    void setNeedsDisplayInRect(const KitRect& rect);
    // Draws the view's part of the window now (with every part already marked), whether marked
    // or not.
    void display();
    // Draws the view's content in its own coordinates; the base draws nothing. The dirty
    // rectangle is the part of the bounds that shows (a view need draw nothing outside it).
    virtual void drawRect(KitGraphics& graphics, const KitRect& dirty);
    // How often the view has drawn (tests read it).
    int drawCount() const { return mDrawCount; }
    // While drawRect runs: whether the view asked for this pass itself (it was marked) or the
    // window draws whole; false when the view draws again only because a marked part of
    // another view overlaps it. A view whose picture is costly to make may then paint
    // the one it made last.
    bool isDrawRequested() const { return mDrawRequested; }
    // A view whose picture takes long to make (a 3D scene). Where the presenter asks for it, a
    // pass that also draws other views' changes shows its last picture, and it draws anew once
    // the window has had a frame without other changes (or has waited long enough), so the
    // others' changes reach the screen without waiting for it.
    virtual bool isCostlyToDraw() const { return false; }

    // Responders.
    virtual bool acceptsFirstResponder() const { return false; }
    virtual bool becomeFirstResponder();
    virtual bool resignFirstResponder() { return true; }
    // The first mouse-down in a window that is not key is sent on (AppKit's acceptsFirstMouse:).
    virtual bool acceptsFirstMouse(const KitEvent&) const { return true; }
    // A key-down offered to the window's views before its first responder (a default button's
    // Return): true when a view used it. The base asks its visible subviews, front first.
    virtual bool performKeyEquivalent(const KitEvent& event);

    // The key-view loop that Tab and Shift+Tab follow. The next view is held weakly; setting it
    // makes this view the other's previous one. While code has set no view's next view, the
    // window links its views itself, in reading order, and again whenever views change.
    KitView* nextKeyView() const;
    void setNextKeyView(KitView* view);
    KitView* previousKeyView() const;
    // The nearest view along the loop, after or before this one, that can take the focus now
    // (this view itself when it is the only one); null when none can.
    KitView* nextValidKeyView() const;
    KitView* previousValidKeyView() const;
    // Whether Tab may give the view the focus: it accepts it, is in a window and shows.
    virtual bool canBecomeKeyView() const;
    // Whether the window's own loop counts the view (a field editor stands in for its field and
    // is not counted).
    virtual bool isInKeyViewLoop() const { return true; }

    // Events; the defaults pass key events on to the superview (then the window) and drop
    // mouse events, as the responder chain does.
    virtual void mouseDown(const KitEvent&) {}
    virtual void mouseDragged(const KitEvent&) {}
    virtual void mouseUp(const KitEvent&) {}
    virtual void rightMouseDown(const KitEvent&) {}
    virtual void rightMouseDragged(const KitEvent&) {}
    virtual void rightMouseUp(const KitEvent&) {}
    virtual void otherMouseDown(const KitEvent&) {}
    virtual void otherMouseDragged(const KitEvent&) {}
    virtual void otherMouseUp(const KitEvent&) {}
    virtual void mouseMoved(const KitEvent&) {}
    virtual void mouseEntered(const KitEvent&) {}
    virtual void mouseExited(const KitEvent&) {}
    // Passed on to the superview (a scroll view takes it).
    virtual void scrollWheel(const KitEvent& event);
    virtual void keyDown(const KitEvent& event);
    virtual void keyUp(const KitEvent& event);
    virtual void flagsChanged(const KitEvent& event);

    // The client that takes an input method's text while this view has the keyboard focus
    // (a field editor), or null.
    virtual KitTextInputClient* textInputClient() { return nullptr; }

    // Drops: a view takes part only for the pasteboard types it registered. A drag entering
    // it asks draggingEntered, each move draggingUpdated (by default the entry's answer again),
    // leaving draggingExited; a drop asks prepareForDragOperation, then
    // performDragOperation, then concludeDragOperation; draggingEnded closes every drag the
    // view took part in.
    void registerForDraggedTypes(const std::vector<std::string>& types);
    void unregisterDraggedTypes();
    const std::vector<std::string>& registeredDraggedTypes() const { return mDraggedTypes; }
    virtual unsigned draggingEntered(const KitDraggingInfo&) { return KitDragOperation::NONE; }
    virtual unsigned draggingUpdated(const KitDraggingInfo& info) { return info.enteredOperation; }
    virtual void draggingExited(const KitDraggingInfo&) {}
    virtual bool prepareForDragOperation(const KitDraggingInfo&) { return true; }
    virtual bool performDragOperation(const KitDraggingInfo&) { return false; }
    virtual void concludeDragOperation(const KitDraggingInfo&) {}
    virtual void draggingEnded(const KitDraggingInfo&) {}

    // Tracking areas.
    void addTrackingArea(const KitTrackingArea& area);
    void removeAllTrackingAreas();
    const std::vector<KitTrackingArea>& trackingAreas() const { return mTrackingAreas; }

    // A subview took another frame (a clip view follows its document's size).
    virtual void subviewFrameDidChange(KitView& subview) {}
    // The view took another size: views that lay out their subviews do so again.
    virtual void resizeSubviewsWithOldSize(KitSize oldSize) {}

    // The window's backing store changed (its scale, say); told to every view, parents first.
    virtual void backingStorePropertiesChanged() {}

    // Cursor rectangles, rebuilt by the window through resetCursorRects.
    virtual void resetCursorRects() {}
    void addCursorRect(const KitRect& rect, std::shared_ptr<const KitCursor> cursor);
    void discardCursorRects();
    struct CursorRect
    {
        KitRect rect;
        std::shared_ptr<const KitCursor> cursor;
    };
    const std::vector<CursorRect>& cursorRects() const { return mCursorRects; }

    // The frame of the view in its window's content coordinates.
    KitRect frameInWindow() const;
    KitViewPlacement placement() const;

protected:
    // A control draws and answers its enabled state and font; plain views have neither.
    friend class KitWindow;
    virtual void viewDidMoveToWindow() {}
    // Asks for viewPlacementChanged: for a view standing for something the presenter shows
    // over the window itself (a web page), which must follow the view at once.
    void setFollowsPlacement(bool follows);
    // The placement changed: the view or a superview was hidden or shown, moved or resized, the
    // view came into or left a window, or its window came onto or left the screen. Told at the
    // change, once for each placement.
    virtual void viewPlacementChanged() {}

private:
    void setWindow(KitWindow* window);
    // Links the next key view (the window's own loop does so without counting as code).
    void linkNextKeyView(KitView* view);
    // Draws the view and its subviews that show, the graphics in the superview's coordinates
    // with y up.
    void drawTree(KitGraphics& graphics);
    // A rectangle of the view's coordinates in the window's content coordinates.
    KitRect rectInWindow(const KitRect& rect) const;
    // The frame in the superview's coordinates with y up, whether the superview is flipped or not.
    KitRect frameInUnflippedSuperview() const;
    // Tells a view that follows its placement of a new one.
    void updatePlacement();

    KitRect mFrame;
    KitView* mSuperview = nullptr;
    KitWindow* mWindow = nullptr;
    std::vector<std::shared_ptr<KitView>> mSubviews;
    bool mAutoresizesSubviews = true;
    bool mHidden = false;
    bool mKeepsLightLook = false;
    bool mNeedsDisplay = false;
    bool mDrawRequested = false;
    int mDrawCount = 0;
    std::string mToolTip;
    std::shared_ptr<KitMenu> mMenu;
    std::vector<KitTrackingArea> mTrackingAreas;
    std::vector<CursorRect> mCursorRects;
    std::vector<std::string> mDraggedTypes;
    std::weak_ptr<KitView> mNextKeyView;
    std::weak_ptr<KitView> mPreviousKeyView;
    bool mNextKeyViewSetByCode = false;
    bool mFollowsPlacement = false;
    // The placement told last.
    KitViewPlacement mPlacement;
};

} // namespace zebPlatform

// Controls are views too: whoever includes the views has the control base.
#include "Platform/Kit/KitControl.h"
