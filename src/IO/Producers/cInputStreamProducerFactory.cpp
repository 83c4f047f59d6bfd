#include "IO/Producers/cInputStreamProducerFactory.h"

#include "IO/Producers/cFileInputStreamProducer.h"

namespace zebIO {

bool cInputStreamProducerFactory::createInputStreamProducer(const cURI& location, cInputStreamProducer*& producer)
{
    producer = nullptr;
    if (location.getScheme() == "file") {
        const cPath path = location.getPath();
        // The folder that holds the file: the path itself when it names a folder.
        producer = new cFileInputStreamProducer(path.isDirectory() ? path : cPath(path.toString() + "/.."));
        return true;
    }
    return false;
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cInputStreamProducerFactory, ZEB_NO_FACTORY, zebCore::cObject)
