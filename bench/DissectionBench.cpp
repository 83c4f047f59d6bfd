// The dissection view's hot paths on the demo body (128 x 256 rendered angles, 36 of them):
// - BM_Dissection_Frame1024x768: one GL frame of the rendered scene at 1024 x 768 through the
//   render path (five depth-peeled layers, the anatomy shader; with the skin at 0.3 over the
//   body beneath it the surface shader too, BM_Dissection_Frame1024x768WithSkin; the counter
//   "drawn" tells how many layers held something before the first empty one ended the
//   peeling); the peer,
//   BM_PlainGL_TexturedQuad1024x768, draws the same colour image once as a plain rectangle
//   texture on one quad, the least any GL drawing of the angle does; the same frame in one
//   pass (BM_Dissection_Frame1024x768SinglePass) shows what the peeling costs.
// - BM_Dissection_AnglesWhileTurning: one step of the rotation: the browser turns to the next
//   angle and makes its images, the textures take the new pixels and the frame is drawn; the
//   peer BM_Dissection_AngleImagesOnly makes the images alone.
// - BM_Dissection_Paint2D: the 2D view's paint of colour, highlight and skin at 1024 x 768
//   (scale 3) into a kit window; the peer BM_PlainCairo_ThreeLayers paints three 128 x 256
//   surfaces scaled by 3 with Cairo.
// - BM_Dissection_ExportImage2048: the export composition on 2048 x 2048 (highlight by its
//   alpha at 0.5, skin at 0.3); the peer BM_PlainCairo_Blend2048 composites the same two
//   layers with Cairo's OVER at those opacities.
// GL runs on llvmpipe's own threads: wall-clock time.

#include <benchmark/benchmark.h>
#include <cairo.h>
#include <GL/glew.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Core/Objects/tPointer.h"
#include "Datasets/Data/cDataset.h"
#include "Datasets/Scenes/cRenderedSceneBrowser.h"
#include "Imaging/Images/cImageFactory.h"
#include "Imaging/Images/cPixelInterleavedSampleModel.h"
#include "Pelorin/Datasets/cPelorinDataset.h"
#include "Pelorin/Dissection/cDissectionArea.h"
#include "Pelorin/RenderedScene/cRenderedSceneView2D.h"
#include "Pelorin/RenderedScene/cRenderedSceneView3D.h"
#include "Pelorin/RenderedScene/cRenderedSceneView3DRenderPathRenderer.h"
#include "Platform/Kit/KitView.h"
#include "UI/Component/cNativeComponent.h"
#include "Platform/Kit/KitWindow.h"
#include "XML/Serialization/cXMLDeserializer.h"
#include "support/GLBenchSupport.h"

