#pragma once

#include "Geometry/cVectorList.h"
#include "Graphics/Objects/cGraphicsObject.h"

namespace zebGeometry {

// An element of a mesh chain holding the three corner indices of each triangle. Its drawer
// hands the list to the model displayer; the element takes no bounding box from it.
class cIndexList : public zebGraphics::cGraphicsObject
{
public:
    ZEB_DECLARE_CLASS(cIndexList)
    static const zebCore::cProperty* INDICES_PROPERTY;

    // No list.
    cIndexList();
    // A copy of the other's list (none when it has none).
    cIndexList(const cIndexList& other);
    ~cIndexList() override;

    zebGraphics::cGraphicsObject* clone() const override { return new cIndexList(*this); }
    zebGraphics::cGLGraphicsObject* createGLObject() const override;
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;

    cVectorList<int>* getIndices() const { return mIndices.get(); }
    // Null is accepted; another list fires INDICES_PROPERTY.
    bool setIndices(cVectorList<int>* indices);

private:
    zebTypes::tPointer<cVectorList<int>> mIndices;
};

} // namespace zebGeometry
