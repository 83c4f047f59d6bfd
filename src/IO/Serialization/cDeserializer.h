#pragma once

#include <functional>

#include "Core/Collections/cList.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cBoolean.h"
#include "IO/Locations/cURI.h"
#include "IO/Producers/cInputStreamProducer.h"
#include "IO/Serialization/cNamedObject.h"
#include "IO/Streams/cInputStream.h"

namespace zebIO {

// Base of the deserializers: reads objects from a location (through a producer), a text or a
// stream; the results of the last run are named objects in document order.
class cDeserializer : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cDeserializer)

    cDeserializer();
    explicit cDeserializer(const cURI& location);
    // Keeps the producer that the given producer answers for the location (none when none is
    // given).
    cDeserializer(const cURI& location, cInputStreamProducer* producer);
    explicit cDeserializer(const zebCore::cStringBase& text);
    explicit cDeserializer(cInputStream* stream);
    ~cDeserializer() override;

    virtual bool deserialize() = 0;

    const cURI* getURI() const { return mURI.get(); }
    cInputStreamProducer* getInputStreamProducer() const { return mProducer.get(); }
    // Never null.
    zebCore::cBoolean* getDelayedLoad() const { return mDelayedLoad.get(); }
    // False for null; else replaces the flag.
    bool setDelayedLoad(zebCore::cBoolean* flag);
    // The results of the last successful run; null when there are none.
    zebCore::cList<cNamedObject*>* getResults() const { return mResults.get(); }
    void setResults(zebCore::cList<cNamedObject*>* results);

    // With a location: the stream the producer (held, or chosen by scheme and then held) opens
    // for it; without one, a new stream over the held text, else the held stream (maybe null).
    cInputStream* openInputStream();

    // Sets the location and producer after construction, as the constructor with both does (for
    // deserializers made by class name).
    void setSource(const cURI& location, cInputStreamProducer* producer);

private:
    zebTypes::tPointer<cURI> mURI;
    zebTypes::tPointer<cInputStreamProducer> mProducer;
    zebTypes::tPointer<zebCore::cString> mText;
    zebTypes::tPointer<cInputStream> mStream;
    zebTypes::tPointer<zebCore::cBoolean> mDelayedLoad;
    zebTypes::tPointer<zebCore::cList<cNamedObject*>> mResults;
};

// A named object whose object is read from a location the first time it is asked for. The
// deserializer comes from the maker that the XML layer installs; the next call tries again
// when a load fails.
class cDelayedLoadDeserializerResult : public cNamedObject
{
public:
    ZEB_DECLARE_CLASS(cDelayedLoadDeserializerResult)

    // Makes the deserializer of a delayed result (location, producer); null when none can be.
    using tDeserializerMaker = std::function<cDeserializer*(const cURI&, cInputStreamProducer*)>;
    static void setDeserializerMaker(tDeserializerMaker maker);

    cDelayedLoadDeserializerResult();
    cDelayedLoadDeserializerResult(const zebCore::cStringBase& location, const zebCore::cStringBase& name,
                                   cInputStreamProducer* producer);

    zebCore::cObject* getObject() override;
    const zebCore::cString* getLocation() const { return mLocation.get(); }

private:
    zebTypes::tPointer<zebCore::cString> mLocation;
    zebTypes::tPointer<cInputStreamProducer> mProducer;
};

} // namespace zebIO
