#include "Networking/Downloads/cDownloadManager.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <mutex>
#include <string>

#include <curl/curl.h>

#include "Core/Application/cExitStatus.h"
#include "Core/Objects/cPoolScope.h"
#include "Core/Text/cString.h"
#include "Core/Threads/cLockGuard.h"
#include "Core/Threads/cThread.h"
#include "IO/Files/cOpenMode.h"
#include "Math/Tuples/Saturate.h"
#include "Networking/Downloads/cProxySettings.h"
#include "Platform/DiskSpace.h"

namespace zebNetworking {

using zebCore::cString;

namespace downloadTransfers {

std::atomic<bool> gVerboseNetwork{false};
std::atomic<bool> gIgnoreProxy{false};
std::atomic<int> gStallLimit{cDownloadManager::DEFAULT_STALL_LIMIT};
std::atomic<int> gNextId{0};
std::mutex gLibraryLock;
bool gLibraryInitialized = false;

std::int64_t now()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::size_t writeCallback(char* data, std::size_t size, std::size_t count, void* transfer)
{
    return static_cast<cDownloadManager::cFileDownload*>(transfer)->written(data, size * count);
}

int progressCallback(void* transfer, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t)
{
    return static_cast<cDownloadManager::cFileDownload*>(transfer)->progressed(total, received);
}

std::size_t headerCallback(char* data, std::size_t size, std::size_t count, void* transfer)
{
    return static_cast<cDownloadManager::cFileDownload*>(transfer)->headerReceived(data, size * count);
}

int debugCallback(CURL*, curl_infotype kind, char* data, std::size_t size, void* transfer)
{
    static_cast<cDownloadManager::cFileDownload*>(transfer)->traced(static_cast<int>(kind), data, size);
    return 0;
}

const char* kindText(int kind)
{
    switch (kind) {
    case CURLINFO_TEXT:
        return "CURLINFO_TEXT ";
    case CURLINFO_HEADER_IN:
        return "CURLINFO_HEADER_IN ";
    case CURLINFO_HEADER_OUT:
        return "CURLINFO_HEADER_OUT ";
    case CURLINFO_DATA_IN:
        return "CURLINFO_DATA_IN ";
    case CURLINFO_DATA_OUT:
        return "CURLINFO_DATA_OUT ";
    case CURLINFO_SSL_DATA_IN:
        return "CURLINFO_SSL_DATA_IN ";
    case CURLINFO_SSL_DATA_OUT:
        return "CURLINFO_SSL_DATA_OUT ";
    default:
        return "CURLINFO_END ";
    }
}

// An answer whose status says that its body is not the data asked for.
bool isErrorStatus(long code)
{
    return code >= 400;
}

long responseCode(void* handle)
{
    long code = 0;
    curl_easy_getinfo(static_cast<CURL*>(handle), CURLINFO_RESPONSE_CODE, &code);
    return code;
}

int clampedToInt(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, 0, std::numeric_limits<int>::max()));
}

// A size is an int: a length past it is not stored, so the file stays unannounced (and the
// transfer bound goes on applying to it).
void learnSize(cDownloadableFile* file, long long length)
{
    if (length > 0 && length <= std::numeric_limits<int>::max())
        file->getSize()->set(static_cast<int>(length));
}

// A file's progress values are ints: a length past them is counted in steps large enough for
// it to fit, so that the share done stays right and the maximum is reached only at the end.
void showProgress(cDownloadableFile* file, long long done, long long whole)
{
    const long long step = whole / std::numeric_limits<int>::max() + 1;
    file->getMaxValue()->set(static_cast<int>(whole / step));
    file->getCurrentValue()->set(static_cast<int>(std::min(done, whole) / step));
}

// What a stall failure says: how long no data came (in whole seconds from a second on).
cString stallText(int milliseconds)
{
    if (milliseconds < 1000)
        return cString("no data came for ") + milliseconds + " milliseconds";
    const int seconds = milliseconds / 1000;
    return cString("no data came for ") + seconds + (seconds == 1 ? " second" : " seconds");
}

// Why an answer went past the bound: the reason recorded with the bound, or else the server's
// answer itself.
cString overBoundText(const bool& announced, const long long& limit, const cString& reason)
{
    if (!reason.isEmpty())
        return reason;
    return cString("the server ") + (announced ? "announced" : "sent") + " more than the " + cString(limit) +
           " bytes allowed";
}

} // namespace downloadTransfers

// --- the manager ---------------------------------------------------------------------------

