#pragma once

#include "Graphics/View3D/cNativeContext3D.h"

namespace zebGraphics {

class cOnscreenContext3D;

// The platform side of an onscreen context.
class cNativeOnscreenContext3D : public cNativeContext3D
{
public:
    ZEB_DECLARE_CLASS(cNativeOnscreenContext3D)

    ~cNativeOnscreenContext3D() override;

    // Three capability answers (a flag, a value, a count) that nothing relies on.
    virtual bool getCapabilityFlag() = 0;
    virtual int getCapabilityValue() = 0;
    virtual int getCapabilityCount() = 0;
    // The view's backing store changed (its scale, say): the drawable size follows.
    virtual void updateBacking() = 0;

    // The owning context, or null when it is gone or of another class.
    cOnscreenContext3D* getOnscreenContext3D() const;

protected:
    explicit cNativeOnscreenContext3D(cOnscreenContext3D* context);
};

} // namespace zebGraphics
