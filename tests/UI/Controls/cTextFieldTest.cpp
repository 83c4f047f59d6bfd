// Text and search fields: the models, their adaptor, and their peers on the kit edited for
// real, by keys, the mouse, the pasteboard, an input method and file drops.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Core/support/ChangeRecorder.h"
#include "Platform/Kit/KitFieldEditor.h"
#include "Platform/Kit/KitMetrics.h"
#include "Platform/Kit/KitPasteboard.h"
#include "Platform/Kit/KitTextField.h"
#include "Platform/Kit/KitTextLayout.h"
#include "UI/Controls/cMacControlTextDelegate.h"
#include "UI/Controls/cMacDragDropFieldEditor.h"
#include "UI/Windows/cMacWindowDelegate.h"
#include "UI/Controls/cMacTextField.h"
#include "UI/Controls/cNativeSearchField.h"
#include "UI/Controls/cNativeTextField.h"
#include "UI/Controls/cSearchField.h"
#include "UI/Controls/cTextField.h"
#include "UI/Controls/cTextFieldListener.h"
#include "UI/support/CallbackLog.h"
#include "UI/support/UiTestSupport.h"
#include "support/SocketSafeFolder.h"

using namespace uiTest;
using zebCore::cString;
using zebTypes::tPointer;
using zebUI::cDragDropOptions;
using zebUI::cExtensionFileFilter;
using zebUI::cLineBreakModeType;
using zebUI::cSearchField;
using zebUI::cTextField;
using zebUI::cTextFieldListener;
using Log = std::vector<std::string>;
using Number = zebCore::cNumber<int>;

namespace {

// Runs text and search fields from the bare model up to the view on screen, and checks that a
// change on either side reaches the other. The model tests flip one listener bit, change a value
// and compare the callbacks logged by this class. The window tests put two fields in a kit window,
// make one the first responder, send it keys, clicks, marked text or dropped files, and read the
// result from the model. Focus has to come before typing, because the field editor exists for the
// field being edited. Listeners created on the stack are removed before their test ends.
class cTextFieldLog : public cTextFieldListener, public sCallbackLog
{
public:
    void textChanged(zebCore::cPropertyChangeEvent*) override { add("text"); }
    bool modifiableTextChange(zebCore::cModifiableChangeEvent*) override { return ask("textModifiable"); }
    void caretPositionChanged(zebCore::cPropertyChangeEvent*) override { add("caret"); }
    bool modifiableCaretPositionChange(zebCore::cModifiableChangeEvent*) override { return ask("caretModifiable"); }
    void selectionAnchorPositionChanged(zebCore::cPropertyChangeEvent*) override { add("anchor"); }
    bool modifiableSelectionAnchorPositionChange(zebCore::cModifiableChangeEvent*) override
    {
        return ask("anchorModifiable");
    }
    void selectionActivePositionChanged(zebCore::cPropertyChangeEvent*) override { add("active"); }
    bool modifiableSelectionActivePositionChange(zebCore::cModifiableChangeEvent*) override
    {
        return ask("activeModifiable");
    }
    void placeHolderTextChanged(zebCore::cPropertyChangeEvent*) override { add("placeHolder"); }
    bool modifiablePlaceHolderTextChange(zebCore::cModifiableChangeEvent*) override
    {
        return ask("placeHolderModifiable");
    }
    void dragDropOptionsChanged(zebCore::cPropertyChangeEvent*) override { add("dragDropOptions"); }
    void lineBreakModeChanged(zebCore::cPropertyChangeEvent*) override { add("lineBreakMode"); }
};

// One row of the table below: a bit to switch on, a change to make, and the exact callbacks that
// must follow. The change is a plain function pointer, so its lambda can capture nothing and has
// to work through the field it is given.
struct sFieldBitCase
{
    const char* name;
    void (cTextFieldListener::*enable)(const bool&);
    void (*change)(cTextField*);
    // Compared as a whole list, so a missing, additional or reordered callback fails the row. An
    // empty list means the change must stay silent.
    Log expected;
};

// With a single bit on per row, a callback from a neighbouring property shows up as a failure. The
// "modifiable" rows expect just the asking callback, since the plain change bit is off there. The
// "replaced" rows swap the whole value object instead of setting its content, and the same
// callback must come. The last row is the negative case: the caret moves to 3 while just the text
// bit is on, so nothing may be logged.
const sFieldBitCase FIELD_BITS[] = {
    {"text", &cTextFieldListener::setTextListenerEnabled, [](cTextField* f) { f->getText()->set("a"); }, {"text"}},
    {"text modifiable", &cTextFieldListener::setTextModifiableListenerEnabled,
     [](cTextField* f) { f->getText()->set("a"); }, {"textModifiable"}},
    {"text replaced", &cTextFieldListener::setTextListenerEnabled, [](cTextField* f) { f->setText(new cString("b")); },
     {"text"}},
    {"caret", &cTextFieldListener::setCaretPositionListenerEnabled, [](cTextField* f) { f->getCaretPosition()->set(3); },
     {"caret"}},
    {"caret modifiable", &cTextFieldListener::setCaretPositionModifiableListenerEnabled,
     [](cTextField* f) { f->getCaretPosition()->set(3); }, {"caretModifiable"}},
    {"anchor", &cTextFieldListener::setSelectionAnchorPositionListenerEnabled,
     [](cTextField* f) { f->getSelectionAnchorPosition()->set(1); }, {"anchor"}},
    {"anchor replaced", &cTextFieldListener::setSelectionAnchorPositionListenerEnabled,
     [](cTextField* f) { f->setSelectionAnchorPosition(new Number(1)); }, {"anchor"}},
    {"active modifiable", &cTextFieldListener::setSelectionActivePositionModifiableListenerEnabled,
     [](cTextField* f) { f->getSelectionActivePosition()->set(2); }, {"activeModifiable"}},
    {"placeholder", &cTextFieldListener::setPlaceHolderTextListenerEnabled,
     [](cTextField* f) { f->getPlaceHolderText()->set("p"); }, {"placeHolder"}},
    {"drag drop options", &cTextFieldListener::setDragDropOptionsListenerEnabled,
     [](cTextField* f) { f->setDragDropOptions(new cDragDropOptions()); }, {"dragDropOptions"}},
    {"line break mode", &cTextFieldListener::setLineBreakModeListenerEnabled,
     [](cTextField* f) { f->setLineBreakMode(cLineBreakModeType::CLIPPING.get()); }, {"lineBreakMode"}},
    {"text only: no caret", &cTextFieldListener::setTextListenerEnabled,
     [](cTextField* f) { f->getCaretPosition()->set(3); }, {}},
};

// Adds nothing to its base, which supplies the log that the recorders write to. It exists to group
// the tests that need no window.
class TextFieldTest : public changeRecord::cChangeTest
{
};

} // namespace

