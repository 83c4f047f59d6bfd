/*
 * Edits one line of text held as UTF-16 units, with a selection between an anchor and a caret and,
 * separately, the text an input method is composing. A key is first turned into a command, which
 * the client may take before the editor performs it; other keys end up in replaceSelection, the
 * path that typing, pasting and deleting share. Changes of text, selection or font drop the cached
 * layout, which is built again when next measured or drawn. Caret placement, hit testing and
 * drawing share that layout and one text origin, so they agree on where each unit lies.
 */
#include "Platform/Kit/KitFieldEditor.h"

#include <algorithm>
#include <cmath>

#include "Platform/Kit/KitMetrics.h"
#include "Platform/Kit/KitPasteboard.h"
#include "Platform/Kit/KitTextField.h"
#include "Platform/Kit/KitTheme.h"
#include "Platform/Kit/KitWindow.h"

namespace zebPlatform {

KitFieldEditorClient::~KitFieldEditorClient() = default;

namespace {

// AppKit's function-key characters.
constexpr char16_t UP = 0xF700;
constexpr char16_t DOWN = 0xF701;
constexpr char16_t LEFT = 0xF702;
constexpr char16_t RIGHT = 0xF703;
constexpr char16_t DELETE_FORWARD = 0xF728;
constexpr char16_t HOME = 0xF729;
constexpr char16_t END = 0xF72B;
constexpr char16_t PAGE_UP = 0xF72C;
constexpr char16_t PAGE_DOWN = 0xF72D;

// The command a key stands for, or false for a key that types (or that the editor leaves).
bool commandOf(char16_t c, std::uint64_t modifiers, KitTextCommand& command)
{
    // The modifiers choose among variants of one key: Command wins over Option for the left and
    // right arrows, and Shift picks the selecting variant.
    const bool shift = (modifiers & KitModifier::SHIFT) != 0;
    const bool option = (modifiers & KitModifier::OPTION) != 0;
    const bool commandKey = (modifiers & KitModifier::COMMAND) != 0;
    auto pick = [&](KitTextCommand plain, KitTextCommand selecting) {
        command = shift ? selecting : plain;
        return true;
    };
    using C = KitTextCommand;
    switch (c) {
    case LEFT:
        if (commandKey)
            return pick(C::MOVE_TO_BEGINNING_OF_LINE, C::MOVE_TO_BEGINNING_OF_LINE_AND_MODIFY_SELECTION);
        return option ? pick(C::MOVE_WORD_LEFT, C::MOVE_WORD_LEFT_AND_MODIFY_SELECTION)
                      : pick(C::MOVE_LEFT, C::MOVE_LEFT_AND_MODIFY_SELECTION);
    case RIGHT:
        if (commandKey)
            return pick(C::MOVE_TO_END_OF_LINE, C::MOVE_TO_END_OF_LINE_AND_MODIFY_SELECTION);
        return option ? pick(C::MOVE_WORD_RIGHT, C::MOVE_WORD_RIGHT_AND_MODIFY_SELECTION)
                      : pick(C::MOVE_RIGHT, C::MOVE_RIGHT_AND_MODIFY_SELECTION);
    // With a single line there is nowhere to go up or down, so the vertical keys act as jumps to
    // the ends of the text.
    case UP:
    case PAGE_UP:
    case HOME: return pick(C::MOVE_TO_BEGINNING_OF_LINE, C::MOVE_TO_BEGINNING_OF_LINE_AND_MODIFY_SELECTION);
    case DOWN:
    case PAGE_DOWN:
    case END: return pick(C::MOVE_TO_END_OF_LINE, C::MOVE_TO_END_OF_LINE_AND_MODIFY_SELECTION);
    // Both the delete and the backspace character delete backwards; Command reaches to the start
    // of the text, Option over a word.
    case 0x7F:
    case 0x08:
        command = commandKey ? C::DELETE_TO_BEGINNING_OF_LINE : (option ? C::DELETE_WORD_BACKWARD : C::DELETE_BACKWARD);
        return true;
    case DELETE_FORWARD: command = option ? C::DELETE_WORD_FORWARD : C::DELETE_FORWARD; return true;
    case u'\r':
    case u'\n':
    case 0x03: command = C::INSERT_NEWLINE; return true;
    case 0x1B: command = C::CANCEL_OPERATION; return true;
    case u'\t': command = C::INSERT_TAB; return true;
    case 0x19: command = C::INSERT_BACKTAB; return true;
    // The command stays unassigned here, so a caller may read it only after a true result.
    default: return false;
    }
}

// Decides two things: whether performCommand leaves the anchor in place, and whether moved starts
// from the caret instead of collapsing the selection.
bool isSelecting(KitTextCommand command)
{
    using C = KitTextCommand;
    return command == C::MOVE_LEFT_AND_MODIFY_SELECTION || command == C::MOVE_RIGHT_AND_MODIFY_SELECTION ||
           command == C::MOVE_WORD_LEFT_AND_MODIFY_SELECTION || command == C::MOVE_WORD_RIGHT_AND_MODIFY_SELECTION ||
           command == C::MOVE_TO_BEGINNING_OF_LINE_AND_MODIFY_SELECTION ||
           command == C::MOVE_TO_END_OF_LINE_AND_MODIFY_SELECTION;
}

// Pasted line breaks become spaces: the editor shows one line.
std::u16string oneLine(std::u16string text)
{
    std::u16string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The carriage return of a CR LF pair is dropped and its line feed becomes the space, so
        // "a\r\nb" gives "a b" with one space, not two.
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue;
        out.push_back(text[i] == u'\r' || text[i] == u'\n' ? u' ' : text[i]);
    }
    return out;
}

} // namespace

