#pragma once

#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Text/cString.h"

namespace zebGraphics {

// The source of a shader and the compilation of it.
class cShader : public virtual zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cShader)
    static const zebCore::cProperty* SHADER_SOURCE_PROPERTY;

    ~cShader() override;

    virtual zebCore::cString* getShaderSource() const { return mShaderSource.get(); }
    // Stores another source with a property change; true.
    virtual bool setShaderSource(zebCore::cString* source);
    virtual bool compile() = 0;

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;

protected:
    cShader() = default;

private:
    cShader(const cShader&) = delete;
    cShader& operator=(const cShader&) = delete;

    zebTypes::tPointer<zebCore::cString> mShaderSource;
};

} // namespace zebGraphics
