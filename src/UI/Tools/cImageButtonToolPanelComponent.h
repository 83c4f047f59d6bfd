#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cBoolean.h"
#include "UI/Controls/cImageButton.h"
#include "UI/Controls/cImageSet.h"
#include "UI/Tools/cToolPanelComponent.h"
#include "Utilities/Actions/cActionEvent.h"

namespace zebUI {

// The entry of a command: an image button (or image toggle button), titled with the name
// below its picture and without a bezel, shown while the entry's visible boolean is true.
// Its presses either reach the entry's buttonPressed or, when published, go to the
// listeners of the application's action store registered under its action command.
class cImageButtonToolPanelComponent : public cToolPanelComponent, public cActionEventListener
{
public:
    ZEB_DECLARE_CLASS(cImageButtonToolPanelComponent)

    // An image button whose command is the name; the entry hears its presses.
    explicit cImageButtonToolPanelComponent(const zebCore::cStringBase& name);
    // The command is the command text, or the name when that is empty. Published, the button
    // goes to the application's action store instead of to the entry (nowhere without an
    // application).
    cImageButtonToolPanelComponent(const zebCore::cStringBase& name, const zebCore::cStringBase& command,
                                   const bool& publish);
    // An image toggle button when asked for; the command is the name; the entry hears it.
    cImageButtonToolPanelComponent(const zebCore::cStringBase& name, const bool& toggle);
    ~cImageButtonToolPanelComponent() override;

    // The button's title and command become the new name too (a null name leaves them).
    bool setName(zebCore::cString* name) override;
    // The button shows while the new boolean is true.
    bool setVisible(zebCore::cBoolean* visible) override;
    cComponent* getComponent() const override { return mButton.get(); }

    cImageSet* getImageSet() const { return mButton->getImageSet(); }
    void setImageSet(cImageSet* set);

    // A press of the entry's button, when the entry hears it.
    virtual void buttonPressed(cComponent* button) {}
    // Passes the presses of the entry's own button on; others are ignored.
    void actionPerformed(const cActionEvent* event) override;

protected:
    cImageButton* getButton() const { return mButton.get(); }

private:
    void setUp(const bool& toggle, const zebCore::cStringBase& command, const bool& publish);

    zebTypes::tPointer<cImageButton> mButton;
};

} // namespace zebUI