// Starting values for the look; the setters replace them when the editor is lent to a field.
KitFieldEditor::KitFieldEditor()
    : mFont(KitMetrics::controlFont())
    , mTextColor(KitTheme::current().text)
{
}

KitFieldEditor::~KitFieldEditor() = default;

// Discards a composition in progress as well, since its place was tied to the old text's
// selection.
void KitFieldEditor::setString(const std::u16string& text)
{
    mText = text;
    mMarked.clear();
    mAnchor = mCaret = static_cast<int>(mText.size());
    changed();
    scrollToCaret();
}

// The caret may lie on either side of the anchor: anchor 5 and caret 2 give location 2, length 3.
KitTextRange KitFieldEditor::selectedRange() const
{
    return {std::min(mAnchor, mCaret), std::abs(mCaret - mAnchor)};
}

void KitFieldEditor::setSelectedRange(KitTextRange range)
{
    const int length = static_cast<int>(mText.size());
    const int start = std::clamp(range.location, 0, length);
    // The end is computed from the requested location, not the clamped start. With 5 units of
    // text, {3, 10} selects 3 to 5, and {-2, 4} selects 0 to 2. A negative length counts as zero.
    select(start, std::clamp(range.location + std::max(0, range.length), start, length));
}

void KitFieldEditor::setFont(const KitFont& font)
{
    if (font == mFont)
        return;
    mFont = font;
    changed();
}

// Moves both ends without telling the client, as the text itself is the same. The layout must be
// dropped before scrollToCaret, which measures with a fresh one.
void KitFieldEditor::select(int anchor, int caret)
{
    const int length = static_cast<int>(mText.size());
    mAnchor = std::clamp(anchor, 0, length);
    mCaret = std::clamp(caret, 0, length);
    changed();
    scrollToCaret();
}

// Destroys the cached layout, so a reference obtained from layout() must not be used after this
// call.
void KitFieldEditor::changed()
{
    mLayout.reset();
    setNeedsDisplay(true);
}

// The client is called last, when text, selection and scroll already agree, because it may read
// the editor from its callback.
void KitFieldEditor::textChanged()
{
    changed();
    scrollToCaret();
    if (mClient != nullptr)
        mClient->textDidChange();
}

std::u16string KitFieldEditor::shownText() const
{
    if (mMarked.empty())
        return mText;
    // The composition is laid over the selection in a copy; mText keeps the selected units until
    // text is really inserted. "hello" with {1, 3} selected and "XY" composed shows as "hXYo".
    const KitTextRange range = selectedRange();
    std::u16string shown = mText;
    shown.replace(static_cast<std::size_t>(range.location), static_cast<std::size_t>(range.length), mMarked);
    return shown;
}

