/*
 * Gives scene graph programs their drawer and a shared boolean that tells whether they are bound.
 */
#include "Graphics/Shaders/cShaderProgram.h"

#include "Graphics/Shaders/cGLShaderProgram.h"

namespace zebGraphics {

cShaderProgram::cShaderProgram()
    : cGraphicsObject(true, nullptr, false, zebCore::cString())
    , mLoaded(new zebCore::cBoolean(false))
{
}

// The boolean is not copied from the other program: being bound belongs to one program, and a
// shared object would report one as loaded when the other is.
cShaderProgram::cShaderProgram(const cShaderProgram& other)
    : zebCore::cObjectBase()
    , zebCore::cObject()
    , cGraphicsObject(other)
    , mLoaded(new zebCore::cBoolean(false))
{
}

cShaderProgram::~cShaderProgram() { mLoaded = nullptr; }

cGLGraphicsObject* cShaderProgram::createGLObject() const { return new cGLShaderProgram(); }

zebCore::cObject* cShaderProgram::getPropertyValue(const zebCore::cProperty* property)
{
    if (property != nullptr && property == IS_LOADED_PROPERTY)
        return mLoaded.get();
    return cGraphicsObject::getPropertyValue(property);
}

bool cShaderProgram::setLoaded(zebCore::cBoolean* loaded)
{
    // Null is refused because callers use getLoaded() without a test. Holders of the replaced
    // boolean no longer see changes.
    return setNonNullObjectProperty(this, IS_LOADED_PROPERTY, mLoaded, loaded);
}

} // namespace zebGraphics

// No factory: the constructors are protected.
ZEB_DEFINE_CLASS(zebGraphics::cShaderProgram, ZEB_NO_FACTORY, zebGraphics::cGraphicsObject)
ZEB_DEFINE_PROPERTY(zebGraphics::cShaderProgram, IS_LOADED_PROPERTY, "is loaded", zebCore::cBoolean, nullptr, nullptr)
