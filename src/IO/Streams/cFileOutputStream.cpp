/*
 * Writes a file, where possible, so that the old content stays in place until the new is complete.
 * The constructor then opens a temporary file beside the target, write gathers small pieces, and
 * close syncs the temporary and renames it over the target. Append mode, and targets that cannot
 * be replaced this way, are written in place. An empty mTemporary marks the in-place case, and the
 * closing methods branch on it.
 */
#include "IO/Streams/cFileOutputStream.h"

#include <cstring>

#include "IO/Files/cOpenMode.h"
#include "Platform/ForcedEnd.h"

namespace zebIO {

namespace {

// Small writes are gathered up to this size; larger ones go to the file at once.
constexpr std::size_t WRITE_BUFFER_SIZE = 64 * 1024;

// Gives "a" for "a/b.txt", "/" for "/b.txt" and "." for "b.txt".
std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

cFileOutputStream::cFileOutputStream(const cFile& file, const cOpenMode* mode)
    : mFile(file)
{
    std::string path = file.toFileSystemPath();
    if (path.empty() || file.getPath().isDirectory() || !file.makeParentDirectories()) {
        mFailed = true;
        return;
    }
    // A link is written through: its target is the document that is written.
    zebPlatform::FileStatus status = zebPlatform::getFileStatus(path, false);
    if (status.kind == zebPlatform::FileKind::SymbolicLink) {
        // If the link cannot be resolved, the status stays that of a link, so the temporary is
        // passed over and the file is opened through the link.
        const std::string resolved = zebPlatform::resolvePath(path);
        if (!resolved.empty())
            path = resolved;
        status = zebPlatform::getFileStatus(path, false);
    }
    mTarget = path;
    // mTemporary stays empty, so close has nothing to rename.
    if (mode == cOpenMode::APPEND) {
        mHandle = zebPlatform::FileHandle::openForWriting(path, true);
        mFailed = !mHandle.isOpen();
        return;
    }
    if (status.kind == zebPlatform::FileKind::Directory) {
        mFailed = true;
        return;
    }
    // Other kinds, such as devices, go on to the in-place open, because a rename would put a
    // regular file where they were.
    if (status.kind == zebPlatform::FileKind::None || status.kind == zebPlatform::FileKind::Regular) {
        // The temporary lies in the target's own folder so that the rename stays within one file
        // system. For "a.txt" its name starts with ".a.txt." and ends in ".tmp".
        mHandle = zebPlatform::FileHandle::createTemporary(folderOf(path), "." + nameOf(path) + ".", ".tmp",
                                                           mTemporary);
        if (mHandle.isOpen()) {
            mTemporaryEntry = zebPlatform::removeAtForcedEnd(-1, mTemporary);
            // A replaced file passes its mode on to the new one. A new file gets what the creation
            // mask allows: a mask of 022 turns 0666 into 0644.
            const unsigned mode = status.kind == zebPlatform::FileKind::Regular
                                      ? status.mode
                                      : (0666u & ~zebPlatform::getFileCreationMask());
            mHandle.setPermissions(mode);
            return;
        }
        mTemporary.clear();
    }
    // No replacement can be made beside the file: write it in place.
    mHandle = zebPlatform::FileHandle::openForWriting(path, false);
    if (mHandle.isOpen() && status.kind == zebPlatform::FileKind::Regular && !mHandle.truncate(0)) {
        mHandle.close();
        mFailed = true;
    }
    mFailed = mFailed || !mHandle.isOpen();
}

cFileOutputStream::~cFileOutputStream()
{
    // Content is put in place even when the caller never closed the stream; a caller that wants to
    // drop it has to call abandon first.
    close();
}

// Returns count or 0, never a part. Accepted bytes may still be in the buffer, so an error of the
// file can show up only at a later write, flush or close.
int cFileOutputStream::write(const unsigned char* bytes, const int& count)
{
    if (bytes == nullptr || count <= 0 || !mHandle.isOpen() || mFailed)
        return 0;
    const std::size_t size = static_cast<std::size_t>(count);
    if (mBuffer.size() + size <= WRITE_BUFFER_SIZE) {
        mBuffer.insert(mBuffer.end(), bytes, bytes + size);
        return count;
    }
    // Buffered bytes go out first to keep the order. With 60 KiB buffered and 10 KiB arriving, the
    // 60 are written, then the 10 directly, and the buffer is left empty.
    if (!drain() || !mHandle.write(bytes, size)) {
        mFailed = true;
        return 0;
    }
    return count;
}

bool cFileOutputStream::drain()
{
    if (mBuffer.empty())
        return true;
    const bool ok = mHandle.write(mBuffer.data(), mBuffer.size());
    // Cleared after a failed write too; the callers then set mFailed, which stops further writes.
    mBuffer.clear();
    return ok;
}

void cFileOutputStream::flush()
{
    if (mHandle.isOpen() && !mFailed && !drain())
        mFailed = true;
}

void cFileOutputStream::close()
{
    if (!mHandle.isOpen())
        return;
    flush();
    if (mTemporary.empty()) {
        if (!mHandle.close())
            mFailed = true;
        return;
    }
    // The new content reaches the disk before it takes the old file's name; from then on it is
    // whole, and no forced end removes it.
    const bool written = !mFailed && mHandle.sync() && mHandle.close();
    zebPlatform::keepFromForcedEnd(mTemporaryEntry);
    mTemporaryEntry = -1;
    // The target is first touched by this rename. If an earlier step failed, the temporary is
    // removed and the old file remains as it was.
    if (!written || !zebPlatform::renamePath(mTemporary, mTarget, true)) {
        mFailed = true;
        discardTemporary();
        return;
    }
    mTemporary.clear();
    // The rename changes the folder, not the file, so the folder is synced as well for the new
    // name to last.
    zebPlatform::syncDirectory(folderOf(mTarget));
}

void cFileOutputStream::abandon()
{
    if (!mHandle.isOpen())
        return;
    // In place there is no old content to return to, so the gathered bytes are still written. With
    // a temporary they are dropped along with it.
    if (mTemporary.empty())
        flush();
    mBuffer.clear();
    mHandle.close();
    discardTemporary();
}

void cFileOutputStream::discardTemporary()
{
    // After a failed write or sync the handle is still open here, so it is closed before the path
    // is removed.
    mHandle.close();
    zebPlatform::keepFromForcedEnd(mTemporaryEntry);
    mTemporaryEntry = -1;
    if (!mTemporary.empty())
        zebPlatform::removePath(mTemporary);
    mTemporary.clear();
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cFileOutputStream, ZEB_NO_FACTORY, zebIO::cOutputStream)
