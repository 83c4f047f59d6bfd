#pragma once

#include "Core/Text/cString.h"
#include "IO/Files/cFile.h"
#include "IO/Locations/cUNCPath.h"

namespace Pelorin {

// The program's own files are read from the bundle's resources folder only: a file of the same
// name in the launch folder or beside the program must never stand in for one of them.
namespace bundleResources {

// The path of the relative name in the bundle's resources folder (a new path, left to the current
// pool); null when the system cannot tell that folder.
zebIO::cUNCPath* getPath(const zebCore::cStringBase& name);
// The file of that name in the bundle's resources folder (a new file, left to the current pool);
// null when it does not exist there.
zebIO::cFile* findFile(const zebCore::cStringBase& name);

} // namespace bundleResources

} // namespace Pelorin
