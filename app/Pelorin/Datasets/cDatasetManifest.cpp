/*
 * Reads dataset manifests, XML lists of files with their sizes, and works out from them which
 * files of a dataset folder are absent or of another length. One manifest lies in the dataset's
 * folder; the other comes from the server or a mounted volume and is kept as bytes in memory. Both
 * are parsed into infos whose output paths lie in that same folder, so either can be compared with
 * what is installed. The load methods must run before the getters have anything to report, and the
 * lists of files to fetch are cached until they are reset. The override flag and the volume
 * folders are shared by the whole process.
 */
#include "Pelorin/Datasets/cDatasetManifest.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <mutex>

#include <xercesc/dom/DOMElement.hpp>

#include "Core/Application/cSystem.h"
#include "IO/Files/cFileIterator.h"
#include "IO/Files/cOpenMode.h"
#include "IO/Locations/cSystemLocation.h"
#include "IO/Streams/cFileInputStream.h"
#include "IO/Streams/cFileOutputStream.h"
#include "Networking/Downloads/cDownloadManager.h"
#include "Networking/Downloads/cDownloadState.h"
#include "Pelorin/Datasets/cDeploymentPreferences.h"
#include "XML/Crypto/cSignature.h"
#include "XML/DOM/XMLElementReading.h"
#include "XML/DOM/XMLUtilities.h"
#include "XML/DOM/cDOMParser.h"

namespace Pelorin {

namespace manifestFiles {

// Manifests are a few hundred bytes per file they list; anything far beyond is refused.
constexpr long long MAXIMUM_MANIFEST_BYTES = 256LL << 20;

// Process-wide switch: while it is true, local manifests count as complete, their file lists are
// withheld and no manifest is downloaded. It is atomic because it is read and written without a
// lock.
std::atomic<bool> overrideManifests{false};

// The folders under which volumes are mounted. A null list means none were set and the defaults
// for the current user apply; an empty list means no volume is searched. The list is read and
// replaced only under the lock.
struct cVolumeFolders
{
    std::mutex lock;
    zebTypes::tPointer<zebCore::cArrayList<zebIO::cUNCPath*>> folders;
};

cVolumeFolders& volumeFolders()
{
    // Built on the first call, which the language guards against concurrent callers, so it doesn't
    // depend on the order in which other static objects are constructed.
    static cVolumeFolders folders;
    return folders;
}

// The whole file, or nothing when it cannot be read to its end.
cDatasetManifest::tBytes readBytes(const zebIO::cFile& file)
{
    // An empty file passes this check and gives an empty, non-null result, which the parser step
    // then turns away for its zero count.
    if (!file.exists() || file.isDirectory())
        return nullptr;
    zebTypes::tPointer<zebIO::cFileInputStream> stream(new zebIO::cFileInputStream(file));
    if (!stream->isOpen())
        return nullptr;
    auto bytes = std::make_shared<std::vector<unsigned char>>();
    unsigned char buffer[65536];
    for (;;) {
        const int count = stream->read(buffer, static_cast<int>(sizeof(buffer)));
        // A negative count ends the loop both at the end of the file and on a read error; only
        // hasFailed below tells the two apart.
        if (count < 0)
            break;
        bytes->insert(bytes->end(), buffer, buffer + count);
        // Checked after each block, so a file that is too large is dropped once it is at most one
        // 65536-byte buffer past the limit, not after it has been read whole.
        if (static_cast<long long>(bytes->size()) > MAXIMUM_MANIFEST_BYTES) {
            stream->close();
            return nullptr;
        }
    }
    const bool failed = stream->hasFailed();
    stream->close();
    if (failed)
        return nullptr;
    return bytes;
}

// A parse that tells nobody: a broken manifest is a result, not an error to show.
zebXML::cDOMDocument* parseQuietly(const unsigned char* bytes, const std::size_t& count)
{
    // The limit of 268435456 bytes also keeps the count within an int, which the parser's
    // constructor takes.
    if (bytes == nullptr || count == 0 || count > static_cast<std::size_t>(MAXIMUM_MANIFEST_BYTES))
        return nullptr;
    zebTypes::tPointer<zebXML::cDOMParser> parser(
        new zebXML::cDOMParser(reinterpret_cast<const char*>(bytes), static_cast<int>(count)));
    // Must happen before parse, which is where errors would be raised. Only this parser loses the
    // listener.
    if (zebCore::cErrorListener* listener = zebCore::cErrorProducer::getDefaultErrorListener())
        parser->removeErrorListener(listener);
    return parser->parse();
}

// Whether the path climbs out or names a folder: a leading "/", a backslash, a ".." component, or
// a last component that is empty or ".".
bool leavesFolder(const std::string& text)
{
    if (text.empty() || text.front() == '/' || text.find('\\') != std::string::npos)
        return true;
    // Walks the components between slashes. "a/../b" gives "a" and then "..", so it is refused;
    // "a/b.txt" passes; "a/" ends in an empty component and is refused. An empty or "." component
    // in the middle, as in "a//b" or "a/./b", is let through because it stays inside the folder.
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('/', start);
        const std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part == "..")
            return true;
        if (end == std::string::npos)
            return part.empty() || part == ".";
        start = end + 1;
    }
}

