/*
 * Draws text fields and search fields and runs their editing through a field editor borrowed from
 * the window. A field passes its settings to its cell, which draws the frame and text and holds
 * the editor while it is lent; a cell that holds one is what counts as being edited. Starting to
 * edit fills the editor from the cell, adds it to the field as a subview and makes it first
 * responder. Changes are copied back into the cell as they come, and a regular end takes the last
 * text, gives the editor up and then tells the delegate. The search field adds a magnifier and a
 * clear button around the same text line.
 */
#include "Platform/Kit/KitTextField.h"

#include <algorithm>
#include <cmath>

#include "Platform/Kit/KitControlDrawing.h"
#include "Platform/Kit/KitMetrics.h"
#include "Platform/Kit/KitTheme.h"
#include "Platform/Kit/KitWindow.h"

namespace zebPlatform {

namespace {

// Around the text of a framed field: the frame's line and the padding.
double fieldMargin()
{
    return 1 + KitMetrics::TEXT_FIELD_PADDING;
}

} // namespace

// --- KitTextFieldCell ------------------------------------------------------------------------

KitTextFieldCell::KitTextFieldCell() = default;

KitTextFieldCell::~KitTextFieldCell() = default;

void KitTextFieldCell::setEditable(bool editable)
{
    mEditable = editable;
    if (mEditor)
        mEditor->setEditable(editable);
    changed();
}

void KitTextFieldCell::setSelectable(bool selectable)
{
    mSelectable = selectable;
    changed();
}

void KitTextFieldCell::setBezeled(bool bezeled)
{
    mBezeled = bezeled;
    changed();
}

void KitTextFieldCell::setBordered(bool bordered)
{
    mBordered = bordered;
    changed();
}

void KitTextFieldCell::setDrawsBackground(bool draws)
{
    mDrawsBackground = draws;
    changed();
}

// An unset colour is looked up in the theme at each call, so the field follows a change of theme
// until a colour is set.
KitColor KitTextFieldCell::backgroundColor() const
{
    return mBackgroundColor ? *mBackgroundColor : KitTheme::current().viewBackground;
}

void KitTextFieldCell::setBackgroundColor(const KitColor& color)
{
    mBackgroundColor = color;
    changed();
}

KitColor KitTextFieldCell::textColor() const
{
    return mTextColor ? *mTextColor : KitTheme::current().text;
}

void KitTextFieldCell::setTextColor(const KitColor& color)
{
    mTextColor = color;
    // The editor gets the colour as shown, which may be dimmed or taken from the selection, not
    // the raw value.
    if (mEditor)
        mEditor->setTextColor(shownTextColor());
    changed();
}

void KitTextFieldCell::setAlignment(int alignment)
{
    mAlignment = alignment;
    if (mEditor)
        mEditor->setAlignment(alignment);
    changed();
}

void KitTextFieldCell::setLineBreakMode(KitLineBreakMode mode)
{
    mLineBreakMode = mode;
    changed();
}

void KitTextFieldCell::setWraps(bool wraps)
{
    mWraps = wraps;
    changed();
}

void KitTextFieldCell::setScrollable(bool scrollable)
{
    mScrollable = scrollable;
    changed();
}

void KitTextFieldCell::setPlaceholderString(const std::string& placeholder)
{
    mPlaceholder = placeholder;
    changed();
}

void KitTextFieldCell::setStringValue(const std::string& value)
{
    KitCell::setStringValue(value);
    // The editor's text is replaced only if it differs, so setting the value it already holds
    // leaves the editor alone.
    if (mEditor && utf8From(mEditor->string()) != value)
        mEditor->setString(utf16From(value));
}

// Calls the base setter by name to pass over the override above: text that comes from the editor
// must not be written back into it.
void KitTextFieldCell::takeValueFromEditor(const std::string& value)
{
    KitCell::setStringValue(value);
}

// A colour set with setTextColor() is kept even on a selected row; just the theme's default gives
// way. Dimming for a disabled cell comes last and applies to either.
KitColor KitTextFieldCell::shownTextColor() const
{
    // On a selected row of a focused table the theme's text gives way to the selection's.
    const KitColor color = !mTextColor && backgroundStyle() == KitBackgroundStyle::EMPHASIZED
                               ? KitTheme::current().selectionText
                               : textColor();
    return isEnabled() ? color : KitTheme::current().disabled(color);
}

KitSize KitTextFieldCell::cellSize() const
{
    if (mBezeled || mBordered)
        return KitMetrics::textFieldCellSize(stringValue(), font());
    return KitMetrics::labelCellSize(stringValue(), font());
}

KitSize KitTextFieldCell::cellSizeForBounds(const KitRect& bounds) const
{
    const KitSize one = cellSize();
    if (!mWraps)
        return one;
    const KitRect rect = titleRectForBounds(bounds);
    const std::unique_ptr<KitTextLayout> layout = layoutFor(stringValue(), rect);
    // The second term is the cell's height beyond its one line. If a cell is 22 high around a line
    // of 16, text that wraps to 48 gives 48 + 6 = 54.
    return {bounds.size.width, std::ceil(layout->size().height) + (one.height - KitMetrics::lineHeight(font()))};
}

// Both the drawn text and the editor's frame are placed by this rectangle, so the text stays put
// when editing begins or ends.
KitRect KitTextFieldCell::drawingRectForBounds(const KitRect& bounds) const
{
    return titleRectForBounds(bounds);
}

// A framed field gets exactly one line: in a height of 23 a line of 16 starts floor(3.5) = 3 in,
// and the odd point goes to the far side. A label gets the full height, and its text starts at the
// edge. Widths stop at 0 when the margins take more than there is.
KitRect KitTextFieldCell::titleRectForBounds(const KitRect& bounds) const
{
    if (mBezeled || mBordered) {
        // One line, centred in the frame.
        const double line = KitMetrics::lineHeight(font());
        const double margin = fieldMargin();
        return {bounds.minX() + margin, bounds.minY() + std::floor((bounds.size.height - line) / 2),
                std::max(0.0, bounds.size.width - 2 * margin), line};
    }
    const double pad = KitMetrics::LABEL_PADDING;
    return {bounds.minX() + pad, bounds.minY(), std::max(0.0, bounds.size.width - 2 * pad), bounds.size.height};
}

// Wrapping wins over the stored line break mode. Without it, a mode that would wrap is given width
// 0, so a long line runs on and drawInteriorWithFrame() clips it. Only the rectangle's width is
// used here, never its height.
std::unique_ptr<KitTextLayout> KitTextFieldCell::layoutFor(const std::string& text, const KitRect& rect) const
{
    auto layout = std::make_unique<KitTextLayout>(text, font());
    const KitLineBreakMode mode = mWraps ? KitLineBreakMode::WORD_WRAPPING : mLineBreakMode;
    // A line that does not wrap keeps its width unless it is truncated.
    layout->setWidth(mWraps || (mode != KitLineBreakMode::WORD_WRAPPING && mode != KitLineBreakMode::CHAR_WRAPPING)
                         ? rect.size.width
                         : 0,
                     mode);
    layout->setAlignment(mAlignment);
    return layout;
}

void KitTextFieldCell::drawWithFrame(KitGraphics& graphics, const KitRect& frame, KitControl& view)
{
    const KitTheme& theme = KitTheme::current();
    if (mBezeled || mBordered) {
        const double radius = mBezeled ? KitMetrics::CORNER_RADIUS : 0;
        KitColor face = mDrawsBackground ? backgroundColor() : KitColor{0, 0, 0, 0};
        // Without a background the face stays fully transparent, so the window's colour is mixed
        // in just when there is a face to dim.
        if (!isEnabled() && mDrawsBackground)
            face = KitTheme::mix(face, theme.windowBackground, 0.5);
        KitControlDrawing::fillRoundedRect(graphics, frame, radius, face);
        // While a field is edited the first responder is its editor, not the field, so that is
        // what is compared. In a window that is not key the field keeps its editor but loses the
        // ring.
        const bool focused = mEditor && view.window() != nullptr && view.window()->isKeyWindow() &&
                             view.window()->firstResponder() == mEditor.get();
        // The order settles which state wins: disabled over focused, focused over hovered.
        KitColor border = theme.controlBorder;
        if (!isEnabled())
            border = theme.disabled(border);
        else if (focused)
            border = theme.accent;
        else if (isHovered())
            border = KitTheme::mix(border, theme.text, 0.25);
        KitControlDrawing::strokeRoundedRect(graphics, frame, radius, border, 1);
        // The ring lies over the frame's line, inside the field, where no clip cuts it.
        if (focused)
            KitControlDrawing::strokeRoundedRect(graphics, frame, radius, theme.focusRing, KitMetrics::FOCUS_RING_WIDTH);
    } else if (mDrawsBackground) {
        graphics.setFillColor(backgroundColor());
        graphics.fillRect(frame);
    }
    drawInteriorWithFrame(graphics, frame, view);
}

void KitTextFieldCell::drawInteriorWithFrame(KitGraphics& graphics, const KitRect& frame, KitControl&)
{
    const KitRect rect = drawingRectForBounds(frame);
    const bool edited = mEditor != nullptr;
    // While edited the field editor shows the text; the placeholder stays until text comes.
    if (edited && (!mEditor->string().empty() || mEditor->hasMarkedText()))
        return;
    // An editor that gets this far is empty, so the placeholder is right whatever value the cell
    // still holds.
    const bool placeholder = stringValue().empty() || edited;
    const std::string& text = placeholder ? mPlaceholder : stringValue();
    if (text.empty() || rect.isEmpty())
        return;
    const KitTheme& theme = KitTheme::current();
    const KitColor color = placeholder ? (isEnabled() ? theme.secondaryText : theme.disabledText) : shownTextColor();
    const std::unique_ptr<KitTextLayout> layout = layoutFor(text, rect);
    graphics.saveState();
    graphics.clipToRect(rect);
    layout->draw(graphics, rect, color);
    graphics.restoreState();
}

// Takes hold of the editor and gives it its client, look, frame and text before it enters the view
// tree, so it appears complete. The caller must have freed the editor from any other field first.
// The cast gives null for a view that is not an editor client.
void KitTextFieldCell::lend(const KitRect& frame, KitControl& view, const std::shared_ptr<KitFieldEditor>& editor)
{
    mEditor = editor;
    editor->setClient(dynamic_cast<KitFieldEditorClient*>(&view));
    editor->setFont(font());
    editor->setTextColor(shownTextColor());
    editor->setAlignment(mAlignment);
    editor->setEditable(mEditable);
    editor->setFrame(drawingRectForBounds(frame));
    editor->setString(utf16From(stringValue()));
    view.addSubview(editor);
}

void KitTextFieldCell::editWithFrame(const KitRect& frame, KitControl& view,
                                     const std::shared_ptr<KitFieldEditor>& editor, const KitEvent* event)
{
    lend(frame, view, editor);
    // Everything is selected before the click is passed on, so the click has the last word on the
    // selection.
    editor->selectAll();
    if (event != nullptr)
        editor->mouseDown(*event);
}

void KitTextFieldCell::selectWithFrame(const KitRect& frame, KitControl& view,
                                       const std::shared_ptr<KitFieldEditor>& editor, int start, int length)
{
    lend(frame, view, editor);
    editor->setSelectedRange({start, length});
}

void KitTextFieldCell::endEditing(KitFieldEditor& editor)
{
    // Ending twice, or for an editor this cell does not hold, does nothing.
    if (mEditor.get() != &editor)
        return;
    // The member may be the last owner, so this reference keeps the editor alive through the calls
    // below.
    std::shared_ptr<KitFieldEditor> keep = mEditor;
    // The cell and the editor let go of each other before the editor is unmarked and removed.
    // Should those calls lead back to the field, it finds no editor and textDidEndEditing()
    // returns at once.
    mEditor.reset();
    editor.setClient(nullptr);
    editor.unmarkText();
    editor.removeFromSuperview();
    changed();
}

// --- KitTextField ----------------------------------------------------------------------------

KitTextFieldDelegate::~KitTextFieldDelegate() = default;

// A null cell is replaced by a plain one, so a field starts out with a cell.
KitTextField::KitTextField(const KitRect& frame, std::shared_ptr<KitTextFieldCell> cell)
    : KitControl(frame, cell ? std::move(cell) : std::make_shared<KitTextFieldCell>())
{
}

// The editor can outlive the field, so it must not keep it as its client. textDidEndEditing()
// would not do here, because shared_from_this() throws during destruction.
KitTextField::~KitTextField()
{
    abortEditing();
}

// The cast is unchecked: the cell must be a KitTextFieldCell, as the constructor ensures.
KitTextFieldCell* KitTextField::textFieldCell() const
{
    return static_cast<KitTextFieldCell*>(cell());
}

bool KitTextField::isEditable() const { return textFieldCell()->isEditable(); }
void KitTextField::setEditable(bool editable) { textFieldCell()->setEditable(editable); }
bool KitTextField::isSelectable() const { return textFieldCell()->isSelectable(); }
void KitTextField::setSelectable(bool selectable) { textFieldCell()->setSelectable(selectable); }
void KitTextField::setBezeled(bool bezeled) { textFieldCell()->setBezeled(bezeled); }
void KitTextField::setBordered(bool bordered) { textFieldCell()->setBordered(bordered); }
void KitTextField::setDrawsBackground(bool draws) { textFieldCell()->setDrawsBackground(draws); }
void KitTextField::setBackgroundColor(const KitColor& color) { textFieldCell()->setBackgroundColor(color); }
void KitTextField::setTextColor(const KitColor& color) { textFieldCell()->setTextColor(color); }
void KitTextField::setAlignment(int alignment) { textFieldCell()->setAlignment(alignment); }
void KitTextField::setPlaceholderString(const std::string& placeholder)
{
    textFieldCell()->setPlaceholderString(placeholder);
}

KitFieldEditor* KitTextField::currentEditor() const
{
    return textFieldCell()->editor();
}

// Does nothing without a window or when already editing. The other field ends first, which saves
// its text and frees the editor; otherwise two cells would hold the same one.
void KitTextField::beginEditing(const KitEvent* event)
{
    KitWindow* w = window();
    if (w == nullptr || currentEditor() != nullptr)
        return;
    std::shared_ptr<KitFieldEditor> editor = w->fieldEditor(true, this);
    if (!editor)
        return;
    // The editor may still be lent to another field of the window.
    if (KitFieldEditorClient* other = editor->client())
        other->textDidEndEditing();
    // Focus changes and the delegate run code that may drop the last outside reference to this
    // field.
    std::shared_ptr<KitView> keep = shared_from_this();
    // Without an event all the text is selected. The length is counted in UTF-16 units because the
    // editor's text is UTF-16: "é" is two bytes in the cell's string but one unit there.
    if (event != nullptr)
        textFieldCell()->editWithFrame(bounds(), *this, editor, event);
    else
        textFieldCell()->selectWithFrame(bounds(), *this, editor, 0,
                                         static_cast<int>(utf16From(stringValue()).size()));
    // The editor is lent before it takes the focus, so currentEditor() is already set during the
    // change of responder.
    w->makeFirstResponder(editor.get());
    textDidBeginEditing();
}

void KitTextField::selectText()
{
    if (window() == nullptr || !isEnabled() || !isSelectable())
        return;
    if (KitFieldEditor* editor = currentEditor()) {
        editor->selectAll();
        return;
    }
    // Starting without an event selects all the text as well, so both paths end the same way.
    beginEditing(nullptr);
}

// Gives the editor back without reading its text and without telling the delegate, unlike
// textDidEndEditing(). The value stays as the last textDidChange() left it.
void KitTextField::abortEditing()
{
    if (KitFieldEditor* editor = currentEditor())
        textFieldCell()->endEditing(*editor);
}

void KitTextField::setEnabled(bool enabled)
{
    if (!enabled)
        abortEditing();
    KitControl::setEnabled(enabled);
}

// The editor was borrowed from the window, so a field taken out of it gives the editor back.
void KitTextField::viewDidMoveToWindow()
{
    if (window() == nullptr)
        abortEditing();
}

void KitTextField::textDidBeginEditing()
{
    setNeedsDisplay(true);
    if (mDelegate)
        mDelegate->controlTextDidBeginEditing(*this);
}

// The cell takes the new text before the delegate hears of it, so a delegate that reads the
// field's value gets the current one. Without an editor the value is left as it is.
void KitTextField::textDidChange()
{
    setNeedsDisplay(true);
    if (KitFieldEditor* editor = currentEditor())
        textFieldCell()->takeValueFromEditor(utf8From(editor->string()));
    // The local copy keeps the delegate alive for the call, even if it replaces itself on the
    // field meanwhile.
    std::shared_ptr<KitTextFieldDelegate> delegate = mDelegate;
    if (delegate)
        delegate->controlTextDidChange(*this);
}

// The delegate comes last, when the value is final and the editor is free, so it may start editing
// again from the callback. A second call finds no editor and returns, so one edit is reported as
// ended once.
void KitTextField::textDidEndEditing()
{
    KitFieldEditor* editor = currentEditor();
    if (editor == nullptr)
        return;
    std::shared_ptr<KitView> keep = shared_from_this();
    textFieldCell()->takeValueFromEditor(utf8From(editor->string()));
    textFieldCell()->endEditing(*editor);
    setNeedsDisplay(true);
    std::shared_ptr<KitTextFieldDelegate> delegate = mDelegate;
    if (delegate)
        delegate->controlTextDidEndEditing(*this);
}

// Without a delegate the answer is false. The field and the delegate are both held for the call,
// since a command may remove either.
bool KitTextField::textShouldDoCommand(KitFieldEditor& editor, KitTextCommand command)
{
    std::shared_ptr<KitView> keep = shared_from_this();
    std::shared_ptr<KitTextFieldDelegate> delegate = mDelegate;
    return delegate && delegate->doCommandBySelector(*this, editor, command);
}

KitTextInputClient* KitTextField::textInputClient()
{
    // Null unless the field is being edited: input goes to the editor, not to the field.
    return currentEditor();
}

// While editing, the editor holds the focus, so the field does not accept it back.
bool KitTextField::acceptsFirstResponder() const
{
    return isEnabled() && isSelectable() && currentEditor() == nullptr;
}

// Unlike acceptsFirstResponder() this ignores the editor, so a field being edited still counts as
// a key view.
bool KitTextField::canBecomeKeyView() const
{
    return window() != nullptr && isEnabled() && isSelectable() && !isHiddenOrHasHiddenAncestor();
}

// Focus goes straight on to the editor inside beginEditing(). The answer is true even if the
// window had no editor to give.
bool KitTextField::becomeFirstResponder()
{
    if (!isEnabled() || !isSelectable())
        return false;
    beginEditing(nullptr);
    return true;
}

void KitTextField::mouseDown(const KitEvent& event)
{
    if (!isEnabled())
        return;
    if (currentEditor() == nullptr && isSelectable() && window() != nullptr)
        window()->makeFirstResponder(this);
    // Looked up only now, because taking the focus above lends the editor. The click that starts
    // editing thus also reaches the editor, which is held in case the click ends the editing.
    if (KitFieldEditor* editor = currentEditor()) {
        std::shared_ptr<KitView> keep = editor->shared_from_this();
        editor->mouseDown(event);
    }
}

void KitTextField::mouseDragged(const KitEvent& event)
{
    if (KitFieldEditor* editor = currentEditor())
        editor->mouseDragged(event);
}

void KitTextField::mouseUp(const KitEvent& event)
{
    if (KitFieldEditor* editor = currentEditor())
        editor->mouseUp(event);
}

// Asking for the menu of an unedited field first starts editing, so that the menu is the editor's.
// If no editor results there is no menu.
std::shared_ptr<KitMenu> KitTextField::menuForEvent(const KitEvent& event)
{
    if (currentEditor() == nullptr && isEnabled() && isSelectable() && window() != nullptr)
        window()->makeFirstResponder(this);
    KitFieldEditor* editor = currentEditor();
    return editor != nullptr ? editor->menuForEvent(event) : nullptr;
}

void KitTextField::rightMouseDown(const KitEvent& event)
{
    if (KitFieldEditor* editor = currentEditor()) {
        std::shared_ptr<KitView> keep = editor->shared_from_this();
        editor->rightMouseDown(event);
    }
}

void KitTextField::otherMouseDown(const KitEvent& event)
{
    if (KitFieldEditor* editor = currentEditor()) {
        std::shared_ptr<KitView> keep = editor->shared_from_this();
        editor->otherMouseDown(event);
    }
}

void KitTextField::drawRect(KitGraphics& graphics, const KitRect& dirty)
{
    // The editor follows the field's size.
    if (KitFieldEditor* editor = currentEditor())
        editor->setFrame(textFieldCell()->drawingRectForBounds(bounds()));
    KitControl::drawRect(graphics, dirty);
}

// --- KitSearchFieldCell ----------------------------------------------------------------------

KitSearchFieldCell::KitSearchFieldCell() = default;

KitSize KitSearchFieldCell::cellSize() const
{
    return KitMetrics::searchFieldCellSize(stringValue(), font());
}

KitRect KitSearchFieldCell::searchButtonRectForBounds(const KitRect& bounds) const
{
    const double side = KitMetrics::SEARCH_ICON;
    return {bounds.minX() + fieldMargin(), bounds.minY() + std::floor((bounds.size.height - side) / 2), side, side};
}

KitRect KitSearchFieldCell::cancelButtonRectForBounds(const KitRect& bounds) const
{
    const double side = KitMetrics::SEARCH_ICON;
    return {bounds.maxX() - fieldMargin() - side, bounds.minY() + std::floor((bounds.size.height - side) / 2), side,
            side};
}

KitRect KitSearchFieldCell::drawingRectForBounds(const KitRect& bounds) const
{
    const KitRect line = KitTextFieldCell::drawingRectForBounds(bounds);
    const double room = KitMetrics::SEARCH_ICON + KitMetrics::SEARCH_ICON_GAP;
    return {line.minX() + room, line.minY(), std::max(0.0, line.size.width - 2 * room), line.size.height};
}

void KitSearchFieldCell::drawWithFrame(KitGraphics& graphics, const KitRect& frame, KitControl& view)
{
    KitTextFieldCell::drawWithFrame(graphics, frame, view);
    const KitTheme& theme = KitTheme::current();
    const KitColor mark = isEnabled() ? theme.secondaryText : theme.disabledText;
    // The magnifier: a ring and its handle.
    const KitRect glass = searchButtonRectForBounds(frame);
    // A radius of half the width turns the square into a circle. With the icon at (0, 0) its
    // centre is (4.5, 7.5), and the handle starts at (7.5, 4.5), close to where the circle crosses
    // the diagonal.
    const KitRect ring{glass.minX(), glass.minY() + 3, 9, 9};
    KitControlDrawing::strokeRoundedRect(graphics, ring, ring.size.width / 2, mark, 1.5);
    KitControlDrawing::strokeLine(graphics, {ring.maxX() - 1.5, ring.minY() + 1.5}, {glass.maxX(), glass.minY()}, mark,
                                  1.5);
    // The clear button while there is text: a cross in a disc.
    const bool hasText = editor() != nullptr ? !editor()->string().empty() : !stringValue().empty();
    if (!hasText)
        return;
    const KitRect cancel = cancelButtonRectForBounds(frame);
    KitControlDrawing::fillRoundedRect(graphics, cancel, cancel.size.width / 2, mark);
    const double in = 3.5;
    // The cross is in the background colour, so it looks cut out of the disc.
    KitControlDrawing::strokeLine(graphics, {cancel.minX() + in, cancel.minY() + in},
                                  {cancel.maxX() - in, cancel.maxY() - in}, backgroundColor(), 1.5);
    KitControlDrawing::strokeLine(graphics, {cancel.minX() + in, cancel.maxY() - in},
                                  {cancel.maxX() - in, cancel.minY() + in}, backgroundColor(), 1.5);
}

// --- KitSearchField --------------------------------------------------------------------------

KitSearchField::KitSearchField(const KitRect& frame)
    : KitTextField(frame, std::make_shared<KitSearchFieldCell>())
{
}

KitSearchFieldCell* KitSearchField::searchFieldCell() const
{
    return static_cast<KitSearchFieldCell*>(cell());
}

void KitSearchField::mouseDown(const KitEvent& event)
{
    const KitRect cancel = searchFieldCell()->cancelButtonRectForBounds(bounds());
    const bool hasText = currentEditor() != nullptr ? !currentEditor()->string().empty() : !stringValue().empty();
    // A click that cannot clear, such as one beside the button or in a field that is not editable,
    // is handled as a click on the text.
    if (!isEnabled() || !hasText || !isEditable() || !cancel.contains(locationOf(event))) {
        KitTextField::mouseDown(event);
        return;
    }
    // Clearing runs the delegate, which may let go of this field.
    std::shared_ptr<KitView> keep = shared_from_this();
    // During editing the text is removed as an edit in the editor, not by setting the cell's
    // value.
    if (KitFieldEditor* editor = currentEditor()) {
        editor->selectAll();
        editor->insertText(u"");
        return;
    }
    setStringValue("");
    // There is no editor here, so this call takes no text and just redraws and tells the delegate,
    // as after typing.
    textDidChange();
}

} // namespace zebPlatform
