/*
 * Renders a scene graph with OpenGL through a mirror tree of GL nodes, which pair scene nodes with
 * drawers for their elements. Mirror, GL camera and GL lights are built in the first frame that
 * has a scene graph and then follow change events; dropping the mirror makes the next frame build
 * the three again. A frame clears, starts camera and lights, then walks the mirror, handing render
 * information from parent to child. Drawing needs the context's GL to be current. Texture units
 * are lent from a free list and come back to it.
 */
#include "Graphics/Rendering/cGLRenderer.h"

#include <GL/glew.h>

#include <algorithm>
#include <typeinfo>

#include "Core/Collections/cCollectionEventType.h"
#include "Graphics/Cameras/cCamera.h"
#include "Graphics/Cameras/cGLCamera.h"
#include "Graphics/Lights/cGLLight.h"
#include "Graphics/Lights/cLight.h"
#include "Graphics/Rendering/cGLExtension.h"
#include "Graphics/Shaders/cGLSLShaderProgram.h"
#include "Graphics/Shaders/cGLShaderProgram.h"
#include "Graphics/Textures/cTextureUnit.h"
#include "Graphics/View3D/cOnscreenContext3D.h"

namespace zebGraphics {

// Stands for the renderer in its context's releaser, which retains what it holds.
class cGLRenderer::cPeelReleasable : public zebCore::cReleasable
{
public:
    // The renderer is held by plain pointer, so being registered with a releaser doesn't keep it
    // alive.
    explicit cPeelReleasable(cGLRenderer* renderer)
        : mRenderer(renderer)
    {
    }
    void releaseResources() override
    {
        // The releaser can outlast the renderer and still call this; the null left by the
        // destructor turns such a call into nothing.
        if (mRenderer != nullptr)
            mRenderer->releaseResources();
    }

