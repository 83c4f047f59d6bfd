/*
 * Installs one lesson from an archive or a plain descriptor file, keeping what is needed to undo
 * it until the whole batch has ended. run tries the zip route first and turns to the descriptor
 * route only for a file that is no zip. The zip route checks the entries, reads the descriptor,
 * asks cKestrin where the lesson belongs, sets an existing folder aside, then extracts and looks
 * for the start page. The backup, lesson folder and former name are members because removeBackup
 * or restoreBackup uses them after run has returned. Work stopped halfway is left as it stands for
 * restoreBackup to undo.
 */
#include "Kestrin/cFileKestrin.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "Core/Application/cExitStatus.h"
#include "Core/Text/cNativeLocalization.h"
#include "IO/Streams/cInputStream.h"
#include "IO/Zip/cZipEntry.h"
#include "IO/Zip/cZipFile.h"
#include "Kestrin/cKestrin.h"
#include "Kestrin/framework/IO/cZipExtractor.h"
#include "Platform/DiskSpace.h"
#include "XML/DOM/XMLElementReading.h"
#include "XML/DOM/cDOMDocument.h"
#include "XML/DOM/cDOMParser.h"

namespace Kestrin {

using zebCore::cExitStatus;
using zebCore::cString;

namespace fileKestrinParts {

// Not an error: installLessonDescriptor puts this text before the lesson's name in the status
// string.
constexpr int INSTALLING_MESSAGE = 379;
constexpr int UPDATE_NOT_APPLICABLE_MESSAGE = 558;
constexpr int NOT_A_LESSON_MESSAGE = 559;
constexpr int NO_ARCHIVE_MESSAGE = 560;
constexpr int INVALID_IDENTIFIER_MESSAGE = 564;
constexpr int LOCATION_NOT_ALLOWED_MESSAGE = 9401;
constexpr int INCOMPLETE_MESSAGE = 9403;
constexpr int BACKUP_IN_THE_WAY_MESSAGE = 9405;
constexpr int LESSON_TOO_LARGE_MESSAGE = 9409;
constexpr int NO_SPACE_MESSAGE = 9410;
constexpr int UNUSABLE_NAME_MESSAGE = 9411;
// A package descriptor larger than this is no honest one.
constexpr std::uint64_t MAX_PACKAGE_DESCRIPTOR_SIZE = 1 << 20;

// Dropped without a word when the running application is no cKestrin. From the installation thread
// the call returns only after the main thread has handled the message, because reportError posts
// it there and waits.
void report(const int& messageId)
{
    if (cKestrin* kestrin = cKestrin::getKestrin())
        kestrin->reportError(messageId);
}

void report(const int& messageId, const cString& detail)
{
    if (cKestrin* kestrin = cKestrin::getKestrin())
        kestrin->reportError(messageId, detail);
}

// U+0000-U+001F and U+007F-U+009F.
bool isControlUnit(const unsigned short& unit)
{
    // Both ranges are needed: 0x0A and 0x85 are control units, while 0x20 and 0xA0 are not.
    return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F);
}

bool hasControlCharacter(const zebCore::cStringBase& name)
{
    for (int i = 0; i < name.length(); ++i)
        if (isControlUnit(name.charAt(i)))
            return true;
    return false;
}

// The archive as the messages about it name it: its path, shown printable.
cString nameOf(const zebIO::cFile& archive)
{
    return cFileKestrin::printableName(cString(archive.toFileSystemPath()));
}

} // namespace fileKestrinParts

cString cFileKestrin::printableName(const zebCore::cStringBase& name)
{
    std::vector<unsigned short> units;
    for (int i = 0; i < name.length(); ++i) {
        const unsigned short unit = name.charAt(i);
        if (!fileKestrinParts::isControlUnit(unit)) {
            units.push_back(unit);
            continue;
        }
        // Six characters and the closing NUL take seven bytes; control units end at 0x9F, so four
        // hex digits are enough.
        char escaped[8];
        std::snprintf(escaped, sizeof(escaped), "\\u%04X", static_cast<unsigned>(unit));
        for (const char* c = escaped; *c != '\0'; ++c)
            units.push_back(static_cast<unsigned char>(*c));
    }
    // Gives data() an element to point at even for an empty name; the length passed on the next
    // line leaves this zero out.
    units.push_back(0);
    return cString(units.data(), 0, static_cast<int>(units.size()) - 1);
}

// The index becomes part of the backup folder's name, so installers of one batch need different
// ones: two with index 0 under the same parent would both want LessonBackup0, and backUp refuses
// the second.
cFileKestrin::cFileKestrin(zebIO::cFile* archive, const int& lessonIndex)
    : mArchive(archive)
    , mLessonIndex(lessonIndex)
{
}

