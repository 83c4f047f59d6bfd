/*
 * Builds, copies and retypes a transform node that carries a type constant and a pickable flag,
 * and makes the GL drawer for it.
 */
#include "Graphics/Objects/cDescriptorGraphicsObject.h"

#include "Graphics/Drawers/cGLDescriptorGraphicsObject.h"

namespace zebGraphics {

cDescriptorGraphicsObject::cDescriptorGraphicsObject(const cDescriptorGraphicsObjectType* type)
    : mType(type)
    , mPickable(new zebCore::cBoolean(true))
{
}

// The flag is read without a null test because both constructors create it and no setter replaces
// it. The type pointer may be null and is copied as it is.
cDescriptorGraphicsObject::cDescriptorGraphicsObject(const cDescriptorGraphicsObject& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , cTransformGraphicsObject(other)
    , mType(other.mType.get())
    , mPickable(new zebCore::cBoolean(other.mPickable->get()))
{
}

cDescriptorGraphicsObject::~cDescriptorGraphicsObject() = default;

cGLGraphicsObject* cDescriptorGraphicsObject::createGLObject() const { return new cGLDescriptorGraphicsObject(); }

// A null type can enter only through a constructor, so once a call here has succeeded the type can
// be changed but not cleared.
bool cDescriptorGraphicsObject::setType(const cDescriptorGraphicsObjectType* type)
{
    if (type == nullptr)
        return false;
    mType = type;
    return true;
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cDescriptorGraphicsObject, ZEB_NO_FACTORY, zebGraphics::cTransformGraphicsObject)
