#pragma once

#include <memory>

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Text/cString.h"
#include "IO/Files/cRandomAccessSource.h"
#include "IO/Locations/cURI.h"
#include "IO/Streams/cInputStream.h"

namespace zebCrypto {
class cEncryptionKey;
}

namespace zebIO {

// Opens input streams for locations of one kind (a folder, the bundle, an archive). Relative
// locations are taken relative to the producer's base. A producer may be shared by many
// readers on several threads: nothing a reader asks for is stored on it.
class cInputStreamProducer : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cInputStreamProducer)

    // Whether the producer has the location.
    virtual bool exists(const cURI& location);
    // A new stream (left to the current pool) on the location; null when it cannot be opened.
    virtual cInputStream* openInputStream(const cURI& location) = 0;
    // The same, decrypting with the key when the location is encrypted (producers without
    // encrypted locations ignore it).
    virtual cInputStream* openInputStream(const cURI& location, const zebCrypto::cEncryptionKey* key);
    cInputStream* createInputStream(const cURI& location) { return openInputStream(location); }
    // The producer that serves the location (by default the factory's choice by scheme); null
    // when none does. New, left to the current pool.
    virtual cInputStreamProducer* getProducer(const cURI& location);
    // The location's bytes for reading at any offset, when the producer can give them so (a
    // plain file, a stored archive entry); null otherwise.
    virtual std::shared_ptr<cRandomAccessSource> openRandomAccess(const cURI& location,
                                                                  const zebCrypto::cEncryptionKey* key);
    // A text naming what the location opens, alike for the other location texts and producers
    // that reach it where the producer can tell (readers use it to know a document they are
    // reading already). By default the location's text.
    virtual zebCore::cString getLocationKey(const cURI& location);
};

} // namespace zebIO
