#pragma once

// Forward declarations of the classes in Volume.

namespace zebImaging {
class cBrickVolume;
class cMBVVolume;
class cColor6BitVolume;
class cMultiPlaneVolume;
class cNamedVolumeInput;
class cSlicedVolume;
class cSlicedPNGVolume;
class cVolume;
class cVolumeBrowserType;
class cVolumeDataset;
class cVolumeError;
} // namespace zebImaging
