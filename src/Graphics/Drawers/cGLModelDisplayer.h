#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Geometry/cVectorList.h"

namespace zebGraphics {
class cGLGraphicsObject;
}

namespace zebGeometry {

// Gathers the lists of one mesh while the renderer walks down its chain of list nodes (index
// lists, normals, texture coordinates, and the vertex list last) and draws them as triangles
// when the vertex list's drawer asks. One mesh at a time, on the drawing thread; the state is
// cleared when the walk leaves the vertex list.
class cGLModelDisplayer : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cGLModelDisplayer)

    // The index list given last; the attribute lists handed over next are paired with it.
    static cVectorList<int>* getIndexList();
    static void setIndexList(cVectorList<int>* indices);
    static void setNormalList(cVectorList<float>* normals);
    static void setColorList(cVectorList<float>* colors);
    // Gives the texture manager's current set the coordinates and the current index list,
    // then commits the set.
    static void setTextureCoordinates(cVectorList<float>* coordinates);
    // The vertices, paired with the current index list, and whether they change from frame
    // to frame (then they are drawn directly instead of through a display list). Null clears
    // every list, the current index list and the texture manager's sets.
    static void setVertexList(cVectorList<float>* vertices, const bool& immediate);
    static void clear();

    // Draws the gathered mesh and answers the display-list name to keep for the next frame:
    // 0 without vertices; for immediate vertices the given list is deleted, the mesh drawn
    // directly and 0 answered; otherwise the given list is replayed, or a new one compiled
    // (and drawn) when the name is 0. caller is the drawer asking.
    static int display(const int& name, zebGraphics::cGLGraphicsObject* caller);

    static cVectorList<float>* getVertexList();
    static cVectorList<int>* getVertexIndexList();
    static cVectorList<float>* getNormalList();
    static cVectorList<int>* getNormalIndexList();
    static cVectorList<float>* getColorList();
    static cVectorList<int>* getColorIndexList();
    static bool isImmediate();

private:
    static void drawMesh();
};

} // namespace zebGeometry
