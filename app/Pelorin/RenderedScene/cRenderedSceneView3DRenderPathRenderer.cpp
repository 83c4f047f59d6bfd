/*
 * Draws the 3D view's frames through a scene graph in which two billboards carry the rendered
 * anatomy and skin images with their depths, while dissection planes and models stand beside them
 * as geometry. The image setters fill the billboards' texture slots, the list callbacks keep the
 * plane nodes in step with the plane list, and render() aims both cameras, places the planes and
 * then runs the depth-peeling renderer. When a shader program's loaded flag turns true,
 * propertyChange() sets that program's uniforms from the state render() has prepared. render()
 * calls setup() itself when no renderer exists yet.
 */
#include "Pelorin/RenderedScene/cRenderedSceneView3DRenderPathRenderer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "Core/Events/cEvent.h"
#include "Core/Events/cObservablePropertyStore.h"
#include "Core/Objects/cPoolScope.h"
#include "Graphics/Lights/cLight.h"
#include "Graphics/Objects/cDescriptorGraphicsObject.h"
#include "Graphics/Objects/cLightingRendererControl.h"
#include "Graphics/Objects/cTransformGraphicsObject.h"
#include "Graphics/Rendering/cGLExtension.h"
#include "Graphics/Rendering/cGLInformation.h"
#include "Graphics/Rendering/cGLPixelDrawing.h"
#include "Graphics/Textures/cTexture.h"
#include "Graphics/Textures/cTextureUnit.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/CrossSections/cRotateTool.h"
#include "Pelorin/CrossSections/cToolManager.h"
#include "Pelorin/Dissection/cDissectionArea.h"
#include "Pelorin/Dissection/cPlaneManager.h"
#include "Pelorin/Models/cModelManager.h"
#include "Pelorin/RenderedScene/cRenderedSceneView3D.h"
#include "Pelorin/Shell/cFeatures.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "Pelorin/Shell/cOptions.h"
#include "UI/Application/cApplication.h"
#include "UI/Menus/cActionEventProducerStore.h"
#include "Utilities/Operators/cBooleanOperators.h"
#include "Utilities/Operators/cNumberOperator.h"
#include "Utilities/Resources/cResourceLoader.h"

namespace Pelorin {

namespace renderPathParts {

// Looks up a shared manager by its key. The callers test the result for null and leave out the
// part of the scene that depends on it.
template <class T>
T* storeValue(const cObservedObjectType* key)
{
    return zebCore::cObservablePropertyStore::getInstance()->getValueAs<T>(key);
}

// Reads a yes/no option. A missing options object and a missing option both count as off, so
// callers need no null checks of their own.
bool booleanOption(const cOptionType* type)
{
    const cOptions* options = cOptions::getInstance();
    const zebCore::cBoolean* value = options != nullptr ? options->getBooleanOption(type) : nullptr;
    return value != nullptr && value->get();
}

// Makes a grouping node. A null name leaves the element unnamed, as for the rotation and skin
// model groups.
zebGraphics::cSceneNode* descriptorNode(const char* name)
{
    auto* element = new zebGraphics::cDescriptorGraphicsObject(nullptr);
    if (name != nullptr)
        element->setName(new zebCore::cString(name));
    return new zebGraphics::cSceneNode(element);
}

bool containsIgnoringCase(const zebCore::cString& text, const char* word)
{
    std::string haystack = text.toStdString();
    std::string needle(word);
    // Works on its own copy of the text. The unsigned char parameter matters: std::tolower is
    // undefined for negative values, which a plain char can hold for bytes above 127.
    auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    };
    return lower(haystack).find(lower(needle)) != std::string::npos;
}

} // namespace renderPathParts


// Builds what must exist before setup(): list events can arrive earlier, and addPlaneNode() needs
// both the node list and the "Planes" node by then. That node joins the scene graph only in
// setup(). Both billboards are tied to the same anatomy camera, so aiming it moves the two images
// together.
cRenderedSceneView3DRenderPathRenderer::cRenderedSceneView3DRenderPathRenderer(cRenderedSceneView3D* view)
    : cRenderedSceneView3DRenderPath(view)
    , mSceneCamera(new zebGraphics::cPerspectiveCamera())
    , mAnatomyCamera(new zebGraphics::cOrthographicCamera())
    , mPlaneNodes(new zebCore::cArrayList<cPlaneNode*>(0))
{
    mAnatomyBillboard = new zebGraphics::cCameraBillboard(mAnatomyCamera);
    mSurfaceBillboard = new zebGraphics::cCameraBillboard(mAnatomyCamera);
    mPlanesNode = renderPathParts::descriptorNode("Planes");
    mRepaintListener = new zebUI::cComponentRepaintListener(view);
    // The callbacks read planes from the list by index. Removal is therefore followed before it
    // happens, while the index still finds the outgoing plane, and additions afterwards, when the
    // new plane is in place. A replaced element needs both moments.
    setListensToAdded(true);
    setListensToRemoving(true);
    setListensToElementChanging(true);
    setListensToElementChanged(true);
    registerReload(true);
}

