#pragma once

#include "Geometry/cVectorList.h"
#include "Graphics/Objects/cGraphicsObject.h"

namespace zebGeometry {

// An element of a mesh chain holding one normal (x, y, z) per vector. Its drawer hands the
// list to the model displayer; the element takes no bounding box from it.
class cNormalsList : public zebGraphics::cGraphicsObject
{
public:
    ZEB_DECLARE_CLASS(cNormalsList)
    static const zebCore::cProperty* NORMALS_PROPERTY;

    // No list.
    cNormalsList();
    // A copy of the other's list (none when it has none).
    cNormalsList(const cNormalsList& other);
    ~cNormalsList() override;

    zebGraphics::cGraphicsObject* clone() const override { return new cNormalsList(*this); }
    zebGraphics::cGLGraphicsObject* createGLObject() const override;
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;

    cVectorList<float>* getNormals() const { return mNormals.get(); }
    // Null is accepted; another list fires NORMALS_PROPERTY.
    bool setNormals(cVectorList<float>* normals);

private:
    zebTypes::tPointer<cVectorList<float>> mNormals;
};

} // namespace zebGeometry
