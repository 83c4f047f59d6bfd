#pragma once

// The public headers of zebGeometry.
#include "Geometry/cBoundingBox.h"
#include "Geometry/cRay.h"
