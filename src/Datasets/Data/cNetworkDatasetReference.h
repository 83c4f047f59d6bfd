/*
 * Declares a dataset reference extended by four optional objects, each with a getter, a setter and
 * a property constant. The getters return plain pointers to objects the reference goes on holding,
 * so callers must allow for null and must not delete them.
 */
#pragma once

#include "IO/Locations/cURI.h"
#include "Datasets/Data/cDatasetReference.h"

namespace zebImaging {

// A dataset reference with what fetching the dataset needs: its uri, a base uri, a manifest
// and a file name. Equality stays the reference's (identifier and version).
class cNetworkDatasetReference : public cDatasetReference
{
public:
    ZEB_DECLARE_CLASS(cNetworkDatasetReference)
    static const zebCore::cProperty* URI_PROPERTY;
    static const zebCore::cProperty* BASE_URI_PROPERTY;
    static const zebCore::cProperty* MANIFEST_PROPERTY;
    static const zebCore::cProperty* FILENAME_PROPERTY;

    cNetworkDatasetReference();
    // Clones the four details instead of sharing them with the other reference.
    cNetworkDatasetReference(const cNetworkDatasetReference& other);
    cNetworkDatasetReference(const zebCore::cStringBase& identifier, const zebCore::cVersion& version,
                             const zebIO::cURI& uri);
    ~cNetworkDatasetReference() override;

    zebIO::cURI* getURI() const { return mURI.get(); }
    bool setURI(zebIO::cURI* uri);
    zebIO::cURI* getBaseURI() const { return mBaseURI.get(); }
    bool setBaseURI(zebIO::cURI* uri);
    zebCore::cString* getManifest() const { return mManifest.get(); }
    bool setManifest(zebCore::cString* manifest);
    zebCore::cString* getFilename() const { return mFilename.get(); }
    bool setFilename(zebCore::cString* filename);

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    // The constructor taking a uri fills this one alone; the default constructor leaves all four
    // null.
    zebTypes::tPointer<zebIO::cURI> mURI;
    zebTypes::tPointer<zebIO::cURI> mBaseURI;
    zebTypes::tPointer<zebCore::cString> mManifest;
    zebTypes::tPointer<zebCore::cString> mFilename;
};

} // namespace zebImaging