TEST_F(TextFieldTest, ANewFieldHasItsDefaultsAndSettersRefuseNull)
{
    tPointer<cTextField> field(new cTextField());
    EXPECT_EQ(field->getText()->toStdString(), "");
    EXPECT_EQ(field->getPlaceHolderText()->toStdString(), "");
    EXPECT_EQ(field->getCaretPosition()->get(), 0);
    EXPECT_EQ(field->getSelectionAnchorPosition()->get(), -1);
    EXPECT_EQ(field->getSelectionActivePosition()->get(), -1);
    EXPECT_EQ(field->getDragDropOptions(), nullptr);
    EXPECT_EQ(field->getLineBreakMode(), cLineBreakModeType::WORD_WRAPPING.get());
    EXPECT_NE(dynamic_cast<zebUI::cNativeTextField*>(field->getNativeComponent()), nullptr);
    // The clipboard is no separate object: it is the native component seen through its clipboard
    // interface, so it shares that component's lifetime.
    EXPECT_EQ(field->getClipboard(), dynamic_cast<zebUI::cClipboard*>(field->getNativeComponent()));
    // Passing false builds a field without a native component, which the adaptor tests rely on to
    // exercise the model alone. The temporary pointer owns the field until the end of the
    // statement.
    EXPECT_EQ(tPointer<cTextField>(new cTextField(false))->getNativeComponent(), nullptr);

    changeRecord::cRecorder recorder(&log);
    field->addPropertyChangeListener(&recorder);
    EXPECT_FALSE(field->setText(nullptr));
    EXPECT_FALSE(field->setPlaceHolderText(nullptr));
    EXPECT_FALSE(field->setCaretPosition(nullptr));
    EXPECT_FALSE(field->setSelectionAnchorPosition(nullptr));
    EXPECT_FALSE(field->setSelectionActivePosition(nullptr));
    EXPECT_FALSE(field->setLineBreakMode(nullptr));
    // Setting the value that is already there succeeds but must send no event. The empty log on
    // the next line covers this call as well as the refused nulls above.
    EXPECT_TRUE(field->setText(field->getText()));
    EXPECT_TRUE(log.empty());
    // Unlike the other values, drop options may be null, because a field can do without them.
    // Setting and clearing are two real changes, hence two entries in the log.
    EXPECT_TRUE(field->setDragDropOptions(new cDragDropOptions()));
    EXPECT_TRUE(field->setDragDropOptions(nullptr));
    EXPECT_EQ(log.size(), 2u);
    field->removePropertyChangeListener(&recorder);

    // Reflective access: six properties; a value of another class is refused; the line-break
    // mode falls through to the component.
    EXPECT_EQ(field->getPropertyValue(cTextField::CARET_POSITION_PROPERTY), field->getCaretPosition());
    EXPECT_TRUE(field->setPropertyValue(cTextField::TEXT_PROPERTY, new cString("reflected")));
    EXPECT_EQ(field->getText()->toStdString(), "reflected");
    // A number is refused where a string is expected, so "reflected" from the step above stays in
    // place.
    EXPECT_FALSE(field->setPropertyValue(cTextField::TEXT_PROPERTY, new Number(1)));
    EXPECT_EQ(field->getPropertyValue(cTextField::LINE_BREAK_MODE_PROPERTY), nullptr);
    EXPECT_FALSE(field->setPropertyValue(cTextField::LINE_BREAK_MODE_PROPERTY,
                                         const_cast<cLineBreakModeType*>(cLineBreakModeType::CLIPPING.get())));
    EXPECT_TRUE(field->setPropertyValue(cTextField::DRAG_DROP_OPTIONS_PROPERTY, new Number(1)));
    EXPECT_EQ(field->getDragDropOptions(), nullptr);
}

