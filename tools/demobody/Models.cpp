#include "demobody/Models.h"

#include "demobody/Anatomy.h"
#include "demobody/Xml.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace demobody {

const char* const kModelsFileName = "models.xml";
const char* const kArrowModelFileName = "PointerArrow.obj";
const char* const kArrowMaterialFileName = "PointerArrow.mtl";
const char* const kBodyModelFileName = "models/Body.obj";
const char* const kBodyMaterialFileName = "models/Body.mtl";
const char* const kBodyModelIdentifier = "net.halvane.models.synthetic.body";

std::string modelsXml()
{
    Xml x;
    x.open("Models", {{"version", "2.0"}});
    x.open("PrimitiveModel");
    x.text("Name", "Marker sphere");
    x.text("Identifier", "net.halvane.models.primitives.sphere");
    x.text("Size", "15");
    x.close();
    x.open("ObjectModel");
    x.text("Name", "Pointer arrow");
    x.text("Identifier", "net.halvane.models.synthetic.arrow");
    x.text("Location", kArrowModelFileName);
    x.close();
    x.close();
    return x.str();
}

namespace {

using Triangle = std::array<Vec3, 3>;

// The arrow's closed surface: a square shaft of 8 mm standing on a square pyramid of 24 mm, its
// head, 36 mm long.
std::vector<Triangle> arrowTriangles()
{
    constexpr float kLength = 100, kHead = 36, kHeadHalf = 12, kShaftHalf = 4;
    const Vec3 tip{0, 0, 0};
    const float corners[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    auto at = [&](int i, float half, float z) { return Vec3{corners[i % 4][0] * half, corners[i % 4][1] * half, z}; };
    // Each part's triangles, turned to face away from the part's centre.
    std::vector<Triangle> out;
    auto add = [&](Triangle t, Vec3 centre) {
        const Vec3 middle = (t[0] + t[1] + t[2]) * (1.0f / 3);
        if (dot(cross(t[1] - t[0], t[2] - t[0]), middle - centre) < 0)
            std::swap(t[1], t[2]);
        out.push_back(t);
    };
    const Vec3 head{0, 0, -kHead / 2}, shaft{0, 0, -(kHead + kLength) / 2};
    for (int i = 0; i < 4; ++i) {
        add({tip, at(i, kHeadHalf, -kHead), at(i + 1, kHeadHalf, -kHead)}, head);
        const Vec3 low0 = at(i, kShaftHalf, -kHead), low1 = at(i + 1, kShaftHalf, -kHead);
        const Vec3 high0 = at(i, kShaftHalf, -kLength), high1 = at(i + 1, kShaftHalf, -kLength);
        add({low0, low1, high1}, shaft);
        add({low0, high1, high0}, shaft);
    }
    // The head's base is a ring around the shaft's foot, the shaft's top a square.
    for (int i = 0; i < 4; ++i) {
        const Vec3 outer0 = at(i, kHeadHalf, -kHead), outer1 = at(i + 1, kHeadHalf, -kHead);
        const Vec3 inner0 = at(i, kShaftHalf, -kHead), inner1 = at(i + 1, kShaftHalf, -kHead);
        add({outer0, outer1, inner1}, head);
        add({outer0, inner1, inner0}, head);
    }
    add({at(0, kShaftHalf, -kLength), at(1, kShaftHalf, -kLength), at(2, kShaftHalf, -kLength)}, shaft);
    add({at(0, kShaftHalf, -kLength), at(2, kShaftHalf, -kLength), at(3, kShaftHalf, -kLength)}, shaft);
    return out;
}

std::string vectorText(const char* keyword, Vec3 v)
{
    return std::string(keyword) + " " + floatText(v.x) + " " + floatText(v.y) + " " + floatText(v.z) + "\n";
}

// A mesh of shared vertices, each with its normal; triangles of 0-based indices.
struct Mesh
{
    std::vector<Vec3> points;
    std::vector<Vec3> normals;
    std::vector<std::array<int, 3>> triangles;
};

struct SurfacePoint
{
    Vec3 point;
    Vec3 normal;
};

// A closed surface swept from one pole to the other: rings 1 .. rings - 1 of `segments`
// vertices each, rings 0 and `rings` single vertices. at(ring, segment) places a vertex. Each
// triangle is turned to face where its corners' normals point.
template <class At>
void addSweep(Mesh& mesh, int rings, int segments, At at)
{
    const int first = int(mesh.points.size());
    auto put = [&](const SurfacePoint& p) {
        mesh.points.push_back(p.point);
        mesh.normals.push_back(p.normal);
    };
    put(at(0, 0));
    for (int ring = 1; ring < rings; ++ring)
        for (int s = 0; s < segments; ++s)
            put(at(ring, s));
    put(at(rings, 0));
    const int last = int(mesh.points.size()) - 1;
    auto vertex = [&](int ring, int s) { return first + 1 + (ring - 1) * segments + (s % segments); };
    auto add = [&](std::array<int, 3> t) {
        const Vec3 facing = cross(mesh.points[t[1]] - mesh.points[t[0]], mesh.points[t[2]] - mesh.points[t[0]]);
        if (dot(facing, mesh.normals[t[0]] + mesh.normals[t[1]] + mesh.normals[t[2]]) < 0)
            std::swap(t[1], t[2]);
        mesh.triangles.push_back(t);
    };
    for (int s = 0; s < segments; ++s) {
        add({first, vertex(1, s), vertex(1, s + 1)});
        add({last, vertex(rings - 1, s + 1), vertex(rings - 1, s)});
        for (int ring = 1; ring + 1 < rings; ++ring) {
            add({vertex(ring, s), vertex(ring + 1, s), vertex(ring + 1, s + 1)});
            add({vertex(ring, s), vertex(ring + 1, s + 1), vertex(ring, s + 1)});
        }
    }
}

constexpr float kPi = 3.14159265358979f;

void addEllipsoid(Mesh& mesh, const Shape& e, int segments)
{
    const Vec3 c = e.a, r = e.radii;
    addSweep(mesh, segments / 2, segments, [&](int ring, int s) {
        const float theta = kPi * float(ring) / float(segments / 2), phi = 2 * kPi * float(s) / float(segments);
        const Vec3 unit{std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta)};
        return SurfacePoint{Vec3{c.x + r.x * unit.x, c.y + r.y * unit.y, c.z + r.z * unit.z},
                            normalized(Vec3{unit.x / r.x, unit.y / r.y, unit.z / r.z})};
    });
}

// Two half spheres of `segments` / 4 rings each, joined by the cylinder between their rims.
void addCapsule(Mesh& mesh, const Shape& capsule, int segments)
{
    const Vec3 axis = normalized(capsule.b - capsule.a);
    const Vec3 across = normalized(cross(axis, std::abs(axis.x) < 0.9f ? Vec3{1, 0, 0} : Vec3{0, 1, 0}));
    const Vec3 third = cross(axis, across);
    const int quarter = segments / 4;
    addSweep(mesh, 2 * quarter + 1, segments, [&](int ring, int s) {
        // Rings up to `quarter` cap the first end, the others the second.
        const bool second = ring > quarter;
        const float alpha = kPi / 2 * float(second ? ring - quarter - 1 : ring) / float(quarter);
        const float along = second ? std::sin(alpha) : -std::cos(alpha);
        const float out = second ? std::cos(alpha) : std::sin(alpha);
        const float phi = 2 * kPi * float(s) / float(segments);
        const Vec3 normal = axis * along + (across * std::cos(phi) + third * std::sin(phi)) * out;
        return SurfacePoint{(second ? capsule.b : capsule.a) + normal * capsule.r, normal};
    });
}

// A decimal text of the value rounded to the given number of places.
std::string rounded(float value, float scale) { return floatText(std::round(value * scale) / scale); }

std::string roundedText(const char* keyword, Vec3 v, float scale)
{
    return std::string(keyword) + " " + rounded(v.x, scale) + " " + rounded(v.y, scale) + " " + rounded(v.z, scale) +
           "\n";
}

} // namespace

