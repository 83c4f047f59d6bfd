#include "IO/Producers/cOutputStreamProducer.h"

#include "IO/Files/cFile.h"
#include "IO/Files/cOpenMode.h"
#include "IO/Streams/cFileOutputStream.h"

namespace zebIO {

cFileOutputStreamProducer::cFileOutputStreamProducer() = default;

cFileOutputStreamProducer::cFileOutputStreamProducer(const cUNCPath& folder)
    : mFolder(folder)
{
}

cOutputStream* cFileOutputStreamProducer::openOutputStream(const cURI& location)
{
    const zebCore::cString scheme = location.getScheme();
    if (!scheme.isEmpty() && scheme != "file")
        return nullptr;
    const cUNCPath target = location.getPath().isAbsolute() ? cUNCPath(location) : mFolder + location.getPath();
    if (target.toFileSystemPath().empty() || target.isDirectory() || target.getPath().getComponentCount() == 0)
        return nullptr;
    auto* stream = new cFileOutputStream(cFile(target), cOpenMode::TRUNCATE);
    return stream->isOpen() ? stream : nullptr;
}

bool cOutputStreamProducerFactory::createOutputStreamProducer(const cURI& location, cOutputStreamProducer*& producer)
{
    producer = nullptr;
    if (location.getScheme() != "file")
        return false;
    const cUNCPath path(location);
    if (path.toFileSystemPath().empty() || path.getPath().getComponentCount() == 0 || !path.isAbsolute())
        return false;
    producer = new cFileOutputStreamProducer(path.isDirectory() ? path : path.getParent(1));
    return true;
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cOutputStreamProducer, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_CLASS(zebIO::cFileOutputStreamProducer, ZEB_FACTORY(zebIO::cFileOutputStreamProducer),
                 zebIO::cOutputStreamProducer)
ZEB_DEFINE_CLASS(zebIO::cOutputStreamProducerFactory, ZEB_NO_FACTORY, zebCore::cObject)
