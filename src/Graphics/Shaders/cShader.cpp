/*
 * Holds a shader's source text as an observable property and leaves compiling to subclasses.
 */
#include "Graphics/Shaders/cShader.h"

namespace zebGraphics {

cShader::~cShader() { mShaderSource = nullptr; }

bool cShader::setShaderSource(zebCore::cString* source)
{
    // Subclasses override this to note that the text changed; this level only stores it.
    return setObjectProperty(this, SHADER_SOURCE_PROPERTY, mShaderSource, source);
}

zebCore::cObject* cShader::getPropertyValue(const zebCore::cProperty* property)
{
    if (property != nullptr && property == SHADER_SOURCE_PROPERTY)
        return mShaderSource.get();
    return zebCore::cEventProducer::getPropertyValue(property);
}

} // namespace zebGraphics

// No factory, since compile() is pure virtual and the class cannot be instantiated.
ZEB_DEFINE_CLASS(zebGraphics::cShader, ZEB_NO_FACTORY, zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(zebGraphics::cShader, SHADER_SOURCE_PROPERTY, "shader source", zebCore::cString, nullptr, nullptr)
