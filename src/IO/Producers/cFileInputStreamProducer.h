#pragma once

#include "Core/Events/cEventProducer.h"
#include "IO/Locations/cUNCPath.h"
#include "IO/Producers/cInputStreamProducer.h"

namespace zebIO {

// Opens files of the local file system: a relative location is taken relative to the
// producer's folder (PATH_PROPERTY, "path"), an absolute "file" location as it is.
class cFileInputStreamProducer : public cInputStreamProducer, public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cFileInputStreamProducer)
    static const zebCore::cProperty* PATH_PROPERTY;

    cFileInputStreamProducer();
    explicit cFileInputStreamProducer(const cUNCPath& folder);
    explicit cFileInputStreamProducer(const cPath& folder);

    const cUNCPath& getPath() const { return mFolder; }
    void setPath(const cUNCPath& folder);

    // The file a location names; empty when it names none (another scheme or host).
    std::string resolve(const cURI& location) const;

    bool exists(const cURI& location) override;
    // Null for another scheme than "file", for a host other than this computer, for a folder
    // and for a file that does not open.
    cInputStream* openInputStream(const cURI& location) override;
    // A producer for the folder a location names (or that holds the file it names), or for the
    // entries of a ".zip" archive on the way.
    cInputStreamProducer* getProducer(const cURI& location) override;
    std::shared_ptr<cRandomAccessSource> openRandomAccess(const cURI& location,
                                                          const zebCrypto::cEncryptionKey* key) override;
    // The file's path with its links resolved ("file:" before it).
    zebCore::cString getLocationKey(const cURI& location) override;

    const zebCore::cObject* getConstPropertyValue(const zebCore::cProperty* property) const override;
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    cUNCPath mFolder;
};

} // namespace zebIO
