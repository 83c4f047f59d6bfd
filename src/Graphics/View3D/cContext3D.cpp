/*
 * Forwards the work of a 3D context to its native context and answers false or null while there is
 * none. A frame is beginRendering, the drawing, then endRendering, and it needs setNativeContext
 * to have been called before.
 */
#include "Graphics/View3D/cContext3D.h"

#include "Graphics/View3D/cNativeContext3D.h"
#include "Imaging/Images/cImage.h"

namespace zebGraphics {

cContext3D::cContext3D() = default;

cContext3D::cContext3D(zebMath::cRectangle<int>* bounds)
    : mBounds(bounds)
{
}

cContext3D::~cContext3D()
{
    mBounds = nullptr;
    mNativeContext = nullptr;
}

bool cContext3D::beginRendering() { return mNativeContext ? mNativeContext->prepare() : false; }

bool cContext3D::endRendering() { return mNativeContext ? mNativeContext->finishAndFlush() : false; }

bool cContext3D::setBounds(zebMath::cRectangle<int>* bounds)
{
    // Changes the member only. With a native context present, getBounds goes on answering that
    // context's rectangle, so the value set here is not what it returns.
    return setNonNullObjectProperty(this, BOUNDS_PROPERTY, mBounds, bounds);
}

zebMath::cRectangle<int>* cContext3D::getBounds() const
{
    return mNativeContext ? mNativeContext->getBounds() : mBounds.get();
}

void cContext3D::setNativeContext(cNativeContext3D* context)
{
    // Null is ignored, so a native context once set can be replaced but not removed through this
    // setter; the destructor drops it.
    if (context != nullptr && context != mNativeContext.get())
        mNativeContext = context;
}

bool cContext3D::makeCurrent() { return mNativeContext ? mNativeContext->makeCurrent() : false; }

bool cContext3D::finish(const bool& flush) { return mNativeContext ? mNativeContext->finish(flush) : false; }

bool cContext3D::flushBuffer() { return mNativeContext ? mNativeContext->flushBuffer() : false; }

zebImaging::cImage<unsigned char>* cContext3D::captureImage(const zebImaging::cColorSpace* colorSpace)
{
    return mNativeContext ? mNativeContext->captureImage(colorSpace) : nullptr;
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cContext3D, ZEB_NO_FACTORY, zebCore::cEventProducer)
ZEB_DEFINE_PROPERTY(zebGraphics::cContext3D, NATIVE_CONTEXT_3D, "native context 3d", zebGraphics::cNativeContext3D,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cContext3D, BOUNDS_PROPERTY, "bounds", zebMath::cRectangle<int>, nullptr, nullptr)
