#pragma once

#include <cstddef>
#include <string_view>

#include "Graphics/Models/cModelParser.h"
#include "Graphics/SceneGraph/cSceneNode.h"

namespace zebGraphics {

// Reads a Wavefront OBJ model file, with the MTL material library of the same base name, into
// one triangle mesh with one material and at most one diffuse texture (the scene graph below).
// It reads the part of the formats the program needs, from the whole file held in memory:
//
//   v x y z, vt u v, vn x y z   a vertex, texture coordinate, normal (numbers on the same
//                               line; a missing one is 0, a further one is skipped)
//   f a b c ...                 a polygon of references v, v/t, v//n or v/t/n (1-based;
//                               negative ones count back from the last element read), split
//                               into a fan of triangles around its first corner
//   mtllib ...                  reads <model name up to its last ".">mtl beside the model
//   # and any other statement   skipped to the end of its line
//
// All faces form one mesh: groups, objects and material selections do not split it. The
// library's materials merge into one (Ka, Kd, Ks, Ns, illum; map_Kd names the texture, a
// path beside the model: absolute paths, schemes and ".." are refused).
//
// The file is outside input: it is read whole up to MAXIMUM_FILE_SIZE (a larger one fails),
// nothing is read or written outside its buffers, and the lists hold at most a few times the
// file's size. Malformed lines give wrong or skipped elements, never a failed parse; an index
// outside its list is kept and left out when drawn.
//
// The scene graph, each node the only child of the one above:
//   descriptor (MODEL, named after the file)
//   material (when a library was read), with the texture below it when one was read
//   normal index list, normals list           (when normals were read)
//   texture index list, texture coordinates  (when texture coordinates were read)
//   vertex index list
//   vertex list (not mutable)
// Index lists hold one 0-based triangle per vector. A triangle enters the normal (texture)
// index list only when all three of its corners name a normal (texture coordinate), so these
// lists can be shorter than the vertex index list.
class cOBJModelParser : public cNamedModelParser
{
public:
    ZEB_DECLARE_CLASS(cOBJModelParser)

    static constexpr long long MAXIMUM_FILE_SIZE = zebIO::cNamedInput::MAX_IN_MEMORY;

    struct sCounts
    {
        int vertices = 0;
        int normals = 0;
        int textureCoordinates = 0;
        int faces = 0;
    };

    // The stream is opened through the named input on the first run.
    cOBJModelParser();
    // Over the given stream. Both make the progress cancelable.
    explicit cOBJModelParser(zebIO::cInputStream* stream);
    ~cOBJModelParser() override;

    // ZEB_EXIT_ERROR without a stream, without bytes, for a failed read or a file over the
    // limit; ZEB_EXIT_CANCEL when cancelled (no scene graph); else ZEB_EXIT_SUCCESS.
    const zebCore::cExitStatus* parse() override;

    // A new node holding the library's material, with a node of its texture below it when one
    // was read; never null.
    cSceneNode* parseMaterialLibrary(std::string_view text);

    // The statements at line starts, for sizing the lists (they grow when more come).
    static sCounts countElements(std::string_view text);

    // Whether a file name from a model file may be opened beside it: relative, without a
    // scheme and without a ".." component.
    static bool isSafeRelativeName(std::string_view name);

private:
    class cParse;
    friend class cParse;

    // The library named after the model, through the producer; null when there is none.
    cSceneNode* loadMaterialLibrary();
    // The texture of a "map_Kd" name; null when it cannot be read.
    cGraphicsObject* loadTexture(std::string_view name);
    void setStatus(const zebCore::cStringBase& text);
    void setParsingStatus();
};

} // namespace zebGraphics
