#pragma once

namespace zebMath {

// Plain value parts of the tuples: no base, no events. The components are laid out
// contiguously in declaration order, so a tuple's values can be read as an array of T.

template <class T>
struct Vector2
{
    T x;
    T y;

    constexpr Vector2()
        : x(0)
        , y(0)
    {
    }
    constexpr Vector2(T x_, T y_)
        : x(x_)
        , y(y_)
    {
    }
};

template <class T>
struct Vector3
{
    T x;
    T y;
    T z;

    constexpr Vector3()
        : x(0)
        , y(0)
        , z(0)
    {
    }
    constexpr Vector3(T x_, T y_, T z_)
        : x(x_)
        , y(y_)
        , z(z_)
    {
    }
};

template <class T>
struct Vector4
{
    T x;
    T y;
    T z;
    T w;

    constexpr Vector4()
        : x(0)
        , y(0)
        , z(0)
        , w(0)
    {
    }
    constexpr Vector4(T x_, T y_, T z_, T w_)
        : x(x_)
        , y(y_)
        , z(z_)
        , w(w_)
    {
    }
};

static_assert(sizeof(Vector2<float>) == 2 * sizeof(float));
static_assert(sizeof(Vector3<float>) == 3 * sizeof(float));
static_assert(sizeof(Vector4<float>) == 4 * sizeof(float));
static_assert(sizeof(Vector3<unsigned char>) == 3);
static_assert(sizeof(Vector4<unsigned char>) == 4);

} // namespace zebMath
