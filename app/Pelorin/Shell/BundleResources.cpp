/*
 * Builds paths below the bundle's resources folder and looks files up there. findFile relies on
 * getPath, so an unknown folder gives null from both.
 */
#include "Pelorin/Shell/BundleResources.h"

#include "Core/Objects/tPointer.h"
#include "IO/Locations/cSystemLocation.h"
#include "IO/Locations/cLocationType.h"

namespace Pelorin {

namespace bundleResources {

zebIO::cUNCPath* getPath(const zebCore::cStringBase& name)
{
    zebTypes::tPointer<zebIO::cUNCPath> folder(
        zebIO::cSystemLocation::getPath(zebIO::cSystemLocationType::APPLICATION_BUNDLE_RESOURCES_DIRECTORY));
    if (!folder)
        return nullptr;
    return new zebIO::cUNCPath(*folder + name);
}

zebIO::cFile* findFile(const zebCore::cStringBase& name)
{
    zebTypes::tPointer<zebIO::cUNCPath> path(getPath(name));
    if (!path)
        return nullptr;
    auto* file = new zebIO::cFile(*path);
    // A folder of the wanted name counts as not found, so callers never receive a directory.
    return file->exists() && !file->isDirectory() ? file : nullptr;
}

} // namespace bundleResources

} // namespace Pelorin
