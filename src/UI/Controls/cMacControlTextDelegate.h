#pragma once

#include "Platform/Kit/KitTextField.h"

namespace zebUI {

class cTextField;

// The delegate of every text and search field view: each edit goes into the model's text
// string at once (a refused text puts the model's text back into the view), and Return and
// Escape become typed key events of the model instead of acting on the text. It holds its
// model without counting it: the peer that made it outlives it.
class cMacControlTextDelegate : public zebPlatform::KitTextFieldDelegate
{
public:
    explicit cMacControlTextDelegate(cTextField* field);

    cTextField* getTextField() const { return mTextField; }

    void controlTextDidChange(zebPlatform::KitTextField& control) override;
    bool doCommandBySelector(zebPlatform::KitTextField& control, zebPlatform::KitFieldEditor& editor,
                             zebPlatform::KitTextCommand command) override;

private:
    cTextField* mTextField;
};

} // namespace zebUI
