/*
 * Lays out a toolbar band, paints it into an image and passes pointer events on to the item views.
 * reloadItems asks the delegate for the items and attaches them; after that, a setter that affects
 * the layout ends in itemChanged, which lays the band out again at the last width. draw uses the
 * frames that layout left, so layout has to come first. The pressed and hovered views are held
 * weakly, as items can be replaced between events. The pop-up button keeps its choices in a menu,
 * whose item actions lead back to chooseItemAtIndex and the owner's action.
 */
#include "Platform/Kit/KitToolbar.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitButton.h"
#include "Platform/Kit/KitControlDrawing.h"
#include "Platform/Kit/KitGraphics.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitMenu.h"
#include "Platform/Kit/KitMetrics.h"
#include "Platform/Kit/KitPicture.h"
#include "Platform/Kit/KitTheme.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/Kit/Presenter.h"

namespace zebPlatform {

namespace {

constexpr double ITEM_SPACING = 4;
constexpr double BAND_MARGIN = 4;
constexpr double POP_UP_ARROW_WIDTH = 18;
constexpr double POP_UP_TEXT_INSET = 8;

KitFont toolbarLabelFont()
{
    return KitFont::systemFont(KitToolbarMetrics::LABEL_FONT_SIZE);
}

// A limit of 0 or less means none. The maximum is applied last, so it wins when the two cross: 20
// held between a minimum of 40 and a maximum of 30 gives 30.
double clampExtent(double extent, double minimum, double maximum)
{
    if (minimum > 0)
        extent = std::max(extent, minimum);
    if (maximum > 0)
        extent = std::min(extent, maximum);
    return extent;
}

// The size an item's view takes: its own, held within the item's limits.
KitSize viewSize(const KitToolbarItem& item)
{
    const KitSize own = item.view() ? item.view()->frame().size : KitSize{0, 0};
    return {clampExtent(own.width, item.minSize().width, item.maxSize().width),
            clampExtent(own.height, item.minSize().height, item.maxSize().height)};
}

// A pop-up's face: the theme's button, in its hover and pressed shades.
void drawBezel(KitGraphics& graphics, const KitRect& rect, const KitCell* cell)
{
    const KitTheme& theme = KitTheme::current();
    KitColor face = theme.controlFace;
    KitColor border = theme.controlBorder;
    // Disabled outranks pressed, and pressed outranks hovered; without a cell the plain face is
    // drawn.
    if (cell != nullptr && !cell->isEnabled()) {
        face = theme.disabled(face);
        border = theme.disabled(border);
    } else if (cell != nullptr && cell->isHighlighted()) {
        face = theme.pressedFace();
    } else if (cell != nullptr && cell->isHovered()) {
        face = theme.hoverFace();
    }
    KitControlDrawing::fillRoundedRect(graphics, rect, KitMetrics::CORNER_RADIUS, face);
    KitControlDrawing::strokeRoundedRect(graphics, rect, KitMetrics::CORNER_RADIUS, border, 1);
}

// A text-only button shows its words itself: the label below would repeat them.
bool showsOwnTitle(const KitView* view)
{
    const auto* button = dynamic_cast<const KitButton*>(view);
    return button != nullptr && !button->title().empty() && button->imagePosition() != KitImagePosition::IMAGE_ONLY;
}

void drawCenteredText(KitGraphics& graphics, const std::string& text, const KitRect& rect, const KitFont& font,
                      const KitColor& color)
{
    if (text.empty())
        return;
    const KitSize size = KitGraphics::measureText(text, font);
    graphics.setFillColor(color);
    // Centred across; the y is the lower edge of the centred text plus a quarter of its height.
    // For a rect from 0 to 20 and text 12 high that is 4 + 3 = 7.
    graphics.drawText(text, {rect.minX() + (rect.size.width - size.width) / 2,
                             rect.minY() + (rect.size.height - size.height) / 2 + size.height * 0.25},
                      font);
}

} // namespace

// AppKit's names for the standard spaces. The delegate has to answer an item for these too, since
// reloadItems skips an identifier without one; layout then goes by the name for the width.
const std::string KitToolbarItem::SPACE_IDENTIFIER = "NSToolbarSpaceItem";
const std::string KitToolbarItem::FLEXIBLE_SPACE_IDENTIFIER = "NSToolbarFlexibleSpaceItem";
const std::string KitToolbarItem::SEPARATOR_IDENTIFIER = "NSToolbarSeparatorItem";

KitToolbarItem::KitToolbarItem(std::string identifier)
    : mIdentifier(std::move(identifier))
{
}

bool KitToolbarItem::isStandardSpace() const
{
    return mIdentifier == SPACE_IDENTIFIER || mIdentifier == FLEXIBLE_SPACE_IDENTIFIER ||
           mIdentifier == SEPARATOR_IDENTIFIER;
}

void KitToolbarItem::setLabel(std::string label)
{
    mLabel = std::move(label);
    changed();
}

void KitToolbarItem::setToolTip(std::string toolTip)
{
    mToolTip = std::move(toolTip);
}

void KitToolbarItem::setView(std::shared_ptr<KitView> view)
{
    // Until reloadItems attaches the item there is no band to leave or join; reloadItems then adds
    // the view itself.
    if (mView && mToolbar != nullptr)
        mView->removeFromSuperview();
    mView = std::move(view);
    if (mView && mToolbar != nullptr)
        mToolbar->view()->addSubview(mView);
    changed();
}

void KitToolbarItem::setMinSize(KitSize size)
{
    mMinSize = size;
    changed();
}

void KitToolbarItem::setMaxSize(KitSize size)
{
    mMaxSize = size;
    changed();
}

void KitToolbarItem::changed()
{
    if (mToolbar != nullptr)
        mToolbar->itemChanged();
}

KitToolbarDelegate::~KitToolbarDelegate() = default;

KitToolbar::KitToolbar(std::string identifier)
    : mIdentifier(std::move(identifier))
    , mView(std::make_shared<KitView>())
{
}

KitToolbar::~KitToolbar()
{
    // The items are shared and may outlive the toolbar; their plain pointer back is cleared so
    // that a later setter does not call a dead object.
    for (const auto& item : mItems)
        item->mToolbar = nullptr;
}

void KitToolbar::setDisplayMode(int mode)
{
    mDisplayMode = mode;
    itemChanged();
}

void KitToolbar::setSizeMode(int mode)
{
    mSizeMode = mode;
    itemChanged();
}

void KitToolbar::setDelegate(KitToolbarDelegate* delegate)
{
    mDelegate = delegate;
    reloadItems();
}

void KitToolbar::reloadItems()
{
    for (const auto& item : mItems) {
        item->mToolbar = nullptr;
        if (item->view())
            item->view()->removeFromSuperview();
    }
    mItems.clear();
    if (mDelegate == nullptr)
        return;
    for (const std::string& identifier : mDelegate->defaultItemIdentifiers()) {
        // A new item has no toolbar yet while the delegate fills it in, so its setters do not lay
        // out a half-built band; one itemChanged after the loop covers them all. A null answer
        // leaves the identifier out.
        std::shared_ptr<KitToolbarItem> item = mDelegate->itemForItemIdentifier(identifier, true);
        if (!item)
            continue;
        item->mToolbar = this;
        if (item->view())
            mView->addSubview(item->view());
        mItems.push_back(std::move(item));
    }
    itemChanged();
}

double KitToolbar::height() const
{
    double viewHeight = 0;
    // Spaces and separators are left out, so size limits set on them cannot make the band higher.
    for (const auto& item : mItems)
        if (!item->isStandardSpace())
            viewHeight = std::max(viewHeight, viewSize(*item).height);
    const bool labels = mDisplayMode != KitToolbarDisplayMode::ICON_ONLY;
    return 2 * BAND_MARGIN + viewHeight + (labels ? KitToolbarMetrics::LABEL_HEIGHT : 0);
}

void KitToolbar::layout(double width)
{
    mWidth = width;
    const double band = height();
    const bool labels = mDisplayMode != KitToolbarDisplayMode::ICON_ONLY;
    const double labelHeight = labels ? KitToolbarMetrics::LABEL_HEIGHT : 0;
    // The widths of all but the flexible spaces, then what is left over for those.
    std::vector<double> widths;
    double used = 0;
    int flexible = 0;
    for (const auto& item : mItems) {
        double w = 0;
        if (item->itemIdentifier() == KitToolbarItem::SPACE_IDENTIFIER)
            w = KitToolbarMetrics::SPACE_WIDTH;
        else if (item->itemIdentifier() == KitToolbarItem::SEPARATOR_IDENTIFIER)
            w = KitToolbarMetrics::SEPARATOR_WIDTH;
        else if (item->itemIdentifier() == KitToolbarItem::FLEXIBLE_SPACE_IDENTIFIER)
            ++flexible;
        else
            w = std::max(viewSize(*item).width,
                         labels ? KitGraphics::measureText(item->label(), toolbarLabelFont()).width : 0.0);
        widths.push_back(w);
        used += w;
    }
    // There is one gap fewer than items; with no items the unsigned size() - 1 would wrap round to
    // a huge number.
    const double spacing = mItems.empty() ? 0 : ITEM_SPACING * double(mItems.size() - 1);
    // Items 40 and 60 wide around one flexible space, in a width of 300, use 100 and two gaps of
    // 4, which leaves 192 less the padding at both ends. When the items need more than the width
    // this is 0, and they run on past the right side.
    const double leftOver = std::max(0.0, width - 2 * KitToolbarMetrics::PADDING - spacing - used);
    double x = KitToolbarMetrics::PADDING;
    for (std::size_t i = 0; i < mItems.size(); ++i) {
        KitToolbarItem& item = *mItems[i];
        // A flexible space was counted in the loop above, so the divisor is at least 1 here;
        // several of them share the rest equally.
        const double w =
            item.itemIdentifier() == KitToolbarItem::FLEXIBLE_SPACE_IDENTIFIER ? leftOver / flexible : widths[i];
        // The frame spans both row and label: draw puts the label in its lowest LABEL_HEIGHT
        // points, and the view is centred in the row above that.
        item.mFrame = {x, BAND_MARGIN, w, band - 2 * BAND_MARGIN};
        if (item.view()) {
            const KitSize size = viewSize(item);
            const double rowHeight = band - 2 * BAND_MARGIN - labelHeight;
            item.view()->setFrame({x + (w - size.width) / 2, BAND_MARGIN + labelHeight + (rowHeight - size.height) / 2,
                                   size.width, size.height});
        }
        x += w + ITEM_SPACING;
    }
    mView->setFrame({0, 0, width, band});
}

void KitToolbar::itemChanged()
{
    // Before the first layout there is no width to work with; that layout will read whatever was
    // changed in the meantime.
    if (mWidth > 0)
        layout(mWidth);
    mView->setNeedsDisplay(true);
}

void KitToolbar::draw(KitImage& image)
{
    const KitTheme& theme = KitTheme::current();
    KitGraphics graphics(image);
    graphics.setFillColor(theme.windowBackground);
    graphics.fillRect({0, 0, image.pixelWidth() / image.scale(), image.pixelHeight() / image.scale()});
    const bool labels = mDisplayMode != KitToolbarDisplayMode::ICON_ONLY;
    for (const auto& item : mItems) {
        const KitRect& frame = item->frame();
        if (item->itemIdentifier() == KitToolbarItem::SEPARATOR_IDENTIFIER) {
            graphics.setFillColor(theme.separator);
            graphics.fillRect({frame.minX() + frame.size.width / 2, frame.minY(), 1, frame.size.height});
            continue;
        }
        if (const std::shared_ptr<KitView>& view = item->view(); view && !view->isHidden()) {
            // The view draws in its own coordinates, cut to its bounds; restoring puts the origin
            // back in the band for the label and the next items.
            graphics.saveState();
            graphics.translate(view->frame().minX(), view->frame().minY());
            graphics.clipToRect(view->bounds());
            view->drawRect(graphics, view->bounds());
            graphics.restoreState();
        }
        if (labels && !showsOwnTitle(item->view().get()))
            drawCenteredText(graphics, item->label(),
                             {frame.minX(), frame.minY(), frame.size.width, KitToolbarMetrics::LABEL_HEIGHT},
                             toolbarLabelFont(), theme.text);
    }
}

namespace {

// A pointer event of the band as its views see it: in the band's points, for the band's window.
KitEvent bandEvent(KitEventType type, KitPoint at, KitWindow* window)
{
    KitEvent event;
    event.type = type;
    event.window = window;
    event.locationInWindow = at;
    event.clickCount = 1;
    return event;
}

} // namespace

void KitToolbar::mouseDown(KitPoint inBand)
{
    mPressed.reset();
    for (const auto& item : mItems)
        if (item->view() && !item->view()->isHidden() && item->view()->frame().contains(inBand)) {
            mPressed = item->view();
            item->view()->mouseDown(bandEvent(KitEventType::LEFT_MOUSE_DOWN, inBand, mWindow));
            return;
        }
}

void KitToolbar::mouseUp(KitPoint inBand)
{
    // The release goes to the view that took the press, even when the pointer is no longer over
    // it; if that view is gone, nothing gets it.
    if (std::shared_ptr<KitView> pressed = mPressed.lock())
        pressed->mouseUp(bandEvent(KitEventType::LEFT_MOUSE_UP, inBand, mWindow));
    mPressed.reset();
}

namespace {

// Returns true only when the cell's state changed. A disabled control does not take the hover but
// still gives it up, so one disabled under the pointer does not stay lit after the pointer leaves.
bool setHovered(const std::shared_ptr<KitView>& view, bool hovered)
{
    auto* control = dynamic_cast<KitControl*>(view.get());
    if (control == nullptr || control->cell() == nullptr || control->cell()->isHovered() == hovered ||
        (hovered && !control->isEnabled()))
        return false;
    control->cell()->setHovered(hovered);
    return true;
}

} // namespace

bool KitToolbar::mouseMoved(KitPoint inBand)
{
    std::shared_ptr<KitView> under;
    for (const auto& item : mItems)
        if (item->view() && !item->view()->isHidden() && item->view()->frame().contains(inBand))
            under = item->view();
    const std::shared_ptr<KitView> before = mHovered.lock();
    if (under == before)
        return false;
    mHovered = under;
    // Both calls are made before the results are joined; in a single || expression a successful
    // leave would skip the enter.
    const bool left = before && setHovered(before, false);
    const bool entered = under && setHovered(under, true);
    return left || entered;
}

bool KitToolbar::mouseExited()
{
    const std::shared_ptr<KitView> before = mHovered.lock();
    mHovered.reset();
    return before && setHovered(before, false);
}

KitToolbarPopUpButton::KitToolbarPopUpButton(const KitRect& frame)
    : KitControl(frame, std::make_shared<KitCell>())
    , mMenu(std::make_shared<KitMenu>())
{
    mMenu->setAutoenablesItems(false);
}

void KitToolbarPopUpButton::setPullsDown(bool on)
{
    mPullsDown = on;
    // Covers a first item added before the mode was set; addItemWithTitle hides one added after.
    if (std::shared_ptr<KitMenuItem> face = itemAtIndex(0))
        face->hidden = on;
    setNeedsDisplay(true);
}

void KitToolbarPopUpButton::addItemWithTitle(const std::string& title)
{
    std::shared_ptr<KitMenuItem> item = mMenu->addItem(title);
    // A pull-down's first item is its face: drawn on the button, never offered in its menu.
    item->hidden = mPullsDown && mMenu->numberOfItems() == 1;
    // Choosing the item in the shown menu chooses it here.
    item->action = [weak = weak_from_this()](KitMenuItem& chosen) {
        // The button owns the menu and through it this action, so a shared pointer here would keep
        // the button alive for ever. The index is looked up at the time of the choice, not stored.
        // The weak pointer works only if a shared_ptr already held the button when the item was
        // added; otherwise the action does nothing.
        auto self = std::static_pointer_cast<KitToolbarPopUpButton>(weak.lock());
        if (self)
            self->chooseItemAtIndex(self->mMenu->indexOfItem(&chosen));
    };
    // The first item added to a pop-up is selected without running the action; adding to a
    // pull-down selects nothing.
    if (!mPullsDown && mSelected < 0)
        mSelected = 0;
    markSelected();
    setNeedsDisplay(true);
}

void KitToolbarPopUpButton::markSelected()
{
    // A pop-up's tick is on its selected item, wherever the selection came from; a pull-down's
    // items keep the states their owner gives them.
    if (mPullsDown)
        return;
    for (int i = 0; i < numberOfItems(); ++i)
        if (std::shared_ptr<KitMenuItem> item = itemAtIndex(i); item && !item->separator)
            item->setState(i == mSelected ? KitMenuItemState::ON : KitMenuItemState::OFF);
}

void KitToolbarPopUpButton::removeAllItems()
{
    mMenu->removeAllItems();
    mSelected = -1;
    setNeedsDisplay(true);
}

std::shared_ptr<KitMenuItem> KitToolbarPopUpButton::itemAtIndex(int index) const
{
    return mMenu->itemAtIndex(index);
}

std::shared_ptr<KitMenuItem> KitToolbarPopUpButton::lastItem() const
{
    return mMenu->items().empty() ? nullptr : mMenu->items().back();
}

int KitToolbarPopUpButton::numberOfItems() const
{
    return mMenu->numberOfItems();
}

void KitToolbarPopUpButton::selectItemAtIndex(int index)
{
    // An index out of range leaves the selection as it was, so -1 does not clear it.
    if (index < 0 || index >= numberOfItems())
        return;
    mSelected = index;
    markSelected();
    setNeedsDisplay(true);
}

// Reached from the menu items' actions. Unlike selectItemAtIndex it refuses hidden, disabled and
// separator items and runs the owner's action, even when the item was selected already.
void KitToolbarPopUpButton::chooseItemAtIndex(int index)
{
    std::shared_ptr<KitMenuItem> item = itemAtIndex(index);
    if (!item || item->separator || item->hidden || !item->enabled || !isEnabled())
        return;
    selectItemAtIndex(index);
    // The action may replace the button.
    const std::function<void(int)> action = mAction;
    if (action)
        action(mSelected);
}

void KitToolbarPopUpButton::sizeToFit()
{
    double width = 0;
    for (const auto& item : mMenu->items())
        if (!item->separator)
            width = std::max(width, KitGraphics::measureText(item->title, font()).width);
    const KitRect f = frame();
    // A widest title of 61.3 gives 61.3 + 8 + 18 = 87.3, rounded up to 88. Hidden items are
    // measured too, so a pull-down's face title counts.
    setFrame({f.minX(), f.minY(), std::ceil(width + POP_UP_TEXT_INSET + POP_UP_ARROW_WIDTH), HEIGHT});
}

void KitToolbarPopUpButton::drawRect(KitGraphics& graphics, const KitRect&)
{
    drawBezel(graphics, bounds(), cell());
    const KitTheme& theme = KitTheme::current();
    const KitColor ink = isEnabled() ? theme.text : theme.disabledText;
    const KitRect face{POP_UP_TEXT_INSET / 2, 0, bounds().size.width - POP_UP_ARROW_WIDTH, bounds().size.height};
    if (mPullsDown) {
        if (std::shared_ptr<KitMenuItem> first = itemAtIndex(0); first && first->image) {
            const KitSize size = first->image->size();
            // The image shrinks to leave 2 points free above and below but is never enlarged, and
            // the max with 1 keeps an empty size from dividing by 0. A 32 by 32 image in a face 70
            // by 22 gets min(1, 2.19, 0.56) and is drawn 18 by 18.
            const double fit = std::min({1.0, face.size.width / std::max(1.0, size.width),
                                         (face.size.height - 4) / std::max(1.0, size.height)});
            const KitRect at{face.minX() + (face.size.width - size.width * fit) / 2,
                             (face.size.height - size.height * fit) / 2, size.width * fit, size.height * fit};
            first->image->draw(graphics, at, isEnabled() ? 1.0 : 0.5, &ink);
        }
    } else if (std::shared_ptr<KitMenuItem> selected = itemAtIndex(mSelected)) {
        drawCenteredText(graphics, selected->title, face, font(), ink);
    }
    // The arrow: a small triangle pointing down.
    cairo_t* cr = graphics.context();
    const double ax = bounds().size.width - POP_UP_ARROW_WIDTH / 2, ay = bounds().size.height / 2;
    cairo_move_to(cr, ax - 4, ay + 2);
    cairo_line_to(cr, ax + 4, ay + 2);
    cairo_line_to(cr, ax, ay - 3);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, ink.red, ink.green, ink.blue, ink.alpha);
    cairo_fill(cr);
}

void KitToolbarPopUpButton::mouseDown(const KitEvent& event)
{
    if (!isEnabled())
        return;
    // The menu below the button, or over the selected item of a pop-up; its choice comes back
    // through the items' actions. A button of a toolbar band shows it over the band's window,
    // whose content lies below the band.
    KitEvent at = event;
    // With y running upwards, 0 is the button's bottom edge, used for a pull-down, and the full
    // height is its top edge, used for a pop-up.
    at.locationInWindow = convertPointToView({0, mPullsDown ? 0 : bounds().size.height}, nullptr);
    // A button in a band has no window of its own, so its place is known only within the band.
    // Adding the content's height moves it into the window's terms: y 30 in the band, over content
    // 400 high, becomes 430.
    if (window() == nullptr && event.window != nullptr)
        at.locationInWindow.y += event.window->contentRect().size.height;
    else
        at.window = window();
    KitMenu::popUpContextMenu(mMenu, at, this);
}

} // namespace zebPlatform
