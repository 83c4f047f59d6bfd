/*
 * Turns the label volume into what one camera angle sees. sceneCamera() fixes what all angles
 * share and cameraOf() adds the eye; castRays() then walks each pixel's ray through the voxels and
 * records a layer wherever it enters a new label. The layers lie in flat arrays without an index:
 * a reader finds a pixel's layers only by adding up the counts before it, as encodeStream() does.
 * thumbnail() needs just the first layer's colour, which castRays() stores per pixel.
 */
#include "demobody/Scene.h"

#include "demobody/Anatomy.h"
#include "demobody/Png.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace demobody {

SceneCamera sceneCamera(const Grid& grid, int width, int height)
{
    SceneCamera s;
    s.width = width;
    // The angle comes from 650 mm above and below the centre at 3000 mm, about 24.5 degrees in
    // all.
    s.height = height;
    // The body's 1200 mm fit the image height at the eye's distance, with a margin.
    s.fieldOfView = float(2 * std::atan(650.0 / kEyeDistance) * 180 / std::acos(-1.0));
    // With the eye 3000 mm from the origin, the planes leave 400 mm before and behind it.
    s.nearPlane = 2600;
    s.farPlane = 3400;
    s.target = Vec3{0, 0, 0};
    s.up = Vec3{0, 0, -1}; // superior
    // Voxel centres have whole volume coordinates: five voxels from offset 0 have their middle at
    // 2, and a spacing of 2 mm gives a translation of -4.
    s.scale = grid.spacing;
    // The world origin at the centre of the volume, in millimetres.
    s.translation = Vec3{-grid.spacing.x * (grid.offset[0] + (grid.nx - 1) / 2.0f),
                         -grid.spacing.y * (grid.offset[1] + (grid.ny - 1) / 2.0f),
                         -grid.spacing.z * (grid.offset[2] + (grid.nz - 1) / 2.0f)};
    return s;
}

Vec3 eyeOf(int degrees)
{
    // Rounded to 0.1 micrometre, so that the quarter turns are exact and the files hold no
    // rounding noise such as 1e-13; the renderer uses the same values as the files.
    // Anterior is +y and the body's left +x, so angle 0 looks at the front and 90 at the left.
    const double a = degrees * std::acos(-1.0) / 180;
    // Adding 0.0 turns a negative zero into a plain one: at 270 degrees the cosine is a tiny
    // negative number, which rounds to -0.
    auto round = [](double v) { return float(std::round(v * 1e4) / 1e4 + 0.0); };
    return Vec3{round(kEyeDistance * std::sin(a)), round(kEyeDistance * std::cos(a)), 0};
}

Camera cameraOf(const SceneCamera& s, int degrees)
{
    Camera c;
    c.width = s.width;
    c.height = s.height;
    c.fieldOfView = s.fieldOfView;
    c.nearPlane = s.nearPlane;
    c.farPlane = s.farPlane;
    c.eye = eyeOf(degrees);
    c.target = s.target;
    c.up = s.up;
    c.volumeTransform = scaleTranslation(s.scale, s.translation);
    return c;
}

namespace {

// The shapes of each label, so that shading measures only those that can own the surface. It holds
// pointers into the body, which must outlive it unchanged.
struct LabelShapes
{
    std::vector<std::vector<const Shape*>> byLabel;

    explicit LabelShapes(const Body& body)
        : byLabel(kMaxLabel)
    {
        // Labels 1 and 2 both take the body's outline as their surface.
        for (int label = 1; label <= 2; ++label)
            for (const Shape& s : body.outline)
                byLabel[label].push_back(&s);
        for (const Component& c : body.components)
            byLabel[c.label].push_back(&c.shape);
    }

    // The outward normal of the label's shape nearest to p: one distance per shape, then
    // the gradient of that shape alone.
    Vec3 normal(int label, Vec3 p) const
    {
        const Shape* nearest = nullptr;
        float d = 1e30f;
        for (const Shape* s : byLabel[label]) {
            const float ds = demobody::distance(*s, p);
            if (ds < d) {
                d = ds;
                nearest = s;
            }
        }
        // A label without shapes gets a zero normal, which the caller shades with the ambient part
        // alone.
        if (!nearest)
            return Vec3{0, 0, 0};
        return gradient([nearest](Vec3 q) { return demobody::distance(*nearest, q); }, p);
    }
};

struct Vec3d
{
    double v[3];
};

// Keeps the top 5 bits of each channel, which must be within 0 to 255: (255, 128, 8) becomes 31,
// 16 and 1, packed as 63488 + 1024 + 2 = 64514.
std::uint16_t pack(int r, int g, int b) { return std::uint16_t(((r >> 3) << 11) | ((g >> 3) << 6) | ((b >> 3) << 1)); }

} // namespace