    // Cleared by the renderer as it goes.
    cGLRenderer* mRenderer;
};

// The settings are created here as objects and later read without a null check. That holds because
// replaceSetting turns null away.
cGLRenderer::cGLRenderer()
    : mClearEnabled(new zebCore::cBoolean(true))
    , mClearColor(new zebMath::cColor4<float>(0.0f, 0.0f, 0.0f, 0.0f))
    , mClearDepth(new zebCore::cNumber<float>(1.0f))
    , mDepthTestEnabled(new zebCore::cBoolean(true))
    , mFreeTextureUnits(new zebCore::cArrayList<const cTextureUnit*>(0))
    , mDepthPeelingEnabled(new zebCore::cBoolean(false))
    , mDepthPeelLayerCount(new zebCore::cNumber<int>(4))
    , mDepthPeelTolerance(new zebCore::cNumber<float>(0.00001f))
    , mDepthPeelLayerDisplayEnabled(new zebCore::cBoolean(false))
    , mDepthPeelShaderLoaded(new zebCore::cBoolean(false))
    , mCompositeRotation(zebUI::cNinetyDegreeRotation::ZERO_DEGREES.get())
{
    // The three shader pieces belong together: the depth test reads the uniforms declared in the
    // first and the depth variable declared in the second. Renaming a variable in one means
    // renaming it in the others.
    setShaderReplacement("DepthPeel_UniformDefines",
                         "uniform sampler2DRect DT;\r\nuniform int depthPeelTextureValid;\r\nuniform float "
                         "depthPeelTolerance;\r\n");
    setShaderReplacement("DepthPeel_CurrentDepthVariable", "float depth = gl_FragCoord.z;\r\n");
    // With a previous depth of 0.5 and the default tolerance of 0.00001, fragments up to about
    // 0.50001 are discarded, so a layer keeps what lies behind the one before. The tolerance stops
    // rounding from letting the same surface through twice. Rectangle textures are addressed in
    // pixels, which is why gl_FragCoord serves as the coordinate unscaled.
    setShaderReplacement("DepthPeel_DepthTest",
                         "if( depthPeelTextureValid == 1 ) \r\n{\r\n\t// Lookup the previous layer's depth value at "
                         "this fragment position\r\n\tfloat previousDepth = texture2DRect( DT, gl_FragCoord.st "
                         ").x;\r\n\t\r\n\t// If it is greater than or equal the current fragment's depth then discard "
                         "it.\r\n\tif( depth <= (previousDepth + depthPeelTolerance) ) { discard; } \r\n}\r\n");
    // Among these are the events whose handlers below keep the mirror in step with camera, lights
    // and scene graph.
    setCameraChangedEnabled(true);
    setLightAddedEnabled(true);
    setLightAddingEnabled(true);
    setLightRemovedEnabled(true);
    setLightRemovingEnabled(true);
    setLightChangedEnabled(true);
    setLightChangingEnabled(true);
    setSceneGraphChangedEnabled(true);
    setSceneGraphChangingEnabled(true);
    setRenderer(this);
}

// Cuts the ties that lead back to this object before it goes: the releaser's entry, the back
// pointer in the releasable, and the listener registrations on the scene graph and on the peel
// program's loaded flag. The mirror, lights and camera are then dropped explicitly, while the
// other members still exist.
cGLRenderer::~cGLRenderer()
{
    unregisterFromReleaser();
    if (mPeelReleasable)
        mPeelReleasable->mRenderer = nullptr;
    setRenderer(nullptr);
    follow(getSceneGraph(), false);
    if (mPeelProgram)
        mPeelProgram->getLoaded()->removePropertyChangeListener(this);
    mGLSceneGraph = nullptr;
    mGLLights = nullptr;
    mGLCamera = nullptr;
}

bool cGLRenderer::isContextSupported(const cContext3D* context) const
{
    // A null context or one of another class gives a null cast and is refused. Context types are
    // compared by address.
    const auto* onscreen = dynamic_cast<const cOnscreenContext3D*>(context);
    return onscreen != nullptr && onscreen->getType() == cOnscreenContext3DType::OPEN_GL.get();
}

// --- settings ---------------------------------------------------------------------------

namespace {

// Swaps the setting object itself, not its value, so later changes to the old object no longer
// reach the renderer. Null returns false and leaves the old setting in place.
template <class T, class V>
bool replaceSetting(zebTypes::tPointer<T>& member, V* value)
{
    if (value == nullptr)
        return false;
    member = value;
    return true;
}

} // namespace

bool cGLRenderer::setClearEnabled(zebCore::cBoolean* enabled) { return replaceSetting(mClearEnabled, enabled); }
bool cGLRenderer::setClearColor(zebMath::cColor4<float>* color) { return replaceSetting(mClearColor, color); }
bool cGLRenderer::setClearDepth(zebCore::cNumber<float>* depth) { return replaceSetting(mClearDepth, depth); }
bool cGLRenderer::setDepthTestEnabled(zebCore::cBoolean* enabled) { return replaceSetting(mDepthTestEnabled, enabled); }
bool cGLRenderer::setDepthPeelingEnabled(zebCore::cBoolean* enabled)
{
    return replaceSetting(mDepthPeelingEnabled, enabled);
}
bool cGLRenderer::setDepthPeelLayerCount(zebCore::cNumber<int>* count) { return replaceSetting(mDepthPeelLayerCount, count); }
bool cGLRenderer::setDepthPeelTolerance(zebCore::cNumber<float>* tolerance)
{
    return replaceSetting(mDepthPeelTolerance, tolerance);
}
bool cGLRenderer::setDepthPeelLayerDisplayEnabled(zebCore::cBoolean* enabled)
{
    return replaceSetting(mDepthPeelLayerDisplayEnabled, enabled);
}
bool cGLRenderer::setCompositeRotation(const zebUI::cNinetyDegreeRotation* rotation)
{
    return replaceSetting(mCompositeRotation, rotation);
}

// If the rotation swaps the axes, bounds of 800 by 600 give a viewport 600 wide and 800 high.
// Without a context or bounds the result is 0, which makes render skip the frame.
int cGLRenderer::getViewportWidth() const
{
    const cContext3D* context = getContext3D();
    const zebMath::cRectangle<int>* bounds = context != nullptr ? context->getBounds() : nullptr;
    if (bounds == nullptr)
        return 0;
    return zebUI::cNinetyDegreeRotation::swapsAxes(mCompositeRotation.get()) ? bounds->getSize()->y : bounds->getSize()->x;
}

// Has to pick the side getViewportWidth doesn't, under the same rotation test.
int cGLRenderer::getViewportHeight() const
{
    const cContext3D* context = getContext3D();
    const zebMath::cRectangle<int>* bounds = context != nullptr ? context->getBounds() : nullptr;
    if (bounds == nullptr)
        return 0;
    return zebUI::cNinetyDegreeRotation::swapsAxes(mCompositeRotation.get()) ? bounds->getSize()->x : bounds->getSize()->y;
}

// Used when render moves to another releaser and when the renderer is destroyed. The releasable
// object itself is kept, ready to be registered again.
void cGLRenderer::unregisterFromReleaser()
{
    if (zebUtilities::cReleaser* releaser = mReleaser.get(); releaser != nullptr && mPeelReleasable)
        releaser->getRegisteredList()->remove(mPeelReleasable.get());
    mReleaser = nullptr;
}

// --- the frame --------------------------------------------------------------------------

void cGLRenderer::render()
{
    // Ruling out a zero size here also protects the division for the aspect ratio in clear.
    if (getContext3D() == nullptr || getViewportWidth() == 0 || getViewportHeight() == 0)
        return;
    clearGLErrors();
    if (!mGLSceneGraph && getSceneGraph() != nullptr) {
        // The context's releaser frees the peeling resources while that context is current.
        auto* releaser = dynamic_cast<zebUtilities::cReleaser*>(getContext3D());
        // The same releaser is not given a second entry; on a different one, the old entry is
        // taken out first.
        if (releaser != nullptr && mReleaser.get() != releaser) {
            unregisterFromReleaser();
            if (!mPeelReleasable)
                mPeelReleasable = new cPeelReleasable(this);
            releaser->getRegisteredList()->add(mPeelReleasable.get());
            mReleaser = releaser;
        }
        // mGLSceneGraph doubles as the "built" flag, which the camera and light handlers test
        // before they rebuild anything. Changes that arrive earlier need no handling, since these
        // calls read the current camera, lights and graph.
        buildGLCamera();
        buildGLLights();
        buildGLSceneGraph();
    }
    // The list is empty before the first frame, but also when the units are all lent out; in that
    // case initializeTextureUnits returns without touching it.
    if (mFreeTextureUnits->size() == 0)
        initializeTextureUnits();
    clear(false);
    if (mDepthPeelingEnabled->get() && isDepthPeelingSupported())
        renderDepthPeeled();
    else
        renderScene();
}

// For a hit test, lighting is switched off whatever lights there are, and the quality hint is left
// as it was.
void cGLRenderer::clear(const bool& hitTest)
{
    if (mClearEnabled->get()) {
        const zebMath::cColor4<float>* c = mClearColor.get();
        glClearColor(c->x, c->y, c->z, c->w);
        glClearDepth(mClearDepth->get());
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    if (!mDepthPeelingEnabled->get()) {
        if (mDepthTestEnabled->get())
            glEnable(GL_DEPTH_TEST);
        else
            glDisable(GL_DEPTH_TEST);
        // Brings normals back to unit length after the model-view transform; scaled geometry would
        // otherwise be lit too brightly or too darkly.
        glEnable(GL_NORMALIZE);
        glDisable(GL_TEXTURE_2D);
    }
    const zebCore::cList<cLight*>* lights = getLights();
    // Without lights lighting stays off, so that primitives show their glColor instead of coming
    // out nearly black.
    if (!hitTest && lights != nullptr && lights->size() > 0)
        glEnable(GL_LIGHTING);
    else
        glDisable(GL_LIGHTING);
    if (!hitTest)
        glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    // Taken from the viewport, so a swapping rotation counts: 800 by 600 gives 1.33, swapped it
    // gives 0.75. The casts prevent integer division, which would give 1 and 0.
    if (getCamera() != nullptr && getAutoAspectRatio()->get())
        getCamera()->getAspectRatio()->set(static_cast<float>(getViewportWidth()) /
                                           static_cast<float>(getViewportHeight()));
}

void cGLRenderer::renderScene()
{
    // The attributes saved here are restored at the end of the scene. Among them is the depth
    // mask, which the transparent pass turns off: glClear obeys that mask, so if it leaked out,
    // the next frame's clear would leave the old depths standing.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    const int width = getViewportWidth();
    const int height = getViewportHeight();
    glViewport(0, 0, width, height);
    glScissor(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (mGLCamera) {
        mGLCamera->setViewportSize(width, height);
        mGLCamera->beginRender(cGLRenderInformation(this, cGLRenderPass::RENDER_ALL.get()));
    }
    // GL transforms a light's position by the model-view matrix current when the position is set,
    // so lights start after the camera. Entries may be null, because buildGLLights keeps a place
    // for a light that has no GL light.
    if (mGLLights)
        for (int i = 0; i < mGLLights->size(); ++i)
            if (cGLLight* light = mGLLights->get(i))
                light->beginRender(cGLRenderInformation(this, cGLRenderPass::RENDER_ALL.get()));
    if (mGLSceneGraph) {
        // This follows the setting, not whether peeling is supported. With peeling switched on but
        // unsupported, render still comes here and the scene is drawn by renderWithPeelShader.
        if (mDepthPeelingEnabled->get())
            renderWithPeelShader();
        else
            renderOpaqueThenTransparent();
    }
    if (mGLCamera)
        mGLCamera->endRender(cGLRenderInformation(this, cGLRenderPass::RENDER_ALL.get()));
    glPopClientAttrib();
    glPopAttrib();
}

// Walks the mirror once, then resets what the traversal left behind, so that code running after
// the pass doesn't find the last node's information or shader program. A missing mirror or root
// counts as drawn and returns true.
bool cGLRenderer::renderRoot(const cGLRenderInformation& information, bool hitTest)
{
    const bool drawn = renderNode(mGLSceneGraph ? mGLSceneGraph->getRoot() : nullptr, information, hitTest);
    mCurrentRenderInformation = cGLRenderInformation(nullptr);
    mHasCurrentRenderInformation = false;
    mCurrentShaderProgram = nullptr;
    return drawn;
}

// The result of the first pass decides whether there is a second. One node whose information comes
// back with rendering not enabled makes the whole walk return false, and the transparent pass
// follows; if none does, a single walk is enough.
void cGLRenderer::renderOpaqueThenTransparent()
{
    glDepthMask(GL_TRUE);
    if (renderRoot(cGLRenderInformation(this, cGLRenderPass::INITIAL_PASS.get()), false))
        return;
    // Depth writes are off while the depth test stays as it was: transparent surfaces are still
    // hidden by opaque ones but don't hide one another. The blend function is the one already in
    // force. These changes last until renderScene pops the attributes.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    renderRoot(cGLRenderInformation(this, cGLRenderPass::TRANSPARENT_PASS.get()), false);
}

// One pass over the mirror, with the peel program handed down from the root once
// mDepthPeelTextureValid is set. The drawer made here lives just for this call, and renderRoot
// clears mCurrentShaderProgram before it goes.
void cGLRenderer::renderWithPeelShader()
{
    zebTypes::tPointer<cGLShaderProgram> drawer(new cGLShaderProgram());
    drawer->setGraphicsObject(mPeelProgram.get());
    cGLRenderInformation information(this, cGLRenderPass::RENDER_ALL.get());
    if (mDepthPeelTextureValid)
        information.setShaderProgram(drawer.get());
    renderRoot(information, false);
}

// Entry point for a walk: makes the working copy that the other overload writes the current node
// into, so the caller's information stays unchanged.
bool cGLRenderer::renderNode(cGLSceneNode* node, const cGLRenderInformation& information, const bool& hitTest)
{
    if (node == nullptr)
        return true;
    cGLRenderInformation received(information);
    return renderNode(node, information, received, hitTest);
}

namespace {

constexpr int PREFETCH_BATCH = 16;

// Starts loading, for a batch of children at once, what the traversal reads first of each:
// the GL node, its scene node and drawer, the element and its enabled and bounding-box
// flags. Each step reads only lines the step before asked for, so the batch waits for memory
// about once per level instead of once per node. The hints change nothing.
void prefetchBatch(const zebCore::cList<cGLSceneNode*>* children, int first, int size)
{
    // A list of 40 children is fetched in batches of 16, 16 and 8. The arrays below are filled up
    // to count, so the later loops must use the same bound.
    const int end = std::min(first + PREFETCH_BATCH, size);
    const cGLSceneNode* nodes[PREFETCH_BATCH];
    const cSceneNode* sceneNodes[PREFETCH_BATCH];
    const int count = end - first;
    for (int i = 0; i < count; ++i) {
        nodes[i] = children->get(first + i);
        // Prefetching a null address does no harm, whereas calling through one would; hence the
        // null tests guard the member calls and not the hints.
        __builtin_prefetch(nodes[i]);
    }
    for (int i = 0; i < count; ++i) {
        sceneNodes[i] = nodes[i] != nullptr ? nodes[i]->getSceneNode() : nullptr;
        __builtin_prefetch(sceneNodes[i]);
        if (nodes[i] != nullptr)
            __builtin_prefetch(nodes[i]->getElement());
    }
    const cGraphicsObject* objects[PREFETCH_BATCH];
    for (int i = 0; i < count; ++i) {
        objects[i] = sceneNodes[i] != nullptr ? sceneNodes[i]->getElement() : nullptr;
        __builtin_prefetch(objects[i]);
    }
    for (int i = 0; i < count; ++i)
        if (objects[i] != nullptr) {
            __builtin_prefetch(objects[i]->getEnabled());
            __builtin_prefetch(objects[i]->getDrawBoundingBox());
        }
}

} // namespace

// Draws a node and its subtree, and returns false if rendering was not enabled in the information
// of a node drawn in it. The received object is scratch space shared by siblings: it must match
// information except for the current scene node, which is overwritten here before beginRender.
// Recursion goes as deep as the tree.
bool cGLRenderer::renderNode(cGLSceneNode* node, const cGLRenderInformation& information,
                             cGLRenderInformation& received, const bool hitTest)
{
    if (node == nullptr)
        return true;
    const cSceneNode* sceneNode = node->getSceneNode();
    const cGraphicsObject* object = sceneNode != nullptr ? sceneNode->getElement() : nullptr;
    // Children are reached through their parent, so this skips the whole subtree. Returning true
    // keeps a disabled branch from asking for the transparent pass.
    if (object != nullptr && !object->isEnabled())
        return true;
    cGLGraphicsObject* drawer = node->getElement();
    if (drawer == nullptr)
        return true;
    mCurrentRenderInformation = information;
    mHasCurrentRenderInformation = true;
    const cGraphicsObject* drawnObject = drawer->getGraphicsObject();
    const bool named = hitTest && drawnObject != nullptr && drawnObject->isHitTestable();
    if (!hitTest) {
        drawer->drawBoundingBox(getDrawBoundingBoxes()->get());
    } else if (named) {
        // The GL name is the node's index in mHitNodes, starting at 0, so a name in a hit record
        // leads back to its node. Names of ancestors stay on the stack while their children draw.
        // The pop after endRender rests on the same flag, which keeps pushes and pops paired.
        mHitNodes->add(node);
        glPushName(static_cast<GLuint>(mHitNodes->size() - 1));
    }
    // The two kind tests depend on the drawer's class alone; most drawers are neither, and a
    // failing cast across libraries costs name comparisons, so the answer for the last class
    // seen is kept.
    const std::type_info& kind = typeid(*drawer);
    // The comparison is by address. Should one class have two type_info objects across libraries,
    // the casts are merely done again; the answer stays right.
    if (mLastDrawerKind != &kind) {
        mLastDrawerKind = &kind;
        mLastDrawerIsCamera = dynamic_cast<cGLCamera*>(drawer) != nullptr;
        mLastDrawerIsProgram = dynamic_cast<cGLShaderProgram*>(drawer) != nullptr;
    }
    // A camera inside the scene gets the viewport size before its beginRender, just as mGLCamera
    // does in renderScene.
    if (mLastDrawerIsCamera)
        if (auto* camera = dynamic_cast<cGLCamera*>(drawer))
            camera->setViewportSize(getViewportWidth(), getViewportHeight());
    // Set ahead of beginRender, so that during that call this program is the current one.
    // Afterwards the program found in the information for the children takes its place.
    if (mLastDrawerIsProgram)
        if (auto* program = dynamic_cast<cGLShaderProgram*>(drawer))
            mCurrentShaderProgram = program;
    received.setCurrentSceneNode(node);
    // The result is used three times: the children inherit it, endRender gets it back, and its
    // render-enabled flag goes into the return value.
    const cGLRenderInformation forChildren = drawer->beginRender(received);
    mCurrentShaderProgram = forChildren.getShaderProgram();
    bool drawn = true;
    if (const zebCore::cList<cGLSceneNode*>* children = node->peekChildren()) {
        if (children->size() > 0) {
            // One copy for all the children: each sets its own node in it.
            cGLRenderInformation forChild(forChildren);
            for (int i = 0; i < children->size(); ++i) {
                if (i % PREFETCH_BATCH == 0)
                    prefetchBatch(children, i, children->size());
                // The call stands to the left of && on purpose. The other way round, the first
                // child to return false would stop its later siblings from being drawn.
                drawn = renderNode(children->get(i), forChildren, forChild, hitTest) && drawn;
            }
        }
    }
    drawer->endRender(forChildren);
    if (named)
        glPopName();
    return drawn && forChildren.isRenderEnabled();
}

// --- the mirror -------------------------------------------------------------------------

cGLGraphicsObject* cGLRenderer::getGLObject(cGraphicsObject* object)
{
    if (object == nullptr)
        return nullptr;
    cGLGraphicsObject* drawer = object->createGLObject();
    // An object that yields no drawer is reported with its class name, and the caller gets null.
    if (drawer == nullptr) {
        const zebCore::cClass* c = object->getClass();
        fireError(zebCore::cString("Could not create GL Object for ") +
                  zebCore::cString(c != nullptr ? c->getShortName() : zebCore::cStringBase()));
        return nullptr;
    }
    // renderNode reads the object back through this link for hit testing, so it is set before the
    // drawer is handed out.
    drawer->setGraphicsObject(object);
    return drawer;
}

// Without a scene camera mGLCamera stays null, and renderScene then draws with both matrices at
// identity.
void cGLRenderer::buildGLCamera()
{
    mGLCamera = nullptr;
    if (cCamera* camera = getCamera())
        mGLCamera = dynamic_cast<cGLCamera*>(getGLObject(camera));
}

// Rebuilds the whole list even for a single change, because light numbers follow list positions:
// when the first of three lights goes, the others move from 1 and 2 to 0 and 1.
void cGLRenderer::buildGLLights()
{
    mGLLights = nullptr;
    const zebCore::cList<cLight*>* lights = getLights();
    if (lights == nullptr || lights->size() == 0)
        return;
    mGLLights = new zebCore::cArrayList<cGLLight*>(lights->size());
    for (int i = 0; i < lights->size(); ++i) {
        auto* light = dynamic_cast<cGLLight*>(getGLObject(lights->get(i)));
        // Lights are numbered in the list's order, GL_LIGHT0 first.
        if (light != nullptr)
            light->setLightNumber(i);
        // A null is added too, which keeps index i here the same light as index i in the scene's
        // list.
        mGLLights->add(light);
    }
}

void cGLRenderer::buildGLSceneGraph()
{
    mGLSceneGraph = nullptr;
    cSceneGraph* sceneGraph = getSceneGraph();
    if (sceneGraph == nullptr)
        return;
    // Created before the root is looked at, so a graph without a root, or whose root has no
    // drawer, still counts as built. Otherwise render would try again at each frame.
    mGLSceneGraph = new cGLSceneGraph();
    cSceneNode* root = sceneGraph->getRoot();
    if (root == nullptr)
        return;
    // A root without a drawer leaves the mirror empty: nothing is drawn.
    cGLGraphicsObject* drawer = getGLObject(root->getElement());
    if (drawer == nullptr)
        return;
    auto* glRoot = new cGLSceneNode(drawer, root);
    mGLSceneGraph->setRoot(glRoot);
    buildGLChildren(glRoot, root);
}

// Goes depth first: a child's GL node is attached before its own children are built. If addChild
// returns null, the child's subtree is left out of the mirror as well.
void cGLRenderer::buildGLChildren(cGLSceneNode* glNode, cSceneNode* sceneNode)
{
    const zebCore::cList<cSceneNode*>* children = sceneNode != nullptr ? sceneNode->peekChildren() : nullptr;
    if (glNode == nullptr || children == nullptr)
        return;
    for (int i = 0; i < children->size(); ++i) {
        cSceneNode* child = children->get(i);
        if (child == nullptr)
            continue;
        // Appended: the mirrors of the earlier children are already in place.
        if (cGLSceneNode* glChild = glNode->addChild(getGLObject(child->getElement()), child))
            buildGLChildren(glChild, child);
    }
}

// Climbs the parent links to collect the path, then follows that path down the mirror. For C under
// B under root A the chain is C, B, A; read backwards without A, it looks up B under the GL root
// and then C under B. The result is null if a node on the way has no mirror.
cGLSceneNode* cGLRenderer::findGLSceneNode(const cSceneNode* sceneNode) const
{
    cGLSceneNode* glNode = mGLSceneGraph ? mGLSceneGraph->getRoot() : nullptr;
    if (glNode == nullptr || sceneNode == nullptr)
        return nullptr;
    std::vector<const cSceneNode*> chain;
    for (const cSceneNode* node = sceneNode; node != nullptr; node = node->getParent())
        chain.push_back(node);
    // The topmost ancestor has to be the mirrored root; a detached node or one from another tree
    // ends here.
    if (chain.back() != glNode->getSceneNode())
        return nullptr;
    for (auto it = chain.rbegin() + 1; it != chain.rend() && glNode != nullptr; ++it)
        glNode = glNode->findChildForSceneNode(*it);
    return glNode;
}

// Does nothing if the parent has no mirror or the node already has one, so a repeated add makes no
// duplicate. A root has no parent and so is not added this way; propertyChange deals with a new
// root.
void cGLRenderer::addGLSceneNode(cSceneNode* sceneNode)
{
    cSceneNode* sceneParent = sceneNode != nullptr ? sceneNode->getParent() : nullptr;
    cGLSceneNode* glParent = findGLSceneNode(sceneParent);
    if (glParent == nullptr || glParent->findChildForSceneNode(sceneNode) != nullptr)
        return;
    const zebCore::cList<cSceneNode*>* siblings = sceneParent->peekChildren();
    const int sceneIndex = siblings != nullptr ? siblings->indexOf(sceneNode) : -1;
    if (sceneIndex < 0)
        return;
    cGLGraphicsObject* drawer = getGLObject(sceneNode->getElement());
    if (drawer == nullptr)
        return;
    // After the mirrors of the siblings before it: the GL children are in scene order, and
    // siblings without a drawer have none.
    const zebCore::cList<cGLSceneNode*>* glChildren = glParent->peekChildren();
    // Counts the mirrors of earlier siblings by walking both lists together. With A, B, C before
    // the new node and no drawer for B, the GL children are A, C: A raises the index to 1, B
    // matches nothing, C raises it to 2, and the new node goes in at 2.
    int glIndex = 0;
    for (int i = 0; i < sceneIndex && glChildren != nullptr && glIndex < glChildren->size(); ++i)
        if (glChildren->get(glIndex)->getSceneNode() == siblings->get(i))
            ++glIndex;
    // The node may arrive with children of its own, which are mirrored right away.
    if (cGLSceneNode* glNode = glParent->insertChild(glIndex, drawer, sceneNode))
        buildGLChildren(glNode, sceneNode);
}

void cGLRenderer::removeGLSceneNode(cSceneNode* sceneNode)
{
    cGLSceneNode* glParent = findGLSceneNode(sceneNode != nullptr ? sceneNode->getParent() : nullptr);
    cGLSceneNode* glNode = glParent != nullptr ? glParent->findChildForSceneNode(sceneNode) : nullptr;
    if (glNode != nullptr)
        glParent->removeChildAt(glParent->peekChildren()->indexOf(glNode));
}

void cGLRenderer::cameraChanged(const zebCore::cPropertyChangeEvent&)
{
    if (mGLSceneGraph)
        buildGLCamera();
}

void cGLRenderer::lightAdded(zebCore::cListEvent<cLight*>*)
{
    if (mGLSceneGraph)
        buildGLLights();
}

void cGLRenderer::lightRemoved(zebCore::cListEvent<cLight*>*)
{
    if (mGLSceneGraph)
        buildGLLights();
}

void cGLRenderer::lightChanged(zebCore::cListEvent<cLight*>*)
{
    if (mGLSceneGraph)
        buildGLLights();
}

// Works before the scene graph changes, while the departing nodes are still in the child list and
// have the parent links that findGLSceneNode climbs. For CHANGE, the old nodes leave here and the
// new ones enter in sceneGraphChanged.
bool cGLRenderer::sceneGraphChanging(zebCore::cTreeEvent<cSceneNode*>* event)
{
    const zebCore::cCollectionEventType* type = event != nullptr ? event->getType() : nullptr;
    if (type != zebCore::cCollectionEventType::REMOVE && type != zebCore::cCollectionEventType::CHANGE)
        return false;
    const zebCore::cList<cSceneNode*>* children = event->getNode() ? event->getNode()->peekChildren() : nullptr;
    if (children == nullptr)
        return false;
    for (int i = event->getToIndex(); i >= event->getFromIndex(); --i)
        removeGLSceneNode(children->get(i));
    return false;
}

void cGLRenderer::sceneGraphChanged(zebCore::cTreeEvent<cSceneNode*>* event)
{
    const zebCore::cCollectionEventType* type = event != nullptr ? event->getType() : nullptr;
    if (type != zebCore::cCollectionEventType::ADD && type != zebCore::cCollectionEventType::CHANGE)
        return;
    const zebCore::cList<cSceneNode*>* children = event->getNode() ? event->getNode()->peekChildren() : nullptr;
    if (children == nullptr)
        return;
    // Both ends of the range count: from 2 to 4 adds three children.
    for (int i = event->getFromIndex(); i <= event->getToIndex(); ++i)
        addGLSceneNode(children->get(i));
}

void cGLRenderer::follow(cSceneGraph* sceneGraph, bool on)
{
    if (sceneGraph == nullptr)
        return;
    if (on)
        sceneGraph->addPropertyChangeListener(this);
    else
        sceneGraph->removePropertyChangeListener(this);
}

// Listening to the old graph ends before the base class replaces it, since old is a plain pointer.
// The new mirror is not built here but in the next render.
bool cGLRenderer::setSceneGraph(cSceneGraph* sceneGraph)
{
    cSceneGraph* old = getSceneGraph();
    if (sceneGraph == old)
        return true;
    follow(old, false);
    mGLSceneGraph = nullptr;
    cRenderer::setSceneGraph(sceneGraph);
    follow(sceneGraph, true);
    return true;
}

bool cGLRenderer::setLights(zebCore::cList<cLight*>* lights)
{
    // Compared before the base class stores the new list; afterwards the two would be equal.
    const bool replaced = lights != getLights();
    cRenderer::setLights(lights);
    if (replaced && mGLSceneGraph)
        buildGLLights();
    return true;
}

void cGLRenderer::propertyChange(zebCore::cPropertyChangeEvent* event)
{
    if (event == nullptr)
        return;
    // A new root: the mirror is built again at the next frame.
    if (event->getProperty() == cSceneGraph::ROOT_PROPERTY &&
        event->getSource() == static_cast<zebCore::cEventProducer*>(getSceneGraph())) {
        mGLSceneGraph = nullptr;
        return;
    }
    // The uniforms are set before the flag is passed on, so whoever sees mDepthPeelShaderLoaded
    // turn true finds them in place. Going back to false is passed on as well.
    if (mPeelProgram && event->getSource() == mPeelProgram->getLoaded()) {
        const bool loaded = mPeelProgram->getLoaded()->get();
        if (loaded)
            setPeelUniforms(mPeelProgram.get());
        mDepthPeelShaderLoaded->set(loaded);
    }
}

// --- texture units ----------------------------------------------------------------------

void cGLRenderer::initializeTextureUnits()
{
    // Never while a unit is out: it would be handed out a second time.
    if (!mHeldTextureUnits.empty())
        return;
    mFreeTextureUnits->clear();
    // Capped at 32: a report of 8 gives units 0 to 7, a report of 48 gives 0 to 31.
    const int count = std::min(cGLMultitexture::getMaxTextureUnits(), 32);
    for (int i = 0; i < count; ++i)
        mFreeTextureUnits->add(cTextureUnit::getTextureUnit(i));
}

// Hands out the unit at the front and records it as held, so a unit is in one list or the other.
// Callers must expect null when none is free.
const cTextureUnit* cGLRenderer::acquireTextureUnit()
{
    if (mFreeTextureUnits->size() == 0)
        return nullptr;
    const cTextureUnit* unit = mFreeTextureUnits->get(0);
    mFreeTextureUnits->removeAt(0);
    mHeldTextureUnits.push_back(unit);
    return unit;
}

void cGLRenderer::releaseTextureUnit(const cTextureUnit* unit)
{
    auto held = std::find(mHeldTextureUnits.begin(), mHeldTextureUnits.end(), unit);
    // A unit that is not out (given back twice, say) stays where it is.
    if (unit == nullptr || held == mHeldTextureUnits.end())
        return;
    mHeldTextureUnits.erase(held);
    // Put back at the front, so it is the next one out: with 1 and 2 free, giving back 0 makes the
    // next acquire return 0.
    mFreeTextureUnits->insert(0, unit);
}

// Reached through cPeelReleasable when the context's releaser runs.
void cGLRenderer::releaseResources() { releaseDepthPeeling(); }

} // namespace zebGraphics

ZEB_DEFINE_CLASS(zebGraphics::cGLRenderer, ZEB_FACTORY(zebGraphics::cGLRenderer), zebGraphics::cRenderer,
                 zebGraphics::cGLErrorProducer, zebGraphics::cRendererListener, zebCore::cReleasable)
