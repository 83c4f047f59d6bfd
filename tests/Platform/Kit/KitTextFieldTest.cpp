// The kit's text fields edited for real: keys, the mouse, the pasteboard and an input method
// through the window's field editor; drops, pop-up buttons and laid-out text.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitFieldEditor.h"
#include "Platform/Kit/KitInput.h"
#include "Platform/Kit/KitMenu.h"
#include "Platform/Kit/KitMetrics.h"
#include "Platform/Kit/KitPasteboard.h"
#include "Platform/Kit/KitPopUpButton.h"
#include "Platform/Kit/KitTextField.h"
#include "Platform/Kit/KitTextLayout.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/Kit/Presenter.h"
#include "Platform/RunLoop.h"

using namespace zebPlatform;

// Apart from the helpers of the test files compiled with this one.
namespace kitTextFieldTestFile {

namespace {

constexpr std::uint64_t SHIFT = KitModifier::SHIFT;
constexpr std::uint64_t OPTION = KitModifier::OPTION;
constexpr std::uint64_t COMMAND = KitModifier::COMMAND;
const std::string LEFT = "\uF702";
const std::string RIGHT = "\uF703";
const std::string HOME = "\uF729";
const std::string END = "\uF72B";
const std::string BACKSPACE = "\x7F";

// The delegate's calls in order, with the field's text at each change.
class cDelegateLog : public KitTextFieldDelegate
{
public:
    void controlTextDidBeginEditing(KitTextField&) override { calls.push_back("begin"); }
    void controlTextDidChange(KitTextField& field) override { calls.push_back("change " + field.stringValue()); }
    void controlTextDidEndEditing(KitTextField& field) override { calls.push_back("end " + field.stringValue()); }
    bool doCommandBySelector(KitTextField&, KitFieldEditor&, KitTextCommand command) override
    {
        if (command == KitTextCommand::INSERT_NEWLINE) {
            calls.push_back("newline");
            return true;
        }
        if (command == KitTextCommand::CANCEL_OPERATION) {
            calls.push_back("cancel");
            return true;
        }
        return false;
    }
    std::vector<std::string> calls;
};

class KitTextFieldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        presenter = std::make_shared<NullPresenter>();
        KitApplication::shared().setPresenter(presenter);
        KitPasteboard::general().clearContents();
        window = KitWindow::create({0, 0, 300, 100});
        field = std::make_shared<KitTextField>(KitRect(10, 60, 200, 22));
        other = std::make_shared<KitTextField>(KitRect(10, 20, 200, 22));
        log = std::make_shared<cDelegateLog>();
        field->setDelegate(log);
        window->contentView()->addSubview(field);
        window->contentView()->addSubview(other);
        window->orderFront();
        window->makeKeyWindow();
    }
    void TearDown() override
    {
        window.reset();
        KitApplication::shared().setPresenter(nullptr);
    }

    void type(const std::string& keys, std::uint64_t modifiers = 0) { KitInput::keyDown(*window, keys, modifiers); }
    void typeEach(const std::string& text)
    {
        for (char c : text)
            type(std::string(1, c));
    }
    KitFieldEditor* editor() const { return field->currentEditor(); }
    std::string text() const { return utf8From(editor()->string()); }
    KitTextRange selection() const { return editor()->selectedRange(); }
    // A window point of the field's text at the caret before a unit.
    KitPoint pointAt(int index) const
    {
        const KitRect f = editor()->frameInWindow();
        return {f.minX() + editor()->xOfIndex(index) + 0.5, f.minY() + f.size.height / 2};
    }

    std::shared_ptr<NullPresenter> presenter;
    std::shared_ptr<KitWindow> window;
    std::shared_ptr<KitTextField> field;
    std::shared_ptr<KitTextField> other;
    std::shared_ptr<cDelegateLog> log;
};

TEST_F(KitTextFieldTest, FocusLendsTheWindowsFieldEditorWithTheWholeTextSelected)
{
    field->setStringValue("hello");
    ASSERT_TRUE(window->makeFirstResponder(field.get()));
    ASSERT_NE(editor(), nullptr);
    // The window's focus went on to the editor, inside the field, over the text's rectangle.
    EXPECT_EQ(window->firstResponder(), editor());
    EXPECT_EQ(editor()->superview(), field.get());
    EXPECT_EQ(editor()->frame(), field->textFieldCell()->drawingRectForBounds(field->bounds()));
    EXPECT_EQ(text(), "hello");
    EXPECT_EQ(selection(), (KitTextRange{0, 5}));
    EXPECT_EQ(log->calls, (std::vector<std::string>{"begin"}));

    // The other field takes the same editor; this one keeps its text and gets its end.
    ASSERT_TRUE(window->makeFirstResponder(other.get()));
    EXPECT_EQ(field->currentEditor(), nullptr);
    EXPECT_NE(other->currentEditor(), nullptr);
    EXPECT_EQ(window->firstResponder(), other->currentEditor());
    EXPECT_EQ(field->stringValue(), "hello");
    EXPECT_EQ(log->calls, (std::vector<std::string>{"begin", "end hello"}));
}