// Finds the layers of every pixel in order away from the eye. A ray is u0 + t * dir, with t from 0
// at image depth 0 to 1 at image depth 1. It is clipped to the body's box and then followed from
// cell face to cell face, so no cell on the way is skipped, however thin the structure.
AngleLayers castRays(const Body& body, const Volume& volume, const Camera& camera)
{
    const Grid& g = volume.grid;
    const LabelShapes shapes(body);
    const Matrix toImage = camera.volumeToImage();
    const Matrix toVolume = toImage.inverse();
    // The tissue, as the colour volume shows it; the colour table's hues are for highlights
    // laid over it.
    std::vector<Colour> colours(kMaxLabel, Colour{0, 0, 0, 0});
    for (const Label& l : labels())
        colours[l.id] = l.tissue;

    AngleLayers out;
    out.width = camera.width;
    out.height = camera.height;
    out.counts.reserve(std::size_t(out.width) * out.height);
    out.firstColour.assign(std::size_t(out.width) * out.height * 3, 0);

    const std::vector<std::uint8_t>& cells = volume.cells;
    const int n[3] = {g.nx, g.ny, g.nz};
    const double spacing[3] = {g.spacing.x, g.spacing.y, g.spacing.z};
    // The walk covers only the cells of the body's box: nothing outside it holds a label.
    const double lo[3] = {double(volume.bodyMin[0]), double(volume.bodyMin[1]), double(volume.bodyMin[2])};
    // bodyMax is the last cell inside, so the box ends one further: cell 9 ends at 10.0.
    const double hi[3] = {volume.bodyMax[0] + 1.0, volume.bodyMax[1] + 1.0, volume.bodyMax[2] + 1.0};

    for (int r = 0; r < out.height; ++r)
        for (int c = 0; c < out.width; ++c) {
            const Vec3 p0 = toVolume.map(Vec3{c + 0.5f, r + 0.5f, 0});
            const Vec3 p1 = toVolume.map(Vec3{c + 0.5f, r + 0.5f, 1});
            // Cell space: voxel (i, j, k) of storage covers [i, i + 1) on each axis.
            const double u0[3] = {p0.x - g.offset[0] + 0.5, p0.y - g.offset[1] + 0.5, p0.z - g.offset[2] + 0.5};
            const double dir[3] = {double(p1.x) - p0.x, double(p1.y) - p0.y, double(p1.z) - p0.z};
            // dir counts voxels, so it is scaled to millimetres before being compared with a
            // normal; otherwise uneven spacing would tilt it.
            const Vec3 towardsEye =
                normalized(Vec3{float(-dir[0] * spacing[0]), float(-dir[1] * spacing[1]), float(-dir[2] * spacing[2])});

            // Each axis narrows the interval of t inside the box. With u0 = -5, dir = 20 and a box
            // from 0 to 10, t runs from 0.25 to 0.75.
            double tEnter = 0, tExit = 1;
            for (int a = 0; a < 3; ++a) {
                if (dir[a] == 0) {
                    // A ray parallel to these faces and outside them never enters. tExit is at
                    // most 1, so an entry of 2 rejects it whatever the other axes give.
                    if (u0[a] < lo[a] || u0[a] >= hi[a])
                        tEnter = 2;
                    continue;
                }
                double t0 = (lo[a] - u0[a]) / dir[a];
                double t1 = (hi[a] - u0[a]) / dir[a];
                // A ray running towards lower coordinates meets the high face first.
                if (t0 > t1)
                    std::swap(t0, t1);
                tEnter = std::max(tEnter, t0);
                tExit = std::min(tExit, t1);
            }
            std::int16_t count = 0;
            if (tEnter < tExit) {
                int cell[3], step[3];
                double tMax[3], tDelta[3];
                for (int a = 0; a < 3; ++a) {
                    const double start = u0[a] + dir[a] * tEnter;
                    // A ray that enters through the high face starts exactly at hi, one cell too
                    // far, and rounding can miss either face by a little; the clamp brings the
                    // cell back into the box.
                    cell[a] = std::clamp(int(std::floor(start)), int(lo[a]), int(hi[a]) - 1);
                    if (dir[a] > 0) {
                        step[a] = 1;
                        // tMax is the t of the next face on this axis, tDelta the t between faces.
                        // In the example above the start is cell 0, so tMax = (0 + 1 + 5) / 20 =
                        // 0.3 and tDelta = 0.05.
                        tMax[a] = (cell[a] + 1 - u0[a]) / dir[a];
                        tDelta[a] = 1 / dir[a];
                    } else if (dir[a] < 0) {
                        step[a] = -1;
                        tMax[a] = (cell[a] - u0[a]) / dir[a];
                        tDelta[a] = -1 / dir[a];
                    } else {
                        step[a] = 0;
                        // Larger than any tExit, so the walk never steps along this axis.
                        tMax[a] = 1e300;
                        tDelta[a] = 1e300;
                    }
                }
                double t = tEnter;
                int previous = 0;
                for (;;) {
                    const int label = cells[g.index(cell[0], cell[1], cell[2])];
                    // A layer begins where the label changes to a structure, so cells 0 1 1 3 1 0
                    // give the layers 1, 3, 1: a label entered again counts again.
                    if (label != previous && label != 0) {
                        // The point where the ray crosses into this cell, needed in two spaces:
                        // volume coordinates for the depth, and millimetres from the corner of
                        // cell 0 for the shapes.
                        const Vec3 qCell{float(u0[0] + dir[0] * t), float(u0[1] + dir[1] * t), float(u0[2] + dir[2] * t)};
                        const Vec3 qVolume{qCell.x - 0.5f + g.offset[0], qCell.y - 0.5f + g.offset[1],
                                           qCell.z - 0.5f + g.offset[2]};
                        const Vec3 mm{qCell.x * g.spacing.x, qCell.y * g.spacing.y, qCell.z * g.spacing.z};
                        const Vec3 normal = shapes.normal(label, mm);
                        // The light sits at the eye. A surface facing it gets 1.0 and one turned
                        // away 0.3; a cosine of 0.5 gives 0.65, which takes a channel of 200 to
                        // 130.
                        const float shade = 0.3f + 0.7f * std::max(0.0f, dot(normal, towardsEye));
                        const Colour base = colours[label];
                        const int rgb[3] = {std::min(255, int(base.r * shade + 0.5f)), std::min(255, int(base.g * shade + 0.5f)),
                                            std::min(255, int(base.b * shade + 0.5f))};
                        if (count == 0) {
                            std::uint8_t* first = &out.firstColour[(std::size_t(r) * out.width + c) * 3];
                            for (int a = 0; a < 3; ++a)
                                first[a] = std::uint8_t(rgb[a]);
                        }
                        // These four arrays share one index per layer, so each layer must add
                        // exactly one entry to each.
                        out.ids.push_back(std::int16_t(label));
                        out.colours.push_back(pack(rgb[0], rgb[1], rgb[2]));
                        out.depths.push_back(toImage.map(qVolume).z);
                        out.slices.push_back(std::int16_t(cell[2] + g.offset[2]));
                        ++count;
                    }
                    // Background is remembered too, so that the same label after a gap starts a
                    // new layer.
                    previous = label;
                    // The nearest face decides the step; on a tie x goes before y and y before z.
                    int axis = 0;
                    if (tMax[1] < tMax[axis])
                        axis = 1;
                    if (tMax[2] < tMax[axis])
                        axis = 2;
                    t = tMax[axis];
                    // The next face lies at or beyond the end of the clipped ray, so no further
                    // cell is visited.
                    if (t >= tExit)
                        break;
                    tMax[axis] += tDelta[axis];
                    cell[axis] += step[axis];
                    // Rounding can let a step pass the test on t, so the index is checked before
                    // the cell is read.
                    if (cell[axis] < int(lo[axis]) || cell[axis] >= int(hi[axis]) || cell[axis] >= n[axis])
                        break;
                }
            }
            // Written for rays that miss the box as well: the streams need one count per pixel.
            out.counts.push_back(count);
            out.maxLayers = std::max<int>(out.maxLayers, count);
        }
    return out;
}

