#pragma once

#include <cstdio>

#include "Core/Text/cStringBase.h"
#include "IO/cInputStream.h"

namespace zebIO {

// An input stream over a file of the file system. The file is opened at construction when
// it is a regular file that can be read; otherwise the stream has nothing to read. The file
// is closed when the stream goes.
class cFileInputStream : public cInputStream
{
public:
    ZEB_DECLARE_CLASS(cFileInputStream)

    explicit cFileInputStream(const zebCore::cStringBase& fileSystemPath);
    ~cFileInputStream() override;

    long long available() override;
    int read(unsigned char* buffer, const int& length) override;

    // Whether the file could be opened.
    bool isOpen() const { return mFile != nullptr; }

private:
    cFileInputStream(const cFileInputStream&) = delete;
    cFileInputStream& operator=(const cFileInputStream&) = delete;

    std::FILE* mFile = nullptr;
    long long mSize = 0;
    long long mPosition = 0;
};

} // namespace zebIO