cRenderedSceneView3DRenderPathRenderer::~cRenderedSceneView3DRenderPathRenderer()
{
    // The unhooking is done in the destructor's body, while the members are still alive and a
    // callback caused by it still reaches this class's overrides.
    registerReload(false);
    setList(nullptr);
    // The programs are null if no shaders were ever loaded. Otherwise this object listens to their
    // loaded flags and has to leave before it is gone.
    for (zebGraphics::cGLSLShaderProgram* program : {mAnatomyProgram.get(), mSurfaceProgram.get(), mPlaneProgram.get()})
        if (program != nullptr)
            program->getLoaded()->removePropertyChangeListener(this);
    // Cuts the listener's link to the view, so a trigger that still holds the listener can no
    // longer lead to it.
    mRepaintListener->setComponent(nullptr);
}

void cRenderedSceneView3DRenderPathRenderer::registerReload(const bool& on)
{
    // The debug menu's "Reload Shaders" reaches every renderer through the action store.
    zebUI::cApplication* application = zebUI::cApplication::getInstance();
    // Asking for the state already reached does nothing, so registrations and removals stay
    // paired. If the application or its store is absent, the flag is left unchanged and a later
    // call can try again.
    if (application == nullptr || on == mReloadRegistered)
        return;
    zebTypes::tPointer<zebUI::cActionEventProducerStore> store;
    application->getActionEventProducerStore(store);
    if (!store)
        return;
    if (on)
        store->addActionEventListener(zebCore::cString("Reload Shaders"), this, false);
    else
        store->removeActionEventListener(zebCore::cString("Reload Shaders"), this);
    mReloadRegistered = on;
}

bool cRenderedSceneView3DRenderPathRenderer::isSupported()
{
    // The whole list has to hold. Four texture units are needed because the anatomy program
    // samples units 1, 2 and 3, and counting starts at unit 0.
    return zebGraphics::cGLInformation::isExtensionSupported("GL_ARB_fragment_shader") &&
           zebGraphics::cGLInformation::isExtensionSupported("GL_ARB_shader_objects") &&
           zebGraphics::cGLInformation::isExtensionSupported("GL_EXT_framebuffer_object") &&
           zebGraphics::cGLInformation::isExtensionSupported("GL_ARB_texture_rectangle") &&
           zebGraphics::cGLMultitexture::getMaxTextureUnits() >= 4 && zebGraphics::cGLRenderer::isDepthPeelingSupported();
}

// --- texts of the clip test -----------------------------------------------------------------

zebCore::cString cRenderedSceneView3DRenderPathRenderer::clipPlaneUniformDefines()
{
    // The array length comes from the same constant that sizes the buffers in
    // setClipPlaneUniforms() and bounds collectClipPlanes(). The three must stay equal, or an
    // upload could overrun the shader's arrays.
    const std::string n = std::to_string(MAX_CLIP_PLANES);
    return zebCore::cString("uniform mat4 inverseProjectionModelViewMatrix;\r\n"
                            "uniform float width;\r\n"
                            "uniform float height;\r\n"
                            "uniform int clipPlaneCount;\r\n"
                            "uniform vec3 clipPlanePositions[" +
                            n + "];\r\nuniform vec3 clipPlaneNormals[" + n + "];\r\n");
}

// Shader text that turns the fragment's window position and depth back into a world position and
// tests it against the planes. With a width of 800, x = 400 becomes 2 * 400 / 800 - 1 = 0, the
// middle of the clip range. One plane with the fragment behind it is enough to keep the fragment;
// it is discarded only when it lies in front of all of them, so two planes cut out the wedge they
// share. The surrounding shader must supply a variable named depth.
zebCore::cString cRenderedSceneView3DRenderPathRenderer::clipPlaneTest()
{
    return zebCore::cString("if( clipPlaneCount > 0 )\r\n"
                            "{\r\n"
                            "\tvec4 fragCoordWS = gl_FragCoord;\r\n"
                            "\tfragCoordWS.x = 2.0 * fragCoordWS.x / width - 1.0;\r\n"
                            "\tfragCoordWS.y = 2.0 * fragCoordWS.y / height - 1.0;\r\n"
                            "\tfragCoordWS.z = depth * 2.0 - 1.0;\r\n"
                            "\tfragCoordWS.w = 1.0;\r\n"
                            "\tfragCoordWS = inverseProjectionModelViewMatrix * fragCoordWS;\r\n"
                            "\tfragCoordWS.xyz = fragCoordWS.xyz / fragCoordWS.w;\r\n"
                            "\tbool keep = false;\r\n"
                            "\tfor( int i = 0; i < clipPlaneCount && !keep; i++ )\r\n"
                            "\t{\r\n"
                            "\t\tif( !clipPlaneTest( fragCoordWS, clipPlanePositions[i], clipPlaneNormals[i] ) )\r\n"
                            "\t\t\tkeep = true;\r\n"
                            "\t}\r\n"
                            "\tif( !keep ) { discard; }\r\n"
                            "}\r\n");
}

// The helper that clipPlaneTest()'s text calls. It returns true in front of the plane and also
// exactly on it, where the dot product is 0, so a fragment on the plane counts towards being cut
// away.
zebCore::cString cRenderedSceneView3DRenderPathRenderer::clipPlaneFunction()
{
    return zebCore::cString("bool clipPlaneTest( vec4 fragCoordWS, vec3 clipPlanePosition, vec3 clipPlaneNormal )\r\n"
                            "{\r\n"
                            "\tif( dot( fragCoordWS.xyz - clipPlanePosition, clipPlaneNormal ) < 0.0 ) return false;\r\n"
                            "\treturn true;\r\n"
                            "}\r\n");
}

