#pragma once

// Forward declarations of the classes in Math/Tuples.

namespace zebMath {
template <class T> struct Vector2;
template <class T> struct Vector3;
template <class T> struct Vector4;
template <class T> class cColor3;
template <class T> class cColor4;
template <class T> class cDimension2;
template <class T> class cDimension3;
template <class T> class cPoint2;
template <class T> class cPoint3;
class cTupleBase;
template <class T> class cTuple;
template <class T> class cTuple2;
template <class T> class cTuple3;
template <class T> class cTuple4;
template <class T> class cTupleAggregationController;
template <class T> class cTupleAggregator;
template <class T> class cMinimumTupleAggregator;
template <class T> class cMaximumTupleAggregator;
template <class T> class cSummationTupleAggregator;
template <class T> class cVector2;
template <class T> class cVector3;
} // namespace zebMath
