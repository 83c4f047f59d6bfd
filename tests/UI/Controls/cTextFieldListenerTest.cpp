#include <gtest/gtest.h>

#include "UI/Controls/cTextField.h"
#include "UI/Controls/cTextFieldListener.h"
#include "UI/support/CallbackLog.h"

using zebTypes::tPointer;
using zebUI::cTextField;

namespace {

class cFieldLog : public zebUI::cTextFieldListener
{
public:
    void textChanged(zebCore::cPropertyChangeEvent*) override { log.add("text"); }
    bool modifiableTextChange(zebCore::cModifiableChangeEvent*) override { return log.ask("text?"); }
    void caretPositionChanged(zebCore::cPropertyChangeEvent*) override { log.add("caret"); }
    void selectionAnchorPositionChanged(zebCore::cPropertyChangeEvent*) override { log.add("anchor"); }
    void selectionActivePositionChanged(zebCore::cPropertyChangeEvent*) override { log.add("active"); }
    void placeHolderTextChanged(zebCore::cPropertyChangeEvent*) override { log.add("placeholder"); }
    void dragDropOptionsChanged(zebCore::cPropertyChangeEvent*) override { log.add("drop"); }
    void lineBreakModeChanged(zebCore::cPropertyChangeEvent*) override { log.add("break"); }
    uiTest::sCallbackLog log;
};

TEST(TextFieldModelTest, DefaultsAndTheRulesOfItsSetters)
{
    tPointer<cTextField> field(new cTextField());
    EXPECT_EQ(field->getText()->toStdString(), "");
    EXPECT_EQ(field->getCaretPosition()->get(), 0);
    EXPECT_EQ(field->getSelectionAnchorPosition()->get(), -1);
    EXPECT_EQ(field->getSelectionActivePosition()->get(), -1);
    EXPECT_EQ(field->getDragDropOptions(), nullptr);
    EXPECT_EQ(field->getLineBreakMode(), zebUI::cLineBreakModeType::WORD_WRAPPING.get());
    EXPECT_FALSE(field->setText(nullptr));
    EXPECT_FALSE(field->setLineBreakMode(nullptr));
    EXPECT_TRUE(field->setDragDropOptions(nullptr));
    EXPECT_FALSE(field->setPropertyValue(cTextField::CARET_POSITION_PROPERTY, new zebCore::cString("x")));
    // The line-break mode is reached through its accessors only.
    EXPECT_EQ(field->getPropertyValue(cTextField::LINE_BREAK_MODE_PROPERTY), nullptr);
    EXPECT_EQ(zebUI::cLineBreakModeType::getNativeLineBreakMode(zebUI::cLineBreakModeType::TRUNCATING_MIDDLE.get()), 5);
    EXPECT_EQ(zebUI::cLineBreakModeType::getNativeLineBreakMode(nullptr), 2);
}

TEST(TextFieldListenerTest, EachBitGovernsItsOwnSubscription)
{
    tPointer<cTextField> field(new cTextField());
    tPointer<cFieldLog> listener(new cFieldLog());
    listener->setTextListenerEnabled(true);
    listener->setTextField(field.get());
    field->getText()->set("a");
    field->getCaretPosition()->set(1);
    field->getSelectionAnchorPosition()->set(0);
    EXPECT_EQ(listener->log.names, std::vector<std::string>{"text"});
    // The modifiable kind of the text joins and leaves with its own bit.
    listener->setTextModifiableListenerEnabled(true);
    field->getText()->set("ab");
    listener->setTextModifiableListenerEnabled(false);
    field->getText()->set("abc");
    EXPECT_EQ(listener->log.names, (std::vector<std::string>{"text", "text?", "text", "text"}));
    listener->log.names.clear();
    // Replacements: the value rows move their subscriptions; the flag-only rows only call back.
    listener->setPlaceHolderTextListenerEnabled(true);
    listener->setDragDropOptionsListenerEnabled(true);
    listener->setLineBreakModeListenerEnabled(true);
    zebCore::cString* oldText = field->getText();
    field->setText(new zebCore::cString("new"));
    oldText->set("old");
    field->getText()->set("newer");
    field->setPlaceHolderText(new zebCore::cString("Search"));
    field->setDragDropOptions(new zebUI::cDragDropOptions());
    field->setLineBreakMode(zebUI::cLineBreakModeType::CLIPPING.get());
    field->setCaretPosition(new zebCore::cNumber<int>(3));
    EXPECT_EQ(listener->log.names,
              (std::vector<std::string>{"text", "text", "placeholder", "drop", "break"}));
    // Another field: the first one is left.
    tPointer<cTextField> other(new cTextField());
    listener->setTextField(other.get());
    listener->log.names.clear();
    field->getText()->set("x");
    other->getText()->set("y");
    EXPECT_EQ(listener->log.names, std::vector<std::string>{"text"});
}

} // namespace
