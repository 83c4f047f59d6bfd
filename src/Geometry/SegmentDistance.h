#pragma once

#include "Math/Tuples/Vector.h"

namespace zebGeometry {

// The squared distance between the segments P0-P1 and Q0-Q1, with the parameters of the two
// closest points, P0 + s (P1 - P0) and Q0 + t (Q1 - Q0), each in [0, 1]. The unconstrained
// minimum is classified into the regions of the parameter square; nearly parallel segments
// (and NaN input) take the parallel branch. The result is never negative.
float getSegmentSquaredDistance(const zebMath::Vector3<float>& p0, const zebMath::Vector3<float>& p1,
                                const zebMath::Vector3<float>& q0, const zebMath::Vector3<float>& q1, float& s,
                                float& t);

} // namespace zebGeometry