TEST_F(TextFieldTest, ASearchFieldSaysSearchAndHoldsItsMenu)
{
    tPointer<cSearchField> field(new cSearchField());
    EXPECT_EQ(field->getPlaceHolderText()->toStdString(), "Search");
    EXPECT_EQ(field->getSearchOptionMenu(), nullptr);
    EXPECT_NE(dynamic_cast<zebUI::cNativeSearchField*>(field->getNativeComponent()), nullptr);
    // The test keeps its own pointer to the menu, so the comparison below has a live object to
    // look at whatever the field does with its reference.
    tPointer<zebUI::cMenu> menu(new zebUI::cMenu(cString("Options")));
    EXPECT_TRUE(field->setSearchOptionMenu(menu.get()));
    EXPECT_EQ(field->getSearchOptionMenu(), menu.get());
    EXPECT_TRUE(field->setSearchOptionMenu(nullptr));
}

TEST_F(TextFieldTest, EachAdaptorBitRoutesItsValueAndItsReplacement)
{
    for (const sFieldBitCase& c : FIELD_BITS) {
        SCOPED_TRACE(c.name);
        tPointer<cTextField> field(new cTextField(false));
        tPointer<cTextFieldLog> adaptor(new cTextFieldLog());
        // The field is attached before the bit goes on, so enabling has to subscribe to a field
        // that is already there. A fresh field and adaptor per row keep one row's callbacks out of
        // the next.
        adaptor->setTextField(field.get());
        (adaptor.get()->*c.enable)(true);
        c.change(field.get());
        EXPECT_EQ(adaptor->names, c.expected);
    }
    // The modifiable bit of the text joins and leaves the string's modifiable listeners.
    tPointer<cTextField> field(new cTextField(false));
    tPointer<cTextFieldLog> adaptor(new cTextFieldLog());
    adaptor->setTextField(field.get());
    adaptor->setTextListenerEnabled(true);
    adaptor->setTextModifiableListenerEnabled(true);
    EXPECT_TRUE(field->getText()->hasModifiableChangeListeners());
    // Both text bits are on at this point and one is taken back. The string must lose its
    // modifiable listener although the plain text bit still holds.
    adaptor->setTextModifiableListenerEnabled(false);
    EXPECT_FALSE(field->getText()->hasModifiableChangeListeners());
    // The caret's bits were never switched on, so the adaptor must not have subscribed to the
    // caret.
    EXPECT_FALSE(field->getCaretPosition()->hasChangeListeners());
}

// Text fields on screen in a kit window.
class NativeTextFieldTest : public UiFixture
{
protected:
    // The base goes first, since it provides the root and the window used here. The general
    // pasteboard is shared between tests and is cleared so that an earlier copy cannot satisfy a
    // later check. The fields do not overlap: the first spans 10 to 32 vertically, the second
    // starts at 50, which lets a click hit exactly one of them.
    void SetUp() override
    {
        UiFixture::SetUp();
        zebPlatform::KitPasteboard::general().clearContents();
        field = new cTextField();
        setBounds(field.get(), 10, 10, 150, 22);
        other = new cTextField();
        setBounds(other.get(), 10, 50, 150, 22);
        add(root.get(), field.get());
        add(root.get(), other.get());
        show();
        window->makeKeyWindow();
    }
    // The fixture's references to the fields are dropped before the base takes down what they were
    // shown in.
    void TearDown() override
    {
        field = nullptr;
        other = nullptr;
        UiFixture::TearDown();
    }
    // The result is a borrowed pointer, valid while the field is on screen. It is null when the
    // field has no native view, as after hiding it, or when the view is of another class; the
    // native component itself must exist.
    zebUI::cMacTextField* viewOf(cTextField* f) const
    {
        return dynamic_cast<zebUI::cMacTextField*>(f->getNativeComponent()->getNativeView().get());
    }
    zebUI::cNativeTextField* peerOf(cTextField* f) const
    {
        return dynamic_cast<zebUI::cNativeTextField*>(f->getNativeComponent());
    }
    // Keys go to the window, not to a field, so whatever holds the focus receives them. Call
    // makeFirstResponder on the wanted view first.
    void type(const std::string& keys, std::uint64_t modifiers = 0)
    {
        zebPlatform::KitInput::keyDown(*window, keys, modifiers);
    }
    // Sends one key per byte, so the text must be ASCII. A letter such as "é" takes two bytes in
    // UTF-8 and would arrive as two broken keys.
    void typeEach(const std::string& text)
    {
        for (char c : text)
            type(std::string(1, c));
    }
    // A window point inside the field's text, before unit `index` of its edited text.
    KitPoint textPoint(cTextField* f, int index)
    {
        // The field must be the one being edited, because the position of a character is asked
        // from its editor, which is used here without a null check.
        zebPlatform::KitFieldEditor* editor = viewOf(f)->currentEditor();
        const KitRect r = editor->frameInWindow();
        // Half a point to the right of the unit's left edge keeps the hit inside that unit and
        // nearer to its front, so a click at index 2 puts the caret between the second and third
        // characters. Vertically the point is in the middle of the editor.
        return {r.minX() + editor->xOfIndex(index) + 0.5, r.minY() + r.size.height / 2};
    }

