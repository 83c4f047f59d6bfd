/*
 * Holds the state common to scene elements: an enabled flag, a bounding box, a flag for drawing
 * that box and a name. Reads by property key end up in getPropertyValue here once a derived class
 * has found no match among its own keys, and writes pass through setters that hand key, member and
 * new object to a helper. The flags and the name are dereferenced without a test, so they must
 * stay non-null; the box may be null and is tested before use.
 */
#include "Graphics/Objects/cGraphicsObject.h"

namespace zebGraphics {

cGraphicsObject::cGraphicsObject(const bool& enabled, zebGeometry::cBoundingBox* boundingBox,
                                 const bool& drawBoundingBox, const zebCore::cString& name)
    : mEnabled(new zebCore::cBoolean(enabled))
    , mBoundingBox(boundingBox != nullptr ? boundingBox : new zebGeometry::cBoundingBox())
    , mDrawBoundingBox(new zebCore::cBoolean(drawBoundingBox))
    , mName(new zebCore::cString(name))
{
}

// cObjectBase and cObject are virtual bases, so the most derived class initialises them, which is
// why the derived copy constructors name them again. A missing box stays missing in the copy,
// whereas the constructor above turns null into a default box.
cGraphicsObject::cGraphicsObject(const cGraphicsObject& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , zebCore::cEventProducer(other)
    , mEnabled(new zebCore::cBoolean(other.mEnabled->get()))
    , mBoundingBox(other.mBoundingBox ? new zebGeometry::cBoundingBox(*other.mBoundingBox) : nullptr)
    , mDrawBoundingBox(new zebCore::cBoolean(other.mDrawBoundingBox->get()))
    , mName(new zebCore::cString(*other.mName))
{
}

// The members are released in reverse order of declaration, the order the language itself would
// use, and are null once this body ends.
cGraphicsObject::~cGraphicsObject()
{
    mName = nullptr;
    mDrawBoundingBox = nullptr;
    mBoundingBox = nullptr;
    mEnabled = nullptr;
}

// This is the box's own point and not a copy, so writing to it changes the box.
zebMath::cPoint3<float>* cGraphicsObject::getBoundingBoxMinimum() const
{
    return mBoundingBox ? mBoundingBox->getMinimumPoint() : nullptr;
}

zebMath::cPoint3<float>* cGraphicsObject::getBoundingBoxMaximum() const
{
    return mBoundingBox ? mBoundingBox->getMaximumPoint() : nullptr;
}

// Keys are matched by address, not by their text. A null or unknown key goes on to cEventProducer.
zebCore::cObject* cGraphicsObject::getPropertyValue(const zebCore::cProperty* property)
{
    if (property != nullptr) {
        if (property == ENABLED_PROPERTY)
            return mEnabled.get();
        if (property == BOUNDING_BOX_PROPERTY)
            return mBoundingBox.get();
        if (property == DRAW_BOUNDING_BOX_PROPERTY)
            return mDrawBoundingBox.get();
        if (property == NAME_PROPERTY)
            return mName.get();
    }
    return zebCore::cEventProducer::getPropertyValue(property);
}

bool cGraphicsObject::setEnabled(zebCore::cBoolean* enabled)
{
    return setNonNullObjectProperty(this, ENABLED_PROPERTY, mEnabled, enabled);
}

bool cGraphicsObject::setDrawBoundingBox(zebCore::cBoolean* draw)
{
    return setNonNullObjectProperty(this, DRAW_BOUNDING_BOX_PROPERTY, mDrawBoundingBox, draw);
}

bool cGraphicsObject::setName(zebCore::cString* name)
{
    return setNonNullObjectProperty(this, NAME_PROPERTY, mName, name);
}

// This setter uses the helper without NonNull in its name because an element without a box is a
// valid state.
bool cGraphicsObject::setBoundingBox(zebGeometry::cBoundingBox* box)
{
    return setObjectProperty(this, BOUNDING_BOX_PROPERTY, mBoundingBox, box);
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cGraphicsObject, ZEB_NO_FACTORY, zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(zebGraphics::cGraphicsObject, ENABLED_PROPERTY, "enabled", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cGraphicsObject, BOUNDING_BOX_PROPERTY, "bounding box", zebGeometry::cBoundingBox,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cGraphicsObject, DRAW_BOUNDING_BOX_PROPERTY, "draw bounding box", zebCore::cBoolean,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cGraphicsObject, NAME_PROPERTY, "name", zebCore::cString, nullptr, nullptr)
