/*
 * Defines the constants of the two enumerations, each with the words it is named by; a new one
 * needs both its declaration in the class and a definition here.
 */
#include "Networking/Downloads/cDownloadState.h"

// The private constructor keeps code outside the class from making further states. The manager
// holds its current state as a bare atomic pointer, without owning it, so these constants have to
// outlive any manager that points to them.
ZEB_DEFINE_CLASS(zebNetworking::cDownloadState, ZEB_NO_FACTORY, zebCore::cEnumeration<zebNetworking::cDownloadState>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cDownloadState, NOT_STARTED_STATE, "not started")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cDownloadState, DOWNLOADING_STATE, "downloading")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cDownloadState, PAUSED_STATE, "paused")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cDownloadState, FINISHED_STATE, "finished")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cDownloadState, CANCELLED_STATE, "cancelled")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cDownloadState, ERROR_STATE, "error")

ZEB_DEFINE_CLASS(zebNetworking::cDownloadError, ZEB_NO_FACTORY, zebCore::cEnumeration<zebNetworking::cDownloadError>)
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cDownloadError, WRITE_ERROR, "write error")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cDownloadError, TIMEOUT_ERROR, "timeout")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cDownloadError, HOST_RESOLVE_ERROR, "host resolve error")
ZEB_DEFINE_ENUMERATION_CONSTANT(zebNetworking::cDownloadError, GENERIC_ERROR, "generic error")
