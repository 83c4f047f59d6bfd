#pragma once

#include "Core/Objects/cEnumeration.h"

namespace Pelorin {

// Why the last fetch of a dataset's manifest failed.
class cDatasetManifestError : public zebCore::cEnumeration<cDatasetManifestError>
{
public:
    ZEB_DECLARE_CLASS(cDatasetManifestError)

    // The transfer did not end with a non-empty file (for any reason but an unknown host).
    static tConstant DOWNLOAD_ERROR;
    // The dataset server's host could not be resolved.
    static tConstant DOWNLOAD_ERROR_NO_CONNECTION;
    // The document arrived but its signature or signer was refused.
    static tConstant SIGNATURE_VALIDATION_ERROR;
    // Kept for readers of stored values; nothing sets it.
    static tConstant WRITE_ERROR;

private:
    explicit cDatasetManifestError(const zebCore::cStringBase& name)
        : cEnumeration(name)
    {
    }
};

} // namespace Pelorin
