/*
 * Shows a document through a clip view whose scroll point is the one record of the scrolled place;
 * the bars' values and the header's sideways position are derived from it. Wheel, paging and knob
 * drags all end in KitClipView::scrollToPoint(), which clamps the point, moves the document and
 * has reflectScrolledClipView() update bars and header. Changes of size, border or document go
 * through tile(), which lays out the parts and then reflects as well. These steps can call each
 * other again, so mPlacing, mTiling and mRetiles break the cycles.
 */
#include "Platform/Kit/KitScrollView.h"

#include <algorithm>
#include <cmath>

#include "Platform/Kit/KitMetrics.h"
#include "Platform/Kit/KitTableView.h"
#include "Platform/Kit/KitTextView.h"
#include "Platform/Kit/KitTheme.h"

namespace zebPlatform {

// --- KitScroller -----------------------------------------------------------------------------

KitScroller::KitScroller(const KitRect& frame)
    : KitView(frame)
{
}

void KitScroller::setDoubleValue(double value)
{
    // A NaN would pass through std::clamp and never compare equal to mValue, so non-finite input
    // becomes 0 first.
    value = std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0;
    if (value == mValue)
        return;
    mValue = value;
    setNeedsDisplay(true);
}

void KitScroller::setKnobProportion(double proportion)
{
    // A non-finite share counts as 1, nothing to scroll, which also makes isEnabled() false.
    proportion = std::isfinite(proportion) ? std::clamp(proportion, 0.0, 1.0) : 1.0;
    if (proportion == mProportion)
        return;
    mProportion = proportion;
    setNeedsDisplay(true);
}

double KitScroller::trackLength() const
{
    // The inset is taken off both ends; a frame shorter than the two insets gives 0 rather than a
    // negative length.
    return std::max(0.0, (isVertical() ? bounds().size.height : bounds().size.width) - 2 * KitMetrics::SCROLLER_INSET);
}

KitRect KitScroller::knobRect() const
{
    if (!isEnabled())
        return {};
    const double track = trackLength();
    // The knob never shrinks below its minimum unless the track itself is shorter. With a track of
    // 200, a proportion of 0.25 and a minimum under 50, the knob is 50 long and has 150 to travel,
    // so a value of 0.5 puts it 75 past the inset. mouseDragged() repeats this length and must
    // stay in step with it.
    const double length = std::min(track, std::max(KitMetrics::SCROLLER_MINIMUM_KNOB, track * mProportion));
    const double offset = KitMetrics::SCROLLER_INSET + (track - length) * mValue;
    const KitRect b = bounds();
    const double inset = KitMetrics::SCROLLER_INSET;
    if (isVertical()) // from the top, in y-up bounds
        return {inset, b.maxY() - offset - length, b.size.width - 2 * inset, length};
    return {offset, inset, length, b.size.height - 2 * inset};
}

double KitScroller::along(KitPoint point) const
{
    // Turns y-up bounds into a distance from the top, so both directions grow from the leading end
    // as mValue does.
    return isVertical() ? bounds().size.height - point.y : point.x;
}

void KitScroller::drawRect(KitGraphics& graphics, const KitRect&)
{
    // As the desktop's overlay scroll bars: no track, the content's colour under a thin slider
    // along the far edge, wider and darker while dragged. The scroller keeps its room and its
    // knob's place for the pointer.
    const KitTheme& theme = KitTheme::current();
    graphics.setFillColor(theme.viewBackground);
    graphics.fillRect(bounds());
    const KitRect knob = knobRect();
    if (knob.isEmpty())
        return;
    const double thickness = mDragging ? 8 : 6;
    const double edge = 2;
    const KitRect b = bounds();
    const KitRect slider = isVertical() ? KitRect{b.maxX() - edge - thickness, knob.minY(), thickness, knob.size.height}
                                        : KitRect{knob.minX(), b.minY() + edge, knob.size.width, thickness};
    KitColor face = theme.text;
    face.alpha = mDragging ? 0.7 : 0.45;
    graphics.setFillColor(face);
    graphics.fillRoundedRect(slider, thickness / 2);
}

void KitScroller::mouseDown(const KitEvent& event)
{
    if (!isEnabled() || mScrollView == nullptr)
        return;
    const KitPoint p = convertPointFromView(event.locationInWindow, nullptr);
    const KitRect knob = knobRect();
    if (knob.contains(p)) {
        mDragging = true;
        // Remembers how far into the knob the press fell, so that the knob does not jump to the
        // pointer on the first drag: pressed at 52 on a knob starting at 40, the grip is 12.
        mGrip = along(p) - (isVertical() ? bounds().size.height - knob.maxY() : knob.minX());
        setNeedsDisplay(true);
        return;
    }
    const double knobStart = isVertical() ? bounds().size.height - knob.maxY() : knob.minX();
    // A press before the knob pages back (-1), one beyond it pages forward (1); the knob itself
    // moves only when the new scroll point is reflected.
    mScrollView->scrollerPaged(*this, along(p) < knobStart ? -1 : 1);
}

void KitScroller::mouseDragged(const KitEvent& event)
{
    if (!mDragging || mScrollView == nullptr)
        return;
    const KitPoint p = convertPointFromView(event.locationInWindow, nullptr);
    const double track = trackLength();
    const double length = std::min(track, std::max(KitMetrics::SCROLLER_MINIMUM_KNOB, track * mProportion));
    const double room = track - length;
    // A knob that fills the track has nowhere to go, and the division below would be by zero.
    if (room <= 0)
        return;
    // The inverse of the offset in knobRect(). With a room of 150 and a grip of 12, a pointer 87
    // past the inset gives (87 - 12) / 150 = 0.5. A pointer beyond either end is clamped by the
    // setter.
    setDoubleValue((along(p) - mGrip - KitMetrics::SCROLLER_INSET) / room);
    mScrollView->scrollerMoved(*this);
}

void KitScroller::mouseUp(const KitEvent&)
{
    if (!mDragging)
        return;
    mDragging = false;
    setNeedsDisplay(true);
}

// --- KitClipView -----------------------------------------------------------------------------

KitClipView::KitClipView(const KitRect& frame)
    : KitView(frame)
{
}

void KitClipView::setDocumentView(std::shared_ptr<KitView> view)
{
    // Setting the same view again keeps its scroll point; another view starts at the top left.
    if (view == mDocumentView)
        return;
    if (mDocumentView)
        mDocumentView->removeFromSuperview();
    mDocumentView = std::move(view);
    mScroll = {};
    if (mDocumentView) {
        addSubview(mDocumentView);
        // Wrapping to the width can change the text's height, so it comes before the document is
        // placed.
        if (auto* text = dynamic_cast<KitTextView*>(mDocumentView.get()))
            text->fitToWidth(bounds().size.width);
        placeDocument();
    }
}

KitPoint KitClipView::constrainScrollPoint(KitPoint point) const
{
    if (!mDocumentView)
        return {};
    const KitSize document = mDocumentView->frame().size;
    const KitSize shown = bounds().size;
    // A document 500 tall in a clip 200 tall scrolls from 0 to 300. One shorter than the clip
    // stays at 0: the inner max keeps the upper bound from dropping below the lower, which
    // std::clamp does not allow.
    auto clampAxis = [](double v, double extent, double room) {
        if (!std::isfinite(v))
            return 0.0;
        return std::clamp(v, 0.0, std::max(0.0, extent - room));
    };
    return {clampAxis(point.x, document.width, shown.width), clampAxis(point.y, document.height, shown.height)};
}

bool KitClipView::scrollToPoint(KitPoint point)
{
    const KitPoint constrained = constrainScrollPoint(point);
    // This return also ends a recursion. The header's clip has the scroll view as superview too,
    // so scrolling it from reflectScrolledClipView() enters that method again, where the header's
    // point is now unchanged and the chain stops here.
    if (constrained == mScroll)
        return false;
    mScroll = constrained;
    placeDocument();
    setNeedsDisplay(true);
    if (auto* scrollView = dynamic_cast<KitScrollView*>(superview()))
        scrollView->reflectScrolledClipView();
    return true;
}

KitRect KitClipView::documentVisibleRect() const
{
    if (!mDocumentView)
        return {};
    const KitSize document = mDocumentView->frame().size;
    const KitSize shown = bounds().size;
    // Limited by the clip and by what is left of the document: 120 points of document in a clip
    // 200 tall give 120, not 200.
    return {mScroll.x, mScroll.y, std::max(0.0, std::min(shown.width, document.width - mScroll.x)),
            std::max(0.0, std::min(shown.height, document.height - mScroll.y))};
}

void KitClipView::placeDocument()
{
    if (!mDocumentView)
        return;
    // The flag tells this move apart from one by the document's owner, which
    // subviewFrameDidChange() would answer by placing and tiling again.
    mPlacing = true;
    const KitSize size = mDocumentView->frame().size;
    mDocumentView->setFrame({-mScroll.x, -mScroll.y, size.width, size.height});
    mPlacing = false;
}

void KitClipView::subviewFrameDidChange(KitView& subview)
{
    // The header's clip runs this as well, so a header that changes its height makes the scroll
    // view tile again.
    if (mPlacing || &subview != mDocumentView.get())
        return;
    // The document took another size (or was moved by its owner): the scroll point stays
    // within it and the bars follow.
    mScroll = constrainScrollPoint(mScroll);
    placeDocument();
    if (auto* scrollView = dynamic_cast<KitScrollView*>(superview()))
        scrollView->tile();
}

void KitClipView::resizeSubviewsWithOldSize(KitSize oldSize)
{
    if (auto* table = dynamic_cast<KitTableView*>(mDocumentView.get())) {
        // A table adapts to the room by itself. The scroll point is not constrained on this path;
        // tile() does that after it has set the clip's frame.
        table->roomDidResize(oldSize);
        return;
    }
    // A text takes the room's width, its lines wrapped to it.
    if (auto* text = dynamic_cast<KitTextView*>(mDocumentView.get()))
        text->fitToWidth(bounds().size.width);
    // Comes after the wrapping, as a wider room can make the text shorter and leave the old point
    // past its end.
    mScroll = constrainScrollPoint(mScroll);
    placeDocument();
}

void KitClipView::drawRect(KitGraphics& graphics, const KitRect& dirty)
{
    if (!mDrawsBackground)
        return;
    graphics.setFillColor(KitTheme::current().viewBackground);
    graphics.fillRect(dirty);
}

// --- KitScrollView ---------------------------------------------------------------------------

KitScrollView::KitScrollView(const KitRect& frame)
    : KitView(frame)
    , mContentView(std::make_shared<KitClipView>())
    , mHeaderClip(std::make_shared<KitClipView>())
    , mVertical(std::make_shared<KitScroller>(KitRect(0, 0, KitMetrics::SCROLLER_WIDTH, 100)))
    , mHorizontal(std::make_shared<KitScroller>(KitRect(0, 0, 100, KitMetrics::SCROLLER_WIDTH)))
{
    // Plain back pointers, since shared ones would form a cycle with the scrollers this view owns.
    mVertical->mScrollView = this;
    mHorizontal->mScrollView = this;
    mHeaderClip->setDrawsBackground(false);
    addSubview(mContentView);
    addSubview(mHeaderClip);
    addSubview(mVertical);
    addSubview(mHorizontal);
    tile();
}

KitScrollView::~KitScrollView()
{
    // verticalScroller() and horizontalScroller() hand out the bars, and a shared owner may
    // outlive this view; with null the mouse handlers do nothing.
    mVertical->mScrollView = nullptr;
    mHorizontal->mScrollView = nullptr;
}

KitScrollView* KitScrollView::enclosing(const KitView* view)
{
    // The search starts at the superview, so a scroll view passed in finds the one around it, not
    // itself.
    for (KitView* v = view != nullptr ? view->superview() : nullptr; v != nullptr; v = v->superview())
        if (auto* scrollView = dynamic_cast<KitScrollView*>(v))
            return scrollView;
    return nullptr;
}

void KitScrollView::setDocumentView(std::shared_ptr<KitView> view)
{
    mContentView->setDocumentView(std::move(view));
    // The header and the extent that decides on the bars both come from the document, so the
    // layout is redone.
    tile();
}

void KitScrollView::setBorderType(int type)
{
    mBorderType = type;
    tile();
}

void KitScrollView::setHasVerticalScroller(bool has)
{
    mHasVertical = has;
    tile();
}

void KitScrollView::setHasHorizontalScroller(bool has)
{
    mHasHorizontal = has;
    tile();
}

void KitScrollView::setAutohidesScrollers(bool autohides)
{
    mAutohides = autohides;
    tile();
}

void KitScrollView::tile()
{
    // Setting the frames below can come back here through resizeSubviewsWithOldSize() or the
    // clip's subviewFrameDidChange(); such nested calls are dropped.
    if (mTiling)
        return;
    mTiling = true;
    const double border = borderWidth();
    const KitRect b = bounds();
    KitRect room{border, border, std::max(0.0, b.size.width - 2 * border), std::max(0.0, b.size.height - 2 * border)};
    // The table's header above the content.
    auto* table = dynamic_cast<KitTableView*>(documentView());
    std::shared_ptr<KitView> header = table != nullptr ? table->headerViewShared() : nullptr;
    // When the document is no table, the null header also takes the former table's header out of
    // the clip.
    if (header.get() != mHeaderClip->documentView())
        mHeaderClip->setDocumentView(header);
    const double headerHeight = header ? std::min(room.size.height, header->frame().size.height) : 0;
    room.size.height -= headerHeight;
    // Which bars show: each takes room from the other's axis, so a second pass settles them. A
    // table's own extent counts, not the frame it stretches to fill the room.
    const KitSize document = documentView() != nullptr ? documentView()->frame().size : KitSize{};
    const KitSize content = table != nullptr ? table->contentSize() : document;
    bool vertical = mHasVertical;
    bool horizontal = mHasHorizontal;
    if (mAutohides) {
        vertical = horizontal = false;
        // From no bars at all, a bar can only bring on the other, so two passes are enough. With
        // bars 15 wide, a room of 200 x 200 and content of 195 x 300, the first pass shows the
        // vertical bar; the second has 185 of width left and adds the horizontal one.
        for (int pass = 0; pass < 2; ++pass) {
            const double width = room.size.width - (vertical ? KitMetrics::SCROLLER_WIDTH : 0);
            const double height = room.size.height - (horizontal ? KitMetrics::SCROLLER_WIDTH : 0);
            vertical = mHasVertical && content.height > height;
            horizontal = mHasHorizontal && content.width > width;
        }
    }
    const double scrollerWidth = KitMetrics::SCROLLER_WIDTH;
    const double contentWidth = std::max(0.0, room.size.width - (vertical ? scrollerWidth : 0));
    const double contentHeight = std::max(0.0, room.size.height - (horizontal ? scrollerWidth : 0));
    const double bottom = room.minY() + (horizontal ? scrollerWidth : 0);
    mContentView->setFrame({room.minX(), bottom, contentWidth, contentHeight});
    // The room has already lost the header's height, so in these y-up coordinates its maxY is the
    // header's bottom edge.
    mHeaderClip->setFrame({room.minX(), room.maxY(), contentWidth, headerHeight});
    mHeaderClip->setHidden(!header);
    mVertical->setFrame({room.minX() + contentWidth, bottom, scrollerWidth, contentHeight + headerHeight});
    mVertical->setHidden(!vertical);
    mHorizontal->setFrame({room.minX(), room.minY(), contentWidth, scrollerWidth});
    mHorizontal->setHidden(!horizontal);
    mTiling = false;
    // The clip view took its size: its scroll point stays within the document.
    mContentView->scrollToPoint(mContentView->scrollPoint());
    // scrollToPoint() reflects only when the point changes, but the knobs' lengths depend on the
    // sizes just set, so the bars are updated here in any case.
    reflectScrolledClipView();
    setNeedsDisplay(true);
    // A document that followed the new room (a table's columns) may want the bars otherwise.
    const KitSize now = documentView() != nullptr ? documentView()->frame().size : KitSize{};
    // At most two further rounds, so a document whose size and bars keep changing each other
    // cannot recurse without end.
    if (now != document && ++mRetiles < 3)
        tile();
    mRetiles = 0;
}

void KitScrollView::reflectScrolledClipView()
{
    const KitSize document = documentView() != nullptr ? documentView()->frame().size : KitSize{};
    const KitSize shown = mContentView->bounds().size;
    const KitPoint scroll = mContentView->scrollPoint();
    // With 200 of 500 points shown, the share is 0.4, and a scroll point of 150 lies at 150 / 300
    // = 0.5. An empty document gives a share of 1, which disables the bar; shares above 1 are
    // clamped by the setter.
    auto share = [](double shownExtent, double extent) { return extent > 0 ? shownExtent / extent : 1.0; };
    auto place = [](double at, double shownExtent, double extent) {
        return extent > shownExtent ? at / (extent - shownExtent) : 0.0;
    };
    mVertical->setKnobProportion(share(shown.height, document.height));
    mVertical->setDoubleValue(place(scroll.y, shown.height, document.height));
    mHorizontal->setKnobProportion(share(shown.width, document.width));
    mHorizontal->setDoubleValue(place(scroll.x, shown.width, document.width));
    // The header scrolls sideways with the content.
    mHeaderClip->scrollToPoint({scroll.x, 0});
}

void KitScrollView::scrollToPoint(KitPoint point)
{
    mContentView->scrollToPoint(point);
}

void KitScrollView::pageVertically(double pages)
{
    // A clip 200 tall that keeps 10 moves by 190 a page. A clip shorter than the kept part gives
    // 0, so paging never runs backwards.
    const double page = std::max(0.0, mContentView->bounds().size.height - mVerticalPageScroll);
    const KitPoint at = mContentView->scrollPoint();
    scrollToPoint({at.x, at.y + pages * page});
}

void KitScrollView::scrollerMoved(KitScroller& scroller)
{
    const KitSize document = documentView() != nullptr ? documentView()->frame().size : KitSize{};
    const KitSize shown = mContentView->bounds().size;
    KitPoint at = mContentView->scrollPoint();
    // The inverse of the place computed in reflectScrolledClipView(): 0.5 of a document 300 points
    // longer than the clip is 150. The other axis keeps its point.
    if (&scroller == mVertical.get())
        at.y = scroller.doubleValue() * std::max(0.0, document.height - shown.height);
    else
        at.x = scroller.doubleValue() * std::max(0.0, document.width - shown.width);
    scrollToPoint(at);
}

void KitScrollView::scrollerPaged(KitScroller& scroller, int direction)
{
    if (&scroller == mVertical.get()) {
        pageVertically(direction);
        return;
    }
    // Sideways, the part kept in view is one line's scroll; mVerticalPageScroll serves only the
    // vertical axis.
    const double page = std::max(0.0, mContentView->bounds().size.width - mHorizontalLineScroll);
    const KitPoint at = mContentView->scrollPoint();
    scrollToPoint({at.x + direction * page, at.y});
}

void KitScrollView::scrollWheel(const KitEvent& event)
{
    // AppKit's sign: a positive delta shows what lies above (or to the left).
    const double dy = std::isfinite(event.deltaY) ? event.deltaY : 0;
    const double dx = std::isfinite(event.deltaX) ? event.deltaX : 0;
    const KitPoint at = mContentView->scrollPoint();
    // With the default line scroll of 10, a delta of 1 moves 1 * 3 * 10 = 30 points towards the
    // start. Fractional deltas are not rounded, so smooth scrolling stays smooth.
    scrollToPoint({at.x - dx * WHEEL_LINES * mHorizontalLineScroll, at.y - dy * WHEEL_LINES * mVerticalLineScroll});
}

void KitScrollView::resizeSubviewsWithOldSize(KitSize)
{
    // The children's frames come from tile() alone, and the base class's own resizing is not run.
    tile();
}

void KitScrollView::drawRect(KitGraphics& graphics, const KitRect&)
{
    if (mBorderType == KitBorderType::NO_BORDER)
        return;
    const KitTheme& theme = KitTheme::current();
    graphics.setFillColor(mBorderType == KitBorderType::LINE_BORDER ? theme.text : theme.controlBorder);
    // The line is as thick as the borderWidth() that tile() insets by, so the children do not
    // cover it.
    graphics.frameRect(bounds(), 1);
}

} // namespace zebPlatform