cFileKestrin::~cFileKestrin() = default;

// The order of the answers matters: an unusable name is returned at once, a damaged record only
// after the names of all entries have been looked at, then the size limit, then the free space. A
// null zip counts as one without entries and gives 0.
int cFileKestrin::checkArchive(zebIO::cZipFile* zip, const zebIO::cUNCPath* lessonsFolder, cString& detail)
{
    using namespace fileKestrinParts;
    zebCore::cArrayList<zebIO::cZipEntry*>* entries = zip != nullptr ? zip->getEntries() : nullptr;
    std::uint64_t total = 0;
    // The first file entry whose record cannot be read: its size is no size at all.
    const zebIO::cZipEntry* damaged = nullptr;
    for (int i = 0; entries != nullptr && i < entries->size(); ++i) {
        const zebIO::cZipEntry* entry = entries->get(i);
        // Such names would become file names, escape sequences and line breaks included. A byte
        // below 0x20 or 0x7F is a control character in either reading (the decoded name may
        // end at a NUL).
        const std::string& raw = entry->getRawName();
        const bool controlByte = std::any_of(raw.begin(), raw.end(), [](const char c) {
            // Where char is signed, a byte such as 0xC3 is negative; without the cast it would
            // count as below 0x20 and names with accented letters would be refused.
            return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
        });
        // The decoded name is tested as well because U+0080 to U+009F, encoded in UTF-8, consist
        // of bytes that the raw test lets through.
        if (controlByte || entry->hasMisencodedName() || hasControlCharacter(entry->getName())) {
            detail = printableName(entry->getName());
            return UNUSABLE_NAME_MESSAGE;
        }
        // Folders add nothing to the total, but their names have been checked above.
        if (entry->isDirectory())
            continue;
        if (!entry->getDamage().empty()) {
            // Only remembered, not returned, so that an unusable name further on still takes
            // precedence.
            if (damaged == nullptr)
                damaged = entry;
            continue;
        }
        // Sizes of up to 64 bits each: a sum that would wrap stays at the largest.
        const std::uint64_t size = entry->getUncompressedSize();
        // With total at UINT64_MAX - 5 and a size of 10, 10 > 5 holds and the total becomes
        // UINT64_MAX; a plain sum would wrap to 4 and pass the limit.
        total = size > UINT64_MAX - total ? UINT64_MAX : total + size;
    }
    if (damaged != nullptr) {
        detail = zebIO::cZipExtractor::unreadableEntryProblem(damaged->getName());
        return INCOMPLETE_MESSAGE;
    }
    // Clears whatever the caller passed in: installLessonZip takes an empty detail to mean that
    // the message stands alone.
    detail = cString("");
    // A total of exactly 4 GiB is still accepted.
    if (total > MAX_LESSON_SIZE)
        return LESSON_TOO_LARGE_MESSAGE;
    if (lessonsFolder == nullptr)
        return 0;
    // A system that cannot tell lets the writes decide.
    const std::int64_t free = zebPlatform::DiskSpace::getShared().freeBytes(lessonsFolder->toFileSystemPath());
    if (free >= 0 && total > static_cast<std::uint64_t>(free))
        return NO_SPACE_MESSAGE;
    return 0;
}

void cFileKestrin::cancel()
{
    // The extractor is given this same flag, so a cancel reaches a running extraction. The other
    // steps here do not look at it.
    getStopFlag()->set(true);
}

// Called after refusals as well as after success, so that a lesson that ends early does not leave
// its progress short of the maximum.
void cFileKestrin::finishProgress()
{
    getCurrentValue()->set(getMaxValue()->get());
}

void cFileKestrin::run()
{
    if (!mArchive) {
        fileKestrinParts::report(fileKestrinParts::NO_ARCHIVE_MESSAGE);
        setExitStatus(cExitStatus::ZEB_EXIT_ERROR);
        return;
    }
    const cExitStatus* status = installLessonZip();
    // From installLessonZip this status means only that the file is no zip archive. A refused or
    // cancelled archive comes back as ZEB_EXIT_CANCEL and is not tried as a descriptor.
    if (status == cExitStatus::ZEB_EXIT_ERROR) {
        status = installLessonDescriptor();
        if (status == cExitStatus::ZEB_EXIT_ERROR)
            fileKestrinParts::report(fileKestrinParts::NOT_A_LESSON_MESSAGE, fileKestrinParts::nameOf(*mArchive));
    }
    setExitStatus(status);
}

