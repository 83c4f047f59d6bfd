/*
 * Stores triangle indices as a scene element and exposes them under one property key, leaving
 * other keys to cGraphicsObject. The list may be null at any time, so code that reads it has to
 * test for that.
 */
#include "Graphics/Objects/cIndexList.h"

#include "Graphics/Drawers/cGLIndexList.h"

namespace zebGeometry {

// The null passed as the box makes the base create a default one, so a new element has a box but
// no indices.
cIndexList::cIndexList()
    : zebGraphics::cGraphicsObject(true, nullptr, false, zebCore::cString())
{
}

// The other's list is tested first because a freshly made element has none to dereference.
cIndexList::cIndexList(const cIndexList& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , zebGraphics::cGraphicsObject(other)
    , mIndices(other.mIndices ? new cVectorList<int>(*other.mIndices) : nullptr)
{
}

cIndexList::~cIndexList() = default;

zebGraphics::cGLGraphicsObject* cIndexList::createGLObject() const { return new cGLIndexList(); }

zebCore::cObject* cIndexList::getPropertyValue(const zebCore::cProperty* property)
{
    if (property != nullptr && property == INDICES_PROPERTY)
        return mIndices.get();
    return zebGraphics::cGraphicsObject::getPropertyValue(property);
}

bool cIndexList::setIndices(cVectorList<int>* indices)
{
    return setObjectProperty(this, INDICES_PROPERTY, mIndices, indices);
}

} // namespace zebGeometry

ZEB_DEFINE_CLASS(zebGeometry::cIndexList, ZEB_FACTORY(zebGeometry::cIndexList), zebGraphics::cGraphicsObject)
ZEB_DEFINE_PROPERTY(zebGeometry::cIndexList, INDICES_PROPERTY, "indices", zebGeometry::cVectorList<int>, nullptr, nullptr)
