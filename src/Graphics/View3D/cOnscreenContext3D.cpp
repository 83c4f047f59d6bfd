/*
 * Marks one onscreen context as the process's current one for the length of a draw and builds its
 * native GL side. beginRendering sets the shared pointer before the base class begins, and
 * endRendering clears it after the base class ends, so code running in between can find the
 * context. The setters pass their value and property record to one shared helper.
 */
#include "Graphics/View3D/cOnscreenContext3D.h"

#include "Graphics/View3D/cGraphicsView3D.h"
#include "Graphics/View3D/cNativeOnscreenContext3DGL.h"

namespace zebGraphics {

namespace {

// Drawing happens on the main thread; the pointer does not hold the context.
cOnscreenContext3D* current = nullptr;

} // namespace

cOnscreenContext3D::cOnscreenContext3D(const cOnscreenContext3DType* type, cGraphicsView3D* view)
    : mDoubleBuffered(new zebCore::cBoolean(true))
    , mStereo(new zebCore::cBoolean(false))
    , mStereoSupported(new zebCore::cBoolean(false))
    , mCurrentBuffer(cOnscreenContextBufferType::LEFT.get())
    , mStencilSize(new zebCore::cNumber<int>(0))
    , mType(type)
    , mGraphicsView(view)
{
    // Types are compared by address with the shared constants; any other type gets no native
    // context here.
    if (type == cOnscreenContext3DType::OPEN_GL.get() || type == cOnscreenContext3DType::OPEN_GL_CORE.get()) {
        // This runs after all members are initialised, so the native constructor can already read
        // the view and stencil size through the pointer it gets.
        zebTypes::tPointer<cNativeOnscreenContext3DGL> native(new cNativeOnscreenContext3DGL(this));
        setNativeContext(native.get());
    }
}

cOnscreenContext3D::~cOnscreenContext3D()
{
    // Destroying one context while another is drawing leaves the other one current.
    if (current == this)
        current = nullptr;
}

cOnscreenContext3D* cOnscreenContext3D::getCurrentOnscreenContext() { return current; }

cNativeOnscreenContext3D* cOnscreenContext3D::getNativeOnscreenContext3D() const
{
    return dynamic_cast<cNativeOnscreenContext3D*>(getNativeContext());
}

bool cOnscreenContext3D::beginRendering()
{
    // There is one pointer and no stack: a draw begun inside another leaves no current context
    // when it ends.
    current = this;
    const bool began = cContext3D::beginRendering();
    if (!began) {
        current = nullptr;
        return false;
    }
    // Reached only after a successful begin; after a failed one the given-up names stay pending.
    releasePending();
    return true;
}

bool cOnscreenContext3D::endRendering()
{
    const bool ended = cContext3D::endRendering();
    current = nullptr;
    return ended;
}

zebCore::cObject* cOnscreenContext3D::getPropertyValue(const zebCore::cProperty* property)
{
    // The null test keeps a null argument from matching a record that is itself null.
    if (property != nullptr && property == STEREO_PROPERTY)
        return mStereo.get();
    if (property != nullptr && property == STEREO_SUPPORTED_PROPERTY)
        return mStereoSupported.get();
    return cContext3D::getPropertyValue(property);
}

bool cOnscreenContext3D::setDoubleBuffered(zebCore::cBoolean* doubleBuffered)
{
    return setNonNullObjectProperty(this, DOUBLE_BUFFERRED_PROPERTY, mDoubleBuffered, doubleBuffered);
}

bool cOnscreenContext3D::setStereo(zebCore::cBoolean* stereo)
{
    return setNonNullObjectProperty(this, STEREO_PROPERTY, mStereo, stereo);
}

bool cOnscreenContext3D::setCurrentBuffer(const cOnscreenContextBufferType* buffer)
{
    return setNonNullObjectProperty(this, CURRENT_BUFFER_PROPERTY, mCurrentBuffer, buffer);
}

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cOnscreenContext3D, ZEB_NO_FACTORY, zebGraphics::cContext3D, zebUtilities::cReleaser)
ZEB_DEFINE_PROPERTY(zebGraphics::cOnscreenContext3D, DOUBLE_BUFFERRED_PROPERTY, "double buffered", zebCore::cBoolean,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cOnscreenContext3D, STEREO_PROPERTY, "stereo", zebCore::cBoolean, nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cOnscreenContext3D, STEREO_SUPPORTED_PROPERTY, "stereo supported", zebCore::cBoolean,
                    nullptr, nullptr)
ZEB_DEFINE_PROPERTY(zebGraphics::cOnscreenContext3D, CURRENT_BUFFER_PROPERTY, "current buffer",
                    zebGraphics::cOnscreenContextBufferType, nullptr, nullptr)