TEST_F(KitTextFieldTest, TypingTellsTheDelegateOfEveryChange)
{
    window->makeFirstResponder(field.get());
    typeEach("abc");
    type(BACKSPACE);
    EXPECT_EQ(field->stringValue(), "ab");
    EXPECT_EQ(log->calls, (std::vector<std::string>{"begin", "change a", "change ab", "change abc", "change ab"}));
    // Return and Escape go to the delegate as commands and change nothing.
    type("\r");
    type("\x1B");
    EXPECT_EQ(field->stringValue(), "ab");
    EXPECT_EQ(log->calls.back(), "cancel");
    EXPECT_EQ(log->calls[log->calls.size() - 2], "newline");
    // A value set from outside while editing replaces the edited text, the caret at its end.
    field->setStringValue("xyz");
    EXPECT_EQ(text(), "xyz");
    EXPECT_EQ(selection(), (KitTextRange{3, 0}));
}

// Keys typed into "one two three" with the caret at a place, and the selection they leave.
struct sKeyCase
{
    const char* name;
    int caret;
    std::vector<std::pair<std::string, std::uint64_t>> keys;
    KitTextRange selection;
    int caretAfter;
};

class KitFieldEditorKeyTest : public KitTextFieldTest, public ::testing::WithParamInterface<sKeyCase>
{
};

TEST_P(KitFieldEditorKeyTest, KeysMoveAndSelect)
{
    const sKeyCase& c = GetParam();
    field->setStringValue("one two three");
    window->makeFirstResponder(field.get());
    editor()->setSelectedRange({c.caret, 0});
    for (const auto& [key, modifiers] : c.keys)
        type(key, modifiers);
    EXPECT_EQ(selection(), c.selection);
    EXPECT_EQ(editor()->caret(), c.caretAfter);
    EXPECT_EQ(text(), "one two three");
}

