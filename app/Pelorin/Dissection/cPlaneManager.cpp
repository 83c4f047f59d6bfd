/*
 * Keeps the list of planes and pushes each addition, removal and opacity change on to the
 * registered plane views. The plane list and the bounded plane list grow and shrink together, and
 * each listed plane's clip flag is an operand of one shared boolean published as an option. The
 * two clipping planes are ordinary list members as well: their setters go through setClipping,
 * which uses removePlane and addPlane.
 */
#include "Pelorin/Dissection/cPlaneManager.h"

#include "Core/Events/cEvent.h"
#include "Pelorin/Dissection/cPlaneView.h"
#include "Pelorin/Shell/cOptions.h"
#include "Utilities/Operators/cBooleanOperationType.h"

namespace Pelorin {

cPlaneManager::cPlaneManager()
    : mDefaultOpacity(new zebCore::cNumber<float>(0.35f))
    , mPlanes(new zebCore::cArrayList<cPlane*>(0))
    , mPlaneViews(new zebCore::cArrayList<cPlaneView*>(0))
    , mBoundedPlanes(new zebCore::cArrayList<zebGeometry::cBoundedPlane*>(0))
    , mSurfaceOpacityOverride(new zebUtilities::cBooleanOperators())
{
    mDefaultOpacity->addPropertyChangeListener(this);
    // A constant false is the base operand, to which addPlane joins each clip flag with OR.
    mSurfaceOpacityOverride->addOperand(new zebCore::cBoolean(false),
                                        zebUtilities::cBooleanOperationType::DEFAULT_OPERATION.get());
    // Without an options instance the operators still work but are not published.
    if (cOptions* options = cOptions::getInstance())
        options->setOption(cOptionType::SURFACE_OPACITY_OVERRIDE_ENABLED, mSurfaceOpacityOverride);
}

cPlaneManager::~cPlaneManager()
{
    mDefaultOpacity->removePropertyChangeListener(this);
}

// Matches by object identity, not by geometry.
cPlane* cPlaneManager::getPlane(const zebGeometry::cBoundedPlane* boundedPlane) const
{
    if (boundedPlane == nullptr)
        return nullptr;
    for (int i = 0; i < mPlanes->size(); ++i)
        if (mPlanes->get(i)->getBoundedPlane() == boundedPlane)
            return mPlanes->get(i);
    return nullptr;
}

bool cPlaneManager::addPlane(cPlane* plane)
{
    if (plane == nullptr)
        return false;
    // Nothing checks for repeats: a plane added twice is listed twice here and in the views, and
    // needs two removals.
    mPlanes->add(plane);
    mBoundedPlanes->add(plane->getBoundedPlane());
    // Component 3 is the alpha. It is written into the plane's shared colour object, so other
    // holders of that colour see it too.
    plane->getColor()->setValue(3, mDefaultOpacity->get());
    mSurfaceOpacityOverride->addOperand(plane->getClip(), zebUtilities::cBooleanOperationType::OR_OPERATION.get());
    for (int i = 0; i < mPlaneViews->size(); ++i)
        mPlaneViews->get(i)->getPlanes()->add(plane);
    return true;
}

bool cPlaneManager::removePlane(cPlane* plane)
{
    if (plane == nullptr)
        return false;
    // The lists may hold the last reference, and the plane is still used after leaving them.
    zebTypes::tPointer<cPlane> keep(plane);
    for (int i = 0; i < mPlaneViews->size(); ++i)
        mPlaneViews->get(i)->getPlanes()->remove(plane);
    mSurfaceOpacityOverride->removeOperand(plane->getClip());
    mPlanes->remove(plane);
    mBoundedPlanes->remove(plane->getBoundedPlane());
    plane->getValueIsAdjusting()->set(false);
    plane->getHighlighter()->clearHighlight();
    return true;
}

bool cPlaneManager::removePlane(const zebGeometry::cBoundedPlane* boundedPlane)
{
    cPlane* plane = getPlane(boundedPlane);
    return plane != nullptr && removePlane(plane);
}

void cPlaneManager::addPlaneView(cPlaneView* view)
{
    if (view == nullptr)
        return;
    mPlaneViews->add(view);
    for (int i = 0; i < mPlanes->size(); ++i)
        view->getPlanes()->add(mPlanes->get(i));
}

// The view keeps the planes it already has; it only stops receiving later changes.
void cPlaneManager::removePlaneView(cPlaneView* view)
{
    if (view != nullptr)
        mPlaneViews->remove(view);
}

// All colours are updated before the first view is told, so no view reads a mix of old and new
// opacities.
void cPlaneManager::applyDefaultOpacity()
{
    const int planes = mPlanes->size();
    for (int i = 0; i < planes; ++i)
        mPlanes->get(i)->getColor()->setValue(3, mDefaultOpacity->get());
    const int views = mPlaneViews->size();
    for (int i = 0; i < views; ++i)
        mPlaneViews->get(i)->planeOpacityChanged();
}

void cPlaneManager::setDefaultOpacity(zebCore::cNumber<float>* opacity)
{
    if (opacity == nullptr)
        return;
    // The listener must move with the number, or the former one would still trigger updates and
    // the new one would not.
    if (opacity != mDefaultOpacity.get()) {
        mDefaultOpacity->removePropertyChangeListener(this);
        mDefaultOpacity = opacity;
        mDefaultOpacity->addPropertyChangeListener(this);
    }
    applyDefaultOpacity();
}

void cPlaneManager::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    if (event->getSource() == static_cast<zebCore::cEventProducer*>(mDefaultOpacity.get()))
        applyDefaultOpacity();
}

bool cPlaneManager::setClipping(const zebCore::cProperty* property, zebTypes::tPointer<cPlane>& member, cPlane* plane)
{
    // Holds the former plane beyond the replacement of the member, so that it can still be removed
    // from the lists.
    zebTypes::tPointer<cPlane> old(member.get());
    setObjectProperty(this, property, member, plane);
    // The property fires before the lists change, so its listeners still find the old plane there.
    // Setting the current plane again removes it and appends it, which moves it to the end.
    if (old)
        removePlane(old.get());
    if (member)
        addPlane(member.get());
    return true;
}

bool cPlaneManager::setClippingPlane(cPlane* plane)
{
    return setClipping(CLIPPING_PLANE_PROPERTY, mClippingPlane, plane);
}

bool cPlaneManager::setInteractiveClippingPlane(cPlane* plane)
{
    return setClipping(INTERACTIVE_CLIPPING_PLANE_PROPERTY, mInteractiveClippingPlane, plane);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cPlaneManager, ZEB_FACTORY(Pelorin::cPlaneManager), zebCore::cObject,
                 zebCore::cPropertyChangeListener)
ZEB_DEFINE_PROPERTY(Pelorin::cPlaneManager, CLIPPING_PLANE_PROPERTY, "clipping plane", Pelorin::cPlane, nullptr,
                    nullptr)
ZEB_DEFINE_PROPERTY(Pelorin::cPlaneManager, INTERACTIVE_CLIPPING_PLANE_PROPERTY, "interactive clipping plane",
                    Pelorin::cPlane, nullptr, nullptr)
