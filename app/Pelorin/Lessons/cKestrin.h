#pragma once

#include "Core/Application/cProgress.h"
#include "Core/Events/cEventListener.h"
#include "Pelorin/Lessons/cLessonManipulator.h"

namespace zebIO {
template <class T>
class cNumberIPCObject;
}
namespace zebLessons {
class cLessonDescriptorIPCObject;
}
namespace zebUI {
class cModalFrame;
class cProgressPanel;
} // namespace zebUI

namespace Pelorin {

// The client of one installer run that installs lesson archives: it shows the installer's
// progress in a frame the installer opens and closes, mirrors the progress, the cancel request
// and the questions, puts every lesson the installer reports into the lesson manager's list as
// it arrives, and reports the installer's error text once the run has ended. A run that cannot
// start (no installer program) answers false with an error text.
class cKestrin : public cLessonManipulator, public zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cKestrin)

    // The progress the panel shows and the installer drives; its cancel asks the installer to
    // stop.
    class cInstallProgress : public zebCore::cProgress
    {
    public:
        ZEB_DECLARE_CLASS(cInstallProgress)
        explicit cInstallProgress(cKestrin* client);
        void cancel() override;

    private:
        friend class cKestrin;
        cKestrin* mClient;
    };

    cKestrin(const zebIO::cURI& manifestLocation, tDescriptors* lessons, const bool& privileged);
    ~cKestrin() override;

    // False for no file or no installer (the error text says why).
    bool installFiles(zebCore::cArrayList<zebIO::cFile*>* files);
    // False for an empty text or no installer.
    bool installLocations(const zebCore::cString& locations, const zebCore::cString& sizes);

    bool connect() override;
    void threadEventOccurred(zebCore::cThreadEvent* event) override;
    // A lesson installed: the flag turned true.
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;
    // Sends the cancel request (once).
    void cancel();

    cInstallProgress* getProgress() const { return mProgress.get(); }
    zebUI::cModalFrame* getProgressFrame() const { return mProgressFrame.get(); }
    zebUI::cProgressPanel* getProgressPanel() const { return mProgressPanel.get(); }

private:
    void makeFrame(const zebCore::cString& title);
    void reportMissingInstaller();

    zebTypes::tPointer<cInstallProgress> mProgress;
    zebTypes::tPointer<zebUI::cModalFrame> mProgressFrame;
    zebTypes::tPointer<zebUI::cProgressPanel> mProgressPanel;
    zebTypes::tPointer<zebIO::cBooleanIPCObject> mShowObject;
    zebTypes::tPointer<zebIO::cNumberIPCObject<int>> mProgressObject;
    zebTypes::tPointer<zebIO::cNumberIPCObject<int>> mMaximumObject;
    zebTypes::tPointer<zebIO::cStringIPCObject> mStatusObject;
    zebTypes::tPointer<zebIO::cBooleanIPCObject> mCancelObject;
    zebTypes::tPointer<zebIO::cBooleanIPCObject> mCanCancelObject;
    zebTypes::tPointer<zebLessons::cLessonDescriptorIPCObject> mDescriptorObject;
    zebTypes::tPointer<zebIO::cNumberIPCObject<int>> mIndexObject;
    zebTypes::tPointer<zebIO::cBooleanIPCObject> mFlagObject;
};

} // namespace Pelorin