cDownloadManager::sDiskBound cDownloadManager::diskBound(const std::string& path, const cString& folder,
                                                         const long long& reserved)
{
    sDiskBound bound;
    const std::int64_t free = zebPlatform::DiskSpace::getShared().freeBytes(path);
    if (free < 0)
        return bound;
    const long long margin = zebPlatform::DiskSpace::FREE_SPACE_MARGIN;
    const long long taken = std::max(0LL, reserved);
    const long long spare = std::max(0LL, static_cast<long long>(free) - margin);
    bound.bytes = spare > taken ? spare - taken : 0;
    const cString has = folder + " has " + cString(static_cast<long long>(free)) + " bytes free";
    if (free < margin) {
        bound.reason = has + ", less than the " + cString(margin) + " bytes it must keep free";
        return bound;
    }
    const cString known = taken > 0 ? cString(" and the files of known size take ") + cString(taken) : cString("");
    bound.reason = has + ", of which it must keep " + cString(margin) + " free" + known + ", leaving " + cString(bound.bytes) +
                   " bytes";
    return bound;
}

void cDownloadManager::setTransferLimit(const long long& bytes, const cString& reason)
{
    mTransferLimit = bytes < 0 ? NO_TRANSFER_LIMIT : bytes;
    mTransferLimitReason = bytes < 0 ? cString() : reason;
}

cDownloadManager::cDownloadManager()
    : cDownloadManager(1)
{
}

cDownloadManager::cDownloadManager(const int& maximumParallelTransfers)
    : mMaximumParallelTransfers(maximumParallelTransfers < 1 ? 1 : maximumParallelTransfers)
    , mResumePartialDownloads(new zebCore::cBoolean(false))
    , mState(cDownloadState::NOT_STARTED_STATE.get())
{
    getCancelable()->set(true);
}

cDownloadManager::~cDownloadManager()
{
    stopTransfers();
}

bool cDownloadManager::setDownloadableFiles(zebCore::cList<cDownloadableFile*>* files)
{
    return setObjectProperty(this, DOWNLOADABLE_FILES_PROPERTY, mFiles, files);
}

bool cDownloadManager::setResumePartialDownloads(zebCore::cBoolean* resume)
{
    return setNonNullObjectProperty(this, RESUME_PARTIAL_DOWNLOADS_PROPERTY, mResumePartialDownloads, resume);
}

bool cDownloadManager::setDownloadState(const cDownloadState* state)
{
    if (state == nullptr)
        return false;
    const cDownloadState* old = mState.exchange(state);
    if (old != state)
        firePropertyChange(DOWNLOAD_STATE_PROPERTY, old, state);
    return true;
}

void cDownloadManager::setDownloadStateUnlessCancelled(const cDownloadState* state)
{
    // One step, so that a cancel from another thread is never overwritten.
    const cDownloadState* old = mState.load();
    do {
        if (old == cDownloadState::CANCELLED_STATE.get())
            return;
    } while (!mState.compare_exchange_weak(old, state));
    if (old != state)
        firePropertyChange(DOWNLOAD_STATE_PROPERTY, old, state);
}

bool cDownloadManager::start(const bool& probeSizes)
{
    if (mRunning || !initializeLibrary())
        return false;
    if (mPaused) {
        resumeBatch();
        return true;
    }
    stopTransfers();
    if (!mFiles)
        return false;
    mFileQueue = new zebUtilities::cThreadSafeQueue<cDownloadableFile*>();
    for (int i = 0; i < mFiles->size(); ++i)
        mFileQueue->push(mFiles->getAt(i));
    const int queued = mFileQueue->getList()->getSize()->get();
    const int count = queued < mMaximumParallelTransfers ? (queued > 0 ? queued : 1) : mMaximumParallelTransfers;
    const zebTypes::tPointer<zebUtilities::cThreadPool> pool(new zebUtilities::cThreadPool(count, false));
    pool->getFinishedFlag()->addPropertyChangeListener(this);
    // No transfer of an earlier batch runs any more (stopTransfers joined them) to read it.
    mFinishedFlag = pool->getFinishedFlag();
    for (int i = 0; i < count; ++i) {
        const zebTypes::tPointer<cFileDownload> transfer(new cFileDownload(this));
        transfer->getByteCounter()->addPropertyChangeListener(this);
        pool->getQueue()->push(transfer.get());
    }
    {
        std::lock_guard<std::mutex> held(mBatchLock);
        mThreadPool = pool.get();
        mBatchStopped = false;
    }
    mRunning = true;
    mPaused = false;
    if (probeSizes)
        this->probeSizes();
    // What is still to come: the size of each file less what its temporary file holds.
    double total = 0;
    for (int i = 0; i < mFiles->size(); ++i) {
        cDownloadableFile* file = mFiles->getAt(i);
        const int size = file != nullptr ? file->getSize()->get() : 0;
        if (size <= 0)
            continue;
        const zebIO::cFile* temporary = file->getTemporaryFile();
        const long long held = temporary != nullptr && temporary->exists() ? temporary->getSize() : 0;
        total += size - held > 0 ? static_cast<double>(size - held) : 0.0;
    }
    mTotal = total;
    mReceived = 0;
    mTransferLimitTaken = 0;
    getMaxValue()->set(static_cast<int>(mTotal / 1000));
    getCurrentValue()->set(0);
    mLock = new zebCore::cMutex();
    setDownloadStateUnlessCancelled(cDownloadState::DOWNLOADING_STATE.get());
    // A cancel from another thread may come while the batch is made ready (the probe can take
    // a while): a batch stopped before its pool starts never starts it, and one stopped while
    // the pool starts (the cancel's stop then finds no transfer to stop) is stopped here.
    if (stoppedOrGone(pool.get()))
        return true;
    pool->start(false);
    if (stoppedOrGone(pool.get())) {
        pool->requestStop();
        pool->join();
    }
    return true;
}

