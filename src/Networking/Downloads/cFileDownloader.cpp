/*
 * Runs one request through a download manager of its own that holds a single file. The first run
 * or size query builds both from the parts set so far, and later calls reuse them. From then on
 * the manager's progress is copied into this object's progress, while a stop or cancel travels the
 * other way. A run starts the manager, blocks until it is done, then takes the response and, where
 * no output file was set, moves the body from a temporary file into memory. The manager pointer is
 * guarded by a lock, because a cancel may come from another thread.
 */
#include "Networking/Downloads/cFileDownloader.h"

#include <algorithm>
#include <climits>

#include "Core/Application/cExitStatus.h"
#include "Core/Collections/cArrayList.h"
#include "IO/Streams/cBufferOutputStream.h"
#include "IO/Streams/cFileInputStream.h"
#include "IO/Streams/cInOut.h"

namespace zebNetworking {

void cFileDownloader::cFileDownloaderChangeListener::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    if (event == nullptr || mOwner == nullptr)
        return;
    const zebCore::cBoolean* flag = mOwner->getStopFlag();
    // Only the flag in use counts, and only when it turns true: an event from a flag since
    // replaced, or a reset to false, cancels nothing.
    if (flag == nullptr || event->getSource() != static_cast<const zebCore::cEventProducer*>(flag) || !flag->get())
        return;
    if (cDownloadManager* manager = mOwner->manager())
        manager->cancelDownloads();
}

cFileDownloader::cFileDownloader()
    : mChangeListener(new cFileDownloaderChangeListener(this))
{
    // A flag may already be there from the base classes; it is listened to at once, so a stop
    // works without a call of setStopFlag.
    if (zebCore::cBoolean* flag = getStopFlag())
        flag->addPropertyChangeListener(mChangeListener.get());
}

cFileDownloader::cFileDownloader(const zebIO::cURI& source)
    : cFileDownloader()
{
    mSource = new zebIO::cURI(source);
}

cFileDownloader::~cFileDownloader()
{
    // The listener keeps a bare pointer to this object, and the flag may live longer, so the
    // listener has to leave it here.
    if (zebCore::cBoolean* flag = getStopFlag())
        flag->removePropertyChangeListener(mChangeListener.get());
    // Someone else may still hold the manager.
    if (cDownloadManager* made = manager()) {
        made->currentValueChanged.disconnect(this, &cFileDownloader::followCurrentValue);
        made->maxValueChanged.disconnect(this, &cFileDownloader::followMaxValue);
        made->cancelableChanged.disconnect(this, &cFileDownloader::followCancelable);
        made->statusStringChanged.disconnect(this, &cFileDownloader::followStatusString);
    }
}

int cFileDownloader::inOwnUnit(int thousands) const
{
    if (!mCountsBytes)
        return thousands;
    // Multiplied as long long, then held within int: 2,147,484 thousands would be 2,147,484,000,
    // just above INT_MAX, and becomes 2,147,483,647. A negative count becomes 0.
    return static_cast<int>(std::clamp(static_cast<long long>(thousands) * 1000, 0LL, static_cast<long long>(INT_MAX)));
}

void cFileDownloader::followCurrentValue(int value)
{
    getCurrentValue()->set(inOwnUnit(value));
}

void cFileDownloader::followMaxValue(int value)
{
    // The manager's 0 says that it does not know the size: a size given here stands.
    if (value <= 0 && getMaxValue()->get() > 0)
        return;
    getMaxValue()->set(inOwnUnit(value));
}

void cFileDownloader::followCancelable(bool value)
{
    getCancelable()->set(value);
}

void cFileDownloader::followStatusString(const zebCore::cString& value)
{
    getStatusString()->set(value);
}

bool cFileDownloader::setStopFlag(zebCore::cBoolean* flag)
{
    if (flag == nullptr)
        return false;
    zebCore::cBoolean* old = getStopFlag();
    // Setting the same flag again must not register the listener twice.
    if (flag == old)
        return true;
    if (old != nullptr)
        old->removePropertyChangeListener(mChangeListener.get());
    // The listener moves while getStopFlag still returns the old flag; the base class takes the
    // new one last.
    flag->addPropertyChangeListener(mChangeListener.get());
    return zebCore::cRunnable::setStopFlag(flag);
}

void cFileDownloader::setTransferLimit(const long long& bytes, const zebCore::cString& reason)
{
    // Any negative number means no limit. Before the manager exists the two values just wait here,
    // and prepare hands them over.
    mTransferLimit = bytes < 0 ? cDownloadManager::NO_TRANSFER_LIMIT : bytes;
    mTransferLimitReason = reason;
    if (cDownloadManager* made = manager())
        made->setTransferLimit(mTransferLimit, mTransferLimitReason);
}

zebCore::cString cFileDownloader::getFailure() const
{
    return mFile ? zebCore::cString(mFile->getFailure()) : zebCore::cString("");
}

cDownloadManager* cFileDownloader::manager()
{
    // The lock covers reading the pointer only. The manager may be used after it is released,
    // because mManager is set once and then kept until destruction.
    std::lock_guard<std::mutex> lock(mManagerLock);
    return mManager.get();
}

