#pragma once

#include "Core/Objects/cObject.h"

namespace Pelorin {

// The manager of the anatomical information sets (term information in use). Its work comes with
// its own area of the program; until then it is an empty class that the application can hold and
// publish.
class cAnatomicalInfoManager : public virtual zebCore::cObject
{
};

} // namespace Pelorin