void cDownloadManager::resumeBatch()
{
    mPauseRequested = false;
    mRunning = true;
    mPaused = false;
    setDownloadStateUnlessCancelled(cDownloadState::DOWNLOADING_STATE.get());
}

bool cDownloadManager::pause()
{
    if (!mRunning)
        return false;
    mPauseRequested = true;
    mRunning = false;
    mPaused = true;
    setDownloadState(cDownloadState::PAUSED_STATE.get());
    return true;
}

bool cDownloadManager::cancelDownloads()
{
    if (!mRunning && !mPaused)
        return false;
    mRunning = false;
    mPaused = false;
    setDownloadState(cDownloadState::CANCELLED_STATE.get());
    stopTransfers();
    mPauseRequested = false;
    return true;
}

void cDownloadManager::cancel()
{
    cancelDownloads();
}

void cDownloadManager::probeSizes()
{
    if (!mFiles || !initializeLibrary())
        return;
    for (int i = 0; i < mFiles->size(); ++i) {
        cDownloadableFile* file = mFiles->getAt(i);
        if (file == nullptr || file->getSize()->get() != 0)
            continue;
        const zebTypes::tPointer<cFileDownload> probe(new cFileDownload(file));
        probe->run();
    }
}

zebTypes::tPointer<zebUtilities::cThreadPool> cDownloadManager::currentPool()
{
    std::lock_guard<std::mutex> held(mBatchLock);
    return mThreadPool;
}

bool cDownloadManager::stoppedOrGone(zebUtilities::cThreadPool* pool)
{
    std::lock_guard<std::mutex> held(mBatchLock);
    return mBatchStopped || mThreadPool != pool;
}

void cDownloadManager::forgetPool(zebUtilities::cThreadPool* pool)
{
    std::lock_guard<std::mutex> held(mBatchLock);
    if (mThreadPool == pool)
        mThreadPool = nullptr;
}

void cDownloadManager::stopTransfers()
{
    zebTypes::tPointer<zebUtilities::cThreadPool> pool;
    {
        // From here on a start still on its way leaves the pool unstarted.
        std::lock_guard<std::mutex> held(mBatchLock);
        pool = mThreadPool;
        mBatchStopped = true;
    }
    if (!pool)
        return;
    // Paused transfers must see the stop: they go on first.
    if (mPaused)
        resumeBatch();
    pool->requestStop();
    pool->join();
    forgetPool(pool.get());
}

void cDownloadManager::waitForCompletion()
{
    const zebTypes::tPointer<zebUtilities::cThreadPool> pool = currentPool();
    if ((mRunning || mFailed) && pool)
        pool->join();
    if (mFailed.exchange(false))
        forgetPool(pool.get());
}

void cDownloadManager::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    if (event == nullptr)
        return;
    // The finished flag is told apart without the batch lock: the transfers' byte counts come
    // here while their threads hold their own locks.
    if (zebCore::cBoolean* finished = mFinishedFlag.get();
        finished != nullptr && event->getSource() == static_cast<zebCore::cEventProducer*>(finished)) {
        if (finished->get())
            batchFinished();
        return;
    }
    const auto* oldValue = dynamic_cast<const zebCore::cNumberBase*>(event->getOldValue());
    const auto* newValue = dynamic_cast<const zebCore::cNumberBase*>(event->getNewValue());
    if (oldValue == nullptr || newValue == nullptr)
        return;
    // A counter that falls back to 0 for the transfer's next file subtracts nothing.
    if (newValue->getInt32() < 1)
        return;
    addReceived(newValue->getInt32() - oldValue->getInt32());
}

