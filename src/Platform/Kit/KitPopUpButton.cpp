/*
 * Keeps a list of titles with at most one selected, draws the selected one in a bezel, and turns
 * mouse, key and wheel input into choices. The cell owns the titles and the selection, and the
 * button forwards to it. Arrows, typed letters and the wheel go through choose, which sends the
 * action just for a change of item. A press or Space goes to the button's popUp instead, which
 * builds a menu from the titles, waits for it and then selects and sends by itself. Selections
 * made by program change the cell without sending an action.
 */
#include "Platform/Kit/KitPopUpButton.h"

#include <algorithm>
#include <cwctype>

#include "Platform/Kit/KitControlDrawing.h"
#include "Platform/Kit/KitEvent.h"
#include "Platform/Kit/KitInput.h"
#include "Platform/Kit/KitMenu.h"
#include "Platform/Kit/KitMetrics.h"
#include "Platform/Kit/KitTextLayout.h"
#include "Platform/Kit/KitTheme.h"

namespace zebPlatform {

namespace {

// Lowers each UTF-16 unit by itself, so the length stays the same and a prefix of a title is still
// a prefix once both are folded. Typed text and titles must both pass through here before they are
// compared.
std::u16string folded(const std::u16string& text)
{
    std::u16string out = text;
    for (char16_t& c : out)
        c = static_cast<char16_t>(std::towlower(static_cast<wint_t>(c)));
    return out;
}

} // namespace

// --- KitPopUpButtonCell ----------------------------------------------------------------------

KitPopUpButtonCell::KitPopUpButtonCell() = default;

// The range check lets drawing and titleOfSelectedItem pass the selection straight in: -1, for no
// selection, gives an empty title.
std::string KitPopUpButtonCell::itemTitleAtIndex(int index) const
{
    return index >= 0 && index < numberOfItems() ? mItems[static_cast<std::size_t>(index)] : std::string();
}

void KitPopUpButtonCell::addItemWithTitle(const std::string& title)
{
    insertItemWithTitle(title, numberOfItems());
}

void KitPopUpButtonCell::insertItemWithTitle(const std::string& title, int index)
{
    if (index < 0 || index > numberOfItems())
        return;
    // The selection has to follow its title: with item 1 selected, an insertion at 1 moves the
    // selection to 2, one at 2 leaves it. If nothing is selected in a list that has items, -1
    // stays as it is.
    mItems.insert(mItems.begin() + index, title);
    // The first item shows until another is chosen.
    if (mItems.size() == 1)
        mSelected = 0;
    else if (mSelected >= index)
        ++mSelected;
    changed();
}

void KitPopUpButtonCell::removeItemAtIndex(int index)
{
    if (index < 0 || index >= numberOfItems())
        return;
    mItems.erase(mItems.begin() + index);
    // Removing an item before the selected one shifts the selection down (3 becomes 2 when item 1
    // goes). Removing the selected item itself leaves nothing selected; no neighbour takes its
    // place.
    if (mSelected > index)
        --mSelected;
    else if (mSelected == index)
        mSelected = -1;
    changed();
}

void KitPopUpButtonCell::removeAllItems()
{
    mItems.clear();
    mSelected = -1;
    changed();
}

void KitPopUpButtonCell::selectItemAtIndex(int index)
{
    if (index < -1 || index >= numberOfItems() || index == mSelected)
        return;
    mSelected = index;
    changed();
}

// Measures for the widest title, not the selected one, so the size does not depend on the choice.
// The width starts at -1 so that even a title of width 0 is taken; an empty list is measured with
// an empty title.
KitSize KitPopUpButtonCell::cellSize() const
{
    std::string widest;
    double width = -1;
    for (const std::string& title : mItems) {
        const double w = KitMetrics::textSize(title, font()).width;
        if (w > width) {
            width = w;
            widest = title;
        }
    }
    return KitMetrics::popUpButtonCellSize(widest, font());
}

// Drawing and popUp both use this rectangle, so the list opens at the edge of the bezel that is
// seen. A frame smaller than the insets gives a size of 0, not a negative one.
KitRect KitPopUpButtonCell::bezelRectForFrame(const KitRect& frame) const
{
    const double l = KitMetrics::POP_UP_INSET_LEFT, r = KitMetrics::POP_UP_INSET_RIGHT;
    const double b = KitMetrics::POP_UP_INSET_BOTTOM, t = KitMetrics::POP_UP_INSET_TOP;
    return {frame.minX() + l, frame.minY() + b, std::max(0.0, frame.size.width - l - r),
            std::max(0.0, frame.size.height - b - t)};
}

void KitPopUpButtonCell::drawWithFrame(KitGraphics& graphics, const KitRect& frame, KitControl& view)
{
    const KitTheme& theme = KitTheme::current();
    const KitRect bezel = bezelRectForFrame(frame);
    const double radius = KitMetrics::CORNER_RADIUS;
    // The order of the tests ranks the states: disabled hides pressed, and pressed hides hovered.
    KitColor face = theme.controlFace;
    if (!isEnabled())
        face = theme.disabled(face);
    else if (isHighlighted())
        face = theme.pressedFace();
    else if (isHovered())
        face = theme.hoverFace();
    KitControlDrawing::fillRoundedRect(graphics, bezel, radius, face);
    KitControlDrawing::strokeRoundedRect(graphics, bezel, radius,
                                         isEnabled() ? theme.controlBorder : theme.disabled(theme.controlBorder), 1);
    // Inside the bezel: the frame leaves no room at the left.
    if (view.showsFocus())
        KitControlDrawing::insetFocusRing(graphics, bezel, radius, theme);
    const KitColor ink = isEnabled() ? theme.text : theme.disabledText;
    const double pad = KitMetrics::POP_UP_PADDING;
    const double arrow = KitMetrics::POP_UP_ARROW_WIDTH;
    // Room for the arrow is taken off the right of the title. If the padding were 8 and the arrow
    // 10 wide, a bezel of 100 would give the title 8 to 82 and centre the arrow at 91.
    const KitRect titleBox{bezel.minX() + pad, bezel.minY(), std::max(0.0, bezel.size.width - 2 * pad - arrow),
                           bezel.size.height};
    KitControlDrawing::drawTitle(graphics, itemTitleAtIndex(mSelected), titleBox, font(), ink,
                                 KitControlDrawing::Alignment::LEFT);
    // The desktop's arrow of a list that drops down, where the double arrow's room is.
    const double cx = bezel.maxX() - pad / 2 - arrow / 2;
    const double cy = bezel.minY() + bezel.size.height / 2;
    KitControlDrawing::dropDownArrow(graphics, {cx, cy}, ink);
}

// The path for choices that the user steps or types to. An index outside the items is dropped, so
// callers may pass the selection plus or minus one without checking the ends. The selection
// changes before the action goes out, so its receiver reads the new item.
void KitPopUpButtonCell::choose(int index, KitControl& view)
{
    if (index < 0 || index >= numberOfItems() || index == mSelected)
        return;
    selectItemAtIndex(index);
    view.sendAction();
}

void KitPopUpButtonCell::trackMouseDown(KitPoint, KitControl& view)
{
    // popUp returns after the list has closed, so the button looks pressed for as long as the list
    // is open.
    setHighlighted(true);
    if (auto* button = dynamic_cast<KitPopUpButton*>(&view))
        button->popUp();
    setHighlighted(false);
}

void KitPopUpButtonCell::trackMouseUp(KitPoint, KitControl&)
{
    setHighlighted(false);
}

bool KitPopUpButtonCell::trackKeyDown(const KitEvent& event, KitControl& view)
{
    // Keys with Command or Control are left unhandled, and the text typed so far stays as it was.
    if (event.characters.empty() || (event.modifierFlags & (KitModifier::COMMAND | KitModifier::CONTROL)) != 0)
        return false;
    const char16_t c = event.characters.front();
    // Opening the list or stepping ends the typed title, so the next letter starts a new one. As
    // Space opens the list, typing cannot go on past a space in a title.
    if (c == u' ' || c == KitFunctionKey::UP_ARROW || c == KitFunctionKey::DOWN_ARROW)
        mTyped.clear();
    if (c == u' ') {
        if (auto* button = dynamic_cast<KitPopUpButton*>(&view))
            button->popUp();
        return true;
    }
    if (c == KitFunctionKey::UP_ARROW || c == KitFunctionKey::DOWN_ARROW) {
        choose(mSelected + (c == KitFunctionKey::UP_ARROW ? -1 : 1), view);
        return true;
    }
    if (c < 0x20 || c == 0x7F || (c >= 0xF700 && c <= 0xF8FF))
        return false;
    // The time runs from the latest letter, not the first. With "Bar" and "Bold", "b" chooses
    // "Bar" and an "o" half a second later makes "bo" and chooses "Bold"; after 1.5 seconds the
    // "o" would stand alone.
    if (mTypedAt < 0 || event.timestamp - mTypedAt > KitPopUpButton::TYPE_SELECT_INTERVAL)
        mTyped.clear();
    mTypedAt = event.timestamp;
    mTyped += folded(event.characters);
    // The first match in list order wins, also among equal titles. Without a match the selection
    // stays, the typed text is kept and the key still counts as handled.
    for (int i = 0; i < numberOfItems(); ++i)
        if (folded(utf16From(mItems[static_cast<std::size_t>(i)])).rfind(mTyped, 0) == 0) {
            choose(i, view);
            break;
        }
    return true;
}

bool KitPopUpButtonCell::trackScrollWheel(const KitEvent& event, KitControl& view)
{
    // A sideways turn is the views around's.
    if (event.deltaY == 0)
        return false;
    mTyped.clear();
    // With nothing selected (-1), a turn either way chooses item 0. At the last item the index
    // runs one past the end and choose drops it.
    choose(event.deltaY > 0 ? std::max(0, mSelected - 1) : mSelected + 1, view);
    return true;
}

// --- KitPopUpButton --------------------------------------------------------------------------

KitPopUpButton::KitPopUpButton(const KitRect& frame, bool pullsDown)
    : KitControl(frame, std::make_shared<KitPopUpButtonCell>())
    , mPullsDown(pullsDown)
{
}

// The cast is unchecked and relies on the cell being the KitPopUpButtonCell that the constructor
// made. The pointer does not own the cell.
KitPopUpButtonCell* KitPopUpButton::popUpCell() const
{
    return static_cast<KitPopUpButtonCell*>(cell());
}

void KitPopUpButton::popUp()
{
    if (!isEnabled() || numberOfItems() == 0)
        return;
    // The program goes on running while the list is open and could let go of the button; this
    // reference keeps it alive until the action has been sent.
    std::shared_ptr<KitView> keep = shared_from_this();
    // The choice is sent after the list has closed: the pointer's moves wait until then too.
    const KitInput::PointerMovesHeld held;
    auto menu = std::make_shared<KitMenu>();
    int chosen = -1;
    // Each action stores its own index, copied, in the local variable, held by reference. They
    // must therefore run before this method returns.
    for (int i = 0; i < numberOfItems(); ++i)
        menu->addItem(itemTitleAtIndex(i))->action = [&chosen, i](KitMenuItem&) { chosen = i; };
    const int selected = indexOfSelectedItem();
    KitMenuItem* positioned = selected >= 0 ? menu->items()[static_cast<std::size_t>(selected)].get() : nullptr;
    const KitRect bezel = popUpCell()->bezelRectForFrame(bounds());
    // The index chosen is one of the items shown: items changed meanwhile make it another's.
    const std::vector<std::string> shown = popUpCell()->itemTitles();
    if (!KitMenu::popUpMenu(menu, positioned, {bezel.minX(), bezel.maxY()}, this) ||
        popUpCell()->itemTitles() != shown)
        return;
    // Unlike choose, this sends the action even when the item picked was already selected.
    selectItemAtIndex(chosen);
    sendAction();
}

} // namespace zebPlatform