bool cFileKestrin::backUp(const zebIO::cFile& folder, const bool& copy)
{
    const cString name = folder.getName();
    const cString backupName = cString("LessonBackup") + cString(mLessonIndex);
    const zebIO::cUNCPath parent = folder.getPath().getParent(1);
    // A sibling of the folder: for a lesson folder A and index 2 it is LessonBackup2 in the same
    // parent, so that restoreBackup can put it back with a plain rename.
    const zebIO::cFile backup(parent + zebCore::cStringBase(backupName + "/"));
    // A backup left by an earlier run that ended halfway may hold the only copy of a lesson.
    if (backup.exists()) {
        fileKestrinParts::report(fileKestrinParts::BACKUP_IN_THE_WAY_MESSAGE, cString(backup.getPath().toString()));
        return false;
    }
    if (copy) {
        std::error_code error;
        // Links are copied as links, not as what they point to, and a file system failure lands in
        // error instead of being thrown.
        std::filesystem::copy(folder.toFileSystemPath(), backup.toFileSystemPath(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks,
                              error);
        if (error) {
            // A partial copy left here would make the exists() test above refuse a later run with
            // the same index.
            zebIO::cFile(backup).removeDirectory();
            fileKestrinParts::report(fileKestrinParts::INCOMPLETE_MESSAGE, cString(error.message()));
            return false;
        }
    } else {
        // The rename works on a copy, so that folder still has its old path for the message.
        zebIO::cFile moved(folder);
        if (!moved.rename(backupName)) {
            fileKestrinParts::report(fileKestrinParts::INCOMPLETE_MESSAGE, cString(folder.getPath().toString()));
            return false;
        }
    }
    // Set only once the backup is complete. After a failure both members stay null, and
    // restoreBackup does not touch a LessonBackup folder that this run did not make.
    mBackupFolder = new zebIO::cFile(backup);
    mFormerFolderName = new cString(name);
    return true;
}

const cExitStatus* cFileKestrin::installLessonZip()
{
    using namespace fileKestrinParts;
    cKestrin* kestrin = cKestrin::getKestrin();
    const zebTypes::tPointer<zebIO::cZipFile> zip(new zebIO::cZipFile(*mArchive));
    if (!zip->isZipArchive())
        return cExitStatus::ZEB_EXIT_ERROR;
    // Early returns below hand this back, so run does not mistake a refused archive for a file
    // that is no zip.
    const cExitStatus* status = cExitStatus::ZEB_EXIT_CANCEL;
    // Before a question is asked or a folder is touched.
    {
        // Null when the location is not allowed. The check then skips the disk space, and the
        // refusal comes further down, where mLessonsFolder is set.
        const zebTypes::tPointer<zebIO::cUNCPath> lessons(kestrin != nullptr ? kestrin->getLessonInstallationLocation()
                                                                              : nullptr);
        cString detail;
        if (const int refusal = checkArchive(zip.get(), lessons.get(), detail); refusal != 0) {
            if (detail.isEmpty())
                report(refusal);
            else
                report(refusal, detail);
            finishProgress();
            return status;
        }
    }
    zebIO::cZipEntry* entry = zip->findEntry(zebCore::cStringBase("manifest.xml"), zebIO::cPath());
    zebTypes::tPointer<zebXML::cDOMDocument> document;
    // The size is the one the archive declares, so it is tested before a buffer of that size is
    // made. A larger descriptor leaves document null and ends as "not a lesson".
    if (entry != nullptr && entry->getUncompressedSize() <= MAX_PACKAGE_DESCRIPTOR_SIZE) {
        // Read whole before it is parsed: a descriptor whose bytes fail their check is none.
        zebTypes::tPointer<zebIO::cInputStream> stream(zip->getInputStream(entry));
        std::vector<unsigned char> bytes(static_cast<std::size_t>(entry->getUncompressedSize()));
        std::size_t filled = 0;
        // One read may bring fewer bytes than asked for, so reading goes on until the buffer is
        // full or a read brings nothing.
        while (stream && filled < bytes.size()) {
            const int count = stream->read(bytes.data() + filled, static_cast<int>(bytes.size() - filled));
            if (count <= 0)
                break;
            filled += static_cast<std::size_t>(count);
        }
        if (stream && filled == bytes.size() && !stream->hasFailed() && !bytes.empty()) {
            zebXML::cDOMParser parser(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
            document = parser.parse();
        }
        if (stream)
            stream->close();
    }
    const xercesc::DOMElement* root = zebXML::rootElement(document.get());
    zebTypes::tPointer<cLessonDescriptor> descriptor(root != nullptr ? cLessonDescriptor::readPackageDescriptor(root)
                                                                     : nullptr);
    if (!descriptor) {
        report(NOT_A_LESSON_MESSAGE, nameOf(*mArchive));
        finishProgress();
        return status;
    }
    // Must come before the lesson path is built, as that path decides which folder is moved and
    // written to.
    if (!descriptor->hasValidIdentifier()) {
        report(INVALID_IDENTIFIER_MESSAGE);
        finishProgress();
        return status;
    }
    // Kept as a member because restoreBackup needs it as the limit for removing empty parents.
    mLessonsFolder = kestrin != nullptr ? kestrin->getLessonInstallationLocation() : nullptr;
    if (!mLessonsFolder) {
        report(LOCATION_NOT_ALLOWED_MESSAGE);
        finishProgress();
        return status;
    }
    bool replace = true;
    // May put a question to the user and wait for the answer. Gives -2 when the installation is
    // refused or declined, -1 for a new lesson, else the position in the installed list; replace
    // turns false for an update of an installed lesson.
    const int index = kestrin->findInstallationIndex(descriptor.get(), replace);
    mBackupFolder = nullptr;
    if (index == -2) {
        finishProgress();
        return status;
    }
    const zebIO::cUNCPath lessonPath = *mLessonsFolder + descriptor->getLessonPath();
    const zebIO::cFile lessonFolder(lessonPath);
    // The folder can exist without the lesson being in the list (index -1); it is then moved away
    // like that of a replaced lesson.
    if (lessonFolder.exists()) {
        // An update is extracted over the installed folder, a full lesson into a fresh one.
        const bool update = index >= 0 && !replace;
        if (!backUp(lessonFolder, update)) {
            finishProgress();
            return status;
        }
    } else {
        mFolderIsNew = true;
    }
    // Set only after the backup has succeeded, since restoreBackup deletes this folder. Set
    // earlier, a failed backup would lead the roll-back to delete the installed lesson.
    mLessonFolder = new zebIO::cFile(lessonFolder);
    status = cExitStatus::ZEB_EXIT_SUCCESS;

    const zebTypes::tPointer<zebIO::cZipExtractor> extractor(new zebIO::cZipExtractor());
    // The present values are copied first because the signals connected below tell only of later
    // changes.
    getMaxValue()->set(extractor->getMaxValue()->get());
    getCurrentValue()->set(extractor->getCurrentValue()->get());
    getStatusString()->set(*extractor->getStatusString());
    extractor->maxValueChanged.connect([this](int value) { getMaxValue()->set(value); });
    extractor->currentValueChanged.connect([this](int value) { getCurrentValue()->set(value); });
    extractor->statusStringChanged.connect([this](const cString& text) { getStatusString()->set(text); });
    extractor->setStopFlag(getStopFlag());
    extractor->setZipFile(zip.get());
    extractor->setTargetFolder(new zebIO::cUNCPath(lessonPath));
    extractor->getConfineToTargetFolder()->set(true);
    // The files of a cancelled extraction are left to restoreBackup, which removes the folder and
    // brings back the backup.
    extractor->getDeleteOnCancel()->set(false);
    // checkArchive went by the declared sizes; the extractor gets the same limit for its own work.
    extractor->setMaxTotalSize(MAX_LESSON_SIZE);
    extractor->run();
    if (extractor->getExitStatus() != cExitStatus::ZEB_EXIT_SUCCESS) {
        // Without a problem text the extraction ends in silence, with no error shown.
        if (!extractor->getProblem().isEmpty())
            report(INCOMPLETE_MESSAGE, extractor->getProblem());
        finishProgress();
        return cExitStatus::ZEB_EXIT_CANCEL;
    }
    // The descriptor has already been read into memory. The result is not looked at, so a manifest
    // that stays behind does not fail the installation.
    zebIO::cFile(lessonPath + zebCore::cStringBase("manifest.xml")).remove();

    // The start page must be a file of the lesson's own folder.
    const zebIO::cURI* url = descriptor->getURL();
    const cString scheme = url != nullptr ? url->getScheme() : cString("");
    bool startPageFound = false;
    // A descriptor without a URL, or with a scheme such as "http", leaves startPageFound false.
    if (url != nullptr && (scheme.isEmpty() || scheme.equalsIgnoreCase(cString("file")))) {
        zebIO::cPath relative = url->getPath();
        const zebIO::cUNCPath page = lessonPath + zebCore::cStringBase(relative.toString());
        const zebIO::cFile pageFile(page);
        startPageFound = !relative.isAbsolute() && lessonPath.isAncestorOf(page) && pageFile.exists() &&
                         !pageFile.isDirectory();
    }
    // The files are already written by now; the cancel status leaves them to the roll-back.
    if (!startPageFound) {
        report(NOT_A_LESSON_MESSAGE, nameOf(*mArchive));
        finishProgress();
        return cExitStatus::ZEB_EXIT_CANCEL;
    }
    // Set last, so getInstalledDescriptor stays null after a failure. mInstalledIndex keeps its -1
    // for a lesson that was not in the list.
    mInstalledDescriptor = descriptor.get();
    if (index >= 0)
        mInstalledIndex = index;
    finishProgress();
    return status;
}

// Writes no lesson files: it reads the descriptor, settles the index and moves a replaced lesson's
// folder away. mLessonFolder therefore stays null, and a roll-back only renames the backup.
const cExitStatus* cFileKestrin::installLessonDescriptor()
{
    using namespace fileKestrinParts;
    cKestrin* kestrin = cKestrin::getKestrin();
    zebTypes::tPointer<zebXML::cDOMDocument> document;
    if (static_cast<std::uint64_t>(mArchive->getSize()) <= MAX_PACKAGE_DESCRIPTOR_SIZE) {
        // Read whole first (it is small), so that a read that fails is no document.
        std::ifstream in(mArchive->toFileSystemPath(), std::ios::binary);
        // The parentheses round the first iterator keep this line from being read as a function
        // declaration. A file that cannot be opened gives no bytes and so no document.
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in.bad() && !bytes.empty()) {
            zebXML::cDOMParser parser(bytes.data(), static_cast<int>(bytes.size()));
            document = parser.parse();
        }
    }
    const xercesc::DOMElement* root = zebXML::rootElement(document.get());
    zebTypes::tPointer<cLessonDescriptor> descriptor(root != nullptr ? cLessonDescriptor::readPackageDescriptor(root)
                                                                     : nullptr);
    // Said once, by the run, for a file that is neither archive nor descriptor.
    if (!descriptor)
        return cExitStatus::ZEB_EXIT_ERROR;
    zebTypes::tPointer<cString> installing(zebCore::cNativeLocalization::getLocalizedString(INSTALLING_MESSAGE));
    getStatusString()->set(*installing + " " +
                           (descriptor->getName() != nullptr ? cString(*descriptor->getName()) : cString("")));
    if (!descriptor->hasValidIdentifier()) {
        report(INVALID_IDENTIFIER_MESSAGE);
        return cExitStatus::ZEB_EXIT_ERROR;
    }
    bool replace = true;
    // Without a cKestrin there is no list to install into, which counts as a refusal.
    const int index = kestrin != nullptr ? kestrin->findInstallationIndex(descriptor.get(), replace) : -2;
    if (index == -2)
        return cExitStatus::ZEB_EXIT_CANCEL;
    if (index >= 0) {
        // The replaced lesson's folder is kept until the batch has succeeded.
        mLessonsFolder = kestrin->getLessonInstallationLocation();
        zebTypes::tPointer<zebIO::cUNCPath> manifest(kestrin->getLessonsManifestLocation());
        if (manifest) {
            // The path comes from the entry in the installed list, not from the new descriptor.
            const zebIO::cFile installed(*manifest + kestrin->getInstalledLessons()->get(index)->getLessonPath());
            // Moved, never copied, whatever replace says, because nothing is extracted over the
            // old folder on this route.
            if (installed.isDirectory() && !backUp(installed, false))
                return cExitStatus::ZEB_EXIT_CANCEL;
        }
    }
    mInstalledDescriptor = descriptor.get();
    if (index >= 0)
        mInstalledIndex = index;
    finishProgress();
    return cExitStatus::ZEB_EXIT_SUCCESS;
}

void cFileKestrin::removeBackup()
{
    if (mBackupFolder)
        mBackupFolder->removeDirectory();
}

void cFileKestrin::restoreBackup()
{
    if (mLessonFolder) {
        // Must come before the rename below: the backup's former name is the name of this folder
        // and has to be free.
        mLessonFolder->removeDirectory();
        // The walk upwards stays below the lessons folder and ends at the first parent that cannot
        // be removed, such as one that still holds another lesson.
        if (mFolderIsNew && mLessonsFolder)
            cKestrin::removeEmptyParents(mLessonFolder->getPath(), *mLessonsFolder);
    }
    // backUp sets both together; without them no folder was set aside and there is nothing to
    // bring back.
    if (mBackupFolder && mFormerFolderName) {
        mBackupFolder->rename(*mFormerFolderName);
        mBackupFolder = nullptr;
    }
}

} // namespace Kestrin

ZEB_DEFINE_CLASS(Kestrin::cFileKestrin, ZEB_NO_FACTORY, zebCore::cRunnable, zebCore::cProgress)
