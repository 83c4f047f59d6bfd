#include "Kestrin/cKestrinRunnable.h"

#include "Core/Collections/cArrayList.h"
#include "IO/Files/cFile.h"
#include "Kestrin/cFileKestrin.h"
#include "Kestrin/cKestrin.h"
#include "Networking/Downloads/cFileDownloader.h"

namespace Kestrin {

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
    cCombinedRunnable::run();
    zebCore::cList<zebCore::cProgress*>* children = getChildren();
    if (children != nullptr && children->size() > 0)
        if (auto* downloader = dynamic_cast<zebNetworking::cFileDownloader*>(children->get(0)))
            if (zebIO::cFile* output = downloader->getOutputFile())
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
