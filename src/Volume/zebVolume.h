#pragma once

// The public headers of zebVolume.
#include "Volume/BrickContainer.h"
#include "Volume/BrickFormat.h"
#include "Volume/BrickReader.h"
#include "Volume/Forward.h"
#include "Volume/PlaneCache.h"
#include "Volume/SliceNaming.h"
#include "Volume/VolumeSampling.h"
#include "Volume/cBrickVolume.h"
#include "Volume/cMultiPlaneVolume.h"
#include "Volume/cNamedVolumeInput.h"
#include "Volume/cSlicedVolume.h"
#include "Volume/cVolume.h"
#include "Volume/cVolumeBrowserType.h"
#include "Volume/cVolumeDataset.h"
#include "Volume/cVolumeError.h"
