#include "Kestrin/framework/IO/cZipExtractor.h"

#include <algorithm>
#include <climits>
#include <set>

#include "Core/Application/cExitStatus.h"
#include "Core/Application/cNativeApplication.h"
#include "Core/Collections/cArrayList.h"
#include "Core/Text/cNativeLocalization.h"
#include "IO/Files/cFile.h"
#include "IO/Files/cOpenMode.h"
#include "IO/Streams/cFileOutputStream.h"
#include "IO/Streams/cInputStream.h"
#include "IO/Zip/cZipEntry.h"
#include "IO/Zip/cZipFile.h"

namespace zebIO {

namespace zipExtractorParts {

// The status text of an entry being written.
constexpr int EXTRACTING_MESSAGE = 682;

} // namespace zipExtractorParts

cZipExtractor::cZipExtractor()
    : mConfineToTargetFolder(new zebCore::cBoolean(true))
    , mDeleteOnCancel(new zebCore::cBoolean(true))
{
    getCancelable()->set(true);
}

cZipExtractor::~cZipExtractor() = default;

void cZipExtractor::setZipFile(cZipFile* zipFile)
{
    if (zipFile != mZipFile.get())
        mZipFile = zipFile;
    computeProgressRange();
}

void cZipExtractor::setTargetFolder(cUNCPath* folder)
{
    if (folder != mTargetFolder.get())
        mTargetFolder = folder;
}

bool cZipExtractor::setConfineToTargetFolder(zebCore::cBoolean* confine)
{
    if (confine == nullptr)
        return false;
    mConfineToTargetFolder = confine;
    return true;
}

void cZipExtractor::setDeleteOnCancel(zebCore::cBoolean* deleteOnCancel)
{
    if (deleteOnCancel != nullptr)
        mDeleteOnCancel = deleteOnCancel;
}

void cZipExtractor::computeProgressRange()
{
    if (!mZipFile)
        return;
    zebCore::cArrayList<cZipEntry*>* entries = mZipFile->getEntries();
    std::int64_t unit = INT64_MAX;
    std::uint64_t total = 0;
    if (entries != nullptr) {
        for (int i = 0; i < entries->size(); ++i) {
            const std::uint64_t size = entries->get(i)->getUncompressedSize();
            if (size > 0) {
                unit = std::min<std::int64_t>(unit, static_cast<std::int64_t>(std::min<std::uint64_t>(size, INT64_MAX)));
                total += size;
            }
        }
    }
    // The steps must fit a progress value: a larger step when they would not.
    if (unit != INT64_MAX && total / static_cast<std::uint64_t>(unit) > static_cast<std::uint64_t>(INT_MAX))
        unit = static_cast<std::int64_t>(total / static_cast<std::uint64_t>(INT_MAX) + 1);
    mProgressUnit = unit;
    std::int64_t sum = 0;
    if (entries != nullptr)
        for (int i = 0; i < entries->size(); ++i)
            sum += stepsOf(entries->get(i)->getUncompressedSize());
    getMaxValue()->set(static_cast<int>(std::min<std::int64_t>(sum, INT_MAX)));
    getCurrentValue()->set(0);
}

int cZipExtractor::stepsOf(std::uint64_t size) const
{
    if (size == 0 || mProgressUnit <= 0)
        return 0;
    return static_cast<int>(std::min<std::uint64_t>(size / static_cast<std::uint64_t>(mProgressUnit), INT_MAX));
}

void cZipExtractor::cancel()
{
    getStopFlag()->set(true);
}

bool cZipExtractor::isSafeEntryName(const zebCore::cStringBase& name)
{
    const std::string text = name.toStdString();
    if (text.empty() || text[0] == '/' || text[0] == '\\')
        return false;
    if (text.size() >= 2 && text[1] == ':' && std::isalpha(static_cast<unsigned char>(text[0])))
        return false;
    if (text.find('\0') != std::string::npos)
        return false;
    // A ".." component may climb out once resolved; none is needed by an honest archive.
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("/\\", start);
        if (end == std::string::npos)
            end = text.size();
        if (text.compare(start, end - start, "..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}

zebCore::cString cZipExtractor::unreadableEntryProblem(const zebCore::cStringBase& name)
{
    return zebCore::cString("cannot read the entry ") + name;
}

void cZipExtractor::fail(const zebCore::cString& problem)
{
    if (!mFailed)
        mProblem = problem;
    mFailed = true;
    getStopFlag()->set(true);
}

bool cZipExtractor::extractEntry(cZipEntry* entry, const cUNCPath& destination, std::vector<unsigned char>& buffer)
{
    const std::uint64_t declared = entry->getUncompressedSize();
    cFile file(destination);
    if (!file.create(true)) {
        fail(zebCore::cString("cannot create ") + zebCore::cString(destination.toString()));
        return false;
    }
    zebTypes::tPointer<cInputStream> input(mZipFile->getInputStream(entry));
    if (!input) {
        fail(unreadableEntryProblem(entry->getName()));
        return false;
    }
    zebTypes::tPointer<cFileOutputStream> output(new cFileOutputStream(file, cOpenMode::TRUNCATE));
    std::uint64_t copied = 0;
    bool good = !output->hasFailed();
    while (good) {
        const int count = input->read(buffer.data(), static_cast<int>(buffer.size()));
        if (count < 0) {
            good = !input->hasFailed();
            break;
        }
        copied += static_cast<std::uint64_t>(count);
        if (mWrittenTotal + copied > mMaxTotalSize) {
            output->abandon();
            input->close();
            fail(zebCore::cString("the archive's files are larger than ") + zebCore::cString(static_cast<long long>(mMaxTotalSize)) +
                 " bytes");
            return false;
        }
        // More than the entry declared: its size lies.
        if (copied > declared || output->write(buffer.data(), count) != count) {
            good = false;
            break;
        }
    }
    input->close();
    if (!good || copied != declared) {
        output->abandon();
        fail(zebCore::cString("the entry ") + entry->getName() + " is damaged or its size is wrong");
        return false;
    }
    output->close();
    if (output->hasFailed()) {
        fail(zebCore::cString("cannot write ") + zebCore::cString(destination.toString()));
        return false;
    }
    mWrittenTotal += copied;
    return true;
}

void cZipExtractor::run()
{
    using zebCore::cExitStatus;
    if (!mZipFile) {
        setExitStatus(cExitStatus::ZEB_EXIT_ERROR);
        return;
    }
    mFailed = false;
    mProblem = zebCore::cString("");
    mWrittenTotal = 0;
    if (!mTargetFolder) {
        zebCore::cNativeApplication* native = zebCore::cNativeApplication::getInstance();
        cUNCPath folder(native != nullptr ? native->getWorkingDirectory() : zebCore::cString(""));
        cPath path = folder.getPath();
        path.setDirectory(true);
        mTargetFolder = new cUNCPath(path);
    }
    const cUNCPath target(*mTargetFolder);
    const bool confine = mConfineToTargetFolder->get();
    std::vector<unsigned char> buffer(CHUNK_SIZE);
    std::vector<cWritten> written;
    std::set<std::string> destinations;
    zebCore::cArrayList<cZipEntry*>* entries = mZipFile->getEntries();
    const int count = entries != nullptr ? entries->size() : 0;
    bool stopped = false;
    for (int i = 0; i < count; ++i) {
        if (getStopFlag()->get()) {
            stopped = true;
            break;
        }
        cZipEntry* entry = entries->get(i);
        if (entry == nullptr || entry->isDirectory())
            continue;
        const zebCore::cString filename = entry->getFilename();
        zebTypes::tPointer<zebCore::cString> extracting(
            zebCore::cNativeLocalization::getLocalizedString(zipExtractorParts::EXTRACTING_MESSAGE));
        getStatusString()->set(*extracting + " " + filename + "...");
        const cUNCPath destination = target + entry->getFolderPath() + zebCore::cStringBase(filename);
        if (confine) {
            const bool unique = destinations.insert(destination.getPath().toString().toStdString()).second;
            if (!isSafeEntryName(entry->getName()) || !target.isAncestorOf(destination)) {
                fail(zebCore::cString("the entry ") + entry->getName() + " lies outside the folder");
                continue;
            }
            if (!unique) {
                fail(zebCore::cString("the archive names ") + entry->getName() + " twice");
                continue;
            }
        }
        if (entry->getUncompressedSize() > mMaxEntrySize) {
            fail(zebCore::cString("the entry ") + entry->getName() + " is too large");
            continue;
        }
        if (!extractEntry(entry, destination, buffer)) {
            // A file begun and abandoned is removed with the others on clean-up.
            written.push_back({destination, filename, 0});
            continue;
        }
        written.push_back({destination, filename, entry->getUncompressedSize()});
        getCurrentValue()->set(getCurrentValue()->get() + stepsOf(entry->getUncompressedSize()));
    }
    if (!stopped && getStopFlag()->get() && mFailed)
        stopped = true;
    if (stopped) {
        if (mDeleteOnCancel->get()) {
            for (auto it = written.rbegin(); it != written.rend(); ++it) {
                zebTypes::tPointer<zebCore::cString> deleting(zebCore::cNativeLocalization::reportMissingLocalization("Deleting "));
                getStatusString()->set(*deleting + it->name + "...");
                cFile file(it->path);
                if (file.exists())
                    file.remove();
                getCurrentValue()->set(getCurrentValue()->get() - stepsOf(it->size));
            }
        }
        setExitStatus(mFailed ? cExitStatus::ZEB_EXIT_ERROR : cExitStatus::ZEB_EXIT_CANCEL);
        return;
    }
    setExitStatus(cExitStatus::ZEB_EXIT_SUCCESS);
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cZipExtractor, ZEB_FACTORY(zebIO::cZipExtractor), zebCore::cRunnable, zebCore::cProgress)
