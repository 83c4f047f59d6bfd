#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"

namespace Pelorin {

// The saved placement of one plane; its values come with the saved states' own work.
class cPlaneState : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cPlaneState)

    cPlaneState();
    ~cPlaneState() override;

private:
    cPlaneState(const cPlaneState&) = delete;
    cPlaneState& operator=(const cPlaneState&) = delete;
};

} // namespace Pelorin
