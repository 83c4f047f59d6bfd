#pragma once

#include "Core/Application/cErrorProducer.h"
#include "Core/Collections/cArrayList.h"
#include "Core/Threads/cThreadEvent.h"
#include "Core/Values/cBoolean.h"
#include "Core/Text/cString.h"
#include "IO/Locations/cUNCPath.h"
#include "IO/Locations/cURI.h"

namespace zebCore {
class cThread;
}
namespace zebIO {
class cBooleanIPCObject;
class cFile;
class cInterProcessCommunicationController;
class cProcessInfo;
class cProcessStarter;
class cStringIPCObject;
} // namespace zebIO
namespace zebLessons {
class cLessonDescriptor;
}
namespace zebUI {
class cQuestionIPCObject;
}

namespace Pelorin {

// Base of the two clients of the installer program: finds it, builds its command line, starts
// it on a thread of its own and owns the channel through which the two programs mirror values
// while it runs. One client serves one run; its active flag turns false (on the main thread)
// when the run's thread ends.
//
// The installer is looked for only inside the installation: beside this program (the build
// tree) or in its own "libexec/pelorin" folder, never in the working folder. Every argument and
// every further command line reaches the installer as it was meant: identifiers must be safe
// (letters, digits, "_" and "-" between dots) and texts are quoted for the installer's splitter.
class cLessonManipulator : public zebCore::cErrorProducer, public zebCore::cThreadEventListener
{
public:
    ZEB_DECLARE_CLASS(cLessonManipulator)
    using tDescriptors = zebCore::cArrayList<zebLessons::cLessonDescriptor*>;

    // The file URL of the installed-lessons manifest, the lesson manager's list (shared, not
    // copied, may be null) and whether the installer needs administrator rights.
    cLessonManipulator(const zebIO::cURI& manifestLocation, tDescriptors* lessons, const bool& privileged);
    // Tells a running installer that this program ends (its input ends: a question of its own
    // goes as cancelled, an installation stops where Cancel stops it, and it ends), and waits
    // a second for it; one that has not ended by then is sent SIGTERM, then killed, and reaped,
    // about 2 s at most in all (longer only while a debugger traces it), and the error output
    // says so.
    ~cLessonManipulator() override;

    // The channel and the four mirrored objects of this class; false when they exist already.
    virtual bool connect();

    // Each answers whether a run was started: false when the installer program is not found
    // (nothing else changes then) or, for files, when there is no file.
    bool startInstallerForFiles(zebCore::cArrayList<zebIO::cFile*>* files);
    bool startInstallerForLocations(const zebCore::cString& locations, const zebCore::cString& sizes);
    bool startInstaller(const bool& keepOpen);

    // A new process description with the five common arguments (the last, "quitAtEndOfInput",
    // with the input piped from this program and the output and error output captured), or null when the
    // installer is not found.
    zebIO::cProcessInfo* createInstallerProcessInfo();
    // The installer program, or null (new path).
    static zebIO::cUNCPath* findInstaller();
    // In place of the search (tests); null restores it.
    static void setInstallerPath(const zebIO::cUNCPath* path);

    // The first descriptor whose identifier equals the text exactly (a null identifier equals
    // the empty text); null for a null collection.
    static zebLessons::cLessonDescriptor* findLessonDescriptor(const zebCore::cString& identifier,
                                                              zebCore::cCollection<zebLessons::cLessonDescriptor*>* lessons);
    // Letters, digits, "_" and "-" in segments separated by single dots (none empty).
    static bool isSafeIdentifier(const zebCore::cString& identifier);
    // The text between double quotes as the installer's splitter reads it back whole: a double
    // quote inside is written as '"' between the quoted runs.
    static zebCore::cString quote(const zebCore::cString& text);

    zebCore::cString getErrorMessage() const;
    zebCore::cBoolean* getActive() const { return mActive.get(); }
    const zebIO::cUNCPath& getManifestLocation() const { return mManifestLocation; }
    tDescriptors* getLessons() const { return mLessons.get(); }
    bool isPrivileged() const { return mPrivileged; }
    zebIO::cInterProcessCommunicationController* getController() const { return mController.get(); }
    zebIO::cBooleanIPCObject* getRunningObject() const { return mRunningObject.get(); }
    zebIO::cStringIPCObject* getCommandObject() const { return mCommandObject.get(); }
    zebUI::cQuestionIPCObject* getQuestionObject() const { return mQuestionObject.get(); }
    zebCore::cThread* getThread() const { return mThread.get(); }
    zebIO::cProcessStarter* getProcessStarter() const { return mProcessStarter.get(); }

    // At the end of the run: the option "is lesson installing" false, then the active flag.
    void threadEventOccurred(zebCore::cThreadEvent* event) override;

protected:
    // Registers the object under the name with the channel.
    void addObject(zebCore::cObject* object, const char* name);
    void setErrorMessage(const zebCore::cString& text);
    // Sends a further command line (nothing when not connected).
    void sendCommand(const zebCore::cString& command);

private:
    cLessonManipulator(const cLessonManipulator&) = delete;
    cLessonManipulator& operator=(const cLessonManipulator&) = delete;

    bool startRun(zebCore::cArrayList<zebCore::cString*>* arguments);

    zebIO::cUNCPath mManifestLocation;
    zebTypes::tPointer<tDescriptors> mLessons;
    bool mPrivileged;
    zebTypes::tPointer<zebIO::cInterProcessCommunicationController> mController;
    zebTypes::tPointer<zebIO::cBooleanIPCObject> mRunningObject;
    zebTypes::tPointer<zebIO::cStringIPCObject> mCommandObject;
    zebTypes::tPointer<zebIO::cStringIPCObject> mErrorObject;
    zebTypes::tPointer<zebUI::cQuestionIPCObject> mQuestionObject;
    zebTypes::tPointer<zebCore::cString> mErrorMessage;
    zebTypes::tPointer<zebCore::cBoolean> mActive;
    zebTypes::tPointer<zebIO::cProcessStarter> mProcessStarter;
    zebTypes::tPointer<zebCore::cThread> mThread;
};

} // namespace Pelorin
