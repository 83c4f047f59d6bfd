#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "IO/Streams/cInputStream.h"
#include "IO/Locations/cURI.h"

namespace zebIO {

// Opens input streams for locations of one kind (a folder, the bundle, an archive).
class cInputStreamProducer : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cInputStreamProducer)

    // A new stream (left to the current pool) on the location, which may be relative to the
    // producer; null when it cannot be opened.
    virtual cInputStream* openInputStream(const cURI& location) = 0;
};

} // namespace zebIO
