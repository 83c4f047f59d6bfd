#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Text/cStringBase.h"

namespace zebIO {

class cFile;

// Finds the program's own files.
//
// The folder that holds the program and the launch folder are searched before the bundle, as
// the programs expect: a file placed there overrides the bundled one.
class cApplicationFileFinder : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cApplicationFileFinder)

    // A new file (left to the current pool) for the first of these folders in which the
    // relative name exists: APPLICATION_DIRECTORY, INITIAL_WORKING_DIRECTORY,
    // APPLICATION_BUNDLE_DIRECTORY, APPLICATION_BUNDLE_EXECUTABLE_DIRECTORY,
    // APPLICATION_BUNDLE_RESOURCES_DIRECTORY (a folder the system cannot tell is skipped);
    // null when none has it.
    static cFile* findFile(const zebCore::cStringBase& name);
};

} // namespace zebIO
