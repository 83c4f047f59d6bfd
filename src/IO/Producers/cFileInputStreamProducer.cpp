#include "IO/Producers/cFileInputStreamProducer.h"

#include "IO/Producers/cInputStreamProducerFactory.h"
#include "IO/Streams/cFileInputStream.h"
#include "Platform/FileSystem.h"

namespace zebIO {

namespace {

cUNCPath asFolder(cUNCPath path)
{
    if (!path.isDirectory() && !path.isEmpty())
        path = cUNCPath(path.toString() + "/");
    return path;
}

} // namespace

cFileInputStreamProducer::cFileInputStreamProducer() = default;

cFileInputStreamProducer::cFileInputStreamProducer(const cUNCPath& folder)
    : mFolder(asFolder(folder))
{
}

cFileInputStreamProducer::cFileInputStreamProducer(const cPath& folder)
    : mFolder(asFolder(cUNCPath(folder)))
{
}

void cFileInputStreamProducer::setPath(const cUNCPath& folder)
{
    zebTypes::tPointer<cUNCPath> old = new cUNCPath(mFolder);
    mFolder = asFolder(folder);
    firePropertyChange(PATH_PROPERTY, old.get(), &mFolder);
}

std::string cFileInputStreamProducer::resolve(const cURI& location) const
{
    const zebCore::cString scheme = location.getScheme();
    if (!scheme.isEmpty() && scheme != "file")
        return std::string();
    const zebCore::cString host = location.getHost();
    if (!host.isEmpty() && !host.equalsIgnoreCase("localhost"))
        return std::string();
    const cPath path = location.getPath();
    if (path.isAbsolute())
        return cUNCPath(path).toFileSystemPath();
    if (mFolder.isEmpty())
        return std::string();
    // Joined and normalised, so ".." is resolved against the folder.
    return (mFolder + path).toFileSystemPath();
}

bool cFileInputStreamProducer::exists(const cURI& location)
{
    const std::string path = resolve(location);
    return !path.empty() && zebPlatform::getFileStatus(path).kind != zebPlatform::FileKind::None;
}

cInputStream* cFileInputStreamProducer::openInputStream(const cURI& location)
{
    const std::string path = resolve(location);
    if (path.empty() || location.getPath().isDirectory())
        return nullptr;
    auto* stream = new cFileInputStream(zebCore::cStringBase(path));
    return stream->isOpen() ? stream : nullptr;
}

cInputStreamProducer* cFileInputStreamProducer::getProducer(const cURI& location)
{
    const std::string path = resolve(location);
    if (path.empty())
        return cInputStreamProducer::getProducer(location);
    zebCore::cStringBase text(path);
    if (location.getPath().isDirectory() || location.getPath().getComponentCount() == 0)
        text.append("/");
    cInputStreamProducer* producer = nullptr;
    cInputStreamProducerFactory::createInputStreamProducer(cURI(cUNCPath(text)), producer);
    return producer;
}

std::shared_ptr<cRandomAccessSource> cFileInputStreamProducer::openRandomAccess(const cURI& location,
                                                                               const zebCrypto::cEncryptionKey*)
{
    const std::string path = resolve(location);
    return path.empty() ? nullptr : cRandomAccessSource::openFile(path);
}

zebCore::cString cFileInputStreamProducer::getLocationKey(const cURI& location)
{
    const std::string path = resolve(location);
    if (path.empty())
        return cInputStreamProducer::getLocationKey(location);
    const std::string real = zebPlatform::resolvePath(path);
    return zebCore::cString(zebCore::cStringBase("file:" + (real.empty() ? path : real)));
}

const zebCore::cObject* cFileInputStreamProducer::getConstPropertyValue(const zebCore::cProperty* property) const
{
    return property == PATH_PROPERTY ? &mFolder : nullptr;
}

zebCore::cObject* cFileInputStreamProducer::getPropertyValue(const zebCore::cProperty* property)
{
    return property == PATH_PROPERTY ? &mFolder : nullptr;
}

bool cFileInputStreamProducer::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    const auto* path = dynamic_cast<const cUNCPath*>(value);
    if (property != PATH_PROPERTY || path == nullptr)
        return false;
    setPath(*path);
    return true;
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cFileInputStreamProducer, ZEB_FACTORY(zebIO::cFileInputStreamProducer),
                 zebIO::cInputStreamProducer, zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(zebIO::cFileInputStreamProducer, PATH_PROPERTY, "path", zebIO::cUNCPath, nullptr, nullptr)