// Vendor texts containing the word, in any mix of cases, get a tolerance fifty times larger than
// the others: 0.0005 against 0.00001.
float cRenderedSceneView3DRenderPathRenderer::peelToleranceFor(const zebCore::cString& vendor)
{
    return renderPathParts::containsIgnoringCase(vendor, "intel") ? 0.0005f : 0.00001f;
}

// Gives the width and height by which the clip test divides window positions. A quarter turn
// either way swaps them: bounds of 1080 by 1920 at NINETY_DEGREES give 1920 by 1080. The rotation
// is compared by identity with the shared instances, so a null rotation swaps nothing. Null bounds
// give 0 by 0.
void cRenderedSceneView3DRenderPathRenderer::clipAreaSize(const zebMath::cRectangle<int>* bounds,
                                                          const zebUI::cNinetyDegreeRotation* rotation, float& width,
                                                          float& height)
{
    width = bounds != nullptr ? static_cast<float>(bounds->getSize()->x) : 0.0f;
    height = bounds != nullptr ? static_cast<float>(bounds->getSize()->y) : 0.0f;
    if (rotation == zebUI::cNinetyDegreeRotation::NINETY_DEGREES.get() ||
        rotation == zebUI::cNinetyDegreeRotation::TWO_SEVENTY_DEGREES.get())
        std::swap(width, height);
}

// --- set-up ------------------------------------------------------------------------------------

bool cRenderedSceneView3DRenderPathRenderer::setup()
{
    cRenderedSceneView3DRenderPath::setup();
    mGLRenderer = new zebGraphics::cGLRenderer();
    mGLRenderer->setContext3D(getContext());
    mGLRenderer->getDepthPeelingEnabled()->set(true);
    mGLRenderer->getDepthPeelLayerCount()->set(5);
    mGLRenderer->setCompositeRotation(getRotation());
    mGLRenderer->setClearColor(new zebMath::cColor4<float>(0, 0, 0, 1));

    // These texts have to be registered before loadShaders(), because loadShader() replaces the
    // tags as it reads each source. Registered later, they would take effect only at the next
    // reload.
    if (cFeatures::isOn(cFeatureType::TABLE_GESTURES)) {
        mGLRenderer->setShaderReplacement(zebCore::cString("ClippingPlane_UniformDefines"), clipPlaneUniformDefines());
        mGLRenderer->setShaderReplacement(zebCore::cString("ClippingPlane_ClipTest"), clipPlaneTest());
        mGLRenderer->addShaderFunction(clipPlaneFunction());
    }
    if (!loadShaders())
        return false;

    mGLRenderer->getDepthPeelTolerance()->set(peelToleranceFor(zebGraphics::cGLInformation::getVendor()));

    mSceneGraph = new zebGraphics::cSceneGraph();
    zebGraphics::cSceneNode* root = renderPathParts::descriptorNode("Root");
    mSceneGraph->setRoot(root);
    mGLRenderer->setSceneGraph(mSceneGraph);
    mGLRenderer->setCamera(mSceneCamera);

    // Starting distances only: render() overwrites them whenever the frame's parameters carry a
    // near or far plane.
    mAnatomyCamera->getNearDistance()->set(1500);
    mAnatomyCamera->getFarDistance()->set(3500);
    mAnatomyCamera->setName(new zebCore::cString("Anatomy Camera"));
    zebGraphics::cSceneNode* anatomyCamera = root->addChild(mAnatomyCamera);
    // Each billboard hangs below its own program, so that switching mSurfaceProgram off in
    // render() takes out the skin image and leaves the anatomy image alone.
    anatomyCamera->addChild(mSurfaceProgram)->addChild(mSurfaceBillboard);
    anatomyCamera->addChild(mAnatomyProgram)->addChild(mAnatomyBillboard);
    root->getChildren()->add(mPlanesNode);

    // Planes listed before set-up get fresh nodes that carry the plane program.
    if (cPlaneManager* manager = renderPathParts::storeValue<cPlaneManager>(cObservedObjectType::PLANE_MANAGER))
        for (int i = 0; i < manager->getPlanes()->size(); ++i) {
            removePlaneNode(manager->getPlanes()->get(i));
            addPlaneNode(manager->getPlanes()->get(i));
        }

    // The placed additional models, drawn with the anatomy by the scene camera.
    if (cFeatures::isOn(cFeatureType::MODELS))
        if (cModelManager* models = renderPathParts::storeValue<cModelManager>(cObservedObjectType::MODEL_MANAGER))
            if (models->getSceneGraph() != nullptr && models->getSceneGraph()->getRoot() != nullptr)
                root->getChildren()->add(models->getSceneGraph()->getRoot());

    // Built only if rotation models were set before this point; setRotationModels() can later
    // exchange the contents but does not create the group.
    if (getRotationModels() != nullptr) {
        cToolManager* tools = renderPathParts::storeValue<cToolManager>(cObservedObjectType::TOOL_MANAGER);
        zebCore::cBoolean* turning = tools != nullptr && tools->getRotateTool() != nullptr
                                         ? tools->getRotateTool()->getRotationRange()->getValueIsAdjusting()
                                         : nullptr;
        // Ties the scene to the rotate tool's adjusting flag. While the user is turning, the flag
        // is true: the models are enabled and the anatomy camera, which carries the billboards, is
        // disabled through the negation. On release the two change places, and the repaint trigger
        // makes both changes visible. Without a rotate tool neither is switched.
        if (turning != nullptr) {
            mRepaintListener->addRepaintTrigger(turning);
            mAnatomyCamera->setEnabled(zebUtilities::cBooleanOperators::createNegation(turning));
        }
        // The light takes the scene camera's component transform, so the models are lit from where
        // the viewer stands.
        auto* light = new zebGraphics::cPointLight();
        light->setComponentTransform(mSceneCamera->getComponentTransform());
        mGLRenderer->getLights()->add(light);
        mRotationModelsNode = renderPathParts::descriptorNode(nullptr);
        if (turning != nullptr)
            mRotationModelsNode->getElement()->setEnabled(turning);
        mRotationLightingNode = mRotationModelsNode->addChild(new zebGraphics::cLightingRendererControl(true));
        addModels(mRotationLightingNode, getRotationModels());
        root->getChildren()->add(mRotationModelsNode);
    }
    if (getSkinModels() != nullptr) {
        auto* light = new zebGraphics::cPointLight();
        light->setComponentTransform(mSceneCamera->getComponentTransform());
        mGLRenderer->getLights()->add(light);
        mSkinModelsNode = renderPathParts::descriptorNode(nullptr);
        zebGraphics::cSceneNode* lighting = mSkinModelsNode->addChild(new zebGraphics::cLightingRendererControl(true));
        mSkinMaterial = new zebGraphics::cMaterial(false);
        cUIManager* manager = renderPathParts::storeValue<cUIManager>(cObservedObjectType::UI_MANAGER);
        cDissectionArea* area = manager != nullptr ? manager->getDissectionArea() : nullptr;
        // The slider holds opacity while the material wants transparency, so the value is
        // subtracted from 1: an opacity of 0.25 gives a transparency of 0.75. Without a dissection
        // area or its opacity model, the material keeps the transparency it was created with.
        if (area != nullptr && area->getSkinOpacityModel() != nullptr)
            mSkinMaterial->setTransparency(new zebUtilities::cNumberOperator<float>(
                new zebCore::cNumber<float>(1.0f), area->getSkinOpacityModel()->getValue(),
                zebUtilities::cNumberOperationType::SUBTRACT_OPERATION.get()));
        mSkinMaterialNode = lighting->addChild(mSkinMaterial);
        addModels(mSkinMaterialNode, getSkinModels());
        root->getChildren()->add(mSkinModelsNode);
    }
    return true;
}

