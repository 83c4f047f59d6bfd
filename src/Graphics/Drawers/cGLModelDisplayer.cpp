/*
 * Collects the lists of one mesh in a single shared state and turns them into GL triangles. The
 * setters store each attribute list together with the index list current at that moment, so an
 * index list must be set before the data it belongs to. display then draws directly or through a
 * display list, with drawMesh issuing the vertices in both cases. Texture data takes another path:
 * it goes to the texture manager and is read back when the mesh is drawn.
 */
#include "Graphics/Drawers/cGLModelDisplayer.h"

#include <GL/glew.h>

#include "Core/Objects/tPointer.h"
#include "Graphics/Drawers/cGLTexture.h"
#include "Graphics/Drawers/cGLTextureManager.h"
#include "Graphics/Textures/cTexture.h"

namespace zebGeometry {

namespace {

struct sState
{
    // The current index list, which the setters copy into the paired members below. Replacing it
    // later does not alter pairs already made.
    zebTypes::tPointer<cVectorList<int>> indices;
    zebTypes::tPointer<cVectorList<float>> vertices;
    zebTypes::tPointer<cVectorList<int>> vertexIndices;
    zebTypes::tPointer<cVectorList<float>> normals;
    zebTypes::tPointer<cVectorList<int>> normalIndices;
    zebTypes::tPointer<cVectorList<float>> colors;
    zebTypes::tPointer<cVectorList<int>> colorIndices;
    // Makes display draw the mesh afresh on each call instead of keeping a display list.
    bool immediate = false;
};

// The one state is created on first use and shared by all the static methods.
sState& state()
{
    static sState current;
    return current;
}

// A list whose vectors have fewer components than are read from each counts as absent:
// nothing is read past its vectors.
template <class T>
const cVectorList<T>* usable(const cVectorList<T>* list, int components)
{
    // Larger vectors pass and their extra components go unread: a list of 4-component vectors is
    // usable where 3 are needed.
    return list != nullptr && list->getVectorSize()->get() >= components ? list : nullptr;
}

// Bounds-checked access that also accepts a null list, so callers can pass the result of usable
// straight in. With 8 vectors, indices 0 to 7 give a pointer; -1 and 8 give null.
template <class T>
const T* vectorAt(const cVectorList<T>* list, int index)
{
    if (list == nullptr || index < 0 || index >= list->getVectorCount()->get())
        return nullptr;
    return list->getVector(index);
}

// The one texture set the manager holds, with what drawing it needs; none with no set or
// more than one (the mesh is then drawn without texture coordinates).
struct sTexturing
{
    const cVectorList<float>* coordinates = nullptr;
    const cVectorList<int>* indices = nullptr;
    const zebGraphics::cTextureUnit* unit = nullptr;
    float s1 = 1.0f;
    float t1 = 1.0f;

    sTexturing()
    {
        const zebCore::cArrayList<zebGraphics::cGLTextureSet*>* sets =
            zebGraphics::cGLTextureManager::getInstance()->getTextureSets();
        if (sets == nullptr || sets->size() != 1 || sets->get(0) == nullptr)
            return;
        const zebGraphics::cGLTextureSet* set = sets->get(0);
        const auto* texture = dynamic_cast<const zebGraphics::cTexture*>(
            set->getTexture() != nullptr ? set->getTexture()->getGraphicsObject() : nullptr);
        coordinates = usable<float>(set->getTextureCoordinates(), 2);
        // There is no fallback to the vertex indices here, unlike for normals and colours: without
        // its own index list the texture set is not used.
        indices = usable<int>(set->getTextureCoordinateIndices(), 3);
        if (texture == nullptr || coordinates == nullptr || indices == nullptr) {
            // drawMesh tests only coordinates to see whether there is texturing, so this must be
            // null whenever another part is missing.
            coordinates = nullptr;
            return;
        }
        const zebGraphics::cMultitextureParams* params = texture->getMultitextureParams();
        unit = params != nullptr ? params->getTextureUnit() : nullptr;
        // Texels for a rectangle texture, the picture's part of a padded 2D one.
        zebGraphics::cGLTexture::getTextureExtent(texture, s1, t1);
    }

