/*
 * Declares a renderer control whose one setting is a lighting flag that can be read directly,
 * fetched by property key or replaced through a setter.
 */
#pragma once

#include "Graphics/Objects/cRendererControl.h"

namespace zebGraphics {

// Switches fixed-function lighting on or off for its subtree.
class cLightingRendererControl : public cRendererControl
{
public:
    ZEB_DECLARE_CLASS(cLightingRendererControl)
    static const zebCore::cProperty* LIGHTING_ENABLED_PROPERTY;

    // Lighting off.
    cLightingRendererControl();
    // Being explicit, this keeps a plain bool from turning into a control by implicit conversion.
    explicit cLightingRendererControl(const bool& lightingEnabled);
    cLightingRendererControl(const cLightingRendererControl& other);
    ~cLightingRendererControl() override;

    cGraphicsObject* clone() const override { return new cLightingRendererControl(*this); }
    cGLGraphicsObject* createGLObject() const override;
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;

    // Callers get the held object itself, so they can change its value without going through the
    // setter.
    zebCore::cBoolean* getLightingEnabled() const { return mLightingEnabled.get(); }
    // Refuses null.
    bool setLightingEnabled(zebCore::cBoolean* enabled);

private:
    // Must stay non-null, since the copy constructor dereferences it untested.
    zebTypes::tPointer<zebCore::cBoolean> mLightingEnabled;
};

} // namespace zebGraphics
