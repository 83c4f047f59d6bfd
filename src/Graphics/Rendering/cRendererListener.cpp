/*
 * Passes the camera, light and scene graph events of one renderer on to the handlers of a
 * cRendererListener. A single inner change listener is registered with the renderer, its light
 * list and, when tree events are wanted, its scene graph; it filters what arrives and calls its
 * owner. setRenderer moves these registrations from the old renderer to the new one, and the
 * property events keep them right when the renderer gets other lights or another scene graph. The
 * camera and tree switches are bits of mFlags, while the light switches are in the mask of the
 * change listener.
 */
#include "Graphics/Rendering/cRendererListener.h"

#include "Graphics/Lights/cLight.h"
#include "Graphics/Rendering/cRenderer.h"

namespace zebGraphics {

using tLightList = zebCore::cListListener<cLight*>;

cRendererListener::cRendererListenerChangeListener::cRendererListenerChangeListener(cRendererListener* owner)
    : mOwner(owner)
{
}

// A renderer that goes away is let go here, so mRenderer does not dangle. The pointer is cast
// through cEventProducer to cObject, the same path setRenderer uses to register, so that like
// addresses are compared.
void cRendererListener::cRendererListenerChangeListener::objectReleased(zebCore::cObject* object)
{
    if (mOwner != nullptr && mOwner->mRenderer != nullptr &&
        object == static_cast<zebCore::cObject*>(static_cast<zebCore::cEventProducer*>(mOwner->mRenderer)))
        mOwner->setRenderer(nullptr);
}

void cRendererListener::cRendererListenerChangeListener::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    cRenderer* renderer = mOwner != nullptr ? mOwner->mRenderer : nullptr;
    // Events from any source other than the watched renderer are ignored.
    if (renderer == nullptr || event == nullptr || event->getSource() != static_cast<zebCore::cEventProducer*>(renderer))
        return;
    const zebCore::cProperty* property = event->getProperty();
    if (property == cRenderer::CAMERA_PROPERTY) {
        if (mOwner->isCameraChangedEnabled())
            mOwner->cameraChanged(*event);
    } else if (property == cRenderer::LIGHTS_PROPERTY) {
        // The list listener must move to the new light list, or it would go on reporting the
        // lights of the old one.
        setList(renderer->getLights());
    } else if (property == cRenderer::SCENE_GRAPH_PROPERTY) {
        // The renderer already returns the new graph at this point, so the old one can be had only
        // from the event. It is removed without asking whether it was followed; the new one is
        // added only if tree events are wanted.
        if (auto* old = dynamic_cast<cSceneGraph*>(event->getOldValue()))
            old->removeTreeEventListener(this);
        if (mOwner->isFollowingSceneGraph())
            mOwner->followSceneGraph(renderer->getSceneGraph(), true);
    }
}

void cRendererListener::cRendererListenerChangeListener::listAdded(zebCore::cListEvent<cLight*>* event)
{
    if (mOwner != nullptr)
        mOwner->lightAdded(event);
}

void cRendererListener::cRendererListenerChangeListener::listAdding(zebCore::cListEvent<cLight*>* event)
{
    if (mOwner != nullptr)
        mOwner->lightAdding(event);
}

void cRendererListener::cRendererListenerChangeListener::listRemoved(zebCore::cListEvent<cLight*>* event)
{
    if (mOwner != nullptr)
        mOwner->lightRemoved(event);
}

void cRendererListener::cRendererListenerChangeListener::listRemoving(zebCore::cListEvent<cLight*>* event)
{
    if (mOwner != nullptr)
        mOwner->lightRemoving(event);
}

void cRendererListener::cRendererListenerChangeListener::listElementChanged(zebCore::cListEvent<cLight*>* event)
{
    if (mOwner != nullptr)
        mOwner->lightChanged(event);
}

void cRendererListener::cRendererListenerChangeListener::listElementChanging(zebCore::cListEvent<cLight*>* event)
{
    if (mOwner != nullptr)
        mOwner->lightChanging(event);
}

// One tree registration delivers both the changing and the changed events. With only the changed
// events enabled the changing ones still arrive, so each kind is tested against its own switch.
void cRendererListener::cRendererListenerChangeListener::treeChanging(zebCore::cTreeEvent<cSceneNode*>* event)
{
    if (mOwner != nullptr && mOwner->isSceneGraphChangingEnabled())
        mOwner->sceneGraphChanging(event);
}

void cRendererListener::cRendererListenerChangeListener::treeChanged(zebCore::cTreeEvent<cSceneNode*>* event)
{
    if (mOwner != nullptr && mOwner->isSceneGraphChangedEnabled())
        mOwner->sceneGraphChanged(event);
}

cRendererListener::cRendererListener()
    : mChangeListener(new cRendererListenerChangeListener(this))
{
}

// The order matters: setRenderer still needs mChangeListener to take it off the renderer, so it is
// detached and dropped only afterwards.
cRendererListener::~cRendererListener()
{
    setRenderer(nullptr);
    mChangeListener->detach();
    mChangeListener = nullptr;
}

