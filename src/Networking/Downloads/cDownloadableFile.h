#pragma once

#include <atomic>

#include "Core/Application/cProgress.h"
#include "Core/Collections/cBuffer.h"
#include "Core/Collections/cCollection.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cNumber.h"
#include "IO/Files/cFile.h"
#include "IO/Locations/cURI.h"
#include "Networking/Downloads/cDownloadState.h"
#include "Networking/HTTP/cHTTPHeader.h"
#include "Networking/HTTP/cHTTPResponse.h"

namespace zebNetworking {

// One HTTP transfer of a download manager: where the data comes from and the request parts
// that go with it (headers, a body that makes it a POST, a limit of the connection phase),
// where it is stored (written to the output file's path + ".download" while it arrives, given
// the output file's name when it is complete), how far it has come (the progress, in bytes)
// and how it ended (state, error, and the server's response).
//
// An answer with an error status (400 and above) fails the file: its body is not stored and
// the output file stays as it was. A file that asks for the answers of any status keeps the
// body of such answers too (a web service's error message) and finishes as for any answer.
//
// Threads: the members are changed on the thread of the transfer; the state's change reaches
// listeners there. Listeners that touch the user interface hand over to the main thread. The
// state and the error may be read on any thread, the failure once the transfer has ended.
class cDownloadableFile : public zebCore::cProgress
{
public:
    ZEB_DECLARE_CLASS(cDownloadableFile)
    static const zebCore::cProperty* DOWNLOAD_STATE_PROPERTY;

    cDownloadableFile();
    // Holds the source itself.
    explicit cDownloadableFile(zebIO::cURI* source);
    // A new file for the same request: a copy of the source and of the size, the same header
    // collection, post data, output file and limits; not started, without response or error.
    cDownloadableFile(const cDownloadableFile& other);
    ~cDownloadableFile() override;

    zebIO::cURI* getSource() const { return mSource.get(); }
    void setSource(zebIO::cURI* source) { mSource = source; }
    // Expected bytes; 0 or less while not announced.
    zebCore::cNumber<int>* getSize() const { return mSize.get(); }
    // Null is refused.
    bool setSize(zebCore::cNumber<int>* size);
    zebCore::cCollection<cHTTPHeader*>* getHeaders() const { return mHeaders.get(); }
    // Refused (false) unless the file has not been started.
    bool setHeaders(zebCore::cCollection<cHTTPHeader*>* headers);
    zebCore::cBuffer<unsigned char>* getPostData() const { return mPostData.get(); }
    void setPostData(zebCore::cBuffer<unsigned char>* data) { mPostData = data; }
    // Milliseconds; 0 or less: no limit.
    int getConnectTimeout() const { return mConnectTimeout; }
    void setConnectTimeout(const int& milliseconds) { mConnectTimeout = milliseconds; }
    zebIO::cFile* getOutputFile() const { return mOutputFile.get(); }
    // Also forgets the temporary file, which follows the new output file.
    void setOutputFile(zebIO::cFile* file);
    // The output file's path + ".download"; null without output file.
    zebIO::cFile* getTemporaryFile();
    bool getKeepsErrorResponses() const { return mKeepsErrorResponses; }
    void setKeepsErrorResponses(const bool& keep) { mKeepsErrorResponses = keep; }

    cHTTPResponse* getResponse() const { return mResponse.get(); }
    void setResponse(cHTTPResponse* response) { mResponse = response; }

    // Any thread may read the state and the error.
    const cDownloadState* getDownloadState() const { return mState.load(); }
    // A null state is refused. A new state is fired; with ERROR_STATE (new or not) the error
    // is taken (null included); other states leave the error.
    bool setDownloadState(const cDownloadState* state, const cDownloadError* error);
    const cDownloadError* getDownloadError() const { return mError.load(); }
    // Why the last transfer failed, in words (the server's status, libcurl's reason, a size
    // refused); empty while it runs, after success and after a cancel.
    const zebCore::cString& getFailure() const { return mFailure; }
    void setFailure(const zebCore::cString& failure) { mFailure = failure; }

    // The size in thousands of bytes (rounded down) when known, else 1.
    int getWeight() const override;

private:
    cDownloadableFile& operator=(const cDownloadableFile&) = delete;

    zebTypes::tPointer<zebIO::cURI> mSource;
    zebTypes::tPointer<zebCore::cNumber<int>> mSize;
    zebTypes::tPointer<zebCore::cBuffer<unsigned char>> mPostData;
    zebTypes::tPointer<zebCore::cCollection<cHTTPHeader*>> mHeaders;
    int mConnectTimeout = 0;
    zebTypes::tPointer<zebIO::cFile> mOutputFile;
    zebTypes::tPointer<zebIO::cFile> mTemporaryFile;
    zebTypes::tPointer<cHTTPResponse> mResponse;
    // Constants of the enumerations, which live for the whole run.
    std::atomic<const cDownloadState*> mState;
    std::atomic<const cDownloadError*> mError{nullptr};
    zebCore::cString mFailure;
    bool mKeepsErrorResponses = false;
};

} // namespace zebNetworking
