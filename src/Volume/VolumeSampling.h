#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

// The sampling loops shared by every volume: oblique planes (samplePlane) and the footprint
// rules of the coordinate conventions. A voxel source type supplies the voxels:
//
//     static constexpr int BYTES;                       // bytes per voxel
//     bool nearest(int x, int y, int z, unsigned char* out);
//     bool trilinear(const int lo[3], const int hi[3], const float f[3], unsigned char* out);
//
// both answering false for a voxel that is not there (a gap), which is then not written. A
// source may walk rows itself instead (nearestRow, trilinearRow; see sampleRows).
// Coordinates are storage indices (the offset taken off).
//
// A column c of a row is inside the volume when, on every axis, h = p + c·step + 0.5 lies in
// [0, dim): the nearest voxel is then trunc(h), always a stored voxel. That test is monotone
// in c, so each row is clipped once to one run of columns and the run is stepped through
// without bounds tests. Clipping and stepping compute h by the same expression, so the two
// never disagree.
#if defined(__clang__)
#pragma STDC FP_CONTRACT OFF
#endif

namespace zebImaging::sampling {

// Four float or int lanes: one vector operation for the three axes (or the components of a
// colour) at once.
using tLanes = float __attribute__((vector_size(16)));
using tIntLanes = std::int32_t __attribute__((vector_size(16)));

inline float coordinate(float p, float step, int c)
{
    const float offset = static_cast<float>(c) * step;
    return p + offset;
}

inline bool insideAxis(float p, float step, int c, int dim)
{
    const float h = coordinate(p, step, c) + 0.5f;
    return h >= 0.0f && h < static_cast<float>(dim);
}

// Narrows [lo, hi) to the columns whose coordinate on one axis is inside.
inline void clipAxis(float p, float step, int dim, int width, int& lo, int& hi)
{
    if (!(std::isfinite(p) && std::isfinite(step))) {
        hi = lo;
        return;
    }
    if (step == 0.0f) {
        if (!insideAxis(p, step, 0, dim))
            hi = lo;
        return;
    }
    // Estimate in double, then settle each end with the exact test.
    const double enter = (-0.5 - static_cast<double>(p)) / step;
    const double leave = (static_cast<double>(dim) - 0.5 - static_cast<double>(p)) / step;
    const double first = step > 0 ? enter : leave;
    const double last = step > 0 ? leave : enter;
    if (last < -2.0 || first > width + 2.0) {
        hi = lo;
        return;
    }
    int a = static_cast<int>(std::clamp(std::ceil(first), -1.0, static_cast<double>(width) + 1.0));
    int b = static_cast<int>(std::clamp(std::ceil(last), -1.0, static_cast<double>(width) + 1.0));
    a = std::clamp(a, 0, width);
    b = std::clamp(b, 0, width);
    while (a > 0 && insideAxis(p, step, a - 1, dim))
        --a;
    while (a < width && !insideAxis(p, step, a, dim))
        ++a;
    if (b < a)
        b = a;
    while (b < width && insideAxis(p, step, b, dim))
        ++b;
    while (b > a && !insideAxis(p, step, b - 1, dim))
        --b;
    lo = std::max(lo, a);
    hi = std::min(hi, b);
}

// The nearest storage index on one axis of the four columns c to c + 3, clamped to
// [0, last]: lane by lane the same operations as the scalar loop of sampleRows.
// columns holds c to c + 3 as floats (exact below 2^24); p, step and last are broadcast.
inline tIntLanes nearestLanes(tLanes p, tLanes step, tLanes columns, tIntLanes last)
{
    const tLanes offsets = columns * step;
    const tLanes h = (p + offsets) + 0.5f;
    tIntLanes n = __builtin_convertvector(h, tIntLanes);
    n = n < 0 ? 0 : n;
    n = n > last ? last : n;
    return n;
}

// The trilinear neighbours on one axis of four columns whose coordinates are q (every column
// inside the volume, so q >= -0.5): the scalar form's operations lane by lane, low = floor(q)
// and fraction = q - low, then the clamps to [0, last] and [0, 1].
struct sAxisLanes
{
    tIntLanes low;
    tIntLanes high;
    tLanes fraction;
};

inline sAxisLanes axisLanes(tLanes q, tIntLanes last)
{
    // q + 1 is positive, so truncation is the floor.
    const tIntLanes below = __builtin_convertvector(q + 1.0f, tIntLanes) - 1;
    sAxisLanes lanes;
    lanes.fraction = q - __builtin_convertvector(below, tLanes);
    lanes.fraction = lanes.fraction < 0.0f ? 0.0f : lanes.fraction;
    lanes.fraction = lanes.fraction > 1.0f ? 1.0f : lanes.fraction;
    lanes.low = below < 0 ? 0 : below;
    lanes.low = lanes.low > last ? last : lanes.low;
    lanes.high = below + 1 < 0 ? 0 : below + 1;
    lanes.high = lanes.high > last ? last : lanes.high;
    return lanes;
}

// The coordinate on one axis of the four columns c to c + 3 of a row that starts at p and
// steps by step (broadcast), as coordinate() computes it for one.
inline tLanes coordinateLanes(tLanes p, tLanes step, tLanes columns)
{
    const tLanes offsets = columns * step;
    return p + offsets;
}

// A row that starts at p and steps by step (index space, the offset taken off; dim the
// volume's size) in the lanes: the trilinear neighbours on an axis of four of its columns
// (every one inside the volume).
struct sRowLanes
{
    tLanes origin[3];
    tLanes steps[3];
    tIntLanes last[3];

