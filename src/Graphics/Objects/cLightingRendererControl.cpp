/*
 * Keeps a single lighting flag on top of the state of a renderer control. The flag is an object
 * created by the constructors and swapped by the setter, and the GL drawer made by createGLObject
 * is a separate object.
 */
#include "Graphics/Objects/cLightingRendererControl.h"

#include "Graphics/Drawers/cGLLightingRendererControl.h"

namespace zebGraphics {

// Delegating keeps the creation of the flag in one place, and gives the class a constructor
// without arguments for the factory entry at the end.
cLightingRendererControl::cLightingRendererControl()
    : cLightingRendererControl(false)
{
}

cLightingRendererControl::cLightingRendererControl(const bool& lightingEnabled)
    : mLightingEnabled(new zebCore::cBoolean(lightingEnabled))
{
}

// The flag's value goes into a new cBoolean, so switching lighting on in the clone leaves the
// original as it was.
cLightingRendererControl::cLightingRendererControl(const cLightingRendererControl& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , cRendererControl(other)
    , mLightingEnabled(new zebCore::cBoolean(other.mLightingEnabled->get()))
{
}

cLightingRendererControl::~cLightingRendererControl() = default;

cGLGraphicsObject* cLightingRendererControl::createGLObject() const { return new cGLLightingRendererControl(); }

// The own key is tested first; the enabled flag, box and name are found further up the base chain.
zebCore::cObject* cLightingRendererControl::getPropertyValue(const zebCore::cProperty* property)
{
    if (property != nullptr && property == LIGHTING_ENABLED_PROPERTY)
        return mLightingEnabled.get();
    return cRendererControl::getPropertyValue(property);
}

bool cLightingRendererControl::setLightingEnabled(zebCore::cBoolean* enabled)
{
    return setNonNullObjectProperty(this, LIGHTING_ENABLED_PROPERTY, mLightingEnabled, enabled);
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cLightingRendererControl, ZEB_FACTORY(zebGraphics::cLightingRendererControl),
                 zebGraphics::cRendererControl)
ZEB_DEFINE_PROPERTY(zebGraphics::cLightingRendererControl, LIGHTING_ENABLED_PROPERTY, "lighting enabled",
                    zebCore::cBoolean, nullptr, nullptr)