// A renderer may have no scene graph, so null is accepted and does nothing.
void cRendererListener::followSceneGraph(cSceneGraph* sceneGraph, bool follow)
{
    if (sceneGraph == nullptr)
        return;
    if (follow)
        sceneGraph->addTreeEventListener(mChangeListener.get());
    else
        sceneGraph->removeTreeEventListener(mChangeListener.get());
}

// Setting the same renderer again returns at once, which avoids registering the listener twice.
// Otherwise each registration with the old renderer is undone before the new one is made: object
// listener, property listener, light list and scene graph. Null only lets go of the old renderer.
void cRendererListener::setRenderer(cRenderer* renderer)
{
    if (renderer == mRenderer)
        return;
    cRendererListenerChangeListener* listener = mChangeListener.get();
    if (cRenderer* old = mRenderer) {
        static_cast<zebCore::cObject*>(static_cast<zebCore::cEventProducer*>(old))->removeObjectListener(listener);
        old->removePropertyChangeListener(listener);
        listener->setList(nullptr);
        // The answer here must match the one given when the graph was added; setTreeFlag sees to
        // that by updating the registration whenever the flags change it.
        if (isFollowingSceneGraph())
            followSceneGraph(old->getSceneGraph(), false);
    }
    mRenderer = renderer;
    if (renderer == nullptr)
        return;
    static_cast<zebCore::cObject*>(static_cast<zebCore::cEventProducer*>(renderer))->addObjectListener(listener);
    renderer->addPropertyChangeListener(listener);
    listener->setList(renderer->getLights());
    if (isFollowingSceneGraph())
        followSceneGraph(renderer->getSceneGraph(), true);
}

// Only the passing on of camera events is switched. The property registration stays, because
// changes of the lights and of the scene graph arrive through it too.
void cRendererListener::setCameraChangedEnabled(const bool& enabled)
{
    mFlags = enabled ? (mFlags | CAMERA_CHANGED) : (mFlags & ~CAMERA_CHANGED);
}

// The graph is touched only when the need to follow it changes. If changed events are on and
// changing events are switched on as well, it is followed before and after, so no second
// registration is made; switching off the last of the two removes it. Without a renderer only the
// flag is kept, and setRenderer acts on it later.
void cRendererListener::setTreeFlag(int flag, bool enabled)
{
    const bool was = (mFlags & flag) != 0;
    if (was == enabled)
        return;
    // Has to be read before mFlags is written, or the comparison below would see no change.
    const bool followed = isFollowingSceneGraph();
    mFlags = enabled ? (mFlags | flag) : (mFlags & ~flag);
    const bool follows = isFollowingSceneGraph();
    if (mRenderer != nullptr && followed != follows)
        followSceneGraph(mRenderer->getSceneGraph(), follows);
}

void cRendererListener::setSceneGraphChangedEnabled(const bool& enabled) { setTreeFlag(SCENE_GRAPH_CHANGED, enabled); }

void cRendererListener::setSceneGraphChangingEnabled(const bool& enabled)
{
    setTreeFlag(SCENE_GRAPH_CHANGING, enabled);
}

// The light switches are read from the change listener's mask; any nonzero result of the bit test
// converts to true.
bool cRendererListener::isLightAddedEnabled() const { return mChangeListener->getMask() & tLightList::LIST_ADDED; }
bool cRendererListener::isLightAddingEnabled() const { return mChangeListener->getMask() & tLightList::LIST_ADDING; }
bool cRendererListener::isLightRemovedEnabled() const { return mChangeListener->getMask() & tLightList::LIST_REMOVED; }
bool cRendererListener::isLightRemovingEnabled() const
{
    return mChangeListener->getMask() & tLightList::LIST_REMOVING;
}
bool cRendererListener::isLightChangedEnabled() const
{
    return mChangeListener->getMask() & tLightList::LIST_ELEMENT_CHANGED;
}
bool cRendererListener::isLightChangingEnabled() const
{
    return mChangeListener->getMask() & tLightList::LIST_ELEMENT_CHANGING;
}

void cRendererListener::setLightAddedEnabled(const bool& enabled) { mChangeListener->setListensToAdded(enabled); }
void cRendererListener::setLightAddingEnabled(const bool& enabled) { mChangeListener->setListensToAdding(enabled); }
void cRendererListener::setLightRemovedEnabled(const bool& enabled) { mChangeListener->setListensToRemoved(enabled); }
void cRendererListener::setLightRemovingEnabled(const bool& enabled)
{
    mChangeListener->setListensToRemoving(enabled);
}
void cRendererListener::setLightChangedEnabled(const bool& enabled)
{
    mChangeListener->setListensToElementChanged(enabled);
}
void cRendererListener::setLightChangingEnabled(const bool& enabled)
{
    mChangeListener->setListensToElementChanging(enabled);
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cRendererListener, ZEB_NO_FACTORY, zebCore::cEventListener)
ZEB_DEFINE_CLASS(zebGraphics::cRendererListener::cRendererListenerChangeListener, ZEB_NO_FACTORY,
                 zebCore::cPropertyChangeListener, zebCore::cListListener<zebGraphics::cLight*>,
                 zebCore::cTreeEventListener<zebGraphics::cSceneNode*>)