void cDownloadManager::addReceived(int bytes)
{
    zebCore::cLockGuard held(mLock.get());
    mReceived += bytes;
    getCurrentValue()->set(static_cast<int>(mReceived / 1000));
}

void cDownloadManager::batchFinished()
{
    if (mFailed) {
        mRunning = false;
        mPaused = false;
        setDownloadState(cDownloadState::ERROR_STATE.get());
        return;
    }
    if (!mRunning)
        return;
    bool anyError = false;
    for (int i = 0; mFiles && i < mFiles->size(); ++i)
        if (const cDownloadableFile* file = mFiles->getAt(i); file != nullptr &&
                                                                file->getDownloadState() == cDownloadState::ERROR_STATE.get())
            anyError = true;
    setDownloadState(anyError ? cDownloadState::ERROR_STATE.get() : cDownloadState::FINISHED_STATE.get());
}

void cDownloadManager::transferFailed(zebCore::cBoolean* sharedStopFlag)
{
    mFailed = true;
    // The pool's shared flag, set here rather than through the pool: a worker must not take the
    // pool's lock, which its start holds while it starts the workers.
    if (sharedStopFlag != nullptr)
        sharedStopFlag->set(true);
}

void cDownloadManager::setVerboseNetwork(const bool& verbose)
{
    downloadTransfers::gVerboseNetwork = verbose;
}

bool cDownloadManager::isVerboseNetwork()
{
    return downloadTransfers::gVerboseNetwork;
}

void cDownloadManager::setIgnoreProxy(const bool& ignore)
{
    downloadTransfers::gIgnoreProxy = ignore;
}

bool cDownloadManager::isIgnoreProxy()
{
    return downloadTransfers::gIgnoreProxy;
}

void cDownloadManager::setStallLimit(const int& milliseconds)
{
    downloadTransfers::gStallLimit = milliseconds < 1 ? 1 : milliseconds;
}

int cDownloadManager::getStallLimit()
{
    return downloadTransfers::gStallLimit;
}

bool cDownloadManager::initializeLibrary()
{
    std::lock_guard<std::mutex> lock(downloadTransfers::gLibraryLock);
    if (!downloadTransfers::gLibraryInitialized)
        downloadTransfers::gLibraryInitialized = curl_global_init(CURL_GLOBAL_ALL) == CURLE_OK;
    return downloadTransfers::gLibraryInitialized;
}

void cDownloadManager::cleanupLibrary()
{
    std::lock_guard<std::mutex> lock(downloadTransfers::gLibraryLock);
    if (downloadTransfers::gLibraryInitialized)
        curl_global_cleanup();
    downloadTransfers::gLibraryInitialized = false;
}

// --- a transfer ----------------------------------------------------------------------------

cDownloadManager::cFileDownload::cFileDownload(cDownloadManager* manager)
    : mManager(manager)
    , mId(downloadTransfers::gNextId++)
    , mByteCounter(new zebCore::cNumber<int>(0))
    , mProbe(false)
{
}

cDownloadManager::cFileDownload::cFileDownload(cDownloadableFile* file)
    : mManager(nullptr)
    , mId(downloadTransfers::gNextId++)
    , mCurrentFile(file)
    , mByteCounter(new zebCore::cNumber<int>(0))
    , mProbe(true)
{
}

cDownloadManager::cFileDownload::~cFileDownload() = default;

cString cDownloadManager::cFileDownload::idText() const
{
    return cString("(id=") + mId + ")";
}

bool cDownloadManager::cFileDownload::stopRequested() const
{
    const zebCore::cBoolean* flag = getStopFlag();
    return flag != nullptr && flag->get();
}

bool cDownloadManager::cFileDownload::pauseRequested() const
{
    return mManager != nullptr && mManager->mPauseRequested;
}

