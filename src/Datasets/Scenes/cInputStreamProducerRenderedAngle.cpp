/*
 * Loads a rendered angle's samples, depths and slices on demand from named files. The setters only
 * store names, producer, directory and key; activation or keep then calls load, which settles on
 * the producer to read from, remembers it in mResolvedProducer, and feeds each opened stream to
 * the matching reader of cRenderedAngle. The loaded flag of the base class stops repeated reads.
 * Thumbnails take a separate path through a producer the caller passes in, and leave the loading
 * state alone.
 */
#include "Datasets/Scenes/cInputStreamProducerRenderedAngle.h"

#include "Core/Collections/cCollectionBase.h"
#include "IO/Locations/cURI.h"
#include "IO/Streams/cInputStream.h"
#include "Imaging/Files/cImageReaderFactory.h"

namespace zebImaging {

using zebCore::collectionDetail::castElement;
using tSetter = zebCore::cEventProducer;

namespace {

// An unset name and an empty one mean the same: there is no such file, directory or thumbnail to
// ask for.
bool isNamed(const zebCore::cString* name)
{
    return name != nullptr && !name->isEmpty();
}

} // namespace

cInputStreamProducerRenderedAngle::cInputStreamProducerRenderedAngle() = default;

cInputStreamProducerRenderedAngle::~cInputStreamProducerRenderedAngle() = default;

bool cInputStreamProducerRenderedAngle::setName(zebCore::cString* name)
{
    return tSetter::setObjectProperty(this, NAME_PROPERTY, mName, name);
}

bool cInputStreamProducerRenderedAngle::setDepthName(zebCore::cString* name)
{
    return tSetter::setObjectProperty(this, DEPTH_NAME_PROPERTY, mDepthName, name);
}

bool cInputStreamProducerRenderedAngle::setSliceName(zebCore::cString* name)
{
    return tSetter::setObjectProperty(this, SLICE_NAME_PROPERTY, mSliceName, name);
}

bool cInputStreamProducerRenderedAngle::setThumbnailName(zebCore::cString* name)
{
    return tSetter::setObjectProperty(this, THUMBNAIL_NAME_PROPERTY, mThumbnailName, name);
}

bool cInputStreamProducerRenderedAngle::setInputStreamProducer(zebIO::cInputStreamProducer* producer)
{
    return tSetter::setObjectProperty(this, INPUT_STREAM_PRODUCER_PROPERTY, mProducer, producer);
}

bool cInputStreamProducerRenderedAngle::setDataDirectory(zebCore::cString* directory)
{
    // load resolves only when this is null, so without the reset it would go on reading from the
    // old directory.
    mResolvedProducer = nullptr;
    return tSetter::setObjectProperty(this, DATA_DIRECTORY_PROPERTY, mDataDirectory, directory);
}

bool cInputStreamProducerRenderedAngle::setEncryptionKey(zebCrypto::cPartialEncryptionKey* key)
{
    // The old key was set on the resolved producer when that was made. Dropping it makes the next
    // load resolve again with the new key; data already loaded stays as it is.
    mResolvedProducer = nullptr;
    return tSetter::setObjectProperty(this, ENCRYPTION_KEY_PROPERTY, mKey, key);
}

void cInputStreamProducerRenderedAngle::keep()
{
    // The base's keep comes first. The load after it returns at once when the angle is already
    // loaded.
    cRenderedAngle::keep();
    load();
}

void cInputStreamProducerRenderedAngle::activationChanged(zebCore::cPropertyChangeEvent* event)
{
    // Only this angle's own active value turning true starts a load; other events go straight to
    // the base. Loading comes first, so that the base reacts with the data already read.
    if (event != nullptr && event->getSource() == getActive() && getActive()->get())
        load();
    cRenderedAngle::activationChanged(event);
}

void cInputStreamProducerRenderedAngle::applyKey(zebIO::cInputStreamProducer* producer,
                                                 zebCrypto::cPartialEncryptionKey* key)
{
    if (producer == nullptr || key == nullptr)
        return;
    // The property is looked up by name because the producer's concrete type is not known here. A
    // producer whose class has no such property is left as it is.
    if (const zebCore::cProperty* property = producer->getClass()->getProperty(zebCore::cStringBase("encryption key")))
        producer->setPropertyValue(property, key);
}

zebIO::cInputStreamProducer* cInputStreamProducerRenderedAngle::resolveDirectory(
    zebIO::cInputStreamProducer* producer, const zebCore::cString& directory, zebCrypto::cPartialEncryptionKey* key)
{
    if (producer == nullptr)
        return nullptr;
    // A folder is asked for with its separator; an archive is asked for as it stands.
    zebCore::cStringBase location(directory);
    // For example "angles" becomes "angles/", while "angles/" and "data.ZIP" stay unchanged.
    if (!location.endsWith(static_cast<unsigned short>('/')) && !location.endsWithIgnoreCase(zebCore::cStringBase(".zip")))
        location.append("/");
    zebIO::cInputStreamProducer* resolved = producer->getProducer(zebIO::cURI(location));
    // applyKey ignores a null producer, so a failed lookup passes through and is returned as null.
    // load and the rendered scene both keep the result in a tPointer.
    applyKey(resolved, key);
    return resolved;
}

void cInputStreamProducerRenderedAngle::load()
{
    if (isLoaded() || !mProducer)
        return;
    fireInformation(zebCore::cString("Loading RenderedAngle ") + zebCore::cString(getAngle()->get()), true);
    // Resolving happens once and is reused by later loads. Without a data directory the producer
    // itself is used as given.
    if (!mResolvedProducer)
        mResolvedProducer = isNamed(mDataDirectory.get())
                                ? resolveDirectory(mProducer.get(), *mDataDirectory, mKey.get())
                                : mProducer.get();
    // A data directory the producer cannot give leaves the angle unloaded, to be tried again.
    if (!mResolvedProducer)
        return;
    using tReader = void (cRenderedAngle::*)(zebIO::cInputStream*);
    // Pairs each file name with the base class method that parses it, so the loop below treats all
    // three alike. They are read in this order: samples, depths, slices.
    const struct
    {
        zebCore::cString* name;
        tReader reader;
    } streams[] = {{mName.get(), &cRenderedAngle::readSamples},
                   {mDepthName.get(), &cRenderedAngle::readDepths},
                   {mSliceName.get(), &cRenderedAngle::readSlices}};
    for (const auto& stream : streams) {
        if (!isNamed(stream.name))
            continue;
        const zebIO::cURI location(*stream.name);
        // A file that is absent or cannot be opened is skipped without an error, and the remaining
        // streams are still read.
        if (!mResolvedProducer->exists(location))
            continue;
        zebTypes::tPointer<zebIO::cInputStream> opened(mResolvedProducer->openInputStream(location));
        if (!opened)
            continue;
        (this->*stream.reader)(opened.get());
        opened->close();
    }
    // Set even when some or all of the streams were skipped, so missing files are not asked for
    // again until the loaded flag is cleared.
    setLoaded(true);
}

// The name is looked up under the given producer, not under mProducer or the data directory, so a
// thumbnail can be had without loading the angle.
cImage<unsigned char>* cInputStreamProducerRenderedAngle::getThumbnail(zebIO::cInputStreamProducer* producer) const
{
    if (!isNamed(mThumbnailName.get()) || producer == nullptr)
        return nullptr;
    const zebIO::cURI location(*mThumbnailName);
    if (!producer->exists(location))
        return nullptr;
    return cImageReaderFactory::loadImage(location, producer);
}

// A null property goes to the base before any comparison is made.
zebCore::cObject* cInputStreamProducerRenderedAngle::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == nullptr)
        return cRenderedAngle::getPropertyValue(property);
    if (property == NAME_PROPERTY)
        return mName.get();
    if (property == DEPTH_NAME_PROPERTY)
        return mDepthName.get();
    if (property == SLICE_NAME_PROPERTY)
        return mSliceName.get();
    if (property == THUMBNAIL_NAME_PROPERTY)
        return mThumbnailName.get();
    if (property == INPUT_STREAM_PRODUCER_PROPERTY)
        return mProducer.get();
    if (property == DATA_DIRECTORY_PROPERTY)
        return mDataDirectory.get();
    if (property == ENCRYPTION_KEY_PROPERTY)
        return mKey.get();
    return cRenderedAngle::getPropertyValue(property);
}