    tPointer<cTextField> field;
    tPointer<cTextField> other;
};

TEST_F(NativeTextFieldTest, TheViewIs22HighAndShowsTheModel)
{
    zebUI::cMacTextField* view = viewOf(field.get());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getTextField(), field.get());
    // Preferred, minimum and maximum height agree, so a layout can stretch the field sideways but
    // not make it taller or flatter.
    EXPECT_EQ(field->getBounds()->getPreferredSize()->y, 22);
    EXPECT_EQ(field->getNativeComponent()->getNativeMinimumSize()->y, 22);
    EXPECT_EQ(field->getNativeComponent()->getNativeMaximumSize()->y, 22);
    EXPECT_TRUE(view->isEditable());
    EXPECT_TRUE(view->isEnabled());
    EXPECT_NE(dynamic_cast<zebUI::cMacControlTextDelegate*>(view->delegate().get()), nullptr);
    EXPECT_EQ(view->textFieldCell()->lineBreakMode(), zebPlatform::KitLineBreakMode::WORD_WRAPPING);
    // A field starts without drop options, so it must not be registered for any dragged type yet.
    EXPECT_TRUE(view->registeredDraggedTypes().empty());
    field->getPlaceHolderText()->set("Name");
    EXPECT_EQ(view->textFieldCell()->placeholderString(), "Name");
    field->setLineBreakMode(cLineBreakModeType::TRUNCATING_MIDDLE.get());
    EXPECT_EQ(view->textFieldCell()->lineBreakMode(), zebPlatform::KitLineBreakMode::TRUNCATING_MIDDLE);
    // Disabling turns both editing and enabling off, enabling both on.
    field->getEnabled()->set(false);
    EXPECT_FALSE(view->isEditable());
    EXPECT_FALSE(view->isEnabled());
    field->getEnabled()->set(true);
    EXPECT_TRUE(view->isEditable());
    EXPECT_TRUE(view->isEnabled());
    // Drop options register the view for file names; none unregister it.
    field->setDragDropOptions(new cDragDropOptions());
    EXPECT_EQ(view->registeredDraggedTypes(),
              (std::vector<std::string>{zebPlatform::KitPasteboardType::FILENAMES}));
    field->setDragDropOptions(nullptr);
    EXPECT_TRUE(view->registeredDraggedTypes().empty());
}

TEST_F(NativeTextFieldTest, TypingReachesTheModelAndThePreferredWidthFollows)
{
    // Asserted rather than expected: without the focus the keys below would go elsewhere and the
    // later failures would mislead.
    ASSERT_TRUE(window->makeFirstResponder(viewOf(field.get())));
    typeEach("abc");
    EXPECT_EQ(field->getText()->toStdString(), "abc");
    // The preferred width is the cell width measured for the current text, cut to a whole number.
    // A cell of 30.8 would give 30, so the comparison has to truncate rather than round.
    const double cell = zebPlatform::KitMetrics::textFieldCellSize("abc", zebPlatform::KitMetrics::controlFont()).width;
    EXPECT_EQ(field->getBounds()->getPreferredSize()->x, static_cast<int>(cell));
    // A text set on the model shows in the field, edited or not.
    field->getText()->set("xyz");
    EXPECT_EQ(viewOf(field.get())->stringValue(), "xyz");
    EXPECT_EQ(zebPlatform::utf8From(viewOf(field.get())->currentEditor()->string()), "xyz");
    // This replaces the string object itself. The peer has to show the new object's content, not
    // just listen to the old one.
    field->setText(new cString("replaced"));
    EXPECT_EQ(viewOf(field.get())->stringValue(), "replaced");
}

TEST_F(NativeTextFieldTest, ARefusedEditPutsTheModelsTextBack)
{
    field->getText()->set("fixed");
    std::vector<changeRecord::sRecord> changeLog;
    changeRecord::cRecorder veto(&changeLog);
    veto.mVeto = true;
    // Added after "fixed" was set, since the veto would have refused that text too.
    field->getText()->addVetoableChangeListener(&veto);
    window->makeFirstResponder(viewOf(field.get()));
    // Moves the caret to the end before the "!" is typed. The refused edit has to be undone in
    // three places: the model never takes it, and the view and its editor must both drop the
    // character they had already accepted.
    type("\uF72B");
    type("!");
    EXPECT_EQ(field->getText()->toStdString(), "fixed");
    EXPECT_EQ(viewOf(field.get())->stringValue(), "fixed");
    EXPECT_EQ(zebPlatform::utf8From(viewOf(field.get())->currentEditor()->string()), "fixed");
    // The recorder lives on the stack of this test while the string belongs to the field, so it
    // must be taken off before it goes out of scope.
    field->getText()->removeVetoableChangeListener(&veto);
}