// The identifier becomes one folder name on disk and one segment of the server address, so it has
// to be a single component: "a.b" passes, while "..", "a/b" and an empty or null one don't.
bool isUsableIdentifier(const zebCore::cString* identifier)
{
    if (identifier == nullptr || identifier->isEmpty())
        return false;
    const std::string text = identifier->toStdString();
    return text != "." && text != ".." && text.find('/') == std::string::npos && text.find('\\') == std::string::npos;
}

} // namespace manifestFiles

bool cDatasetManifest::isContainedPath(const zebCore::cString& url)
{
    const std::string text = url.toStdString();
    const std::size_t slash = text.find('/');
    if (text.substr(0, slash).find(':') != std::string::npos)
        return false;
    // The local path takes the url as written. The request asks for its path up to a "?" or "#",
    // whose escapes a server decodes ("%2E%2E%2F" is "../" to it): decoded for this check
    // only, that must stay inside as well.
    const std::string requested = text.substr(0, text.find_first_of("?#"));
    // Three forms must stay inside: the text as written, the text decoded, and the requested part
    // decoded. "%2E%2E/x" is caught by the second, as it decodes to "../x". "a/..?x" is caught
    // only by the third: its last component is "..?x" until the query is cut off, then "..".
    return !manifestFiles::leavesFolder(text) && !manifestFiles::leavesFolder(zebIO::cURI::decodeBytes(text)) &&
           !manifestFiles::leavesFolder(zebIO::cURI::decodeBytes(requested));
}

// --- cDatasetInfo ---

cDatasetManifest::cDatasetInfo::cDatasetInfo(tFiles* files, std::vector<long long> sizes, const zebCore::cString& name,
                                             const long long& totalSize, const bool& damaged)
    : mFiles(files)
    , mSizes(std::move(sizes))
    , mName(name)
    , mTotalSize(totalSize)
    , mDamaged(damaged)
{
}

cDatasetManifest::cDatasetInfo::~cDatasetInfo() = default;

// Compares the listed files with the disk on the first call and keeps the answer, with the byte
// count, for later calls. Files that arrive afterwards aren't noticed until reset is called.
// Returns null only when there is no file list at all.
cDatasetManifest::tFiles* cDatasetManifest::cDatasetInfo::getFilesToDownload()
{
    if (mFilesToDownload)
        return mFilesToDownload.get();
    if (!mFiles)
        return nullptr;
    mFilesToDownload = new tFiles();
    mBytesToDownload = 0;
    const int count = mFiles->size();
    for (int i = 0; i < count; ++i) {
        zebNetworking::cDownloadableFile* file = mFiles->get(i);
        // mSizes runs parallel to mFiles and holds the sizes at full width; a file without an
        // entry there is treated as declared without a size.
        const long long declared = i < static_cast<int>(mSizes.size()) ? mSizes[i] : 0;
        const zebIO::cFile* output = file->getOutputFile();
        // The size first: most files are present. A file declared without a size (0) is present
        // once it is there at all: its download takes whatever length comes, so any is its own.
        if (output != nullptr && (declared > 0 ? output->getSize() == declared : output->exists())
            && !output->isDirectory())
            continue;
        // What a partial download already holds is subtracted: 1000 bytes declared with 400
        // present adds 600. With 1200 present the remainder is -200 and adds 0, but the file is
        // still listed.
        long long remainder = declared;
        const zebIO::cFile* partial = file->getTemporaryFile();
        if (partial != nullptr && partial->exists())
            remainder -= partial->getSize();
        // A partial file longer than declared is fetched again; it never cancels another file.
        mBytesToDownload += std::max(0LL, remainder);
        mFilesToDownload->add(file);
    }
    return mFilesToDownload.get();
}

