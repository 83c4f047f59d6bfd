#pragma once

// The public headers of zebGeometry.
#include "Geometry/cBoundedPlane.h"
#include "Geometry/cBoundingBox.h"
#include "Geometry/cOrientedPlane.h"
#include "Geometry/cOrientedPlaneListener.h"
#include "Geometry/cRay.h"
#include "Geometry/cVectorList.h"
