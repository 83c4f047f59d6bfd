#pragma once

#include "Graphics/Objects/cGraphicsObject.h"
#include "Math/Matrices/cComponentTransform.h"

namespace zebGraphics {

// An element that places its subtree with a component transform. Its local box is the box
// of the subtree in its own coordinates (the scene node gathers the children's boxes there);
// its bounding box is the local box carried through the transform, in the parent's
// coordinates, kept by its own change listener.
class cTransformGraphicsObject : public cGraphicsObject
{
public:
    ZEB_DECLARE_CLASS(cTransformGraphicsObject)
    static const zebCore::cProperty* COMPONENT_TRANSFORM_PROPERTY;
    static const zebCore::cProperty* DRAW_LOCAL_BOUNDING_BOX_PROPERTY;

    // The identity.
    cTransformGraphicsObject();
    // Holds the given transform (a new identity for null).
    explicit cTransformGraphicsObject(zebMath::cComponentTransform<float>* transform);
    cTransformGraphicsObject(const cTransformGraphicsObject& other);
    ~cTransformGraphicsObject() override;

    cGraphicsObject* clone() const override { return new cTransformGraphicsObject(*this); }
    // The corners of the local box.
    zebMath::cPoint3<float>* getBoundingBoxMinimum() const override { return mLocalBoundingBox->getMinimumPoint(); }
    zebMath::cPoint3<float>* getBoundingBoxMaximum() const override { return mLocalBoundingBox->getMaximumPoint(); }
    cGLGraphicsObject* createGLObject() const override;
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;

    zebMath::cComponentTransform<float>* getComponentTransform() const { return mComponentTransform.get(); }
    zebGeometry::cBoundingBox* getLocalBoundingBox() const { return mLocalBoundingBox.get(); }
    zebCore::cBoolean* getDrawLocalBoundingBox() const { return mDrawLocalBoundingBox.get(); }

    // Refuses null; moves the change listener; the box is recomputed in every case.
    bool setComponentTransform(zebMath::cComponentTransform<float>* transform);
    bool setDrawLocalBoundingBox(zebCore::cBoolean* draw);

    // Writes the local box through the transform into the bounding box's points.
    void updateBoundingBox();

    class cTransformGraphicsObjectChangeListener : public zebCore::cPropertyChangeListener
    {
    public:
        ZEB_DECLARE_CLASS(cTransformGraphicsObjectChangeListener)
        explicit cTransformGraphicsObjectChangeListener(cTransformGraphicsObject* owner)
            : mOwner(owner)
        {
        }
        void propertyChange(zebCore::cPropertyChangeEvent* event) override;
        void detachOwner() { mOwner = nullptr; }

    private:
        cTransformGraphicsObject* mOwner;
    };

private:
    void listen(bool on);

    zebTypes::tPointer<zebMath::cComponentTransform<float>> mComponentTransform;
    zebTypes::tPointer<zebGeometry::cBoundingBox> mLocalBoundingBox;
    zebTypes::tPointer<zebCore::cBoolean> mDrawLocalBoundingBox;
    zebTypes::tPointer<cTransformGraphicsObjectChangeListener> mChangeListener;
};

} // namespace zebGraphics
