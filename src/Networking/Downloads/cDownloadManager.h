#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "Core/Application/cErrorProducer.h"
#include "Core/Application/cProgress.h"
#include "Core/Collections/cList.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Threads/cMutex.h"
#include "Core/Threads/cRunnable.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cNumber.h"
#include "IO/Streams/cFileOutputStream.h"
#include "Networking/Downloads/cDownloadState.h"
#include "Networking/Downloads/cDownloadableFile.h"
#include "Utilities/Tasks/cThreadPool.h"
#include "Utilities/Tasks/cThreadSafeQueue.h"

namespace zebNetworking {

// Downloads a batch of files over HTTP/1.1 (libcurl), up to a number of transfers at once on a
// thread pool made for the batch. Each file is written into its temporary file (the output
// file's path + ".download") and given the output file's name only when it is complete; a
// partial temporary file is continued from where it stopped when resuming is switched on.
// Sizes that were not announced can be learnt first. A file that declares a size (above 0 when
// its transfer begins) is stopped at that size and fails, removed, unless exactly that many bytes
// arrive; the files of size 0 take what comes, all together no more than the batch's transfer
// bound when one is set (an answer that would go past it, announced or not, fails its file and
// removes what arrived; what a finished file holds stays counted; one that is cancelled or fails
// for good leaves no partial file, as no later batch counts it). Sizes and progress are ints: a
// length past one is not taken as the file's size, and its progress is scaled. A file that fails is
// tried once more (not when its connect time-out ran out or its host was not found, nor for an
// answer with an error status, of another size than declared or past the bound); a file that
// fails for good stops the batch. A failed file says why in words (cDownloadableFile::getFailure).
// The batch's progress counts thousands of bytes; it ends in one download state.
//
// Only http and https addresses are fetched. The proxy option is always set: the system's
// proxy for plain HTTP addresses (none with the ignore-proxy switch), nothing taken from the
// environment. No redirect is followed and no time limit applies but the connect time-out of a
// file and the stall limit: a transfer that receives nothing for that long (60001 ms) fails.
//
// Every step is told as verbose-only information or warning through the transfer's error
// producer; with the verbose-network switch libcurl's own trace is added.
//
// Threads: start, pause, cancelDownloads and waitForCompletion are called on the client's
// thread; cancelDownloads and waitForCompletion block until the pool's threads have ended.
// Each transfer runs its files and every libcurl callback on one worker. The byte counts reach
// the manager on the workers (the received bytes under the batch's lock); the end of the batch
// on the pool's control thread. Property changes of the manager and of the files reach
// listeners on those threads: listeners that touch the user interface hand over themselves.
class cDownloadManager : public zebCore::cProgress, public zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cDownloadManager)
    static const zebCore::cProperty* DOWNLOADABLE_FILES_PROPERTY;
    static const zebCore::cProperty* DOWNLOAD_STATE_PROPERTY;
    static const zebCore::cProperty* RESUME_PARTIAL_DOWNLOADS_PROPERTY;

    // No data for this long ends a transfer, in milliseconds.
    static constexpr int DEFAULT_STALL_LIMIT = 60001;
    // No bound on what a file of size 0 may take.
    static constexpr long long NO_TRANSFER_LIMIT = -1;

    class cFileDownload;

    // One transfer at a time.
    cDownloadManager();
    // At least one transfer at a time.
    explicit cDownloadManager(const int& maximumParallelTransfers);
    // Stops the transfers of a batch that runs.
    ~cDownloadManager() override;

    int getMaximumParallelTransfers() const { return mMaximumParallelTransfers; }
    zebCore::cList<cDownloadableFile*>* getDownloadableFiles() const { return mFiles.get(); }
    bool setDownloadableFiles(zebCore::cList<cDownloadableFile*>* files);
    zebCore::cBoolean* getResumePartialDownloads() const { return mResumePartialDownloads.get(); }
    // Null is refused.
    bool setResumePartialDownloads(zebCore::cBoolean* resume);
    const cDownloadState* getDownloadState() const { return mState.load(); }
    // Null is refused; a new state is fired.
    bool setDownloadState(const cDownloadState* state);
    // The most bytes the files that declare no size may hold together (0 or more;
    // NO_TRANSFER_LIMIT, the default, for none), with why it is what it is, recorded as it is
    // set: the words a failure past it says (none: the server sent more than it may). Set
    // before the start.
    long long getTransferLimit() const { return mTransferLimit.load(); }
    const zebCore::cString& getTransferLimitReason() const { return mTransferLimitReason; }
    void setTransferLimit(const long long& bytes, const zebCore::cString& reason = zebCore::cString());

    // A bound that a disk sets: what the disk that holds the path can spare for the files without
    // a size (its free space less the margin the system keeps, zebPlatform::DiskSpace, and less
    // `reserved` bytes that files with a size will take), with the words that say so of the
    // folder named. NO_TRANSFER_LIMIT and no words where the system cannot tell.
    struct sDiskBound
    {
        long long bytes = NO_TRANSFER_LIMIT;
        zebCore::cString reason;
    };
    static sDiskBound diskBound(const std::string& path, const zebCore::cString& folder, const long long& reserved);

    // Starts the batch of the files set (or resumes a paused one); with probing, the sizes
    // of files of size 0 are learnt first on this thread. False while a batch runs (also one
    // that ended by itself: a manager serves one batch), without a list of files, or when
    // libcurl cannot be initialised.
    bool start(const bool& probeSizes);
    // Asks the transfers to stop taking data; false when no batch runs.
    bool pause();
    // Stops the batch (running or paused) and waits for its transfers: they end their files
    // as cancelled. False when there is none.
    bool cancelDownloads();
    // cProgress: cancelDownloads.
    void cancel() override;
    // Learns the sizes of the list's files of size 0 on this thread without downloading them:
    // each request is ended at its first data. Neither the files' states nor their temporary
    // files change.
    void probeSizes();
    // Blocks until the running batch has ended.
    void waitForCompletion();
    bool isRunning() const { return mRunning.load(); }

    void propertyChange(zebCore::cPropertyChangeEvent* event) override;

    // Class-wide switches: libcurl's trace in the diagnostics; no proxy for any address.
    static void setVerboseNetwork(const bool& verbose);
    static bool isVerboseNetwork();
    static void setIgnoreProxy(const bool& ignore);
    static bool isIgnoreProxy();
    // The stall limit in milliseconds (at least 1; DEFAULT_STALL_LIMIT unless set).
    static void setStallLimit(const int& milliseconds);
    static int getStallLimit();
    // libcurl's global initialisation, done once; answers whether libcurl is initialised.
    static bool initializeLibrary();
    static void cleanupLibrary();