// --- frames --------------------------------------------------------------------------------------

void cRenderedSceneView3DRenderPathRenderer::render(zebImaging::cRenderParameters* parameters)
{
    // The first frame builds the scene. The GL context has to be set by then, as setup() hands it
    // to the renderer and asks the driver for its vendor.
    if (!mGLRenderer)
        setup();
    if (!mGLRenderer)
        return;
    auto* view = dynamic_cast<cRenderedSceneView3D*>(getRenderedSceneView());
    zebImaging::cImage<unsigned char>* color = view != nullptr ? view->getColorImage() : nullptr;
    const zebMath::cDimension2<int>* size = color != nullptr ? color->getDimensions() : nullptr;
    // Before the first angle is loaded there is nothing to place: the frame is cleared and
    // skipped rather than drawn from missing parameters.
    if (parameters == nullptr || parameters->getTarget() == nullptr || parameters->getUp() == nullptr ||
        parameters->getEye() == nullptr || size == nullptr || size->y == 0) {
        zebGraphics::cGLPixelDrawing::clear(zebMath::cColor4<float>(0, 0, 0, 1));
        return;
    }
    checkGLError(zebCore::cString());
    // The planes stand where the body's voxels are, however the scene places its volume.
    placePlanes(view->getPlaneToWorldMatrix(parameters));

    zebTypes::tPointer<zebMath::cTransform<float>> placement(view->createImageTransform());
    // The zero-height test above protects this division. A 1920 by 1080 image gives about 1.78.
    const float aspect = static_cast<float>(size->x) / static_cast<float>(size->y);
    for (zebGraphics::cCamera* camera :
         {static_cast<zebGraphics::cCamera*>(mSceneCamera.get()), static_cast<zebGraphics::cCamera*>(mAnatomyCamera.get())}) {
        // Both cameras get the same eye, target, up, depth range and aspect, so the geometry and
        // the images' depths refer to the same view. A parameter set without near or far planes
        // leaves the previous distances in force.
        camera->setLookAt(parameters->getEye(), parameters->getTarget(), parameters->getUp());
        if (parameters->getNearPlane() != nullptr)
            camera->getNearDistance()->set(parameters->getNearPlane()->get());
        if (parameters->getFarPlane() != nullptr)
            camera->getFarDistance()->set(parameters->getFarPlane()->get());
        camera->getAspectRatio()->set(aspect);
    }
    // Degrees to radians, the factor being pi / 180: 45 becomes about 0.785. Only the perspective
    // camera has a field of view.
    if (parameters->getFieldOfView() != nullptr)
        mSceneCamera->getFieldOfView()->set(parameters->getFieldOfView()->get() * 0.017453292f);
    mSceneCamera->setPostProjectionTransform(placement);
    // The framework's cameras multiply their projection onto the one before them, and the
    // anatomy camera draws inside the scene camera's: its post-projection undoes the scene
    // camera's projection and places the billboards as the scene camera places the scene.
    zebTypes::tPointer<zebMath::cTransform<float>> scene(mSceneCamera->getProjectionTransform());
    // A copy is inverted, so the scene camera's own transform stays intact. It is taken after the
    // field of view, aspect and post-projection are set, since an inverse of last frame's
    // projection would shift the billboards against the scene whenever the view changes.
    zebMath::Matrix4<float> undo = scene->getMatrix();
    undo.invert();
    mAnatomyCamera->setPostProjectionTransform(new zebMath::cTransform<float>(undo * placement->getMatrix()));

    // A skin of no opacity adds nothing to any layer: its billboard is left out of the passes.
    const bool skin = renderPathParts::booleanOption(cOptionType::SURFACE_OPACITY_OVERRIDE_ENABLED) ||
                      view->getSurfaceOpacity()->get() > 0;
    if (mSurfaceProgram && mSurfaceProgram->getEnabled()->get() != skin)
        mSurfaceProgram->getEnabled()->set(skin);
    mGLRenderer->render();

    // Drawn after the scene so that they lie over it. Each overlay sets the pixel projection for
    // itself, because any of the others may be switched off and cannot be relied on to have set
    // it.
    if (renderPathParts::booleanOption(cOptionType::IDENTIFICATION_TEXT_ENABLED)) {
        setPixelProjection();
        drawTextRegions();
    }
    if (renderPathParts::booleanOption(cOptionType::LESSON_DEVELOPMENT_ENABLED)) {
        setPixelProjection();
        drawLessonDevelopmentMarker();
    }
    if (view->getOverlayController() != nullptr) {
        setPixelProjection();
        view->drawOverlayControls();
    }
    checkGLError(zebCore::cString());
}

