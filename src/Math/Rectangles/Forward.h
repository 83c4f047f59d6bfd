#pragma once

// Forward declarations of the classes in Math/Rectangles.

namespace zebMath {
template <class T> class cBoundedRectangle;
template <class T> class cBoundedRectangleListener;
template <class T> class cInset;
template <class T> class cInsetOutsetController;
template <class T> class cOutsetController;
template <class T> class cRectangle;
template <class T> class cRectangleListener;
} // namespace zebMath
