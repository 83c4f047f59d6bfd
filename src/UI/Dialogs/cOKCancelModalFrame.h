#pragma once

#include <functional>

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "UI/Dialogs/cModalFrame.h"
#include "Utilities/Actions/cActionEvent.h"

namespace zebUI {

class cButton;
class cPanel;

// A modal frame with Cancel and OK along its bottom edge, OK the default button. The buttons
// are made once, just before the frame first shows, so that a subclass can set itself up in
// between; from then on the exit status is ZEB_EXIT_CANCEL until an OK is accepted. OK starts
// disabled: subclasses enable it. An OK handler may refuse the OK (the frame stays open). A
// hidden button is still made but neither shown nor focused.
class cOKCancelModalFrame : public cModalFrame, public cActionEventListener
{
public:
    ZEB_DECLARE_CLASS(cOKCancelModalFrame)
    using tOKHandler = std::function<bool(cOKCancelModalFrame* frame)>;

    cOKCancelModalFrame();
    explicit cOKCancelModalFrame(const zebCore::cString& title);
    cOKCancelModalFrame(const zebCore::cString& title, cWindow* owner);
    cOKCancelModalFrame(const zebCore::cString& title, const bool& cancelShown, const bool& okShown);
    cOKCancelModalFrame(const zebCore::cString& title, cWindow* owner, const bool& cancelShown, const bool& okShown);
    ~cOKCancelModalFrame() override;

    // Null until the buttons are made.
    cButton* getOKButton() const { return mOKButton.get(); }
    cButton* getCancelButton() const { return mCancelButton.get(); }
    cPanel* getButtonArea() const { return mButtonArea.get(); }
    // An empty handler removes it.
    void setOKHandler(tOKHandler handler) { mOKHandler = std::move(handler); }

    // The modal frame's, then OK takes the focus when it is enabled.
    void updateDisplayable() override;
    // Makes the buttons before the frame first shows; never vetoes.
    bool displayableVetoableChange(zebCore::cPropertyChangeEvent* event) override;
    // "OK": the handler, then exit; "Cancel": cancel; anything else is ignored.
    void actionPerformed(const cActionEvent* event) override;
    virtual void createButtons();
    virtual void focusOKButton();

private:
    zebTypes::tPointer<cButton> mOKButton;
    zebTypes::tPointer<cButton> mCancelButton;
    zebTypes::tPointer<cPanel> mButtonArea;
    bool mOKShown;
    bool mCancelShown;
    tOKHandler mOKHandler;
};

} // namespace zebUI
