/*
 * Lays out a dock in two passes: computeSizes() sets the size of the dock and of its nested strips
 * and columns, then placeControls() reads those sizes back to position the children. Both passes
 * walk the visible children in list order, classify each with controlKind() and take the gaps from
 * spacingBetween(). No state is kept between calls; everything is read from and written to the
 * controls' rectangles. Sizing has to run first, because placement centres children within the
 * container's stored height.
 */
#include "UI/Overlay/cOverlayControlDockLayout.h"

#include <algorithm>

#include "UI/Overlay/cOverlayControlButton.h"
#include "UI/Overlay/cOverlayControlDock.h"
#include "UI/Overlay/cOverlayControlDockScrollingContainer.h"
#include "UI/Overlay/cOverlayControlDockSeparator.h"
#include "UI/Overlay/cOverlayControlDockVerticalContainer.h"

namespace zebUI {

namespace {

using tLayout = cOverlayControlDockLayout;

// Spacing weights by kind.
int weightOf(int kind)
{
    // Each side of a gap adds its weight: two plain neighbours are 6 + 6 = 12 apart, a plain
    // control and a general container 6 + 0 = 6.
    switch (kind) {
    case tLayout::KIND_PLAIN:
    case tLayout::KIND_VERTICAL:
        return 6;
    case tLayout::KIND_SEPARATOR:
        return 8;
    default:
        return 0;
    }
}

int widthOf(const cOverlayControl* control) { return control->getRectangle()->getSize()->x; }
int heightOf(const cOverlayControl* control) { return control->getRectangle()->getSize()->y; }

void place(cOverlayControl* control, int x, int y)
{
    const int values[2] = {x, y};
    control->getRectangle()->getLocation()->setValues(values, 2);
}

void resize(cOverlayControl* control, int w, int h)
{
    const int values[2] = {w, h};
    control->getRectangle()->getSize()->setValues(values, 2);
}

// Calls the function with each visible child and its index in the whole list.
template <class F>
void forVisible(const cOverlayControlContainer* container, F&& call)
{
    const cOverlayControlContainer::tControls* controls = container->getControls();
    // The count is taken once, so the callback must not add or remove children.
    const int n = controls->size();
    for (int i = 0; i < n; ++i) {
        cOverlayControl* child = controls->get(i);
        // Hidden children are skipped but still count in the index, so indices passed on can have
        // gaps.
        if (child != nullptr && child->getVisible()->get())
            call(child, i);
    }
}

} // namespace

int cOverlayControlDockLayout::controlKind(const cOverlayControl* control)
{
    // Null and hidden controls share a kind, which lets spacingBetween() treat a null neighbour as
    // the end of the row.
    if (control == nullptr || !control->getVisible()->get())
        return KIND_NONE;
    if (dynamic_cast<const cOverlayControlDockSeparator*>(control) != nullptr)
        return KIND_SEPARATOR;
    // Scrolling and vertical containers are containers themselves, so they must be tested before
    // the general container or they would never be recognised.
    if (dynamic_cast<const cOverlayControlDockScrollingContainer*>(control) != nullptr)
        return KIND_SCROLLING;
    if (dynamic_cast<const cOverlayControlDockVerticalContainer*>(control) != nullptr)
        return KIND_VERTICAL;
    if (dynamic_cast<const cOverlayControlContainer*>(control) != nullptr)
        return KIND_CONTAINER;
    return KIND_PLAIN;
}

int cOverlayControlDockLayout::spacingBetween(const cOverlayControl* previous, const cOverlayControl* next)
{
    const int a = controlKind(previous);
    const int b = controlKind(next);
    // The rules are symmetric, and the first match wins. An end gives 10 beside a button, 0 beside
    // a scrolling strip and 8 beside a separator; a strip next to a separator gives 0, as strips
    // are tested first.
    auto either = [&](int kind) { return a == kind || b == kind; };
    if (either(KIND_NONE) && (either(KIND_PLAIN) || either(KIND_VERTICAL)))
        return EDGE_MARGIN;
    if (either(KIND_SCROLLING))
        return 0;
    if (either(KIND_SEPARATOR))
        return SEPARATOR_GAP;
    return weightOf(a) + weightOf(b);
}

int cOverlayControlDockLayout::maxButtonWidth(const cOverlayControlContainer* container)
{
    int widest = 0;
    forVisible(container, [&](const cOverlayControl* child, int) {
        if (dynamic_cast<const cOverlayControlButton*>(child) != nullptr)
            widest = std::max(widest, widthOf(child));
        else if (const auto* column = dynamic_cast<const cOverlayControlDockVerticalContainer*>(child))
            widest = std::max(widest, maxButtonWidth(column));
    });
    return widest;
}

// Example with edges: buttons 40 and 60 wide share a slot width of 60, giving 10 + 60 + 12 + 60 +
// 10 = 152. A separator between them makes it 10 + 60 + 8 + 2 + 8 + 60 + 10 = 158.
int cOverlayControlDockLayout::measureLength(const cOverlayControlContainer* container, const bool& edges,
                                             const bool& limit)
{
    if (container == nullptr)
        return 0;
    const int kind = controlKind(container);
    // A column is as long as its widest button; edges and limit play no part.
    if (kind == KIND_VERTICAL)
        return maxButtonWidth(container);
    int length = 0;
    const cOverlayControl* previous = nullptr;
    const int slot = maxButtonWidth(container);
    forVisible(container, [&](const cOverlayControl* child, int) {
        if (previous != nullptr || edges)
            length += spacingBetween(previous, child);
        switch (controlKind(child)) {
        case KIND_PLAIN:
        case KIND_VERTICAL:
            length += slot;
            break;
        case KIND_SEPARATOR:
            length += SEPARATOR_THICKNESS;
            break;
        case KIND_CONTAINER:
            // General containers are not sized by this class, so their current width is taken as
            // it is.
            length += widthOf(child);
            break;
        case KIND_SCROLLING:
            // A nested strip is measured with the limit on, so a long one adds no more than its
            // maximum width to the dock.
            length += measureLength(static_cast<const cOverlayControlContainer*>(child), true, true);
            break;
        default:
            break;
        }
        previous = child;
    });
    // With no visible child both neighbours are null and the gap is 0, so an empty container has
    // length 0.
    if (edges)
        length += spacingBetween(previous, nullptr);
    if (limit && kind == KIND_SCROLLING)
        length = std::min(length,
                          static_cast<const cOverlayControlDockScrollingContainer*>(container)->getMaxWidth()->get());
    return length;
}

// A row is as thick as its thickest child plus BAR_MARGIN: 48 pixel buttons give 64. A column adds
// up its children and gaps without that margin: two 24 pixel buttons give 24 + 12 + 24 = 60.
int cOverlayControlDockLayout::measureThickness(const cOverlayControlContainer* container)
{
    if (container == nullptr)
        return 0;
    const bool vertical = controlKind(container) == KIND_VERTICAL;
    int thickness = 0;
    const cOverlayControl* previous = nullptr;
    forVisible(container, [&](const cOverlayControl* child, int) {
        if (vertical && previous != nullptr)
            thickness += spacingBetween(previous, child);
        previous = child;
        switch (controlKind(child)) {
        case KIND_PLAIN:
            thickness = vertical ? thickness + heightOf(child) : std::max(thickness, heightOf(child));
            break;
        case KIND_SEPARATOR:
            // The minimum equals twice SEPARATOR_INSET. A row holding only separators is 20 + 16 =
            // 36 thick, which leaves 36 - 20 = 16 for the separator line.
            thickness = vertical ? thickness + SEPARATOR_THICKNESS : std::max(thickness, SEPARATOR_MINIMUM);
            break;
        case KIND_CONTAINER:
            thickness = std::max(thickness, heightOf(child));
            break;
        case KIND_SCROLLING:
        case KIND_VERTICAL:
            thickness = std::max(thickness, measureThickness(static_cast<const cOverlayControlContainer*>(child)));
            break;
        default:
            break;
        }
    });
    return vertical ? thickness : thickness + BAR_MARGIN;
}

void cOverlayControlDockLayout::computeSizes(cOverlayControlContainer* container)
{
    // Measuring recurses into strips and columns by itself, so the parent can be sized before
    // them. A new size on a target dock also makes its dock button position it again.
    resize(container, measureLength(container, true, true), measureThickness(container));
    forVisible(container, [&](cOverlayControl* child, int) {
        const int kind = controlKind(child);
        if (kind == KIND_SCROLLING || kind == KIND_VERTICAL)
            computeSizes(static_cast<cOverlayControlContainer*>(child));
    });
}

void cOverlayControlDockLayout::placeControls(cOverlayControlContainer* container, const bool& edges)
{
    // Taken from the stored size, so the container must already have been sized.
    const int h = heightOf(container);
    const int slot = maxButtonWidth(container);
    const bool vertical = controlKind(container) == KIND_VERTICAL;
    const int last = container->getControls()->size() - 1;
    int x = 0;
    int y = 0;
    const cOverlayControl* previous = nullptr;
    forVisible(container, [&](cOverlayControl* child, int index) {
        if (previous != nullptr || edges) {
            // The gap goes along the stacking direction: down a column, to the right in a row. In
            // a row y stays 0.
            const int s = spacingBetween(previous, child);
            (vertical ? y : x) += s;
        }
        previous = child;
        switch (controlKind(child)) {
        case KIND_SEPARATOR:
            if (vertical) {
                place(child, SEPARATOR_INSET, y);
                resize(child, h - 2 * SEPARATOR_INSET, SEPARATOR_THICKNESS);
                y += SEPARATOR_THICKNESS;
            } else {
                place(child, x, SEPARATOR_INSET);
                resize(child, SEPARATOR_THICKNESS, h - 2 * SEPARATOR_INSET);
                x += SEPARATOR_THICKNESS;
            }
            break;
        case KIND_CONTAINER:
            place(child, x, (h - heightOf(child)) / 2 + y);
            x += widthOf(child);
            break;
        case KIND_SCROLLING: {
            auto* strip = static_cast<cOverlayControlDockScrollingContainer*>(child);
            // The index counts hidden children too, so a strip behind a hidden first child is not
            // at the start. A strip that is the only child counts as the start.
            strip->setPositionMode(index == 0      ? cOverlayControlDockScrollingContainer::POSITION_START
                                   : index == last ? cOverlayControlDockScrollingContainer::POSITION_END
                                                   : cOverlayControlDockScrollingContainer::POSITION_MIDDLE);
            // The strip gets the row's full height before its children are placed, because the
            // nested call centres them in that height.
            strip->getRectangle()->setBounds(x, 0, widthOf(child), h);
            // No end gaps here: the strip's children start at 0 and its scroll offset supplies the
            // padding.
            placeControls(strip, false);
            x += widthOf(child);
            break;
        }
        case KIND_VERTICAL:
            place(child, x + (slot - widthOf(child)) / 2, (h - heightOf(child)) / 2 + y);
            placeControls(static_cast<cOverlayControlContainer*>(child), false);
            x += widthOf(child);
            break;
        case KIND_PLAIN:
            if (vertical) {
                place(child, x + (slot - widthOf(child)) / 2, y);
                y += heightOf(child);
            } else {
                // Centres the control in its slot and in the row: 40 x 48 in a 60 wide slot and a
                // 64 high row sits 10 to the right and 8 down. x then advances by the whole slot,
                // which keeps the buttons evenly spaced.
                place(child, x + (slot - widthOf(child)) / 2, (h - heightOf(child)) / 2 + y);
                x += slot;
            }
            break;
        default:
            break;
        }
    });
}

void cOverlayControlDockLayout::layoutDock(cOverlayControlDock* dock)
{
    if (dock == nullptr)
        return;
    computeSizes(dock);
    // Edges are on to match computeSizes(), which includes the end gaps in the dock's length.
    placeControls(dock, true);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cOverlayControlDockLayout, ZEB_NO_FACTORY, zebCore::cObject)
