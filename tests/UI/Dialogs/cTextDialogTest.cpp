// The text dialog on the headless kit: its layout, the validator while typing and on the final
// check, Return and Escape, the message label following its text, and the shared text object.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Application/cExitStatus.h"
#include "Platform/Kit/KitInput.h"
#include "UI/Component/cPanel.h"
#include "UI/Controls/cButton.h"
#include "UI/Controls/cFont.h"
#include "UI/Controls/cLabel.h"
#include "UI/Controls/cTextField.h"
#include "UI/Dialogs/cTextDialog.h"
#include "UI/Layout/cAlignmentType.h"
#include "UI/Layout/cBorderLayoutManager.h"
#include "UI/support/DialogTestSupport.h"

using namespace zebUI;
using zebCore::cExitStatus;
using zebCore::cString;
using zebTypes::tPointer;

namespace {

class TextDialogTest : public dialogTest::MainWindowFixture
{
protected:
    // Returns the dialog so that it can be created, shown and stored in one expression. The tests
    // look at labels, field and focus only after this call.
    static cTextDialog* shown(cTextDialog* dialog)
    {
        dialog->getDisplayable()->set(true);
        return dialog;
    }
    // Sends the key to the dialog's kit window and not to a control, so the way from the window to
    // the button or field is tested too. "\r" is Return and "\x1b" is Escape.
    void key(cTextDialog* dialog, const char* text) { zebPlatform::KitInput::keyDown(*kitWindowOf(dialog), std::string(text)); }
};

} // namespace

TEST_F(TextDialogTest, TheTitleLineTheHiddenMessageAndTheFieldOverTheButtons)
{
    tPointer<cTextDialog> dialog(new cTextDialog(cString("New favourite")));
    tPointer<cString> text(new cString("Heart"));
    // Null is refused with false, so the dialog keeps a text object.
    EXPECT_FALSE(dialog->setText(nullptr));
    EXPECT_TRUE(dialog->setText(text.get()));
    shown(dialog.get());
    const zebMath::cInset<int>* inset = dialog->getInset();
    EXPECT_EQ((std::vector<int>{inset->x, inset->y, inset->z, inset->w}), (std::vector<int>{10, 10, 10, 4}));
    EXPECT_EQ(dialog->getUserMaximumSize()->x, 500);
    // The largest int: the height has no practical limit, while the width stops at 500.
    EXPECT_EQ(dialog->getUserMaximumSize()->y, 2147483647);
    EXPECT_FALSE(dialog->getResizable()->get());

    cLabel* title = dialog->getTitleLabel();
    ASSERT_NE(title, nullptr);
    // Compares pointers: the label holds the dialog's own title object, which is why changing that
    // object later is enough to change the line.
    EXPECT_EQ(title->getText(), dialog->getTitle());
    EXPECT_EQ(title->getHorizontalTextAlignment(), cHorizontalAlignmentType::CENTER.get());
    EXPECT_EQ(title->getVerticalTextAlignment(), cVerticalAlignmentType::TOP.get());
    EXPECT_EQ(title->getConstraint(), cBorderLayoutLocation::NORTH.get());
    // The title line follows the title object.
    dialog->getTitle()->set(cString("Rename favourite"));
    EXPECT_EQ(title->getText()->toStdString(), "Rename favourite");

    cLabel* message = dialog->getMessageLabel();
    ASSERT_NE(message, nullptr);
    EXPECT_FALSE(message->getVisible()->get());
    EXPECT_EQ(message->getText(), dialog->getMessage());
    EXPECT_EQ(message->getFont()->getSize()->get(), 18);
    EXPECT_EQ(message->getConstraint(), cBorderLayoutLocation::WEST.get());
    // Message and field share a panel of their own in the centre, which lets the message sit to
    // the left of the field and not of the whole dialog.
    auto* fieldArea = dynamic_cast<cPanel*>(message->getParent());
    ASSERT_NE(fieldArea, nullptr);
    EXPECT_EQ(fieldArea->getConstraint(), cBorderLayoutLocation::CENTER.get());
    // Hidden components are left out of the layout, so an empty message takes no room beside the
    // field.
    EXPECT_FALSE(fieldArea->getLayoutManager()->getLayoutNonVisibleComponents()->get());

    cTextField* field = dialog->getTextField();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getText(), text.get());
    EXPECT_EQ(field->getParent(), fieldArea);
    EXPECT_EQ(dialog->getFocusComponents()->get(2), field);
    // No validator: OK enabled at once. The field holds the focus.
    EXPECT_TRUE(dialog->getOKButton()->getEnabled()->get());
    EXPECT_EQ(kitWindowOf(dialog.get())->firstResponder() != nullptr, true);
    // Cancel is the status from the start, so a dialog that ends without an accepted OK counts as
    // cancelled.
    EXPECT_EQ(dialog->getExitStatus(), cExitStatus::ZEB_EXIT_CANCEL.get());

    // A new text object after the field exists: the field shows it.
    tPointer<cString> other(new cString("Lung"));
    dialog->setText(other.get());
    EXPECT_EQ(field->getText(), other.get());
    dialog->cancel();
}

