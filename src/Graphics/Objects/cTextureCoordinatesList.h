/*
 * Declares the graphics object that carries texture coordinates, with null standing for no
 * coordinates.
 */
#pragma once

#include "Geometry/cVectorList.h"
#include "Graphics/Objects/cGraphicsObject.h"

namespace zebGeometry {

// The texture coordinates of a mesh.
class cTextureCoordinatesList : public zebGraphics::cGraphicsObject
{
public:
    ZEB_DECLARE_CLASS(cTextureCoordinatesList)
    static const zebCore::cProperty* TEXTURE_COORDINATES_PROPERTY;

    cTextureCoordinatesList();
    cTextureCoordinatesList(const cTextureCoordinatesList& other);
    ~cTextureCoordinatesList() override;

    // Goes through the copy constructor, so the clone gets its own coordinate list.
    zebGraphics::cGraphicsObject* clone() const override { return new cTextureCoordinatesList(*this); }
    zebGraphics::cGLGraphicsObject* createGLObject() const override;
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;

    // Null until a list is set; the pointer is lent, and this object keeps its own hold on the
    // list.
    cVectorList<float>* getTextureCoordinates() const { return mTextureCoordinates.get(); }
    // Null is accepted.
    bool setTextureCoordinates(cVectorList<float>* coordinates);

private:
    // The copy constructor duplicates this list, so two objects share one only when the same list
    // is set on both.
    zebTypes::tPointer<cVectorList<float>> mTextureCoordinates;
};

} // namespace zebGeometry