// Goes through the setters rather than the fields, since setting the directory or the key must
// also drop the resolved producer.
bool cInputStreamProducerRenderedAngle::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == nullptr)
        return cRenderedAngle::setPropertyValue(property, value);
    if (property == NAME_PROPERTY)
        return setName(castElement<zebCore::cString*>(value));
    if (property == DEPTH_NAME_PROPERTY)
        return setDepthName(castElement<zebCore::cString*>(value));
    if (property == SLICE_NAME_PROPERTY)
        return setSliceName(castElement<zebCore::cString*>(value));
    if (property == THUMBNAIL_NAME_PROPERTY)
        return setThumbnailName(castElement<zebCore::cString*>(value));
    if (property == INPUT_STREAM_PRODUCER_PROPERTY)
        return setInputStreamProducer(castElement<zebIO::cInputStreamProducer*>(value));
    if (property == DATA_DIRECTORY_PROPERTY)
        return setDataDirectory(castElement<zebCore::cString*>(value));
    if (property == ENCRYPTION_KEY_PROPERTY)
        return setEncryptionKey(castElement<zebCrypto::cPartialEncryptionKey*>(value));
    return cRenderedAngle::setPropertyValue(property, value);
}

} // namespace zebImaging

// The quoted texts are the names that lookups such as the one in applyKey search for, so renaming
// one breaks callers that find it by text.
ZEB_DEFINE_CLASS(zebImaging::cInputStreamProducerRenderedAngle,
                 ZEB_FACTORY(zebImaging::cInputStreamProducerRenderedAngle), zebImaging::cRenderedAngle)
ZEB_DEFINE_PROPERTY(zebImaging::cInputStreamProducerRenderedAngle, NAME_PROPERTY, "name", zebCore::cString, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cInputStreamProducerRenderedAngle, DEPTH_NAME_PROPERTY, "depth name",
                    zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cInputStreamProducerRenderedAngle, SLICE_NAME_PROPERTY, "slice name",
                    zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cInputStreamProducerRenderedAngle, THUMBNAIL_NAME_PROPERTY, "thumbnail",
                    zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cInputStreamProducerRenderedAngle, INPUT_STREAM_PRODUCER_PROPERTY,
                    "input stream producer", zebIO::cInputStreamProducer, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cInputStreamProducerRenderedAngle, DATA_DIRECTORY_PROPERTY, "data directory",
                    zebCore::cString, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cInputStreamProducerRenderedAngle, ENCRYPTION_KEY_PROPERTY, "encryption key",
                    zebCrypto::cPartialEncryptionKey, nullptr, nullptr)
