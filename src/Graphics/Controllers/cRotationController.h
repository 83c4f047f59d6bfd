#pragma once

#include "Core/Objects/tSoftPointer.h"
#include "Graphics/Controllers/cManipulationConstrainable.h"
#include "Graphics/Objects/cGraphicsObject.h"
#include "Math/Matrices/cComponentTransform.h"
#include "UI/Component/cComponent.h"
#include "Utilities/Controllers/cController.h"

namespace zebGraphics {

// Base of the controllers that turn an object by pointer movement: it keeps the object (or
// a transform), the current and the previous pointer point, the constraint, the view to
// repaint and an absolute flag, and calls rotate whenever the current point's coordinates
// change while it is enabled.
class cRotationController : public zebUtilities::cController, public cManipulationConstrainable
{
public:
    ZEB_DECLARE_CLASS(cRotationController)
    static const zebCore::cProperty* GRAPHICS_OBJECT_PROPERTY;
    static const zebCore::cProperty* COMPONENT_TRANSFORM_PROPERTY;
    static const zebCore::cProperty* CURRENT_POINT_PROPERTY;
    static const zebCore::cProperty* IS_ABSOLUTE_POSITION_PROPERTY;

    ~cRotationController() override;

    // Turns the effective transform by the movement from the previous to the current point.
    virtual void rotate() = 0;

    cGraphicsObject* getGraphicsObject() const { return mGraphicsObject.get(); }
    // Null accepted.
    bool setGraphicsObject(cGraphicsObject* object);
    zebMath::cComponentTransform<float>* getTransform() const { return mTransform.get(); }
    bool setTransform(zebMath::cComponentTransform<float>* transform);
    // The graphics object's component transform when one is set, else the transform (or null).
    zebMath::cComponentTransform<float>* getEffectiveTransform() const;

    zebMath::cPoint3<float>* getCurrentPoint() const { return mCurrentPoint.get(); }
    // Refuses null; the listening moves to the new point.
    bool setCurrentPoint(zebMath::cPoint3<float>* point);
    zebMath::cPoint3<float>* getPreviousPoint() const { return mPreviousPoint.get(); }
    // Ignores null; no event.
    void setPreviousPoint(zebMath::cPoint3<float>* point);
    zebCore::cBoolean* getIsAbsolutePosition() const { return mIsAbsolutePosition.get(); }
    // Refuses null.
    bool setIsAbsolutePosition(zebCore::cBoolean* absolute);
    zebUI::cComponent* getComponent() const { return mComponent.get(); }
    void setComponent(zebUI::cComponent* component) { mComponent = component; }

    class cRotationControllerChangeListener : public zebCore::cPropertyChangeListener
    {
    public:
        ZEB_DECLARE_CLASS(cRotationControllerChangeListener)
        explicit cRotationControllerChangeListener(cRotationController* owner)
            : mOwner(owner)
        {
        }
        void propertyChange(zebCore::cPropertyChangeEvent* event) override;
        void detachOwner() { mOwner = nullptr; }

    private:
        cRotationController* mOwner;
    };

protected:
    cRotationController();

private:
    zebTypes::tPointer<cGraphicsObject> mGraphicsObject;
    zebTypes::tPointer<zebMath::cComponentTransform<float>> mTransform;
    zebTypes::tPointer<zebMath::cPoint3<float>> mCurrentPoint;
    zebTypes::tPointer<zebMath::cPoint3<float>> mPreviousPoint;
    zebTypes::tPointer<zebCore::cBoolean> mIsAbsolutePosition;
    zebTypes::tSoftPointer<zebUI::cComponent> mComponent;
    zebTypes::tPointer<cRotationControllerChangeListener> mChangeListener;
};

} // namespace zebGraphics