namespace dissectionBenchFile {

namespace {

using zebTypes::tPointer;

// 1024 x 768 is used for the pbuffer, the view bounds and the kit window alike, and the height is
// exact for the demo body: an angle of 128 x 256 at scale 3 gives 384 x 768, which fills the
// height and leaves 320 pixels at either side. Another size here changes how many pixels the peers
// cover as well.
constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// Loads the first object of the demo XML file as the dataset and gives it a state model in which
// the structures are added. Whatever fails on the way gives nullptr, which sScene turns into a
// scene that is not ready, so the run is skipped and does not crash.
Pelorin::cPelorinDataset* demoBody()
{
    const std::string file = std::string(ZEB_DEMOBODY_DEMO_DIR) + "/data/net.halvane.plm.synthetic/PelorinDataset.xml";
    tPointer<zebXML::cXMLDeserializer> reader(
        new zebXML::cXMLDeserializer(zebIO::cURI(zebCore::cStringBase("file://" + file))));
    // The order of the tests matters: the results are looked at only after deserialize()
    // succeeded, and their size only after they are known not to be null. An empty list counts as
    // a failure, since get(0) below needs one entry.
    if (!reader->deserialize() || reader->getResults() == nullptr || reader->getResults()->size() == 0)
        return nullptr;
    // A first object of another type makes the cast give null, and the caller sees the same
    // nullptr as for an unreadable file.
    auto* dataset = dynamic_cast<Pelorin::cPelorinDataset*>(reader->getResults()->get(0)->getObject());
    if (dataset == nullptr)
        return nullptr;
    auto* model = new Pelorin::cPelorinDataset::tStateModel();
    // Registers the ids 1 to 999; 0 is left out. An id of 1000 or more in other data would not be
    // registered here.
    for (int id = 1; id < 1000; ++id)
        model->registerObject(id, true);
    // The runs start with nothing dissected. BM_Dissection_Frame1024x768WithSkin later takes one
    // structure away through this same model.
    model->setAllAdded(true);
    dataset->setIdentifiableObjectStateModel(model);
    return dataset;
}

// The demo body in a browser whose images a view makes, as the dissection area has it.
struct sScene
{
    // The factory decides who makes the browser's images: the GL and 2D scenes pass their view,
    // the benchmarks without a view pass a default factory. The flag packed goes to
    // setIntegerDepth and is true except for the 2D paint. If the body can't be loaded the
    // constructor stops early and browser stays null, which ready() reports.
    explicit sScene(zebImaging::cImageFactory<unsigned char>* factory, bool packed)
    {
        body = demoBody();
        if (!body)
            return;
        browser = new zebImaging::cRenderedSceneBrowser(false);
        browser->setImageMask(187);
        browser->setIntegerDepth(packed);
        browser->setImageFactory(factory);
        browser->setRenderedScene(body->getDataset()->getRenderedScene());
        // The browser gets the very state model that demoBody() put on the dataset, so a structure
        // switched off through the body is switched off for the browser too.
        browser->setIdentifiableObjectStateModel(body->getIdentifiableObjectStateModel());
        browser->setCurrentAngle(90);
        // Both getters are cast to the common base so that the list has one element type. The
        // dynamic_cast in the loop then passes over an image that is null or does not hold bytes,
        // and only byte images are marked as bottom up.
        for (auto* image : {static_cast<zebImaging::cImageBase*>(browser->getColorImage()),
                            static_cast<zebImaging::cImageBase*>(browser->getSurfaceColorImage())})
            if (auto* bytes = dynamic_cast<zebImaging::cImage<unsigned char>*>(image))
                bytes->getSampleModel()->getBottomUp()->set(true);
    }
    // The browser pointer is tested first because it is null when the body did not load; a browser
    // that gives no colour image counts as not ready too.
    bool ready() const { return browser && browser->getColorImage() != nullptr; }

