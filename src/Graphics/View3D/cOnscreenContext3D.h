#pragma once

#include "Core/Objects/tSoftPointer.h"
#include "Core/Values/cBoolean.h"
#include "Core/Values/cNumber.h"
#include "Graphics/View3D/cContext3D.h"
#include "Graphics/View3D/cOnscreenContext3DType.h"
#include "Graphics/View3D/cOnscreenContextBufferType.h"
#include "Utilities/Resources/cReleaser.h"

namespace zebGraphics {

class cGraphicsView3D;
class cNativeOnscreenContext3D;

// The drawing context of a 3D view: the settings of its buffers, the kind of GL context it
// makes, and the releaser of the GL names made in it. Between beginRendering and
// endRendering it is the process's current onscreen context, to which GL drawers attach the
// names they make; the names given up since its last draw are deleted when its next draw
// begins, with its GL context current. Main thread only.
class cOnscreenContext3D : public cContext3D, public zebUtilities::cReleaser
{
public:
    ZEB_DECLARE_CLASS(cOnscreenContext3D)
    static const zebCore::cProperty* DOUBLE_BUFFERRED_PROPERTY;
    static const zebCore::cProperty* STEREO_PROPERTY;
    static const zebCore::cProperty* STEREO_SUPPORTED_PROPERTY;
    static const zebCore::cProperty* CURRENT_BUFFER_PROPERTY;

    // Double buffered, mono, buffer LEFT, no stencil; its native GL context follows the view's
    // component (a null view makes no GL context of its own).
    cOnscreenContext3D(const cOnscreenContext3DType* type, cGraphicsView3D* view);
    // A context that goes while current stops being the current one.
    ~cOnscreenContext3D() override;

    // Becomes the current onscreen context, lets the native context begin and, when it did,
    // deletes the GL names given up since the last draw. A failed begin leaves no current
    // onscreen context.
    bool beginRendering() override;
    // Ends the native frame; no onscreen context is current any more.
    bool endRendering() override;

    // The stereo values; every other record is left to the base (which answers null for the
    // double-buffered and current-buffer records).
    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;

    zebCore::cBoolean* getDoubleBuffered() const { return mDoubleBuffered.get(); }
    zebCore::cBoolean* getStereo() const { return mStereo.get(); }
    zebCore::cBoolean* getStereoSupported() const { return mStereoSupported.get(); }
    const cOnscreenContextBufferType* getCurrentBuffer() const { return mCurrentBuffer.get(); }
    zebCore::cNumber<int>* getStencilSize() const { return mStencilSize.get(); }
    const cOnscreenContext3DType* getType() const { return mType.get(); }
    cGraphicsView3D* getGraphicsView() const { return mGraphicsView.get(); }
    cNativeOnscreenContext3D* getNativeOnscreenContext3D() const;

    // Refuse null; another object fires a property change.
    bool setDoubleBuffered(zebCore::cBoolean* doubleBuffered);
    bool setStereo(zebCore::cBoolean* stereo);
    bool setCurrentBuffer(const cOnscreenContextBufferType* buffer);

    static cOnscreenContext3D* getCurrentOnscreenContext();

private:
    cOnscreenContext3D(const cOnscreenContext3D&) = delete;
    cOnscreenContext3D& operator=(const cOnscreenContext3D&) = delete;

    zebTypes::tPointer<zebCore::cBoolean> mDoubleBuffered;
    zebTypes::tPointer<zebCore::cBoolean> mStereo;
    zebTypes::tPointer<zebCore::cBoolean> mStereoSupported;
    zebTypes::tPointer<const cOnscreenContextBufferType> mCurrentBuffer;
    zebTypes::tPointer<zebCore::cNumber<int>> mStencilSize;
    zebTypes::tPointer<const cOnscreenContext3DType> mType;
    zebTypes::tSoftPointer<cGraphicsView3D> mGraphicsView;
};

} // namespace zebGraphics
