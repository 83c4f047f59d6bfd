/*
 * Keeps an ordered list of tabs with at most one selected, draws them as a centred row above a
 * bordered page, and switches between them by mouse and keyboard. Clicks, keys, insertion and
 * removal all reach selectTabViewItem, where the delegate can refuse a change or hear of it.
 * Drawing and hit testing share tabRectAtIndex, so a tab is clickable where it is drawn. Items are
 * shared with their owners and point back to the view, so that pointer is set on insertion and
 * cleared on removal and destruction.
 */
#include "Platform/Kit/KitTabView.h"

#include <algorithm>
#include <numeric>

#include "Platform/Kit/KitControlDrawing.h"
#include "Platform/Kit/KitTheme.h"
#include "Platform/Kit/KitWindow.h"

namespace zebPlatform {

namespace {

constexpr double TAB_HEIGHT = 24;
// The tabs hang this far below the top of the frame; the border starts halfway down the tabs.
constexpr double TAB_TOP = 6;
constexpr double TAB_PADDING = 24;
constexpr double TAB_MINIMUM_WIDTH = 40;
// The border around the content, inside the frame.
constexpr double BORDER_SIDE = 7;
constexpr double BORDER_BOTTOM = 10;

KitFont labelFont()
{
    // Measuring and drawing both take the font from here; with different fonts the labels would no
    // longer be centred in tabs sized for them.
    return KitFont::systemFont(KitFont::systemFontSize());
}

} // namespace

bool KitTabViewDelegate::shouldSelectTabViewItem(KitTabView&, KitTabViewItem*)
{
    return true;
}

void KitTabViewDelegate::willSelectTabViewItem(KitTabView&, KitTabViewItem*) {}

void KitTabViewDelegate::didSelectTabViewItem(KitTabView&, KitTabViewItem*) {}

KitTabView::KitTabView(const KitRect& frame)
    : KitView(frame)
{
}

KitTabView::~KitTabView()
{
    // Items are shared and may outlive the view, so their pointers back to it must not be left
    // behind.
    for (auto& item : mItems)
        item->mTabView = nullptr;
}

KitRect KitTabView::contentRect() const
{
    // Worked out from the frame, so the result is in the superview's coordinates, not the view's
    // own.
    const KitRect& f = frame();
    return {f.minX() + SIDE_MARGIN, f.minY() + BOTTOM_MARGIN, f.size.width - 2 * SIDE_MARGIN,
            f.size.height - TOP_MARGIN - BOTTOM_MARGIN};
}

KitRect KitTabView::alignmentRect() const
{
    const KitRect& f = frame();
    // The same box that drawRect outlines, but in the superview's coordinates: 7 in from each
    // side, 10 up from the bottom and 6 down from the top. A split view places its divider against
    // this edge.
    return {f.minX() + BORDER_SIDE, f.minY() + BORDER_BOTTOM, std::max(0.0, f.size.width - 2 * BORDER_SIDE),
            std::max(0.0, f.size.height - BORDER_BOTTOM - TAB_TOP)};
}

std::shared_ptr<KitTabViewItem> KitTabView::tabViewItemAtIndex(int index) const
{
    if (index < 0 || index >= numberOfTabViewItems())
        return nullptr;
    return mItems[static_cast<std::size_t>(index)];
}

int KitTabView::indexOfTabViewItem(const KitTabViewItem* item) const
{
    for (std::size_t i = 0; i < mItems.size(); ++i)
        if (mItems[i].get() == item)
            return static_cast<int>(i);
    return -1;
}

void KitTabView::addTabViewItem(const std::shared_ptr<KitTabViewItem>& item)
{
    insertTabViewItem(item, numberOfTabViewItems());
}

void KitTabView::insertTabViewItem(const std::shared_ptr<KitTabViewItem>& item, int index)
{
    kitAssertMainThread("KitTabView::insertTabViewItem");
    // A null item or one already in the list is ignored, so an item appears at most once and a
    // repeated insertion doesn't move it.
    if (!item || indexOfTabViewItem(item.get()) >= 0)
        return;
    index = std::clamp(index, 0, numberOfTabViewItems());
    mItems.insert(mItems.begin() + index, item);
    item->mTabView = this;
    setNeedsDisplay(true);
    // The first item becomes the selection unless the delegate refuses; in that case the next
    // insertion tries again with its own item. Selecting calls shared_from_this, so the view must
    // already be owned by a shared_ptr here.
    if (mSelected == nullptr)
        selectTabViewItem(item.get());
}

void KitTabView::removeTabViewItem(const std::shared_ptr<KitTabViewItem>& item)
{
    kitAssertMainThread("KitTabView::removeTabViewItem");
    const int index = indexOfTabViewItem(item.get());
    if (index < 0)
        return;
    mItems.erase(mItems.begin() + index);
    item->mTabView = nullptr;
    setNeedsDisplay(true);
    if (mSelected != item.get())
        return;
    // Cleared first, so that the removed item doesn't remain the selection if the list is empty or
    // the delegate refuses the replacement.
    mSelected = nullptr;
    if (!mItems.empty())
        selectTabViewItemAtIndex(std::min(index, numberOfTabViewItems() - 1));
}

void KitTabView::selectTabViewItem(KitTabViewItem* item)
{
    kitAssertMainThread("KitTabView::selectTabViewItem");
    // Selecting the current item again tells the delegate nothing. Null or an item of another view
    // isn't found in the list, so this method can't clear the selection.
    if (item == mSelected || indexOfTabViewItem(item) < 0)
        return;
    // The delegate may drop the view in its answers.
    const auto self = shared_from_this();
    // Copied so that the same delegate gets all the calls of this change, even if it is replaced
    // during one of them.
    const auto delegate = mDelegate;
    if (delegate && !delegate->shouldSelectTabViewItem(*this, item))
        return;
    if (delegate)
        delegate->willSelectTabViewItem(*this, item);
    // Set between the two notices: willSelect still sees the old selection, didSelect the new one.
    mSelected = item;
    setNeedsDisplay(true);
    if (delegate)
        delegate->didSelectTabViewItem(*this, item);
}

void KitTabView::selectTabViewItemAtIndex(int index)
{
    if (const auto item = tabViewItemAtIndex(index))
        selectTabViewItem(item.get());
}

std::vector<double> KitTabView::tabWidths() const
{
    std::vector<double> widths;
    for (const auto& item : mItems)
        widths.push_back(std::max(TAB_MINIMUM_WIDTH, KitGraphics::measureText(item->label(), labelFont()).width + TAB_PADDING));
    return widths;
}

KitRect KitTabView::tabRectAtIndex(int index) const
{
    const std::vector<double> widths = tabWidths();
    if (index < 0 || index >= static_cast<int>(widths.size()))
        return {};
    // The row is centred over the view.
    const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
    // In a view 300 wide, tabs of 60 and 80 total 140, so the row starts at 80 and the second tab
    // at 140. A row wider than the view starts at a negative x and overhangs both sides equally.
    double x = (bounds().size.width - total) / 2;
    for (int i = 0; i < index; ++i)
        x += widths[static_cast<std::size_t>(i)];
    return {x, bounds().size.height - TAB_TOP - TAB_HEIGHT, widths[static_cast<std::size_t>(index)], TAB_HEIGHT};
}

void KitTabView::drawRect(KitGraphics& graphics, const KitRect&)
{
    // As the desktop draws a notebook: a header band of tabs over the page, both in one
    // border; the selected tab's label in the text colour over a bar of the accent, the
    // others' dimmed. The tabs keep their places (centred) and the page its room.
    const KitTheme& theme = KitTheme::current();
    const KitRect b = bounds();
    const double tabTop = b.size.height - TAB_TOP;
    // Equal to the lower edge of each rectangle from tabRectAtIndex, so the header band and the
    // tabs line up. In a view 200 high the tabs reach from 170 to 194.
    const double headerBottom = tabTop - TAB_HEIGHT;
    const KitRect box{BORDER_SIDE, BORDER_BOTTOM, b.size.width - 2 * BORDER_SIDE, tabTop - BORDER_BOTTOM};
    // A view too small for its border draws nothing, tabs included.
    if (box.isEmpty())
        return;
    graphics.setFillColor(theme.viewBackground);
    graphics.fillRect(box);
    graphics.setFillColor(KitTheme::mix(theme.controlBorder, theme.windowBackground, 0.5));
    graphics.fillRect({box.minX(), headerBottom, box.size.width, tabTop - headerBottom});
    graphics.setFillColor(theme.controlBorder);
    graphics.fillRect({box.minX(), headerBottom - 1, box.size.width, 1});
    // Drawn after the fills, which cover the whole box and would otherwise paint over the outline.
    graphics.frameRect(box, 1);
    for (int i = 0; i < numberOfTabViewItems(); ++i) {
        const KitRect tab = tabRectAtIndex(i);
        const bool selected = mItems[static_cast<std::size_t>(i)].get() == mSelected;
        if (selected) {
            graphics.setFillColor(theme.accent);
            graphics.fillRect({tab.minX(), headerBottom, tab.size.width, 3});
        }
        // The ring shows only while this view has the keyboard in the key window, and only around
        // the selected tab, the one the arrow keys move from.
        if (selected && window() != nullptr && window()->isKeyWindow() && window()->firstResponder() == this)
            KitControlDrawing::focusRing(graphics, {tab.minX() + 2, headerBottom + 4, tab.size.width - 4, tab.size.height - 6}, 3,
                                         theme);
        const std::string& label = mItems[static_cast<std::size_t>(i)]->label();
        const KitSize size = KitGraphics::measureText(label, labelFont());
        graphics.setFillColor(selected ? theme.text : theme.secondaryText);
        // The shift of 4 applies to every tab, selected or not, so a label stays in place when the
        // selection changes.
        graphics.drawText(label, {tab.minX() + (tab.size.width - size.width) / 2, tab.minY() + (tab.size.height - size.height) / 2 + 4},
                          labelFont());
    }
}

void KitTabView::mouseDown(const KitEvent& event)
{
    const KitPoint p = convertPointFromView(event.locationInWindow, nullptr);
    for (int i = 0; i < numberOfTabViewItems(); ++i) {
        if (tabRectAtIndex(i).contains(p)) {
            selectTabViewItemAtIndex(i);
            // Leaves at once, as the delegate may have dropped the view or changed the list during
            // the selection.
            return;
        }
    }
}

bool KitTabView::becomeFirstResponder()
{
    // The focus ring in drawRect depends on the first responder, so gaining or losing that role
    // needs a redraw.
    setNeedsDisplay(true);
    return KitView::becomeFirstResponder();
}

bool KitTabView::resignFirstResponder()
{
    setNeedsDisplay(true);
    return KitView::resignFirstResponder();
}

void KitTabView::keyDown(const KitEvent& event)
{
    const int count = numberOfTabViewItems();
    // This is -1 when nothing is selected; a step either way then lands on the first tab.
    const int at = indexOfTabViewItem(mSelected);
    int to = -1;
    if (event.characters.size() == 1 && count > 0) {
        switch (event.characters[0]) {
        case 0xF702: // left
        case 0xF700: // up
            // Steps stop at the ends and don't wrap. At the first tab this gives 0 again, so the
            // key still counts as handled and nothing is reselected.
            to = std::max(0, at - 1);
            break;
        case 0xF703: // right
        case 0xF701: // down
            to = std::min(count - 1, at + 1);
            break;
        case 0xF729: // home
            to = 0;
            break;
        case 0xF72B: // end
            to = count - 1;
            break;
        default: break;
        }
    }
    // Still -1 when the key isn't one of those above or there are no tabs; the base class then
    // gets the event.
    if (to < 0) {
        KitView::keyDown(event);
        return;
    }
    selectTabViewItemAtIndex(to);
    setNeedsDisplay(true);
}

} // namespace zebPlatform