long long cDatasetManifest::cDatasetInfo::getBytesToDownload()
{
    // Called for its side effect: it fills mBytesToDownload if the comparison hasn't been made
    // yet.
    getFilesToDownload();
    return mBytesToDownload;
}

bool cDatasetManifest::cDatasetInfo::isComplete()
{
    // A damaged manifest has an empty file list, so nothing would be left to fetch; the damaged
    // flag is what keeps it from passing as complete.
    const tFiles* files = getFilesToDownload();
    return !mDamaged && files != nullptr && files->size() == 0;
}

void cDatasetManifest::cDatasetInfo::reset()
{
    // The null list is the mark that makes the next getFilesToDownload compare with the disk
    // again.
    mFilesToDownload = nullptr;
    mBytesToDownload = 0;
}

// --- cDatasetManifest ---

cDatasetManifest::cDatasetManifest(zebImaging::cNetworkDatasetReference* reference)
    : mReference(reference)
{
    // Without a reference, or with an unusable identifier, mManifestFile stays null. Parsing then
    // gives damaged infos, and downloading or installing a manifest returns false.
    if (!reference)
        return;
    const zebCore::cString* identifier = reference->getIdentifier();
    // An identifier that could name a folder elsewhere gives no dataset folder.
    if (!manifestFiles::isUsableIdentifier(identifier))
        return;
    // The folder is chosen once, here. The local manifest is always called manifest.xml, even when
    // the reference gives the remote one another name.
    if (zebTypes::tPointer<zebIO::cUNCPath> folder = createDatasetFolder(*identifier))
        mManifestFile = new zebIO::cFile(*folder + zebCore::cStringBase("manifest.xml"));
    zebCore::cString remoteName("manifest.xml");
    if (const zebCore::cString* name = reference->getManifest(); name != nullptr && !name->isEmpty())
        remoteName = *name;
    // The reference's own base address goes before the deployment's server. For the identifier
    // "abc" the address is the base with "v2/abc/manifest.xml". With neither base the reference's
    // URI is left as it was.
    zebTypes::tPointer<zebIO::cURI> base(reference->getBaseURI());
    if (!base)
        base = cDeploymentPreferences::createServerBaseURI();
    if (base)
        reference->setURI(new zebIO::cURI(*base, zebCore::cString("v2/") + *identifier + "/" + remoteName));
}

cDatasetManifest::~cDatasetManifest() = default;

// Picks an existing folder in the user's data first, then one in the installation, and otherwise
// the user's folder, which may not exist yet. The caller gets a new path, or null when no folder
// exists and there is no user location. The identifier must already have passed
// isUsableIdentifier, as it isn't checked here.
zebIO::cUNCPath* cDatasetManifest::createDatasetFolder(const zebCore::cStringBase& identifier)
{
    using zebIO::cSystemLocationType;
    zebTypes::tPointer<zebIO::cUNCPath> user(
        zebIO::cSystemLocation::getPath(cSystemLocationType::USER_APPLICATION_SPECIFIC_DATA_DIRECTORY.get()));
    zebTypes::tPointer<zebIO::cUNCPath> installation(
        zebIO::cSystemLocation::getPath(cSystemLocationType::APPLICATION_SPECIFIC_DATA_DIRECTORY.get()));
    const zebCore::cStringBase folderName = zebCore::cString(identifier) + "/";
    if (user && zebIO::cFile(*user + folderName).isDirectory())
        return new zebIO::cUNCPath(*user + folderName);
    if (installation && zebIO::cFile(*installation + folderName).isDirectory())
        return new zebIO::cUNCPath(*installation + folderName);
    // Where a dataset that is nowhere yet is put.
    if (user)
        return new zebIO::cUNCPath(*user + folderName);
    return nullptr;
}