bool cRenderedSceneView3DRenderPathRenderer::setRotation(const zebUI::cNinetyDegreeRotation* rotation)
{
    if (!cRenderedSceneView3DRenderPath::setRotation(rotation))
        return false;
    // Before setup() there is no renderer to tell; the base class has stored the rotation and
    // setup() reads it from there.
    if (mGLRenderer)
        mGLRenderer->setCompositeRotation(rotation);
    return true;
}

// --- textures ------------------------------------------------------------------------------------

template <class T>
bool cRenderedSceneView3DRenderPathRenderer::placeTexture(zebGraphics::cCameraBillboard* billboard, const int& index,
                                                          zebImaging::cImage<T>* image,
                                                          const zebGraphics::cTextureUnit* unit, const bool& depth)
{
    // Puts an image into one texture slot of a billboard, keeping the present texture when the
    // slot already shows that same image. A slot beyond the end is appended, not placed at its
    // index, so slots must first be filled in ascending order: with an empty list, index 2 would
    // land in slot 0. The unit passed in has to match the sampler number set in propertyChange()
    // or setSurfaceUniforms().
    zebCore::cList<zebGraphics::cTexture*>* textures = billboard->getTextures();
    if (textures->size() > index && textures->get(index)->getImage() == image)
        return true;
    auto* texture = new zebGraphics::cTypedTexture<T>(image);
    if (depth)
        texture->getDepthTexture()->set(true);
    if (textures->size() > index)
        textures->set(index, texture);
    else
        textures->add(texture);
    texture->getMultitextureParams()->setTextureUnit(unit);
    return true;
}

bool cRenderedSceneView3DRenderPathRenderer::setColorImage(zebImaging::cImage<unsigned char>* image)
{
    zebCore::cList<zebGraphics::cTexture*>* textures = mAnatomyBillboard->getTextures();
    // Repeats placeTexture()'s test so that an unchanged image also leaves the camera's dimensions
    // untouched.
    if (textures->size() > 0 && textures->get(0)->getImage() == image)
        return true;
    // The anatomy camera takes its size from the color image alone; the highlight and depth
    // setters do not change it.
    if (image != nullptr && image->getDimensions() != nullptr)
        mAnatomyCamera->setDimensions(image->getDimensions());
    return placeTexture(mAnatomyBillboard.get(), 0, image, zebGraphics::cTextureUnit::TEXTURE_UNIT_1.get(), false);
}

bool cRenderedSceneView3DRenderPathRenderer::setHighlightImage(zebImaging::cImage<unsigned char>* image)
{
    return placeTexture(mAnatomyBillboard.get(), 1, image, zebGraphics::cTextureUnit::TEXTURE_UNIT_2.get(), false);
}

bool cRenderedSceneView3DRenderPathRenderer::setDepthImage(zebImaging::cImage<float>* image)
{
    return placeTexture(mAnatomyBillboard.get(), 2, image, zebGraphics::cTextureUnit::TEXTURE_UNIT_3.get(), true);
}

bool cRenderedSceneView3DRenderPathRenderer::setSurfaceImage(zebImaging::cImage<unsigned char>* image)
{
    return placeTexture(mSurfaceBillboard.get(), 0, image, zebGraphics::cTextureUnit::TEXTURE_UNIT_1.get(), false);
}

bool cRenderedSceneView3DRenderPathRenderer::setSurfaceDepthImage(zebImaging::cImage<float>* image)
{
    return placeTexture(mSurfaceBillboard.get(), 1, image, zebGraphics::cTextureUnit::TEXTURE_UNIT_2.get(), true);
}

