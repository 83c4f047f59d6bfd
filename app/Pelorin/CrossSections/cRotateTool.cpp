/*
 * Turns input on the dissection view into rotation in two ways. One tool steps an integer range of
 * angles, from mouse drags handled by a controller or from one-finger swipes handled here; the
 * other turns the view itself in quarter steps from a five-finger gesture. Both collect movement
 * over a gesture and clear it on the begin and end events, so those events must reach them for the
 * next gesture to start from zero.
 */
#include "Pelorin/CrossSections/cRotateTool.h"

#include <cmath>

#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/RenderedScene/cRenderedSceneView.h"
#include "Core/Text/cNativeLocalization.h"
#include "UI/Graphics2D/cMouseCursorType.h"
#include "Utilities/Operators/cBooleanOperationType.h"

namespace Pelorin {

cRotateTool::cRotateTool()
    : zebUI::cInputTool(localizedText(468), zebUI::cKeyType::R.get())
    , mEnableCondition(new zebUtilities::cBooleanOperators())
    , mRotateController(new zebUI::cMouseRotateController())
{
    // The tool's own enabled state is the first operand and stays at index 0.
    // componentObjectChanged relies on that when it replaces the one at index 1.
    mEnableCondition->addOperand(getEnabled(), zebUtilities::cBooleanOperationType::DEFAULT_OPERATION.get());
    mRotateController->setMouseButtonType(zebUI::cMouseButtonType::LEFT.get());
    mRotateController->setEnabled(mEnableCondition);
    // Guarantees a range from the start, because the line below and handleGestureEvent use it
    // without a null check.
    if (mRotateController->getRotationRange() == nullptr)
        mRotateController->setRotationRange(new zebUtilities::cBoundedRangeModel<int>(false));
    // The range's adjusting flag serves as the busy state, so a swipe makes the tool busy until
    // the end event clears the flag.
    setBusy(mRotateController->getRotationRange()->getValueIsAdjusting());
}

cRotateTool::~cRotateTool()
{
    // The controller can be held by others and outlive the tool, so it is cut off from the
    // component's mouse events first.
    mRotateController->setMouseEventProducer(nullptr, false);
    mRotateController->setMouseMotionEventProducer(nullptr, false);
}

bool cRotateTool::setComponent(zebUI::cComponent* component)
{
    // Only the dissection area registers its view (the rendered-scene view) with this tool.
    const bool accepted = zebUI::cInputTool::setComponent(component);
    // A refused component also detaches the controller from the previous one, so the mouse cannot
    // go on rotating a view the tool no longer has.
    mRotateController->setMouseEventProducer(accepted ? component : nullptr, false);
    mRotateController->setMouseMotionEventProducer(accepted ? component : nullptr, false);
    return accepted;
}

void cRotateTool::componentObjectChanged(zebCore::cObject* object)
{
    // Two operands mean that an earlier object's boolean is still attached. It is removed before
    // the new one is added, so there are never more than two; an object that is no boolean leaves
    // just the tool's enabled state.
    if (mEnableCondition->getOperationCount() == 2)
        mEnableCondition->removeOperandAt(1);
    if (auto* flag = dynamic_cast<zebCore::cBoolean*>(object))
        mEnableCondition->addOperand(flag, zebUtilities::cBooleanOperationType::AND_OPERATION.get());
}

void cRotateTool::updateMouseCursor()
{
    zebUI::cComponent* component = getComponent();
    if (component != nullptr && getEnabled()->get() && mEnableCondition->get())
        component->setMouseCursor(zebUI::cMouseCursorType::forName(zebCore::cString("RotateLeftRight")));
}

unsigned cRotateTool::handleGestureEvent(const zebUI::cGestureEvent* event)
{
    const unsigned unavailable = zebUI::cInputTool::handleGestureEvent(event);
    if (unavailable != zebUI::cGestureEventListener::RESULT_NONE)
        return unavailable;
    zebUI::cComponent* component = getComponent();
    if (component == nullptr)
        return zebUI::cGestureEventListener::RESULT_NONE;
    zebUtilities::cBoundedRangeModel<int>* range = getRotationRange();
    const zebUI::cGestureEventType* type = event->getType();
    if (type == zebUI::cGestureEventType::BEGIN.get() || type == zebUI::cGestureEventType::END.get()) {
        if (type == zebUI::cGestureEventType::END.get())
            range->getValueIsAdjusting()->set(false);
        mNewGesture = true;
        mSwipeDistance = 0;
        return zebUI::cGestureEventListener::RESULT_NONE;
    }
    // Events dropped here neither add to the swipe distance nor fix the start index, so a swipe
    // counts only from the first event that passes.
    if (event->getTouchCount() != 1 || event->getValue2() < 100)
        return zebUI::cGestureEventListener::RESULT_NONE;
    if (event->getScrollDirection() == zebUI::cGestureScrollDirection::HORIZONTAL.get()) {
        if (mNewGesture) {
            // The start is taken once per gesture and each index is computed from it and the total
            // distance, so fractions of a step are not lost between events.
            mStartIndex = range->getStepIndex();
            mNewGesture = false;
        }
        range->getValueIsAdjusting()->set(true);
        component->repaintImmediately();
        const int count = range->getValueCount();
        mSwipeDistance += event->getVector1() != nullptr ? event->getVector1()->x : 0.0f;
        // An empty range must be skipped: with a count of 0 the wrapping loops below would never
        // end.
        if (count > 0) {
            // Truncation goes towards zero, so less than 10 units either way changes nothing.
            // Starting at 2 with a distance of -57 gives -5 steps and index -3, which wraps to 33
            // in a range of 36.
            int index = mStartIndex + static_cast<int>(std::trunc(mSwipeDistance / 10));
            while (index < 0)
                index += count;
            while (index >= count)
                index -= count;
            range->setStepIndex(index);
        }
        component->repaintImmediately();
    }
    // Reached by vertical swipes too, so they are claimed as well, although they leave the range
    // untouched.
    const_cast<zebUI::cGestureEvent*>(event)->setResultCode(1);
    return zebUI::cGestureEventListener::RESULT_SCROLL_OR_DRAG;
}

cViewRotateTool::cViewRotateTool()
    : zebUI::cInputTool(localizedText(469), zebUI::cKeyType::M.get())
{
}

cViewRotateTool::~cViewRotateTool() = default;

bool cViewRotateTool::setComponent(zebUI::cComponent* component)
{
    // Only a rendered-scene view is turned; any other component leaves the tool without one.
    const bool accepted = zebUI::cInputTool::setComponent(component) &&
                          dynamic_cast<cRenderedSceneView*>(component) != nullptr;
    mView = accepted ? component : nullptr;
    return accepted;
}

unsigned cViewRotateTool::handleGestureEvent(const zebUI::cGestureEvent* event)
{
    const zebUI::cGestureEventType* type = event->getType();
    if (type == zebUI::cGestureEventType::BEGIN.get() || type == zebUI::cGestureEventType::END.get()) {
        mTurnedAngle = 0;
        mSteps = 0;
        return zebUI::cGestureEventListener::RESULT_HANDLED;
    }
    if (!mView || event->getTouchCount() != 5)
        return zebUI::cGestureEventListener::RESULT_NONE;
    // The factor converts radians to degrees. Subtracting the angle already used up by earlier
    // steps leaves only the turn made since the last one.
    const float turned = event->getAngle() * 57.29578f - mTurnedAngle;
    // A step in a new direction takes 45 degrees, but undoing one takes only 10. From upright, 46
    // degrees steps to ninety and sets mTurnedAngle to 45; falling back to 35 leaves -10, which is
    // enough to return.
    const float up = mSteps < 0 ? 10.0f : 45.0f;
    const float down = mSteps > 0 ? -10.0f : -45.0f;
    using tTurn = zebUI::cNinetyDegreeRotation;
    const tTurn* rotation = mView->getRotation();
    const tTurn* next = nullptr;
    int step = 0;
    // The two side positions lead only back to upright, so the view never goes upside down and
    // turning further has no effect. Any other rotation matches no branch and stays as it is.
    if (rotation == tTurn::ZERO_DEGREES.get()) {
        if (turned >= up)
            next = tTurn::NINETY_DEGREES.get(), step = 1;
        else if (turned <= down)
            next = tTurn::TWO_SEVENTY_DEGREES.get(), step = -1;
    } else if (rotation == tTurn::NINETY_DEGREES.get()) {
        if (turned <= down)
            next = tTurn::ZERO_DEGREES.get(), step = -1;
    } else if (rotation == tTurn::TWO_SEVENTY_DEGREES.get()) {
        if (turned >= up)
            next = tTurn::ZERO_DEGREES.get(), step = 1;
    }
    if (next != nullptr) {
        mView->setRotation(next);
        mSteps += step;
        mView->repaintImmediately();
        // Set to the nominal 45 degrees per step, not to the measured angle, so overshoot still
        // counts towards the next step.
        mTurnedAngle = static_cast<float>(mSteps) * 45.0f;
    }
    return zebUI::cGestureEventListener::RESULT_HANDLED;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cRotateTool, ZEB_NO_FACTORY, zebUI::cInputTool)
ZEB_DEFINE_CLASS(Pelorin::cViewRotateTool, ZEB_NO_FACTORY, zebUI::cInputTool)