private:
    friend class cFileDownload;

    cDownloadManager(const cDownloadManager&) = delete;
    cDownloadManager& operator=(const cDownloadManager&) = delete;

    void resumeBatch();
    void stopTransfers();
    // The batch's pool, read and dropped under the batch lock: a cancel may come from any thread.
    zebTypes::tPointer<zebUtilities::cThreadPool> currentPool();
    // Whether the batch of this pool was stopped, or another batch's pool stands.
    bool stoppedOrGone(zebUtilities::cThreadPool* pool);
    void forgetPool(zebUtilities::cThreadPool* pool);
    void setDownloadStateUnlessCancelled(const cDownloadState* state);
    void batchFinished();
    void addReceived(int bytes);
    // A transfer gave up: the others end as cancelled.
    void transferFailed(zebCore::cBoolean* sharedStopFlag);

    int mMaximumParallelTransfers;
    zebTypes::tPointer<zebCore::cList<cDownloadableFile*>> mFiles;
    zebTypes::tPointer<zebCore::cBoolean> mResumePartialDownloads;
    std::atomic<const cDownloadState*> mState;
    double mTotal = 0;
    double mReceived = 0;
    zebTypes::tPointer<zebCore::cMutex> mLock;
    // Guards mThreadPool and mBatchStopped; held only to read or change them.
    std::mutex mBatchLock;
    zebTypes::tPointer<zebUtilities::cThreadPool> mThreadPool;
    bool mBatchStopped = false;
    // The pool's finished flag, set as the batch starts.
    zebTypes::tPointer<zebCore::cBoolean> mFinishedFlag;
    zebTypes::tPointer<zebUtilities::cThreadSafeQueue<cDownloadableFile*>> mFileQueue;
    std::atomic<bool> mRunning{false};
    std::atomic<bool> mPaused{false};
    std::atomic<bool> mPauseRequested{false};
    std::atomic<bool> mFailed{false};
    std::atomic<long long> mTransferLimit{NO_TRANSFER_LIMIT};
    zebCore::cString mTransferLimitReason;
    // What the transfers hold of the bound so far: the bytes of the files of size 0 on disk.
    std::atomic<long long> mTransferLimitTaken{0};

    // Takes bytes from the bound for a transfer; false, taking nothing, when it has not so many
    // left. Any transfer's thread.
    bool takeFromTransferLimit(long long bytes);
    void giveBackToTransferLimit(long long bytes) { mTransferLimitTaken -= bytes; }
};