// --- models --------------------------------------------------------------------------------------

void cRenderedSceneView3DRenderPathRenderer::addModels(zebGraphics::cSceneNode* parent, tModels* models)
{
    // Hangs each model's scene root below the parent, with the model's own material in between if
    // it has one. A null model yields a null graph and is skipped here, which is what makes the
    // getMaterial() call further down valid.
    if (parent == nullptr || models == nullptr)
        return;
    for (auto it = models->iterator(); it != models->end(); it.next()) {
        zebGraphics::cModel* model = it.current();
        zebGraphics::cSceneGraph* graph = model != nullptr ? model->getModelSceneGraph() : nullptr;
        if (graph == nullptr || graph->getRoot() == nullptr)
            continue;
        if (zebGraphics::cMaterial* material = model->getMaterial())
            parent->addChild(material)->getChildren()->add(graph->getRoot());
        else
            parent->getChildren()->add(graph->getRoot());
    }
}

bool cRenderedSceneView3DRenderPathRenderer::setRotationModels(tModels* models)
{
    if (!cRenderedSceneView3DRenderPath::setRotationModels(models))
        return false;
    // Only the models below the lighting node are exchanged. The node itself, its lighting control
    // and the link to the rotate tool stay as setup() made them. Before setup() the node is null
    // and the stored models are picked up there.
    if (mRotationLightingNode) {
        mRotationLightingNode->getChildren()->clear();
        addModels(mRotationLightingNode, getRotationModels());
    }
    return true;
}

bool cRenderedSceneView3DRenderPathRenderer::setSkinModels(tModels* models)
{
    if (!cRenderedSceneView3DRenderPath::setSkinModels(models))
        return false;
    // Clears below the material node, so the new models come under the same opacity-driven
    // material as the old ones.
    if (mSkinMaterialNode) {
        mSkinMaterialNode->getChildren()->clear();
        addModels(mSkinMaterialNode, getSkinModels());
    }
    return true;
}

// --- plane nodes ---------------------------------------------------------------------------------

cPlaneNode* cRenderedSceneView3DRenderPathRenderer::findPlaneNode(const cPlane* plane) const
{
    for (int i = 0; i < mPlaneNodes->size(); ++i)
        if (mPlaneNodes->get(i)->getPlane() == plane)
            return mPlaneNodes->get(i);
    return nullptr;
}

// Starts or stops repaints on the update flag of the plane image's data. A plane with no image or
// no data buffer is passed over in both directions. The plane itself must not be null, which both
// callers check first.
void cRenderedSceneView3DRenderPathRenderer::watchPlaneImage(cPlane* plane, const bool& on)
{
    zebImaging::cImage<unsigned char>* image = plane->getPlaneImage();
    if (image == nullptr || image->getDataBuffer() == nullptr)
        return;
    if (on)
        mRepaintListener->addBooleanRepaintTrigger(image->getDataBuffer()->getUpdateFlag(), false);
    else
        mRepaintListener->removeRepaintTrigger(image->getDataBuffer()->getUpdateFlag());
}

void cRenderedSceneView3DRenderPathRenderer::placePlanes(const zebMath::Matrix4<float>& planeToWorld)
{
    // Kept as well as handed out: nodes added between frames start with it, and
    // collectClipPlanes() uses it to bring the planes into the world.
    mPlaneToWorld = planeToWorld;
    for (int i = 0; i < mPlaneNodes->size(); ++i)
        mPlaneNodes->get(i)->setPlacement(mPlaneToWorld);
}

void cRenderedSceneView3DRenderPathRenderer::addPlaneNode(cPlane* plane)
{
    if (plane == nullptr)
        return;
    cPlaneNode* node = findPlaneNode(plane);
    if (node == nullptr) {
        node = new cPlaneNode(plane);
        node->setPlacement(mPlaneToWorld);
        mPlaneNodes->add(node);
    }
    // Null until the shaders are first loaded. Nodes made before then lack the program, which is
    // why setup() removes and adds them again.
    if (mPlaneProgram)
        node->getAnatomyTransformNode()->setElement(mPlaneProgram);
    mPlanesNode->getChildren()->add(node->getRootNode());
    watchPlaneImage(plane, true);
}

void cRenderedSceneView3DRenderPathRenderer::removePlaneNode(cPlane* plane)
{
    if (plane == nullptr)
        return;
    if (cPlaneNode* node = findPlaneNode(plane)) {
        // Holds the node to the end of the block, since the list may be giving up the last
        // reference to it. The plain transform takes the place of the shared plane program, so a
        // discarded node no longer carries it.
        zebTypes::tPointer<cPlaneNode> keep(node);
        node->getAnatomyTransformNode()->setElement(new zebGraphics::cTransformGraphicsObject());
        mPlanesNode->getChildren()->remove(node->getRootNode());
        mPlaneNodes->remove(node);
    }
    watchPlaneImage(plane, false);
}

void cRenderedSceneView3DRenderPathRenderer::listAdded(zebCore::cListEvent<cPlane*>* event)
{
    zebCore::cList<cPlane*>* planes = getList();
    // The event's range includes both ends: from 2 to 4 means three planes.
    for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i)
        addPlaneNode(planes->get(i));
}

