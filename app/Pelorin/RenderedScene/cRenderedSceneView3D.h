#pragma once

#include "Core/Application/cErrorProducer.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Graphics/Rendering/cGLOverlayControlRenderer.h"
#include "Graphics/View3D/cGraphicsView3D.h"
#include "Pelorin/RenderedScene/cRenderedSceneView.h"
#include "Pelorin/RenderedScene/cRenderedSceneView3DRenderPath.h"

namespace Pelorin {

// The rendered-scene view drawn with OpenGL: it owns one render path, made at construction
// when the GL allows it, hands it every image, model collection and rotation that reaches the
// view, and lets it draw each frame from the dissection area's render parameters. Without a
// render path a frame is transparent black with the overlay controls alone. Stereo is not
// supported: the right buffer stays clear. Main thread only (the constructor makes no GL call).
class cRenderedSceneView3D : public cRenderedSceneView,
                             public zebGraphics::cGraphicsView3D,
                             public virtual zebCore::cErrorProducer
{
public:
    ZEB_DECLARE_CLASS(cRenderedSceneView3D)
    using tModels = cRenderedSceneView3DRenderPath::tModels;

    cRenderedSceneView3D();
    ~cRenderedSceneView3D() override;

    // A capabilities record under GL_GRAPHICS_CAPABILITIES and what the render path needs.
    static bool isSupported();

    cRenderedSceneView3DRenderPath* getRenderPath() const { return mRenderPath.get(); }
    tModels* getRotationModels() const { return mRotationModels.get(); }
    bool setRotationModels(tModels* models);
    tModels* getSkinModels() const { return mSkinModels.get(); }
    bool setSkinModels(tModels* models);

    bool setRotation(const zebUI::cNinetyDegreeRotation* rotation) override;
    bool usesDepthImages() const override { return true; }
    bool isDepthPacked() const override;
    zebGraphics::cSceneGraph* getSceneGraph(const int& index) const override;
    zebGraphics::cCamera* getCamera(const int& index) const override;
    const zebMath::cRectangle<int>* getDrawingBounds() const override;

    void colorImageChanged(zebCore::cPropertyChangeEvent* event) override;
    void highlightImageChanged(zebCore::cPropertyChangeEvent* event) override;
    void surfaceImageChanged(zebCore::cPropertyChangeEvent* event) override;
    void depthImageChanged(zebCore::cPropertyChangeEvent* event) override;
    void surfaceDepthImageChanged(zebCore::cPropertyChangeEvent* event) override;

    void renderLeft() override { drawGL(); }
    void renderRight() override { drawGLRight(); }
    void drawGL();
    void drawGLRight();
    // The overlay controller's controls through the view's GL overlay renderer (made on first
    // use); the render path calls it at the end of its frame, so they are drawn once.
    void drawOverlayControls();

private:
    void handOver(const int& kind);

    zebTypes::tPointer<cRenderedSceneView3DRenderPath> mRenderPath;
    zebTypes::tPointer<tModels> mRotationModels;
    zebTypes::tPointer<tModels> mSkinModels;
    zebTypes::tPointer<zebGraphics::cGLOverlayControlRenderer> mOverlayRenderer;
};

} // namespace Pelorin
