#pragma once

#include <cstdint>

#include "Core/Application/cProgress.h"
#include "Core/Objects/tPointer.h"
#include "Core/Threads/cRunnable.h"
#include "IO/Files/cFile.h"
#include "IO/Zip/cZipFile.h"
#include "Kestrin/cLessonDescriptor.h"

namespace Kestrin {

// Installs one lesson archive (a zip file with "manifest.xml" at its root) or one plain
// lesson-descriptor file into the lesson's folder under the lessons folder, on the installation
// thread. A folder that the installation would change (the installed lesson it replaces or
// updates, or a folder already standing where the lesson goes) is first kept as
// "LessonBackup<index>" beside it; the end of the batch removes that backup (commit) or puts
// it back (roll-back), so a failed or cancelled batch leaves the installed lessons as they were.
//
// An archive is refused before anything is written when an entry's name holds a control
// character or is declared UTF-8 without being so, when a file entry's record is damaged (its
// size then counts for nothing), or when its files would take more than a lesson may take or
// than the lessons folder's disk has free.
class cFileKestrin : public zebCore::cRunnable, public zebCore::cProgress
{
public:
    ZEB_DECLARE_CLASS(cFileKestrin)

    // The most the files of one lesson may take together.
    static constexpr std::uint64_t MAX_LESSON_SIZE = std::uint64_t(4) << 30;

    cFileKestrin(zebIO::cFile* archive, const int& lessonIndex);
    ~cFileKestrin() override;

    void run() override;
    const zebCore::cExitStatus* installLessonZip();
    const zebCore::cExitStatus* installLessonDescriptor();

    cLessonDescriptor* getInstalledDescriptor() const { return mInstalledDescriptor.get(); }
    int getInstalledIndex() const { return mInstalledIndex; }
    zebIO::cFile* getArchive() const { return mArchive.get(); }
    zebIO::cFile* getLessonFolder() const { return mLessonFolder.get(); }
    zebIO::cFile* getBackupFolder() const { return mBackupFolder.get(); }

    // Commit: the backup goes.
    void removeBackup();
    // Roll-back: what was written goes and the backup takes its former name again.
    void restoreBackup();

    bool isCancelable() const { return true; }
    void cancel() override;

    // Why the archive cannot be installed into the lessons folder as a whole (its disk's free
    // space is asked when the folder is given): the id of the message to report (0 when it
    // can), with the detail to add to it.
    static int checkArchive(zebIO::cZipFile* zip, const zebIO::cUNCPath* lessonsFolder, zebCore::cString& detail);

    // A name (a path, an entry's, a peer's) as Kestrin's messages show it: control characters
    // as "\uXXXX".
    static zebCore::cString printableName(const zebCore::cStringBase& name);

private:
    // Keeps the folder as the backup: moved away (a replacement) or copied (an update, which
    // is extracted over the folder). False, with a message, when that cannot be done.
    bool backUp(const zebIO::cFile& folder, const bool& copy);
    void finishProgress();

    zebTypes::tPointer<zebIO::cFile> mArchive;
    int mLessonIndex;
    zebTypes::tPointer<cLessonDescriptor> mInstalledDescriptor;
    int mInstalledIndex = -1;
    zebTypes::tPointer<zebIO::cFile> mLessonFolder;
    zebTypes::tPointer<zebIO::cFile> mBackupFolder;
    zebTypes::tPointer<zebCore::cString> mFormerFolderName;
    // The folder the lesson's files were written to did not exist before: the roll-back also
    // removes the parents it left empty.
    bool mFolderIsNew = false;
    zebTypes::tPointer<zebIO::cUNCPath> mLessonsFolder;
};

} // namespace Kestrin
