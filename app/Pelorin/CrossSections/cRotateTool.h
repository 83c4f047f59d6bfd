#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "UI/Tools/cInputTool.h"
#include "UI/Tools/cMouseRotateController.h"
#include "Utilities/Operators/cBooleanOperators.h"

namespace Pelorin {

// Turns the body in the dissection view by stepping through the rendered angles: with the
// mouse through its rotate controller (which hears the view itself) while the tool is active
// and the boolean registered with the view is true, and on the touch table with a long
// one-finger horizontal swipe (one angle per 10 units, wrapping). The dissection area binds
// the controller's rotation range to the angles. Main thread only.
class cRotateTool : public zebUI::cInputTool
{
public:
    ZEB_DECLARE_CLASS(cRotateTool)

    cRotateTool();
    ~cRotateTool() override;

    zebUtilities::cBooleanOperators* getEnableCondition() const { return mEnableCondition.get(); }
    zebUI::cMouseRotateController* getRotateController() const { return mRotateController.get(); }
    zebUtilities::cBoundedRangeModel<int>* getRotationRange() const { return mRotateController->getRotationRange(); }

    bool setComponent(zebUI::cComponent* component) override;
    unsigned handleGestureEvent(const zebUI::cGestureEvent* event) override;
    void componentObjectChanged(zebCore::cObject* object) override;
    void updateMouseCursor() override;

private:
    zebTypes::tPointer<zebUtilities::cBooleanOperators> mEnableCondition;
    zebTypes::tPointer<zebUI::cMouseRotateController> mRotateController;
    int mStartIndex = 0;
    bool mNewGesture = true;
    float mSwipeDistance = 0;
};

// Turns the whole dissection view in quarter turns with a five-finger rotation gesture: at
// most one quarter either way from upright, and back with 10 degrees past the last step.
class cViewRotateTool : public zebUI::cInputTool
{
public:
    ZEB_DECLARE_CLASS(cViewRotateTool)

    cViewRotateTool();
    ~cViewRotateTool() override;

    bool acceptsGestureEvents() override { return true; }
    // Keeps the component as the view to turn when the base accepts it and it is a
    // rendered-scene view; otherwise the tool has no view and answers false.
    bool setComponent(zebUI::cComponent* component) override;
    unsigned handleGestureEvent(const zebUI::cGestureEvent* event) override;

private:
    zebTypes::tPointer<zebUI::cComponent> mView;
    float mTurnedAngle = 0;
    int mSteps = 0;
};

} // namespace Pelorin
