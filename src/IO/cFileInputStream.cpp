#include "IO/cFileInputStream.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace zebIO {

cFileInputStream::cFileInputStream(const zebCore::cStringBase& fileSystemPath)
{
    const std::string path = fileSystemPath.toStdString();
    std::error_code error;
    // A folder opens for reading on this system but reads nothing: treat it as missing.
    if (path.empty() || !std::filesystem::is_regular_file(std::filesystem::path(path), error))
        return;
    mFile = std::fopen(path.c_str(), "rb");
    if (mFile == nullptr)
        return;
    // The size of the opened file itself, not of whatever the name points to later.
    if (std::fseek(mFile, 0, SEEK_END) != 0 || (mSize = std::ftell(mFile)) < 0
        || std::fseek(mFile, 0, SEEK_SET) != 0) {
        std::fclose(mFile);
        mFile = nullptr;
        mSize = 0;
    }
}

cFileInputStream::~cFileInputStream()
{
    if (mFile != nullptr)
        std::fclose(mFile);
}

long long cFileInputStream::available()
{
    if (mFile == nullptr)
        return 0;
    return std::max(0LL, mSize - mPosition);
}

int cFileInputStream::read(unsigned char* buffer, const int& length)
{
    if (buffer == nullptr || length < 0 || mFile == nullptr)
        return -1;
    if (length == 0)
        return 0;
    const std::size_t count = std::fread(buffer, 1, static_cast<std::size_t>(length), mFile);
    if (count == 0)
        return -1;
    mPosition += static_cast<long long>(count);
    return static_cast<int>(count);
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cFileInputStream, ZEB_NO_FACTORY, zebIO::cInputStream)