std::string bodyObj(const std::vector<Shape>& outline, Vec3 box, Vec3 toWorld, int segments)
{
    if (segments < 8 || segments % 4 != 0)
        throw std::runtime_error("a rotation model needs a multiple of 4, at least 8, segments around");
    Mesh mesh;
    for (const Shape& shape : outline) {
        if (shape.kind == ShapeKind::Ellipsoid)
            addEllipsoid(mesh, shape, segments);
        else if (shape.kind == ShapeKind::Capsule)
            addCapsule(mesh, shape, segments);
        else
            throw std::runtime_error("the body's outline holds a shape that no rotation model is made of");
    }
    std::string text = "# The synthetic body's outline, drawn while the body is turned; world millimetres.\n";
    text += std::string("mtllib ") + fs::path(kBodyMaterialFileName).filename().string() + "\n";
    // A tenth of a millimetre and a thousandth of a normal are below what a pixel shows.
    for (const Vec3& p : mesh.points) {
        const Vec3 inside{std::clamp(p.x, 0.0f, box.x), std::clamp(p.y, 0.0f, box.y), std::clamp(p.z, 0.0f, box.z)};
        text += roundedText("v", inside + toWorld, 10);
    }
    for (const Vec3& n : mesh.normals)
        text += roundedText("vn", n, 1000);
    for (const std::array<int, 3>& t : mesh.triangles) {
        text += "f";
        for (int corner : t)
            text += " " + std::to_string(corner + 1) + "//" + std::to_string(corner + 1);
        text += "\n";
    }
    return text;
}

