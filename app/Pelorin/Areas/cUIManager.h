#pragma once

#include "Core/Objects/cObject.h"

namespace Pelorin {

// The owner of the main window's areas and view templates. Its work comes with its own area of the
// program; until then it is an empty class that the application can hold and publish.
class cUIManager : public virtual zebCore::cObject
{
};

} // namespace Pelorin
