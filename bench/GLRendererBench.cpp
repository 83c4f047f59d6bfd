// The GL renderer on Mesa's software rasteriser (EGL pbuffers), each against a plain
// counterpart in the same run.
// - BM_Renderer_RenderNode/N: one traversal of the renderer's mirror of N scene nodes (a tree
//   of fan-out 10) whose drawers do nothing: the framework's cost alone. Compare with
//   BM_PlainTree_Walk/N: a recursive walk of plain nodes calling two empty virtual functions.
// - BM_Renderer_Frame2000: one whole frame at 512 x 512 of a 2000-node scene (666 lit cubes,
//   each under a transform and a material, and a root), finished. Compare with
//   BM_PlainGL_Frame2000: the same cubes drawn by plain GL calls (a matrix push, a material,
//   a display list each).
// - BM_Renderer_DepthPeeledFrame: the same scene, half transparent, peeled in 4 layers at
//   1024 x 768. Compare with BM_Renderer_SinglePassFrame: the opaque scene at that size.
// - BM_Renderer_HitTest5000: a hit test on a 5000-node scene (1250 square meshes, each under a
//   model descriptor, a transform and an index list). Compare with BM_PlainGL_Select1250: the
//   same squares drawn in GL selection mode through the same pick matrix, nearest record found.
// Every GL case is timed by the wall clock (frames/s too): Mesa's software rasteriser draws on
// threads of its own, whose work the calling thread's processor time leaves out.
#include <benchmark/benchmark.h>

#include <GL/glew.h>
#include <GL/glu.h>

#include <memory>
#include <vector>

#include "Graphics/Cameras/cPerspectiveCamera.h"
#include "Graphics/Drawers/cGLGraphicsObject.h"
#include "Graphics/Lights/cLight.h"
#include "Graphics/Objects/cCube.h"
#include "Graphics/Objects/cDescriptorGraphicsObject.h"
#include "Graphics/Objects/cIndexList.h"
#include "Graphics/Objects/cMaterial.h"
#include "Graphics/Objects/cTransformGraphicsObject.h"
#include "Graphics/Objects/cVertexList.h"
#include "Graphics/Rendering/cGLRenderer.h"
#include "Graphics/SceneGraph/cSceneGraph.h"
#include "Graphics/View3D/cOnscreenContext3D.h"
#include "support/GLBenchSupport.h"