void cDatasetManifest::loadLocalInfo()
{
    // Cleared first, so a manifest that has gone leaves no info behind. Null means there is no
    // manifest file; a file that exists but can't be read gives a damaged info instead.
    mLocalInfo = nullptr;
    if (mManifestFile && mManifestFile->exists())
        mLocalInfo = readManifest(mManifestFile.get());
}

// Parses the bytes kept by downloadManifest or useManifestFile. After downloadManifest this must
// be called separately, since that method leaves mRemoteInfo untouched.
void cDatasetManifest::loadRemoteInfo()
{
    mRemoteInfo = nullptr;
    if (mRemoteManifestFile && mRemoteBytes)
        mRemoteInfo = parse(mRemoteBytes->data(), mRemoteBytes->size());
}

cDatasetManifest::cDatasetInfo* cDatasetManifest::readManifest(const zebIO::cFile* file) const
{
    if (file == nullptr || !file->exists())
        return nullptr;
    const tBytes bytes = manifestFiles::readBytes(*file);
    // An existing but unreadable file goes through parse with no bytes, which yields a damaged
    // info, so callers can tell it from an absent one.
    if (!bytes)
        return parse(nullptr, 0);
    return parse(bytes->data(), bytes->size());
}

cDatasetManifest::cDatasetInfo* cDatasetManifest::readManifest(const unsigned char* bytes,
                                                               const std::size_t& count) const
{
    return parse(bytes, count);
}

// Turns manifest bytes into an info and never returns null: failure is an info with an empty list
// and the damaged flag. It serves local and remote manifests alike; sources are resolved against
// the reference's current URI, and outputs go into the folder of mManifestFile.
cDatasetManifest::cDatasetInfo* cDatasetManifest::parse(const unsigned char* bytes, const std::size_t& count) const
{
    auto* files = new tFiles();
    std::vector<long long> sizes;
    zebTypes::tPointer<zebXML::cDOMDocument> document(manifestFiles::parseQuietly(bytes, count));
    const xercesc::DOMElement* root = zebXML::rootElement(document.get());
    // Without a dataset folder nothing can be placed; the document counts as unreadable.
    if (root == nullptr || !mManifestFile)
        return new cDatasetInfo(files, std::move(sizes), zebCore::cString(), 0, true);

    const zebCore::cString name = zebXML::toString(root->getAttribute(u"name"));
    const zebIO::cUNCPath folder = mManifestFile->getPath().getParent(1);
    const zebIO::cURI* address = mReference ? mReference->getURI() : nullptr;
    long long total = 0;
    for (const xercesc::DOMNode* child = root->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        if (!zebXML::isElement(child, u"File"))
            continue;
        const auto* entry = static_cast<const xercesc::DOMElement*>(child);
        const zebCore::cString url = zebXML::toString(entry->getAttribute(u"url"));
        const long long size = zebCore::cString::toNumber<long long>(zebXML::toString(entry->getAttribute(u"size")), false);
        // An entry whose url leaves the folder is dropped from the file list, the sizes and the
        // total together, which keeps the two lists aligned.
        if (!isContainedPath(url))
            continue;
        auto* source = address != nullptr ? new zebIO::cURI(*address, url) : new zebIO::cURI(url);
        auto* file = new zebNetworking::cDownloadableFile(source);
        // The transfer's size is an int: larger files are announced as the largest it holds.
        file->setSize(new zebCore::cNumber<int>(static_cast<int>(std::clamp(size, 0LL, static_cast<long long>(INT_MAX)))));
        file->setOutputFile(new zebIO::cFile(folder + zebCore::cStringBase(url)));
        files->add(file);
        // The full size is kept beside the clamped one. A file of 3221225472 bytes is announced to
        // the transfer as 2147483647, but its presence is checked against 3221225472.
        sizes.push_back(size);
        total += size;
    }
    return new cDatasetInfo(files, std::move(sizes), name, total);
}

bool cDatasetManifest::isLocalComplete() const
{
    // With the override on, even a dataset with no local manifest loaded counts as complete.
    if (isOverrideManifests())
        return true;
    return mLocalInfo && mLocalInfo->isComplete();
}

