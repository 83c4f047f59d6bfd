#pragma once

#include "Core/Application/cErrorListener.h"
#include "Core/Application/cErrorProducer.h"
#include "Core/Application/cProgress.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/tPointer.h"
#include "Core/Threads/cThreadedBoolean.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cVersion.h"
#include "Graphics/Rendering/cGLCapabilities.h"
#include "UI/Controls/cProgressBar.h"
#include "UI/Controls/cStopProgressButton.h"
#include "UI/Dialogs/cAboutWindow.h"
#include "UI/Graphics2D/cProgressImageViewer.h"
#include "Utilities/Actions/cActionEvent.h"

namespace Pelorin {

// The application's borderless picture window: the product picture ("About" of the bundle)
// with the version, the build number and the copyright line over it and, while a progress is
// attached, its status line, a bar and (for a cancelable progress) a stop button. It is the
// splash during start-up, the about window in about mode (the build number shows), the OpenGL
// probe (its first child probes the capabilities the first time it is on screen) and a link
// of the error chain (it leaves the screen before it passes each error on).
//
// Built and changed on the main thread; show, hide, errorOccurred and getGraphicsCapabilities
// may be called from any thread: show and hide then reach the main thread in the order of the
// calls, without waiting.
class cAboutWindow : public zebUI::cAboutWindow,
                     public zebCore::cErrorListener,
                     public zebCore::cErrorProducer,
                     public zebCore::cPropertyChangeListener,
                     public zebUI::cActionEventListener
{
public:
    ZEB_DECLARE_CLASS(cAboutWindow)

    // The text numbers of the word before the version and of the copyright line (its "<YEAR>"
    // becomes the current year).
    static constexpr int VERSION_TEXT = 551;
    static constexpr int COPYRIGHT_TEXT = 638;

    // Children: the probe view, the picture with its four text regions (status, version, build
    // number, copyright), the stop button and the bar. Displayable, not visible, sized as the
    // picture in points.
    cAboutWindow();
    ~cAboutWindow() override;

    void show() override;
    void hide() override;

    // True switches to about mode: the build number shows.
    zebCore::cBoolean* getAboutMode() const { return mAboutMode.get(); }
    zebCore::cProgress* getProgress() const;
    // Shows the progress's status line and bar (null: none); always true.
    bool setProgress(zebCore::cProgress* progress);
    // The probe result of the child at that position: null until the probe ran, and for a
    // child that is no probe view. The record is complete when it is seen from any thread.
    zebGraphics::cGLCapabilities* getGraphicsCapabilities(const int& index) const;

    zebUI::cProgressImageViewer* getImageViewer() const { return mImageViewer.get(); }
    zebUI::cProgressBar* getProgressBar() const { return mProgressBar.get(); }
    zebUI::cStopProgressButton* getStopButton() const { return mStopButton.get(); }

    // Leaves the screen, then passes the error on unmarked.
    bool errorOccurred(zebCore::cError* error) override;
    // The stop button cancels the attached progress.
    void actionPerformed(const zebUI::cActionEvent* event) override;
    // About mode, and the show and hide requests of other threads.
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;

    // The version text of a version: its first three components without trailing zeros.
    static zebCore::cString versionText(const zebCore::cVersion* version);
    // The build number of a version: its fourth component, "" for a version without one.
    static zebCore::cString buildText(const zebCore::cVersion* version);

private:
    void layoutProgress();

    zebTypes::tPointer<zebUI::cProgressBar> mProgressBar;
    zebTypes::tPointer<zebUI::cStopProgressButton> mStopButton;
    zebTypes::tPointer<zebUI::cProgressImageViewer> mImageViewer;
    zebTypes::tPointer<zebCore::cBoolean> mAboutMode;
    zebTypes::tPointer<zebCore::cThreadedBoolean> mHideRequest;
    zebTypes::tPointer<zebCore::cThreadedBoolean> mShowRequest;
};

} // namespace Pelorin
