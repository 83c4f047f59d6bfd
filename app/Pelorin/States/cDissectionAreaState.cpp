/*
 * Saves and restores the selected angle of the dissection area together with a nested view state.
 * capture and apply find the area and pass its browser and view to captureFrom and applyTo, which
 * also work on objects handed in directly. Angle and view state are treated separately, so one can
 * be missing without stopping the other. Setters report through the event producer, and generic
 * property access leads to them.
 */
#include "Pelorin/States/cDissectionAreaState.h"

#include "Core/Events/cEventProducer.h"
#include "Datasets/Scenes/cRenderedSceneBrowser.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/States/StateTargets.h"

namespace Pelorin {

namespace {

cDissectionArea* stateDissectionArea()
{
    cUIManager* manager = stateTargets::uiManager();
    return manager != nullptr ? manager->getDissectionArea() : nullptr;
}

} // namespace

cDissectionAreaState::cDissectionAreaState() = default;

// Angle and view state are cloned when present and stay null otherwise, so the two objects share
// neither.
cDissectionAreaState::cDissectionAreaState(const cDissectionAreaState& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , mAngle(other.mAngle ? new zebCore::cNumber<int>(*other.mAngle) : nullptr)
    , mViewState(other.mViewState ? new cRenderedSceneViewState(*other.mViewState) : nullptr)
{
}

cDissectionAreaState::~cDissectionAreaState() = default;

bool cDissectionAreaState::setAngle(zebCore::cNumber<int>* angle)
{
    return zebCore::cEventProducer::setObjectProperty(this, ANGLE_PROPERTY, mAngle, angle);
}

bool cDissectionAreaState::setRenderedSceneViewState(cRenderedSceneViewState* state)
{
    return zebCore::cEventProducer::setObjectProperty(this, PELORIN_RENDERED_SCENE_VIEW_STATE_PROPERTY, mViewState,
                                                      state);
}

void cDissectionAreaState::setDefaults()
{
    // Bypasses the setters on purpose of order and events: both members are replaced directly,
    // then the new view state fills in its own defaults.
    mAngle = new zebCore::cNumber<int>(0);
    mViewState = new cRenderedSceneViewState();
    mViewState->setDefaults();
}

void cDissectionAreaState::capture()
{
    cDissectionArea* area = stateDissectionArea();
    // Without an area nothing is captured at all, so both the angle and the view state held before
    // remain.
    if (area != nullptr)
        captureFrom(area->getRenderedSceneBrowser(), area->getRenderedSceneView());
}

void cDissectionAreaState::apply() const
{
    cDissectionArea* area = stateDissectionArea();
    if (area != nullptr)
        applyTo(area->getRenderedSceneBrowser(), area->getRenderedSceneView());
}

void cDissectionAreaState::captureFrom(zebImaging::cRenderedSceneBrowser* browser, cRenderedSceneView* view)
{
    // Without a selected angle the angle held stays.
    zebImaging::cRenderedAngle* angle =
        browser != nullptr ? browser->getRenderedAngleSelectionList()->getSelectedObject() : nullptr;
    // The angle is copied into a new number, so a later selection in the browser does not change
    // the state.
    if (angle != nullptr)
        setAngle(new zebCore::cNumber<int>(angle->getAngle()->get()));
    // Replaced on every call, even for a null view, unlike the angle above.
    auto* state = new cRenderedSceneViewState();
    state->captureFrom(view);
    setRenderedSceneViewState(state);
}

void cDissectionAreaState::applyTo(zebImaging::cRenderedSceneBrowser* browser, cRenderedSceneView* view) const
{
    // The stored number goes to the browser as it is, with no range check here.
    if (mAngle && browser != nullptr)
        browser->setCurrentAngle(mAngle->get());
    if (mViewState)
        mViewState->applyTo(view);
}

zebCore::cObject* cDissectionAreaState::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == ANGLE_PROPERTY)
        return mAngle.get();
    if (property == PELORIN_RENDERED_SCENE_VIEW_STATE_PROPERTY)
        return mViewState.get();
    return zebCore::cObject::getPropertyValue(property);
}

bool cDissectionAreaState::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    // The cast yields null for a value of another class, so the setter is called with null, not
    // skipped.
    if (property == ANGLE_PROPERTY)
        return setAngle(dynamic_cast<zebCore::cNumber<int>*>(value));
    if (property == PELORIN_RENDERED_SCENE_VIEW_STATE_PROPERTY)
        return setRenderedSceneViewState(dynamic_cast<cRenderedSceneViewState*>(value));
    return zebCore::cObject::setPropertyValue(property, value);
}

} // namespace Pelorin

// "angle" and "pelorin rendered scene view state" are also written out as literals in the
// view-state deserializer, which has to be changed along with them.
ZEB_DEFINE_CLASS(Pelorin::cDissectionAreaState, ZEB_FACTORY(Pelorin::cDissectionAreaState), zebCore::cObject)
ZEB_DEFINE_PROPERTY(Pelorin::cDissectionAreaState, ANGLE_PROPERTY, "angle", zebCore::cNumber<int>, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cDissectionAreaState, PELORIN_RENDERED_SCENE_VIEW_STATE_PROPERTY,
                    "pelorin rendered scene view state", Pelorin::cRenderedSceneViewState, nullptr, nullptr)
