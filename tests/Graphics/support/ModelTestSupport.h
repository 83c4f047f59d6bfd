#pragma once

// Model files for the model tests: a producer over files held in memory (counting what it
// opens), the chain of single children an OBJ parse builds, and generated meshes with the
// lists they must give.

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/Objects/tPointer.h"
#include "Geometry/cVectorList.h"
#include "Graphics/Models/cModelParser.h"
#include "Graphics/SceneGraph/cSceneGraph.h"
#include "IO/Producers/cInputStreamProducer.h"
#include "IO/support/ShapedStream.h"

namespace modelTest {

// Files by relative name; every open is counted by name.
class cMemoryProducer : public zebIO::cInputStreamProducer
{
public:
    std::map<std::string, std::string> files;
    std::map<std::string, int> opened;

    static std::string nameOf(const zebIO::cURI& location)
    {
        std::string name = location.getPath().toString().toStdString();
        while (!name.empty() && name.front() == '/')
            name.erase(0, 1);
        return name;
    }
    bool exists(const zebIO::cURI& location) override { return files.count(nameOf(location)) > 0; }
    zebIO::cInputStream* openInputStream(const zebIO::cURI& location) override
    {
        const std::string name = nameOf(location);
        const auto found = files.find(name);
        if (found == files.end())
            return nullptr;
        ++opened[name];
        return new ioTest::cShapedStream(found->second);
    }
    // The files all lie in one folder.
    zebIO::cInputStreamProducer* getProducer(const zebIO::cURI&) override { return this; }
};

// The elements from the root down through first children.
inline std::vector<zebGraphics::cGraphicsObject*> chain(const zebGraphics::cSceneGraph* graph)
{
    std::vector<zebGraphics::cGraphicsObject*> elements;
    for (zebGraphics::cSceneNode* node = graph != nullptr ? graph->getRoot() : nullptr; node != nullptr;) {
        elements.push_back(node->getElement());
        const zebCore::cList<zebGraphics::cSceneNode*>* children = node->peekChildren();
        node = children != nullptr && children->size() > 0 ? children->get(0) : nullptr;
    }
    return elements;
}

// The first element of the class on the chain, or null.
template <class T>
T* find(const zebGraphics::cSceneGraph* graph, int skip = 0)
{
    for (zebGraphics::cGraphicsObject* element : chain(graph))
        if (auto* found = dynamic_cast<T*>(element))
            if (skip-- == 0)
                return found;
    return nullptr;
}

template <class T>
std::vector<T> values(const zebGeometry::cVectorList<T>* list)
{
    if (list == nullptr)
        return {};
    const int n = list->getVectorCount()->get() * list->getVectorSize()->get();
    return std::vector<T>(list->getBuffer()->getData(), list->getBuffer()->getData() + n);
}

// A mesh written as OBJ text, with the lists a parse must give for it.
struct sMesh
{
    std::string text;
    std::vector<float> vertices;
    std::vector<float> normals;
    std::vector<float> textureCoordinates;
    std::vector<int> vertexIndices;
    std::vector<int> normalIndices;
    std::vector<int> textureIndices;
};

inline std::string number(float value)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%.9g", static_cast<double>(value));
    return text;
}

// A grid of n by n cells over [0, n] at a height that varies, with texture coordinates and
// normals, whose cells are written alternately as one quad "v/t/n" and as two triangles
// "v//n" (which name no texture coordinate), with comments, groups and blank lines between.
inline sMesh gridMesh(int n)
{
    sMesh mesh;
    mesh.text = "# generated grid\nmtllib grid.mtl\no grid\n";
    const int side = n + 1;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float v[3] = {static_cast<float>(x), static_cast<float>(y), static_cast<float>((x * 7 + y * 3) % 5) * 0.25f};
            const float t[2] = {static_cast<float>(x) / n, static_cast<float>(y) / n};
            mesh.vertices.insert(mesh.vertices.end(), v, v + 3);
            mesh.textureCoordinates.insert(mesh.textureCoordinates.end(), t, t + 2);
            mesh.normals.insert(mesh.normals.end(), {0.0f, 0.0f, 1.0f});
            mesh.text += "v " + number(v[0]) + " " + number(v[1]) + " " + number(v[2]) + "\n";
            mesh.text += "vt " + number(t[0]) + " " + number(t[1]) + "\n";
            mesh.text += "vn 0 0 1\n";
        }
    mesh.text += "\ng cells\ns off\n";
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const int a = y * side + x;
            const int b = a + 1;
            const int c = a + side + 1;
            const int d = a + side;
            auto ref = [](int i) { return std::to_string(i + 1); };
            if ((x + y) % 2 == 0) {
                mesh.text += "f";
                for (int i : {a, b, c, d})
                    mesh.text += " " + ref(i) + "/" + ref(i) + "/" + ref(i);
                mesh.text += "\n";
                for (int i : {a, b, c, a, c, d}) {
                    mesh.vertexIndices.push_back(i);
                    mesh.normalIndices.push_back(i);
                    mesh.textureIndices.push_back(i);
                }
            } else {
                mesh.text += "f " + ref(a) + "//" + ref(a) + " " + ref(b) + "//" + ref(b) + " " + ref(c) + "//" + ref(c) + "\n";
                mesh.text += "f " + ref(a) + "//" + ref(a) + " " + ref(c) + "//" + ref(c) + " " + ref(d) + "//" + ref(d) + "\n";
                for (int i : {a, b, c, a, c, d}) {
                    mesh.vertexIndices.push_back(i);
                    mesh.normalIndices.push_back(i);
                }
            }
        }
    return mesh;
}

// A pseudo-random soup of vertices and triangles (repeatable), some written with negative
// (relative) references.
inline sMesh randomMesh(int vertices, int triangles, unsigned seed)
{
    sMesh mesh;
    unsigned state = seed;
    auto next = [&state]() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    for (int i = 0; i < vertices; ++i) {
        mesh.text += "v";
        for (int k = 0; k < 3; ++k) {
            const float value = (static_cast<float>(next() % 2000001) - 1000000.0f) / 1024.0f;
            mesh.vertices.push_back(value);
            mesh.text += " " + number(value);
        }
        mesh.text += "\n";
    }
    for (int i = 0; i < triangles; ++i) {
        mesh.text += "f";
        for (int k = 0; k < 3; ++k) {
            const int index = static_cast<int>(next() % static_cast<unsigned>(vertices));
            mesh.vertexIndices.push_back(index);
            mesh.text += " " + (next() % 2 == 0 ? std::to_string(index + 1) : std::to_string(index - vertices));
        }
        mesh.text += "\n";
    }
    return mesh;
}

} // namespace modelTest
