#pragma once

#include "IO/Producers/cInputStreamProducer.h"

namespace zebIO {

// Opens the files of the bundle's resources: "resource:///name" and relative names. Paths are
// normalised first, so no location reaches outside the resource folder.
class cResourceInputStreamProducer : public cInputStreamProducer
{
public:
    ZEB_DECLARE_CLASS(cResourceInputStreamProducer)

    cResourceInputStreamProducer();

    bool exists(const cURI& location) override;
    // A stream on the resource file; null when it cannot be opened.
    cInputStream* openInputStream(const cURI& location) override;
    std::shared_ptr<cRandomAccessSource> openRandomAccess(const cURI& location,
                                                          const zebCrypto::cEncryptionKey* key) override;

    // The file-system path of the resource a location names; "" when it names none.
    static std::string resolve(const cURI& location);
};

} // namespace zebIO
