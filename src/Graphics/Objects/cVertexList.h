#pragma once

#include "Geometry/cVectorList.h"
#include "Graphics/Objects/cGraphicsObject.h"

namespace zebGeometry {

// The vertex positions of a mesh. Its bounding box is the box of its vertices, computed when
// the vertices are set (not when their values change later).
class cVertexList : public zebGraphics::cGraphicsObject
{
public:
    ZEB_DECLARE_CLASS(cVertexList)
    static const zebCore::cProperty* IS_MUTABLE_PROPERTY;
    static const zebCore::cProperty* VERTICES_PROPERTY;

    // No vertices; not mutable.
    cVertexList();
    // Deep copies of the other's vertices and flag.
    cVertexList(const cVertexList& other);
    ~cVertexList() override;

    zebGraphics::cGraphicsObject* clone() const override { return new cVertexList(*this); }
    bool isHitTestable() const override { return true; }
    zebGraphics::cGLGraphicsObject* createGLObject() const override;
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;

    cVectorList<float>* getVertices() const { return mVertices.get(); }
    // Recomputes the box from the list, then fires VERTICES_PROPERTY for another list. Null
    // is accepted (box at the origin).
    bool setVertices(cVectorList<float>* vertices);
    zebCore::cBoolean* getIsMutable() const { return mIsMutable.get(); }
    // Refuses null.
    bool setIsMutable(zebCore::cBoolean* isMutable);

    // The box of vectors first to last of the list (three components each) into the box.
    void updateBoundingBox(const cVectorList<float>* vertices, const int& first, const int& last);

private:
    zebTypes::tPointer<cVectorList<float>> mVertices;
    zebTypes::tPointer<zebCore::cBoolean> mIsMutable;
};

} // namespace zebGeometry
