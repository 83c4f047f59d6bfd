#pragma once

#include "Graphics/Objects/cGraphicsObject.h"

namespace zebGraphics {

// A GPU program in the scene graph: its drawer binds it while the subtree below is drawn.
// The loaded boolean is true while it is bound.
class cShaderProgram : public cGraphicsObject
{
public:
    ZEB_DECLARE_CLASS(cShaderProgram)
    static const zebCore::cProperty* IS_LOADED_PROPERTY;

    ~cShaderProgram() override;

    // A new zebGraphics::cGLShaderProgram drawer.
    cGLGraphicsObject* createGLObject() const override;
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;

    zebCore::cBoolean* getLoaded() const { return mLoaded.get(); }
    // Refuses null; another boolean replaces the held one with a property change.
    bool setLoaded(zebCore::cBoolean* loaded);

protected:
    // Enabled, empty name, no outline; not loaded.
    cShaderProgram();
    // A new boolean, false.
    cShaderProgram(const cShaderProgram& other);

private:
    zebTypes::tPointer<zebCore::cBoolean> mLoaded;
};

} // namespace zebGraphics
