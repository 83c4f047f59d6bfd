#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "IO/Locations/cUNCPath.h"
#include "IO/Locations/cURI.h"
#include "IO/Streams/cOutputStream.h"

namespace zebIO {

// Opens output streams for locations of one kind.
class cOutputStreamProducer : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cOutputStreamProducer)

    // A new stream (left to the current pool) that replaces the content at the location; null
    // when it cannot be opened.
    virtual cOutputStream* openOutputStream(const cURI& location) = 0;
};

// Opens file output streams (in TRUNCATE mode: a document is replaced safely) for "file"
// locations; relative ones below the producer's folder.
class cFileOutputStreamProducer : public cOutputStreamProducer
{
public:
    ZEB_DECLARE_CLASS(cFileOutputStreamProducer)

    cFileOutputStreamProducer();
    explicit cFileOutputStreamProducer(const cUNCPath& folder);

    const cUNCPath& getPath() const { return mFolder; }
    cOutputStream* openOutputStream(const cURI& location) override;

private:
    cUNCPath mFolder;
};

// Chooses the output producer for a location.
class cOutputStreamProducerFactory : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cOutputStreamProducerFactory)

    // False (and no producer) when the location gives no usable path (another scheme than
    // "file", another host, no path); otherwise a file output producer for the location's
    // folder (new, left to the current pool) and true.
    static bool createOutputStreamProducer(const cURI& location, cOutputStreamProducer*& producer);
};

} // namespace zebIO
