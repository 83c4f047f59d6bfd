#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Graphics/Models/cModelParser.h"
#include "IO/Locations/cURI.h"
#include "IO/Producers/cInputStreamProducer.h"

namespace zebGraphics {

// Chooses the parser of a model file by its name: a name ending in ".obj" (any case) gets the
// OBJ parser, any other none. The parsers are new, left to the current pool; null means the
// caller skips the location (nothing is reported).
class cModelParserFactory : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cModelParserFactory)

    // A cached parser when the cache holds the location, else one over the stream that the
    // producer of the location's scheme opens; null for an empty path, a scheme without a
    // producer, a stream that does not open or a name without a parser.
    static cModelParser* createParser(const zebIO::cURI& location);
    // A parser over the location opened through the producer, which the parser then uses for
    // the files the model names (through the producer that serves the location's folder); null
    // when the producer is null or lacks the location. The cache is not consulted.
    static cModelParser* createParser(const zebIO::cURI& location, zebIO::cInputStreamProducer* producer);
    // The parser for the file name over the open stream, with the name as its model name and
    // file name and the producer as the source of the files it names; null for another name.
    static cModelParser* createParser(const zebCore::cString& name, zebIO::cInputStream* stream,
                                      zebIO::cInputStreamProducer* producer);
};

} // namespace zebGraphics
