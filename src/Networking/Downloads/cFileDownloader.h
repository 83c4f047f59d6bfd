#pragma once

#include <mutex>

#include "Core/Application/cProgress.h"
#include "Core/Collections/cBuffer.h"
#include "Core/Collections/cCollection.h"
#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Threads/cRunnable.h"
#include "IO/Files/cFile.h"
#include "IO/Locations/cURI.h"
#include "Networking/Downloads/cDownloadManager.h"
#include "Networking/Downloads/cDownloadableFile.h"
#include "Networking/HTTP/cHTTPHeader.h"
#include "Networking/HTTP/cHTTPResponse.h"

namespace zebNetworking {

// One HTTP request run to its end on the calling thread: a source, optional request headers,
// an optional body (which makes it a POST) and an optional output file. Afterwards it offers
// the response and the body, in the output file or, without one, in memory (no file is left
// behind). Setting its stop flag cancels the transfer; its progress follows the transfer's from
// its first change: in thousands of bytes as the manager counts, or in bytes when asked to. A
// maximum set before the run stands while the manager reports none (0: it does not know the
// size).
//
// An answer with an error status fails a file download (the output file stays as it was);
// with setKeepsErrorResponses(true) such an answer counts as any other, its body and status
// offered to the caller (a web service's error message).
//
// Threads: run blocks its thread until the transfer has ended; the stop flag may be set from
// any thread (the cancel runs there and returns when the transfer has ended).
class cFileDownloader : public zebCore::cRunnable, public zebCore::cProgress
{
public:
    ZEB_DECLARE_CLASS(cFileDownloader)

    // Hears the downloader's stop flag.
    class cFileDownloaderChangeListener : public zebCore::cPropertyChangeListener
    {
    public:
        ZEB_DECLARE_CLASS(cFileDownloaderChangeListener)

        explicit cFileDownloaderChangeListener(cFileDownloader* owner)
            : mOwner(owner)
        {
        }
        void propertyChange(zebCore::cPropertyChangeEvent* event) override;

    private:
        cFileDownloader* mOwner;
    };

    cFileDownloader();
    // Holds a copy of the source.
    explicit cFileDownloader(const zebIO::cURI& source);
    ~cFileDownloader() override;

    // The request's parts take effect only before the first run or size query.
    zebIO::cURI* getURI() const { return mSource.get(); }
    void setURI(zebIO::cURI* source) { mSource = source; }
    zebCore::cCollection<cHTTPHeader*>* getHeaders() const { return mHeaders.get(); }
    void setHeaders(zebCore::cCollection<cHTTPHeader*>* headers) { mHeaders = headers; }
    zebCore::cBuffer<unsigned char>* getPostData() const { return mPostData.get(); }
    void setPostData(zebCore::cBuffer<unsigned char>* data) { mPostData = data; }
    zebIO::cFile* getOutputFile() const { return mOutputFile.get(); }
    void setOutputFile(zebIO::cFile* file) { mOutputFile = file; }
    bool getKeepsErrorResponses() const { return mKeepsErrorResponses; }
    void setKeepsErrorResponses(const bool& keep) { mKeepsErrorResponses = keep; }
    // Whether the progress counts bytes (the manager's thousands converted) rather than
    // thousands; a finished download then stands at its maximum. Before the first run.
    bool getCountsBytes() const { return mCountsBytes; }
    void setCountsBytes(const bool& bytes) { mCountsBytes = bytes; }
    // The most bytes the answer may bring (cDownloadManager::NO_TRANSFER_LIMIT, the default, for
    // no bound), with why, as the manager takes them; a longer one fails the run and leaves
    // nothing.
    long long getTransferLimit() const { return mTransferLimit; }
    void setTransferLimit(const long long& bytes, const zebCore::cString& reason = zebCore::cString());

    // The body when no output file was set; null otherwise and when nothing was received.
    zebCore::cBuffer<unsigned char>* getResponseData() const { return mResponseData.get(); }
    cHTTPResponse* getResponse() const { return mResponse.get(); }
    void setResponse(cHTTPResponse* response) { mResponse = response; }
    // Why the run failed, in words; empty when it did not run, succeeded or was cancelled.
    zebCore::cString getFailure() const;

    // Runs the request: ZEB_EXIT_SUCCESS when it finished, else ZEB_EXIT_ERROR (no source, a
    // failed or cancelled transfer: then without response). A second run starts nothing and
    // reports the first one's outcome again.
    void run() override;
    // Cancels the running transfer.
    void cancel() override;
    // Null is refused; the listening moves to the new flag.
    bool setStopFlag(zebCore::cBoolean* flag) override;
    // The size of the data behind the source, learnt when not known yet from the answer's
    // announced length alone: the data itself is not fetched and nothing is stored.
    int getFileSize();

private:
    cFileDownloader(const cFileDownloader&) = delete;
    cFileDownloader& operator=(const cFileDownloader&) = delete;

    // Makes the manager and its one file from the request's parts (once).
    void prepare();
    // The manager's progress forwarded to this one (not its indeterminate flag).
    void followCurrentValue(int value);
    void followMaxValue(int value);
    void followCancelable(bool value);
    void followStatusString(const zebCore::cString& value);
    // A value of the manager in this progress's unit.
    int inOwnUnit(int thousands) const;
    cDownloadManager* manager();
    // Removes the temporary output file this downloader made, when it holds nothing.
    void dropTemporaryOutput();

    zebTypes::tPointer<zebIO::cURI> mSource;
    zebTypes::tPointer<zebCore::cCollection<cHTTPHeader*>> mHeaders;
    zebTypes::tPointer<zebCore::cBuffer<unsigned char>> mPostData;
    zebTypes::tPointer<zebCore::cBuffer<unsigned char>> mResponseData;
    zebTypes::tPointer<zebIO::cFile> mOutputFile;
    zebTypes::tPointer<cHTTPResponse> mResponse;
    zebTypes::tPointer<cDownloadManager> mManager;
    zebTypes::tPointer<cDownloadableFile> mFile;
    zebTypes::tPointer<cFileDownloaderChangeListener> mChangeListener;
    // The manager is made on the running thread and cancelled from any.
    mutable std::mutex mManagerLock;
    bool mKeepsErrorResponses = false;
    bool mCountsBytes = false;
    long long mTransferLimit = cDownloadManager::NO_TRANSFER_LIMIT;
    zebCore::cString mTransferLimitReason;
};

} // namespace zebNetworking
