#pragma once

#include "Core/Objects/cObject.h"

namespace Pelorin {

// The holder of the structure, object and term databases. Its work comes with its own area of the
// program; until then it is an empty class that the application can hold and publish.
class cDatabaseManager : public virtual zebCore::cObject
{
};

} // namespace Pelorin