// Built on demand and kept until changed() drops it, so several measurements between two changes
// cost one layout.
const KitTextLayout& KitFieldEditor::layout() const
{
    if (!mLayout)
        mLayout = std::make_unique<KitTextLayout>(shownText(), mFont);
    return *mLayout;
}

double KitFieldEditor::textOrigin(const KitTextLayout& shown) const
{
    // One point is held back so that the 1-point caret still fits after the last character.
    const double room = frame().size.width - 1;
    const double width = shown.size().width;
    // Text wider than the room ignores the alignment and follows the scroll offset. When it fits,
    // a room of 100 and a width of 40 give an origin of 60 for right and 30 for centred.
    if (width > room)
        return -mScroll;
    if (mAlignment == KitTextAlignment::RIGHT)
        return room - width;
    if (mAlignment == KitTextAlignment::CENTER)
        return std::round((room - width) / 2);
    return 0;
}

void KitFieldEditor::scrollToCaret()
{
    const KitTextLayout& shown = layout();
    const double room = frame().size.width - 1;
    const double width = shown.size().width;
    // Text that fits needs no scrolling, and an editor without usable width has no room to scroll
    // in. Past this point width exceeds room, which keeps the bounds of the clamp below in order.
    if (width <= room || room <= 0) {
        mScroll = 0;
        return;
    }
    // The layout holds the shown text, so while composing the caret is the selection's start plus
    // the cursor within the composed text.
    const int caretShown = mMarked.empty() ? mCaret : selectedRange().location + mMarkedCursor;
    const double x = shown.xOfIndex(caretShown);
    // Scrolls just far enough to bring the caret to the nearer edge. With a room of 100, a caret
    // at 180 moves the scroll from 0 to 80; a caret then at 50 moves it back to 50.
    if (x - mScroll > room)
        mScroll = x - room;
    if (x - mScroll < 0)
        mScroll = x;
    // Stops blank space from opening after the text when it has become shorter.
    mScroll = std::clamp(mScroll, 0.0, width - room);
}

// The index counts units of the shown text, which differs from mText during a composition.
double KitFieldEditor::xOfIndex(int index) const
{
    const KitTextLayout& shown = layout();
    return textOrigin(shown) + shown.xOfIndex(index);
}

int KitFieldEditor::indexAtPoint(KitPoint point) const
{
    const KitTextLayout& shown = layout();
    return shown.indexAtX(point.x - textOrigin(shown));
}

// The single place where user edits alter mText. Replacing {1, 3} of "hello" by "a" gives "hao"
// with the caret at 2; an empty text simply deletes the selection, and an empty selection makes it
// an insertion.
bool KitFieldEditor::replaceSelection(const std::u16string& text)
{
    if (!mEditable)
        return false;
    mMarked.clear();
    const KitTextRange range = selectedRange();
    mText.replace(static_cast<std::size_t>(range.location), static_cast<std::size_t>(range.length), text);
    mAnchor = mCaret = range.location + static_cast<int>(text.size());
    textChanged();
    return true;
}

void KitFieldEditor::cut()
{
    if (!mEditable || selectedRange().length == 0)
        return;
    // Must come before the replacement, which removes the selection that copy reads.
    copy();
    replaceSelection(u"");
}

void KitFieldEditor::copy()
{
    const KitTextRange range = selectedRange();
    // Without a selection the pasteboard keeps what it holds.
    if (range.length == 0)
        return;
    KitPasteboard::general().setString(
        utf8From(mText.substr(static_cast<std::size_t>(range.location), static_cast<std::size_t>(range.length))));
}

void KitFieldEditor::paste()
{
    std::string text;
    if (!mEditable || !KitPasteboard::general().readString(text))
        return;
    replaceSelection(oneLine(utf16From(text)));
}

void KitFieldEditor::selectAll()
{
    select(0, static_cast<int>(mText.size()));
}

bool KitFieldEditor::validateEditAction(KitEditAction action)
{
    // Mirrors the conditions the actions test for themselves, so performing a disabled action
    // changes nothing.
    const bool selection = selectedRange().length > 0;
    switch (action) {
    case KitEditAction::COPY: return selection;
    case KitEditAction::CUT:
    case KitEditAction::DELETE: return mEditable && selection;
    case KitEditAction::PASTE: return mEditable && KitPasteboard::general().hasType(KitPasteboardType::STRING);
    case KitEditAction::SELECT_ALL: return !mText.empty();
    }
    return false;
}

