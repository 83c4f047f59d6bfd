#pragma once

#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Graphics/Cameras/cOrthographicCamera.h"
#include "Graphics/Cameras/cPerspectiveCamera.h"
#include "Graphics/Objects/cBillboard.h"
#include "Graphics/Rendering/cGLRenderer.h"
#include "Graphics/SceneGraph/cSceneGraph.h"
#include "Graphics/Shaders/cGLSLShaderProgram.h"
#include "Graphics/Text/cGLText2D.h"
#include "Graphics/View3D/cGraphicsView3D.h"
#include "Pelorin/CrossSections/cCrossSectionView.h"

namespace Pelorin {

// The cross-section view drawn with OpenGL: the slice and its highlight as two textures of
// one quad, combined by the bundle's fragment shader "CrossSectionAnatomy.shader" (the highlight
// over the slice at half opacity), framed by an orthographic camera whose projection is
// followed by the view's image transform; then the crosshair through the view's centre (while
// the plane manager lists two planes or more) and the labels. Without the shader the view
// draws no slice. Main thread only.
class cCrossSectionView3D : public cCrossSectionView,
                            public zebGraphics::cGraphicsView3D,
                            public zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cCrossSectionView3D)

    explicit cCrossSectionView3D(const bool& axial);
    ~cCrossSectionView3D() override;

    // The base's, then a new texture of the image in the quad's first (second) place.
    bool setImage(zebImaging::cImage<unsigned char>* image) override;
    bool setHighlightImage(zebImaging::cImage<unsigned char>* image) override;
    // False: the highlight is combined in GL.
    bool isHighlightTranslucent() const override { return false; }
    zebGraphics::cSceneGraph* getSceneGraph() const override { return mSceneGraph.get(); }
    zebMath::Vector2<int> getTextRegionSize(const zebUI::cTextRegion* region) override;

    zebGraphics::cBillboard* getBillboard() const { return mBillboard.get(); }
    zebGraphics::cGLSLShaderProgram* getShaderProgram() const { return mShaderProgram.get(); }
    zebGraphics::cOrthographicCamera* getAnatomyCamera() const { return mAnatomyCamera.get(); }

    void renderLeft() override { drawGL(); }
    void drawGL();

    // The program's loaded flag turning true sets its sampler uniforms.
    void propertyChange(zebCore::cPropertyChangeEvent* event) override;

private:
    bool loadCrossSectionShader();
    void buildScene();
    bool setTexture(const int& index, zebImaging::cImage<unsigned char>* image);

    zebTypes::tPointer<zebGraphics::cGLRenderer> mRenderer;
    zebTypes::tPointer<zebGraphics::cSceneGraph> mSceneGraph;
    zebTypes::tPointer<zebGraphics::cPerspectiveCamera> mRendererCamera;
    zebTypes::tPointer<zebGraphics::cOrthographicCamera> mAnatomyCamera;
    zebTypes::tPointer<zebGraphics::cBillboard> mBillboard;
    zebTypes::tPointer<zebGraphics::cGLSLShaderProgram> mShaderProgram;
    zebTypes::tPointer<zebGraphics::cGLText2D> mTextDrawer;
};

} // namespace Pelorin