void cFileDownloader::prepare()
{
    // Makes repeated calls harmless: a size query followed by a run works on the same manager and
    // file.
    if (manager() != nullptr)
        return;
    // This local pointer holds the manager until mManager takes it at the end.
    const zebTypes::tPointer<cDownloadManager> made(new cDownloadManager(1));
    mFile = new cDownloadableFile(mSource.get());
    // With a temporary file standing in, mOutputFile stays null. That null is how run and
    // dropTemporaryOutput later know that the file is this downloader's to read and remove.
    mFile->setOutputFile(mOutputFile ? mOutputFile.get() : zebIO::cFile::createTemporaryFile());
    mFile->setKeepsErrorResponses(mKeepsErrorResponses);
    if (mHeaders)
        mFile->setHeaders(mHeaders.get());
    if (mPostData)
        mFile->setPostData(mPostData.get());
    auto* files = new zebCore::cArrayList<cDownloadableFile*>(0);
    files->add(mFile.get());
    made->setDownloadableFiles(files);
    made->setTransferLimit(mTransferLimit, mTransferLimitReason);
    // The manager's changes from now on reach this progress, one way; what the caller set here
    // (an expected size, say) stays until the manager says otherwise.
    made->currentValueChanged.connect(this, &cFileDownloader::followCurrentValue);
    made->maxValueChanged.connect(this, &cFileDownloader::followMaxValue);
    made->cancelableChanged.connect(this, &cFileDownloader::followCancelable);
    made->statusStringChanged.connect(this, &cFileDownloader::followStatusString);
    // Published last, so a cancel from another thread finds either no manager or one with its
    // file, limit and connections in place.
    std::lock_guard<std::mutex> lock(mManagerLock);
    mManager = made.get();
}

void cFileDownloader::dropTemporaryOutput()
{
    zebIO::cFile* output = mFile ? mFile->getOutputFile() : nullptr;
    // A file the caller named is left alone even when empty, and a temporary one that holds data
    // is kept.
    if (!mOutputFile && output != nullptr && output->exists() && output->getSize() == 0)
        output->remove();
}

void cFileDownloader::run()
{
    if (!mSource) {
        setExitStatus(zebCore::cExitStatus::ZEB_EXIT_ERROR);
        return;
    }
    prepare();
    cDownloadManager* downloads = manager();
    // A stop asked for before the manager existed is kept.
    if (getStopFlag() != nullptr && getStopFlag()->get()) {
        dropTemporaryOutput();
        setExitStatus(zebCore::cExitStatus::ZEB_EXIT_ERROR);
        return;
    }
    downloads->start(false);
    // A stop that came while the batch started found no batch to cancel.
    if (getStopFlag() != nullptr && getStopFlag()->get())
        downloads->cancelDownloads();
    // The steps below rely on the transfer being over: they read its state, its response and its
    // file.
    downloads->waitForCompletion();
    // Anything but a finished state, a cancel included, ends as an error before the response is
    // taken.
    if (downloads->getDownloadState() != cDownloadState::FINISHED_STATE.get()) {
        dropTemporaryOutput();
        setExitStatus(zebCore::cExitStatus::ZEB_EXIT_ERROR);
        return;
    }
    mResponse = mFile->getResponse();
    if (!mOutputFile && mFile->getOutputFile()->exists()) {
        if (!mResponseData)
            mResponseData = new zebCore::cBuffer<unsigned char>(0);
        zebIO::cFile* received = mFile->getOutputFile();
        const zebTypes::tPointer<zebIO::cBufferOutputStream> into(new zebIO::cBufferOutputStream(mResponseData.get()));
        const long long copied = zebIO::cInOut::copy(new zebIO::cFileInputStream(*received), true, into.get(), true);
        into->getBuffer(); // cut to what was written
        // Once copied, the temporary file goes. A second run then finds no file and leaves the
        // data of the first in place.
        received->remove();
        // A negative count means the copy failed; a partly read body is not offered, nor the
        // response that belongs to it.
        if (copied < 0) {
            mResponse = nullptr;
            mResponseData = nullptr;
            setExitStatus(zebCore::cExitStatus::ZEB_EXIT_ERROR);
            return;
        }
    }
    // The manager counts whole thousands: the last, partial thousand is not in its count.
    if (mCountsBytes && getCurrentValue()->get() < getMaxValue()->get())
        getCurrentValue()->set(getMaxValue()->get());
    setExitStatus(zebCore::cExitStatus::ZEB_EXIT_SUCCESS);
}

// Does nothing before prepare has made a manager, whereas a stop flag set that early is still seen
// by run.
void cFileDownloader::cancel()
{
    if (cDownloadManager* downloads = manager())
        downloads->cancelDownloads();
}

int cFileDownloader::getFileSize()
{
    prepare();
    // 0 stands for a size not known yet. A size already learnt is returned without asking the
    // server again.
    if (mFile->getSize()->get() == 0) {
        manager()->probeSizes();
        // The query made prepare create a temporary file that may still be empty; it is not left
        // lying around.
        dropTemporaryOutput();
    }
    return mFile->getSize()->get();
}

} // namespace zebNetworking

ZEB_DEFINE_CLASS(zebNetworking::cFileDownloader, ZEB_FACTORY(zebNetworking::cFileDownloader), zebCore::cRunnable,
                 zebCore::cProgress)
ZEB_DEFINE_CLASS(zebNetworking::cFileDownloader::cFileDownloaderChangeListener, ZEB_NO_FACTORY,
                 zebCore::cPropertyChangeListener)
