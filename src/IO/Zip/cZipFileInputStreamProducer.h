#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Threads/cMutex.h"
#include "Crypto/cEncryptionKey.h"
#include "IO/Locations/cPath.h"
#include "IO/Producers/cInputStreamProducer.h"

namespace zebIO {

class cZipFile;
class cZipEntry;

// Opens the entries of a zip archive. A relative location names an entry relative to the
// producer's folder inside the archive (the top level unless made for a folder), matched by
// file name and folder ignoring case; an absolute "file" location names an entry when it lies
// below the archive's own path. Encrypted entries are read with the key given to the open call,
// else with the producer's "encryption key".
class cZipFileInputStreamProducer : public cInputStreamProducer, public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cZipFileInputStreamProducer)
    static const zebCore::cProperty* ENCRYPTION_KEY_PROPERTY;

    cZipFileInputStreamProducer();
    explicit cZipFileInputStreamProducer(cZipFile* archive, const cPath& folder = cPath());

    cZipFile* getZipFile() const { return mArchive.get(); }
    const cPath& getFolder() const { return mFolder; }
    // The key (retained; partial keys too): their effective bytes are asked for at each open.
    zebCrypto::cEncryptionKey* getEncryptionKey() const;
    void setEncryptionKey(zebCrypto::cEncryptionKey* key);

    // The entry a location names; null when none.
    cZipEntry* findEntry(const cURI& location) const;

    bool exists(const cURI& location) override;
    cInputStream* openInputStream(const cURI& location) override;
    cInputStream* openInputStream(const cURI& location, const zebCrypto::cEncryptionKey* key) override;
    // A producer for a folder inside the archive; for other locations, the factory's choice.
    cInputStreamProducer* getProducer(const cURI& location) override;
    std::shared_ptr<cRandomAccessSource> openRandomAccess(const cURI& location,
                                                          const zebCrypto::cEncryptionKey* key) override;

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    const zebCore::cObject* getConstPropertyValue(const zebCore::cProperty* property) const override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    // The path inside the archive a location names; false when it names none.
    bool resolve(const cURI& location, cPath& inside) const;

    zebTypes::tPointer<cZipFile> mArchive;
    cPath mFolder;
    mutable zebCore::cMutex mKeyLock;
    zebTypes::tPointer<zebCrypto::cEncryptionKey> mKey;
};

} // namespace zebIO
