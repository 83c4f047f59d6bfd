#pragma once

#include "Core/Events/cEventProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Math/Rectangles/cRectangle.h"

namespace zebImaging {
class cColorSpace;
template <class T>
class cImage;
} // namespace zebImaging

namespace zebGraphics {

class cNativeContext3D;

// What a renderer draws into: its bounds and the native context that does the platform work
// (making the GL context current, flushing, reading pixels back).
class cContext3D : public virtual zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cContext3D)
    static const zebCore::cProperty* NATIVE_CONTEXT_3D;
    static const zebCore::cProperty* BOUNDS_PROPERTY;

    cContext3D();
    explicit cContext3D(zebMath::cRectangle<int>* bounds);
    ~cContext3D() override;

    // The start and the end of a frame (the native context's prepare and finishAndFlush).
    virtual bool beginRendering();
    virtual bool endRendering();
    // Refuses null; another rectangle fires a property change.
    virtual bool setBounds(zebMath::cRectangle<int>* bounds);

    // The native context's drawable rectangle when there is one, else the bounds member.
    zebMath::cRectangle<int>* getBounds() const;
    cNativeContext3D* getNativeContext() const { return mNativeContext.get(); }
    // Ignores null and the context held; no event.
    void setNativeContext(cNativeContext3D* context);

    // Forwarded to the native context (false or null without one).
    bool makeCurrent();
    bool finish(const bool& flush);
    bool flushBuffer();
    zebImaging::cImage<unsigned char>* captureImage(const zebImaging::cColorSpace* colorSpace);

private:
    cContext3D(const cContext3D&) = delete;
    cContext3D& operator=(const cContext3D&) = delete;

    zebTypes::tPointer<cNativeContext3D> mNativeContext;
    zebTypes::tPointer<zebMath::cRectangle<int>> mBounds;
};

} // namespace zebGraphics
