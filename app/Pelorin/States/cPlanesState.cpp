/*
 * Records the shown planes as a list of plane states and later makes a manager's planes match that
 * list. The parameterless-manager forms, capture and apply, look up the published manager and pass
 * it to captureFrom and applyTo. Capturing only appends, so a second capture into the same object
 * adds to the first, and where both hold a state of one type the older one wins in findPlaneState.
 */
#include "Pelorin/States/cPlanesState.h"

#include "Core/Events/cEventProducer.h"
#include "Core/Events/cObservablePropertyStore.h"
#include "Pelorin/Dissection/cPlaneManager.h"
#include "Pelorin/Shell/cObservedObjectType.h"

namespace Pelorin {

namespace {

using zebImaging::cVolumeBrowserType;

cPlaneManager* publishedPlaneManager()
{
    // Null when the published value is no plane manager; captureFrom and applyTo then do nothing.
    return dynamic_cast<cPlaneManager*>(
        zebCore::cObservablePropertyStore::getInstance()->getValue(cObservedObjectType::PLANE_MANAGER));
}

void hidePlane(cPlane* plane)
{
    if (plane != nullptr)
        plane->setDisplayState(true, false, false, false);
}

} // namespace

cPlanesState::cPlanesState() = default;

cPlanesState::~cPlanesState() = default;

bool cPlanesState::setPlaneStates(tPlaneStates* states)
{
    return zebCore::cEventProducer::setObjectProperty(this, PLANE_STATES_PROPERTY, mPlaneStates, states);
}

void cPlanesState::append(cPlaneState* state)
{
    // A capture that finds nothing to record never gets here and leaves a null list null, which
    // findPlaneState accepts.
    if (!mPlaneStates)
        setPlaneStates(new zebCore::cArrayList<cPlaneState*>(0));
    mPlaneStates->add(state);
}

void cPlanesState::capture(const bool& includeClippingPlane)
{
    captureFrom(publishedPlaneManager(), includeClippingPlane);
}

void cPlanesState::captureFrom(cPlaneManager* manager, const bool& includeClippingPlane)
{
    if (manager == nullptr)
        return;
    zebCore::cArrayList<cPlane*>* planes = manager->getPlanes();
    for (int i = 0; i < planes->size(); ++i) {
        cPlane* plane = planes->get(i);
        // Oblique planes are skipped because the clipping plane is taken separately below. A
        // hidden section plane gets no state: applyTo reads the absence as hidden.
        if (plane != nullptr && plane->getType() != cVolumeBrowserType::OBLIQUE.get() && plane->isVisible())
            append(new cPlaneState(plane));
    }
    cPlane* clipping = manager->getClippingPlane();
    // The clip flag decides here, not isVisible.
    if (includeClippingPlane && clipping != nullptr && clipping->getClip()->get())
        append(new cPlaneState(clipping));
}

void cPlanesState::apply() const
{
    applyTo(publishedPlaneManager());
}

void cPlanesState::applyTo(cPlaneManager* manager) const
{
    if (manager == nullptr)
        return;
    zebTypes::tPointer<zebCore::cArrayList<cPlane*>> planes(manager->getPlanes());
    // Applying a state may add or take planes: walk a snapshot.
    std::vector<zebTypes::tPointer<cPlane>> snapshot;
    for (int i = 0; i < planes->size(); ++i)
        snapshot.emplace_back(planes->get(i));
    for (const zebTypes::tPointer<cPlane>& plane : snapshot) {
        if (!plane)
            continue;
        if (plane->getType() != cVolumeBrowserType::OBLIQUE.get()) {
            // With only axial and coronal states held, for example, a sagittal plane finds none
            // and is hidden.
            if (cPlaneState* state = findPlaneState(plane->getType()))
                state->applyTo(plane.get());
            else
                hidePlane(plane.get());
            continue;
        }
        // The clipping pair is handled once, when the walk meets the interactive plane; other
        // oblique planes are passed over. The clipping plane is asked for at that moment, after
        // the states of earlier planes have been applied. Without one, the interactive plane is
        // left alone too.
        cPlane* clipping = manager->getClippingPlane();
        if (plane.get() != manager->getInteractiveClippingPlane() || clipping == nullptr)
            continue;
        if (cPlaneState* state = findPlaneState(cVolumeBrowserType::OBLIQUE.get())) {
            // One state goes onto both planes, so a geometry it holds reaches the two alike.
            state->applyTo(clipping);
            state->applyTo(plane.get());
            // It keeps the geometry but is not shown.
            hidePlane(plane.get());
        } else {
            hidePlane(plane.get());
            hidePlane(clipping);
        }
    }
}

cPlaneState* cPlanesState::findPlaneState(const zebImaging::cVolumeBrowserType* type) const
{
    if (!mPlaneStates)
        return nullptr;
    // Types are compared by pointer, and null entries are skipped. A null type finds the first
    // state that has no type.
    for (int i = 0; i < mPlaneStates->size(); ++i)
        if (cPlaneState* state = mPlaneStates->get(i); state != nullptr && state->getPlaneType() == type)
            return state;
    return nullptr;
}

zebCore::cObject* cPlanesState::getPropertyValue(const zebCore::cProperty* property)
{
    if (property == PLANE_STATES_PROPERTY)
        return mPlaneStates.get();
    return zebCore::cObject::getPropertyValue(property);
}

bool cPlanesState::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    if (property == PLANE_STATES_PROPERTY)
        return setPlaneStates(dynamic_cast<tPlaneStates*>(value));
    return zebCore::cObject::setPropertyValue(property, value);
}

} // namespace Pelorin

// The property is declared as a cList, and the array list named beside it is the class that append
// creates as well.
ZEB_DEFINE_CLASS(Pelorin::cPlanesState, ZEB_FACTORY(Pelorin::cPlanesState), zebCore::cObject)
ZEB_DEFINE_PROPERTY(Pelorin::cPlanesState, PLANE_STATES_PROPERTY, "plane states", zebCore::cList<Pelorin::cPlaneState*>,
                    &typeid(zebCore::cArrayList<Pelorin::cPlaneState*>), nullptr)
