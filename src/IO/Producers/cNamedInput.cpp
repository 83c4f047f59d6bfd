#include "IO/Producers/cNamedInput.h"

#include <algorithm>
#include <vector>

namespace zebIO {

cNamedInput::cNamedInput()
    : mDataDirectory(new zebCore::cString())
    , mName(new zebCore::cString())
{
}

void cNamedInput::setInputStreamProducer(cInputStreamProducer* producer)
{
    zebCore::cEventProducer::setObjectProperty(this, INPUT_STREAM_PRODUCER_PROPERTY, mProducer, producer);
}

void cNamedInput::setDataDirectory(const zebCore::cStringBase& folder)
{
    zebCore::cEventProducer::setObjectProperty(this, DATA_DIRECTORY_PROPERTY, mDataDirectory,
                                               new zebCore::cString(folder));
}

void cNamedInput::setName(const zebCore::cStringBase& name)
{
    zebCore::cEventProducer::setObjectProperty(this, NAME_PROPERTY, mName, new zebCore::cString(name));
}

void cNamedInput::setEncryptionKey(zebCrypto::cEncryptionKey* key)
{
    zebCore::cEventProducer::setObjectProperty(this, ENCRYPTION_KEY_PROPERTY, mKey, key);
}

zebTypes::tPointer<cInputStreamProducer> cNamedInput::folderProducer() const
{
    if (!mProducer)
        return nullptr;
    if (mDataDirectory->isEmpty())
        return mProducer;
    zebCore::cStringBase folder(*mDataDirectory);
    if (!folder.endsWith(static_cast<unsigned short>('/')) && !folder.endsWithIgnoreCase(zebCore::cStringBase(".zip")))
        folder.append("/");
    return mProducer->getProducer(cURI(folder));
}

cInputStream* cNamedInput::openInputStream()
{
    return openInputStream(*mName);
}

cInputStream* cNamedInput::openInputStream(const zebCore::cStringBase& name)
{
    zebTypes::tPointer<cInputStreamProducer> producer = folderProducer();
    if (!producer || name.isEmpty())
        return nullptr;
    return producer->openInputStream(cURI(name), mKey.get());
}

std::shared_ptr<cRandomAccessSource> cNamedInput::openRandomAccess()
{
    return openRandomAccess(*mName);
}

std::shared_ptr<cRandomAccessSource> cNamedInput::openRandomAccess(const zebCore::cStringBase& name,
                                                                  long long inMemoryLimit)
{
    const long long limit = std::min(inMemoryLimit, MAX_IN_MEMORY);
    zebTypes::tPointer<cInputStreamProducer> producer = folderProducer();
    if (!producer || name.isEmpty())
        return nullptr;
    const cURI location(name);
    if (std::shared_ptr<cRandomAccessSource> source = producer->openRandomAccess(location, mKey.get()))
        return source;
    // Read once into memory, never more than the limit whatever the source declares.
    zebTypes::tPointer<cInputStream> stream = producer->openInputStream(location, mKey.get());
    if (!stream)
        return nullptr;
    const long long declared = stream->available();
    if (declared > limit)
        return nullptr;
    std::vector<unsigned char> bytes;
    bytes.reserve(static_cast<std::size_t>(declared > 0 ? declared : 0));
    unsigned char chunk[65536];
    // Up to the read that finds the end: a stream may fail there, after its last byte.
    for (;;) {
        const int n = stream->read(chunk, sizeof(chunk));
        if (n <= 0)
            break;
        bytes.insert(bytes.end(), chunk, chunk + n);
        if (static_cast<long long>(bytes.size()) > limit)
            return nullptr;
    }
    if (stream->hasFailed() || static_cast<long long>(bytes.size()) != declared)
        return nullptr; // damaged or cut short: the stream reported it
    return cRandomAccessSource::fromBytes(std::move(bytes));
}

zebCore::cObject* cNamedInput::getPropertyValue(const zebCore::cProperty* property)
{
    return const_cast<zebCore::cObject*>(getConstPropertyValue(property));
}

const zebCore::cObject* cNamedInput::getConstPropertyValue(const zebCore::cProperty* property) const
{
    if (property == INPUT_STREAM_PRODUCER_PROPERTY)
        return mProducer.get();
    if (property == DATA_DIRECTORY_PROPERTY)
        return mDataDirectory.get();
    if (property == NAME_PROPERTY)
        return mName.get();
    if (property == ENCRYPTION_KEY_PROPERTY)
        return mKey.get();
    return nullptr;
}

bool cNamedInput::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == INPUT_STREAM_PRODUCER_PROPERTY) {
        auto* producer = dynamic_cast<cInputStreamProducer*>(value);
        if (value != nullptr && producer == nullptr)
            return false;
        setInputStreamProducer(producer);
        return true;
    }
    if (property == ENCRYPTION_KEY_PROPERTY) {
        auto* key = dynamic_cast<zebCrypto::cEncryptionKey*>(value);
        if (value != nullptr && key == nullptr)
            return false;
        setEncryptionKey(key);
        return true;
    }
    const auto* text = dynamic_cast<const zebCore::cString*>(value);
    if (text == nullptr)
        return false;
    if (property == DATA_DIRECTORY_PROPERTY)
        setDataDirectory(*text);
    else if (property == NAME_PROPERTY)
        setName(*text);
    else
        return false;
    return true;
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cNamedInput, ZEB_FACTORY(zebIO::cNamedInput), zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(zebIO::cNamedInput, INPUT_STREAM_PRODUCER_PROPERTY, "input stream producer",
                    zebIO::cInputStreamProducer, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebIO::cNamedInput, DATA_DIRECTORY_PROPERTY, "data directory", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebIO::cNamedInput, NAME_PROPERTY, "name", zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebIO::cNamedInput, ENCRYPTION_KEY_PROPERTY, "encryption key", zebCrypto::cEncryptionKey, nullptr,
                    nullptr)
