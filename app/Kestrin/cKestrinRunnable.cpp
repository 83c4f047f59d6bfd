#include "Kestrin/cKestrinRunnable.h"

#include "Core/Application/cExitStatus.h"
#include "Core/Collections/cArrayList.h"
#include "IO/Files/cFile.h"
#include "Kestrin/cFileKestrin.h"
#include "Kestrin/cKestrin.h"
#include "Networking/Downloads/cDownloadManager.h"
#include "Networking/Downloads/cFileDownloader.h"

namespace Kestrin {

namespace kestrinRunnableParts {

// The archive could not be downloaded (with its address and the reason).
constexpr int DOWNLOAD_FAILED_MESSAGE = 9412;

} // namespace kestrinRunnableParts

cKestrinRunnable::cKestrinRunnable(const zebIO::cURI& location, const int& expectedSize, const int& lessonIndex)
    : mLocation(new zebIO::cURI(location))
    , mExpectedSize(expectedSize)
    , mLessonIndex(lessonIndex)
{
}

cKestrinRunnable::~cKestrinRunnable() = default;

bool cKestrinRunnable::isDownload(const zebIO::cURI* location)
{
    if (location == nullptr)
        return false;
    const zebCore::cString scheme = location->getScheme();
    return !scheme.isEmpty() && !scheme.equalsIgnoreCase(zebCore::cString("file"));
}

int cKestrinRunnable::getWeight() const
{
    return isDownload(mLocation.get()) ? 2 : 1;
}

void cKestrinRunnable::initialize()
{
    if (!mLocation) {
        cCombinedProgress::initialize();
        return;
    }
    const zebTypes::tPointer<zebCore::cArrayList<zebCore::cProgress*>> children(
        new zebCore::cArrayList<zebCore::cProgress*>(0));
    const zebTypes::tPointer<zebCore::cArrayList<zebCore::cRunnable*>> steps(
        new zebCore::cArrayList<zebCore::cRunnable*>(0));
    zebTypes::tPointer<zebIO::cFile> archive;
    if (isDownload(mLocation.get())) {
        const zebTypes::tPointer<zebNetworking::cFileDownloader> downloader(
            new zebNetworking::cFileDownloader(*mLocation));
        // The step counts the archive's bytes, its maximum the expected size.
        downloader->setCountsBytes(true);
        downloader->getMaxValue()->set(mExpectedSize);
        // Made exclusively in the process's private temporary folder.
        archive = zebIO::cFile::createTemporaryFile(zebCore::cStringBase("zlp"));
        downloader->setOutputFile(archive.get());
        children->add(downloader.get());
        steps->add(downloader.get());
    } else {
        archive = new zebIO::cFile(zebIO::cUNCPath(*mLocation));
    }
    mInstaller = new cFileKestrin(archive.get(), mLessonIndex);
    children->add(mInstaller.get());
    steps->add(mInstaller.get());
    setChildren(children.get());
    setRunnables(steps.get());
    cCombinedProgress::initialize();
}

void cKestrinRunnable::run()
{
    zebCore::cList<zebCore::cProgress*>* children = getChildren();
    auto* downloader = children != nullptr && children->size() > 0
                           ? dynamic_cast<zebNetworking::cFileDownloader*>(children->get(0))
                           : nullptr;
    zebIO::cFile* output = downloader != nullptr ? downloader->getOutputFile() : nullptr;
    // An answer of unknown length must not fill the temporary folder before the archive is
    // checked: no more than a lesson may take, nor than that folder's disk can spare (as it has
    // now, after the lessons before this one), leaving the system its margin.
    if (output != nullptr) {
        const zebNetworking::cDownloadManager::sDiskBound disk = zebNetworking::cDownloadManager::diskBound(
            output->toFileSystemPath(), zebCore::cString("the temporary file's folder"), 0);
        const long long most = static_cast<long long>(cFileKestrin::MAX_LESSON_SIZE);
        if (disk.bytes >= 0 && disk.bytes < most)
            downloader->setTransferLimit(disk.bytes, disk.reason);
        else
            downloader->setTransferLimit(most);
    }
    cCombinedRunnable::run();
    if (downloader == nullptr)
        return;
    // A cancel says nothing; a failure names the address and why.
    const zebCore::cString failure = downloader->getFailure();
    if (downloader->getExitStatus() != zebCore::cExitStatus::ZEB_EXIT_SUCCESS && !failure.isEmpty())
        if (cKestrin* kestrin = cKestrin::getKestrin())
            kestrin->reportError(kestrinRunnableParts::DOWNLOAD_FAILED_MESSAGE,
                                 zebCore::cString(mLocation->toString()) + " (" + failure + ")");
    if (output != nullptr)
        output->remove();
}

void cKestrinRunnable::finishInstallation(const bool& allSucceeded)
{
    if (!mInstaller)
        return;
    if (!allSucceeded) {
        mInstaller->restoreBackup();
        return;
    }
    mInstaller->removeBackup();
    cLessonDescriptor* descriptor = mInstaller->getInstalledDescriptor();
    cKestrin* kestrin = cKestrin::getKestrin();
    if (descriptor == nullptr || kestrin == nullptr)
        return;
    cKestrin::tLessons* lessons = kestrin->getInstalledLessons();
    int index = mInstaller->getInstalledIndex();
    // A lesson installed twice in one command is entered once.
    if (index < 0 && descriptor->getIdentifier() != nullptr)
        if (cLessonDescriptor* same = cKestrin::findLessonDescriptor(*descriptor->getIdentifier(), lessons))
            index = lessons->indexOf(same);
    if (index < 0)
        lessons->add(descriptor);
    else if (index < lessons->size())
        lessons->set(index, descriptor);
    else
        return;
    kestrin->notifyLessonInstalled(descriptor, mInstaller->getInstalledIndex());
}

} // namespace Kestrin

ZEB_DEFINE_CLASS(Kestrin::cKestrinRunnable, ZEB_NO_FACTORY, zebUtilities::cCombinedRunnable,
                 zebUtilities::cCombinedProgress)
