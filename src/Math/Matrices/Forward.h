#pragma once

// Forward declarations of the classes in Math/Matrices.

namespace zebMath {
template <class T> struct Matrix3;
template <class T> struct Matrix4;
template <class T> struct Quaternion;
template <class T> class cComponentTransform;
template <class T> class cConcatenatedTransform;
template <class T> class cMatrix3;
template <class T> class cMatrix4;
template <class T> class cQuaternion;
template <class T> class cTransform;
} // namespace zebMath