std::string bodyMtl()
{
    // The pictures shade the skin's tissue colour by 0.3 + 0.7 cos(angle to the eye). The 3D
    // view lights the model from the eye, over a dim ambient light (a fifth): full ambient and
    // four fifths diffuse give the pictures' brightness facing the eye, a little darker at the
    // outline.
    const Colour skin = findLabel(1)->tissue;
    auto colour = [&](float share) {
        return rounded(share * float(skin.r) / 255, 1000) + " " + rounded(share * float(skin.g) / 255, 1000) + " " +
               rounded(share * float(skin.b) / 255, 1000);
    };
    return "# The synthetic body's skin.\n"
           "newmtl skin\n"
           "Ka " + colour(1.0f) + "\n"
           "Kd " + colour(0.8f) + "\n"
           "Ks 0.05 0.05 0.05\n"
           "Ns 8\n"
           "illum 2\n";
}

std::string arrowObj()
{
    // The reader takes single blanks between a face's references and the first three of them.
    std::string text = "# Pointer arrow of the synthetic demo body: its tip at the origin, pointing along +z.\n";
    text += std::string("mtllib ") + kArrowMaterialFileName + "\n";
    const std::vector<Triangle> triangles = arrowTriangles();
    for (const Triangle& t : triangles)
        for (const Vec3& v : t)
            text += vectorText("v", v);
    for (const Triangle& t : triangles)
        text += vectorText("vn", normalized(cross(t[1] - t[0], t[2] - t[0])));
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        text += "f";
        for (std::size_t k = 0; k < 3; ++k)
            text += " " + std::to_string(3 * i + k + 1) + "//" + n;
        text += "\n";
    }
    return text;
}

std::string arrowMtl()
{
    return "# The pointer arrow's material.\n"
           "newmtl arrow\n"
           "Ka 0.25 0.19 0.01\n"
           "Kd 1 0.75 0.05\n"
           "Ks 0.6 0.6 0.6\n"
           "Ns 48\n"
           "illum 2\n";
}

} // namespace demobody
