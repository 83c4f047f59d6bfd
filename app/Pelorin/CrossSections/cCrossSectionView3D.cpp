/*
 * Draws one cross section with OpenGL. The constructor builds a scene of camera, shader program
 * and textured quad once; setting an image exchanges one of the quad's textures, and each drawing
 * fits the camera and the quad's corners to the current image before rendering. Crosshair, labels
 * and overlay controls then follow over the slice. If the shader's text can't be loaded the scene
 * isn't built and its pointers stay empty, which the later methods test for.
 */
#include "Pelorin/CrossSections/cCrossSectionView3D.h"

#include "Core/Events/cEvent.h"
#include "Core/Objects/cPoolScope.h"
#include "Graphics/Objects/cDescriptorGraphicsObject.h"
#include "Graphics/Objects/cDescriptorGraphicsObjectType.h"
#include "Graphics/Rendering/cGLOverlayControlRenderer.h"
#include "Graphics/Rendering/cGLPixelDrawing.h"
#include "Graphics/Shaders/cGLSLFragmentShader.h"
#include "Graphics/Textures/cTexture.h"
#include "Graphics/Textures/cTextureUnit.h"
#include "Pelorin/CrossSections/cCrossSectionView2D.h"
#include "Utilities/Resources/cResourceLoader.h"

namespace Pelorin {

cCrossSectionView3D::cCrossSectionView3D(const bool& axial)
    : cCrossSectionView(axial)
    , zebGraphics::cGraphicsView3D(false)
{
    buildScene();
    // Made whether or not the scene could be built, as labels are drawn and measured without the
    // shader too.
    mTextDrawer = new zebGraphics::cGLText2D();
}

cCrossSectionView3D::~cCrossSectionView3D()
{
    // The program is handed out by a getter and can outlive the view, so the view takes itself off
    // the flag's listeners.
    if (mShaderProgram)
        mShaderProgram->getLoaded()->removePropertyChangeListener(this);
}

// On empty text this returns false with mShaderProgram already set, but with no fragment shader. A
// set program is therefore no sign of a usable scene; mRenderer and mBillboard are.
bool cCrossSectionView3D::loadCrossSectionShader()
{
    zebCore::cPoolScope pool;
    mShaderProgram = new zebGraphics::cGLSLShaderProgram();
    mShaderProgram->setName(new zebCore::cString("Anatomy Shader"));
    const zebCore::cString source = zebUtilities::cResourceLoader::loadText(zebCore::cString("CrossSectionAnatomy.shader"));
    if (source.isEmpty())
        return false;
    mShaderProgram->setFragmentShader(new zebGraphics::cGLSLFragmentShader(source));
    // Registered before the first rendering, so that the change of the loaded flag reaches
    // propertyChange.
    mShaderProgram->getLoaded()->addPropertyChangeListener(this);
    return true;
}

void cCrossSectionView3D::buildScene()
{
    if (!loadCrossSectionShader())
        return;
    mRenderer = new zebGraphics::cGLRenderer();
    mRenderer->setContext3D(getContext());
    mRenderer->setClearColor(new zebMath::cColor4<float>(0, 0, 0, 1));
    mSceneGraph = new zebGraphics::cSceneGraph();
    auto* rootObject = new zebGraphics::cDescriptorGraphicsObject(zebGraphics::cDescriptorGraphicsObjectType::MODEL.get());
    rootObject->setName(new zebCore::cString("Root"));
    auto* root = new zebGraphics::cSceneNode(rootObject);
    mSceneGraph->setRoot(root);
    mRenderer->setSceneGraph(mSceneGraph);
    // The GL cameras multiply their projection onto the one before them, so under the
    // renderer's perspective camera the anatomy camera's projection would put the slice
    // elsewhere than the 2D view and the pointer conversion do: the perspective camera is kept,
    // but the renderer draws without a camera and the anatomy camera alone frames the slice.
    mRendererCamera = new zebGraphics::cPerspectiveCamera();
    mAnatomyCamera = new zebGraphics::cOrthographicCamera();
    mAnatomyCamera->getNearDistance()->set(1.0f);
    mAnatomyCamera->getFarDistance()->set(10.0f);
    mAnatomyCamera->setName(new zebCore::cString("Anatomy Camera"));
    mBillboard = new zebGraphics::cBillboard();
    mBillboard->setName(new zebCore::cString("Anatomy Billboard"));
    // Camera and program come before the quad, which they frame and shade.
    root->addChild(mAnatomyCamera)->addChild(mShaderProgram)->addChild(mBillboard);
}

// Puts a new texture of the image at the given place of the quad. Without a scene it still returns
// true, so setting an image succeeds even when no slice can be drawn.
bool cCrossSectionView3D::setTexture(const int& index, zebImaging::cImage<unsigned char>* image)
{
    if (!mBillboard)
        return true;
    auto* texture = new zebGraphics::cTypedTexture<unsigned char>(image);
    zebCore::cList<zebGraphics::cTexture*>* textures = mBillboard->getTextures();
    // A place already filled is exchanged: with two textures present, index 1 replaces the second
    // and the list keeps its size.
    if (textures->size() > index)
        textures->set(index, texture);
    else
        textures->add(texture);
    // The units must agree with the numbers propertyChange gives the samplers: slice on 0,
    // highlight on 1.
    texture->getMultitextureParams()->setTextureUnit(
        index == 0 ? zebGraphics::cTextureUnit::TEXTURE_UNIT_0.get() : zebGraphics::cTextureUnit::TEXTURE_UNIT_1.get());
    return true;
}

bool cCrossSectionView3D::setImage(zebImaging::cImage<unsigned char>* image)
{
    // The base goes first because the texture is made from the image it has stored.
    if (!cCrossSectionView::setImage(image))
        return false;
    return setTexture(0, getImage());
}

bool cCrossSectionView3D::setHighlightImage(zebImaging::cImage<unsigned char>* image)
{
    if (!cCrossSectionView::setHighlightImage(image))
        return false;
    return setTexture(1, getHighlightImage());
}

void cCrossSectionView3D::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    // Other sources and a flag turning false are ignored. Sampler uniforms can be set only on a
    // linked program, and linking again resets them, so they are set each time the flag turns
    // true.
    if (!mShaderProgram || event->getSource() != static_cast<zebCore::cEventProducer*>(mShaderProgram->getLoaded()) ||
        !mShaderProgram->getLoaded()->get())
        return;
    mShaderProgram->setUniform1i(zebCore::cString("anatomyTexture"), 0);
    mShaderProgram->setUniform1i(zebCore::cString("highlightTexture"), 1);
}

