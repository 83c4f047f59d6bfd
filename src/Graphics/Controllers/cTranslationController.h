#pragma once

#include "Core/Objects/tSoftPointer.h"
#include "Core/Values/cBoolean.h"
#include "Geometry/cBoundingBox.h"
#include "Graphics/Controllers/cManipulationConstraint.h"
#include "Graphics/Objects/cGraphicsObject.h"
#include "Math/Matrices/cComponentTransform.h"
#include "Math/Tuples/cPoint.h"
#include "UI/Component/cComponent.h"
#include "Utilities/Controllers/cController.h"

namespace zebGraphics {

// Base of the controllers that move an object by a stream of 3D points: each change of the
// current point, while enabled, keeps the point's former values as the previous point and
// calls translate, which the subclass implements.
class cTranslationController : public zebUtilities::cController
{
public:
    ZEB_DECLARE_CLASS(cTranslationController)
    static const zebCore::cProperty* GRAPHICS_OBJECT_PROPERTY;
    static const zebCore::cProperty* COMPONENT_TRANSFORM_PROPERTY;
    static const zebCore::cProperty* BOUNDING_BOX_PROPERTY;
    static const zebCore::cProperty* MANIPULATION_CONSTRAINT_PROPERTY;
    static const zebCore::cProperty* CURRENT_POINT_PROPERTY;
    static const zebCore::cProperty* IS_ABSOLUTE_POSITION_PROPERTY;

    ~cTranslationController() override;

    // Moves the target from the previous point to the current one.
    virtual void translate() = 0;

    cGraphicsObject* getGraphicsObject() const { return mGraphicsObject.get(); }
    zebMath::cComponentTransform<float>* getComponentTransform() const { return mComponentTransform.get(); }
    zebGeometry::cBoundingBox* getBoundingBox() const { return mBoundingBox.get(); }
    const cManipulationConstraint* getManipulationConstraint() const { return mConstraint.get(); }
    zebMath::cPoint3<float>* getCurrentPoint() const { return mCurrentPoint.get(); }
    zebMath::cPoint3<float>* getPreviousPoint() const { return mPreviousPoint.get(); }
    zebCore::cBoolean* getIsAbsolutePosition() const { return mIsAbsolutePosition.get(); }
    zebUI::cComponent* getComponent() const { return mComponent.get(); }

    // Null accepted.
    bool setGraphicsObject(cGraphicsObject* object);
    bool setComponentTransform(zebMath::cComponentTransform<float>* transform);
    bool setBoundingBox(zebGeometry::cBoundingBox* box);
    // Null refused.
    bool setManipulationConstraint(const cManipulationConstraint* constraint);
    // Null refused; the listening moves to the new point.
    bool setCurrentPoint(zebMath::cPoint3<float>* point);
    bool setIsAbsolutePosition(zebCore::cBoolean* absolute);
    // Held weakly; no event.
    void setComponent(zebUI::cComponent* component) { mComponent = component; }

    // The graphics object's component transform when an object is set (none when it is no
    // transform node), else the controller's own.
    zebMath::cComponentTransform<float>* getTargetTransform() const;

    class cTranslationControllerChangeListener : public zebCore::cPropertyChangeListener
    {
    public:
        ZEB_DECLARE_CLASS(cTranslationControllerChangeListener)
        explicit cTranslationControllerChangeListener(cTranslationController* owner)
            : mOwner(owner)
        {
        }
        void propertyChange(zebCore::cPropertyChangeEvent* event) override;
        void detachOwner() { mOwner = nullptr; }

    private:
        cTranslationController* mOwner;
    };

protected:
    // X_AXIS, the current and previous points at the origin, not absolute.
    cTranslationController();

private:
    zebTypes::tPointer<cGraphicsObject> mGraphicsObject;
    zebTypes::tPointer<zebMath::cComponentTransform<float>> mComponentTransform;
    zebTypes::tPointer<zebGeometry::cBoundingBox> mBoundingBox;
    zebTypes::tPointer<const cManipulationConstraint> mConstraint;
    zebTypes::tPointer<zebMath::cPoint3<float>> mCurrentPoint;
    zebTypes::tPointer<zebMath::cPoint3<float>> mPreviousPoint;
    zebTypes::tPointer<zebCore::cBoolean> mIsAbsolutePosition;
    zebTypes::tSoftPointer<zebUI::cComponent> mComponent;
    zebTypes::tPointer<cTranslationControllerChangeListener> mChangeListener;
};

} // namespace zebGraphics
