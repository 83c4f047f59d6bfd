#include "demobody/Models.h"

#include "demobody/Shapes.h"
#include "demobody/Xml.h"

#include <array>
#include <vector>

namespace demobody {

const char* const kModelsFileName = "models.xml";
const char* const kArrowModelFileName = "PointerArrow.obj";
const char* const kArrowMaterialFileName = "PointerArrow.mtl";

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

} // namespace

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
