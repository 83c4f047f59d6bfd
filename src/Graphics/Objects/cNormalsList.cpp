/*
 * Stores a mesh's normals as a scene element and exposes them under one property key, leaving
 * other keys to cGraphicsObject. Nothing here checks the number of normals against the vectors of
 * the mesh, so whoever sets the list has to keep the two in step.
 */
#include "Graphics/Objects/cNormalsList.h"

#include "Graphics/Drawers/cGLNormalsList.h"

namespace zebGeometry {

cNormalsList::cNormalsList()
    : zebGraphics::cGraphicsObject(true, nullptr, false, zebCore::cString())
{
}

// Without the test, copying an element that has no normals would dereference null.
cNormalsList::cNormalsList(const cNormalsList& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , zebGraphics::cGraphicsObject(other)
    , mNormals(other.mNormals ? new cVectorList<float>(*other.mNormals) : nullptr)
{
}

cNormalsList::~cNormalsList() = default;

zebGraphics::cGLGraphicsObject* cNormalsList::createGLObject() const { return new cGLNormalsList(); }

zebCore::cObject* cNormalsList::getPropertyValue(const zebCore::cProperty* property)
{
    if (property != nullptr && property == NORMALS_PROPERTY)
        return mNormals.get();
    return zebGraphics::cGraphicsObject::getPropertyValue(property);
}

// Passing null takes the normals away again, which returns the element to the state the default
// constructor leaves.
bool cNormalsList::setNormals(cVectorList<float>* normals)
{
    return setObjectProperty(this, NORMALS_PROPERTY, mNormals, normals);
}

} // namespace zebGeometry

ZEB_DEFINE_CLASS(zebGeometry::cNormalsList, ZEB_FACTORY(zebGeometry::cNormalsList), zebGraphics::cGraphicsObject)
ZEB_DEFINE_PROPERTY(zebGeometry::cNormalsList, NORMALS_PROPERTY, "normals", zebGeometry::cVectorList<float>, nullptr, nullptr)