INSTANTIATE_TEST_SUITE_P(
    Kit, KitFieldEditorKeyTest,
    ::testing::Values(sKeyCase{"Left", 5, {{LEFT, 0}}, {4, 0}, 4}, sKeyCase{"Right", 5, {{RIGHT, 0}}, {6, 0}, 6},
                      sKeyCase{"LeftAtStart", 0, {{LEFT, 0}}, {0, 0}, 0},
                      sKeyCase{"ShiftRightTwice", 4, {{RIGHT, SHIFT}, {RIGHT, SHIFT}}, {4, 2}, 6},
                      sKeyCase{"ShiftLeftThenRightShrinks", 6, {{LEFT, SHIFT}, {LEFT, SHIFT}, {RIGHT, SHIFT}}, {5, 1}, 5},
                      sKeyCase{"RightCollapsesASelection", 4, {{RIGHT, SHIFT}, {RIGHT, SHIFT}, {RIGHT, 0}}, {6, 0}, 6},
                      sKeyCase{"OptionRightToWordEnd", 0, {{RIGHT, OPTION}}, {3, 0}, 3},
                      sKeyCase{"OptionRightTwice", 0, {{RIGHT, OPTION}, {RIGHT, OPTION}}, {7, 0}, 7},
                      sKeyCase{"OptionLeftToWordStart", 10, {{LEFT, OPTION}}, {8, 0}, 8},
                      sKeyCase{"ShiftOptionLeftSelectsAWord", 7, {{LEFT, SHIFT | OPTION}}, {4, 3}, 4},
                      sKeyCase{"Home", 6, {{HOME, 0}}, {0, 0}, 0}, sKeyCase{"End", 2, {{END, 0}}, {13, 0}, 13},
                      sKeyCase{"ShiftEnd", 8, {{END, SHIFT}}, {8, 5}, 13},
                      sKeyCase{"ShiftHome", 8, {{HOME, SHIFT}}, {0, 8}, 0},
                      sKeyCase{"CommandLeftToStart", 8, {{LEFT, COMMAND}}, {0, 0}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Deleting keys at a caret of "one two three", and the text they leave.
struct sDeleteCase
{
    const char* name;
    int caret;
    std::string key;
    std::uint64_t modifiers;
    std::string text;
};

class KitFieldEditorDeleteTest : public KitTextFieldTest, public ::testing::WithParamInterface<sDeleteCase>
{
};

TEST_P(KitFieldEditorDeleteTest, KeysDelete)
{
    const sDeleteCase& c = GetParam();
    field->setStringValue("one two three");
    window->makeFirstResponder(field.get());
    editor()->setSelectedRange({c.caret, 0});
    type(c.key, c.modifiers);
    EXPECT_EQ(text(), c.text);
    EXPECT_EQ(field->stringValue(), c.text);
}

INSTANTIATE_TEST_SUITE_P(Kit, KitFieldEditorDeleteTest,
                         ::testing::Values(sDeleteCase{"Backspace", 3, BACKSPACE, 0, "on two three"},
                                           sDeleteCase{"BackspaceAtStart", 0, BACKSPACE, 0, "one two three"},
                                           sDeleteCase{"Delete", 3, "\uF728", 0, "onetwo three"},
                                           sDeleteCase{"OptionBackspace", 7, BACKSPACE, OPTION, "one  three"},
                                           sDeleteCase{"OptionDelete", 3, "\uF728", OPTION, "one three"},
                                           sDeleteCase{"CommandBackspace", 7, BACKSPACE, COMMAND, " three"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KitTextFieldTest, CharactersBeyondTheBasicPlaneMoveAsOne)
{
    // "a", a musical G clef (a surrogate pair), "b".
    field->setStringValue("a\U0001D11Eb");
    window->makeFirstResponder(field.get());
    editor()->setSelectedRange({1, 0});
    type(RIGHT);
    EXPECT_EQ(editor()->caret(), 3);
    type(BACKSPACE);
    EXPECT_EQ(text(), "ab");
}

TEST_F(KitTextFieldTest, TheMousePlacesTheCaretDragsSelectAndDoubleClicksSelectAWord)
{
    field->setStringValue("alpha beta gamma");
    window->makeFirstResponder(field.get());
    // A click between "be" and "ta" places the caret there.
    KitInput::click(*window, pointAt(8));
    EXPECT_EQ(selection(), (KitTextRange{8, 0}));
    // A drag from the start of "beta" to the end of "gamma" selects both.
    KitInput::mouseDown(*window, pointAt(6));
    KitInput::mouseDragged(*window, pointAt(12));
    KitInput::mouseDragged(*window, pointAt(16));
    KitInput::mouseUp(*window, pointAt(16));
    EXPECT_EQ(selection(), (KitTextRange{6, 10}));
    EXPECT_EQ(editor()->anchor(), 6);
    // A double click selects the word; a third click the whole text.
    KitInput::click(*window, pointAt(13));
    KitInput::click(*window, pointAt(13));
    EXPECT_EQ(selection(), (KitTextRange{11, 5}));
    KitInput::click(*window, pointAt(13));
    EXPECT_EQ(selection(), (KitTextRange{0, 16}));
    // Shift-click extends from the anchor.
    editor()->setSelectedRange({2, 0});
    KitInput::click(*window, pointAt(5), SHIFT);
    EXPECT_EQ(selection(), (KitTextRange{2, 3}));
}

TEST_F(KitTextFieldTest, AClickOnAnUneditedFieldFocusesItWithTheCaretAtTheClick)
{
    field->setStringValue("alpha beta");
    const KitRect text = field->textFieldCell()->drawingRectForBounds(field->frame());
    const double x = text.minX() + KitTextLayout("alph", KitMetrics::controlFont()).size().width + 0.5;
    KitInput::click(*window, {x, text.minY() + text.size.height / 2});
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(selection(), (KitTextRange{4, 0}));
}

TEST_F(KitTextFieldTest, CutCopyAndPasteGoThroughTheGeneralPasteboard)
{
    field->setStringValue("copy this text");
    window->makeFirstResponder(field.get());
    editor()->setSelectedRange({5, 4});
    type("c", COMMAND);
    std::string board;
    ASSERT_TRUE(KitPasteboard::general().readString(board));
    EXPECT_EQ(board, "this");
    type(END);
    type(" ");
    type("v", COMMAND);
    EXPECT_EQ(text(), "copy this text this");
    editor()->setSelectedRange({0, 5});
    type("x", COMMAND);
    EXPECT_EQ(text(), "this text this");
    ASSERT_TRUE(KitPasteboard::general().readString(board));
    EXPECT_EQ(board, "copy ");
    type("a", COMMAND);
    EXPECT_EQ(selection(), (KitTextRange{0, 14}));
    // Line breaks of pasted text become spaces.
    KitPasteboard::general().setString("two\r\nlines\n");
    type("v", COMMAND);
    EXPECT_EQ(field->stringValue(), "two lines ");
    // A field that is only selectable copies but neither cuts nor pastes.
    other->setStringValue("fixed");
    other->setEditable(false);
    window->makeFirstResponder(other.get());
    type("x", COMMAND);
    type("v", COMMAND);
    type("z");
    EXPECT_EQ(utf8From(other->currentEditor()->string()), "fixed");
    type("c", COMMAND);
    ASSERT_TRUE(KitPasteboard::general().readString(board));
    EXPECT_EQ(board, "fixed");
}

TEST_F(KitTextFieldTest, AFieldHoldingANulMovesOverItAndDeletesIt)
{
    field->setStringValue(std::string("a\0b c", 5));
    window->makeFirstResponder(field.get());
    type(END);
    type(LEFT, OPTION);
    EXPECT_LT(editor()->caret(), 5);
    type(END);
    for (int caret : {4, 3, 2, 1, 0}) {
        type(LEFT);
        EXPECT_EQ(editor()->caret(), caret);
    }
    type(RIGHT);
    type(RIGHT);
    type(BACKSPACE);
    EXPECT_EQ(field->stringValue(), "ab c");
    for (int i = 0; i < 4; ++i)
        type(LEFT, OPTION | SHIFT);
    EXPECT_EQ(selection(), (KitTextRange{0, 1}));
}

TEST_F(KitTextFieldTest, TheContextMenuOffersTheEditCommandsAsTheyApply)
{
    // The menu as shown: each item's title and whether it can be chosen; then the item at
    // `choose`, if any, is chosen.
    std::vector<std::string> shown;
    int choose = -1;
    presenter->setMenuChooser([&](KitMenu& menu) -> std::shared_ptr<KitMenuItem> {
        menu.update();
        shown.clear();
        for (const auto& item : menu.items())
            shown.push_back(item->separator ? "-" : item->title + (item->enabled ? " on" : " off"));
        return choose >= 0 ? menu.items()[static_cast<std::size_t>(choose)] : nullptr;
    });
    field->setStringValue("alpha beta");
    other->setStringValue("fixed");
    other->setEditable(false);
    struct sCase
    {
        const char* what;
        bool inOther;
        KitTextRange selected;
        const char* pasteboard;
        std::vector<std::string> items;
    } cases[] = {
        {"a selection, nothing to paste", false, {0, 5}, nullptr,
         {"Cut on", "Copy on", "Paste off", "Delete on", "-", "Select All on"}},
        {"a caret, text to paste", false, {3, 0}, "pasted",
         {"Cut off", "Copy off", "Paste on", "Delete off", "-", "Select All on"}},
        {"a field that is only selectable", true, {0, 5}, "pasted",
         {"Cut off", "Copy on", "Paste off", "Delete off", "-", "Select All on"}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        KitTextField& target = c.inOther ? *other : *field;
        KitPasteboard::general().clearContents();
        if (c.pasteboard != nullptr)
            KitPasteboard::general().setString(c.pasteboard);
        window->makeFirstResponder(&target);
        target.currentEditor()->setSelectedRange(c.selected);
        const KitRect f = target.frame();
        const KitPoint middle{f.minX() + f.size.width / 2, f.minY() + f.size.height / 2};
        KitInput::rightMouseDown(*window, middle);
        KitInput::rightMouseUp(*window, middle);
        EXPECT_EQ(shown, c.items);
        // The menu leaves the selection as it was.
        EXPECT_EQ(target.currentEditor()->selectedRange(), c.selected);
    }

    // Chosen items act on the field: Delete, then Paste, then Select All; Control-click on the
    // unedited field focuses it and shows the same menu.
    window->makeFirstResponder(field.get());
    editor()->setSelectedRange({0, 6});
    choose = 3;
    KitInput::rightMouseDown(*window, {110, 71});
    EXPECT_EQ(field->stringValue(), "beta");
    KitPasteboard::general().setString("new ");
    editor()->setSelectedRange({0, 0});
    choose = 2;
    KitInput::rightMouseDown(*window, {110, 71});
    EXPECT_EQ(field->stringValue(), "new beta");
    window->makeFirstResponder(other.get());
    choose = 5;
    KitInput::mouseDown(*window, {110, 71}, KitModifier::CONTROL);
    KitInput::mouseUp(*window, {110, 71}, KitModifier::CONTROL);
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(selection(), (KitTextRange{0, 8}));
    EXPECT_EQ(shown.size(), 6u);
    EXPECT_EQ(presenter->readPrimaryText(), "new beta");
}

TEST_F(KitTextFieldTest, SelectedTextIsOfferedToTheMiddleButtonWhichPastesAtItsPoint)
{
    field->setStringValue("alpha beta");
    other->setStringValue("one two");
    // Taking the focus selects the whole text without offering it.
    window->makeFirstResponder(field.get());
    EXPECT_EQ(presenter->readPrimaryText(), std::nullopt);
    // What the user selects is offered: by the mouse, by keys.
    KitInput::click(*window, pointAt(7));
    KitInput::click(*window, pointAt(7));
    EXPECT_EQ(presenter->readPrimaryText(), "beta");
    type(HOME);
    type(RIGHT, SHIFT);
    type(RIGHT, SHIFT);
    EXPECT_EQ(presenter->readPrimaryText(), "al");
    type("a", COMMAND);
    EXPECT_EQ(presenter->readPrimaryText(), "alpha beta");
    type(HOME);
    type(RIGHT, OPTION | SHIFT);
    EXPECT_EQ(presenter->readPrimaryText(), "alpha");

    // A middle click on the other field pastes there, at the click, and leaves the offer.
    const KitRect text = other->textFieldCell()->drawingRectForBounds(other->frame());
    const KitPoint at{text.minX() + KitTextLayout("one", KitMetrics::controlFont()).size().width + 0.5,
                      text.minY() + text.size.height / 2};
    KitInput::otherMouseDown(*window, at, 2);
    KitInput::otherMouseUp(*window, at, 2);
    EXPECT_EQ(other->stringValue(), "onealpha two");
    ASSERT_NE(other->currentEditor(), nullptr);
    EXPECT_EQ(other->currentEditor()->selectedRange(), (KitTextRange{8, 0}));
    EXPECT_EQ(presenter->readPrimaryText(), "alpha");
    // Other buttons paste nothing, and neither does a field that is only selectable.
    KitInput::otherMouseDown(*window, at, 3);
    other->setEditable(false);
    KitInput::otherMouseDown(*window, at, 2);
    EXPECT_EQ(other->stringValue(), "onealpha two");
}

TEST_F(KitTextFieldTest, KeysTypedWhileAPasteWaitsFollowThePastedText)
{
    // A system clipboard that, like GTK's, handles more input while it waits for the owner's
    // answer: a key, an input method's text and a Backspace come in meanwhile.
    struct cSlowClipboard : NullPresenter
    {
        bool hasClipboard() const override { return true; }
        std::optional<std::string> readClipboardText() override
        {
            // The first read only: a menu's check of its item may read before the paste does.
            if (KitWindow* typing = std::exchange(window, nullptr)) {
                KitInput::keyDown(*typing, "x");
                KitInput::insertText(*typing, "y");
                KitInput::keyDown(*typing, "\x7F");
            }
            return std::string("PASTE");
        }
        KitWindow* window = nullptr;
    };
    auto slow = std::make_shared<cSlowClipboard>();
    KitApplication::shared().setPresenter(slow);
    window->makeFirstResponder(field.get());
    typeEach("ab");
    // Command-V as the field's own key, then as the key of an Edit menu's Paste that checks
    // the clipboard before it pastes.
    auto edit = std::make_shared<KitMenu>("Edit");
    auto paste = edit->addItem("Paste");
    paste->keyEquivalent = "v";
    paste->validate = [](KitMenuItem&) { return KitMenu::canSendEditAction(KitEditAction::PASTE); };
    paste->action = [](KitMenuItem&) { KitMenu::sendEditAction(KitEditAction::PASTE); };
    for (bool throughMenu : {false, true}) {
        SCOPED_TRACE(throughMenu ? "menu" : "field");
        editor()->setString(u"ab");
        KitApplication::shared().setMainMenu(throughMenu ? edit : nullptr);
        slow->window = window.get();
        type("v", COMMAND);
        EXPECT_EQ(field->stringValue(), "abPASTEx");
        EXPECT_FALSE(KitInput::areKeysHeld());
    }
    // Keys that come when nothing waits go in at once.
    KitApplication::shared().setMainMenu(nullptr);
    type("z");
    EXPECT_EQ(field->stringValue(), "abPASTExz");

    // An item whose check read the clipboard and whose action runs a dialog: the dialog takes
    // its keys at once.
    auto dialog = KitWindow::create({0, 0, 200, 50});
    auto answer = std::make_shared<KitTextField>(KitRect(10, 10, 150, 22));
    dialog->contentView()->addSubview(answer);
    std::string typedInDialog;
    auto ask = edit->addItem("Paste and Ask");
    ask->keyEquivalent = "b";
    ask->validate = paste->validate;
    ask->action = [&](KitMenuItem&) {
        RunLoop::main().post([&] {
            dialog->makeFirstResponder(answer.get());
            KitInput::keyDown(*dialog, "q");
            typedInDialog = answer->stringValue();
            KitApplication::shared().stopModal();
        });
        KitApplication::shared().runModalForWindow(*dialog);
    };
    KitApplication::shared().setMainMenu(edit);
    type("b", COMMAND);
    KitApplication::shared().setMainMenu(nullptr);
    EXPECT_EQ(typedInDialog, "q");
}

TEST_F(KitTextFieldTest, AnInputMethodComposesWithoutChangingTheTextThenCommits)
{
    field->setStringValue("caf");
    window->makeFirstResponder(field.get());
    type(END);
    ASSERT_TRUE(KitInput::acceptsTextInput(*window));
    log->calls.clear();
    KitInput::setMarkedText(*window, "u", 1);
    KitInput::setMarkedText(*window, "ue9", 3);
    EXPECT_TRUE(editor()->hasMarkedText());
    EXPECT_EQ(utf8From(editor()->markedText()), "ue9");
    EXPECT_EQ(field->stringValue(), "caf");
    EXPECT_TRUE(log->calls.empty());
    KitInput::setMarkedText(*window, "", 0);
    KitInput::insertText(*window, "\u00E9");
    EXPECT_FALSE(editor()->hasMarkedText());
    EXPECT_EQ(field->stringValue(), "caf\u00E9");
    EXPECT_EQ(log->calls, (std::vector<std::string>{"change caf\u00E9"}));
    // Without a text client in focus the input method's text goes nowhere.
    window->makeFirstResponder(nullptr);
    EXPECT_FALSE(KitInput::acceptsTextInput(*window));
    KitInput::insertText(*window, "x");
    EXPECT_EQ(field->stringValue(), "caf\u00E9");
}

TEST_F(KitTextFieldTest, ADisabledFieldNeitherTakesTheFocusNorKeepsEditing)
{
    window->makeFirstResponder(field.get());
    field->setEnabled(false);
    EXPECT_EQ(field->currentEditor(), nullptr);
    EXPECT_EQ(window->firstResponder(), nullptr);
    EXPECT_FALSE(window->makeFirstResponder(field.get()));
    KitInput::click(*window, {50, 70});
    EXPECT_EQ(field->currentEditor(), nullptr);
}

TEST_F(KitTextFieldTest, TheSearchFieldsClearButtonEmptiesTheText)
{
    auto search = std::make_shared<KitSearchField>(KitRect(10, 20, 200, 22));
    window->contentView()->addSubview(search);
    search->setDelegate(log);
    search->setStringValue("query");
    const KitRect cancel = search->searchFieldCell()->cancelButtonRectForBounds(search->frame());
    KitInput::click(*window, {cancel.minX() + cancel.size.width / 2, cancel.minY() + cancel.size.height / 2});
    // The press focused the field, then the button emptied it.
    EXPECT_EQ(search->stringValue(), "");
    EXPECT_EQ(log->calls, (std::vector<std::string>{"begin", "change "}));
    EXPECT_EQ(search->cell()->cellSize(), KitMetrics::searchFieldCellSize("", KitMetrics::controlFont()));
}

// A view that accepts file names, recording the calls of a drag.
class cDropView : public KitView
{
public:
    explicit cDropView(const KitRect& frame)
        : KitView(frame)
    {
        registerForDraggedTypes({KitPasteboardType::FILENAMES});
    }
    unsigned draggingEntered(const KitDraggingInfo&) override
    {
        calls.push_back("entered");
        return answer;
    }
    void draggingExited(const KitDraggingInfo&) override { calls.push_back("exited"); }
    bool prepareForDragOperation(const KitDraggingInfo&) override
    {
        calls.push_back("prepare");
        return true;
    }
    bool performDragOperation(const KitDraggingInfo& info) override
    {
        calls.push_back("perform " + info.pasteboard->filenames().front());
        return true;
    }
    void concludeDragOperation(const KitDraggingInfo&) override { calls.push_back("conclude"); }
    void draggingEnded(const KitDraggingInfo&) override { calls.push_back("ended"); }
    unsigned answer = KitDragOperation::COPY;
    std::vector<std::string> calls;
};

TEST_F(KitTextFieldTest, DropsReachTheViewRegisteredForTheDraggedType)
{
    auto target = std::make_shared<cDropView>(KitRect(220, 10, 70, 80));
    auto inner = std::make_shared<KitView>(KitRect(10, 10, 20, 20));
    target->addSubview(inner);
    window->contentView()->addSubview(target);
    auto files = std::make_shared<KitPasteboard>();
    files->setFilenames({"/tmp/a.txt"});
    auto text = std::make_shared<KitPasteboard>();
    text->setString("plain");

    EXPECT_EQ(KitInput::dragMoved(*window, {100, 50}, files), KitDragOperation::NONE);
    // Over a subview that takes nothing, its registered superview is the destination.
    EXPECT_EQ(KitInput::dragMoved(*window, {235, 25}, files), KitDragOperation::COPY);
    EXPECT_EQ(KitInput::dragMoved(*window, {250, 50}, files), KitDragOperation::COPY);
    EXPECT_EQ(KitInput::dragMoved(*window, {100, 50}, files), KitDragOperation::NONE);
    EXPECT_TRUE(KitInput::drop(*window, {250, 50}, files));
    EXPECT_EQ(target->calls, (std::vector<std::string>{"entered", "exited", "entered", "prepare", "perform /tmp/a.txt",
                                                       "conclude", "ended"}));
    // Text is no type it registered; a refused drag exits instead of dropping.
    target->calls.clear();
    EXPECT_FALSE(KitInput::drop(*window, {250, 50}, text));
    EXPECT_TRUE(target->calls.empty());
    target->answer = KitDragOperation::NONE;
    EXPECT_FALSE(KitInput::drop(*window, {250, 50}, files));
    EXPECT_EQ(target->calls, (std::vector<std::string>{"entered", "exited", "ended"}));
}

TEST(KitPasteboardTest, AURIListGivesTheLocalPathsDecoded)
{
    const std::string list = "# a comment\r\n"
                             "file:///home/user/My%20Notes.txt\r\n"
                             "file://localhost/tmp/folder/\r\n"
                             "http://example.org/remote.txt\r\n"
                             "file://otherhost/etc/passwd\r\n"
                             "file:///bad%2escape%zz\r\n"
                             "file:///nul%00byte\r\n"
                             "file:relative/path\r\n"
                             "  FILE:///upper/case?query#fragment  \n";
    EXPECT_EQ(KitPasteboard::filenamesFromURIList(list),
              (std::vector<std::string>{"/home/user/My Notes.txt", "/tmp/folder/", "/upper/case"}));
    EXPECT_TRUE(KitPasteboard::filenamesFromURIList("").empty());
}

TEST(KitPasteboardTest, TheGeneralPasteboardUsesThePresentersClipboard)
{
    // A presenter with a system clipboard: the general pasteboard's text lives there.
    struct cClipboardPresenter : NullPresenter
    {
        bool hasClipboard() const override { return true; }
        void writeClipboardText(const std::string& text) override { held = text; }
        std::optional<std::string> readClipboardText() override { return held; }
        std::optional<std::string> held;
    };
    auto presenter = std::make_shared<cClipboardPresenter>();
    KitApplication::shared().setPresenter(presenter);
    std::string text = "unchanged";
    EXPECT_FALSE(KitPasteboard::general().readString(text));
    EXPECT_EQ(text, "unchanged");
    EXPECT_TRUE(KitPasteboard::general().setString("shared"));
    EXPECT_EQ(presenter->held, "shared");
    EXPECT_TRUE(KitPasteboard::general().readString(text));
    EXPECT_EQ(text, "shared");
    // Another pasteboard (a drag's) keeps its own text.
    KitPasteboard drag;
    drag.setString("dragged");
    EXPECT_EQ(presenter->held, "shared");
    // Without a system clipboard the process keeps the text.
    KitApplication::shared().setPresenter(std::make_shared<NullPresenter>());
    KitPasteboard::general().setString("local");
    EXPECT_EQ(presenter->held, "shared");
    EXPECT_TRUE(KitPasteboard::general().readString(text));
    EXPECT_EQ(text, "local");
}

class KitPopUpButtonTest : public KitTextFieldTest
{
protected:
    class cChoices : public KitTarget
    {
    public:
        void actionPerformed(KitControl& sender) override
        {
            chosen.push_back(static_cast<KitPopUpButton&>(sender).indexOfSelectedItem());
        }
        std::vector<int> chosen;
    };
    void SetUp() override
    {
        KitTextFieldTest::SetUp();
        popUp = std::make_shared<KitPopUpButton>(KitRect(220, 40, 70, 28));
        for (const char* title : {"Axial", "Coronal", "Sagittal", "Oblique"})
            popUp->addItemWithTitle(title);
        popUp->selectItemAtIndex(0);
        choices = std::make_shared<cChoices>();
        popUp->setTarget(choices);
        popUp->setAction(&KitTarget::actionPerformed);
        window->contentView()->addSubview(popUp);
    }
    std::shared_ptr<KitPopUpButton> popUp;
    std::shared_ptr<cChoices> choices;
};

TEST_F(KitPopUpButtonTest, APressShowsTheListAndAChoiceSendsTheAction)
{
    presenter->setMenuChooser([](KitMenu& menu) { return menu.items()[2]; });
    presenter->clear();
    KitInput::click(*window, {250, 55});
    // The list shows the items from the button's top left corner, the selected one marked.
    const std::vector<std::string>& calls = presenter->calls();
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + std::min<std::size_t>(calls.size(), 5)),
              (std::vector<std::string>{"list " + std::to_string(window->number()) + " 220 66", "item Axial [marked]",
                                        "item Coronal", "item Sagittal", "item Oblique"}));
    EXPECT_EQ(popUp->titleOfSelectedItem(), "Sagittal");
    EXPECT_EQ(choices->chosen, (std::vector<int>{2}));
    // Closing the list without a choice changes nothing.
    presenter->setMenuChooser(nullptr);
    KitInput::click(*window, {250, 55});
    EXPECT_EQ(choices->chosen, (std::vector<int>{2}));
}

TEST_F(KitPopUpButtonTest, TheListTakesThePressThatOpenedItAndAChoiceOfItemsReplacedMeanwhileIsDropped)
{
    // On screen the list holds the pointer until it closes, and the release goes to it: the
    // button follows the pointer no more once the list has closed.
    presenter->setMenuChooser([](KitMenu& menu) { return menu.items()[1]; });
    KitInput::mouseDown(*window, {250, 55});
    EXPECT_FALSE(KitControl::isAnyTracking());
    EXPECT_FALSE(popUp->cell()->isHighlighted());
    EXPECT_EQ(popUp->titleOfSelectedItem(), "Coronal");
    KitInput::mouseUp(*window, {250, 55});
    EXPECT_EQ(choices->chosen, (std::vector<int>{1}));

    // Items replaced while the list shows (from a posted call): the index chosen was one of
    // the items shown, and the button's items now are others.
    presenter->setMenuChooser([&](KitMenu& menu) {
        popUp->removeAllItems();
        for (const char* title : {"Left", "Right", "Front", "Back"})
            popUp->addItemWithTitle(title);
        return menu.items()[3];
    });
    KitInput::click(*window, {250, 55});
    EXPECT_EQ(choices->chosen, (std::vector<int>{1}));
    EXPECT_NE(popUp->titleOfSelectedItem(), "Back");
}

TEST_F(KitPopUpButtonTest, TypingTheStartOfATitleAndArrowsChoose)
{
    ASSERT_TRUE(window->makeFirstResponder(popUp.get()));
    type("o");
    EXPECT_EQ(popUp->indexOfSelectedItem(), 3);
    type("\uF700");
    EXPECT_EQ(popUp->indexOfSelectedItem(), 2);
    // Letters typed together spell a prefix: "co" is Coronal.
    type("c");
    type("O");
    EXPECT_EQ(popUp->indexOfSelectedItem(), 1);
    EXPECT_EQ(choices->chosen, (std::vector<int>{3, 2, 1}));
    // Past the ends nothing moves.
    type("\uF700");
    type("\uF700");
    EXPECT_EQ(popUp->indexOfSelectedItem(), 0);
    EXPECT_EQ(choices->chosen, (std::vector<int>{3, 2, 1, 0}));
}

TEST_F(KitPopUpButtonTest, ItemsKeepTheSelectionOnTheSameItem)
{
    popUp->selectItemAtIndex(2);
    popUp->insertItemWithTitle("First", 0);
    EXPECT_EQ(popUp->titleOfSelectedItem(), "Sagittal");
    popUp->removeItemAtIndex(0);
    EXPECT_EQ(popUp->titleOfSelectedItem(), "Sagittal");
    popUp->removeItemAtIndex(2);
    EXPECT_EQ(popUp->indexOfSelectedItem(), -1);
    popUp->selectItemAtIndex(7);
    EXPECT_EQ(popUp->indexOfSelectedItem(), -1);
    popUp->insertItemWithTitle("Last", 9);
    EXPECT_EQ(popUp->numberOfItems(), 3);
    // Duplicate titles stay separate items.
    popUp->addItemWithTitle("Axial");
    EXPECT_EQ(popUp->numberOfItems(), 4);
    EXPECT_EQ(popUp->cell()->cellSize(), KitMetrics::popUpButtonCellSize("Coronal", KitMetrics::controlFont()));
}

TEST(KitTextLayoutTest, WordsCaretsAndWrapping)
{
    const KitFont font = KitFont::systemFont(10);
    KitTextLayout words(std::string("one, two"), font);
    EXPECT_EQ(words.length(), 8);
    EXPECT_EQ(words.wordRange(1), (std::pair<int, int>{0, 3}));
    EXPECT_EQ(words.wordRange(6), (std::pair<int, int>{5, 8}));
    EXPECT_EQ(words.nextWordEnd(3), 8);
    EXPECT_EQ(words.previousWordStart(5), 0);
    EXPECT_LT(words.xOfIndex(1), words.xOfIndex(2));
    EXPECT_EQ(words.indexAtX(words.xOfIndex(5) + 0.4), 5);
    EXPECT_EQ(words.indexAtX(-10), 0);
    EXPECT_EQ(words.indexAtX(1000), 8);

    const std::string long_ = "the quick brown fox jumps over the lazy dog";
    KitTextLayout wrapped(long_, font);
    wrapped.setWidth(60, KitLineBreakMode::WORD_WRAPPING);
    EXPECT_GT(wrapped.lineCount(), 2);
    EXPECT_LE(wrapped.size().width, 60);
    KitTextLayout truncated(long_, font);
    truncated.setWidth(60, KitLineBreakMode::TRUNCATING_TAIL);
    EXPECT_EQ(truncated.lineCount(), 1);
    EXPECT_LE(truncated.size().width, 60);
    KitTextLayout clipped(long_, font);
    clipped.setWidth(60, KitLineBreakMode::CLIPPING);
    EXPECT_EQ(clipped.lineCount(), 1);
    EXPECT_GT(clipped.size().width, 60);
    // Broken UTF-8 is shown, a replacement character in its place.
    EXPECT_EQ(utf8From(utf16From("a\xC3(b")), "a\uFFFD(b");
}

TEST(KitTextLayoutTest, ANulIsACharacterLikeAnyOther)
{
    // Pango ends a text at a NUL; the layout keeps every character after it.
    const std::u16string text{u'a', u'\0', u'b', u'c'};
    KitTextLayout layout(text, KitFont::systemFont(10));
    EXPECT_EQ(layout.length(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(layout.nextCaretIndex(i), i + 1);
        EXPECT_EQ(layout.previousCaretIndex(i + 1), i);
        EXPECT_LT(layout.xOfIndex(i), layout.xOfIndex(i + 1));
        EXPECT_LE(layout.previousWordStart(i + 1), i);
        EXPECT_GE(layout.nextWordEnd(i), i + 1);
    }
    EXPECT_GT(layout.size().width, KitTextLayout(std::u16string(u"a"), KitFont::systemFont(10)).size().width * 2);
}

} // namespace

}  // namespace kitTextFieldTestFile
