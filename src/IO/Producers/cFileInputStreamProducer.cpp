#include "IO/Producers/cFileInputStreamProducer.h"

#include "IO/Streams/cFileInputStream.h"

namespace zebIO {

cFileInputStreamProducer::cFileInputStreamProducer(const cPath& folder)
    : mFolder(folder)
{
}

cInputStream* cFileInputStreamProducer::openInputStream(const cURI& location)
{
    const zebCore::cString scheme = location.getScheme();
    if (!scheme.isEmpty() && scheme != "file")
        return nullptr;
    const zebCore::cString host = location.getAuthority();
    if (!host.isEmpty() && !host.equalsIgnoreCase("localhost"))
        return nullptr;

    cPath path = location.getPath();
    if (!path.isAbsolute()) {
        const zebCore::cStringBase folder = mFolder.toString();
        if (folder.isEmpty())
            return nullptr;
        // Joined and parsed again, so ".." is resolved against the folder.
        path = cPath(folder + "/" + path.toString());
    }
    if (path.isDirectory() || path.getComponentCount() == 0)
        return nullptr;

    auto* stream = new cFileInputStream(path.toString());
    return stream->isOpen() ? stream : nullptr;
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cFileInputStreamProducer, ZEB_NO_FACTORY, zebIO::cInputStreamProducer)
