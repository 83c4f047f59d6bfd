#pragma once

#include "Core/Application/cExitStatus.h"
#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Objects/tSoftPointer.h"
#include "UI/Component/cKeyEvent.h"
#include "UI/Windows/cWindow.h"

namespace zebUI {

class cButton;

// A window that asks the user for something and holds up the code that showed it until the
// user has answered: made, set displayable (which begins it as a sheet on its owner window,
// or on the application's main window without owner), then runModal, which returns how it
// ended: exit (ZEB_EXIT_SUCCESS), cancel (ZEB_EXIT_CANCEL, also Escape and the window's cancel
// action) or error (ZEB_EXIT_ERROR, also a second run of a running frame). Each showing asks
// anew: it starts with the status set through setExitStatus (ZEB_EXIT_SUCCESS unless set), not
// with the last showing's answer. Its first exit, cancel or error is its answer: the frame hides,
// the run ends with it, and what comes after changes nothing until the frame shows again.
// Hidden without an answer (by code, or because its owner window went), the run ends with the
// status held then; a later exit, cancel or error is then still taken as the frame's status, as
// by a frame not shown, while Escape or a close asked of the window no longer shown does not
// reach its cancel. Return presses the default button; the first component of the focus list
// takes the keyboard focus when the frame shows. Main thread only.
class cModalFrame : public cWindow, public cKeyEventListener
{
public:
    ZEB_DECLARE_CLASS(cModalFrame)
    static const zebCore::cProperty* DEFAULT_BUTTON_PROPERTY;

    // The window's cancel action ends the frame through it.
    class cModalFrameCancelHandler : public zebCore::cCancelable
    {
    public:
        ZEB_DECLARE_CLASS(cModalFrameCancelHandler)
        // Not retained: the frame's window holds the handler.
        explicit cModalFrameCancelHandler(cModalFrame* frame);
        void cancel() override;

    private:
        cModalFrame* mFrame;
    };

    cModalFrame();
    explicit cModalFrame(const zebCore::cString& title);
    // The owner may be null (the application's main window then).
    cModalFrame(const zebCore::cString& title, cWindow* owner);
    ~cModalFrame() override;

    // The owner while it lives, else the application's main window, else null.
    cWindow* getOwner() const;
    // Held weakly; nothing else changes.
    void setOwner(cWindow* owner);
    cButton* getDefaultButton() const { return mDefaultButton.get(); }
    // Another button fires DEFAULT_BUTTON_PROPERTY; the same one changes nothing. Always true.
    bool setDefaultButton(cButton* button);
    const zebCore::cExitStatus* getExitStatus() const { return mExitStatus; }
    // The status now and the one each later showing starts with.
    void setExitStatus(const zebCore::cExitStatus* status);
    // Callers append the components to focus; the first takes the focus.
    zebCore::cArrayList<cComponent*>* getFocusComponents() const { return mFocusComponents.get(); }

    // Runs the modal loop until the frame ends; its exit status.
    const zebCore::cExitStatus* runModal();

    // The window's, then the first of the focus list takes the focus when the frame shows.
    void updateDisplayable() override;
    // Escape typed cancels a frame that has not ended; nothing is consumed.
    bool keyEventOccurred(const cKeyEvent* event) override;
    // Each sets the exit status and hides the frame; nothing once the frame has ended.
    virtual void exit();
    virtual void cancel();
    virtual void error();

private:
    void end(const zebCore::cExitStatus* status);
    // Escape and the window's cancel action: the cancel of a frame that has not ended.
    void cancelAsked();

    zebTypes::tSoftPointer<cWindow> mOwner;
    zebTypes::tPointer<cButton> mDefaultButton;
    // Constants live for the whole run.
    const zebCore::cExitStatus* mExitStatus;
    // What a showing holds until it is answered.
    const zebCore::cExitStatus* mUnansweredStatus;
    zebTypes::tPointer<zebCore::cArrayList<cComponent*>> mFocusComponents;
    // The showing now, or the last one, has its answer: nothing changes it until the next.
    bool mAnswered = false;
    bool mShownBefore = false;
};

} // namespace zebUI
