#pragma once

// Forward declarations of the classes in Imaging/Volume.

namespace zebImaging {
class cMultiPlaneVolume;
class cVolumeBrowserType;
class cVolumeError;
} // namespace zebImaging
