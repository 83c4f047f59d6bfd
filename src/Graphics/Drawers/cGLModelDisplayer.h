#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Geometry/cVectorList.h"

namespace zebGeometry {

// Gathers the lists of a mesh while the renderer walks down its nodes, one mesh at a time
// on the drawing thread. Only the index list and the texture-coordinate entry are here so
// far; the drawing of the gathered mesh is built with the models.
class cGLModelDisplayer : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cGLModelDisplayer)

    static cVectorList<int>* getIndexList();
    static void setIndexList(cVectorList<int>* indices);
    // Gives the texture manager's current set the coordinates and the current index list,
    // then commits the set.
    static void setTextureCoordinates(cVectorList<float>* coordinates);
};

} // namespace zebGeometry