namespace {

// Writes down each key event as type, key name and key code, for example "typed enter 13", so that
// one string comparison covers the three. It is registered by address, and its tests remove it
// before it is destroyed.
struct cKeys : zebUI::cKeyEventListener
{
    bool keyEventOccurred(const zebUI::cKeyEvent* e) override
    {
        seen.push_back(e->getType()->getName()->toStdString() + " " + e->getKey()->getName()->toStdString() + " " +
                       std::to_string(e->getKeyCode()));
        return true;
    }
    std::vector<std::string> seen;
};

} // namespace

TEST_F(NativeTextFieldTest, ReturnAndEscapeBecomeKeyEventsAndChangeNothing)
{
    cKeys keys;
    field->addKeyEventListener(&keys);
    field->getText()->set("text");
    window->makeFirstResponder(viewOf(field.get()));
    // Return and Escape insert nothing in this field. They come out as events of the model
    // instead, and the text is checked afterwards to show that neither a line break nor a control
    // character got in.
    type("\r");
    type("\x1B");
    EXPECT_EQ(keys.seen, (std::vector<std::string>{"typed enter 13", "typed escape 27"}));
    EXPECT_EQ(field->getText()->toStdString(), "text");
    // Keys that edit are no key events of the model.
    type("a");
    EXPECT_EQ(keys.seen.size(), 2u);
    field->removeKeyEventListener(&keys);
}

TEST_F(NativeTextFieldTest, KeysMouseAndPasteboardEditTheModel)
{
    field->getText()->set("one two three");
    window->makeFirstResponder(viewOf(field.get()));
    // Word movement with Option, selection with Shift, Home and End.
    type("\uF729");
    // Starting at 0, the first press jumps to 3, behind "one". The second extends the selection
    // over " two", from 3 to 7, and the "X" replaces it, which leaves "oneX three".
    type("\uF703", zebPlatform::KitModifier::OPTION);
    type("\uF703", zebPlatform::KitModifier::OPTION | zebPlatform::KitModifier::SHIFT);
    type("X");
    EXPECT_EQ(field->getText()->toStdString(), "oneX three");
    type("\uF72B");
    // Two steps back from the end with Shift held select the last two characters, "ee", which is
    // what the copy must put on the pasteboard.
    type("\uF702", zebPlatform::KitModifier::SHIFT);
    type("\uF702", zebPlatform::KitModifier::SHIFT);
    type("c", zebPlatform::KitModifier::COMMAND);
    std::string board;
    ASSERT_TRUE(zebPlatform::KitPasteboard::general().readString(board));
    EXPECT_EQ(board, "ee");
    // The mouse: a click places the caret, a double click selects a word, cut through the
    // component's clipboard.
    zebPlatform::KitInput::click(*window, textPoint(field.get(), 2));
    type("-");
    EXPECT_EQ(field->getText()->toStdString(), "on-eX three");
    // Lets time pass so that the click above does not count together with the two that follow;
    // those must be taken as one double click.
    advance(std::chrono::seconds(1));
    // Index 8 of "on-eX three" is the "r" inside "three", which spans 6 to 11. The double click
    // selects that word and no blank, so the cut leaves "on-eX " with its trailing space.
    zebPlatform::KitInput::click(*window, textPoint(field.get(), 8));
    zebPlatform::KitInput::click(*window, textPoint(field.get(), 8));
    field->getClipboard()->cut();
    EXPECT_EQ(field->getText()->toStdString(), "on-eX ");
    ASSERT_TRUE(zebPlatform::KitPasteboard::general().readString(board));
    EXPECT_EQ(board, "three");
    // Paste in the other field through its clipboard.
    window->makeFirstResponder(viewOf(other.get()));
    other->getClipboard()->paste();
    EXPECT_EQ(other->getText()->toStdString(), "three");
    other->getClipboard()->selectAll();
    other->getClipboard()->copy();
    other->getClipboard()->deleteSelection();
    EXPECT_EQ(other->getText()->toStdString(), "three");
    // Dragging across selects.
    advance(std::chrono::seconds(1));
    zebPlatform::KitInput::mouseDown(*window, textPoint(other.get(), 1));
    zebPlatform::KitInput::mouseDragged(*window, textPoint(other.get(), 4));
    zebPlatform::KitInput::mouseUp(*window, textPoint(other.get(), 4));
    // The range is a start and a length, not two positions: dragging from 1 to 4 gives start 1 and
    // length 3.
    EXPECT_EQ(viewOf(other.get())->currentEditor()->selectedRange(), (zebPlatform::KitTextRange{1, 3}));
}

TEST_F(NativeTextFieldTest, TheClipboardOfAFieldThatIsNotEditedDoesNothing)
{
    field->getText()->set("kept");
    // A known string is put on the pasteboard so that both directions can be seen: cut or copy
    // would overwrite "board", and paste would bring it into the field.
    zebPlatform::KitPasteboard::general().setString("board");
    zebUI::cClipboard* clipboard = field->getClipboard();
    clipboard->selectAll();
    clipboard->cut();
    clipboard->copy();
    clipboard->paste();
    EXPECT_EQ(field->getText()->toStdString(), "kept");
    std::string board;
    zebPlatform::KitPasteboard::general().readString(board);
    EXPECT_EQ(board, "board");
    // The enabled flags must agree with that behaviour. While the field has no focus each of the
    // five commands reports itself as unavailable.
    EXPECT_FALSE(clipboard->getCutEnabled()->get() || clipboard->getCopyEnabled()->get() ||
                 clipboard->getPasteEnabled()->get() || clipboard->getSelectAllEnabled()->get() ||
                 clipboard->getDeleteEnabled()->get());
}

