#pragma once

#include <functional>

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "UI/Controls/cTextFieldListener.h"
#include "UI/Dialogs/cOKCancelModalFrame.h"

namespace zebUI {

class cLabel;
class cTextField;

// Asks for one line of text: the title line, a message (hidden while empty) left of the text
// field, and Cancel and OK. The field edits the dialog's own text object, which the caller
// reads after the run. A validator decides while typing whether OK is enabled, and on OK or
// Return (final true) whether the dialog may end; it may change the message meanwhile.
class cTextDialog : public cOKCancelModalFrame, public cTextFieldListener, public zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cTextDialog)
    using tValidator = std::function<bool(cTextDialog* dialog, zebCore::cString text, bool final)>;

    cTextDialog();
    explicit cTextDialog(const zebCore::cString& title);
    cTextDialog(const zebCore::cString& title, cWindow* owner);
    ~cTextDialog() override;

    zebCore::cString* getText() const { return mText.get(); }
    zebCore::cString* getMessage() const { return mMessage.get(); }
    // Each refuses null; the field and the label (once made) show the new object itself.
    bool setText(zebCore::cString* text);
    bool setMessage(zebCore::cString* message);
    // An empty validator removes it.
    void setValidator(tValidator validator) { mValidator = std::move(validator); }

    cLabel* getTitleLabel() const { return mTitleLabel.get(); }
    cLabel* getMessageLabel() const { return mMessageLabel.get(); }

    // Return fires the default button (enabled or not: exit asks the validator); Escape cancels.
    bool keyEventOccurred(const cKeyEvent* event) override;
    // Stays open when the validator refuses the text.
    void exit() override;
    void createButtons() override;
    // OK's focus, then the text field's.
    void focusOKButton() override;
    void textChanged(zebCore::cPropertyChangeEvent* event) override;
    // The message label shows while the message is not empty.
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;

private:
    bool validate(bool final);

    zebTypes::tPointer<cLabel> mTitleLabel;
    zebTypes::tPointer<cLabel> mMessageLabel;
    zebTypes::tPointer<zebCore::cString> mMessage;
    zebTypes::tPointer<cTextField> mTextField;
    zebTypes::tPointer<zebCore::cString> mText;
    tValidator mValidator;
};

} // namespace zebUI