// One transfer of a batch: takes files from the manager's queue one after the other and runs
// each to its end with one libcurl handle (reset between files). Made for one file instead, it
// only learns that file's size.
class cDownloadManager::cFileDownload : public zebCore::cRunnable, public zebCore::cErrorProducer
{
public:
    ZEB_DECLARE_CLASS(cFileDownload)

    // A transfer of the manager's batch.
    explicit cFileDownload(cDownloadManager* manager);
    // A probe of the file's size (the file is held).
    explicit cFileDownload(cDownloadableFile* file);
    ~cFileDownload() override;

    void run() override;

    // The bytes received by the current file's transfer.
    zebCore::cNumber<int>* getByteCounter() const { return mByteCounter.get(); }
    long long getResumeOffset() const { return mResumeOffset; }
    int getId() const { return mId; }

    // libcurl's callbacks (public for the plain functions that forward to them).
    std::size_t written(const char* data, std::size_t size);
    int progressed(std::int64_t total, std::int64_t received);
    std::size_t headerReceived(const char* data, std::size_t size);
    void traced(int kind, const char* data, std::size_t size);

private:
    // One transfer of the current file; answers whether a failure may be retried.
    bool transfer();
    // The next file of the manager's queue becomes the current one (null when none is left).
    void takeNextFile();
    void applyStandardOptions();
    void continueHandle();
    bool stopRequested() const;
    bool pauseRequested() const;
    // The text that labels this transfer's diagnostics: "(id=n)".
    zebCore::cString idText() const;

    cDownloadManager* mManager;
    void* mHandle = nullptr;
    const int mId;
    zebTypes::tPointer<cDownloadableFile> mCurrentFile;
    zebTypes::tPointer<zebIO::cFileOutputStream> mOutputStream;
    zebTypes::tPointer<zebCore::cNumber<int>> mByteCounter;
    long long mResumeOffset = 0;
    const bool mProbe;
    std::int64_t mLastActivity = 0;
    bool mStalled = false;
    int mProgressCalls = 0;
    bool mRetried = false;
    // The transfer goes on from a partial file: what it writes carries the file further.
    bool mResuming = false;
    bool mHandlePaused = false;
    // The answer has an error status and the file does not keep such answers: nothing is
    // written, the transfer ends.
    bool mRefusedAnswer = false;
    bool mFirstData = true;
    // The current file's size when it was taken (0: none declared), and the bytes this transfer
    // wrote of it; more than declared ends the transfer.
    long long mDeclaredSize = 0;
    long long mWritten = 0;
    bool mOversized = false;
    // Without a declared size: the manager's bound (NO_TRANSFER_LIMIT for none), what the
    // current file holds of it, and whether its answer would have gone past it (and did so by
    // the length it announced, before sending it).
    long long mLimit = NO_TRANSFER_LIMIT;
    zebCore::cString mLimitReason;
    long long mTaken = 0;
    bool mOverLimit = false;
    bool mAnnouncedOverLimit = false;

    // Takes from the bound what the file would hold with `bytes` more; false (over the limit)
    // when the bound has no room for it.
    bool holdWithin(long long bytes);
    // The same for the length an answer announces (beyond the resume offset): past the bound,
    // none of it is wanted.
    bool holdAnnounced(long long length);
    // The file's bytes go back to the bound: it failed or stopped (what it held is removed or
    // taken again by its next attempt).
    void releaseHeld();
};

} // namespace zebNetworking
