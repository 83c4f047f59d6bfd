#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "IO/Locations/cURI.h"
#include "Utilities/Preferences/cPreferences.h"

namespace Pelorin {

// The installation's deployment document ("Deployment.xml" among the bundle's resources): the
// datasets it offers, the certificate that signs their manifests and the dataset server. It is
// read when first asked for; a missing document gives no preferences at all.
class cDeploymentPreferences : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cDeploymentPreferences)

    // The document's keys.
    static const char* const DATASETS_KEY;
    static const char* const CERTIFICATE_KEY;
    static const char* const SERVER_KEY;

    // The document's store, or null when the installation has none.
    static zebUtilities::cPreferences* getPreferences();
    // Puts another store in its place (null: read the installation's again when next asked).
    static void setPreferences(zebUtilities::cPreferences* preferences);

    // The dataset server's base address (a text or an address under SERVER_KEY), ending in
    // "/"; null when none is named, so that nothing is downloaded.
    static zebIO::cURI* createServerBaseURI();
    // The trusted signer's certificate text; null when none is named.
    static zebCore::cString* getTrustedCertificate();
};

} // namespace Pelorin