void cCrossSectionView3D::drawGL()
{
    // The context's bounds take precedence over the view's own; crosshair and labels are laid out
    // in whichever size is found here.
    const zebMath::cRectangle<int>* bounds = getContext() != nullptr ? getContext()->getBounds() : nullptr;
    const int w = bounds != nullptr ? bounds->getSize()->x : getBounds()->getSize()->x;
    const int h = bounds != nullptr ? bounds->getSize()->y : getBounds()->getSize()->y;
    zebImaging::cImage<unsigned char>* image = getImage();
    if (image != nullptr && mAnatomyCamera && image->getDimensions() != nullptr) {
        const zebMath::cDimension2<int>* size = image->getDimensions();
        // The camera spans the image in its own pixels, not the view. The transform set below
        // brings the result to the view's location and scale, and is made anew for each drawing
        // because these can change between two.
        mAnatomyCamera->setDimensions(new zebMath::cDimension2<int>(size->x, size->y));
        mAnatomyCamera->getNearDistance()->set(1.0f);
        mAnatomyCamera->getFarDistance()->set(10.0f);
        mAnatomyCamera->setPostProjectionTransform(createImageTransform());
        const float halfWidth = static_cast<float>(size->x) / 2;
        const float halfHeight = static_cast<float>(size->y) / 2;
        const bool inverted = getImageInvertY()->get();
        mBillboard->setO(nullptr);
        // The billboard starts the texture (s = 0) at V and runs its rows from V's side as the
        // texture's rows are stored; these corners show the slice as the 2D view and the
        // pointer conversion place it.
        const float left[3] = {-halfWidth, inverted ? -halfHeight : halfHeight, -1};
        const float right[3] = {halfWidth, inverted ? halfHeight : -halfHeight, -1};
        mBillboard->getV()->setValues(left, 3);
        mBillboard->getU()->setValues(right, 3);
    }
    // Without a renderer nothing else clears the view, so it's cleared here to the same black
    // before the lines and labels go on.
    if (mRenderer)
        mRenderer->render();
    else
        zebGraphics::cGLPixelDrawing::clear(zebMath::cColor4<float>(0, 0, 0, 1));

    if (crossSectionCrosshairShown()) {
        // The integer division comes before the half is added: widths of 400 and 401 both give x =
        // 200.5, the middle of pixel column 200.
        zebGraphics::cGLPixelDrawing::beginLines(w, h);
        // On the pixel centres, as the 2D view draws its one-point lines.
        if (const zebMath::cColor4<float>* color = getXLineColor())
            zebGraphics::cGLPixelDrawing::drawLine(*color, w / 2 + 0.5f, 0.5f, w / 2 + 0.5f, h + 0.5f);
        if (const zebMath::cColor4<float>* color = getYLineColor())
            zebGraphics::cGLPixelDrawing::drawLine(*color, 0.5f, h / 2 + 0.5f, w + 0.5f, h / 2 + 0.5f);
        zebGraphics::cGLPixelDrawing::endLines();
    }

    zebGraphics::cGLPixelDrawing::beginLabels(w, h);
    tTextRegions* regions = getTextRegions();
    for (int i = 0; i < regions->size(); ++i)
        mTextDrawer->draw(regions->get(i), this, true);

    if (zebUI::cOverlayController* overlay = getOverlayController()) {
        // The renderer is made at the first drawing that finds the controller without one, and is
        // then reused. Controls are rendered last, so they lie over the labels.
        if (overlay->getRenderer() == nullptr) {
            zebTypes::tPointer<zebGraphics::cGLOverlayControlRenderer> renderer(
                new zebGraphics::cGLOverlayControlRenderer(this));
            overlay->setRenderer(renderer.get());
        }
        overlay->renderControls();
    }
}

zebMath::Vector2<int> cCrossSectionView3D::getTextRegionSize(const zebUI::cTextRegion* region)
{
    // Measured by the same drawer that draws the labels, so size and drawing agree.
    return mTextDrawer->getSize(region);
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cCrossSectionView3D, ZEB_NO_FACTORY, Pelorin::cCrossSectionView, zebGraphics::cGraphicsView3D,
                 zebCore::cPropertyChangeListener)