void KitFieldEditor::performEditAction(KitEditAction action)
{
    // An edit calls the client, which might release the editor; this reference keeps it alive
    // until the action returns. It requires the editor to be owned by a shared_ptr.
    std::shared_ptr<KitView> keep = shared_from_this();
    switch (action) {
    case KitEditAction::COPY: copy(); break;
    case KitEditAction::CUT: cut(); break;
    case KitEditAction::PASTE: paste(); break;
    case KitEditAction::SELECT_ALL: selectAll(); break;
    case KitEditAction::DELETE:
        if (mEditable && selectedRange().length > 0)
            replaceSelection(u"");
        break;
    }
}

void KitFieldEditor::doCommand(KitTextCommand command)
{
    if (mClient != nullptr && mClient->textShouldDoCommand(*this, command))
        return;
    performCommand(command);
}

int KitFieldEditor::moved(KitTextCommand command) const
{
    using C = KitTextCommand;
    const KitTextLayout& text = layout();
    const KitTextRange range = selectedRange();
    // A plain move with a selection lands on the selection's edge instead of stepping from the
    // caret: with 2 to 5 selected, left goes to 2 and right to 5. Word moves start from that edge
    // and then go on by a word.
    const bool collapse = range.length > 0 && !isSelecting(command);
    switch (command) {
    case C::MOVE_LEFT: return collapse ? range.location : text.previousCaretIndex(mCaret);
    case C::MOVE_RIGHT: return collapse ? range.end() : text.nextCaretIndex(mCaret);
    case C::MOVE_WORD_LEFT: return text.previousWordStart(collapse ? range.location : mCaret);
    case C::MOVE_WORD_RIGHT: return text.nextWordEnd(collapse ? range.end() : mCaret);
    case C::MOVE_LEFT_AND_MODIFY_SELECTION: return text.previousCaretIndex(mCaret);
    case C::MOVE_RIGHT_AND_MODIFY_SELECTION: return text.nextCaretIndex(mCaret);
    case C::MOVE_WORD_LEFT_AND_MODIFY_SELECTION: return text.previousWordStart(mCaret);
    case C::MOVE_WORD_RIGHT_AND_MODIFY_SELECTION: return text.nextWordEnd(mCaret);
    case C::MOVE_TO_BEGINNING_OF_LINE:
    case C::MOVE_TO_BEGINNING_OF_LINE_AND_MODIFY_SELECTION: return 0;
    case C::MOVE_TO_END_OF_LINE:
    case C::MOVE_TO_END_OF_LINE_AND_MODIFY_SELECTION: return static_cast<int>(mText.size());
    default: return mCaret;
    }
}

void KitFieldEditor::performCommand(KitTextCommand command)
{
    using C = KitTextCommand;
    // Keys end a composition the input method left behind.
    if (!mMarked.empty())
        unmarkText();
    // Fetched after unmarkText, which drops the layout; a reference taken earlier would dangle.
    const KitTextLayout& text = layout();
    switch (command) {
    case C::INSERT_NEWLINE:
        if (mClient != nullptr)
            mClient->insertNewline();
        return;
    // These do nothing here; they have an effect only through a client that takes them in
    // textShouldDoCommand.
    case C::CANCEL_OPERATION:
    case C::INSERT_TAB:
    case C::INSERT_BACKTAB: return;
    case C::DELETE_BACKWARD:
    case C::DELETE_FORWARD:
    case C::DELETE_WORD_BACKWARD:
    case C::DELETE_WORD_FORWARD:
    case C::DELETE_TO_BEGINNING_OF_LINE: {
        // With no selection, the anchor is moved to the far end of what is to be deleted, and the
        // shared replacement removes it. In "cab" with the caret at 3 and the previous index 2,
        // the selection becomes {2, 1} and "ca" remains.
        if (selectedRange().length == 0) {
            int from = mCaret;
            if (command == C::DELETE_BACKWARD)
                from = text.previousCaretIndex(mCaret);
            else if (command == C::DELETE_FORWARD)
                from = text.nextCaretIndex(mCaret);
            else if (command == C::DELETE_WORD_BACKWARD)
                from = text.previousWordStart(mCaret);
            else if (command == C::DELETE_WORD_FORWARD)
                from = text.nextWordEnd(mCaret);
            else
                from = 0;
            // There is nothing to delete, such as deleting to the beginning with the caret at 0,
            // so the client hears of no change.
            if (from == mCaret)
                return;
            mAnchor = from;
        }
        replaceSelection(u"");
        return;
    }
    default: break;
    }
    const int caret = moved(command);
    // A selecting move keeps the anchor and extends to the new caret; a plain one puts both at the
    // same index.
    select(isSelecting(command) ? mAnchor : caret, caret);
}