void cDownloadManager::cFileDownload::applyStandardOptions()
{
    CURL* handle = static_cast<CURL*>(mHandle);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &downloadTransfers::writeCallback);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &downloadTransfers::progressCallback);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &downloadTransfers::headerCallback);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
    const bool verbose = isVerboseNetwork();
    curl_easy_setopt(handle, CURLOPT_VERBOSE, verbose ? 1L : 0L);
    if (verbose) {
        curl_easy_setopt(handle, CURLOPT_DEBUGFUNCTION, &downloadTransfers::debugCallback);
        curl_easy_setopt(handle, CURLOPT_DEBUGDATA, this);
    }
    // HTTP/1.1 only (header names are compared exactly), and nothing but http and https: the
    // addresses come from manifests and other outside documents.
    curl_easy_setopt(handle, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
}

void cDownloadManager::cFileDownload::run()
{
    mHandle = curl_easy_init();
    if (mHandle == nullptr)
        return;
    applyStandardOptions();
    if (mProbe) {
        transfer();
    } else {
        mRetried = false;
        takeNextFile();
        while (mCurrentFile) {
            if (stopRequested())
                break;
            const zebCore::cPoolScope pool;
            mProgressCalls = 0;
            const bool retryAllowed = transfer();
            curl_easy_reset(static_cast<CURL*>(mHandle));
            applyStandardOptions();
            const cDownloadState* state = mCurrentFile->getDownloadState();
            const bool failed = state == cDownloadState::ERROR_STATE.get();
            if (failed && retryAllowed && !mRetried) {
                mRetried = true;
            } else if (state == cDownloadState::FINISHED_STATE.get()) {
                takeNextFile();
                mRetried = false;
            } else {
                // A file without a declared size held its bytes against this batch's bound
                // only: once it leaves the batch unfinished, what it holds goes too.
                zebIO::cFile* temporary = mCurrentFile->getTemporaryFile();
                if (temporary != nullptr && mDeclaredSize <= 0)
                    temporary->remove();
                mCurrentFile = nullptr;
                if (failed)
                    mManager->transferFailed(getStopFlag());
            }
        }
    }
    curl_easy_cleanup(static_cast<CURL*>(mHandle));
    mHandle = nullptr;
}

void cDownloadManager::cFileDownload::takeNextFile()
{
    mCurrentFile = mManager->mFileQueue->pop();
    // Read once: a size learnt from an announcement meanwhile (a retry) limits nothing.
    const int size = mCurrentFile ? mCurrentFile->getSize()->get() : 0;
    mDeclaredSize = size > 0 ? size : 0;
}

