/*
 * Keeps the source a deserializer reads from, turns it into an input stream, and loads delayed
 * results on demand. A source is a location with an optional producer, a text, or a stream, and
 * openInputStream tries them in that order. A delayed result gets a deserializer from the
 * installed maker, runs it, and takes over the object and certificate of the first result. There
 * is one maker for the whole process, guarded by a mutex.
 */
#include "IO/Serialization/cDeserializer.h"

#include <mutex>

#include "IO/Producers/cInputStreamProducerFactory.h"
#include "IO/Streams/cStringInputStream.h"

namespace zebIO {

cDeserializer::cDeserializer()
    : mDelayedLoad(new zebCore::cBoolean(false))
{
}

cDeserializer::cDeserializer(const cURI& location)
    : cDeserializer()
{
    mURI = new cURI(location);
}

cDeserializer::cDeserializer(const cURI& location, cInputStreamProducer* producer)
    : cDeserializer()
{
    setSource(location, producer);
}

cDeserializer::cDeserializer(const zebCore::cStringBase& text)
    : cDeserializer()
{
    mText = new zebCore::cString(text);
}

cDeserializer::cDeserializer(cInputStream* stream)
    : cDeserializer()
{
    mStream = stream;
}

cDeserializer::~cDeserializer() = default;

void cDeserializer::setSource(const cURI& location, cInputStreamProducer* producer)
{
    mURI = new cURI(location);
    // Null is no error here: openInputStream then chooses a producer through the factory when it
    // is first called.
    mProducer = producer != nullptr ? producer->getProducer(location) : nullptr;
}

bool cDeserializer::setDelayedLoad(zebCore::cBoolean* flag)
{
    // Refusing null keeps mDelayedLoad set at all times; each constructor delegates to the default
    // one, which creates the first flag.
    if (flag == nullptr)
        return false;
    mDelayedLoad = flag;
    return true;
}

void cDeserializer::setResults(zebCore::cList<cNamedObject*>* results)
{
    if (results != mResults.get())
        mResults = results;
}

cInputStream* cDeserializer::openInputStream()
{
    // The location wins, so after setSource a held text or stream is no longer used.
    if (mURI) {
        if (!mProducer) {
            cInputStreamProducer* producer = nullptr;
            if (!cInputStreamProducerFactory::createInputStreamProducer(*mURI, producer) || producer == nullptr)
                return nullptr;
            mProducer = producer;
        }
        return mProducer->openInputStream(*mURI);
    }
    if (mText)
        return new cStringInputStream(*mText);
    // The held stream is handed out as it stands: a second call continues where the last reader
    // stopped, while a text starts anew with each call.
    return mStream.get();
}

namespace {

std::mutex gMakerMutex;

// A function-local static exists from its first use, even when another file's static initialiser
// installs the maker. Callers must hold gMakerMutex while they use the reference.
cDelayedLoadDeserializerResult::tDeserializerMaker& maker()
{
    static cDelayedLoadDeserializerResult::tDeserializerMaker instance;
    return instance;
}

} // namespace

void cDelayedLoadDeserializerResult::setDeserializerMaker(tDeserializerMaker made)
{
    std::lock_guard<std::mutex> lock(gMakerMutex);
    maker() = std::move(made);
}

cDelayedLoadDeserializerResult::cDelayedLoadDeserializerResult()
    : mLocation(new zebCore::cString())
{
}

cDelayedLoadDeserializerResult::cDelayedLoadDeserializerResult(const zebCore::cStringBase& location,
                                                               const zebCore::cStringBase& name,
                                                               cInputStreamProducer* producer)
    : cNamedObject(nullptr, name, nullptr)
    , mLocation(new zebCore::cString(location))
    , mProducer(producer)
{
}

zebCore::cObject* cDelayedLoadDeserializerResult::getObject()
{
    if (peekObject() != nullptr)
        return peekObject();
    tDeserializerMaker make;
    {
        // The maker is copied under the lock and called after its release. A load can ask for
        // another delayed result, which would deadlock on this non-recursive mutex if it were
        // still held.
        std::lock_guard<std::mutex> lock(gMakerMutex);
        make = maker();
    }
    if (!make)
        return nullptr;
    // The pointer holds the deserializer to the end of the method, as the results read below are
    // reached through it.
    zebTypes::tPointer<cDeserializer> deserializer = make(cURI(*mLocation), mProducer.get());
    if (!deserializer || !deserializer->deserialize())
        return nullptr;
    zebCore::cList<cNamedObject*>* results = deserializer->getResults();
    if (results == nullptr || results->size() == 0 || results->get(0) == nullptr)
        return nullptr;
    cNamedObject* first = results->get(0);
    // getObject is virtual, so a first result that is itself delayed is loaded here in turn.
    setObject(first->getObject());
    setCertificate(first->getCertificate());
    return peekObject();
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cDeserializer, ZEB_NO_FACTORY, zebCore::cObject)
ZEB_DEFINE_CLASS(zebIO::cDelayedLoadDeserializerResult, ZEB_FACTORY(zebIO::cDelayedLoadDeserializerResult),
                 zebIO::cNamedObject)
