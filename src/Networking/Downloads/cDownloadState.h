#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cEnumeration.h"

namespace zebNetworking {

// Where a download stands: of one file, and of a whole batch of a download manager.
class cDownloadState : public zebCore::cEnumeration<cDownloadState>
{
public:
    ZEB_DECLARE_CLASS(cDownloadState)

    static tConstant NOT_STARTED_STATE;
    static tConstant DOWNLOADING_STATE;
    static tConstant PAUSED_STATE;
    static tConstant FINISHED_STATE;
    static tConstant CANCELLED_STATE;
    static tConstant ERROR_STATE;

private:
    explicit cDownloadState(const zebCore::cStringBase& name)
        : cEnumeration(name)
    {
    }
};

// Why a file ended in the error state.
class cDownloadError : public zebCore::cEnumeration<cDownloadError>
{
public:
    ZEB_DECLARE_CLASS(cDownloadError)

    static tConstant WRITE_ERROR;
    static tConstant TIMEOUT_ERROR;
    static tConstant HOST_RESOLVE_ERROR;
    static tConstant GENERIC_ERROR;

private:
    explicit cDownloadError(const zebCore::cStringBase& name)
        : cEnumeration(name)
    {
    }
};

} // namespace zebNetworking