    sRowLanes(const float p[3], const float step[3], const int dim[3])
    {
        for (int a = 0; a < 3; ++a) {
            origin[a] = tLanes{} + p[a];
            steps[a] = tLanes{} + step[a];
            last[a] = tIntLanes{} + (dim[a] - 1);
        }
    }

    // Columns holds the four columns as floats (exact below 2^24).
    sAxisLanes neighbours(int a, tLanes columns) const
    {
        return axisLanes(coordinateLanes(origin[a], steps[a], columns), last[a]);
    }
};

// The trilinear neighbours of columns [lo, hi) of a row that starts at p and steps by step
// (index space, the offset taken off; dim the volume's size; every column inside the
// volume): sample(low[3], high[3], fraction[3], column) for each, the corners clamped to the
// volume.
template <class Sample>
inline void trilinearColumns(const float p[3], const float step[3], const int dim[3], int lo, int hi, Sample sample)
{
    // Four columns at a time in vector lanes, each axis with the operations of the scalar
    // form: q = p + c·step, low = floor(q), fraction = q - low, then the clamps.
    const sRowLanes rowLanes(p, step, dim);
    alignas(16) std::int32_t lows[3][4];
    alignas(16) std::int32_t highs[3][4];
    alignas(16) float fractions[3][4];
    const float first = static_cast<float>(lo);
    tLanes columns = {first, first + 1.0f, first + 2.0f, first + 3.0f};
    for (int c = lo; c < hi; c += 4, columns += 4.0f) {
        for (int a = 0; a < 3; ++a) {
            const sAxisLanes lanes = rowLanes.neighbours(a, columns);
            std::memcpy(lows[a], &lanes.low, sizeof lows[a]);
            std::memcpy(highs[a], &lanes.high, sizeof highs[a]);
            std::memcpy(fractions[a], &lanes.fraction, sizeof fractions[a]);
        }
        const int count = std::min(4, hi - c);
        for (int i = 0; i < count; ++i) {
            const int i0[3] = {lows[0][i], lows[1][i], lows[2][i]};
            const int i1[3] = {highs[0][i], highs[1][i], highs[2][i]};
            const float f[3] = {fractions[0][i], fractions[1][i], fractions[2][i]};
            sample(i0, i1, f, c + i);
        }
    }
}

// Fills rows firstRow to firstRow + rowCount - 1 of destination (rows of width voxels): pixel
// (c, r) samples start + (r - firstRow + firstStep)·rowStep + c·columnStep, in index space;
// offset is the volume's offset, dim its size. Pixels outside the volume, or on a gap, are not
// written, or written 0 when clear is set (the caller then need not clear the rows first).
// firstStep lets a run summed from one start point be cut into pieces that keep its bits.
template <class Voxels>
void sampleRows(Voxels& voxels, const int dim[3], const int offset[3], unsigned char* destination, const float start[3],
                const float columnStep[3], const float rowStep[3], int width, int firstRow, int rowCount,
                bool interpolate, bool clear = false, int firstStep = 0)
{
    constexpr int BYTES = Voxels::BYTES;
    if (destination == nullptr || width <= 0 || rowCount <= 0)
        return;
    if (dim[0] <= 0 || dim[1] <= 0 || dim[2] <= 0) {
        if (clear)
            std::memset(destination + static_cast<std::size_t>(firstRow) * width * BYTES, 0,
                        static_cast<std::size_t>(rowCount) * width * BYTES);
        return;
    }
    // Kept in scalars: values stored into small arrays and read back whole stall the loads.
    const float step0 = columnStep[0];
    const float step1 = columnStep[1];
    const float step2 = columnStep[2];
    const int last0 = dim[0] - 1;
    const int last1 = dim[1] - 1;
    const int last2 = dim[2] - 1;
    for (int k = 0; k < rowCount; ++k) {
        float p[3];
        for (int a = 0; a < 3; ++a)
            p[a] = start[a] + static_cast<float>(firstStep + k) * rowStep[a] - static_cast<float>(offset[a]);
        int lo = 0;
        int hi = width;
        for (int a = 0; a < 3 && lo < hi; ++a)
            clipAxis(p[a], columnStep[a], dim[a], width, lo, hi);
        const float p0 = p[0];
        const float p1 = p[1];
        const float p2 = p[2];
        unsigned char* row = destination + (static_cast<std::size_t>(firstRow + k) * width) * BYTES;
        if (hi <= lo)
            lo = hi = width; // the whole row lies outside
        if (clear) {
            std::memset(row, 0, static_cast<std::size_t>(lo) * BYTES);
            std::memset(row + static_cast<std::size_t>(hi) * BYTES, 0, static_cast<std::size_t>(width - hi) * BYTES);
        }
        if (!interpolate) {
            if constexpr (requires { voxels.nearestRow(p, columnStep, dim, lo, hi, row); }) {
                // A source that walks a row itself, four columns at a time.
                if (voxels.nearestRow(p, columnStep, dim, lo, hi, row))
                    continue;
            }
            for (int c = lo; c < hi; ++c) {
                const int n0 = std::clamp(static_cast<int>(coordinate(p0, step0, c) + 0.5f), 0, last0);
                const int n1 = std::clamp(static_cast<int>(coordinate(p1, step1, c) + 0.5f), 0, last1);
                const int n2 = std::clamp(static_cast<int>(coordinate(p2, step2, c) + 0.5f), 0, last2);
                unsigned char* out = row + static_cast<std::size_t>(c) * BYTES;
                if (!voxels.nearest(n0, n1, n2, out) && clear)
                    std::memset(out, 0, BYTES);
            }
            continue;
        }
        if constexpr (requires { voxels.trilinearRow(p, columnStep, dim, lo, hi, row); }) {
            // A source that walks a row itself (and has no gaps).
            voxels.trilinearRow(p, columnStep, dim, lo, hi, row);
        } else {
            trilinearColumns(p, columnStep, dim, lo, hi, [&](const int i0[3], const int i1[3], const float f[3], int c) {
                unsigned char* out = row + static_cast<std::size_t>(c) * BYTES;
                if (!voxels.trilinear(i0, i1, f, out) && clear)
                    std::memset(out, 0, BYTES);
            });
        }
    }
}

// A colour as four float lanes (R, G, B and an unused 0), so that one vector operation blends
// all its components.
using tColorLanes = tLanes;

inline tColorLanes colorLanes(const unsigned char* rgb)
{
    const tIntLanes components = {rgb[0], rgb[1], rgb[2], 0};
    return __builtin_convertvector(components, tColorLanes);
}

// The same from one word R | G << 8 | B << 16 (the bytes widen to lanes in the registers).
inline tColorLanes colorLanes(std::uint32_t rgb)
{
    using tByteLanes = unsigned char __attribute__((vector_size(4)));
    tByteLanes bytes;
    std::memcpy(&bytes, &rgb, 4);
    return __builtin_convertvector(__builtin_convertvector(bytes, tIntLanes), tColorLanes);
}

// The blend of two colours along x: the first step of blendColor. The fraction is one float
// (the components of one colour in the lanes) or lanes (one component of four colours).
template <class Fraction>
inline tLanes blendX(tLanes low, tLanes high, Fraction f0)
{
    return low + f0 * (high - low);
}

// The rest of the blend, lane by lane, from the four blends along x (x<z><y>): rounded and
// clamped to [0, 255]. The fractions are floats or lanes, as for blendX.
template <class Fraction>
inline tIntLanes blendYZLanes(tLanes x00, tLanes x01, tLanes x10, tLanes x11, Fraction f1, Fraction f2)
{
    const tLanes y0 = x00 + f1 * (x01 - x00);
    const tLanes y1 = x10 + f1 * (x11 - x10);
    tLanes value = y0 + f2 * (y1 - y0) + 0.5f;
    value = value < 0.0f ? 0.0f : value;
    value = value > 255.0f ? 255.0f : value;
    return __builtin_convertvector(value, tIntLanes);
}

// The rest of blendColor, from the four blends along x (x<z><y>), rounding each component.
inline void blendYZ(tColorLanes x00, tColorLanes x01, tColorLanes x10, tColorLanes x11, const float f[3],
                    unsigned char* out)
{
    const tIntLanes rounded = blendYZLanes(x00, x01, x10, x11, f[1], f[2]);
    out[0] = static_cast<unsigned char>(rounded[0]);
    out[1] = static_cast<unsigned char>(rounded[1]);
    out[2] = static_cast<unsigned char>(rounded[2]);
}

// Blends eight colours c[z][y][x] with the fractions f, rounding each component: the same
// operations, component by component, as one component at a time.
inline void blendColor(const tColorLanes c[2][2][2], const float f[3], unsigned char* out)
{
    blendYZ(blendX(c[0][0][0], c[0][0][1], f[0]), blendX(c[0][1][0], c[0][1][1], f[0]),
            blendX(c[1][0][0], c[1][0][1], f[0]), blendX(c[1][1][0], c[1][1][1], f[0]), f, out);
}

// The same for eight RGB voxels (v[z][y][x]).
inline void blendColor(const unsigned char v[2][2][2][3], const float f[3], unsigned char* out)
{
    tColorLanes c[2][2][2];
    for (int k = 0; k < 2; ++k)
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i)
                c[k][j][i] = colorLanes(v[k][j][i]);
    blendColor(c, f, out);
}

// Axis-aligned slices: the image's columns and rows run along these volume axes.
struct sAxisPlane
{
    int axis;    // the normal: 0 sagittal, 1 coronal, 2 axial
    int column;  // axis of the image's columns
    int row;     // axis of the image's rows
};

inline sAxisPlane axisPlane(int axis)
{
    switch (axis) {
    case 0:
        return {0, 1, 2};
    case 1:
        return {1, 0, 2};
    default:
        return {2, 0, 1};
    }
}

} // namespace zebImaging::sampling
