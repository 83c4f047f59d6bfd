#pragma once

#include "Core/Collections/cCollection.h"
#include "Core/Collections/cListListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Objects/tSoftPointer.h"
#include "Datasets/Scenes/cRenderParameters.h"
#include "Graphics/Cameras/cCamera.h"
#include "Graphics/Models/cModel.h"
#include "Graphics/Text/cGLText2D.h"
#include "Graphics/View3D/cOnscreenContext3D.h"
#include "Imaging/Images/cImage.h"
#include "Pelorin/Dissection/cPlane.h"
#include "UI/Graphics2D/cNinetyDegreeRotation.h"

namespace Pelorin {

class cRenderedSceneView;

// The part of the 3D rendered-scene view's drawing that any render path shares: it follows
// the view's plane list (the list events its mask selects), holds the view's GL context, the
// dataset's rotation and skin models and the view's quarter-turn rotation, and draws the text
// regions and the lesson-development marker in the view's pixels. Main thread only.
class cRenderedSceneView3DRenderPath : public virtual zebCore::cObject, public zebCore::cListListener<cPlane*>
{
public:
    ZEB_DECLARE_CLASS(cRenderedSceneView3DRenderPath)
    using tModels = zebCore::cCollection<zebGraphics::cModel*>;

    ~cRenderedSceneView3DRenderPath() override;

    zebGraphics::cOnscreenContext3D* getContext() const { return mContext.get(); }
    void setContext(zebGraphics::cOnscreenContext3D* context);
    tModels* getRotationModels() const { return mRotationModels.get(); }
    virtual bool setRotationModels(tModels* models);
    tModels* getSkinModels() const { return mSkinModels.get(); }
    virtual bool setSkinModels(tModels* models);
    const zebUI::cNinetyDegreeRotation* getRotation() const { return mRotation; }
    // Null refused.
    virtual bool setRotation(const zebUI::cNinetyDegreeRotation* rotation);
    cRenderedSceneView* getRenderedSceneView() const { return mView.get(); }

    // The text drawer, rotation ZERO_DEGREES; true.
    virtual bool setup();
    virtual void render(zebImaging::cRenderParameters* parameters) = 0;
    virtual bool setColorImage(zebImaging::cImage<unsigned char>* image) = 0;
    virtual bool setHighlightImage(zebImaging::cImage<unsigned char>* image) = 0;
    virtual bool setSurfaceImage(zebImaging::cImage<unsigned char>* image) = 0;
    virtual bool setDepthImage(zebImaging::cImage<float>* image) = 0;
    virtual bool setSurfaceDepthImage(zebImaging::cImage<float>* image) = 0;
    virtual bool isDepthPacked() const = 0;
    virtual zebGraphics::cCamera* getCamera() const = 0;

    // One unit per pixel of the context, origin at the bottom left, white, depth test off.
    void setPixelProjection();
    // The view's text regions, flipped into the pixel projection.
    void drawTextRegions();
    // A red dot of radius 15 whose centre is 20 pixels from the left and bottom edges.
    void drawLessonDevelopmentMarker();

protected:
    explicit cRenderedSceneView3DRenderPath(cRenderedSceneView* view);

private:
    cRenderedSceneView3DRenderPath(const cRenderedSceneView3DRenderPath&) = delete;
    cRenderedSceneView3DRenderPath& operator=(const cRenderedSceneView3DRenderPath&) = delete;

    zebTypes::tPointer<zebGraphics::cOnscreenContext3D> mContext;
    zebTypes::tPointer<zebGraphics::cGLText2D> mTextDrawer;
    zebTypes::tPointer<tModels> mRotationModels;
    zebTypes::tPointer<tModels> mSkinModels;
    zebTypes::tSoftPointer<cRenderedSceneView> mView;
    const zebUI::cNinetyDegreeRotation* mRotation = nullptr;
};

} // namespace Pelorin
