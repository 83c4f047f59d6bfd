#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "IO/Producers/cInputStreamProducer.h"
#include "IO/Locations/cURI.h"

namespace zebIO {

// Chooses the stream producer for a location by its scheme.
class cInputStreamProducerFactory : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cInputStreamProducerFactory)

    // "file": a file producer on the folder that holds the file. True with the producer (new,
    // left to the current pool); false, with a null producer, when no producer serves the
    // location's scheme.
    static bool createInputStreamProducer(const cURI& location, cInputStreamProducer*& producer);
};

} // namespace zebIO
