#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tSoftPointer.h"
#include "Math/Rectangles/cRectangle.h"

namespace zebImaging {
class cColorSpace;
template <class T>
class cImage;
} // namespace zebImaging

namespace zebGraphics {

class cContext3D;

// The platform side of a 3D context.
class cNativeContext3D : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cNativeContext3D)

    ~cNativeContext3D() override;

    // The drawable's rectangle (in the drawable's pixels).
    virtual zebMath::cRectangle<int>* getBounds() = 0;
    virtual bool makeCurrent() = 0;
    // Flushes when asked, reads back a pending capture, leaves no GL context current.
    virtual bool finish(const bool& flush) = 0;
    virtual bool flushBuffer() = 0;
    // The start of a frame: the GL context current on this thread.
    virtual bool prepare() = 0;
    // finish with flush.
    virtual bool finishAndFlush() = 0;
    // The drawn picture as a new image in the colour space (null when it cannot be made).
    virtual zebImaging::cImage<unsigned char>* captureImage(const zebImaging::cColorSpace* colorSpace) = 0;

    cContext3D* getContext3D() const { return mContext.get(); }

protected:
    explicit cNativeContext3D(cContext3D* context);

private:
    zebTypes::tSoftPointer<cContext3D> mContext;
};

} // namespace zebGraphics
