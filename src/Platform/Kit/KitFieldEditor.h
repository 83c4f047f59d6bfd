#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Kit/KitGraphics.h"
#include "Platform/Kit/KitMenu.h"
#include "Platform/Kit/KitTextInputClient.h"
#include "Platform/Kit/KitTextLayout.h"
#include "Platform/Kit/KitView.h"

namespace zebPlatform {

class KitTextField;

// The commands a key stands for in a field editor (AppKit's action selectors). The edited
// control's delegate is asked first and may take any of them.
enum class KitTextCommand
{
    INSERT_NEWLINE,
    CANCEL_OPERATION,
    INSERT_TAB,
    INSERT_BACKTAB,
    MOVE_LEFT,
    MOVE_RIGHT,
    MOVE_WORD_LEFT,
    MOVE_WORD_RIGHT,
    MOVE_TO_BEGINNING_OF_LINE,
    MOVE_TO_END_OF_LINE,
    MOVE_LEFT_AND_MODIFY_SELECTION,
    MOVE_RIGHT_AND_MODIFY_SELECTION,
    MOVE_WORD_LEFT_AND_MODIFY_SELECTION,
    MOVE_WORD_RIGHT_AND_MODIFY_SELECTION,
    MOVE_TO_BEGINNING_OF_LINE_AND_MODIFY_SELECTION,
    MOVE_TO_END_OF_LINE_AND_MODIFY_SELECTION,
    DELETE_BACKWARD,
    DELETE_FORWARD,
    DELETE_WORD_BACKWARD,
    DELETE_WORD_FORWARD,
    DELETE_TO_BEGINNING_OF_LINE,
};

// A range of UTF-16 units of a text.
struct KitTextRange
{
    int location = 0;
    int length = 0;
    int end() const { return location + length; }
    bool operator==(const KitTextRange&) const = default;
};

class KitFieldEditor;

// The control a field editor edits for (a text field, or a table whose cell is edited in
// place): it hears every change of the text and the end of the editing, takes the commands of
// keys first, and acts on Return.
class KitFieldEditorClient
{
public:
    virtual ~KitFieldEditorClient();
    virtual void textDidChange() = 0;
    virtual void textDidEndEditing() = 0;
    // True when the client took the command (the editor then does nothing with it).
    virtual bool textShouldDoCommand(KitFieldEditor& editor, KitTextCommand command) = 0;
    // Return was typed.
    virtual void insertNewline() = 0;
    // Whether Return reaches the editor before the window's key equivalents (its default
    // button): a cell edited in place ends its editing with it, and nothing else happens.
    virtual bool takesReturnFirst() const { return false; }
};

// The one-line text editor a window lends to the text field being edited (AppKit's field
// editor): it holds the text while it is edited, a selection with an anchor, and the text an
// input method is composing. Keys move the caret and select (Shift), by words with Option and
// to the ends with Command, Home and End; the mouse places the caret, drags select, a double
// click selects a word and a triple click everything; cut, copy and paste go through the
// general pasteboard, which the editor takes as the focused view's edit commands (the Edit menu's
// and its own context menu's: Cut, Copy, Paste, Delete, Select All). Text the user selects is
// offered as the primary selection, which a middle click pastes at its point. Every change of
// the text is told to the field edited; the commands of keys go to it first. Main thread only.
class KitFieldEditor : public KitView, public KitTextInputClient, public KitEditResponder
{
public:
    KitFieldEditor();
    ~KitFieldEditor() override;

    // The control edited for, set while it edits (by its cell); null otherwise.
    KitFieldEditorClient* client() const { return mClient; }
    void setClient(KitFieldEditorClient* client) { mClient = client; }

    // The text. Setting it puts the caret at its end and tells nobody.
    const std::u16string& string() const { return mText; }
    void setString(const std::u16string& text);
    KitTextRange selectedRange() const;
    // Selects the range (kept within the text), anchored at its start.
    void setSelectedRange(KitTextRange range);
    // The fixed end of the selection, and the end that moves (the caret).
    int anchor() const { return mAnchor; }
    int caret() const { return mCaret; }
    bool isEditable() const { return mEditable; }
    void setEditable(bool editable) { mEditable = editable; }
    // The look of the text: the edited field's, set by its cell.
    void setFont(const KitFont& font);
    const KitFont& font() const { return mFont; }
    void setTextColor(const KitColor& color) { mTextColor = color; }
    void setAlignment(int alignment) { mAlignment = alignment; }

