#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/Kit/KitControl.h"
#include "Platform/Kit/KitFieldEditor.h"
#include "Platform/Kit/KitTextLayout.h"

namespace zebPlatform {

class KitTextField;

// The cell of a text field or label: its text (or a placeholder while it is empty), how it is
// framed (a bezel, a plain border, or none), its colours, alignment and line breaking. It
// draws the text unless the field is being edited, when the field editor lent to it shows
// the text instead, in the same place.
class KitTextFieldCell : public KitCell
{
public:
    KitTextFieldCell();
    ~KitTextFieldCell() override;

    bool isEditable() const { return mEditable; }
    void setEditable(bool editable);
    // Editable cells are selectable too.
    bool isSelectable() const { return mSelectable || mEditable; }
    void setSelectable(bool selectable);
    bool isBezeled() const { return mBezeled; }
    void setBezeled(bool bezeled);
    bool isBordered() const { return mBordered; }
    void setBordered(bool bordered);
    bool drawsBackground() const { return mDrawsBackground; }
    void setDrawsBackground(bool draws);
    // Unset colours are the theme's (the view background, the text colour).
    KitColor backgroundColor() const;
    void setBackgroundColor(const KitColor& color);
    KitColor textColor() const;
    void setTextColor(const KitColor& color);
    int alignment() const { return mAlignment; }
    void setAlignment(int alignment);
    KitLineBreakMode lineBreakMode() const { return mLineBreakMode; }
    void setLineBreakMode(KitLineBreakMode mode);
    bool wraps() const { return mWraps; }
    void setWraps(bool wraps);
    bool isScrollable() const { return mScrollable; }
    void setScrollable(bool scrollable);
    const std::string& placeholderString() const { return mPlaceholder; }
    void setPlaceholderString(const std::string& placeholder);

    // While the field is edited, a new value goes to its field editor as well.
    void setStringValue(const std::string& value) override;
    // The value the field editor holds now, told by the field (nothing else is told).
    void takeValueFromEditor(const std::string& value);

    bool acceptsFirstResponder() const override { return isSelectable(); }
    // One line of the text (a wrapping cell: its longest line), with the frame's margins.
    KitSize cellSize() const override;
    // The size the text needs within the bounds' width (a wrapping cell: all its lines).
    virtual KitSize cellSizeForBounds(const KitRect& bounds) const;
    // Where the text goes in the bounds; the field editor covers the same rectangle.
    virtual KitRect drawingRectForBounds(const KitRect& bounds) const;
    // The plain rectangle of the text: inside the frame's line and padding, a framed field's
    // one line centred.
    KitRect titleRectForBounds(const KitRect& bounds) const;
    void drawWithFrame(KitGraphics& graphics, const KitRect& frame, KitControl& view) override;
    void drawInteriorWithFrame(KitGraphics& graphics, const KitRect& frame, KitControl& view) override;

    // Lends the field editor to the cell: it takes the text and the look, covers the drawing
    // rectangle of the frame in the view and selects the range (edit: the whole text and then
    // the event's click; select: the given range).
    virtual void editWithFrame(const KitRect& frame, KitControl& view, const std::shared_ptr<KitFieldEditor>& editor,
                               const KitEvent* event);
    virtual void selectWithFrame(const KitRect& frame, KitControl& view,
                                 const std::shared_ptr<KitFieldEditor>& editor, int start, int length);
    // Gives the field editor back: the cell keeps its text.
    void endEditing(KitFieldEditor& editor);
    KitFieldEditor* editor() const { return mEditor.get(); }

protected:
    // The theme's colours for the cell's state.
    KitColor shownTextColor() const;
    // The text laid out for the drawing rectangle.
    std::unique_ptr<KitTextLayout> layoutFor(const std::string& text, const KitRect& rect) const;
    void lend(const KitRect& frame, KitControl& view, const std::shared_ptr<KitFieldEditor>& editor);

private:
    bool mEditable = true;
    bool mSelectable = true;
    bool mBezeled = true;
    bool mBordered = false;
    bool mDrawsBackground = true;
    std::optional<KitColor> mBackgroundColor;
    std::optional<KitColor> mTextColor;
    int mAlignment = KitTextAlignment::LEFT;
    KitLineBreakMode mLineBreakMode = KitLineBreakMode::CLIPPING;
    bool mWraps = false;
    bool mScrollable = true;
    std::string mPlaceholder;
    std::shared_ptr<KitFieldEditor> mEditor;
};

// What a text field tells about its editing, and the commands it lets go first (AppKit's
// control-text delegate).
class KitTextFieldDelegate
{
public:
    virtual ~KitTextFieldDelegate();
    virtual void controlTextDidBeginEditing(KitTextField& control) {}
    // The user changed the text (typing, deleting, pasting, an input method's text).
    virtual void controlTextDidChange(KitTextField& control) {}
    virtual void controlTextDidEndEditing(KitTextField& control) {}
    // A command of a key while the field is edited; true when the delegate took it (the
    // editor then does nothing with it).
    virtual bool doCommandBySelector(KitTextField& control, KitFieldEditor& editor, KitTextCommand command)
    {
        return false;
    }
};

// A one-line text field (or, with neither border nor editing, a label). While it has the
// keyboard focus its window's field editor edits its text. The field holds its delegate.
class KitTextField : public KitControl, public KitFieldEditorClient
{
public:
    explicit KitTextField(const KitRect& frame = {}, std::shared_ptr<KitTextFieldCell> cell = nullptr);
    ~KitTextField() override;

