#include "IO/Files/cRandomAccessSource.h"

#include <cstring>

#include "Platform/FileSystem.h"

namespace zebIO {

namespace {

class cMappedSource : public cRandomAccessSource
{
public:
    cMappedSource(std::shared_ptr<const zebPlatform::MappedFile> mapping, std::uint64_t offset, std::uint64_t size)
        : mMapping(std::move(mapping))
        , mData(mMapping->data() != nullptr ? mMapping->data() + offset : nullptr)
        , mSize(size)
    {
    }

    std::uint64_t size() const override { return mSize; }
    bool readAt(std::uint64_t offset, void* dst, std::size_t n) const override
    {
        if (!inside(offset, n, mSize) || (dst == nullptr && n > 0))
            return false;
        if (n > 0)
            std::memcpy(dst, mData + offset, n);
        return true;
    }
    const unsigned char* mapped() const override
    {
        static const unsigned char empty = 0;
        return mData != nullptr ? mData : &empty;
    }

private:
    std::shared_ptr<const zebPlatform::MappedFile> mMapping;
    const unsigned char* mData;
    std::uint64_t mSize;
};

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
    std::shared_ptr<const zebPlatform::MappedFile> mapping = zebPlatform::MappedFile::map(fileSystemPath);
    if (!mapping)
        return nullptr;
    const std::uint64_t size = mapping->size();
    return std::make_shared<cMappedSource>(std::move(mapping), 0, size);
}

std::shared_ptr<cRandomAccessSource> cRandomAccessSource::fromBytes(std::vector<unsigned char> bytes)
{
    return std::make_shared<cMemorySource>(std::move(bytes));
}

} // namespace zebIO
