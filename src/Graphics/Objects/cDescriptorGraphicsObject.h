#pragma once

#include "Graphics/Objects/cDescriptorGraphicsObjectType.h"
#include "Graphics/Objects/cTransformGraphicsObject.h"

namespace zebGraphics {

// A transform node that roots a model, a part of one or a primitive; the hit test resolves
// hits to the nearest pickable model root above them.
class cDescriptorGraphicsObject : public cTransformGraphicsObject
{
public:
    ZEB_DECLARE_CLASS(cDescriptorGraphicsObject)

    // The type is held (null allowed); pickable.
    explicit cDescriptorGraphicsObject(const cDescriptorGraphicsObjectType* type);
    // The same type constant, a new pickable flag with the other's value.
    cDescriptorGraphicsObject(const cDescriptorGraphicsObject& other);
    ~cDescriptorGraphicsObject() override;

    cGraphicsObject* clone() const override { return new cDescriptorGraphicsObject(*this); }
    cGLGraphicsObject* createGLObject() const override;

    const cDescriptorGraphicsObjectType* getType() const { return mType.get(); }
    zebCore::cBoolean* getPickable() const { return mPickable.get(); }
    // Refuses null; no event.
    bool setType(const cDescriptorGraphicsObjectType* type);

private:
    zebTypes::tPointer<const cDescriptorGraphicsObjectType> mType;
    zebTypes::tPointer<zebCore::cBoolean> mPickable;
};

} // namespace zebGraphics
