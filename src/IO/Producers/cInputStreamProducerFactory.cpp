#include "IO/Producers/cInputStreamProducerFactory.h"

#include "IO/Producers/cFileInputStreamProducer.h"
#include "IO/Producers/cResourceInputStreamProducer.h"
#include "IO/Zip/cZipFile.h"
#include "IO/Zip/cZipFileInputStreamProducer.h"
#include "Platform/FileSystem.h"

namespace zebIO {

namespace {

// The zip producer for a path that runs through an archive file; null when none does.
cInputStreamProducer* archiveProducer(const cUNCPath& location)
{
    const cPath path = location.getPath();
    const int count = path.getComponentCount();
    for (int i = 0; i < count; ++i) {
        if (!path.getComponent(i).endsWithIgnoreCase(zebCore::cStringBase(".zip")))
            continue;
        cPath archivePath = path.getParent(count - i - 1);
        archivePath.setDirectory(false);
        const cFile file{cUNCPath(archivePath)};
        if (!location.getHost().isEmpty()
            || zebPlatform::getFileStatus(file.toFileSystemPath()).kind != zebPlatform::FileKind::Regular)
            continue;
        // The folder inside the archive that holds the location.
        zebCore::cStringBase inside;
        for (int k = i + 1; k < count; ++k)
            inside.append(k > i + 1 ? "/" : "").append(path.getComponent(k));
        cPath folder(inside);
        if (!path.isDirectory() && folder.getComponentCount() > 0)
            folder = folder.getParent(1);
        return new cZipFileInputStreamProducer(new cZipFile(file), folder);
    }
    return nullptr;
}

} // namespace

bool cInputStreamProducerFactory::createInputStreamProducer(const cURI& location, cInputStreamProducer*& producer)
{
    producer = nullptr;
    const zebCore::cString scheme = location.getScheme();
    if (scheme == "resource") {
        producer = new cResourceInputStreamProducer();
        return true;
    }
    if (scheme == "file") {
        const cUNCPath path(location);
        if (cInputStreamProducer* zip = archiveProducer(path)) {
            producer = zip;
            return true;
        }
        // The folder that holds the file: the path itself when it names a folder.
        producer = new cFileInputStreamProducer(path.isDirectory() ? path : path.getParent(1));
        return true;
    }
    return false;
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cInputStreamProducerFactory, ZEB_NO_FACTORY, zebCore::cObject)