void cRenderedSceneView3DRenderPathRenderer::listRemoving(zebCore::cListEvent<cPlane*>* event)
{
    zebCore::cList<cPlane*>* planes = getList();
    for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i)
        removePlaneNode(planes->get(i));
}

void cRenderedSceneView3DRenderPathRenderer::listElementChanging(zebCore::cListEvent<cPlane*>* event)
{
    // The outgoing plane is still at its index now, so its node can be found and dropped.
    // listElementChanged() then finds the new plane at the same index and adds a node for it.
    listRemoving(event);
}

void cRenderedSceneView3DRenderPathRenderer::listElementChanged(zebCore::cListEvent<cPlane*>* event)
{
    listAdded(event);
}

// --- shaders and uniforms --------------------------------------------------------------------------

zebGraphics::cGLSLFragmentShader* cRenderedSceneView3DRenderPathRenderer::loadShader(const zebCore::cString& name)
{
    // An empty text is reported as null, which loadShaders() counts as a failure. Without a
    // renderer the tags stay in the text unreplaced; setup() loads the shaders again once it has
    // one.
    const zebCore::cString source = zebUtilities::cResourceLoader::loadText(name);
    if (source.isEmpty())
        return nullptr;
    const zebCore::cString text = mGLRenderer ? mGLRenderer->replaceShaderTags(source) : source;
    return new zebGraphics::cGLSLFragmentShader(text);
}

bool cRenderedSceneView3DRenderPathRenderer::loadShaders()
{
    zebCore::cPoolScope pool;
    // Points at the member itself, so the loop can create the program in place on the first load
    // and find the same one on a reload.
    struct sProgram
    {
        zebTypes::tPointer<zebGraphics::cGLSLShaderProgram>* member;
        const char* name;
        const char* resource;
    };
    const sProgram programs[3] = {{&mAnatomyProgram, "Anatomy Shader", "Anatomy.shader"},
                                  {&mSurfaceProgram, "Surface Shader", "Surface.shader"},
                                  {&mPlaneProgram, "Plane Shader", "Plane.shader"}};
    bool all = true;
    for (const sProgram& p : programs) {
        // The program object and its listener are made once. A reload only exchanges the fragment
        // shader, so scene nodes holding the program stay valid and propertyChange() is not
        // registered twice.
        if (!*p.member) {
            *p.member = new zebGraphics::cGLSLShaderProgram();
            (*p.member)->setName(new zebCore::cString(p.name));
            (*p.member)->getLoaded()->addPropertyChangeListener(this);
        }
        // A shader that cannot be read leaves its program with the fragment shader it already had,
        // and the remaining ones are still loaded. The result is true only if all three were
        // found.
        zebTypes::tPointer<zebGraphics::cGLSLFragmentShader> shader(loadShader(zebCore::cString(p.resource)));
        if (shader)
            (*p.member)->setFragmentShader(shader.get());
        else
            all = false;
    }
    return all;
}

int cRenderedSceneView3DRenderPathRenderer::collectClipPlanes(float* positions, float* normals) const
{
    // The first five clipping nodes in list order, wherever they stand in the list. The clip
    // test works in the world: positions go through the planes' placement, normals through
    // its inverse transpose.
    zebMath::Matrix4<float> toPlanes(mPlaneToWorld);
    toPlanes.invert();
    int count = 0;
    const int nodes = mPlaneNodes->size();
    for (int j = 0; j < nodes && count < MAX_CLIP_PLANES; ++j) {
        const cPlane* plane = mPlaneNodes->get(j)->getPlane();
        if (!plane->getClip()->get())
            continue;
        const zebMath::Matrix4<float> m = mPlaneToWorld * plane->getBoundedPlane()->getTransform()->getMatrix();
        const zebMath::Matrix4<float>& own = plane->getBoundedPlane()->getTransform()->getMatrix();
        float normal[3];
        float length = 0.0f;
        for (int k = 0; k < 3; ++k) {
            // The plane's local z axis, column 2 of its matrix, times the transposed inverse of
            // the placement. This keeps the normal perpendicular when the placement scales
            // unevenly: with x doubled, (1, 1, 0) becomes (0.5, 1, 0), which is at right angles to
            // the stretched in-plane direction (2, -1, 0). Multiplying by the placement itself
            // would give (2, 1, 0), which is not.
            normal[k] = toPlanes(0, k) * own(0, 2) + toPlanes(1, k) * own(1, 2) + toPlanes(2, k) * own(2, 2);
            length += normal[k] * normal[k];
        }
        length = std::sqrt(length);
        const bool sagittal = plane->getType() == zebImaging::cVolumeBrowserType::SAGITTAL.get();
        const bool invert = plane->getClipInvert()->get();
        // Sagittal planes have the opposite default side. Without inversion they get -1 and the
        // other types +1; with inversion the signs change places.
        const float sign = (sagittal ? !invert : invert) ? -1.0f : 1.0f;
        for (int k = 0; k < 3; ++k) {
            // Three floats per plane, packed without gaps for planes that do not clip: the second
            // clipping plane fills entries 3 to 5. Column 3 of the matrix is the plane's origin in
            // the world. A normal of zero length is stored as zeros rather than divided by 0.
            positions[3 * count + k] = m(k, 3);
            normals[3 * count + k] = length > 0.0f ? sign * normal[k] / length : 0.0f;
        }
        ++count;
    }
    return count;
}