bool cDatasetManifest::isRemoteComplete() const
{
    return mRemoteInfo && mRemoteInfo->isComplete();
}

zebCore::cString cDatasetManifest::getLocalName() const
{
    // The identifier stands in only while no info is loaded. A damaged info still answers for
    // itself, and parse gives it an empty name.
    if (mLocalInfo)
        return mLocalInfo->getName();
    const zebCore::cString* identifier = mReference ? mReference->getIdentifier() : nullptr;
    return identifier != nullptr ? *identifier : zebCore::cString();
}

zebCore::cString cDatasetManifest::getRemoteName() const
{
    if (mRemoteInfo)
        return mRemoteInfo->getName();
    const zebCore::cString* identifier = mReference ? mReference->getIdentifier() : nullptr;
    return identifier != nullptr ? *identifier : zebCore::cString();
}

long long cDatasetManifest::getLocalTotalSize() const
{
    // -1 means no info is loaded, which differs from the total of 0 that a damaged or empty
    // manifest gets.
    return mLocalInfo ? mLocalInfo->getTotalSize() : -1;
}

long long cDatasetManifest::getRemoteTotalSize() const
{
    return mRemoteInfo ? mRemoteInfo->getTotalSize() : -1;
}

cDatasetManifest::tFiles* cDatasetManifest::getLocalFiles() const
{
    // With the override on, the local manifest is treated as absent here, and in the two methods
    // below, although isLocalComplete says true.
    return mLocalInfo && !isOverrideManifests() ? mLocalInfo->getFiles() : nullptr;
}

cDatasetManifest::tFiles* cDatasetManifest::getLocalFilesToDownload() const
{
    return mLocalInfo && !isOverrideManifests() ? mLocalInfo->getFilesToDownload() : nullptr;
}

long long cDatasetManifest::getLocalBytesToDownload() const
{
    return mLocalInfo && !isOverrideManifests() ? mLocalInfo->getBytesToDownload() : -1;
}

cDatasetManifest::tFiles* cDatasetManifest::getRemoteFiles() const
{
    return mRemoteInfo ? mRemoteInfo->getFiles() : nullptr;
}

cDatasetManifest::tFiles* cDatasetManifest::getRemoteFilesToDownload() const
{
    return mRemoteInfo ? mRemoteInfo->getFilesToDownload() : nullptr;
}

long long cDatasetManifest::getRemoteBytesToDownload() const
{
    return mRemoteInfo ? mRemoteInfo->getBytesToDownload() : -1;
}

// Fetches the manifest into a temporary file, checks its signature and keeps its bytes. The remote
// file and bytes change only on success, so a failure leaves the earlier ones in place. False
// without an error set means no attempt was made, for lack of a reference, a folder or an address.
bool cDatasetManifest::downloadManifest(const int& connectTimeout)
{
    if (isOverrideManifests())
        return false;
    mError = nullptr;
    if (!mReference || !mManifestFile || mReference->getURI() == nullptr)
        return false;
    zebTypes::tPointer<zebIO::cFile> target(zebIO::cFile::createTemporaryFile());
    if (!target) {
        mError = cDatasetManifestError::DOWNLOAD_ERROR.get();
        return false;
    }
    zebTypes::tPointer<zebNetworking::cDownloadManager> manager(new zebNetworking::cDownloadManager(1));
    manager->setDownloadableFiles(new tFiles());
    zebTypes::tPointer<zebNetworking::cDownloadableFile> file(
        new zebNetworking::cDownloadableFile(new zebIO::cURI(*mReference->getURI())));
    file->setOutputFile(target.get());
    file->setConnectTimeout(connectTimeout);
    manager->getDownloadableFiles()->add(file.get());
    // Waits only if the transfer started. Whether it worked is read from the manager's state
    // below, so a start that fails ends in the error branch.
    if (manager->start(false))
        manager->waitForCompletion();

    // An empty file counts as a failed download even when the transfer finished.
    if (manager->getDownloadState() == zebNetworking::cDownloadState::FINISHED_STATE.get() && target->exists()
        && target->getSize() > 0) {
        // The bytes checked are the bytes kept: nothing reads the file by its name again.
        const tBytes bytes = manifestFiles::readBytes(*target);
        if (bytes && verifySignature(bytes->data(), bytes->size())) {
            mRemoteManifestFile = target.get();
            mRemoteBytes = bytes;
            return true;
        }
        target->remove();
        // Unreadable bytes are reported as a download error; only bytes that were read and then
        // refused count as a signature error.
        mError = bytes ? cDatasetManifestError::SIGNATURE_VALIDATION_ERROR.get()
                       : cDatasetManifestError::DOWNLOAD_ERROR.get();
        return false;
    }
    target->remove();
    // A host name that can't be resolved is the one failure reported as having no connection.
    mError = file->getDownloadError() == zebNetworking::cDownloadError::HOST_RESOLVE_ERROR.get()
                 ? cDatasetManifestError::DOWNLOAD_ERROR_NO_CONNECTION.get()
                 : cDatasetManifestError::DOWNLOAD_ERROR.get();
    return false;
}