    // The corner's coordinates on the texture's unit, as the other texture drawers give them.
    void give(const float* st) const
    {
        // The scale maps the range 0 to 1 onto the picture's extent: with s1 = 0.5, a coordinate
        // of 1.0 is sent as 0.5. Without a unit or the extension, the plain call is used.
        if (GLEW_ARB_multitexture && unit != nullptr)
            glMultiTexCoord2fARB(static_cast<GLenum>(unit->getGLTextureUnit()), st[0] * s1, st[1] * t1);
        else
            glTexCoord2f(st[0] * s1, st[1] * t1);
    }
};

} // namespace

cVectorList<int>* cGLModelDisplayer::getIndexList() { return state().indices.get(); }

void cGLModelDisplayer::setIndexList(cVectorList<int>* indices) { state().indices = indices; }

void cGLModelDisplayer::setNormalList(cVectorList<float>* normals)
{
    state().normals = normals;
    // The pairing is fixed now, since a later index list may belong to other data. If none is
    // current, null is stored and drawMesh falls back to the vertex indices.
    state().normalIndices = state().indices;
}

void cGLModelDisplayer::setColorList(cVectorList<float>* colors)
{
    state().colors = colors;
    state().colorIndices = state().indices;
}

void cGLModelDisplayer::setTextureCoordinates(cVectorList<float>* coordinates)
{
    zebGraphics::cGLTextureManager* manager = zebGraphics::cGLTextureManager::getInstance();
    // The set must have its coordinates and indices before it is committed.
    manager->setCurrentTextureCoordinates(coordinates, getIndexList());
    manager->commitCurrentTextureSet();
}

void cGLModelDisplayer::setVertexList(cVectorList<float>* vertices, const bool& immediate)
{
    if (vertices == nullptr) {
        clear();
        return;
    }
    state().vertices = vertices;
    state().vertexIndices = state().indices;
    state().immediate = immediate;
}

void cGLModelDisplayer::clear()
{
    sState& s = state();
    s.indices = nullptr;
    s.vertices = nullptr;
    s.vertexIndices = nullptr;
    s.normals = nullptr;
    s.normalIndices = nullptr;
    s.colors = nullptr;
    s.colorIndices = nullptr;
    s.immediate = false;
    // The texture sets live outside this state and must go too, or the next mesh would find this
    // one's set.
    zebGraphics::cGLTextureManager::getInstance()->clear();
}

cVectorList<float>* cGLModelDisplayer::getVertexList() { return state().vertices.get(); }
cVectorList<int>* cGLModelDisplayer::getVertexIndexList() { return state().vertexIndices.get(); }
cVectorList<float>* cGLModelDisplayer::getNormalList() { return state().normals.get(); }
cVectorList<int>* cGLModelDisplayer::getNormalIndexList() { return state().normalIndices.get(); }
cVectorList<float>* cGLModelDisplayer::getColorList() { return state().colors.get(); }
cVectorList<int>* cGLModelDisplayer::getColorIndexList() { return state().colorIndices.get(); }
bool cGLModelDisplayer::isImmediate() { return state().immediate; }

int cGLModelDisplayer::display(const int& name, zebGraphics::cGLGraphicsObject* caller)
{
    const sState& s = state();
    if (!s.vertices)
        return 0;
    if (s.immediate) {
        // A list left from when the mesh was not immediate is deleted here. The caller must store
        // the 0 returned, or it would pass a deleted name next time.
        if (name != 0)
            glDeleteLists(static_cast<GLuint>(name), 1);
        drawMesh();
        return 0;
    }
    // Replaying uses what was recorded when the list was compiled; the lists gathered since are
    // not read. To show changed data, the caller has to pass 0.
    if (name != 0) {
        glCallList(static_cast<GLuint>(name));
        return name;
    }
    const GLuint list = glGenLists(1);
    // No name could be reserved. The mesh is not drawn this time, and the 0 returned makes the
    // next call try again.
    if (list == 0)
        return 0;
    glNewList(list, GL_COMPILE_AND_EXECUTE);
    drawMesh();
    glEndList();
    return static_cast<int>(list);
}

void cGLModelDisplayer::drawMesh()
{
    const sState& s = state();
    const cVectorList<float>* vertices = usable<float>(s.vertices, 3);
    if (vertices == nullptr)
        return;
    const cVectorList<int>* vertexIndices = usable<int>(s.vertexIndices, 3);
    // With no index list, or one with fewer than three indices per vector, there are no triangles
    // to form, so the vertices appear as white points.
    if (vertexIndices == nullptr) {
        glColor3f(1.0f, 1.0f, 1.0f);
        glPointSize(3.0f);
        glBegin(GL_POINTS);
        const int count = vertices->getVectorCount()->get();
        for (int i = 0; i < count; ++i)
            if (const float* v = vectorAt(vertices, i))
                glVertex3fv(v);
        glEnd();
        return;
    }
    const cVectorList<float>* normals = usable<float>(s.normals, 3);
    // The fallback applies only when no list was paired. A paired list with vectors that are too
    // short yields null instead, and the mesh is drawn without normals.
    const cVectorList<int>* normalIndices =
        usable<int>(s.normalIndices ? s.normalIndices.get() : s.vertexIndices.get(), 3);
    const cVectorList<float>* colors = usable<float>(s.colors, 3);
    const cVectorList<int>* colorIndices = usable<int>(s.colorIndices ? s.colorIndices.get() : s.vertexIndices.get(), 3);
    // Built once per mesh, ahead of glBegin, so the loop only reads it.
    const sTexturing texturing;

    glBegin(GL_TRIANGLES);
    const int triangles = vertexIndices->getVectorCount()->get();
    for (int t = 0; t < triangles; ++t) {
        const int* corners = vectorAt(vertexIndices, t);
        const float* corner[3] = {nullptr, nullptr, nullptr};
        for (int k = 0; k < 3 && corners != nullptr; ++k)
            corner[k] = vectorAt(vertices, corners[k]);
        // A triangle with a corner outside the vertices is left out whole, so that the
        // triangles after it keep their corners together.
        if (corner[0] == nullptr || corner[1] == nullptr || corner[2] == nullptr)
            continue;
        // Entry t of each index list describes the same triangle, but the numbers in it are
        // independent: positions {0, 1, 5} with normals {3, 3, 3} give three corners sharing
        // normal 3. An index list that ends early leaves out the attribute for the remaining
        // triangles.
        const int* normalCorners = normals != nullptr ? vectorAt(normalIndices, t) : nullptr;
        const int* colorCorners = colors != nullptr ? vectorAt(colorIndices, t) : nullptr;
        const int* textureCorners = texturing.coordinates != nullptr ? vectorAt(texturing.indices, t) : nullptr;
        for (int k = 0; k < 3; ++k) {
            // The attributes must precede glVertex3fv, which emits the vertex with whatever is
            // current. One that is skipped keeps its last value.
            if (textureCorners != nullptr)
                if (const float* st = vectorAt(texturing.coordinates, textureCorners[k]))
                    texturing.give(st);
            if (normalCorners != nullptr)
                if (const float* n = vectorAt(normals, normalCorners[k]))
                    glNormal3fv(n);
            if (colorCorners != nullptr)
                if (const float* c = vectorAt(colors, colorCorners[k]))
                    glColor3fv(c);
            glVertex3fv(corner[k]);
        }
    }
    glEnd();
}

} // namespace zebGeometry

ZEB_DEFINE_CLASS(zebGeometry::cGLModelDisplayer, ZEB_NO_FACTORY, zebCore::cObject)
