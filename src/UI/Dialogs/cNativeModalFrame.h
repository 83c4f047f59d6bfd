#pragma once

#include <functional>

#include "Core/Application/cExitStatus.h"
#include "Core/Objects/cClass.h"
#include "UI/Dialogs/cModalFrameListener.h"
#include "UI/Windows/cNativeWindow.h"

namespace zebUI {

class cModalFrame;

// The peer of a modal frame: a titled kit window that begins as a sheet of its owner's kit
// window when the frame shows (an ordinary window when the owner has none), runs the
// application's modal session over it, and makes the frame's default button the one Return
// presses. The model's location is not pushed: the kit places the sheet. A sheet that its
// window ends (the owner window closing) cancels the frame as a close asked of it does.
class cNativeModalFrame : public cNativeWindow, public cModalFrameListener
{
public:
    ZEB_DECLARE_CLASS(cNativeModalFrame)

    explicit cNativeModalFrame(cModalFrame* frame);
    ~cNativeModalFrame() override;

    // The modal session, until the frame stops being displayable: the frame's status then.
    // ZEB_EXIT_ERROR at once for a frame already running, or one never shown; the frame's
    // status at once for one shown and hidden since.
    const zebCore::cExitStatus* runModal();
    bool isRunningModally() const { return mRunningModally; }
    bool isSheet() const { return mSheet; }

    void locationChanged(zebCore::cPropertyChangeEvent* event) override {}
    bool displayableChanging(zebCore::cPropertyChangeEvent* event) override;
    void displayableChanged(zebCore::cPropertyChangeEvent* event) override;
    // The model's default button (or none) becomes the kit window's default button cell.
    void applyDefaultButton();
    void defaultButtonChanged(zebCore::cPropertyChangeEvent* event) override { applyDefaultButton(); }

private:
    cModalFrame* getModalFrameModel() const;
    // The owner's kit window, or null.
    cMacWindow* ownerNSWindow() const;

    bool mRunningModally = false;
    // While it runs: what ends this frame's own session (a run opened inside it meanwhile, an
    // alert's or another frame's, goes on).
    std::function<void(long code)> mStopRun;
    // The status the frame held when the hide ended its run.
    const zebCore::cExitStatus* mRunAnswer = nullptr;
    bool mSheet = false;
    bool mShownBefore = false;
};

} // namespace zebUI
