#pragma once

#include "demobody/Anatomy.h"
#include "demobody/Shapes.h"

#include <cstdint>
#include <string>
#include <vector>

// The synthetic body as analytic shapes, and its label and colour volumes.
//
// Millimetre space, in the frame of the volumes: x from the body's right to its left, y from
// posterior to anterior, z from superior to inferior (right-handed), the box 512 x 320 x
// 1200 mm with the head at z = 0. Voxel (i, j, k) of storage covers
// [i, i + 1) x spacing, so its centre lies at (i + 0.5) x spacing; its volume coordinate
// (the index space of bounding boxes and slices) is (i, j, k) + offset.
namespace demobody {

constexpr float kBoxWidth = 512;
constexpr float kBoxDepth = 320;
constexpr float kBoxHeight = 1200;
constexpr float kMidline = kBoxWidth / 2;
constexpr float kInset = 6; // skin thickness
constexpr int kMaxLabel = 44;
// The blue gel the body lies in: one colour, so that bricks outside the body are uniform.
constexpr Colour kGel{25, 35, 70, 255};

struct Grid
{
    int nx = 0, ny = 0, nz = 0;
    Vec3 spacing;           // mm per voxel
    int offset[3] = {0, 0, 0};

    std::size_t voxels() const { return std::size_t(nx) * ny * nz; }
    std::size_t index(int i, int j, int k) const { return (std::size_t(k) * ny + j) * nx + i; }
    Vec3 centre(int i, int j, int k) const
    {
        return Vec3{(i + 0.5f) * spacing.x, (j + 0.5f) * spacing.y, (k + 0.5f) * spacing.z};
    }
};

// Painted over the soft tissue in this order; later components win.
struct Component
{
    enum Role { Plain, Brain, FemurShaft };
    int label;
    Shape shape;
    Box box;
    Role role = Plain;
};

struct Body
{
    std::vector<Shape> outline; // union: skin and soft tissue
    std::vector<Component> components;

    // The distance to the shape that makes a label (the outline for skin and soft tissue).
    float labelDistance(int label, Vec3 p) const;
    // The analytic extent of a label in mm.
    Box labelBounds(int label) const;
};

// scale < 1 shrinks the whole body about the centre of the box (the second dataset).
Body makeBody(float scale);

struct LabelStats
{
    std::int64_t count = 0;
    int min[3] = {1 << 30, 1 << 30, 1 << 30}; // inclusive storage indices
    int max[3] = {-1, -1, -1};
    std::int64_t outsideInset = 0; // voxels where the organ's shape reaches into the skin or out
};

struct Volume
{
    Grid grid;
    std::vector<std::int16_t> labels; // x fastest, then y, then z
    std::vector<std::uint8_t> rgb;
    std::vector<std::uint8_t> cells; // the labels again as bytes: half the memory for the ray walk
    std::vector<LabelStats> stats; // by label id
    int bodyMin[3] = {0, 0, 0};    // inclusive storage box of every non-zero label
    int bodyMax[3] = {0, 0, 0};

    std::int16_t label(int i, int j, int k) const { return labels[grid.index(i, j, k)]; }
};

Volume voxelise(const Body& body, const Grid& grid, int threads);

// The generator's own checks: organs inside the inset body, labels on their sides and in
// their expected slices, and (when requireCounts) every label with at least 50 voxels.
// Answers the failures, empty when all pass.
std::vector<std::string> selfTest(const Body& body, const Volume& volume, bool requireCounts);

} // namespace demobody
