#include "IO/Zip/cZipFileInputStreamProducer.h"

#include "Core/Threads/cLockGuard.h"
#include "IO/Zip/cZipFile.h"

namespace zebIO {

cZipFileInputStreamProducer::cZipFileInputStreamProducer() = default;

cZipFileInputStreamProducer::cZipFileInputStreamProducer(cZipFile* archive, const cPath& folder)
    : mArchive(archive)
    , mFolder(folder)
{
    mFolder.setDirectory(true);
}

zebCrypto::cEncryptionKey* cZipFileInputStreamProducer::getEncryptionKey() const
{
    zebCore::cLockGuard guard(mKeyLock);
    return mKey.get();
}

void cZipFileInputStreamProducer::setEncryptionKey(zebCrypto::cEncryptionKey* key)
{
    zebTypes::tPointer<zebCrypto::cEncryptionKey> old;
    {
        zebCore::cLockGuard guard(mKeyLock);
        if (key == mKey.get())
            return;
        old = mKey.get();
        mKey = key;
    }
    firePropertyChange(ENCRYPTION_KEY_PROPERTY, old.get(), key);
}

bool cZipFileInputStreamProducer::resolve(const cURI& location, cPath& inside) const
{
    if (!mArchive)
        return false;
    const zebCore::cString scheme = location.getScheme();
    const cPath path = location.getPath();
    if (path.isAbsolute()) {
        if (!scheme.isEmpty() && scheme != "file")
            return false;
        const cPath archive = mArchive->getFile().getPath().getPath();
        if (!archive.isAncestorOf(path))
            return false;
        zebCore::cStringBase rest;
        for (int i = archive.getComponentCount(); i < path.getComponentCount(); ++i)
            rest.append(i > archive.getComponentCount() ? "/" : "").append(path.getComponent(i));
        inside = cPath(rest);
    } else {
        if (!scheme.isEmpty() && scheme != "file")
            return false;
        inside = mFolder.append(path);
    }
    // Nothing above the archive's top level.
    return inside.getComponentCount() > 0 && inside.getComponent(0) != "..";
}

cZipEntry* cZipFileInputStreamProducer::findEntry(const cURI& location) const
{
    cPath inside;
    return resolve(location, inside) ? mArchive->findEntry(inside) : nullptr;
}

bool cZipFileInputStreamProducer::exists(const cURI& location)
{
    return findEntry(location) != nullptr;
}

cInputStream* cZipFileInputStreamProducer::openInputStream(const cURI& location)
{
    return openInputStream(location, nullptr);
}

cInputStream* cZipFileInputStreamProducer::openInputStream(const cURI& location, const zebCrypto::cEncryptionKey* key)
{
    cZipEntry* entry = findEntry(location);
    if (entry == nullptr || entry->isDirectory())
        return nullptr;
    // The key is the caller's, or read once from the property: never stored for another reader.
    zebTypes::tPointer<zebCrypto::cEncryptionKey> own = getEncryptionKey();
    return mArchive->getInputStream(entry, key != nullptr ? key : own.get());
}

cInputStreamProducer* cZipFileInputStreamProducer::getProducer(const cURI& location)
{
    cPath inside;
    if (!resolve(location, inside)) {
        // The archive's own top level.
        if (location.getPath().getComponentCount() == 0 && location.getScheme().isEmpty() && mArchive)
            return new cZipFileInputStreamProducer(mArchive.get(), mFolder);
        return cInputStreamProducer::getProducer(location);
    }
    // A folder inside the archive (the folder that holds an entry named by the location).
    cPath folder = inside;
    if (!location.getPath().isDirectory())
        folder = inside.getParent(1);
    auto* producer = new cZipFileInputStreamProducer(mArchive.get(), folder);
    producer->setEncryptionKey(getEncryptionKey());
    return producer;
}

std::shared_ptr<cRandomAccessSource> cZipFileInputStreamProducer::openRandomAccess(const cURI& location,
                                                                                  const zebCrypto::cEncryptionKey* key)
{
    cZipEntry* entry = findEntry(location);
    if (entry == nullptr || entry->isDirectory())
        return nullptr;
    zebTypes::tPointer<zebCrypto::cEncryptionKey> own = getEncryptionKey();
    return mArchive->openRandomAccess(entry, key != nullptr ? key : own.get());
}

zebCore::cObject* cZipFileInputStreamProducer::getPropertyValue(const zebCore::cProperty* property)
{
    return const_cast<zebCore::cObject*>(getConstPropertyValue(property));
}

const zebCore::cObject* cZipFileInputStreamProducer::getConstPropertyValue(const zebCore::cProperty* property) const
{
    if (property == ENCRYPTION_KEY_PROPERTY)
        return getEncryptionKey();
    return nullptr;
}

bool cZipFileInputStreamProducer::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property != ENCRYPTION_KEY_PROPERTY)
        return false;
    auto* key = dynamic_cast<zebCrypto::cEncryptionKey*>(value);
    if (value != nullptr && key == nullptr)
        return false;
    setEncryptionKey(key);
    return true;
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cZipFileInputStreamProducer, ZEB_FACTORY(zebIO::cZipFileInputStreamProducer),
                 zebIO::cInputStreamProducer, zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(zebIO::cZipFileInputStreamProducer, ENCRYPTION_KEY_PROPERTY, "encryption key",
                    zebCrypto::cEncryptionKey, nullptr, nullptr)
