#pragma once

#include <memory>

#include "Platform/Kit/KitBox.h"
#include "Platform/Kit/KitView.h"

namespace zebPlatform {

class KitScrollView;

// The bar beside a scroll view's content: a track and a knob whose length is the shown share
// of the content and whose place is the scrolled share. Dragging the knob scrolls along; a
// press in the track pages towards it. Main thread only.
class KitScroller : public KitView
{
public:
    explicit KitScroller(const KitRect& frame = {});

    // Along the longer side of the frame.
    bool isVertical() const { return frame().size.height >= frame().size.width; }
    // The scrolled share, 0 (top or left) to 1.
    double doubleValue() const { return mValue; }
    void setDoubleValue(double value);
    // The shown share of the content, 0 to 1 (1: nothing to scroll).
    double knobProportion() const { return mProportion; }
    void setKnobProportion(double proportion);
    bool isEnabled() const { return mProportion < 1; }
    // The knob's rectangle in the bounds.
    KitRect knobRect() const;

    void drawRect(KitGraphics& graphics, const KitRect& dirty) override;
    void mouseDown(const KitEvent& event) override;
    void mouseDragged(const KitEvent& event) override;
    void mouseUp(const KitEvent& event) override;

private:
    friend class KitScrollView;
    // The position along the track, from its leading end (top or left), of a point.
    double along(KitPoint point) const;
    double trackLength() const;

    KitScrollView* mScrollView = nullptr;
    double mValue = 0;
    double mProportion = 1;
    bool mDragging = false;
    double mGrip = 0;
};

// The visible part of a scroll view's document: flipped, it shows the document from a scroll
// point (the document's point at its top left). The document view lies in it, moved by the
// scroll point.
class KitClipView : public KitView
{
public:
    explicit KitClipView(const KitRect& frame = {});

    bool isFlipped() const override { return true; }
    KitView* documentView() const { return mDocumentView.get(); }
    void setDocumentView(std::shared_ptr<KitView> view);
    // The document's point at the clip view's top left.
    KitPoint scrollPoint() const { return mScroll; }
    // Scrolls there, kept within the document (nothing to do: false).
    bool scrollToPoint(KitPoint point);
    // The point kept within the document: from 0 to the document's extent less the clip's.
    KitPoint constrainScrollPoint(KitPoint point) const;
    // The document's rectangle that shows (document coordinates, top-left origin).
    KitRect documentVisibleRect() const;
    bool drawsBackground() const { return mDrawsBackground; }
    void setDrawsBackground(bool draws) { mDrawsBackground = draws; }

    void drawRect(KitGraphics& graphics, const KitRect& dirty) override;
    void subviewFrameDidChange(KitView& subview) override;
    void resizeSubviewsWithOldSize(KitSize oldSize) override;

private:
    friend class KitScrollView;
    void placeDocument();

    std::shared_ptr<KitView> mDocumentView;
    KitPoint mScroll;
    bool mDrawsBackground = true;
    bool mPlacing = false;
};

// A document larger than its room, seen through a clip view, with scroll bars that show and
// move the scrolled place, a border, and for a table its header above the content (scrolled
// sideways with it). The wheel (and a trackpad's smooth deltas) scroll by lines; a bar hides
// itself while the document fits when the scroll view hides its scrollers. Main thread only.
class KitScrollView : public KitView
{
public:
    explicit KitScrollView(const KitRect& frame = {});
    ~KitScrollView() override;

    // The scroll view around a view (the nearest one above it), or null.
    static KitScrollView* enclosing(const KitView* view);

    KitClipView* contentView() const { return mContentView.get(); }
    KitView* documentView() const { return mContentView->documentView(); }
    void setDocumentView(std::shared_ptr<KitView> view);
    // The view above the content that scrolls sideways with it (a table's header), or null.
    KitView* headerView() const { return mHeaderClip->documentView(); }

    int borderType() const { return mBorderType; }
    void setBorderType(int type);
    bool hasVerticalScroller() const { return mHasVertical; }
    void setHasVerticalScroller(bool has);
    bool hasHorizontalScroller() const { return mHasHorizontal; }
    void setHasHorizontalScroller(bool has);
    bool autohidesScrollers() const { return mAutohides; }
    void setAutohidesScrollers(bool autohides);
    KitScroller* verticalScroller() const { return mVertical.get(); }
    KitScroller* horizontalScroller() const { return mHorizontal.get(); }

    // Points scrolled by one line of the wheel (or of an arrow key), and what a page keeps in
    // view of the one before.
    double verticalLineScroll() const { return mVerticalLineScroll; }
    void setVerticalLineScroll(double points) { mVerticalLineScroll = points; }
    double horizontalLineScroll() const { return mHorizontalLineScroll; }
    void setHorizontalLineScroll(double points) { mHorizontalLineScroll = points; }
    double verticalPageScroll() const { return mVerticalPageScroll; }
    void setVerticalPageScroll(double points) { mVerticalPageScroll = points; }
    // Lines one step of a wheel scrolls.
    static constexpr double WHEEL_LINES = 3;

    // The document's rectangle that shows.
    KitRect documentVisibleRect() const { return mContentView->documentVisibleRect(); }
    // Lays the header, content and bars out in the frame again.
    void tile();
    // The bars and the header follow the clip view's scroll point.
    void reflectScrolledClipView();
    // Scrolls the document so that its point is at the top left (kept within the document).
    void scrollToPoint(KitPoint point);
    // Moves the scroll point by whole pages (negative: up).
    void pageVertically(double pages);

    void drawRect(KitGraphics& graphics, const KitRect& dirty) override;
    void scrollWheel(const KitEvent& event) override;
    void resizeSubviewsWithOldSize(KitSize oldSize) override;

private:
    friend class KitScroller;
    void scrollerMoved(KitScroller& scroller);
    void scrollerPaged(KitScroller& scroller, int direction);
    double borderWidth() const { return mBorderType == KitBorderType::NO_BORDER ? 0 : 1; }

    std::shared_ptr<KitClipView> mContentView;
    std::shared_ptr<KitClipView> mHeaderClip;
    std::shared_ptr<KitScroller> mVertical;
    std::shared_ptr<KitScroller> mHorizontal;
    int mBorderType = KitBorderType::NO_BORDER;
    bool mHasVertical = false;
    bool mHasHorizontal = false;
    bool mAutohides = false;
    double mVerticalLineScroll = 10;
    double mHorizontalLineScroll = 10;
    double mVerticalPageScroll = 10;
    bool mTiling = false;
    int mRetiles = 0;
};

} // namespace zebPlatform
