#include "IO/Producers/cInputStreamProducer.h"

#include "IO/Producers/cInputStreamProducerFactory.h"

namespace zebIO {

bool cInputStreamProducer::exists(const cURI& location)
{
    cInputStream* stream = openInputStream(location);
    if (stream == nullptr)
        return false;
    stream->close();
    return true;
}

cInputStream* cInputStreamProducer::openInputStream(const cURI& location, const zebCrypto::cEncryptionKey*)
{
    return openInputStream(location);
}

cInputStreamProducer* cInputStreamProducer::getProducer(const cURI& location)
{
    cInputStreamProducer* producer = nullptr;
    cInputStreamProducerFactory::createInputStreamProducer(location, producer);
    return producer;
}

std::shared_ptr<cRandomAccessSource> cInputStreamProducer::openRandomAccess(const cURI&,
                                                                            const zebCrypto::cEncryptionKey*)
{
    return nullptr;
}

zebCore::cString cInputStreamProducer::getLocationKey(const cURI& location)
{
    return zebCore::cString(location.toString());
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cInputStreamProducer, ZEB_NO_FACTORY, zebCore::cObject)