namespace glRendererBenchFile {

using namespace zebGraphics;
using zebTypes::tPointer;
using benchGL::sGL;

namespace {

// Shared by the null drawers and the plain nodes, so that both walks do the same small piece of
// work per node. The count is never reset and no result is taken from it.
int visits = 0;

// Gives the information back unchanged, so the children are rendered with what their parent
// received, and issues no GL call. What remains to be measured is the traversal around it.
class cNullDrawer : public cGLGraphicsObject
{
public:
    cGLRenderInformation beginRender(const cGLRenderInformation& information) override
    {
        ++visits;
        return information;
    }
};

class cNullObject : public cGraphicsObject
{
public:
    cNullObject()
        : cGraphicsObject(true, nullptr, false, zebCore::cString())
    {
    }
    cGraphicsObject* clone() const override { return new cNullObject(); }
    // This is where the mirror of the scene gets its drawers from: a node holding a cNullObject is
    // mirrored with a cNullDrawer.
    cGLGraphicsObject* createGLObject() const override { return new cNullDrawer(); }
};

// A parent owns its children through unique_ptr, so the tree goes away with its root. The
// functions are virtual to make the walk pay for dispatch as the renderer does.
struct sPlainNode
{
    virtual ~sPlainNode() = default;
    virtual void begin() { ++visits; }
    virtual void end() {}
    bool enabled = true;
    std::vector<std::unique_ptr<sPlainNode>> children;
};

// begin() comes before the children and end() after them. A disabled node cuts off its whole
// subtree, though none is disabled here. The recursion is shallow: with ten children per node the
// first five levels hold 11111 nodes, so 20000 nodes need six.
void walk(sPlainNode* node)
{
    if (!node->enabled)
        return;
    node->begin();
    for (auto& child : node->children)
        walk(child.get());
    node->end();
}

// A tree of n nodes, node i under node (i - 1) / 10.
template <class Node, class Add>
std::vector<Node*> tree(int n, Node* root, Add add)
{
    // The parent's index is always smaller than i, so the parent is already in the list: nodes 1
    // to 10 hang under 0, 11 to 20 under 1, and 4999 under 499. The list only points to the nodes;
    // their parents own them.
    std::vector<Node*> nodes{root};
    for (int i = 1; i < n; ++i)
        nodes.push_back(add(nodes[static_cast<std::size_t>((i - 1) / 10)]));
    return nodes;
}

void BM_Renderer_RenderNode(benchmark::State& state)
{
    // A context is made although nothing is drawn; the small size only keeps the pbuffer cheap.
    sGL gl(64, 64);
    if (!gl.ready()) {
        state.SkipWithError("no GL context");
        return;
    }
    {
        tPointer<cSceneGraph> graph(new cSceneGraph());
        tPointer<cSceneNode> root(new cSceneNode(new cNullObject()));
        tree<cSceneNode>(static_cast<int>(state.range(0)), root.get(),
                         [](cSceneNode* parent) { return parent->addChild(new cNullObject()); });
        graph->setRoot(root);
        tPointer<cGLRenderer> renderer(new cGLRenderer());
        renderer->setSceneGraph(graph);
        // The mirror is built before the timing, so the loop only walks it.
        renderer->buildGLSceneGraph();
        const cGLRenderInformation information(renderer, cGLRenderPass::INITIAL_PASS.get());
        cGLSceneNode* glRoot = renderer->getGLSceneGraph()->getRoot();
        for (auto _ : state)
            benchmark::DoNotOptimize(renderer->renderNode(glRoot, information, false));
        // The renderer is released while the graph and the GL context still exist; the block
        // around it makes the graph go before the context too.
        renderer = nullptr;
    }
    state.counters["nodes/s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)), benchmark::Counter::kIsRate);
}
// Without UseRealTime, unlike the frames: the drawers give GL nothing to do, so the calling
// thread's own time tells the cost. BM_PlainTree_Walk is timed in the same way.
BENCHMARK(BM_Renderer_RenderNode)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_PlainTree_Walk(benchmark::State& state)
{
    sPlainNode root;
    tree<sPlainNode>(static_cast<int>(state.range(0)), &root, [](sPlainNode* parent) {
        parent->children.push_back(std::make_unique<sPlainNode>());
        // Handing back the new child is what lets tree() hang further nodes under it. The pointer
        // stays valid when the vector grows, because the vector moves the unique_ptr and not the
        // node.
        return parent->children.back().get();
    });
    for (auto _ : state) {
        walk(&root);
        benchmark::DoNotOptimize(visits);
    }
    state.counters["nodes/s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlainTree_Walk)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// --- frames -----------------------------------------------------------------------------

constexpr int CUBES = 666; // with a transform and a material each, and the root: 1999 nodes
// 26 x 26 gives 676 places for the 666 cubes. A larger CUBES needs a larger GRID, or the rows run
// out of the picture at the top.
constexpr int GRID = 26;

// The column around the middle: i = 0 gives -5.2 and i = 25 gives 4.8. The step of 0.4 leaves a
// gap of 0.1 between cubes of 0.3.
float gridX(int i) { return (static_cast<float>(i % GRID) - GRID / 2.0f) * 0.4f; }
// The row is a whole-number division made before the cast: i = 665 is row 25, at 4.8.
float gridY(int i) { return (static_cast<float>(i / GRID) - GRID / 2.0f) * 0.4f; }

// Builds the scene for the frame benchmarks; only the context and the transparency differ between
// them. Camera, light, positions and colours are repeated in BM_PlainGL_Frame2000, so a change
// here has to be made there too.
tPointer<cGLRenderer> cubeScene(cOnscreenContext3D* context, float transparency)
{
    tPointer<cGLRenderer> renderer(new cGLRenderer());
    renderer->setContext3D(context);
    renderer->getAutoAspectRatio()->set(true);
    auto* camera = new cPerspectiveCamera();
    const float eye[3] = {0, 0, 14};
    camera->getComponentTransform()->getPosition()->setValues(eye, 3);
    camera->getFarDistance()->set(30);
    renderer->setCamera(camera);
    auto* light = new cPointLight();
    const float lightPlace[3] = {3, 4, 14};
    light->getComponentTransform()->getPosition()->setValues(lightPlace, 3);
    renderer->getLights()->add(light);
    auto* graph = new cSceneGraph();
    auto* root = new cSceneNode(new cTransformGraphicsObject());
    graph->setRoot(root);
    for (int i = 0; i < CUBES; ++i) {
        auto* place = new cTransformGraphicsObject();
        // Three depths, 0, 0.2 and 0.4, taken in turn along the index.
        const float position[3] = {gridX(i), gridY(i), static_cast<float>(i % 3) * 0.2f};
        place->getComponentTransform()->getPosition()->setValues(position, 3);
        auto* material = new cMaterial();
        // Red runs through five steps and blue through seven, so neighbouring cubes need a new
        // material: i = 8 gives red 0.75 and blue about 0.83.
        const float colour[4] = {static_cast<float>(i % 5) / 4.0f, 0.5f, 1.0f - static_cast<float>(i % 7) / 6.0f, 1};
        material->getDiffuseColor()->setValues(colour, 4);
        material->getTransparency()->set(transparency);
        // addChild gives back the new child, so the chain goes down and not sideways: the material
        // lies under the transform and the cube under the material. Added to root one by one, they
        // would be siblings.
        root->addChild(place)->addChild(material)->addChild(new cCube(0.3f, 0.3f, 0.3f));
    }
    renderer->setSceneGraph(graph);
    return renderer;
}

// The timing loop of the three renderer cases. The first render is left out because it builds what
// later frames reuse, and glFinish after it keeps its drawing from running on into the first timed
// frame.
void frames(benchmark::State& state, cGLRenderer* renderer)
{
    renderer->render(); // the mirror and the display lists
    glFinish();
    for (auto _ : state) {
        renderer->render();
        glFinish();
    }
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Renderer_Frame2000(benchmark::State& state)
{
    sGL gl(512, 512);
    if (!gl.ready()) {
        state.SkipWithError("no GL context");
        return;
    }
    // The temporary tPointer lives until frames() returns, which keeps the renderer alive through
    // the loop and releases it before the context.
    frames(state, cubeScene(gl.onscreen, 0));
}
BENCHMARK(BM_Renderer_Frame2000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlainGL_Frame2000(benchmark::State& state)
{
    sGL gl(512, 512);
    if (!gl.ready()) {
        state.SkipWithError("no GL context");
        return;
    }
    // Compiled once before the timing, so a frame only calls the list.
    const GLuint cube = glGenLists(1);
    glNewList(cube, GL_COMPILE);
    // Half the edge of the 0.3 cube in cubeScene().
    const float h = 0.15f;
    const float faces[6][3] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    glBegin(GL_QUADS);
    for (const auto& n : faces) {
        glNormal3fv(n);
        // The face's square, its corners around the normal.
        const int a = n[0] != 0 ? 1 : 0;
        const int b = n[2] != 0 ? 1 : 2;
        const float corners[4][2] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
        for (const auto& c : corners) {
            // Starts at the centre of the face and replaces the two coordinates within it: the
            // normal (1, 0, 0) gives (0.15, c[0], c[1]).
            float v[3] = {n[0] * h, n[1] * h, n[2] * h};
            v[a] = c[0];
            v[b] = c[1];
            glVertex3fv(v);
        }
    }
    glEnd();
    glEndList();
    for (auto _ : state) {
        glViewport(0, 0, 512, 512);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_NORMALIZE);
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // At a distance of 14 an angle of 45 degrees shows 14 * tan(22.5°), about 5.8, above and
        // below the middle. The cubes reach 5.2 + 0.15 = 5.35, so the whole grid is in the
        // picture.
        gluPerspective(45.0, 1.0, 0.5, 30.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glTranslatef(0, 0, -14);
        const float lightPlace[4] = {3, 4, 14, 1};
        // GL transforms the position by the modelview matrix of this moment, so it has to come
        // after the translation of the camera. Set before it, the light would lie 14 units nearer
        // to the viewer's back.
        glLightfv(GL_LIGHT0, GL_POSITION, lightPlace);
        for (int i = 0; i < CUBES; ++i) {
            // The push and pop keep one cube's translation from adding to the next.
            glPushMatrix();
            glTranslatef(gridX(i), gridY(i), static_cast<float>(i % 3) * 0.2f);
            const float colour[4] = {static_cast<float>(i % 5) / 4.0f, 0.5f, 1.0f - static_cast<float>(i % 7) / 6.0f, 1};
            glMaterialfv(GL_FRONT, GL_DIFFUSE, colour);
            glCallList(cube);
            glPopMatrix();
        }
        glFinish();
    }
    glDeleteLists(cube, 1);
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlainGL_Frame2000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Renderer_DepthPeeledFrame(benchmark::State& state)
{
    sGL gl(1024, 768);
    if (!gl.ready()) {
        state.SkipWithError("no GL context");
        return;
    }
    tPointer<cGLRenderer> renderer = cubeScene(gl.onscreen, 0.5f);
    // Asked only once the renderer has its context. A run without support is skipped, as its time
    // would not be that of a peeled frame.
    if (!renderer->isDepthPeelingSupported()) {
        state.SkipWithError("no depth peeling");
        return;
    }
    renderer->getDepthPeelingEnabled()->set(true);
    renderer->getDepthPeelLayerCount()->set(4);
    frames(state, renderer);
}
BENCHMARK(BM_Renderer_DepthPeeledFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Renderer_SinglePassFrame(benchmark::State& state)
{
    sGL gl(1024, 768);
    if (!gl.ready()) {
        state.SkipWithError("no GL context");
        return;
    }
    frames(state, cubeScene(gl.onscreen, 0));
}
BENCHMARK(BM_Renderer_SinglePassFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// --- hit tests --------------------------------------------------------------------------

constexpr int SQUARES = 1250; // four nodes each
// 36 x 36 gives 1296 places for the 1250 squares, the last of them in row 34.
constexpr int ROW = 36;

// From -5.4 to 5.1 in steps of 0.3, for squares 0.24 wide. Column 18 and row 18 lie at 0, so
// square 18 * 36 + 18 = 666 covers the centre of the picture, where both hit tests aim.
float squareX(int i) { return (static_cast<float>(i % ROW) - ROW / 2.0f) * 0.3f; }
float squareY(int i) { return (static_cast<float>(i / ROW) - ROW / 2.0f) * 0.3f; }
float squareZ(int i) { return static_cast<float>(i % 4) * 0.1f; }

// Packs a flat list into vectors of size components: twelve floats by 3 give four corners, six
// ints by 3 two triangles. The number of values must be a multiple of size, because the list is
// made for the rounded-down count while the loop copies them all.
template <class T>
tPointer<zebGeometry::cVectorList<T>> vectors(int size, const std::vector<T>& values)
{
    tPointer<zebGeometry::cVectorList<T>> list(
        new zebGeometry::cVectorList<T>(static_cast<int>(values.size()) / size, size));
    for (std::size_t i = 0; i < values.size(); ++i)
        list->getBuffer()->getData()[i] = values[i];
    return list;
}

void BM_Renderer_HitTest5000(benchmark::State& state)
{
    sGL gl(512, 512);
    if (!gl.ready()) {
        state.SkipWithError("no GL context");
        return;
    }
    {
        tPointer<cGLRenderer> renderer(new cGLRenderer());
        renderer->setContext3D(gl.onscreen);
        auto* camera = new cPerspectiveCamera();
        const float eye[3] = {0, 0, 14};
        camera->getComponentTransform()->getPosition()->setValues(eye, 3);
        camera->getFarDistance()->set(30);
        renderer->setCamera(camera);
        auto* graph = new cSceneGraph();
        auto* root = new cSceneNode(new cTransformGraphicsObject());
        graph->setRoot(root);
        const float h = 0.12f;
        for (int i = 0; i < SQUARES; ++i) {
            auto* place = new cTransformGraphicsObject();
            const float position[3] = {squareX(i), squareY(i), squareZ(i)};
            place->getComponentTransform()->getPosition()->setValues(position, 3);
            auto* indices = new zebGeometry::cIndexList();
            // Two triangles over the four corners below, sharing the diagonal from 0 to 2, the
            // same two that the peer draws.
            indices->setIndices(vectors<int>(3, {0, 1, 2, 0, 2, 3}));
            auto* vertices = new zebGeometry::cVertexList();
            vertices->setVertices(vectors<float>(3, {-h, -h, 0, h, -h, 0, h, h, 0, -h, h, 0}));
            // The chain nests: descriptor, transform, index list, vertex list. With the root that
            // makes 4 * 1250 + 1 = 5001 nodes.
            root->addChild(new cDescriptorGraphicsObject(cDescriptorGraphicsObjectType::MODEL.get()))
                ->addChild(place)
                ->addChild(indices)
                ->addChild(vertices);
        }
        renderer->setSceneGraph(graph);
        // One frame before the timing, so that the first hit test does not pay for building the
        // mirror.
        renderer->render();
        const zebMath::cPoint2<int> centre(256, 256);
        for (auto _ : state)
            benchmark::DoNotOptimize(renderer->hitTest(&centre));
        // Released before the block ends, while the context is still there.
        renderer = nullptr;
    }
}
BENCHMARK(BM_Renderer_HitTest5000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlainGL_Select1250(benchmark::State& state)
{
    sGL gl(512, 512);
    if (!gl.ready()) {
        state.SkipWithError("no GL context");
        return;
    }
    // A record with one name takes four values: the number of names, the nearest and the farthest
    // depth, and the name. 512 values hold 128 such records. On overflow glRenderMode returns -1,
    // and the loop over the records does not run.
    std::vector<GLuint> buffer(512);
    const float h = 0.12f;
    for (auto _ : state) {
        GLint viewport[4] = {0, 0, 512, 512};
        // The buffer must be set before selection mode begins, and the name stack can only be
        // initialised once it has; GL ignores glInitNames otherwise.
        glSelectBuffer(static_cast<GLsizei>(buffer.size()), buffer.data());
        glRenderMode(GL_SELECT);
        glInitNames();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // Multiplied in before the perspective, it narrows the view to 2 x 2 pixels around the
        // centre. At this distance a pixel is about 0.023 wide, so of the squares only number 666
        // is met.
        gluPickMatrix(256, 256, 2, 2, viewport);
        gluPerspective(45.0, 1.0, 0.5, 30.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glTranslatef(0, 0, -14);
        for (int i = 0; i < SQUARES; ++i) {
            glPushName(static_cast<GLuint>(i));
            glPushMatrix();
            glTranslatef(squareX(i), squareY(i), squareZ(i));
            glBegin(GL_TRIANGLES);
            glVertex3f(-h, -h, 0);
            glVertex3f(h, -h, 0);
            glVertex3f(h, h, 0);
            glVertex3f(-h, -h, 0);
            glVertex3f(h, h, 0);
            glVertex3f(-h, h, 0);
            glEnd();
            glPopMatrix();
            glPopName();
        }
        // Leaving selection mode is what returns the number of records and completes the buffer;
        // it must not be read before.
        const int records = glRenderMode(GL_RENDER);
        GLuint nearest = ~0u;
        GLuint name = 0;
        const GLuint* record = buffer.data();
        for (int i = 0; i < records; ++i) {
            // Depths are unsigned and smaller is nearer, so the search starts at the largest
            // value. Of two equal depths the first stays.
            if (record[1] < nearest) {
                nearest = record[1];
                // The last name of the record, the innermost on the stack: with one name that is
                // record[3]. The step below is 3 plus the number of names, since records vary in
                // length.
                name = record[3 + record[0] - 1];
            }
            record += 3 + record[0];
        }
        benchmark::DoNotOptimize(name);
    }
}
BENCHMARK(BM_PlainGL_Select1250)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace glRendererBenchFile
