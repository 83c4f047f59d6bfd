#pragma once

// The public headers of zebGeometry.
#include "Geometry/SegmentDistance.h"
#include "Geometry/Vector3Ops.h"
#include "Geometry/cBoundedPlane.h"
#include "Geometry/cBoundedPlaneHit.h"
#include "Geometry/cBoundingBox.h"
#include "Geometry/cHit.h"
#include "Geometry/cOrientedPlane.h"
#include "Geometry/cOrientedPlaneListener.h"
#include "Geometry/cRay.h"
#include "Geometry/cVectorList.h"
