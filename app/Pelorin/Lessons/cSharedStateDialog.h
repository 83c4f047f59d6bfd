#pragma once

#include "Core/Application/cErrorProducer.h"
#include "Core/Threads/cThreadEvent.h"
#include "UI/Dialogs/cOKCancelModalFrame.h"

namespace zebCore {
class cThread;
}
namespace zebNetworking {
class cDownloadState;
}
namespace zebUI {
class cImageViewer;
class cLabel;
} // namespace zebUI

namespace Pelorin {

class cSharedLessonState;

// The small dialog of one exchange with the sharing service: it runs the shared lesson state
// on a worker thread of its own, shows that the exchange is under way, then the outcome (the
// shared address with a button that copies it, or the failure in words with a button that
// tries again). An open whose state arrives within a grace period never shows the dialog.
class cSharedStateDialog : public zebUI::cOKCancelModalFrame,
                           public zebCore::cErrorProducer,
                           public zebCore::cThreadEventListener
{
public:
    ZEB_DECLARE_CLASS(cSharedStateDialog)
    static constexpr int OPENING = 1;
    static constexpr int SHARING = 4;
    static constexpr int SHARED = 8;
    static constexpr int FAILED = 16;

    explicit cSharedStateDialog(cSharedLessonState* state);
    ~cSharedStateDialog() override;

    cSharedLessonState* getSharedState() const { return mSharedState.get(); }
    zebCore::cThread* getWorker() const { return mWorker.get(); }
    int getStatus() const { return mStatus; }
    zebUI::cLabel* getHeading() const { return mHeading.get(); }
    zebUI::cLabel* getText() const { return mText.get(); }
    zebUI::cImageViewer* getIcon() const { return mIcon.get(); }

    // Stores the status and shows it (the text for the shared and failed ones).
    void setStatus(const int& status, const zebCore::cString& text);
    void startWorker();
    void stopWorker();
    // Starts the fetch and waits up to the period (in steps of 100 ms) before it shows itself.
    const zebNetworking::cDownloadState* runWithGracePeriod(const int& milliseconds);

    // The dialog shown last, while it lives.
    static cSharedStateDialog* lastShown();

    void createButtons() override;
    void updateDisplayable() override;
    // OK: after a failure tries again and stays open; else ends with success.
    void exit() override;
    // Cancel: once shared copies the address and stays open; else stops the worker and ends.
    void cancel() override;
    void threadEventOccurred(zebCore::cThreadEvent* event) override;

private:
    void buildContent();

    zebTypes::tPointer<cSharedLessonState> mSharedState;
    zebTypes::tPointer<zebCore::cThread> mWorker;
    zebTypes::tPointer<zebUI::cLabel> mHeading;
    zebTypes::tPointer<zebUI::cLabel> mText;
    zebTypes::tPointer<zebUI::cImageViewer> mIcon;
    int mStatus = 0;
};

} // namespace Pelorin