bool cDownloadManager::cFileDownload::transfer()
{
    CURL* handle = static_cast<CURL*>(mHandle);
    cDownloadableFile* file = mCurrentFile.get();
    if (handle == nullptr || file == nullptr || (!mProbe && file->getOutputFile() == nullptr))
        return true;
    const bool resume = mManager != nullptr && mManager->getResumePartialDownloads()->get();
    const cString source = file->getSource() != nullptr ? cString(file->getSource()->toString()) : cString();
    cString message = cString("Downloading ") + idText() + ": " + source;
    mResumeOffset = 0;
    mStalled = false;
    mHandlePaused = false;
    mRefusedAnswer = false;
    mFirstData = true;
    mWritten = 0;
    mOversized = false;
    mOverLimit = false;
    mAnnouncedOverLimit = false;
    mTaken = 0;
    mLimit = !mProbe && mDeclaredSize <= 0 && mManager != nullptr ? mManager->getTransferLimit() : NO_TRANSFER_LIMIT;
    mLimitReason = mLimit >= 0 ? mManager->getTransferLimitReason() : cString();
    if (!mProbe)
        file->setFailure(cString(""));
    mByteCounter->set(0);
    zebIO::cFile* temporary = nullptr;
    if (!mProbe) {
        temporary = file->getTemporaryFile();
        const int size = file->getSize()->get();
        const long long held = temporary->exists() ? temporary->getSize() : -1;
        if (held >= 0 && resume && size > 0 && held < size)
            mResumeOffset = held;
        else if (held >= 0)
            temporary->remove();
        mResuming = mResumeOffset > 0;
        // Written in place from the start or from where it stopped: what arrived stays on disk.
        mOutputStream = new zebIO::cFileOutputStream(*temporary, zebIO::cOpenMode::APPEND.get());
        message.append(cString("\nOutput File: ") + cString(temporary->getPath().toString()));
    }
    const std::string url = source.toStdString();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    // Always set, so that nothing is taken from the environment.
    std::string proxy;
    if (!isIgnoreProxy() && file->getSource() != nullptr &&
        !file->getSource()->getScheme().toLowerCase().startsWith(zebCore::cStringBase("https"))) {
        const zebTypes::tPointer<zebIO::cURI> found(cProxySettings::getProxyURL(*file->getSource()));
        if (found) {
            proxy = found->toString().toStdString();
            fireInformation(idText() + ": Setting proxy url to " + cString(proxy), true);
        }
    }
    curl_easy_setopt(handle, CURLOPT_PROXY, proxy.c_str());
    if (const zebCore::cBuffer<unsigned char>* post = file->getPostData(); post != nullptr && post->getSize() > 0) {
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(post->getSize()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, post->getData());
        message.append(cString("\nPost Data Size: ") + post->getSize());
    }
    curl_slist* headers = nullptr;
    if (zebCore::cCollection<cHTTPHeader*>* list = file->getHeaders(); list != nullptr && list->getSize()->get() > 0) {
        message.append("\nHTTP Headers: ");
        for (int i = 0; i < list->size(); ++i) {
            const cHTTPHeader* header = list->getAt(i);
            if (header == nullptr)
                continue;
            const cString line(header->toString());
            message.append(cString("\n\t") + line);
            headers = curl_slist_append(headers, line.getCString());
        }
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    }
    if (mResumeOffset > 0)
        curl_easy_setopt(handle, CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(mResumeOffset));
    mLastActivity = downloadTransfers::now();
    if (file->getConnectTimeout() > 0)
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(file->getConnectTimeout()));
    fireInformation(message, true);

    CURLcode result;
    {
        const zebCore::cPoolScope pool;
        result = curl_easy_perform(handle);
    }
    curl_slist_free_all(headers);
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, nullptr);
    if (mProbe)
        return true;
    mOutputStream->close();
    const bool writeFailed = mOutputStream->hasFailed();
    mOutputStream = nullptr;

    // An answer that is not the data asked for: the output file is kept as it was.
    const long status = downloadTransfers::responseCode(handle);
    if (result == CURLE_OK && !writeFailed && !mRefusedAnswer && !file->getKeepsErrorResponses() &&
        downloadTransfers::isErrorStatus(status))
        mRefusedAnswer = true;
    // Not the size the file declares, or past the bound of one that declares none: never given
    // the file's name.
    const bool wrongSize =
        mOversized || mOverLimit ||
        (result == CURLE_OK && !writeFailed && !mRefusedAnswer && mDeclaredSize > 0 &&
         temporary->getSize() != mDeclaredSize);

    if (result == CURLE_OK && !writeFailed && !mRefusedAnswer && !wrongSize) {
        zebIO::cFile* output = file->getOutputFile();
        if (output->exists()) {
            if (!output->isWritable())
                output->setWritable();
            output->remove();
        }
        // A copy moves: the file's temporary file keeps naming the ".download" path.
        zebIO::cFile moving(*temporary);
        if (moving.rename(output->getName())) {
            fireInformation(cString("Download ") + idText() + " completed", true);
            setExitStatus(zebCore::cExitStatus::ZEB_EXIT_SUCCESS);
            file->setDownloadState(cDownloadState::FINISHED_STATE.get(), nullptr);
        } else {
            temporary->remove();
            fireWarning(idText() + " Error renaming downloaded file: " + cString(output->getPath().toString()), true);
            file->setFailure(cString("the data could not be stored as ") + cString(output->getPath().toString()));
            releaseHeld();
            setExitStatus(zebCore::cExitStatus::ZEB_EXIT_ERROR);
            file->setDownloadState(cDownloadState::ERROR_STATE.get(), cDownloadError::WRITE_ERROR.get());
        }
        file->getIndeterminate()->set(false);
        file->getCurrentValue()->set(file->getMaxValue()->get());
        return true;
    }
    if (!mRefusedAnswer && !wrongSize && stopRequested() &&
        (result == CURLE_WRITE_ERROR || (result == CURLE_ABORTED_BY_CALLBACK && !mStalled))) {
        if (!resume)
            temporary->remove();
        releaseHeld();
        fireInformation(cString("Download ") + idText() + " canceled", true);
        setExitStatus(zebCore::cExitStatus::ZEB_EXIT_CANCEL);
        file->setDownloadState(cDownloadState::CANCELLED_STATE.get(), nullptr);
        return true;
    }
    // A partial file the server cannot continue (it ignores ranges, or cannot serve this one) is
    // dropped: the retry fetches the whole data.
    if (!resume || wrongSize || result == CURLE_RANGE_ERROR || (mRefusedAnswer && status == 416))
        temporary->remove();
    releaseHeld();
    const cDownloadError* error = cDownloadError::GENERIC_ERROR.get();
    if (result == CURLE_COULDNT_RESOLVE_HOST)
        error = cDownloadError::HOST_RESOLVE_ERROR.get();
    else if (mRefusedAnswer || wrongSize)
        error = cDownloadError::GENERIC_ERROR.get();
    else if (result == CURLE_WRITE_ERROR || writeFailed)
        error = cDownloadError::WRITE_ERROR.get();
    else if (result == CURLE_OPERATION_TIMEDOUT)
        error = cDownloadError::TIMEOUT_ERROR.get();
    cString underlying = mRefusedAnswer ? cString("the server answered with status ") + static_cast<int>(status)
                                        : cString(curl_easy_strerror(result));
    if (mOverLimit)
        underlying = downloadTransfers::overBoundText(mAnnouncedOverLimit, mLimit, mLimitReason);
    else if (mStalled && result == CURLE_ABORTED_BY_CALLBACK)
        underlying = downloadTransfers::stallText(getStallLimit());
    else if (wrongSize)
        underlying = mOversized ? cString("the server sent more than the ") + cString(mDeclaredSize) + " bytes declared"
                                : cString("the server sent another size than the ") + cString(mDeclaredSize) +
                                      " bytes declared";
    fireWarning(cString("Download ") + idText() + " error: " + cString(*error->getName()) + ". Underlying error: " +
                    underlying,
                true);
    file->setFailure(underlying);
    setExitStatus(zebCore::cExitStatus::ZEB_EXIT_ERROR);
    file->setDownloadState(cDownloadState::ERROR_STATE.get(), error);
    // The server's answer does not change by asking again, unless it refused the range of a
    // partial file that is gone now.
    if (wrongSize)
        return false;
    if (mRefusedAnswer)
        return status == 416;
    return !(file->getConnectTimeout() > 0 &&
             (error == cDownloadError::TIMEOUT_ERROR.get() || error == cDownloadError::HOST_RESOLVE_ERROR.get()));
}