TEST_F(NativeTextFieldTest, AnInputMethodsCommitReachesTheModelItsComposingTextDoesNot)
{
    window->makeFirstResponder(viewOf(field.get()));
    std::vector<changeRecord::sRecord> seen;
    changeRecord::cRecorder recorder(&seen);
    field->getText()->addPropertyChangeListener(&recorder);
    // Marked text is what the input method is still composing. The editor shows it, but the model
    // must hear nothing until the text is committed, otherwise listeners would react to
    // half-finished input.
    zebPlatform::KitInput::setMarkedText(*window, "u", 1);
    zebPlatform::KitInput::setMarkedText(*window, "ue9", 3);
    EXPECT_TRUE(seen.empty());
    // The composition is emptied before the commit, as a separate step. It must not count as a
    // change, so the single event seen below belongs to the inserted letter.
    zebPlatform::KitInput::setMarkedText(*window, "", 0);
    zebPlatform::KitInput::insertText(*window, "\u00E9");
    EXPECT_EQ(field->getText()->toStdString(), "\u00E9");
    EXPECT_EQ(seen.size(), 1u);
    // Two characters committed in one call are appended behind the first, which shows that the
    // caret stood after the earlier commit.
    zebPlatform::KitInput::insertText(*window, "\u65E5\u672C");
    EXPECT_EQ(field->getText()->toStdString(), "\u00E9\u65E5\u672C");
    field->getText()->removePropertyChangeListener(&recorder);
}

// Files dragged onto a field with drop options, and what the options hear.
class TextFieldDropTest : public NativeTextFieldTest
{
protected:
    void SetUp() override
    {
        // The base creates the field that receives the options below, so it has to run first.
        NativeTextFieldTest::SetUp();
        folder = zebTest::makeTemporaryFolder("zebTextFieldDrop");
        ASSERT_FALSE(folder.empty());
        options = new cDragDropOptions();
        field->setDragDropOptions(options.get());
        // The recorder watches the options, not the field, because a dropped file is stored in the
        // options.
        options->addPropertyChangeListener(&recorder);
    }
    void TearDown() override
    {
        // Reverse order of the setup: the recorder leaves the options before they are released.
        // The folder can be removed with rmdir as it is empty; the drop tests pass its path around
        // and write nothing into it.
        options->removePropertyChangeListener(&recorder);
        options = nullptr;
        rmdir(folder.c_str());
        NativeTextFieldTest::TearDown();
    }
    // Builds a private pasteboard for each drag, so that the general one used for copy and paste
    // is not touched.
    std::shared_ptr<zebPlatform::KitPasteboard> files(const std::vector<std::string>& paths)
    {
        auto board = std::make_shared<zebPlatform::KitPasteboard>();
        board->setFilenames(paths);
        return board;
    }
    // A point well within the field: 20 of its 150 in width, and 11, half of its height of 22.
    KitPoint inField() { return at(field.get(), 20, 11); }
    // Gives an empty string while nothing has been dropped, so a failed drop shows as a comparison
    // error instead of a null access.
    std::string dropped() const
    {
        return options->getDroppedFile() ? options->getDroppedFile()->getPath().toString().toStdString() : "";
    }

    std::string folder;
    tPointer<cDragDropOptions> options;
    // Must stay declared before the recorder, which is given its address and is initialized after
    // it.
    std::vector<changeRecord::sRecord> seen;
    changeRecord::cRecorder recorder{&seen};
};

TEST_F(TextFieldDropTest, AFolderIsTakenWithoutFiltersAndGetsATrailingSlash)
{
    // Moving and dropping are asked separately, because the answer while hovering and the
    // acceptance of the drop are separate calls that have to agree.
    EXPECT_EQ(zebPlatform::KitInput::dragMoved(*window, inField(), files({folder})), zebPlatform::KitDragOperation::COPY);
    EXPECT_TRUE(zebPlatform::KitInput::drop(*window, inField(), files({folder})));
    // The folder's path is handed in without a slash and comes back with one, so "/tmp/x" is
    // stored as "/tmp/x/".
    EXPECT_EQ(dropped(), folder + "/");
    EXPECT_EQ(seen.size(), 1u);
    // The field's text stays.
    EXPECT_EQ(field->getText()->toStdString(), "");
}

