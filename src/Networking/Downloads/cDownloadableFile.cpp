/*
 * Holds what one transfer needs and reports, with the state as the part that several threads touch
 * at once. The output file fixes the path of the temporary file, which is made on first demand and
 * forgotten when the output file changes.
 */
#include "Networking/Downloads/cDownloadableFile.h"

namespace zebNetworking {

cDownloadableFile::cDownloadableFile()
    : mSize(new zebCore::cNumber<int>(0))
    , mState(cDownloadState::NOT_STARTED_STATE.get())
{
}

cDownloadableFile::cDownloadableFile(zebIO::cURI* source)
    : cDownloadableFile()
{
    mSource = source;
}

// Source and size become objects of their own, so changing the original's number does not reach
// the copy. Headers, post data and output file stay shared: a change inside one of them shows in
// both.
cDownloadableFile::cDownloadableFile(const cDownloadableFile& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , zebCore::cProgress()
    , mSource(other.mSource ? new zebIO::cURI(*other.mSource) : nullptr)
    , mSize(new zebCore::cNumber<int>(other.mSize ? other.mSize->get() : 0))
    , mPostData(other.mPostData.get())
    , mHeaders(other.mHeaders.get())
    , mConnectTimeout(other.mConnectTimeout)
    , mOutputFile(other.mOutputFile.get())
    , mState(cDownloadState::NOT_STARTED_STATE.get())
    , mKeepsErrorResponses(other.mKeepsErrorResponses)
{
}

cDownloadableFile::~cDownloadableFile() = default;

bool cDownloadableFile::setSize(zebCore::cNumber<int>* size)
{
    if (size == nullptr)
        return false;
    // The number object itself is held, so a later set on it changes this file's size too.
    mSize = size;
    return true;
}

bool cDownloadableFile::setHeaders(zebCore::cCollection<cHTTPHeader*>* headers)
{
    if (mState.load() != cDownloadState::NOT_STARTED_STATE.get())
        return false;
    mHeaders = headers;
    return true;
}

void cDownloadableFile::setOutputFile(zebIO::cFile* file)
{
    mOutputFile = file;
    mTemporaryFile = nullptr;
}

zebIO::cFile* cDownloadableFile::getTemporaryFile()
{
    if (!mOutputFile)
        return nullptr;
    // Made once and then reused: "/tmp/a.zip" gives "/tmp/a.zip.download".
    if (!mTemporaryFile)
        mTemporaryFile = new zebIO::cFile(zebIO::cUNCPath(mOutputFile->getPath().toString() + ".download"));
    return mTemporaryFile.get();
}

bool cDownloadableFile::setDownloadState(const cDownloadState* state, const cDownloadError* error)
{
    if (state == nullptr)
        return false;
    // One atomic step swaps the state and yields the old one, so two threads setting it cannot
    // both report the same predecessor.
    const cDownloadState* old = mState.exchange(state);
    if (old != state)
        firePropertyChange(DOWNLOAD_STATE_PROPERTY, old, state);
    if (state == cDownloadState::ERROR_STATE.get())
        mError = error;
    return true;
}

int cDownloadableFile::getWeight() const
{
    const int size = mSize ? mSize->get() : 0;
    // 2,500,999 bytes weigh 2500.
    return size > 0 ? size / 1000 : zebCore::cProgress::getWeight();
}

} // namespace zebNetworking

ZEB_DEFINE_CLASS(zebNetworking::cDownloadableFile, ZEB_FACTORY(zebNetworking::cDownloadableFile), zebCore::cProgress)
ZEB_DEFINE_PROPERTY(zebNetworking::cDownloadableFile, DOWNLOAD_STATE_PROPERTY, "state", zebNetworking::cDownloadState,
                    nullptr, nullptr)
