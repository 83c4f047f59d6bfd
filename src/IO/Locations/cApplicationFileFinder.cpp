/*
 * Looks for a program file by trying its relative name under a fixed list of folders and returns
 * the first that exists. The array's order decides which copy wins, so moving an entry changes
 * what is found.
 */
#include "IO/Locations/cApplicationFileFinder.h"

#include "Core/Objects/tPointer.h"
#include "IO/Files/cFile.h"
#include "IO/Locations/cSystemLocation.h"

namespace zebIO {

cFile* cApplicationFileFinder::findFile(const zebCore::cStringBase& name)
{
    const cPath relative(name);
    if (relative.getComponentCount() == 0)
        return nullptr;
    const cSystemLocationType* order[] = {
        cSystemLocationType::APPLICATION_DIRECTORY,
        cSystemLocationType::INITIAL_WORKING_DIRECTORY,
        cSystemLocationType::APPLICATION_BUNDLE_DIRECTORY,
        cSystemLocationType::APPLICATION_BUNDLE_EXECUTABLE_DIRECTORY,
        cSystemLocationType::APPLICATION_BUNDLE_RESOURCES_DIRECTORY,
    };
    for (const cSystemLocationType* type : order) {
        zebTypes::tPointer<cUNCPath> folder = cSystemLocation::getPath(type);
        if (!folder)
            continue;
        // Tried on the stack first: a heap copy is made just for the file that is returned.
        const cFile file(*folder + relative);
        if (file.exists())
            return new cFile(file);
    }
    return nullptr;
}

} // namespace zebIO

ZEB_DEFINE_CLASS(zebIO::cApplicationFileFinder, ZEB_NO_FACTORY, zebCore::cObject)
