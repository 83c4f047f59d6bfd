/*
 * Holds an optional list of texture coordinates as a graphics object, so that it can be cloned,
 * drawn through its own GL drawer and reached by property. The list pointer starts out null and
 * stays so until setTextureCoordinates fills it, so readers have to allow for null.
 */
#include "Graphics/Objects/cTextureCoordinatesList.h"

#include "Graphics/Drawers/cGLTextureCoordinatesList.h"

namespace zebGeometry {

cTextureCoordinatesList::cTextureCoordinatesList()
    : zebGraphics::cGraphicsObject(true, nullptr, false, zebCore::cString())
{
}

// Copies the list itself, not just the pointer, so that clones can be edited apart; a missing list
// stays missing.
cTextureCoordinatesList::cTextureCoordinatesList(const cTextureCoordinatesList& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , zebGraphics::cGraphicsObject(other)
    , mTextureCoordinates(other.mTextureCoordinates ? new cVectorList<float>(*other.mTextureCoordinates) : nullptr)
{
}

cTextureCoordinatesList::~cTextureCoordinatesList() = default;

zebGraphics::cGLGraphicsObject* cTextureCoordinatesList::createGLObject() const
{
    return new cGLTextureCoordinatesList();
}

zebCore::cObject* cTextureCoordinatesList::getPropertyValue(const zebCore::cProperty* property)
{
    // Other properties, and null, are left to the base class to answer.
    if (property != nullptr && property == TEXTURE_COORDINATES_PROPERTY)
        return mTextureCoordinates.get();
    return zebGraphics::cGraphicsObject::getPropertyValue(property);
}

bool cTextureCoordinatesList::setTextureCoordinates(cVectorList<float>* coordinates)
{
    // The result is that of the shared property setter, passed on unchanged.
    return setObjectProperty(this, TEXTURE_COORDINATES_PROPERTY, mTextureCoordinates, coordinates);
}

} // namespace zebGeometry

ZEB_DEFINE_CLASS(zebGeometry::cTextureCoordinatesList, ZEB_FACTORY(zebGeometry::cTextureCoordinatesList),
                 zebGraphics::cGraphicsObject)
ZEB_DEFINE_PROPERTY(zebGeometry::cTextureCoordinatesList, TEXTURE_COORDINATES_PROPERTY, "texture coordinates",
                    zebGeometry::cVectorList<float>, nullptr, nullptr)
