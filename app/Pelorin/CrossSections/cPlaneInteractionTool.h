#pragma once

#include "Core/Events/cObservablePropertyStore.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Geometry/cBoundedPlane.h"
#include "Graphics/Controllers/cCameraSpaceRotationController.h"
#include "Graphics/Objects/cSceneGraphView.h"
#include "Math/Tuples/cPoint.h"
#include "UI/Tools/cInputTool.h"

namespace Pelorin {

class cPelorinDataset;

// Turns and moves the plane manager's interactive clipping plane on the touch table: one
// finger turns it like a trackball, a long two-finger gesture slides it across the body (x and
// z) and twists it about the camera's x axis, three or four fingers push it along its normal; a
// click turns it by 0.5 radians (0.1 with alt) about -x (+x with control). The launch options
// "clip_position" "disable" and "clip_rotation" "enable" switch the sliding and the twisting
// off. Main thread only.
class cPlaneInteractionTool : public zebUI::cInputTool, public zebCore::cObservablePropertyListener
{
public:
    ZEB_DECLARE_CLASS(cPlaneInteractionTool)

    cPlaneInteractionTool();
    ~cPlaneInteractionTool() override;

    zebGeometry::cBoundedPlane* getPlane() const { return mPlane.get(); }
    void setPlane(zebGeometry::cBoundedPlane* plane);
    zebGraphics::cCameraSpaceRotationController* getRotationController() const { return mRotationController.get(); }

    bool setComponent(zebUI::cComponent* component) override;
    unsigned handleGestureEvent(const zebUI::cGestureEvent* event) override;
    void handleMouseEvent(zebUI::cMouseEvent* event) override;
    void componentObjectChanged(zebCore::cObject* object) override;
    void updateMouseCursor() override;

    void observablePropertyChanged(const zebCore::cObject* key, zebCore::cPropertyChangeEvent* event) override;
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;

private:
    void turnPlane(const float& angle, const float* axis);
    void positionPlane(const zebUI::cGestureEvent* event);

    zebTypes::tPointer<zebGeometry::cBoundedPlane> mPlane;
    zebTypes::tPointer<zebGraphics::cSceneGraphView> mSceneGraphView;
    zebTypes::tPointer<zebGraphics::cCameraSpaceRotationController> mRotationController;
    bool mDragging = false;
    zebTypes::tPointer<cPelorinDataset> mDataset;
    zebTypes::tPointer<zebMath::cPoint3<float>> mAnchor;
    zebTypes::tPointer<zebCore::cObject> mPlaneManager;
};

} // namespace Pelorin