std::uint16_t depthWord(float depth)
{
    // 0 and 65535 both read as "far", so real layers stay inside.
    const long word = std::lround(double(depth) * 65535);
    // 0.5 gives 32768, while 0 becomes 1 and 1 becomes 65534.
    return std::uint16_t(std::clamp(word, 1L, 65534L));
}

namespace {

// Builds a byte stream in a chosen byte order by shifting, so the result does not depend on the
// host's own order.
class StreamWriter
{
public:
    explicit StreamWriter(bool bigEndian)
        : mBigEndian(bigEndian)
    {
    }

    void word(std::uint16_t v)
    {
        // 0x1234 is stored as 12 34 here and as 34 12 in the other branch.
        if (mBigEndian) {
            bytes.push_back(std::uint8_t(v >> 8));
            bytes.push_back(std::uint8_t(v));
        } else {
            bytes.push_back(std::uint8_t(v));
            bytes.push_back(std::uint8_t(v >> 8));
        }
    }

    void unit32(std::uint32_t v)
    {
        // The halves must follow the same order as the bytes within them: little-endian 0x11223344
        // becomes 44 33 22 11.
        if (mBigEndian) {
            word(std::uint16_t(v >> 16));
            word(std::uint16_t(v));
        } else {
            word(std::uint16_t(v));
            word(std::uint16_t(v >> 16));
        }
    }