void cRenderedSceneView3DRenderPathRenderer::setClipPlaneUniforms()
{
    float positions[3 * MAX_CLIP_PLANES] = {};
    float normals[3 * MAX_CLIP_PLANES] = {};
    const int count = collectClipPlanes(positions, normals);
    // With a count of 0 the shader skips the whole test, so the matrix, size and plane arrays need
    // not be sent. The count itself must be, or the value from an earlier frame would go on
    // clipping.
    if (count == 0) {
        mGLRenderer->setUniform(zebCore::cString("clipPlaneCount"), 0);
        return;
    }
    zebTypes::tPointer<zebMath::cTransform<float>> projection(mSceneCamera->getProjectionTransform());
    zebTypes::tPointer<zebMath::cTransform<float>> camera(mSceneCamera->getCameraTransform());
    // World to clip space is camera first, then projection; its inverse takes the shader's rebuilt
    // clip position back to the world, where collectClipPlanes() gives the planes. The cameras
    // must already be set for this frame.
    zebMath::Matrix4<float> inverse = projection->getMatrix() * camera->getMatrix();
    inverse.invert();
    zebTypes::tPointer<zebMath::cMatrix4<float>> matrix(new zebMath::cMatrix4<float>(inverse));
    mGLRenderer->setUniformMatrix4(zebCore::cString("inverseProjectionModelViewMatrix"), matrix.get());
    cRenderedSceneView* view = getRenderedSceneView();
    float width = 0.0f;
    float height = 0.0f;
    clipAreaSize(view != nullptr ? view->getViewBounds() : nullptr, view != nullptr ? view->getRotation() : nullptr, width,
                 height);
    mGLRenderer->setUniform(zebCore::cString("width"), width);
    mGLRenderer->setUniform(zebCore::cString("height"), height);
    mGLRenderer->setUniform(zebCore::cString("clipPlaneCount"), count);
    mGLRenderer->setUniformArray(zebCore::cString("clipPlanePositions"), 3, count, positions);
    mGLRenderer->setUniformArray(zebCore::cString("clipPlaneNormals"), 3, count, normals);
}

void cRenderedSceneView3DRenderPathRenderer::setSurfaceUniforms()
{
    // The sampler numbers 1 and 2 match the units given in setSurfaceImage() and
    // setSurfaceDepthImage(). The opacity override wins over the view's slider, and without a view
    // the skin is fully transparent.
    mGLRenderer->setRendererUniforms();
    mSurfaceProgram->setUniform1i(zebCore::cString("surfaceTexture"), 1);
    mSurfaceProgram->setUniform1i(zebCore::cString("surfaceDepthTexture"), 2);
    cRenderedSceneView* view = getRenderedSceneView();
    const float opacity = renderPathParts::booleanOption(cOptionType::SURFACE_OPACITY_OVERRIDE_ENABLED)
                              ? 1.0f
                              : (view != nullptr ? view->getSurfaceOpacity()->get() : 0.0f);
    mSurfaceProgram->setUniform1f(zebCore::cString("surfaceOpacity"), opacity);
    if (cFeatures::isOn(cFeatureType::TABLE_GESTURES))
        setClipPlaneUniforms();
}

// Sets a program's uniforms when its loaded flag turns true and does nothing when it falls. The
// source of the event tells which of the three programs it was.
void cRenderedSceneView3DRenderPathRenderer::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    if (!mGLRenderer)
        return;
    const zebCore::cEventProducer* source = event->getSource();
    auto risen = [&](const zebTypes::tPointer<zebGraphics::cGLSLShaderProgram>& program) {
        return program && source == static_cast<zebCore::cEventProducer*>(program->getLoaded());
    };
    if (risen(mAnatomyProgram)) {
        if (!mAnatomyProgram->getLoaded()->get())
            return;
        mGLRenderer->setRendererUniforms();
        // Samplers 1, 2 and 3 pair with the units that setColorImage(), setHighlightImage() and
        // setDepthImage() assign; changing one side alone would make the shader read the wrong
        // image.
        mGLRenderer->setUniform(zebCore::cString("anatomyTexture"), 1);
        mGLRenderer->setUniform(zebCore::cString("highlightTexture"), 2);
        mGLRenderer->setUniform(zebCore::cString("depthTexture"), 3);
    } else if (risen(mSurfaceProgram)) {
        if (mSurfaceProgram->getLoaded()->get())
            setSurfaceUniforms();
    } else if (risen(mPlaneProgram)) {
        if (!mPlaneProgram->getLoaded()->get())
            return;
        mGLRenderer->setRendererUniforms();
        mPlaneProgram->setUniform1i(zebCore::cString("colorTexture"), 1);
    }
}

void cRenderedSceneView3DRenderPathRenderer::actionPerformed(const zebUI::cActionEvent* event)
{
    // Reloads only on an exact match of the command, the same text registerReload() registers
    // under. The result is not needed here: a program whose source is missing keeps its previous
    // shader.
    if (event != nullptr && event->getActionCommand() != nullptr &&
        event->getActionCommand()->equals(zebCore::cString("Reload Shaders")))
        loadShaders();
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cRenderedSceneView3DRenderPathRenderer, ZEB_NO_FACTORY, Pelorin::cRenderedSceneView3DRenderPath)
