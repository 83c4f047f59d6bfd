#pragma once

#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"
#include "Core/Values/cBoolean.h"
#include "Geometry/cBoundingBox.h"
#include "Math/Tuples/cPoint.h"

namespace zebGraphics {

class cGLGraphicsObject;

// The element of a scene node: anything that can hang in a scene graph. It holds observable
// properties and answers a few questions; it draws nothing (its GL drawer does, made by
// createGLObject). The bounding box is in the coordinates of the parent node.
class cGraphicsObject : public zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cGraphicsObject)
    static const zebCore::cProperty* ENABLED_PROPERTY;
    static const zebCore::cProperty* BOUNDING_BOX_PROPERTY;
    static const zebCore::cProperty* DRAW_BOUNDING_BOX_PROPERTY;
    static const zebCore::cProperty* NAME_PROPERTY;

    cGraphicsObject& operator=(const cGraphicsObject&) = delete;
    ~cGraphicsObject() override;

    // A new element equal to this one.
    virtual cGraphicsObject* clone() const = 0;
    // Whether the element gets a GL selection name in the hit-test pass.
    virtual bool isHitTestable() const { return false; }
    // The corners a scene node writes the box of its children into: those of the bounding
    // box itself here (null without a box).
    virtual zebMath::cPoint3<float>* getBoundingBoxMinimum() const;
    virtual zebMath::cPoint3<float>* getBoundingBoxMaximum() const;
    // A new drawer, or null: the element is not drawn.
    virtual cGLGraphicsObject* createGLObject() const { return nullptr; }

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;

    zebCore::cBoolean* getEnabled() const { return mEnabled.get(); }
    zebGeometry::cBoundingBox* getBoundingBox() const { return mBoundingBox.get(); }
    zebCore::cBoolean* getDrawBoundingBox() const { return mDrawBoundingBox.get(); }
    zebCore::cString* getName() const { return mName.get(); }
    bool isEnabled() const { return mEnabled->get(); }

    // Refuse null.
    bool setEnabled(zebCore::cBoolean* enabled);
    bool setDrawBoundingBox(zebCore::cBoolean* draw);
    bool setName(zebCore::cString* name);
    // Null is accepted: the element then has no box.
    bool setBoundingBox(zebGeometry::cBoundingBox* box);

protected:
    // A null box is replaced by a new default box; a given one is held.
    cGraphicsObject(const bool& enabled, zebGeometry::cBoundingBox* boundingBox, const bool& drawBoundingBox,
                    const zebCore::cString& name);
    // Copies of the other's flags, box and name.
    cGraphicsObject(const cGraphicsObject& other);

private:
    zebTypes::tPointer<zebCore::cBoolean> mEnabled;
    zebTypes::tPointer<zebGeometry::cBoundingBox> mBoundingBox;
    zebTypes::tPointer<zebCore::cBoolean> mDrawBoundingBox;
    zebTypes::tPointer<zebCore::cString> mName;
};

} // namespace zebGraphics
