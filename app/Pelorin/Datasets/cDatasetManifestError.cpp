/*
 * Defines the four error constants with their texts; the text "download error" also begins that of
 * DOWNLOAD_ERROR_NO_CONNECTION, so texts have to be compared whole, not by their start.
 */
#include "Pelorin/Datasets/cDatasetManifestError.h"

ZEB_DEFINE_CLASS(Pelorin::cDatasetManifestError, ZEB_NO_FACTORY, zebCore::cEnumeration<Pelorin::cDatasetManifestError>)
ZEB_DEFINE_ENUMERATION_CONSTANT(Pelorin::cDatasetManifestError, DOWNLOAD_ERROR, "download error")
ZEB_DEFINE_ENUMERATION_CONSTANT(Pelorin::cDatasetManifestError, DOWNLOAD_ERROR_NO_CONNECTION,
                                "download error no connection")
ZEB_DEFINE_ENUMERATION_CONSTANT(Pelorin::cDatasetManifestError, SIGNATURE_VALIDATION_ERROR,
                                "signature validation error")
ZEB_DEFINE_ENUMERATION_CONSTANT(Pelorin::cDatasetManifestError, WRITE_ERROR, "write error")
