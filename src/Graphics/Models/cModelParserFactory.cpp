/*
 * Chooses a parser for a model location or file name. A location alone is first looked up in the
 * cache, then opened through a producer found for it; a location with a producer skips the cache.
 * Both paths end in the overload that picks by file name, and null means that no parser could be
 * made.
 */
#include "Graphics/Models/cModelParserFactory.h"

#include "Core/Objects/tPointer.h"
#include "Graphics/Models/cCachedModelParser.h"
#include "Graphics/Models/cModelCache.h"
#include "Graphics/Models/cOBJModelParser.h"
#include "IO/Producers/cInputStreamProducerFactory.h"

namespace zebGraphics {

namespace {

zebCore::cString fileNameOf(const zebIO::cURI& location)
{
    return location.getPath().getFilename().getFullName();
}

} // namespace

cModelParser* cModelParserFactory::createParser(const zebIO::cURI& location)
{
    if (location.getPath().getComponentCount() == 0)
        return nullptr;
    // Asked before any producer or stream is created, so a hit opens nothing.
    if (cSceneNode* cached = cModelCache::getSceneNode(&location))
        return new cCachedModelParser(cached);
    zebIO::cInputStreamProducer* producer = nullptr;
    if (!zebIO::cInputStreamProducerFactory::createInputStreamProducer(location, producer) || producer == nullptr)
        return nullptr;
    zebTypes::tPointer<zebIO::cInputStream> stream(producer->openInputStream(location));
    if (!stream)
        return nullptr;
    cModelParser* parser = createParser(fileNameOf(location), stream.get(), producer);
    // With no parser to take the stream over, it has to be closed here.
    if (parser == nullptr)
        stream->close();
    return parser;
}

cModelParser* cModelParserFactory::createParser(const zebIO::cURI& location, zebIO::cInputStreamProducer* producer)
{
    if (producer == nullptr || !producer->exists(location))
        return nullptr;
    const zebCore::cString name = fileNameOf(location);
    // Nothing is opened for a name no parser reads.
    if (!name.endsWithIgnoreCase(zebCore::cStringBase(".obj")))
        return nullptr;
    zebTypes::tPointer<zebIO::cInputStream> stream(producer->openInputStream(location));
    // The parser is given the producer obtained for this location, not the one passed in.
    zebTypes::tPointer<zebIO::cInputStreamProducer> folder(producer->getProducer(location));
    return createParser(name, stream.get(), folder.get());
}

cModelParser* cModelParserFactory::createParser(const zebCore::cString& name, zebIO::cInputStream* stream,
                                                zebIO::cInputStreamProducer* producer)
{
    // Only the ending counts, in either case: "Skull.OBJ" is accepted, "skull.obj.gz" is not.
    if (!name.endsWithIgnoreCase(zebCore::cStringBase(".obj")))
        return nullptr;
    auto* parser = new cOBJModelParser(stream);
    // The name is set twice for two uses: this one is shown in progress texts, the next goes to
    // the named input.
    parser->setModelName(new zebCore::cString(name));
    parser->setName(name);
    parser->setInputStreamProducer(producer);
    return parser;
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cModelParserFactory, ZEB_NO_FACTORY, zebCore::cObject)