bool cDatasetManifest::verifySignature(const zebIO::cFile* file)
{
    if (file == nullptr)
        return false;
    const tBytes bytes = manifestFiles::readBytes(*file);
    return bytes && verifySignature(bytes->data(), bytes->size());
}

// Two conditions must hold: the signature fits the document, and its certificate is the one in the
// deployment preferences. The first alone shows only that the document matches the certificate it
// carries. Unparsable bytes or a missing certificate on either side give false.
bool cDatasetManifest::verifySignature(const unsigned char* bytes, const std::size_t& count)
{
    zebTypes::tPointer<zebXML::cDOMDocument> document(manifestFiles::parseQuietly(bytes, count));
    if (!document)
        return false;
    zebTypes::tPointer<zebXML::cSignature> signature(new zebXML::cSignature());
    signature->load(document.get());
    if (!signature->verify())
        return false;
    const zebCore::cString* trusted = cDeploymentPreferences::getTrustedCertificate();
    zebTypes::tPointer<zebCore::cString> certificate(signature->getCertificate());
    if (trusted == nullptr || !certificate)
        return false;
    // The certificates are compared as text, and line breaks or indentation in the XML may differ
    // without changing the certificate.
    return zebXML::equalsIgnoringWhitespace(*trusted, *certificate);
}

bool cDatasetManifest::installRemoteManifest(const bool& useAdministratorRights)
{
    (void)useAdministratorRights;
    // Needs a remote manifest kept by downloadManifest or useManifestFile, and a dataset folder to
    // put it in.
    if (!mRemoteManifestFile || !mRemoteBytes || !mManifestFile)
        return false;
    if (!mManifestFile->makeParentDirectories())
        return false;
    // Written beside the old manifest and renamed over it: the folder always holds a whole one.
    zebTypes::tPointer<zebIO::cFileOutputStream> stream(
        new zebIO::cFileOutputStream(*mManifestFile, zebIO::cOpenMode::TRUNCATE.get()));
    const std::vector<unsigned char>& bytes = *mRemoteBytes;
    std::size_t written = 0;
    while (!stream->hasFailed() && written < bytes.size()) {
        // The stream takes an int count, so the bytes go out in pieces of at most 1 MiB: 2.5 MiB
        // is written as 1, 1 and 0.5.
        const int chunk = static_cast<int>(std::min<std::size_t>(bytes.size() - written, 1 << 20));
        if (stream->write(bytes.data() + written, chunk) != chunk)
            break;
        written += static_cast<std::size_t>(chunk);
    }
    if (stream->hasFailed() || written != bytes.size()) {
        // Gives up the new content before it can replace the old manifest.
        stream->abandon();
        return false;
    }
    stream->close();
    // Asked again after closing, because the last writes and the rename can still fail there.
    return !stream->hasFailed();
}

