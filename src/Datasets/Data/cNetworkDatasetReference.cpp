/*
 * Stores the four network details of a dataset reference and makes them reachable both by typed
 * setters and by property. Each setter passes its property, field and new value to one shared
 * routine, and setPropertyValue leads back to those setters, so both routes store a value the same
 * way. Properties not declared here go on to cDatasetReference.
 */
#include "Datasets/Data/cNetworkDatasetReference.h"

#include "Core/Collections/cCollectionBase.h"
#include "Core/Events/cEventProducer.h"

namespace zebImaging {

using zebCore::collectionDetail::castElement;
using tSetter = zebCore::cEventProducer;

cNetworkDatasetReference::cNetworkDatasetReference() = default;

// Makes a deep copy: each detail that is set gets its own new object and a null one stays null, so
// changing a uri or text in one reference does not show in the other. The virtual bases are built
// afresh by this most derived constructor, so nothing of theirs is copied from the other
// reference.
cNetworkDatasetReference::cNetworkDatasetReference(const cNetworkDatasetReference& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , cDatasetReference(other)
    , mURI(other.mURI ? new zebIO::cURI(*other.mURI) : nullptr)
    , mBaseURI(other.mBaseURI ? new zebIO::cURI(*other.mBaseURI) : nullptr)
    , mManifest(other.mManifest ? new zebCore::cString(*other.mManifest) : nullptr)
    , mFilename(other.mFilename ? new zebCore::cString(*other.mFilename) : nullptr)
{
}

// Copies the given uri, so the caller's object need not outlive the call. The base uri, manifest
// and file name stay null until set.
cNetworkDatasetReference::cNetworkDatasetReference(const zebCore::cStringBase& identifier,
                                                   const zebCore::cVersion& version, const zebIO::cURI& uri)
    : cDatasetReference(identifier, version)
    , mURI(new zebIO::cURI(uri))
{
}

cNetworkDatasetReference::~cNetworkDatasetReference() = default;

bool cNetworkDatasetReference::setURI(zebIO::cURI* uri)
{
    return tSetter::setObjectProperty(this, URI_PROPERTY, mURI, uri);
}

bool cNetworkDatasetReference::setBaseURI(zebIO::cURI* uri)
{
    return tSetter::setObjectProperty(this, BASE_URI_PROPERTY, mBaseURI, uri);
}

bool cNetworkDatasetReference::setManifest(zebCore::cString* manifest)
{
    return tSetter::setObjectProperty(this, MANIFEST_PROPERTY, mManifest, manifest);
}

bool cNetworkDatasetReference::setFilename(zebCore::cString* filename)
{
    return tSetter::setObjectProperty(this, FILENAME_PROPERTY, mFilename, filename);
}

// Properties are told apart by pointer, not by name. A null property matches none of the tests and
// is left to the base class.
zebCore::cObject* cNetworkDatasetReference::getPropertyValue(const zebCore::cProperty* property)
{
    if (property != nullptr && property == URI_PROPERTY)
        return mURI.get();
    if (property != nullptr && property == BASE_URI_PROPERTY)
        return mBaseURI.get();
    if (property != nullptr && property == MANIFEST_PROPERTY)
        return mManifest.get();
    if (property != nullptr && property == FILENAME_PROPERTY)
        return mFilename.get();
    return cDatasetReference::getPropertyValue(property);
}

// The value arrives as a plain object and is cast to the type its setter takes. A new property
// needs a branch here and in getPropertyValue, or it falls through to the base class.
bool cNetworkDatasetReference::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property != nullptr && property == URI_PROPERTY)
        return setURI(castElement<zebIO::cURI*>(value));
    if (property != nullptr && property == BASE_URI_PROPERTY)
        return setBaseURI(castElement<zebIO::cURI*>(value));
    if (property != nullptr && property == MANIFEST_PROPERTY)
        return setManifest(castElement<zebCore::cString*>(value));
    if (property != nullptr && property == FILENAME_PROPERTY)
        return setFilename(castElement<zebCore::cString*>(value));
    return cDatasetReference::setPropertyValue(property, value);
}

} // namespace zebImaging

ZEB_DEFINE_CLASS(zebImaging::cNetworkDatasetReference, ZEB_FACTORY(zebImaging::cNetworkDatasetReference),
                 zebImaging::cDatasetReference)
ZEB_DEFINE_PROPERTY(zebImaging::cNetworkDatasetReference, URI_PROPERTY, "uri", zebIO::cURI, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cNetworkDatasetReference, BASE_URI_PROPERTY, "base uri", zebIO::cURI, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cNetworkDatasetReference, MANIFEST_PROPERTY, "manifest", zebCore::cString, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cNetworkDatasetReference, FILENAME_PROPERTY, "filename", zebCore::cString, nullptr,
                    nullptr)