// Commits input-method text: the replacement also clears the composition, so the composed and the
// final text never appear together.
void KitFieldEditor::insertText(const std::u16string& text)
{
    replaceSelection(text);
}

// Leaves mText and the client alone, since composed text is provisional. The cursor counts units
// within the composed text, and an empty text ends the composition.
void KitFieldEditor::setMarkedText(const std::u16string& text, int cursor)
{
    if (!mEditable)
        return;
    mMarked = text;
    mMarkedCursor = std::clamp(cursor, 0, static_cast<int>(text.size()));
    changed();
    scrollToCaret();
}

// Drops the composed text rather than inserting it; the selection it covered shows again.
void KitFieldEditor::unmarkText()
{
    if (mMarked.empty())
        return;
    mMarked.clear();
    changed();
    scrollToCaret();
}

KitRect KitFieldEditor::firstRectForCaret() const
{
    const int caretShown = mMarked.empty() ? mCaret : selectedRange().location + mMarkedCursor;
    // A null view stands for the window's coordinates, the same convention the mouse handlers use
    // for event locations.
    const KitPoint bottom = convertPointToView({xOfIndex(caretShown), 0}, nullptr);
    return {bottom.x, bottom.y, 1, frame().size.height};
}

bool KitFieldEditor::isFocused() const
{
    return window() != nullptr && window()->isKeyWindow() && window()->firstResponder() == this;
}

bool KitFieldEditor::becomeFirstResponder()
{
    setNeedsDisplay(true);
    return true;
}

bool KitFieldEditor::resignFirstResponder()
{
    mMarked.clear();
    if (mClient != nullptr)
        mClient->textDidEndEditing();
    setNeedsDisplay(true);
    return true;
}

void KitFieldEditor::drawRect(KitGraphics& graphics, const KitRect&)
{
    const KitTheme& theme = KitTheme::current();
    const KitTextLayout& shown = layout();
    const double origin = textOrigin(shown);
    const double lineHeight = shown.size().height;
    // With y up this is the upper edge of a vertically centred line: a height of 22 and a line of
    // 16 give 19, so the line spans 3 to 19.
    const double top = std::round((bounds().size.height + lineHeight) / 2);
    const bool focused = isFocused();
    const KitTextRange range = selectedRange();
    KitRect selection;
    // While composing, the selected units are hidden behind the composed text and their indices do
    // not match the layout, so no highlight is drawn.
    if (mMarked.empty() && range.length > 0) {
        const double from = origin + shown.xOfIndex(range.location);
        const double to = origin + shown.xOfIndex(range.end());
        selection = {from, top - lineHeight, to - from, lineHeight};
        graphics.setFillColor(focused ? theme.selectionBackground : theme.unfocusedSelectionBackground);
        graphics.fillRect(selection);
    }
    const int markedStart = range.location;
    // Start and end are equal without a composition, which leaves the marked range empty.
    const int markedEnd = mMarked.empty() ? range.location : range.location + static_cast<int>(mMarked.size());
    shown.drawLine(graphics, {origin, top}, mTextColor, markedStart, markedEnd);
    if (!selection.isEmpty()) {
        // The selected text again, in the selection's own colour.
        graphics.saveState();
        // The clip limits the second drawing to the highlight, so letters are recoloured without
        // measuring the selected part apart; restoring the state lifts it for the caret.
        graphics.clipToRect(selection);
        shown.drawLine(graphics, {origin, top}, focused ? theme.selectionText : theme.unfocusedSelectionText);
        graphics.restoreState();
    }
    // The caret gives way to a highlighted selection but stays visible during a composition,
    // whatever the selection underneath.
    if (focused && (range.length == 0 || !mMarked.empty())) {
        const int caretShown = mMarked.empty() ? mCaret : range.location + mMarkedCursor;
        const double x = std::floor(origin + shown.xOfIndex(caretShown));
        graphics.setFillColor(mTextColor);
        graphics.fillRect({std::max(0.0, x), top - lineHeight, 1, lineHeight});
    }
}

