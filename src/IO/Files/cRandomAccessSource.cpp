#include "IO/Files/cRandomAccessSource.h"

#include <cstring>
#include <list>
#include <mutex>
#include <unordered_map>

#include "Platform/FileSystem.h"

namespace zebIO {

namespace {

class cFileSource;

// The descriptors of the plain files read in place, kept open for the sources read last only: a
// volume of one file per slice has more files than a process may hold open. A source whose
// descriptor was closed opens its path again, and reads only when that is still the same file.
class cOpenFiles
{
public:
    using tHandle = std::shared_ptr<const zebPlatform::FileHandle>;

    // Made once and never destroyed: sources may outlive the statics.
    static cOpenFiles& shared()
    {
        static cOpenFiles* files = new cOpenFiles();
        return *files;
    }

    // The source's open file (most recent from now on), opened again when it was closed; null
    // when the file cannot be opened or is another file now.
    tHandle acquire(const cFileSource& source);
    // Keeps a file the source has just opened.
    void adopt(const cFileSource& source, tHandle handle);
    void forget(const cFileSource& source);

private:
    // Room for several brick volumes of many parts at once, far below any process's limit.
    static constexpr std::size_t LIMIT = 256;

    struct sOpen
    {
        tHandle handle;
        std::list<const cFileSource*>::iterator place;
    };

    void keep(const cFileSource& source, tHandle handle);

    std::mutex mMutex;
    std::list<const cFileSource*> mOrder; // most recently read first
    std::unordered_map<const cFileSource*, sOpen> mOpen;
};

// A regular file read where it is asked for with positioned reads, never mapped: a file cut by
// another process then fails a read instead of faulting the reader.
class cFileSource : public cRandomAccessSource
{
public:
    cFileSource(std::string path, std::uint64_t size, const zebPlatform::FileIdentity& identity)
        : mPath(std::move(path))
        , mSize(size)
        , mIdentity(identity)
    {
    }
    ~cFileSource() override { cOpenFiles::shared().forget(*this); }

    std::uint64_t size() const override { return mSize; }
    bool readAt(std::uint64_t offset, void* dst, std::size_t n) const override
    {
        if (!inside(offset, n, mSize) || (dst == nullptr && n > 0))
            return false;
        if (n == 0)
            return true;
        const cOpenFiles::tHandle handle = cOpenFiles::shared().acquire(*this);
        return handle && handle->readAt(offset, dst, n) == static_cast<long long>(n);
    }

    // The file at the path, when it is still the one this source was made for.
    cOpenFiles::tHandle reopen() const
    {
        auto handle = std::make_shared<zebPlatform::FileHandle>(zebPlatform::FileHandle::openForReading(mPath));
        return handle->isOpen() && handle->identity() == mIdentity ? handle : nullptr;
    }

private:
    std::string mPath;
    std::uint64_t mSize;
    zebPlatform::FileIdentity mIdentity;
};

cOpenFiles::tHandle cOpenFiles::acquire(const cFileSource& source)
{
    {
        std::lock_guard<std::mutex> lock(mMutex);
        auto found = mOpen.find(&source);
        if (found != mOpen.end()) {
            mOrder.splice(mOrder.begin(), mOrder, found->second.place);
            return found->second.handle;
        }
    }
    // Opened outside the lock; two threads that both open it keep one of the two.
    tHandle handle = source.reopen();
    if (handle)
        adopt(source, handle);
    return handle;
}

void cOpenFiles::adopt(const cFileSource& source, tHandle handle)
{
    std::lock_guard<std::mutex> lock(mMutex);
    if (mOpen.count(&source) != 0)
        return;
    mOrder.push_front(&source);
    mOpen[&source] = sOpen{std::move(handle), mOrder.begin()};
    // A reader still holding a closed-out file keeps it until its read is done.
    while (mOpen.size() > LIMIT) {
        mOpen.erase(mOrder.back());
        mOrder.pop_back();
    }
}

void cOpenFiles::forget(const cFileSource& source)
{
    std::lock_guard<std::mutex> lock(mMutex);
    auto found = mOpen.find(&source);
    if (found == mOpen.end())
        return;
    mOrder.erase(found->second.place);
    mOpen.erase(found);
}

class cMemorySource : public cRandomAccessSource
{
public:
    explicit cMemorySource(std::vector<unsigned char> bytes)
        : mBytes(std::move(bytes))
    {
    }

    std::uint64_t size() const override { return mBytes.size(); }
    bool readAt(std::uint64_t offset, void* dst, std::size_t n) const override
    {
        if (!inside(offset, n, mBytes.size()) || (dst == nullptr && n > 0))
            return false;
        if (n > 0)
            std::memcpy(dst, mBytes.data() + offset, n);
        return true;
    }
    const unsigned char* mapped() const override { return mBytes.data(); }

private:
    std::vector<unsigned char> mBytes;
};

} // namespace

std::shared_ptr<cRandomAccessSource> cRandomAccessSource::openFile(const std::string& fileSystemPath)
{
    auto handle = std::make_shared<zebPlatform::FileHandle>(zebPlatform::FileHandle::openForReading(fileSystemPath));
    const long long size = handle->isOpen() ? handle->getSize() : -1;
    const zebPlatform::FileIdentity identity = handle->identity();
    if (size < 0 || !identity.known())
        return nullptr;
    auto source = std::make_shared<cFileSource>(fileSystemPath, static_cast<std::uint64_t>(size), identity);
    cOpenFiles::shared().adopt(*source, std::move(handle));
    return source;
}

std::shared_ptr<cRandomAccessSource> cRandomAccessSource::fromBytes(std::vector<unsigned char> bytes)
{
    return std::make_shared<cMemorySource>(std::move(bytes));
}

} // namespace zebIO
