#pragma once

// Forward declarations of the classes in IO/Locations.

namespace zebIO {
class cApplicationFileFinder;
class cFilename;
class cLocationType;
class cSystemLocationType;
class cSystemLocation;
class cUNCPath;
class cURI;
} // namespace zebIO
