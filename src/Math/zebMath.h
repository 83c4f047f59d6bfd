#pragma once

// The math value types: plain vectors, matrices and quaternions; the observable tuples,
// points, vectors, dimensions, colours and insets; matrices, quaternions and transforms;
// rectangles and their controllers; tuple aggregation.

#include "Math/Matrix.h"
#include "Math/Quaternion.h"
#include "Math/Vector.h"

#include "Math/cColor.h"
#include "Math/cDimension.h"
#include "Math/cInset.h"
#include "Math/cPoint.h"
#include "Math/cTuple.h"
#include "Math/cVector.h"

#include "Math/cComponentTransform.h"
#include "Math/cConcatenatedTransform.h"
#include "Math/cMatrix3.h"
#include "Math/cMatrix4.h"
#include "Math/cQuaternion.h"
#include "Math/cTransform.h"

#include "Math/cBoundedRectangle.h"
#include "Math/cBoundedRectangleListener.h"
#include "Math/cInsetOutsetController.h"
#include "Math/cOutsetController.h"
#include "Math/cRectangle.h"
#include "Math/cRectangleListener.h"

#include "Math/cTupleAggregationController.h"
#include "Math/cTupleAggregator.h"