void KitFieldEditor::mouseDown(const KitEvent& event)
{
    // Comes before hit testing: afterwards the shown text equals mText, so the index found is
    // valid in it.
    unmarkText();
    const KitPoint p = convertPointFromView(event.locationInWindow, nullptr);
    const int index = indexAtPoint(p);
    // Further clicks beyond the third still select everything, and a count of 0 acts as a single
    // click.
    mGranularity = std::clamp(event.clickCount, 1, 3);
    if (mGranularity == 3) {
        mPressed = {0, static_cast<int>(mText.size())};
    } else if (mGranularity == 2) {
        const auto word = layout().wordRange(index);
        // The word comes as start and end, the range needs a length: 4 and 9 become {4, 5}.
        mPressed = {word.first, word.second - word.first};
    } else if ((event.modifierFlags & KitModifier::SHIFT) != 0) {
        select(mAnchor, index);
        // An empty range at the old anchor lets a following drag go on extending from there.
        mPressed = {mAnchor, 0};
        return;
    } else {
        mPressed = {index, 0};
    }
    select(mPressed.location, mPressed.end());
}

void KitFieldEditor::mouseDragged(const KitEvent& event)
{
    const int index = indexAtPoint(convertPointFromView(event.locationInWindow, nullptr));
    // The whole text is already selected, so a drag has nothing to add.
    if (mGranularity == 3)
        return;
    if (mGranularity == 1) {
        select(mPressed.location, index);
        return;
    }
    // By words: the word pressed stays selected, the selection grows to the word dragged to.
    const auto word = layout().wordRange(index);
    // The anchor switches sides so that the pressed word stays covered. With 4 to 7 pressed,
    // dragging left onto a word at 0 to 3 selects from 7 to 0; dragging right onto 8 to 13 selects
    // from 4 to 13.
    if (index < mPressed.location)
        select(mPressed.end(), word.first);
    else
        select(mPressed.location, std::max(word.second, mPressed.end()));
}

// The presses and drags have already set the selection, so the release has nothing left to do.
void KitFieldEditor::mouseUp(const KitEvent&) {}

void KitFieldEditor::keyDown(const KitEvent& event)
{
    // Commands and typing call the client, which might release the editor while this method still
    // runs.
    std::shared_ptr<KitView> keep = shared_from_this();
    if (event.characters.empty()) {
        KitView::keyDown(event);
        return;
    }
    // The first unit decides what the key means; if it types, all of the event's characters are
    // inserted.
    const char16_t c = event.characters.front();
    const std::uint64_t modifiers = event.modifierFlags;
    KitTextCommand command;
    if (commandOf(c, modifiers, command)) {
        doCommand(command);
        return;
    }
    // Reached after commandOf, so Command with an arrow or delete key has already been handled as
    // a command.
    if ((modifiers & KitModifier::COMMAND) != 0) {
        // The edit keys, when no menu took them first.
        switch (c) {
        case u'a':
        case u'A': selectAll(); return;
        case u'c':
        case u'C': copy(); return;
        case u'x':
        case u'X': cut(); return;
        case u'v':
        case u'V': paste(); return;
        default: KitView::keyDown(event); return;
        }
    }
    // Other function keys and control characters type nothing.
    if (c < 0x20 || (c >= 0xF700 && c <= 0xF8FF) || (modifiers & KitModifier::CONTROL) != 0) {
        KitView::keyDown(event);
        return;
    }
    // A text that is not editable refuses the characters, and the key goes on to the base class.
    if (!replaceSelection(event.characters))
        KitView::keyDown(event);
}

} // namespace zebPlatform