    std::vector<std::uint8_t> bytes;

private:
    bool mBigEndian;
};

} // namespace

// Writes one record per pixel: its layer count, then the values of this kind for each layer. A
// pixel with two layers takes 10 bytes as Sample, 6 as Slice, and 6 or, with float depths, 10 as
// Depth.
std::vector<std::uint8_t> encodeStream(const AngleLayers& layers, StreamKind kind, const StreamFormat& format)
{
    StreamWriter w(format.bigEndian);
    if (format.headerLength == 16) {
        // The assignment replaces the buffer, so it has to come first. Four letters, four words
        // and one 32-bit value make the 16 bytes; any other headerLength writes no header.
        w.bytes = {'P', 'L', 'N', 'A'};
        w.word(1);
        w.word(std::uint16_t(kind));
        w.word(std::uint16_t(layers.width));
        w.word(std::uint16_t(layers.height));
        w.unit32(0);
    }
    // Runs on across pixels, since the layer arrays are not divided by pixel.
    std::size_t layer = 0;
    for (std::int16_t count : layers.counts) {
        w.word(std::uint16_t(count));
        for (int i = 0; i < count; ++i, ++layer) {
            switch (kind) {
            case StreamKind::Sample:
                w.word(std::uint16_t(layers.ids[layer]));
                w.word(layers.colours[layer]);
                break;
            case StreamKind::Depth:
                if (format.floatDepth) {
                    // The same limits as in depthWord(), so both forms keep real layers off the
                    // two ends.
                    const float d = std::clamp(layers.depths[layer], 1.0f / 65535, 65534.0f / 65535);
                    w.unit32(std::bit_cast<std::uint32_t>(d));
                } else {
                    w.word(depthWord(layers.depths[layer]));
                }
                break;
            case StreamKind::Slice:
                // A negative slice is stored modulo 65536: -1 becomes 65535.
                w.word(std::uint16_t(layers.slices[layer]));
                break;
            }
        }
    }
    if (format.trailingByte)
        w.bytes.push_back(0xA5);
    // bytes is a member, so without the move it would be copied.
    return std::move(w.bytes);
}

std::vector<std::uint8_t> thumbnail(const AngleLayers& layers)
{
    // Each output pixel averages a block of 2 by 2. An odd width loses its last column and an odd
    // height its bottom row.
    const int w = layers.width / 2;
    const int h = layers.height / 2;
    std::vector<std::uint8_t> rgb(std::size_t(w) * h * 3);
    for (int ty = 0; ty < h; ++ty)
        for (int tx = 0; tx < w; ++tx)
            for (int a = 0; a < 3; ++a) {
                int sum = 0;
                // Image rows count from the bottom; PNG rows from the top.
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx) {
                        // With height 4, output row 0 reads image rows 3 and 2.
                        const int r = layers.height - 1 - (2 * ty + dy);
                        sum += layers.firstColour[(std::size_t(r) * layers.width + 2 * tx + dx) * 3 + a];
                    }
                // Adding 2 rounds to nearest: a sum of 2 gives 1. Four times 255 still gives 255.
                rgb[(std::size_t(ty) * w + tx) * 3 + a] = std::uint8_t((sum + 2) / 4);
            }
    return encodeRgb(w, h, rgb.data());
}

} // namespace demobody
