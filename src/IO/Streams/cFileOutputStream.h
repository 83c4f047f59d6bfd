#pragma once

#include <string>
#include <vector>

#include "IO/Files/cFile.h"
#include "IO/Streams/cOutputStream.h"
#include "Platform/FileSystem.h"

namespace zebIO {

class cOpenMode;

// An output stream into a file. The file's missing parent folders are made first.
//
// With TRUNCATE an existing document is replaced safely: the bytes go to a new temporary file
// in the same folder, which `close` flushes to the disk and renames over the old file. A
// failed write, a failed flush or a stream abandoned before its close leaves the old file as
// it was (a crash too), and an end of the program that skips its tidying up removes the
// replacement (zebPlatform::removeAtForcedEnd). Only where no temporary file can be made beside
// it (a folder the user may not write to, a device) is the file itself emptied and written.
// With APPEND the bytes are added at the file's end, in place.
// A file that cannot be opened gives a stream that writes nothing and has failed.
class cFileOutputStream : public cOutputStream
{
public:
    ZEB_DECLARE_CLASS(cFileOutputStream)

    cFileOutputStream(const cFile& file, const cOpenMode* mode);
    // Closes (and so commits) when still open.
    ~cFileOutputStream() override;

    int write(const unsigned char* bytes, const int& count) override;
    void flush() override;
    // Ends writing; for a replacement, puts the new content in place unless something failed.
    void close() override;
    bool hasFailed() const override { return mFailed; }
    // Ends writing without touching the file: a replacement is thrown away (an appended or
    // in-place write keeps what was written).
    void abandon();

    bool isOpen() const { return mHandle.isOpen(); }
    const cFile& getFile() const { return mFile; }

private:
    cFileOutputStream(const cFileOutputStream&) = delete;
    cFileOutputStream& operator=(const cFileOutputStream&) = delete;
    bool drain();
    void discardTemporary();

    cFile mFile;
    zebPlatform::FileHandle mHandle;
    std::string mTarget;    // the file that receives the content
    std::string mTemporary; // the replacement being written, when there is one
    int mTemporaryEntry = -1; // the forced end's entry of the replacement
    std::vector<unsigned char> mBuffer;
    bool mFailed = false;
};

} // namespace zebIO