TEST_F(TextFieldDropTest, FiltersTakeTheirExtensionsAndRefuseFolders)
{
    auto* filters = new zebCore::cArrayList<cExtensionFileFilter*>(0);
    filters->add(new cExtensionFileFilter(zebCore::cString("zlp"), zebCore::cString("Lessons")));
    // From here on the options accept just the listed extensions. A folder, taken in the test
    // above when no filter was set, is now refused both while hovering and on dropping.
    options->setFileFilters(filters);
    EXPECT_EQ(zebPlatform::KitInput::dragMoved(*window, inField(), files({folder})), zebPlatform::KitDragOperation::NONE);
    EXPECT_FALSE(zebPlatform::KitInput::drop(*window, inField(), files({folder})));
    EXPECT_EQ(zebPlatform::KitInput::dragMoved(*window, inField(), files({"/tmp/Heart.txt"})),
              zebPlatform::KitDragOperation::NONE);
    // The refused attempts must leave no trace in the options, not even an event.
    EXPECT_TRUE(seen.empty());
    // Of three files only the first counts.
    EXPECT_TRUE(zebPlatform::KitInput::drop(*window, inField(), files({"/tmp/Lesson.ZLP", "/tmp/b.zlp", "/tmp/c.zlp"})));
    EXPECT_EQ(dropped(), "/tmp/Lesson.ZLP");
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(TextFieldDropTest, DropsAreRefusedWithoutOptionsOrFileNames)
{
    auto text = std::make_shared<zebPlatform::KitPasteboard>();
    // Looks like a path but is stored as plain text, and the field is registered for file names,
    // so the drop must not be taken.
    text->setString("/tmp/a.txt");
    EXPECT_FALSE(zebPlatform::KitInput::drop(*window, inField(), text));
    field->setDragDropOptions(nullptr);
    EXPECT_FALSE(zebPlatform::KitInput::drop(*window, inField(), files({"/tmp/a.txt"})));
    // The view itself refuses too, when asked directly.
    zebPlatform::KitDraggingInfo info;
    info.pasteboard = files({"/tmp/a.txt"});
    EXPECT_EQ(viewOf(field.get())->draggingEntered(info), zebPlatform::KitDragOperation::NONE);
    EXPECT_FALSE(viewOf(field.get())->prepareForDragOperation(info));
    EXPECT_FALSE(viewOf(field.get())->performDragOperation(info));
    // The recorder still listens to the options that were taken off the field, so a file stored
    // there by mistake would show up here.
    EXPECT_TRUE(seen.empty());
}

TEST_F(TextFieldDropTest, AFileDroppedOnAFieldBeingEditedIsTakenAlike)
{
    // The window peer's delegate chooses the field editors.
    zebUI::cMacWindowDelegate delegate(nullptr, nullptr);
    window->setDelegate(&delegate);
    window->makeFirstResponder(viewOf(field.get()));
    zebPlatform::KitFieldEditor* editor = viewOf(field.get())->currentEditor();
    ASSERT_NE(editor, nullptr);
    // The window lends drop-taking fields its drop-forwarding editor.
    auto* dropEditor = dynamic_cast<zebUI::cMacDragDropFieldEditor*>(editor);
    ASSERT_NE(dropEditor, nullptr);
    EXPECT_EQ(dropEditor->getMacTextField(), viewOf(field.get()));
    EXPECT_TRUE(zebPlatform::KitInput::drop(*window, inField(), files({folder})));
    EXPECT_EQ(dropped(), folder + "/");
    // A field without options gets the window's own editor.
    window->makeFirstResponder(viewOf(other.get()));
    EXPECT_EQ(dynamic_cast<zebUI::cMacDragDropFieldEditor*>(viewOf(other.get())->currentEditor()), nullptr);
    // One drop-forwarding editor per delegate, pointed at the field it serves; none for other objects.
    other->setDragDropOptions(new cDragDropOptions());
    // Asked directly, the delegate returns the same editor as before, now for a different field.
    // Anyone who keeps a pointer to it must expect its target to change.
    EXPECT_EQ(delegate.windowWillReturnFieldEditor(*window, viewOf(other.get())).get(), dropEditor);
    EXPECT_EQ(dropEditor->getMacTextField(), viewOf(other.get()));
    // Null leaves the choice to the window, which then uses its own editor. That is the answer for
    // a view that is no text field and for a missing client.
    EXPECT_EQ(delegate.windowWillReturnFieldEditor(*window, window->contentView().get()), nullptr);
    EXPECT_EQ(delegate.windowWillReturnFieldEditor(*window, nullptr), nullptr);
    // Editing ends first, so that the borrowed editor is given back while the delegate that
    // supplied it is still in place; then the delegate is removed.
    window->makeFirstResponder(nullptr);
    window->setDelegate(nullptr);
}

TEST_F(NativeTextFieldTest, ASearchFieldIsOneCellHighAndReportsReturn)
{
    tPointer<cSearchField> search(new cSearchField());
    // Placed at 80, below the second field, which ends at 72.
    setBounds(search.get(), 10, 80, 150, 22);
    add(root.get(), search.get());
    auto* view = dynamic_cast<zebPlatform::KitSearchField*>(search->getNativeComponent()->getNativeView().get());
    ASSERT_NE(view, nullptr);
    // The search field takes its sizes from the kit's cell instead of the fixed 22 of a text
    // field. They are cut to whole numbers, so the expectations cast in the same way.
    const zebPlatform::KitSize cell = view->cell()->cellSize();
    EXPECT_EQ(search->getBounds()->getPreferredSize()->y, static_cast<int>(cell.height));
    EXPECT_EQ(search->getNativeComponent()->getNativeMinimumSize()->x, static_cast<int>(cell.width));
    EXPECT_EQ(search->getNativeComponent()->getNativeMaximumSize()->y, static_cast<int>(cell.height));
    EXPECT_EQ(view->textFieldCell()->placeholderString(), "Search");
    EXPECT_TRUE(view->registeredDraggedTypes().empty());
    cKeys keys;
    search->addKeyEventListener(&keys);
    window->makeFirstResponder(view);
    type("l");
    // Return is reported as a key event and adds nothing, whereas the "l" before it went into the
    // text and raised no event.
    type("\r");
    EXPECT_EQ(search->getText()->toStdString(), "l");
    EXPECT_EQ(keys.seen, (std::vector<std::string>{"typed enter 13"}));
    search->removeKeyEventListener(&keys);
    // This field was added by the test and not by the fixture, so the test takes it out of the
    // root again.
    root->getComponents()->remove(search.get());
}

// The calls a delegate and the field editor make, in order, while a field is edited.
class cOrderLog : public zebPlatform::KitTextFieldDelegate
{
public:
    // Shares ownership of the wrapped delegate. Once this log takes its place on the view, that
    // reference keeps the real delegate alive to receive the forwarded calls.
    explicit cOrderLog(std::shared_ptr<zebPlatform::KitTextFieldDelegate> inner)
        : mInner(std::move(inner))
    {
    }
    void controlTextDidBeginEditing(zebPlatform::KitTextField& c) override
    {
        calls.push_back("begin");
        mInner->controlTextDidBeginEditing(c);
    }
    void controlTextDidChange(zebPlatform::KitTextField& c) override
    {
        // The text is noted before the call is passed on, so it shows what the view held when the
        // change was announced, before the inner delegate could put another text back.
        calls.push_back("change " + c.stringValue());
        mInner->controlTextDidChange(c);
    }
    void controlTextDidEndEditing(zebPlatform::KitTextField& c) override
    {
        calls.push_back("end " + c.stringValue());
        mInner->controlTextDidEndEditing(c);
    }
    bool doCommandBySelector(zebPlatform::KitTextField& c, zebPlatform::KitFieldEditor& e,
                             zebPlatform::KitTextCommand command) override
    {
        // Forwarded first, unlike the other calls, because the entry records the inner delegate's
        // answer. That answer is returned unchanged; true means the command was handled and the
        // editor should not carry it out.
        const bool taken = mInner->doCommandBySelector(c, e, command);
        calls.push_back(std::string("command ") + (taken ? "taken" : "left"));
        return taken;
    }
    std::vector<std::string> calls;

private:
    std::shared_ptr<zebPlatform::KitTextFieldDelegate> mInner;
};

TEST_F(NativeTextFieldTest, TheDelegatesCallsComeInOrder)
{
    zebUI::cMacTextField* view = viewOf(field.get());
    // The current delegate is read before it is replaced, so the log sits in front of the real one
    // and the field keeps working as usual.
    auto order = std::make_shared<cOrderLog>(view->delegate());
    view->setDelegate(order);
    std::vector<changeRecord::sRecord> seen;
    changeRecord::cRecorder recorder(&seen);
    field->getText()->addPropertyChangeListener(&recorder);
    window->makeFirstResponder(view);
    type("h");
    type("i");
    type("\uF702");
    type("\r");
    // Moving the focus to the other field is what ends the editing and brings the "end" call.
    window->makeFirstResponder(viewOf(other.get()));
    // In "command left" the word means left to the editor, not the direction: the arrow key is
    // passed back, while Return is taken by the delegate.
    EXPECT_EQ(order->calls, (std::vector<std::string>{"begin", "change h", "change hi", "command left",
                                                      "command taken", "end hi"}));
    // One event for "h" and one for "hi". The arrow, Return and the end of editing must not report
    // the same text again.
    EXPECT_EQ(seen.size(), 2u);
    field->getText()->removePropertyChangeListener(&recorder);
}

TEST_F(NativeTextFieldTest, AFieldTakenOffTheScreenWhileEditedGivesTheEditorBack)
{
    window->makeFirstResponder(viewOf(field.get()));
    type("a");
    // A weak pointer, so that the test itself does not keep the view alive and can see whether
    // anyone else does.
    std::weak_ptr<zebPlatform::KitView> view = field->getNativeComponent()->getNativeView();
    // Hiding the field drops its native view in the middle of editing. The window must let go of
    // it as first responder, or the view would outlive the field's peer and the next keys would go
    // to it.
    field->getDisplayable()->set(false);
    EXPECT_EQ(field->getNativeComponent()->getNativeView(), nullptr);
    EXPECT_TRUE(view.expired());
    EXPECT_EQ(window->firstResponder(), nullptr);
    // The window's editor serves the next field as before.
    window->makeFirstResponder(viewOf(other.get()));
    type("b");
    EXPECT_EQ(other->getText()->toStdString(), "b");
    // The "a" typed before hiding stays in the model, and the "b" did not reach it.
    EXPECT_EQ(field->getText()->toStdString(), "a");
}