TEST_F(TextDialogTest, TheMessageLabelShowsWhileTheMessageIsNotEmpty)
{
    tPointer<cTextDialog> dialog(shown(new cTextDialog(cString("Open"))));
    cLabel* label = dialog->getMessageLabel();
    dialog->getMessage()->set(cString("Address:"));
    EXPECT_TRUE(label->getVisible()->get());
    dialog->getMessage()->set(cString(""));
    EXPECT_FALSE(label->getVisible()->get());
    // A replaced message is shown and followed; the old one is not.
    tPointer<cString> old(dialog->getMessage());
    tPointer<cString> replaced(new cString(""));
    EXPECT_FALSE(dialog->setMessage(nullptr));
    EXPECT_TRUE(dialog->setMessage(replaced.get()));
    EXPECT_EQ(label->getText(), replaced.get());
    old->set(cString("stale"));
    // The new message is empty. Had the dialog gone on following the old one, "stale" would have
    // made the label visible.
    EXPECT_FALSE(label->getVisible()->get());
    replaced->set(cString("fresh"));
    EXPECT_TRUE(label->getVisible()->get());
    dialog->cancel();
}

TEST_F(TextDialogTest, TheValidatorEnablesOKWhileTypingAndDecidesTheFinalCheck)
{
    struct Case
    {
        const char* name;
        bool acceptsFinal;
        const cExitStatus* expected;
    };
    const Case cases[] = {
        {"accepted", true, cExitStatus::ZEB_EXIT_SUCCESS.get()},
        {"refused at the end", false, cExitStatus::ZEB_EXIT_CANCEL.get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tPointer<cTextDialog> dialog(new cTextDialog(cString("Name")));
        std::vector<std::string> seen;
        // Called with final false for the first check and after changes, where the result enables
        // or disables OK, and with final true when the user tries to end the dialog. The "!" marks
        // the final calls in the record.
        dialog->setValidator([&](cTextDialog* d, cString text, bool final) {
            EXPECT_EQ(d, dialog.get());
            seen.push_back(text.toStdString() + (final ? "!" : ""));
            if (final && !c.acceptsFinal) {
                // Setting the message is how a validator tells the user why it refused: the label
                // appears as soon as the text is not empty.
                d->getMessage()->set(cString("Taken"));
                return false;
            }
            return !text.equals(cString(""));
        });
        // Shown only after the validator is set, so that the first check already runs and OK
        // starts disabled for the empty text.
        shown(dialog.get());
        EXPECT_FALSE(dialog->getOKButton()->getEnabled()->get());
        // Handed over before runModal, which does not return until the dialog has ended; keys sent
        // after it would come too late.
        during([&] {
            // Return with an empty field: the final check refuses, the dialog stays.
            key(dialog.get(), "\r");
            EXPECT_TRUE(dialog->getDisplayable()->get());
            dialog->getText()->set(cString("Liver"));
            EXPECT_TRUE(dialog->getOKButton()->getEnabled()->get());
            key(dialog.get(), "\r");
            // Only the refusing case gets here with the dialog still open; in the accepting case
            // the second Return has ended it.
            if (dialog->getDisplayable()->get()) {
                EXPECT_TRUE(dialog->getMessageLabel()->getVisible()->get());
                // Tab does not end it; Escape cancels.
                key(dialog.get(), "\t");
                EXPECT_TRUE(dialog->getDisplayable()->get());
                key(dialog.get(), "\x1b");
            }
        });
        EXPECT_EQ(dialog->runModal(), c.expected);
        // The typed text stays readable after a cancel as well, so callers have to look at the
        // exit status before they use it.
        EXPECT_EQ(dialog->getText()->toStdString(), "Liver");
        EXPECT_EQ(seen.front(), "");
        // The first entry comes from showing the dialog, the second from Return on the empty
        // field: a disabled OK does not keep Return from asking for the final check.
        EXPECT_EQ(seen[1], "!");
    }
}

TEST_F(TextDialogTest, EscapeCancelsAndOKWithoutValidatorEnds)
{
    tPointer<cTextDialog> dialog(shown(new cTextDialog(cString("Name"))));
    during([&] { key(dialog.get(), "\x1b"); });
    EXPECT_EQ(dialog->runModal(), cExitStatus::ZEB_EXIT_CANCEL.get());

    tPointer<cTextDialog> plain(shown(new cTextDialog(cString("Name"))));
    during([&] {
        plain->getText()->set(cString("Spleen"));
        // Fires the button's action directly, without a key, and so covers the other way to end
        // the dialog. With no validator set, nothing can refuse it.
        plain->getOKButton()->fireActionPerformed();
    });
    EXPECT_EQ(plain->runModal(), cExitStatus::ZEB_EXIT_SUCCESS.get());
    EXPECT_EQ(plain->getText()->toStdString(), "Spleen");
}
