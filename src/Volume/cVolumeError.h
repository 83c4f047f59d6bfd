#pragma once

#include "Core/Application/cError.h"
#include "Core/Objects/cClass.h"

namespace zebImaging {

// The volume error of the imaging subsystem: what volumes report when a file is refused, a
// role does not fit or a brick or slice turns out damaged.
class cVolumeError : public zebCore::cError
{
public:
    ZEB_DECLARE_CLASS(cVolumeError)

    cVolumeError() = default;
    cVolumeError(const cVolumeError& other) = default;

    cError* clone() const override { return new cVolumeError(*this); }
};

} // namespace zebImaging