    tPointer<Pelorin::cPelorinDataset> body;
    tPointer<zebImaging::cRenderedSceneBrowser> browser;
};

// The render path of a GL view of the scene, drawing into the benchmark's pbuffer.
struct sGLView
{
    // The view is made first and then serves as the image factory of the scene. That relies on
    // view being declared before scene below, since members are initialised in the order of their
    // declaration; swapped, the scene would be built with a view that does not exist yet.
    explicit sGLView(zebGraphics::cOnscreenContext3D* context)
        : view(new Pelorin::cRenderedSceneView3D())
        , scene(view.get(), true)
    {
        view->getBounds()->setBounds(0, 0, kWidth, kHeight);
        // Without a scene the renderer stays null. prepare() tests for that before it draws,
        // because frame() uses both the renderer and the browser unchecked.
        if (!scene.ready())
            return;
        renderer = new Pelorin::cRenderedSceneView3DRenderPathRenderer(view);
        renderer->setContext(context);
        zebImaging::cRenderedSceneBrowser* b = scene.browser.get();
        // The view and the renderer are given the same four images, and only here.
        // BM_Dissection_AnglesWhileTurning merely turns the browser and draws, without handing
        // them over again.
        view->setColorImage(b->getColorImage());
        view->setSurfaceImage(b->getSurfaceColorImage());
        view->setDepthImage(b->getDepthImage());
        view->setSurfaceDepthImage(b->getSurfaceDepthImage());
        view->getImageScale()->set(3.0f);
        // This opacity holds for the runs that set none of their own: the single pass, the layer
        // series and the turning draw with 0.3. BM_Dissection_Frame1024x768 sets 0 and the skin
        // run sets 0.3 again.
        view->getSurfaceOpacity()->set(0.3f);
        renderer->setColorImage(b->getColorImage());
        renderer->setSurfaceImage(b->getSurfaceColorImage());
        renderer->setDepthImage(b->getDepthImage());
        renderer->setSurfaceDepthImage(b->getSurfaceDepthImage());
    }
    // The renderer goes first and the pool is recycled at once, while the GL context still exists.
    // For that the benchmarks declare their sGL before the sGLView, so that it is destroyed after
    // it; the other order would leave the renderer's cleanup without a context.
    ~sGLView()
    {
        renderer = nullptr;
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
    // Means something only after a frame was drawn, because the inner GL renderer is asked for as
    // well and the first frame builds it.
    bool ready() const { return renderer && renderer->getGLRenderer() != nullptr; }
    // glFinish waits until the drawing is complete. Without it an iteration could end with the
    // work still queued, and the time would be that of issuing the calls.
    void frame()
    {
        renderer->render(scene.browser->getRenderParameters());
        glFinish();
    }

    tPointer<Pelorin::cRenderedSceneView3D> view;
    sScene scene;
    tPointer<Pelorin::cRenderedSceneView3DRenderPathRenderer> renderer;
};

// The scene drawn once (the first frame builds it); null, the run skipped, without GL, the
// demo body or a render path.
std::unique_ptr<sGLView> prepare(benchmark::State& state, benchGL::sGL& gl)
{
    // Tested before the sGLView is built, since that takes gl.onscreen. After SkipWithError the
    // caller has to return without entering its timing loop, which is what the null result tells
    // it.
    if (!gl.ready()) {
        state.SkipWithError("no GL context");
        return nullptr;
    }
    auto scene = std::make_unique<sGLView>(gl.onscreen);
    if (scene->renderer)
        scene->frame();
    // One message covers both causes: a null renderer (no scene) and a renderer which has no GL
    // renderer even after its first frame.
    if (!scene->ready()) {
        state.SkipWithError("no demo body or no render path");
        return nullptr;
    }
    return scene;
}

void BM_Dissection_Frame1024x768(benchmark::State& state)
{
    benchGL::sGL gl(kWidth, kHeight);
    std::unique_ptr<sGLView> prepared = prepare(state, gl);
    if (!prepared)
        return;
    sGLView& scene = *prepared;
    // With the opacity at 0 the skin is left out. The frame after it is untimed, so that whatever
    // the change sets off is not counted in the loop.
    scene.view->getSurfaceOpacity()->set(0.0f);
    scene.frame();
    for (auto _ : state)
        scene.frame();
    // kIsRate divides the count by the elapsed time, which is wall-clock time because of
    // UseRealTime below: 200 iterations in 4 seconds show as 50 frames/s.
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // "layers" is the number the peeling may use, "drawn" the number from the last frame. They
    // differ when an empty layer ended the peeling early.
    state.counters["layers"] = scene.renderer->getGLRenderer()->getDepthPeelLayerCount()->get();
    state.counters["drawn"] = scene.renderer->getGLRenderer()->getPeeledLayerCount();
}
BENCHMARK(BM_Dissection_Frame1024x768)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same frame with the skin laid over at 0.3 on the body under it.
void BM_Dissection_Frame1024x768WithSkin(benchmark::State& state)
{
    benchGL::sGL gl(kWidth, kHeight);
    std::unique_ptr<sGLView> prepared = prepare(state, gl);
    if (!prepared)
        return;
    sGLView& scene = *prepared;
    // The outermost structure dissected, so that the skin lies over what it covered: two
    // layers hold something.
    zebImaging::cRenderedSceneBrowser* browser = scene.scene.browser.get();
    zebImaging::cImage<short>* ids = browser->getIdentifiableObjectImage();
    // Index of the centre pixel in a buffer of shorts. The row stride is halved because a short
    // has two bytes: for 128 x 256 ids with a stride of 256 it is 128 * 128 + 64 = 16448. Using
    // the stride and not the width keeps it right when rows are padded.
    const int middle = (ids->getDimensions()->y / 2) * (ids->getRowStride() / 2) + ids->getDimensions()->x / 2;
    // The id found at the centre is marked as not added, and the untimed frame below draws the
    // changed body before the timing begins.
    scene.scene.body->getIdentifiableObjectStateModel()->setObjectAdded(ids->getDataBuffer()->getData()[middle], false);
    scene.view->getSurfaceOpacity()->set(0.3f);
    scene.frame();
    for (auto _ : state)
        scene.frame();
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawn"] = scene.renderer->getGLRenderer()->getPeeledLayerCount();
}
BENCHMARK(BM_Dissection_Frame1024x768WithSkin)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same frame in one pass (the renderer's peeling off): what the five layers cost.
void BM_Dissection_Frame1024x768SinglePass(benchmark::State& state)
{
    benchGL::sGL gl(kWidth, kHeight);
    std::unique_ptr<sGLView> prepared = prepare(state, gl);
    if (!prepared)
        return;
    sGLView& scene = *prepared;
    // The switch sits on the inner GL renderer, which prepare() has already found not to be null.
    // There is no "drawn" counter here, as nothing is peeled.
    scene.renderer->getGLRenderer()->getDepthPeelingEnabled()->set(false);
    for (auto _ : state)
        scene.frame();
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Dissection_Frame1024x768SinglePass)->Unit(benchmark::kMillisecond)->UseRealTime();

// The frame with 1 to 5 peeled layers: what one layer costs.
void BM_Dissection_FrameLayers(benchmark::State& state)
{
    benchGL::sGL gl(kWidth, kHeight);
    std::unique_ptr<sGLView> prepared = prepare(state, gl);
    if (!prepared)
        return;
    sGLView& scene = *prepared;
    // range(0) is the argument from DenseRange below, 1 to 5, one run for each. It is an upper
    // limit: when the peeling meets an empty layer before it, "drawn" stays smaller and further
    // layers add little to the time.
    scene.renderer->getGLRenderer()->getDepthPeelLayerCount()->set(static_cast<int>(state.range(0)));
    scene.frame();
    for (auto _ : state)
        scene.frame();
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawn"] = scene.renderer->getGLRenderer()->getPeeledLayerCount();
}
BENCHMARK(BM_Dissection_FrameLayers)->DenseRange(1, 5, 1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Takes its colour image from the same kind of scene as the GL view, but from a default factory,
// so neither a view nor the render path has a part in it.
void BM_PlainGL_TexturedQuad1024x768(benchmark::State& state)
{
    benchGL::sGL gl(kWidth, kHeight);
    tPointer<zebImaging::cDefaultImageFactory<unsigned char>> factory(new zebImaging::cDefaultImageFactory<unsigned char>());
    sScene scene(factory, true);
    // Both are tested after both were built. No GL call has been made in this function up to here,
    // so a missing context simply ends the run.
    if (!gl.ready() || !scene.ready()) {
        state.SkipWithError("no GL context or no demo body");
        return;
    }
    zebImaging::cImage<unsigned char>* color = scene.browser->getColorImage();
    const int w = color->getDimensions()->x, h = color->getDimensions()->y;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_RECTANGLE_ARB, texture);
    // Nearest filtering at a scale of exactly 3 turns one texel into a block of 3 x 3 equal
    // pixels.
    glTexParameteri(GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // The upload is done once, outside the timing, so the loop measures drawing only. Four bytes
    // per pixel keep the rows on GL's default unpack alignment of 4 at whatever width.
    glTexImage2D(GL_TEXTURE_RECTANGLE_ARB, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, color->getBytes());
    for (auto _ : state) {
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // One unit is one pixel, with the origin at the lower left, so the quad's corners below
        // can be given in pixels.
        glOrtho(0, kWidth, 0, kHeight, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_TEXTURE_RECTANGLE_ARB);
        // Centres the scaled image: for 128 x 256, x0 = (1024 - 384) / 2 = 320 and y0 = (768 -
        // 768) / 2 = 0.
        const float x0 = (kWidth - 3.0f * w) / 2, y0 = (kHeight - 3.0f * h) / 2;
        glBegin(GL_QUADS);
        glTexCoord2f(0, 0);
        glVertex2f(x0, y0);
        // Rectangle textures are addressed in texels and not from 0 to 1, hence w and h as
        // coordinates. With 0 to 1 the whole quad would show a single texel.
        glTexCoord2f(float(w), 0);
        glVertex2f(x0 + 3.0f * w, y0);
        glTexCoord2f(float(w), float(h));
        glVertex2f(x0 + 3.0f * w, y0 + 3.0f * h);
        glTexCoord2f(0, float(h));
        glVertex2f(x0, y0 + 3.0f * h);
        glEnd();
        glDisable(GL_TEXTURE_RECTANGLE_ARB);
        // Ends the iteration as sGLView::frame() does, so that the two times cover the same span.
        glFinish();
    }
    glDeleteTextures(1, &texture);
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlainGL_TexturedQuad1024x768)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Dissection_AnglesWhileTurning(benchmark::State& state)
{
    benchGL::sGL gl(kWidth, kHeight);
    std::unique_ptr<sGLView> prepared = prepare(state, gl);
    if (!prepared)
        return;
    sGLView& scene = *prepared;
    for (auto _ : state) {
        // Each iteration draws a different angle from the one before, so the result is a mean over
        // the angles passed and depends a little on how many iterations are run.
        scene.scene.browser->rotateRight();
        scene.frame();
    }
    state.counters["angles/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Dissection_AnglesWhileTurning)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Dissection_AngleImagesOnly(benchmark::State& state)
{
    // No GL context and no view are made here: the default factory provides the images, and the
    // loop is the browser's work alone. Taken from the time of the turning run it leaves roughly
    // the upload and the drawing.
    tPointer<zebImaging::cDefaultImageFactory<unsigned char>> factory(new zebImaging::cDefaultImageFactory<unsigned char>());
    sScene scene(factory, true);
    if (!scene.ready()) {
        state.SkipWithError("no demo body");
        return;
    }
    for (auto _ : state)
        scene.browser->rotateRight();
    state.counters["angles/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Dissection_AngleImagesOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Dissection_Paint2D(benchmark::State& state)
{
    auto window = zebPlatform::KitWindow::create({0, 0, kWidth, kHeight});
    tPointer<Pelorin::cRenderedSceneView2D> view(new Pelorin::cRenderedSceneView2D());
    // The view is the image factory here too, this time with packed false, unlike the GL scenes.
    sScene scene(view.get(), false);
    if (!scene.ready()) {
        state.SkipWithError("no demo body");
        return;
    }
    view->getBounds()->setBounds(0, 0, kWidth, kHeight);
    view->setColorImage(scene.browser->getColorImage());
    // The skin image is given as the highlight too, so that three layers are painted out of two
    // images.
    view->setHighlightImage(scene.browser->getSurfaceColorImage());
    view->setSurfaceImage(scene.browser->getSurfaceColorImage());
    view->getImageScale()->set(3.0f);
    view->getSurfaceOpacity()->set(0.3f);
    view->getDisplayable()->set(true);
    window->contentView()->addSubview(view->getNativeComponent()->getNativeView());
    // A first display outside the timing, so that the work of the first showing is not counted.
    window->display();
    for (auto _ : state) {
        // The view is marked before every display; otherwise nothing has changed since the last
        // one and there may be nothing to paint.
        view->getNativeComponent()->getNativeView()->setNeedsDisplay(true);
        window->display();
    }
    // Switched off while window, view and scene still exist. They are destroyed in reverse order
    // after this: scene, view, window.
    view->getDisplayable()->set(false);
    state.counters["paints/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Dissection_Paint2D)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlainCairo_ThreeLayers(benchmark::State& state)
{
    cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 128, 256);
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    std::uint32_t* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(layer));
    // Writes straight through the buffer as one run, which works because a row of 128 ARGB32
    // pixels is 512 bytes without padding. The unsigned product wraps and the shift leaves 24 bits
    // of scattered colour under a full alpha: i = 1 gives 0xFF9E3779. Cairo's pixels are
    // premultiplied, and with alpha 255 any colour value is valid.
    for (int i = 0; i < 128 * 256; ++i)
        pixels[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
    // Cairo has to be told of pixels written behind its back before it uses the surface as a
    // source.
    cairo_surface_mark_dirty(layer);
    for (auto _ : state) {
        cairo_t* cr = cairo_create(target);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        // Together with the negative scale this centres the layer and turns it over: row 0 lands
        // at y = (768 + 768) / 2 = 768 and row 256 at 768 - 3 * 256 = 0, while x runs from 320 to
        // 704. The scene's byte images are marked bottom up, so the peer draws upwards as well.
        cairo_translate(cr, (kWidth - 384) / 2.0, (kHeight + 768) / 2.0);
        cairo_scale(cr, 3, -3);
        // From the bottom up: colour opaque, highlight at 0.5, skin at 0.3, with one surface used
        // for the three.
        for (const double alpha : {1.0, 0.5, 0.3}) {
            cairo_set_source_surface(cr, layer, 0, 0);
            // The filter belongs to the source pattern, and setting the source makes a new
            // pattern, so it has to be set again for each layer.
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint_with_alpha(cr, alpha);
        }
        cairo_destroy(cr);
        // Completes pending drawing before the pixels are looked at, and keeps that work inside
        // the timing.
        cairo_surface_flush(target);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(target));
    }
    cairo_surface_destroy(layer);
    cairo_surface_destroy(target);
    state.counters["paints/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlainCairo_ThreeLayers)->Unit(benchmark::kMillisecond)->UseRealTime();

// Makes one 2048 x 2048 RGBA test image; the caller takes it into a tPointer. The seed makes the
// layers differ, and sparseAlpha chooses between a striped and a full alpha.
zebImaging::cImage<unsigned char>* layer2048(int seed, bool sparseAlpha)
{
    zebImaging::cDefaultImageFactory<unsigned char> factory;
    zebImaging::cImage<unsigned char>* image =
        factory.createImage(zebImaging::cColorSpace::RGBA_COLOR_SPACE.get(), 2048, 2048);
    unsigned char* p = image->getBytes();
    for (int i = 0; i < 2048 * 2048; ++i, p += 4) {
        // The cast keeps the low eight bits: seed 3 at i = 100 gives 300, stored as 44. The
        // pointer moves on by four bytes per pixel across the whole image, so the rows must lie
        // without gaps.
        p[0] = static_cast<unsigned char>(i * seed);
        p[1] = static_cast<unsigned char>(i >> 3);
        p[2] = static_cast<unsigned char>(seed * 31);
        // Stripes of 64 pixels, one in three visible: i from 0 to 63 gets 200, 64 to 191 gets 0,
        // 192 to 255 gets 200 again. A blend by alpha thus meets both empty and partly covered
        // pixels.
        p[3] = sparseAlpha ? ((i / 64) % 3 == 0 ? 200 : 0) : 255;
    }
    return image;
}

void BM_Dissection_ExportImage2048(benchmark::State& state)
{
    tPointer<zebImaging::cImage<unsigned char>> color(layer2048(3, false)), highlight(layer2048(5, true)),
        surface(layer2048(7, false));
    for (auto _ : state) {
        // The second blend takes the result of the first as its lower image, so the order is
        // colour, highlight, skin. The last argument is true only for the highlight, the layer
        // with stripes in its alpha.
        tPointer<zebImaging::cImage<unsigned char>> over(Pelorin::cDissectionArea::blend(highlight, color, 0.5f, true));
        tPointer<zebImaging::cImage<unsigned char>> result(Pelorin::cDissectionArea::blend(surface, over, 0.3f, false));
        benchmark::DoNotOptimize(result->getBytes());
        // Done within the iteration, so its cost is part of the measured time, as freeing the
        // target is in the Cairo peer.
        zebCore::cMemoryManager::getInstance()->recyclePool();
    }
    // Counts the pixels of the finished image, about 4.19 million per iteration, once and not once
    // per blend. The peer counts in the same way, so the two rates can be compared.
    state.counters["Mpixel/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 2048 * 2048 / 1e6, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Dissection_ExportImage2048)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlainCairo_Blend2048(benchmark::State& state)
{
    cairo_surface_t* base = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 2048, 2048);
    cairo_surface_t* highlight = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 2048, 2048);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 2048, 2048);
    for (cairo_surface_t* s : {base, highlight, surface}) {
        auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s));
        for (int i = 0; i < 2048 * 2048; ++i)
            pixels[i] = (s == highlight && (i / 64) % 3 != 0) ? 0u : 0xC8000000u | static_cast<std::uint32_t>(i & 0x00C8C8C8);
        cairo_surface_mark_dirty(s);
    }
    for (auto _ : state) {
        // Made and destroyed inside the loop because blend() hands back a new image each time too;
        // both sides so pay for their memory. A new image surface starts out transparent, so the
        // base needs no clearing before it.
        cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 2048, 2048);
        cairo_t* cr = cairo_create(target);
        cairo_set_source_surface(cr, base, 0, 0);
        cairo_paint(cr);
        cairo_set_source_surface(cr, highlight, 0, 0);
        cairo_paint_with_alpha(cr, 0.5);
        cairo_set_source_surface(cr, surface, 0, 0);
        cairo_paint_with_alpha(cr, 0.3);
        cairo_destroy(cr);
        cairo_surface_flush(target);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(target));
        cairo_surface_destroy(target);
    }
    for (cairo_surface_t* s : {base, highlight, surface})
        cairo_surface_destroy(s);
    state.counters["Mpixel/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 2048 * 2048 / 1e6, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlainCairo_Blend2048)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

} // namespace dissectionBenchFile