bool cDownloadManager::takeFromTransferLimit(long long bytes)
{
    const long long limit = mTransferLimit.load();
    const long long most = limit >= 0 ? limit : std::numeric_limits<long long>::max();
    long long taken = mTransferLimitTaken.load();
    do {
        // Compared with what is left, so that no announced length can wrap the sum.
        if (bytes > most - taken)
            return false;
    } while (!mTransferLimitTaken.compare_exchange_weak(taken, taken + bytes));
    return true;
}

bool cDownloadManager::cFileDownload::holdWithin(long long bytes)
{
    if (mLimit < 0 || mManager == nullptr || bytes <= mTaken)
        return true;
    if (!mManager->takeFromTransferLimit(bytes - mTaken)) {
        mOverLimit = true;
        return false;
    }
    mTaken = bytes;
    return true;
}

bool cDownloadManager::cFileDownload::holdAnnounced(long long length)
{
    // Added to what the file already has without wrapping, whatever the length.
    if (length <= 0 || holdWithin(zebMath::saturatingAdd<long long>(mResumeOffset, length)))
        return true;
    mAnnouncedOverLimit = true;
    return false;
}

void cDownloadManager::cFileDownload::releaseHeld()
{
    if (mTaken > 0 && mManager != nullptr)
        mManager->giveBackToTransferLimit(mTaken);
    mTaken = 0;
}

std::size_t cDownloadManager::cFileDownload::written(const char* data, std::size_t size)
{
    CURL* handle = static_cast<CURL*>(mHandle);
    cDownloadableFile* file = mCurrentFile.get();
    if (mProbe) {
        // The announced length is all a probe wants; the body is never read.
        curl_off_t length = -1;
        if (file != nullptr && file->getSize()->get() == 0 &&
            curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK)
            downloadTransfers::learnSize(file, length);
        return 0;
    }
    if (pauseRequested()) {
        file->setDownloadState(cDownloadState::PAUSED_STATE.get(), nullptr);
        mHandlePaused = true;
        return CURL_WRITEFUNC_PAUSE;
    }
    if (stopRequested() || !mOutputStream || !mOutputStream->isOpen())
        return 0;
    if (mFirstData) {
        mFirstData = false;
        const long status = downloadTransfers::responseCode(handle);
        if (!file->getKeepsErrorResponses() && downloadTransfers::isErrorStatus(status)) {
            mRefusedAnswer = true;
            return 0;
        }
        // The announced length is known by the first data, before any of it is written: progress
        // may come only later, or not before the answer ends.
        curl_off_t length = -1;
        if (curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length > 0) {
            if (file->getSize()->get() == 0)
                downloadTransfers::learnSize(file, zebMath::saturatingAdd<long long>(mResumeOffset, length));
            if (!holdAnnounced(length))
                return 0;
        }
    }
    if (mDeclaredSize > 0 && mResumeOffset + mWritten + static_cast<long long>(size) > mDeclaredSize) {
        mOversized = true;
        return 0;
    }
    if (!holdWithin(mResumeOffset + mWritten + static_cast<long long>(size)))
        return 0;
    const int count = mOutputStream->write(reinterpret_cast<const unsigned char*>(data), static_cast<int>(size));
    if (count > 0)
        mWritten += count;
    file->setDownloadState(cDownloadState::DOWNLOADING_STATE.get(), nullptr);
    mLastActivity = downloadTransfers::now();
    // A retry that carries the file further may be retried again; one that starts over (without
    // resuming, or without a size to go on against) gets again what the last try had: no progress.
    if (count == static_cast<int>(size) && mResuming)
        mRetried = false;
    return count < 0 ? 0 : static_cast<std::size_t>(count);
}