// Returns a new list that the caller owns and can walk without the lock: the folders that were
// set, or the defaults for the user's name.
zebCore::cArrayList<zebIO::cUNCPath*>* cDatasetManifest::createVolumeFolders()
{
    manifestFiles::cVolumeFolders& volumes = manifestFiles::volumeFolders();
    {
        std::lock_guard<std::mutex> guard(volumes.lock);
        if (volumes.folders) {
            auto* copy = new zebCore::cArrayList<zebIO::cUNCPath*>();
            for (int i = 0; i < volumes.folders->size(); ++i)
                copy->add(volumes.folders->get(i));
            return copy;
        }
    }
    auto* folders = new zebCore::cArrayList<zebIO::cUNCPath*>();
    const zebCore::cString user(zebCore::cSystem::getUserName());
    // The user name becomes a path component, so it has to pass the same test as an identifier.
    // Without a usable name the list is empty and no volume is searched.
    if (!user.isEmpty() && manifestFiles::isUsableIdentifier(&user)) {
        folders->add(new zebIO::cUNCPath(zebCore::cString("/media/") + user + "/"));
        folders->add(new zebIO::cUNCPath(zebCore::cString("/run/media/") + user + "/"));
    }
    return folders;
}

void cDatasetManifest::setVolumeFolders(zebCore::cArrayList<zebIO::cUNCPath*>* folders)
{
    manifestFiles::cVolumeFolders& volumes = manifestFiles::volumeFolders();
    std::lock_guard<std::mutex> guard(volumes.lock);
    // Passing null brings the defaults back.
    volumes.folders = folders;
}

// Looks one level below each volume folder, at <volume folder>/<volume>/<identifier>/manifest.xml.
// The first volume with a folder of that name decides the result, and later volumes aren't tried.
bool cDatasetManifest::findOnVolumes()
{
    if (!mReference || !manifestFiles::isUsableIdentifier(mReference->getIdentifier()))
        return false;
    const zebCore::cString folderName = *mReference->getIdentifier() + "/";
    zebTypes::tPointer<zebCore::cArrayList<zebIO::cUNCPath*>> volumes(createVolumeFolders());
    for (int v = 0; v < volumes->size(); ++v) {
        for (zebIO::cFileIterator entries(*volumes->get(v)); entries.isValid(); entries.next()) {
            const zebIO::cFile* entry = entries.current();
            if (entry == nullptr || !entry->isDirectory())
                continue;
            const zebIO::cUNCPath candidate = entry->getPath() + zebCore::cStringBase(folderName);
            if (!zebIO::cFile(candidate).isDirectory())
                continue;
            return useManifestFile(new zebIO::cFile(candidate + zebCore::cStringBase("manifest.xml")));
        }
    }
    return false;
}

bool cDatasetManifest::useManifestFile(zebIO::cFile* file)
{
    if (file == nullptr || !file->exists() || !mReference)
        return false;
    // Read before any member changes, so a file that can't be read leaves the previous remote
    // manifest and address in place.
    tBytes bytes = manifestFiles::readBytes(*file);
    if (!bytes)
        return false;
    // Must come before loadRemoteInfo: parse resolves each file's source against this URI, so the
    // files are then taken from beside this manifest and not from the server.
    mReference->setURI(new zebIO::cURI(file->toURI()));
    mRemoteManifestFile = file;
    mRemoteBytes = std::move(bytes);
    loadRemoteInfo();
    return true;
}

// Forgets both manifests but keeps the reference and the last error. As mManifestFile goes too,
// nothing can be loaded, downloaded or installed through this object afterwards.
void cDatasetManifest::clear()
{
    mManifestFile = nullptr;
    mLocalInfo = nullptr;
    mRemoteManifestFile = nullptr;
    mRemoteInfo = nullptr;
    mRemoteBytes = nullptr;
}

// Both infos look at the same folder, so files arriving for one change the answer of the other.
// Call this after files have been added or removed, before asking again what is complete.
void cDatasetManifest::resetFilesToDownload()
{
    if (mLocalInfo)
        mLocalInfo->reset();
    if (mRemoteInfo)
        mRemoteInfo->reset();
}

void cDatasetManifest::setOverrideManifests(const bool& override)
{
    manifestFiles::overrideManifests.store(override);
}

bool cDatasetManifest::isOverrideManifests()
{
    return manifestFiles::overrideManifests.load();
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cDatasetManifest, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_CLASS(Pelorin::cDatasetManifest::cDatasetInfo, ZEB_NO_FACTORY, zebCore::cObject)
