#pragma once

#include "Core/Objects/cObject.h"

namespace Pelorin {

// The application's undo manager. Its work comes with its own area of the program; until then it
// is an empty class that the application can hold and publish.
class cUndoManager : public virtual zebCore::cObject
{
};

} // namespace Pelorin