int cDownloadManager::cFileDownload::progressed(std::int64_t total, std::int64_t received)
{
    if (stopRequested())
        return 1;
    cDownloadableFile* file = mCurrentFile.get();
    if (file == nullptr)
        return 0;
    const long long whole = total > 0 ? zebMath::saturatingAdd<long long>(mResumeOffset, total) : 0;
    if (file->getSize()->get() == 0)
        downloadTransfers::learnSize(file, whole);
    if (mProbe)
        return 0;
    if (!holdAnnounced(total))
        return 1;
    mByteCounter->set(downloadTransfers::clampedToInt(received));
    if (total > 0) {
        file->getIndeterminate()->set(false);
        downloadTransfers::showProgress(file, zebMath::saturatingAdd<long long>(mResumeOffset, received), whole);
    } else if (received > 0) {
        file->getIndeterminate()->set(true);
    }
    if (mHandlePaused && !pauseRequested() && !file->isComplete())
        continueHandle();
    if (!pauseRequested() && mLastActivity > 0 && downloadTransfers::now() - mLastActivity >= getStallLimit()) {
        mStalled = true;
        return 1;
    }
    if (++mProgressCalls >= 52) {
        mProgressCalls = 0;
        if (zebCore::cThread* thread = getThread())
            thread->cycleMemory();
    }
    return 0;
}

void cDownloadManager::cFileDownload::continueHandle()
{
    mHandlePaused = false;
    // The time paused is no stall.
    mLastActivity = downloadTransfers::now();
    curl_easy_pause(static_cast<CURL*>(mHandle), CURLPAUSE_CONT);
}

std::size_t cDownloadManager::cFileDownload::headerReceived(const char* data, std::size_t size)
{
    cDownloadableFile* file = mCurrentFile.get();
    if (file == nullptr)
        return size;
    const cString line(data, 0, static_cast<int>(size));
    if (file->getResponse() == nullptr) {
        if (const zebTypes::tPointer<cHTTPResponse> response(cHTTPResponse::parse(line)); response)
            file->setResponse(response.get());
    } else if (const zebTypes::tPointer<cHTTPHeader> header(cHTTPHeader::parse(line)); header) {
        file->getResponse()->getHeaders()->add(header.get());
    }
    return size;
}

void cDownloadManager::cFileDownload::traced(int kind, const char* data, std::size_t size)
{
    fireInformation(cString(downloadTransfers::kindText(kind)) + idText() + ": " +
                        cString(data, 0, static_cast<int>(size)),
                    true);
}

} // namespace zebNetworking

ZEB_DEFINE_CLASS(zebNetworking::cDownloadManager, ZEB_FACTORY(zebNetworking::cDownloadManager), zebCore::cProgress)
ZEB_DEFINE_PROPERTY(zebNetworking::cDownloadManager, DOWNLOADABLE_FILES_PROPERTY, "downloadable files",
                    zebCore::cList<zebNetworking::cDownloadableFile*>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebNetworking::cDownloadManager, DOWNLOAD_STATE_PROPERTY, "download state",
                    zebNetworking::cDownloadState, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebNetworking::cDownloadManager, RESUME_PARTIAL_DOWNLOADS_PROPERTY, "resume partial downloads",
                    zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_CLASS(zebNetworking::cDownloadManager::cFileDownload, ZEB_NO_FACTORY, zebCore::cRunnable,
                 zebCore::cErrorProducer)
