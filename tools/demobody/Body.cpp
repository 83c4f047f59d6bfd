/*
 * Describes a body as signed-distance shapes, turns it into voxel volumes and checks the result.
 * makeBody lists the outline and the components; voxelise hands each slice to voxeliseSlice, which
 * labels skin and soft tissue from the outline, paints the components over them in list order and
 * colours the voxels by their final label. selfTest then holds the statistics gathered on the way
 * against the shapes. Distances are in mm and negative inside a shape. A slice writes only its own
 * part of the volume and its own statistics, so the slices can be worked on in parallel.
 */
#include "demobody/Body.h"

#include "demobody/Anatomy.h"
#include "demobody/Parallel.h"

#include <algorithm>
#include <cmath>

namespace demobody {

namespace {

// Reflects the x of a and b about the midline and leaves the other fields alone: 346 becomes 512 -
// 346 = 166.
Shape mirrored(Shape s)
{
    s.a.x = kBoxWidth - s.a.x;
    s.b.x = kBoxWidth - s.b.x;
    return s;
}

// The spine's depth (y of the vertebral bodies' axis, which grows towards anterior) along
// its height: forward in the neck, back behind the heart, forward again in the lower back.
float spineDepth(float z)
{
    // Pairs of height and depth, which must stay sorted by height for the search below. Between
    // two points the depth is interpolated, so z = 410, halfway from 340 to 480, gives 111.5;
    // beyond either end it stays at the end's value.
    static const float points[][2] = {{200, 135}, {340, 125}, {480, 98}, {600, 98}, {680, 110}, {820, 115}};
    if (z <= points[0][0])
        return points[0][1];
    for (std::size_t i = 1; i < std::size(points); ++i)
        if (z <= points[i][0]) {
            const float t = (z - points[i - 1][0]) / (points[i][0] - points[i - 1][0]);
            return points[i - 1][1] + t * (points[i][1] - points[i - 1][1]);
        }
    return points[std::size(points) - 1][1];
}

// The trunk's cross-section at a height, for the ribs.
constexpr Vec3 kTrunkCentre{256, 160, 520};
// Shared by the trunk in the outline and by the ribs, so that the ribs follow the trunk when it
// changes.
constexpr Vec3 kTrunkRadii{190, 118, 290};

// Stores the bounds along with the shape so that voxeliseSlice can skip most voxels. Whoever
// changes a shape later must renew its box, as makeBody does after scaling. The order of calls is
// the order of painting.
void add(Body& body, int label, const Shape& shape, Component::Role role = Component::Plain)
{
    body.components.push_back({label, shape, bounds(shape), role});
}

void addVertebrae(Body& body)
{
    struct Kind
    {
        int count;
        float height, rx, ry, process, processRadius;
    };
    // Cervical, thoracic and lumbar, in that order, because label counts up from 20 to 43 across
    // them. The counts must match the runs in makeStructures.
    const Kind kinds[] = {{7, 15, 14, 12, 10, 5}, {12, 20, 18, 15, 18, 6}, {5, 26, 22, 17, 12, 6}};
    constexpr float kGap = 5;
    // The upper face of the next vertebra. The cervical ones take 7 * 20 = 140 mm, so the thoracic
    // start at 355 and the lumbar at 655, and the last one ends at 805. The gaps keep whatever
    // label was painted there before.
    float top = 215;
    int label = 20;
    for (const Kind& kind : kinds)
        for (int i = 0; i < kind.count; ++i, ++label) {
            const float zc = top + kind.height / 2;
            const float y = spineDepth(zc);
            add(body, label, ellipticCylinder(Vec3{kMidline, y, zc}, kind.rx, kind.ry, top, top + kind.height));
            // The spinous process points backwards (towards smaller y) and down.
            const Vec3 root{kMidline, y - kind.ry + 2, zc};
            add(body, label,
                capsule(root, Vec3{kMidline, y - kind.ry - kind.process, zc + 0.4f * kind.process},
                        kind.processRadius));
            top += kind.height + kGap;
        }
}

} // namespace

Body makeBody(float scale)
{
    Body body;
    body.outline = {
        ellipsoid(Vec3{256, 155, 110}, Vec3{80, 100, 118}),             // head
        capsule(Vec3{256, 145, 190}, Vec3{256, 155, 300}, 55),          // neck
        ellipsoid(kTrunkCentre, kTrunkRadii),                           // trunk
        ellipsoid(Vec3{256, 155, 690}, Vec3{160, 108, 120}),            // abdomen: no waist behind the kidneys
        ellipsoid(Vec3{256, 155, 800}, Vec3{170, 110, 90}),             // hips
        capsule(Vec3{346, 155, 820}, Vec3{356, 155, 1260}, 78),         // left thigh
        mirrored(capsule(Vec3{346, 155, 820}, Vec3{356, 155, 1260}, 78)), // right thigh
    };

    // Left structures lie at x > kMidline, right ones at x < kMidline; the front is at large y.
    add(body, 3, ellipsoidShell(Vec3{256, 155, 105}, Vec3{70, 90, 100}, 9, 170));
    add(body, 4, ellipsoid(Vec3{256, 152, 102}, Vec3{58, 78, 82}), Component::Brain);
    add(body, 5, sphere(Vec3{288, 222, 128}, 13));
    add(body, 6, mirrored(sphere(Vec3{288, 222, 128}, 13)));
    add(body, 7, ellipsoid(Vec3{334, 152, 450}, Vec3{69, 82, 137}));
    add(body, 8, mirrored(ellipsoid(Vec3{334, 152, 450}, Vec3{69, 82, 137})));
    add(body, 9, ellipsoid(Vec3{278, 202, 500}, Vec3{62, 52, 66}));
    add(body, 10, ellipsoid(Vec3{206, 165, 625}, Vec3{100, 70, 62}));
    add(body, 11, ellipsoid(Vec3{331, 192, 640}, Vec3{52, 40, 70}));
    add(body, 12, ellipsoid(Vec3{334, 98, 685}, Vec3{30, 22, 48}));
    // Written out instead of mirrored because the right kidney sits 15 mm lower than the left; its
    // x is still the mirror image, 512 - 334 = 178.
    add(body, 13, ellipsoid(Vec3{178, 98, 700}, Vec3{30, 22, 48}));
    const Shape femur[] = {
        sphere(Vec3{341, 150, 820}, 23),
        capsule(Vec3{341, 150, 820}, Vec3{371, 150, 852}, 13),
        capsule(Vec3{369, 150, 852}, Vec3{356, 150, 1240}, 14),
    };
    // Side 0 is the left femur, label 14, and side 1 the right, label 15. Head, neck and shaft
    // share the label, but only the shaft carries the role that gives it marrow.
    for (int side = 0; side < 2; ++side)
        for (int part = 0; part < 3; ++part)
            add(body, 14 + side, side ? mirrored(femur[part]) : femur[part],
                part == 2 ? Component::FemurShaft : Component::Plain);
    for (int k = 0; k < 8; ++k) {
        const float z = 340 + 34.0f * k;
        const float dz = (z - kTrunkCentre.z) / kTrunkRadii.z;
        // The share of the trunk's radii left at this height. For the first rib, z = 340 gives dz
        // of about -0.62 and f of about 0.78, so the ring is about 125 by 69 mm after 24 mm are
        // taken off to stay clear of the skin. A rib beyond the trunk's end would make the root's
        // argument negative.
        const float f = std::sqrt(1 - dz * dz);
        add(body, 16, ellipticRing(Vec3{kMidline, kTrunkCentre.y, z}, kTrunkRadii.x * f - 24, kTrunkRadii.y * f - 24, 7));
    }
    addVertebrae(body);

    // Scaling comes last so that it takes in the vertebrae too. The skin, fat, cortex and marrow
    // depths in voxeliseSlice are fixed in mm and do not shrink with the shapes.
    if (scale != 1.0f) {
        const Vec3 centre{kBoxWidth / 2, kBoxDepth / 2, kBoxHeight / 2};
        for (Shape& s : body.outline)
            s = scaled(s, centre, scale);
        for (Component& c : body.components) {
            c.shape = scaled(c.shape, centre, scale);
            c.box = bounds(c.shape);
        }
    }
    return body;
}

// Takes the smallest distance over the shapes of a label, which makes them a union. Labels 1 and 2
// both answer with the outline, and a label without components gives 1e30, far outside.
float Body::labelDistance(int label, Vec3 p) const
{
    if (label <= 2)
        return distance(outline, p);
    float d = 1e30f;
    for (const Component& c : components)
        if (c.label == label)
            d = std::min(d, distance(c.shape, p));
    return d;
}

// Covers the shapes in full, including parts that later components paint over, so the voxels of a
// label may fill less than this box. Labels 1 and 2 both get the extent of the whole outline.
Box Body::labelBounds(int label) const
{
    Box box;
    auto grow = [&box](const Box& b) {
        box.min = Vec3{std::min(box.min.x, b.min.x), std::min(box.min.y, b.min.y), std::min(box.min.z, b.min.z)};
        box.max = Vec3{std::max(box.max.x, b.max.x), std::max(box.max.y, b.max.y), std::max(box.max.z, b.max.z)};
    };
    if (label <= 2) {
        for (const Shape& s : outline)
            grow(bounds(s));
    } else {
        for (const Component& c : components)
            if (c.label == label)
                grow(c.box);
    }
    return box;
}

namespace {

// A stateless integer hash of a voxel position: the same noise in any order and thread.
std::uint32_t hash(std::uint32_t x, std::uint32_t y, std::uint32_t z, std::uint32_t seed)
{
    std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ z * 0xcb1ab31fu ^ seed * 0x165667b1u;
    h ^= h >> 16;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    return h;
}

// Spreads evenly, near enough, over -amplitude to +amplitude, both included: with amplitude 4 the
// remainder is 0 to 8 and the answer -4 to 4. Different seeds keep the mottle, the grain and the
// lung texture unrelated.
int noise(std::uint32_t x, std::uint32_t y, std::uint32_t z, std::uint32_t seed, int amplitude)
{
    return int(hash(x, y, z, seed) % std::uint32_t(2 * amplitude + 1)) - amplitude;
}

std::uint8_t clampByte(int v) { return std::uint8_t(std::clamp(v, 0, 255)); }

constexpr Colour kFat{240, 215, 150, 255};
constexpr Colour kMarrow{110, 32, 30, 255};
// Shapes reach no further than their distance says: a shape whose box misses a voxel by
// this much cannot change its label or the fat band.
constexpr float kReach = 16;

// The counters of one slice, indexed by label. Keeping them apart spares the threads any locking;
// voxelise adds them up afterwards.
struct SliceResult
{
    std::vector<LabelStats> stats = std::vector<LabelStats>(kMaxLabel);
};

void voxeliseSlice(const Body& body, Volume& volume, int k, SliceResult& result)
{
    const Grid& g = volume.grid;
    const float z = (k + 0.5f) * g.spacing.z;
    // The outline shapes near this slice with their bounds, worked out once here instead of for
    // each voxel.
    std::vector<std::pair<const Shape*, Box>> outline;
    for (const Shape& s : body.outline) {
        const Box b = bounds(s);
        if (z >= b.min.z - kReach && z <= b.max.z + kReach)
            outline.push_back({&s, b});
    }
    std::vector<float> bodyDistance(std::size_t(g.nx) * g.ny);
    std::int16_t* labels = &volume.labels[g.index(0, 0, k)];
    for (int j = 0; j < g.ny; ++j)
        for (int i = 0; i < g.nx; ++i) {
            const Vec3 p = g.centre(i, j, k);
            float d = 1e30f;
            for (const auto& [s, b] : outline)
                if (p.x >= b.min.x - kReach && p.x <= b.max.x + kReach && p.y >= b.min.y - kReach &&
                    p.y <= b.max.y + kReach)
                    d = std::min(d, distance(*s, p));
            bodyDistance[std::size_t(j) * g.nx + i] = d;
            // Skin is the outer 6 mm: d = -7 gives soft tissue, d = -6 and d = -3 give skin, and d
            // = 0 is already outside.
            labels[std::size_t(j) * g.nx + i] = d < -kInset ? 2 : (d < 0 ? 1 : 0);
        }

    for (const Component& c : body.components) {
        if (z < c.box.min.z || z > c.box.max.z)
            continue;
        // Voxel centres lie at half steps, hence the 0.5. Rounding outwards makes sure no voxel
        // inside the shape is missed: with 2 mm voxels and a box from x = 276, 137.5 becomes 137,
        // whose centre is at 275. The distance test then drops the extra voxels.
        const int i0 = std::max(0, int(std::floor(c.box.min.x / g.spacing.x - 0.5f)));
        const int i1 = std::min(g.nx - 1, int(std::ceil(c.box.max.x / g.spacing.x - 0.5f)));
        const int j0 = std::max(0, int(std::floor(c.box.min.y / g.spacing.y - 0.5f)));
        const int j1 = std::min(g.ny - 1, int(std::ceil(c.box.max.y / g.spacing.y - 0.5f)));
        for (int j = j0; j <= j1; ++j)
            for (int i = i0; i <= i1; ++i) {
                if (distance(c.shape, g.centre(i, j, k)) >= 0)
                    continue;
                const std::size_t at = std::size_t(j) * g.nx + i;
                labels[at] = std::int16_t(c.label);
                // Tests the kept outline distance and not the label, which an earlier component
                // may have overwritten. The voxel stays counted even if a later component paints
                // over it.
                if (bodyDistance[at] >= -kInset)
                    ++result.stats[c.label].outsideInset;
            }
    }

    const Component* brain = nullptr;
    std::vector<const Component*> shafts;
    for (const Component& c : body.components) {
        if (c.role == Component::Brain)
            brain = &c;
        else if (c.role == Component::FemurShaft)
            shafts.push_back(&c);
    }

    std::uint8_t* rgb = &volume.rgb[3 * g.index(0, 0, k)];
    for (int j = 0; j < g.ny; ++j)
        for (int i = 0; i < g.nx; ++i) {
            const std::size_t at = std::size_t(j) * g.nx + i;
            const int label = labels[at];
            const Vec3 p = g.centre(i, j, k);
            // The gel around the body is one colour, so the bricks outside the body are uniform:
            // they cost nothing in a brick file.
            const int mottle = label ? noise(i >> 3, j >> 3, k >> 1, 2, 8) : 0;
            Colour c = kGel;
            int grain = 0;
            if (label) {
                LabelStats& s = result.stats[label];
                ++s.count;
                const int idx[3] = {i, j, k};
                for (int a = 0; a < 3; ++a) {
                    s.min[a] = std::min(s.min[a], idx[a]);
                    s.max[a] = std::max(s.max[a], idx[a]);
                }
                // Used without a null check, so each label painted by makeBody needs a row in
                // makeLabels.
                c = findLabel(label)->tissue;
                grain = noise(i, j, k, 1, 4);
                const float d = bodyDistance[at];
                // Depth picks the special colours. Soft tissue 8 to 15 mm below the surface is
                // fat, the outer 5 mm of the brain are darkened to 78 percent (a red of 222
                // becomes 173), and the femur's 14 mm shaft has marrow more than 6 mm deep, a core
                // of 8 mm radius at full scale.
                if (label == 2 && d <= -8 && d >= -15)
                    c = kFat;
                else if (label == 4 && brain && distance(brain->shape, p) > -5)
                    c = Colour{std::uint8_t(c.r * 0.78f), std::uint8_t(c.g * 0.78f), std::uint8_t(c.b * 0.78f), 255};
                else if (label == 7 || label == 8)
                    grain = noise(i, j, k, 3, 20); // spongy
                else if (label == 14 || label == 15)
                    for (const Component* shaft : shafts)
                        if (shaft->label == label && distance(shaft->shape, p) < -6)
                            c = kMarrow;
            }
            // One offset for the three channels changes the brightness and hardly the hue. It
            // stays within 12 either way, or 28 in the lungs.
            const int delta = mottle + grain;
            rgb[3 * at] = clampByte(c.r + delta);
            rgb[3 * at + 1] = clampByte(c.g + delta);
            rgb[3 * at + 2] = clampByte(c.b + delta);
        }
}

} // namespace

Volume voxelise(const Body& body, const Grid& grid, int threads)
{
    Volume volume;
    volume.grid = grid;
    // The volumes get their full size before the slices start, since voxeliseSlice writes through
    // pointers into them.
    volume.labels.assign(grid.voxels(), 0);
    volume.rgb.assign(grid.voxels() * 3, 0);
    std::vector<SliceResult> slices(grid.nz);
    parallelFor(grid.nz, threads, [&](int k) { voxeliseSlice(body, volume, k, slices[k]); });

    // Labels end at 43, so they fit a byte.
    volume.cells.assign(volume.labels.begin(), volume.labels.end());
    volume.stats.assign(kMaxLabel, LabelStats());
    // A label missing from a slice has the starting values 1 << 30 and -1, which leave the minimum
    // and maximum unchanged. Label 0 is never counted.
    for (const SliceResult& slice : slices)
        for (int l = 0; l < kMaxLabel; ++l) {
            const LabelStats& from = slice.stats[l];
            LabelStats& to = volume.stats[l];
            to.count += from.count;
            to.outsideInset += from.outsideInset;
            for (int a = 0; a < 3; ++a) {
                to.min[a] = std::min(to.min[a], from.min[a]);
                to.max[a] = std::max(to.max[a], from.max[a]);
            }
        }
    // If no voxel belongs to the body, the box stays inverted, with its minimum above its maximum.
    for (int a = 0; a < 3; ++a) {
        volume.bodyMin[a] = 1 << 30;
        volume.bodyMax[a] = -1;
        for (int l = 1; l < kMaxLabel; ++l)
            if (volume.stats[l].count) {
                volume.bodyMin[a] = std::min(volume.bodyMin[a], volume.stats[l].min[a]);
                volume.bodyMax[a] = std::max(volume.bodyMax[a], volume.stats[l].max[a]);
            }
    }
    return volume;
}

std::vector<std::string> selfTest(const Body& body, const Volume& volume, bool requireCounts)
{
    std::vector<std::string> failures;
    const Grid& g = volume.grid;
    for (const Label& label : labels()) {
        const LabelStats& s = volume.stats[label.id];
        const std::string name = "label " + std::to_string(label.id);
        if (s.outsideInset)
            failures.push_back(name + ": " + std::to_string(s.outsideInset) + " voxels outside the inset body");
        if (requireCounts && s.count < 50)
            failures.push_back(name + ": only " + std::to_string(s.count) + " voxels");
        // Without voxels the extents still hold their starting values, so the checks below would
        // mean nothing.
        if (!s.count)
            continue;
        // Sides: the voxels' extent in mm against the midline.
        const float xMin = (s.min[0] + 0.5f) * g.spacing.x;
        const float xMax = (s.max[0] + 0.5f) * g.spacing.x;
        // x grows towards the body's left.
        if (label.side == Side::Left && xMin <= kMidline)
            failures.push_back(name + ": a left structure reaches x = " + std::to_string(xMin) + " mm");
        if (label.side == Side::Right && xMax >= kMidline)
            failures.push_back(name + ": a right structure reaches x = " + std::to_string(xMax) + " mm");
        // Slices: where the shapes say the label may be.
        const Box box = body.labelBounds(label.id);
        // Rounds inwards, opposite to the painting loops, to get the slices whose centres lie in
        // the box. With 4 mm slices and a box from z = 115, 28.25 becomes 29, centred at 118;
        // slice 28 has its centre at 114, outside.
        const int first = std::max(0, int(std::ceil(box.min.z / g.spacing.z - 0.5f)));
        const int last = std::min(g.nz - 1, int(std::floor(box.max.z / g.spacing.z - 0.5f)));
        if (s.min[2] < first || s.max[2] > last)
            failures.push_back(name + ": slices " + std::to_string(s.min[2]) + "-" + std::to_string(s.max[2]) +
                               " outside the expected " + std::to_string(first) + "-" + std::to_string(last));
    }
    return failures;
}

} // namespace demobody