    KitTextFieldCell* textFieldCell() const;

    bool isEditable() const;
    void setEditable(bool editable);
    bool isSelectable() const;
    void setSelectable(bool selectable);
    void setBezeled(bool bezeled);
    void setBordered(bool bordered);
    void setDrawsBackground(bool draws);
    void setBackgroundColor(const KitColor& color);
    void setTextColor(const KitColor& color);
    void setAlignment(int alignment);
    void setPlaceholderString(const std::string& placeholder);

    const std::shared_ptr<KitTextFieldDelegate>& delegate() const { return mDelegate; }
    void setDelegate(std::shared_ptr<KitTextFieldDelegate> delegate) { mDelegate = std::move(delegate); }

    // The field editor while the field is edited, else null.
    KitFieldEditor* currentEditor() const;
    // Takes the focus and selects the whole text.
    void selectText();
    void setEnabled(bool enabled) override;

    // From the field editor.
    void textDidBeginEditing();
    void textDidChange() override;
    void textDidEndEditing() override;
    bool textShouldDoCommand(KitFieldEditor& editor, KitTextCommand command) override;
    // Return sends the field's action.
    void insertNewline() override { sendAction(); }

    KitTextInputClient* textInputClient() override;
    // While edited, the focus stays with the field editor.
    bool acceptsFirstResponder() const override;
    // Tab reaches a field whether it is edited or not (again, it selects the whole text).
    bool canBecomeKeyView() const override;
    bool becomeFirstResponder() override;
    void mouseDown(const KitEvent& event) override;
    void mouseDragged(const KitEvent& event) override;
    void mouseUp(const KitEvent& event) override;
    // The field editor's context menu and middle-button paste (the field takes the focus first).
    std::shared_ptr<KitMenu> menuForEvent(const KitEvent& event) override;
    void rightMouseDown(const KitEvent& event) override;
    void otherMouseDown(const KitEvent& event) override;
    void drawRect(KitGraphics& graphics, const KitRect& dirty) override;

protected:
    // Ends editing at once (the field leaves its window, or goes).
    void abortEditing();
    void viewDidMoveToWindow() override;

private:
    void beginEditing(const KitEvent* event);

    std::shared_ptr<KitTextFieldDelegate> mDelegate;
};

// The cell of a search field: a text field cell with a magnifier before the text and a button
// that clears the text after it, shown while there is text.
class KitSearchFieldCell : public KitTextFieldCell
{
public:
    KitSearchFieldCell();
    KitSize cellSize() const override;
    KitRect drawingRectForBounds(const KitRect& bounds) const override;
    // The clear button's rectangle in the bounds.
    KitRect cancelButtonRectForBounds(const KitRect& bounds) const;
    KitRect searchButtonRectForBounds(const KitRect& bounds) const;
    void drawWithFrame(KitGraphics& graphics, const KitRect& frame, KitControl& view) override;
};

// A text field for a search: its clear button empties the text, which the delegate hears as
// a change of the text.
class KitSearchField : public KitTextField
{
public:
    explicit KitSearchField(const KitRect& frame = {});
    KitSearchFieldCell* searchFieldCell() const;
    void mouseDown(const KitEvent& event) override;
};

} // namespace zebPlatform
