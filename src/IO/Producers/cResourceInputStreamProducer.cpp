/*
 * Maps resource locations to files below the main bundle's path and opens them for reading. The
 * existence check and both ways of opening go through resolve first and treat its empty string as
 * no such resource, so the scheme and path rules are kept in one place.
 */
#include "IO/Producers/cResourceInputStreamProducer.h"

#include "IO/Streams/cFileInputStream.h"
#include "Platform/Bundle.h"
#include "Platform/FileSystem.h"

namespace zebIO {

cResourceInputStreamProducer::cResourceInputStreamProducer() = default;

std::string cResourceInputStreamProducer::resolve(const cURI& location)
{
    const zebCore::cString scheme = location.getScheme();
    // A location without a scheme counts as a relative resource name; one with a scheme such as
    // "file" names no resource.
    if (!scheme.isEmpty() && scheme != "resource")
        return std::string();
    cPath path = location.getPath();
    // Relative components are read as below the resource folder; ".." cannot climb out of it.
    cPath inside(zebCore::cStringBase("/") + path.toString());
    if (inside.getComponentCount() == 0 || inside.isDirectory())
        return std::string();
    // The slash put in front of the path above also serves as the separator after the bundle's
    // path.
    return zebPlatform::Bundle::getMainBundle()->getPath() + inside.toString().toStdString();
}

bool cResourceInputStreamProducer::exists(const cURI& location)
{
    const std::string path = resolve(location);
    return !path.empty() && zebPlatform::getFileStatus(path).kind == zebPlatform::FileKind::Regular;
}

cInputStream* cResourceInputStreamProducer::openInputStream(const cURI& location)
{
    const std::string path = resolve(location);
    if (path.empty())
        return nullptr;
    // A failed open still leaves a stream object, so isOpen decides whether the caller gets it or
    // null.
    auto* stream = new cFileInputStream(zebCore::cStringBase(path));
    return stream->isOpen() ? stream : nullptr;
}

std::shared_ptr<cRandomAccessSource> cResourceInputStreamProducer::openRandomAccess(const cURI& location,
                                                                                   const zebCrypto::cEncryptionKey*)
{
    const std::string path = resolve(location);
    return path.empty() ? nullptr : cRandomAccessSource::openFile(path);
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cResourceInputStreamProducer, ZEB_FACTORY(zebIO::cResourceInputStreamProducer),
                 zebIO::cInputStreamProducer)
