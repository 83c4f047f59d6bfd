#include "Pelorin/Lessons/cKestrin.h"

#include "Core/Application/cErrorType.h"
#include "Core/Objects/cDataType.h"
#include "Core/Text/cNativeLocalization.h"
#include "IO/Files/cFile.h"
#include "IO/Locations/cFilename.h"
#include "IO/Locations/cPath.h"
#include "Lessons/Descriptors/cLessonDescriptor.h"
#include "Lessons/Descriptors/cLessonDescriptorIPCObject.h"
#include "Networking/IPC/cBooleanIPCObject.h"
#include "Networking/IPC/cNumberIPCObject.h"
#include "Networking/IPC/cStringIPCObject.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/Shell/cPelorinError.h"
#include "UI/Application/cApplication.h"
#include "UI/Dialogs/cModalFrame.h"
#include "UI/Dialogs/cProgressPanel.h"
#include "UI/Dialogs/cQuestionIPCObject.h"

namespace Pelorin {

namespace kestrinClientParts {

// The texts shown when the installer program is missing and when it reports a lesson whose
// identifier is not safe.
constexpr int MISSING_INSTALLER_MESSAGE = 9301;
constexpr int UNSAFE_IDENTIFIER_MESSAGE = 9302;

// The frame the installer opens and closes. Escape and the window manager's close act as the
// panel's Cancel: they ask the installer to stop where it can be stopped, and leave the frame to
// the installer; they never hide it while the installation goes on.
class cInstallFrame : public zebUI::cModalFrame
{
public:
    ZEB_DECLARE_CLASS(cInstallFrame)
    cInstallFrame(const zebCore::cString& title, zebCore::cProgress* progress)
        : zebUI::cModalFrame(title, nullptr)
        , mProgress(progress)
    {
    }
    void cancel() override
    {
        if (mProgress->getCancelable()->get())
            mProgress->cancel();
    }

private:
    zebTypes::tPointer<zebCore::cProgress> mProgress;
};

} // namespace kestrinClientParts

cKestrin::cInstallProgress::cInstallProgress(cKestrin* client)
    : mClient(client)
{
}

void cKestrin::cInstallProgress::cancel()
{
    if (mClient != nullptr)
        mClient->cancel();
}

cKestrin::cKestrin(const zebIO::cURI& manifestLocation, tDescriptors* lessons, const bool& privileged)
    : cLessonManipulator(manifestLocation, lessons, privileged)
    , mProgress(new cInstallProgress(this))
{
}

cKestrin::~cKestrin()
{
    mProgress->mClient = nullptr;
    if (mFlagObject && mFlagObject->getValue() != nullptr)
        mFlagObject->getValue()->removePropertyChangeListener(this);
    if (zebUI::cApplication* application = zebUI::cApplication::getInstance())
        if (application->getApplicationProgress() == mProgress.get())
            application->setApplicationProgress(nullptr);
}

void cKestrin::makeFrame(const zebCore::cString& title)
{
    mProgressFrame = new kestrinClientParts::cInstallFrame(title, mProgress.get());
    mProgressFrame->getCloseButtonEnabled()->set(false);
    mProgressFrame->getCentered()->set(true);
    mProgressFrame->getBounds()->getSize()->setValue(0, 400);
    mProgressPanel = new zebUI::cProgressPanel();
    mProgressPanel->setProgress(mProgress.get());
    mProgressPanel->getAutoHideCancelButton()->set(true);
    mProgressFrame->getComponents()->add(mProgressPanel.get());
}

void cKestrin::reportMissingInstaller()
{
    setErrorMessage(localizedText(kestrinClientParts::MISSING_INSTALLER_MESSAGE));
    mProgressFrame = nullptr;
    mProgressPanel = nullptr;
    if (zebUI::cApplication* application = zebUI::cApplication::getInstance())
        if (application->getApplicationProgress() == mProgress.get())
            application->setApplicationProgress(nullptr);
}

bool cKestrin::installFiles(zebCore::cArrayList<zebIO::cFile*>* files)
{
    if (files == nullptr || files->size() == 0)
        return false;
    setErrorMessage(zebCore::cString(""));
    zebCore::cString title;
    if (files->size() == 1 && files->get(0) != nullptr)
        title = localizedText(379) + " " + files->get(0)->getPath().getPath().getFilename().toString() +
                "...";
    else
        title = localizedText(380);
    makeFrame(title);
    connect();
    if (zebUI::cApplication* application = zebUI::cApplication::getInstance())
        application->setApplicationProgress(mProgress.get());
    if (!startInstallerForFiles(files)) {
        reportMissingInstaller();
        return false;
    }
    return true;
}

bool cKestrin::installLocations(const zebCore::cString& locations, const zebCore::cString& sizes)
{
    if (locations.isEmpty())
        return false;
    setErrorMessage(zebCore::cString(""));
    zebCore::cString title;
    if (locations.indexOf(static_cast<unsigned short>(';')) >= 0)
        title = localizedText(380);
    else
        title = localizedText(379) + " " +
                zebIO::cURI(locations).getPath().getFilename().toString();
    makeFrame(title);
    connect();
    if (getQuestionObject())
        getQuestionObject()->setOwner(mProgressFrame.get());
    if (!startInstallerForLocations(locations, sizes)) {
        reportMissingInstaller();
        return false;
    }
    return true;
}

bool cKestrin::connect()
{
    if (!cLessonManipulator::connect())
        return false;
    if (mProgressFrame) {
        mShowObject = new zebIO::cBooleanIPCObject(mProgressFrame->getDisplayable());
        addObject(mShowObject.get(), "showProgress");
        mProgressObject = new zebIO::cNumberIPCObject<int>(mProgress->getCurrentValue(), zebCore::cDataType::INT32_DATA_TYPE);
        addObject(mProgressObject.get(), "kestrinProgress");
        mMaximumObject = new zebIO::cNumberIPCObject<int>(mProgress->getMaxValue(), zebCore::cDataType::INT32_DATA_TYPE);
        addObject(mMaximumObject.get(), "kestrinMaxProgress");
        mStatusObject = new zebIO::cStringIPCObject(mProgress->getStatusString());
        addObject(mStatusObject.get(), "kestrinProgressString");
        mCancelObject = new zebIO::cBooleanIPCObject(new zebCore::cBoolean(false));
        addObject(mCancelObject.get(), "cancelInstallation");
        mCanCancelObject = new zebIO::cBooleanIPCObject(mProgressPanel->getProgress()->getCancelable());
        addObject(mCanCancelObject.get(), "canCancelInstallation");
        if (getQuestionObject())
            getQuestionObject()->setOwner(mProgressFrame.get());
    }
    mDescriptorObject = new zebLessons::cLessonDescriptorIPCObject(new zebLessons::cLessonDescriptor());
    addObject(mDescriptorObject.get(), "installedLessonDescriptor");
    mIndexObject = new zebIO::cNumberIPCObject<int>(new zebCore::cNumber<int>(0), zebCore::cDataType::INT32_DATA_TYPE);
    addObject(mIndexObject.get(), "installedLessonIndex");
    mFlagObject = new zebIO::cBooleanIPCObject(new zebCore::cBoolean(false));
    mFlagObject->getValue()->addPropertyChangeListener(this);
    addObject(mFlagObject.get(), "lessonInstalledFlag");
    return true;
}

void cKestrin::threadEventOccurred(zebCore::cThreadEvent* event)
{
    if (event != nullptr && event->getType() == zebCore::cThreadEventType::THREAD_END) {
        if (mProgressFrame) {
            mProgressFrame->getDisplayable()->set(false);
            mProgressPanel = nullptr;
            mProgressFrame = nullptr;
        }
        if (zebUI::cApplication* application = zebUI::cApplication::getInstance())
            if (application->getApplicationProgress() == mProgress.get())
                application->setApplicationProgress(nullptr);
        const zebCore::cString message = getErrorMessage();
        if (!message.isEmpty())
            fireError(new cPelorinError(this, zebCore::cErrorType::ZEB_ERROR, message, zebCore::cString("")), false);
    }
    cLessonManipulator::threadEventOccurred(event);
}

void cKestrin::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    if (event == nullptr || !mFlagObject || mFlagObject->getValue() == nullptr ||
        event->getSource() != static_cast<zebCore::cEventProducer*>(mFlagObject->getValue()) ||
        !mFlagObject->getValue()->get())
        return;
    zebLessons::cLessonDescriptor* received = mDescriptorObject ? mDescriptorObject->getLessonDescriptor() : nullptr;
    if (received == nullptr || received->getIdentifier() == nullptr || received->getIdentifier()->isEmpty())
        return;
    // An identifier names the lesson's folder and goes into later command lines: only safe
    // segments are taken.
    if (!isSafeIdentifier(*received->getIdentifier())) {
        fireError(new cPelorinError(this, zebCore::cErrorType::ZEB_ERROR,
                                    localizedText(kestrinClientParts::UNSAFE_IDENTIFIER_MESSAGE) + " " + *received->getIdentifier(),
                                    zebCore::cString("")),
                  false);
        return;
    }
    tDescriptors* lessons = getLessons();
    if (lessons == nullptr)
        return;
    zebTypes::tPointer<zebLessons::cLessonDescriptor> copy(new zebLessons::cLessonDescriptor(*received));
    const int index = mIndexObject && mIndexObject->getValue() != nullptr ? mIndexObject->getValue()->get() : -1;
    if (index >= 0 && index < lessons->size())
        lessons->set(index, copy.get());
    else
        lessons->add(copy.get());
}

void cKestrin::cancel()
{
    if (mCancelObject && mCancelObject->getValue() != nullptr)
        mCancelObject->getValue()->set(true);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cKestrin, ZEB_NO_FACTORY, Pelorin::cLessonManipulator, zebCore::cPropertyChangeListener)
ZEB_DEFINE_CLASS(Pelorin::cKestrin::cInstallProgress, ZEB_NO_FACTORY, zebCore::cProgress)
ZEB_DEFINE_CLASS(Pelorin::kestrinClientParts::cInstallFrame, ZEB_NO_FACTORY, zebUI::cModalFrame)
