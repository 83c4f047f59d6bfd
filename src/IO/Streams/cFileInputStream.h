#pragma once

#include <memory>
#include <vector>

#include "Core/Objects/tPointer.h"
#include "Core/Text/cStringBase.h"
#include "IO/Files/cFile.h"
#include "IO/Streams/cInputStream.h"
#include "Platform/FileSystem.h"

namespace zebIO {

// An input stream over a file of the file system. The file is opened at construction when
// it is a regular file that can be read; otherwise the stream has nothing to read. The file
// is closed by close and when the stream goes. `available` counts from the size the file had
// when it was opened; a file that ends below that size (cut by another process) or cannot be
// read fails the stream.
class cFileInputStream : public cInputStream
{
public:
    ZEB_DECLARE_CLASS(cFileInputStream)

    explicit cFileInputStream(const cFile& file);
    explicit cFileInputStream(const zebCore::cStringBase& fileSystemPath);
    ~cFileInputStream() override;

    long long available() override;
    int read(unsigned char* buffer, const int& length) override;
    long long skip(const long long& count) override;
    void close() override;
    bool hasFailed() const override { return mFailed; }

    // Whether the file is open.
    bool isOpen() const { return mHandle.isOpen(); }
    // The file read (a copy of the one given; one over the path for the path form).
    const cFile& getFile() const { return mFile; }

private:
    cFileInputStream(const cFileInputStream&) = delete;
    cFileInputStream& operator=(const cFileInputStream&) = delete;
    void open();

    cFile mFile;
    zebPlatform::FileHandle mHandle;
    long long mSize = 0;
    long long mPosition = 0; // of the next byte handed out
    bool mFailed = false;
    std::vector<unsigned char> mBuffer;
    std::size_t mBufferStart = 0;
    std::size_t mBufferEnd = 0;
};

} // namespace zebIO