    // Actions. Keys typed while a paste waits for the clipboard come after the pasted text.
    void cut();
    void copy();
    void paste();
    void selectAll();
    // Takes the selected text away (without the pasteboard).
    void deleteSelection();
    // The edit commands: each is enabled while it applies (cut and delete a selection of an
    // editable text, copy a selection, paste text on the pasteboard into an editable text,
    // select all some text).
    bool validateEditAction(KitEditAction action) override;
    void performEditAction(KitEditAction action) override;
    // The context menu of the edit commands, each enabled as it applies when it is shown.
    std::shared_ptr<KitMenu> menuForEvent(const KitEvent& event) override;
    // A command of a key: the field edited may take it; otherwise the editor performs it.
    void doCommand(KitTextCommand command);
    void performCommand(KitTextCommand command);

    // The text being composed by an input method, shown at the selection ([start, end) of the
    // shown text while composing; empty otherwise).
    const std::u16string& markedText() const { return mMarked; }
    void insertText(const std::u16string& text) override;
    void setMarkedText(const std::u16string& text, int cursor) override;
    void unmarkText() override;
    bool hasMarkedText() const override { return !mMarked.empty(); }
    KitRect firstRectForCaret() const override;
    KitTextInputClient* textInputClient() override { return this; }

    // How far the text is scrolled left to keep the caret in view.
    double scrollOffset() const { return mScroll; }
    // The x of the caret before a unit of the text, in the editor's bounds.
    double xOfIndex(int index) const;
    // The caret index nearest a point of the editor's bounds.
    int indexAtPoint(KitPoint point) const;

    void drawRect(KitGraphics& graphics, const KitRect& dirty) override;
    bool acceptsFirstResponder() const override { return true; }
    // The field edited stands for the editor in the key-view loop.
    bool isInKeyViewLoop() const override { return false; }
    bool becomeFirstResponder() override;
    // Giving the focus away ends the editing of the field.
    bool resignFirstResponder() override;
    void mouseDown(const KitEvent& event) override;
    void mouseDragged(const KitEvent& event) override;
    void mouseUp(const KitEvent& event) override;
    // The context menu, the selection left as it was.
    void rightMouseDown(const KitEvent& event) override;
    // The middle button pastes the primary selection at the point.
    void otherMouseDown(const KitEvent& event) override;
    void keyDown(const KitEvent& event) override;

protected:
    // True while the editor has the focus of the key window (its selection is drawn in the
    // focused colour and the caret shows).
    bool isFocused() const;

private:
    // Replaces the selection by the text and tells the field; false when not editable.
    bool replaceSelection(const std::u16string& text);
    void select(int anchor, int caret);
    void changed();
    void textChanged();
    // The text as shown: the composing text in place of the selection.
    std::u16string shownText() const;
    const KitTextLayout& layout() const;
    double textOrigin(const KitTextLayout& shown) const;
    void scrollToCaret();
    int moved(KitTextCommand command) const;
    // The selected text becomes the primary selection (after the user selected it).
    void offerPrimarySelection() const;

    KitFieldEditorClient* mClient = nullptr;
    std::u16string mText;
    int mAnchor = 0;
    int mCaret = 0;
    bool mEditable = true;
    std::u16string mMarked;
    int mMarkedCursor = 0;
    KitFont mFont;
    KitColor mTextColor;
    int mAlignment = KitTextAlignment::LEFT;
    double mScroll = 0;
    // The layout of the shown text, made again when it changes.
    mutable std::unique_ptr<KitTextLayout> mLayout;
    // A press selects by characters, words (double click) or the whole text (triple click);
    // a drag extends from the range the press selected.
    int mGranularity = 1;
    KitTextRange mPressed;
};

} // namespace zebPlatform
