#pragma once

#include <cstdint>
#include <vector>

#include "Core/Application/cProgress.h"
#include "Core/Objects/tPointer.h"
#include "Core/Threads/cRunnable.h"
#include "IO/Locations/cUNCPath.h"

namespace zebIO {

class cZipEntry;
class cZipFile;

// Writes the file entries of an opened zip archive into a target folder, on the calling thread,
// as a work item with a progress. Folder entries are not made (folders exist as the parents of
// what is written). The stop flag is read before every entry; a stopped run deletes what it
// wrote when asked to.
//
// With the confine flag on (the default), an entry whose name is absolute, names a drive, or
// resolves to a place outside the target folder is refused, as is an archive that names one
// path twice. Every entry is copied in fixed-size chunks: the declared size allocates nothing
// and is capped, and the bytes the entry stream gives must be exactly the declared size, the
// stream must not fail (its checksum or authentication code included), and every create, write
// and close must succeed. What a run writes is counted against a total it may not pass. Any
// refusal or failure ends the run with ZEB_EXIT_ERROR and sets the stop flag, so a shared flag
// tells the caller.
class cZipExtractor : public zebCore::cRunnable, public zebCore::cProgress
{
public:
    ZEB_DECLARE_CLASS(cZipExtractor)

    // Bytes copied per read and write.
    static constexpr int CHUNK_SIZE = 64 * 1024;
    // Entries declaring more than this many bytes are refused unless the cap is raised.
    static constexpr std::uint64_t DEFAULT_MAX_ENTRY_SIZE = std::uint64_t(4) << 30;

    cZipExtractor();
    ~cZipExtractor() override;

    cZipFile* getZipFile() const { return mZipFile.get(); }
    // Stores the archive when it differs, then computes the progress range.
    void setZipFile(cZipFile* zipFile);
    cUNCPath* getTargetFolder() const { return mTargetFolder.get(); }
    void setTargetFolder(cUNCPath* folder);
    zebCore::cBoolean* getConfineToTargetFolder() const { return mConfineToTargetFolder.get(); }
    // False for null.
    bool setConfineToTargetFolder(zebCore::cBoolean* confine);
    zebCore::cBoolean* getDeleteOnCancel() const { return mDeleteOnCancel.get(); }
    // Null is ignored.
    void setDeleteOnCancel(zebCore::cBoolean* deleteOnCancel);
    std::uint64_t getMaxEntrySize() const { return mMaxEntrySize; }
    void setMaxEntrySize(std::uint64_t bytes) { mMaxEntrySize = bytes; }
    // The most a run may write in all (no limit unless set).
    std::uint64_t getMaxTotalSize() const { return mMaxTotalSize; }
    void setMaxTotalSize(std::uint64_t bytes) { mMaxTotalSize = bytes; }

    // One progress step per smallest non-empty entry; when the steps would not fit a progress
    // value, the step grows until they do.
    void computeProgressRange();
    void run() override;
    // Sets the stop flag (its listeners hear it).
    void cancel() override;

    // Why the last run failed (empty after a run that did not fail).
    const zebCore::cString& getProblem() const { return mProblem; }

    // Whether an entry name may be written under a folder at all: not absolute, no drive, no
    // component that climbs out.
    static bool isSafeEntryName(const zebCore::cStringBase& name);
    // The problem a run gives for an entry whose data cannot be opened (a damaged one).
    static zebCore::cString unreadableEntryProblem(const zebCore::cStringBase& name);

private:
    struct cWritten
    {
        cUNCPath path;
        zebCore::cString name;
        std::uint64_t size;
    };

    // Copies the entry into the file; false with the problem set.
    bool extractEntry(cZipEntry* entry, const cUNCPath& destination, std::vector<unsigned char>& buffer);
    void fail(const zebCore::cString& problem);
    int stepsOf(std::uint64_t size) const;

    zebTypes::tPointer<cZipFile> mZipFile;
    zebTypes::tPointer<cUNCPath> mTargetFolder;
    zebTypes::tPointer<zebCore::cBoolean> mConfineToTargetFolder;
    zebTypes::tPointer<zebCore::cBoolean> mDeleteOnCancel;
    std::int64_t mProgressUnit = INT64_MAX;
    std::uint64_t mMaxEntrySize = DEFAULT_MAX_ENTRY_SIZE;
    std::uint64_t mMaxTotalSize = UINT64_MAX;
    // Bytes the current run has written.
    std::uint64_t mWrittenTotal = 0;
    zebCore::cString mProblem;
    bool mFailed = false;
};

} // namespace zebIO
