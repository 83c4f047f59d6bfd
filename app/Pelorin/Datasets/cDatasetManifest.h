#pragma once

#include <memory>
#include <vector>

#include "Core/Collections/cArrayList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Datasets/Data/cNetworkDatasetReference.h"
#include "IO/Files/cFile.h"
#include "IO/Locations/cUNCPath.h"
#include "Networking/Downloads/cDownloadableFile.h"
#include "Pelorin/Datasets/cDatasetManifestError.h"

namespace Pelorin {

// One dataset's manifests: the local copy in the dataset's folder ("manifest.xml") and the
// remote one, fetched from the dataset server and verified against the trusted signer, or
// taken from a dataset disk. Each is read into an info that lists the dataset's files and
// tells which of them are still missing from the folder.
//
// The remote manifest is kept as the bytes that were verified (or read from the disk), so the
// document that is read and installed is the one that was checked, whatever happens to the
// downloaded file meanwhile.
//
// Used on one thread at a time (the thread that loads the datasets); nothing here locks.
class cDatasetManifest : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cDatasetManifest)

    using tFiles = zebCore::cArrayList<zebNetworking::cDownloadableFile*>;
    using tBytes = std::shared_ptr<const std::vector<unsigned char>>;

    // What a manifest document says: its files in document order with their declared sizes,
    // its name, and, computed on the first question and kept until reset, which files are
    // still to be fetched.
    class cDatasetInfo : public virtual zebCore::cObject
    {
    public:
        ZEB_DECLARE_CLASS(cDatasetInfo)

        // sizes: the declared size of each file, in the files' order. A damaged info stands
        // for a document that could not be read: it lists nothing and is never complete.
        cDatasetInfo(tFiles* files, std::vector<long long> sizes, const zebCore::cString& name,
                     const long long& totalSize, const bool& damaged = false);
        ~cDatasetInfo() override;

        tFiles* getFiles() const { return mFiles.get(); }
        const zebCore::cString& getName() const { return mName; }
        long long getTotalSize() const { return mTotalSize; }
        bool isDamaged() const { return mDamaged; }
        const std::vector<long long>& getDeclaredSizes() const { return mSizes; }

        // The files whose output file is missing or of another size than declared, in order;
        // null without a files list.
        tFiles* getFilesToDownload();
        // What transfers still have to fetch: each listed file's declared size less its partial
        // ".download" file, never less than 0.
        long long getBytesToDownload();
        // True only when the document was read and no file is to be fetched.
        bool isComplete();
        void reset();

    private:
        zebTypes::tPointer<tFiles> mFiles;
        std::vector<long long> mSizes;
        zebCore::cString mName;
        long long mTotalSize;
        zebTypes::tPointer<tFiles> mFilesToDownload;
        long long mBytesToDownload = 0;
        bool mDamaged;
    };

    // Stores the reference, names the local manifest in the dataset folder and gives the
    // reference the remote manifest's address (none when no dataset server is named).
    explicit cDatasetManifest(zebImaging::cNetworkDatasetReference* reference);
    ~cDatasetManifest() override;

    zebImaging::cNetworkDatasetReference* getDatasetReference() const { return mReference.get(); }
    zebIO::cFile* getManifestFile() const { return mManifestFile.get(); }
    zebIO::cFile* getRemoteManifestFile() const { return mRemoteManifestFile.get(); }
    const cDatasetManifestError* getError() const { return mError.get(); }

    void loadLocalInfo();
    void loadRemoteInfo();
    // A new info of the file (parsed against the reference's address now), or null when the
    // file is null or missing.
    cDatasetInfo* readManifest(const zebIO::cFile* file) const;
    // The same from a document's bytes.
    cDatasetInfo* readManifest(const unsigned char* bytes, const std::size_t& count) const;

    bool isLocalComplete() const;
    bool isRemoteComplete() const;
    zebCore::cString getLocalName() const;
    zebCore::cString getRemoteName() const;
    long long getLocalTotalSize() const;
    long long getRemoteTotalSize() const;
    tFiles* getLocalFiles() const;
    tFiles* getLocalFilesToDownload() const;
    long long getLocalBytesToDownload() const;
    tFiles* getRemoteFiles() const;
    tFiles* getRemoteFilesToDownload() const;
    long long getRemoteBytesToDownload() const;

    // Fetches the remote manifest (connect time-out in milliseconds, 0: the transfer's own)
    // into a private temporary file and keeps it when its signature is accepted. False with the
    // override switch, without a dataset server, after clear, or with the last error set.
    bool downloadManifest(const int& connectTimeout);
    // Whether the document in the file carries a valid signature by the trusted signer.
    static bool verifySignature(const zebIO::cFile* file);
    static bool verifySignature(const unsigned char* bytes, const std::size_t& count);
    // Writes the remote manifest as the dataset folder's "manifest.xml", replacing the old one
    // in one step. Per-user folders need no administrator rights, so the flag asks for none.
    bool installRemoteManifest(const bool& useAdministratorRights);
    // Looks for a folder named after the dataset on the user's removable media.
    bool findOnVolumes();
    // Takes a manifest on a dataset disk as the remote one (not signature-checked): the files
    // it lists are then copied from beside it.
    bool useManifestFile(zebIO::cFile* file);
    void clear();
    void resetFilesToDownload();

    // The folder of this dataset: the user's data folder when the dataset is there or found in
    // no other, else the installation's. Null when neither can be resolved.
    static zebIO::cUNCPath* createDatasetFolder(const zebCore::cStringBase& identifier);
    // The folders searched for dataset disks: "/media/<user>/" and "/run/media/<user>/" (and
    // those that tests set instead).
    static zebCore::cArrayList<zebIO::cUNCPath*>* createVolumeFolders();
    static void setVolumeFolders(zebCore::cArrayList<zebIO::cUNCPath*>* folders);

    static void setOverrideManifests(const bool& override);
    static bool isOverrideManifests();

    // Whether a file entry's url names a file below the dataset folder, for its local path and
    // for its request alike: relative, without a scheme, a backslash or a ".." component, and
    // not ending in "/" or ".", written plainly or percent-escaped, in the whole url and in the
    // path it requests (up to a "?" or "#").
    static bool isContainedPath(const zebCore::cString& url);

private:
    cDatasetManifest(const cDatasetManifest&) = delete;
    cDatasetManifest& operator=(const cDatasetManifest&) = delete;

    cDatasetInfo* parse(const unsigned char* bytes, const std::size_t& count) const;

    zebTypes::tPointer<zebImaging::cNetworkDatasetReference> mReference;
    zebTypes::tPointer<zebIO::cFile> mManifestFile;
    zebTypes::tPointer<cDatasetInfo> mLocalInfo;
    zebTypes::tPointer<zebIO::cFile> mRemoteManifestFile;
    zebTypes::tPointer<cDatasetInfo> mRemoteInfo;
    zebTypes::tPointer<const cDatasetManifestError> mError;
    // The remote manifest's document, as verified or read from the disk.
    tBytes mRemoteBytes;
};

} // namespace Pelorin
