#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "IO/Locations/cURI.h"
#include "IO/Producers/cInputStreamProducer.h"

namespace zebIO {

// Chooses the stream producer for a location by its scheme.
class cInputStreamProducerFactory : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cInputStreamProducerFactory)

    // "resource": the producer of the bundle's resources. "file": a zip producer when a
    // component of the path ending in ".zip" (ignoring case) is an archive file (its folder
    // inside the archive is the one that holds the location), else a file producer on the
    // folder that holds the file (the path itself for a folder path). True with the producer
    // (new, left to the current pool); false, with a null producer, for any other scheme.
    static bool createInputStreamProducer(const cURI& location, cInputStreamProducer*& producer);
};

} // namespace zebIO
