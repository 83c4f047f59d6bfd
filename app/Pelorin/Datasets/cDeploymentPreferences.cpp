/*
 * Reads the installation's Deployment.xml on first use and hands out the dataset server's address
 * and the signer's certificate from it. Both of these go through getPreferences(), which keeps the
 * store in one process-wide object behind a mutex. setPreferences() swaps that store under the
 * same mutex.
 */
#include "Pelorin/Datasets/cDeploymentPreferences.h"

#include <mutex>

#include "Core/Collections/cArrayList.h"
#include "Datasets/Data/cNetworkDatasetReference.h"
#include "IO/Locations/cSystemLocation.h"

namespace Pelorin {

namespace {

struct cDeploymentStore
{
    std::mutex lock;
    zebTypes::tPointer<zebUtilities::cPreferences> preferences;
    bool read = false;
};

cDeploymentStore& deploymentStore()
{
    // Built on the first call, so it is ready even for static initialisers in other files; C++
    // guarantees that concurrent first calls construct it once.
    static cDeploymentStore store;
    return store;
}

} // namespace

const char* const cDeploymentPreferences::DATASETS_KEY = "datasets";
const char* const cDeploymentPreferences::CERTIFICATE_KEY = "SecureDocumentCertificateKey";
const char* const cDeploymentPreferences::SERVER_KEY = "DatasetServerBaseURI";

zebUtilities::cPreferences* cDeploymentPreferences::getPreferences()
{
    cDeploymentStore& store = deploymentStore();
    std::lock_guard<std::mutex> guard(store.lock);
    if (!store.read) {
        // Set before the search, so a missing document is looked for once and not at each call.
        store.read = true;
        zebTypes::tPointer<zebIO::cUNCPath> resources(
            zebIO::cSystemLocation::getPath(zebIO::cSystemLocationType::APPLICATION_BUNDLE_RESOURCES_DIRECTORY.get()));
        if (resources) {
            // The store would make a missing file: the installation's is only ever read.
            zebIO::cFile file(*resources + zebCore::cStringBase("Deployment.xml"));
            if (file.exists() && !file.isDirectory())
                store.preferences = new zebUtilities::cPreferences(file);
        }
    }
    return store.preferences.get();
}

void cDeploymentPreferences::setPreferences(zebUtilities::cPreferences* preferences)
{
    cDeploymentStore& store = deploymentStore();
    std::lock_guard<std::mutex> guard(store.lock);
    store.preferences = preferences;
    store.read = preferences != nullptr;
}

zebIO::cURI* cDeploymentPreferences::createServerBaseURI()
{
    zebUtilities::cPreferences* preferences = getPreferences();
    if (preferences == nullptr)
        return nullptr;
    // The value may be stored as an address or as a text; null or another class leaves the text
    // empty and gives null.
    zebCore::cObject* value = preferences->getObject(zebCore::cString(SERVER_KEY));
    zebCore::cString text;
    if (const auto* uri = dynamic_cast<const zebIO::cURI*>(value))
        text = uri->getText();
    else if (const auto* string = dynamic_cast<const zebCore::cString*>(value))
        text = *string;
    if (text.isEmpty())
        return nullptr;
    auto* base = new zebIO::cURI(text);
    // A relative text such as "datasets/" counts as no server, since there is no base to resolve
    // it against.
    return base->isAbsolute() ? base : nullptr;
}

zebCore::cString* cDeploymentPreferences::getTrustedCertificate()
{
    zebUtilities::cPreferences* preferences = getPreferences();
    return preferences != nullptr ? preferences->getObject<zebCore::cString>(zebCore::cString(CERTIFICATE_KEY)) : nullptr;
}

} // namespace Pelorin

// No factory: the class has only static members, and its state lives in deploymentStore().
ZEB_DEFINE_CLASS(Pelorin::cDeploymentPreferences, ZEB_NO_FACTORY, zebCore::cObject)
// The document's list of datasets is read as this class.
ZEB_REGISTER_TEMPLATE_CLASS(zebCore::cArrayList<zebImaging::cNetworkDatasetReference*>)
