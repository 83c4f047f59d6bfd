/*
 * Holds the version, render parameters and angle list of a scene, and derives the parameters in
 * effect from whichever angle is active. The scene is also a list listener, so each change of list
 * is paired with setList calls. The generic property accessors lead to the same members and
 * setters as the typed ones.
 */
#include "Datasets/Scenes/cRenderedScene.h"

#include "Core/Collections/cArrayList.h"
#include "Core/Collections/cCollectionBase.h"

namespace zebImaging {

using zebCore::collectionDetail::castElement;
using tSetter = zebCore::cEventProducer;

// The list exists from the start and setRenderedAngles refuses null, so other methods use
// mRenderedAngles without a test.
cRenderedScene::cRenderedScene()
    : mRenderedAngles(new zebCore::cArrayList<cRenderedAngle*>(0))
{
    setList(mRenderedAngles.get());
}

cRenderedScene::~cRenderedScene()
{
    setList(nullptr);
}

bool cRenderedScene::setVersion(zebCore::cVersion* version)
{
    return tSetter::setNonNullObjectProperty(this, VERSION_PROPERTY, mVersion, version);
}

bool cRenderedScene::setRenderParameters(cRenderParameters* parameters)
{
    return tSetter::setNonNullObjectProperty(this, RENDER_PARAMETERS_PROPERTY, mRenderParameters, parameters);
}

bool cRenderedScene::setRenderedAngles(tAngleList* angles)
{
    if (angles == nullptr)
        return false;
    // The order matters: the old list is given up while mRenderedAngles still holds it, and the
    // new one is passed on only once it is stored.
    setList(nullptr);
    tSetter::setObjectProperty(this, RENDERED_ANGLES_PROPERTY, mRenderedAngles, angles);
    setList(mRenderedAngles.get());
    return true;
}

// The first active angle in list order wins if several are active. Null entries and angles without
// an active flag are skipped.
cRenderedAngle* cRenderedScene::getActiveRenderedAngle() const
{
    for (auto it = mRenderedAngles->begin(); it.isValid(); it.next()) {
        cRenderedAngle* angle = it.current();
        if (angle != nullptr && angle->getActive() != nullptr && angle->getActive()->get())
            return angle;
    }
    return nullptr;
}

cRenderParameters* cRenderedScene::createActiveRenderParameters() const
{
    const cRenderedAngle* active = getActiveRenderedAngle();
    if (active == nullptr)
        return nullptr;
    // A new object on each call, handed to the caller; changing it does not alter the members of
    // the scene.
    auto* parameters = new cRenderParameters();
    const cRenderParameters empty;
    const cRenderParameters* own = active->getRenderParameters();
    const cRenderParameters* scene = mRenderParameters.get();
    // combine takes references, so a missing side is replaced by an empty set. The angle's own
    // parameters go first, the scene's second.
    parameters->combine(own != nullptr ? *own : empty, scene != nullptr ? *scene : empty);
    return parameters;
}

zebCore::cObject* cRenderedScene::getPropertyValue(const zebCore::cProperty* property)
{
    // Properties are matched by identity, and the null test keeps a null property from matching.
    // Unknown ones go to the base class.
    if (property != nullptr && property == VERSION_PROPERTY)
        return mVersion.get();
    if (property != nullptr && property == RENDER_PARAMETERS_PROPERTY)
        return mRenderParameters.get();
    if (property != nullptr && property == RENDERED_ANGLES_PROPERTY)
        return mRenderedAngles.get();
    return zebCore::cObject::getPropertyValue(property);
}

bool cRenderedScene::setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value)
{
    // Values go through the setters, so their null rules and the list hand-over apply here too.
    if (property != nullptr && property == VERSION_PROPERTY)
        return setVersion(castElement<zebCore::cVersion*>(value));
    if (property != nullptr && property == RENDER_PARAMETERS_PROPERTY)
        return setRenderParameters(castElement<cRenderParameters*>(value));
    if (property != nullptr && property == RENDERED_ANGLES_PROPERTY)
        return setRenderedAngles(castElement<tAngleList*>(value));
    return zebCore::cObject::setPropertyValue(property, value);
}

} // namespace zebImaging

ZEB_DEFINE_CLASS(zebImaging::cRenderedScene, ZEB_FACTORY(zebImaging::cRenderedScene), zebCore::cObject,
                 zebCore::cListListener<zebImaging::cRenderedAngle*>)
ZEB_DEFINE_PROPERTY(zebImaging::cRenderedScene, VERSION_PROPERTY, "version", zebCore::cVersion, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cRenderedScene, RENDER_PARAMETERS_PROPERTY, "render parameters",
                    zebImaging::cRenderParameters, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebImaging::cRenderedScene, RENDERED_ANGLES_PROPERTY, "rendered angles",
                    zebImaging::cRenderedScene::tAngleList,
                    &typeid(zebCore::cArrayList<zebImaging::cRenderedAngle*>), nullptr)
