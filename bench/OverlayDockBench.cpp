// A full overlay dock drawn over a GL view every frame, on Mesa's software rasteriser (EGL
// pbuffer, 1024 x 768), against plain GL drawing the same pictures and backgrounds.
// - BM_OverlayDock_Frame: the overlay controller draws its root dock (8 picture buttons, two
//   separators, a scrolling strip of 16 buttons, a column of 3 and the button of an open child
//   dock of 6 more, 34 buttons in all, 6 of them with captions) and the child dock, finished.
// - BM_OverlayDock_FrameNoCaptions: the same without captions.
// - BM_PlainGL_DockFrame: the two rounded backgrounds as quads and the 34 pictures as textured
//   quads at the same places, by plain GL calls, finished.
#include <benchmark/benchmark.h>

#include <GL/glew.h>

#include <array>
#include <vector>

#include "Core/Objects/cPoolScope.h"
#include "Graphics/Rendering/cGLOverlayControlRenderer.h"
#include "Graphics/View3D/cGraphicsView3D.h"
#include "Imaging/Color/cColorSpace.h"
#include "Imaging/Images/cImage.h"
#include "Imaging/Images/cPixelInterleavedSampleModel.h"
#include "UI/Controls/cImageToggleButtonImageSet.h"
#include "UI/Overlay/cOverlayControlAnimator.h"
#include "UI/Overlay/cOverlayControlDock.h"
#include "UI/Overlay/cOverlayControlDockButton.h"
#include "UI/Overlay/cOverlayControlDockScrollingContainer.h"
#include "UI/Overlay/cOverlayControlDockVerticalContainer.h"
#include "UI/Overlay/cOverlayController.h"
#include "UI/Windows/cWindow.h"
#include "support/GLBenchSupport.h"

namespace overlayDockBenchFile {

using zebTypes::tPointer;
using benchGL::sGL;
using zebUI::cOverlayControlButton;

namespace {

// Builds a complete dock, lets its layout settle, and reads back where its buttons and docks ended
// up. The overlay benchmarks then time the controller drawing that scene, while the plain one
// throws the scene away and draws quads at the places it recorded. A GL context has to exist
// before a scene is made, because its constructor already draws, and has to outlive it. Both ways
// clear to the same colour and end a frame with glFinish, so that the drawing itself falls inside
// the measured time.
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 768;

// Makes an opaque square of one colour, four bytes a pixel. A shade of 7 gives the bytes 7, 248,
// 128, 255, and a size of 32 fills 4096 bytes.
zebImaging::cImage<unsigned char>* square(int size, unsigned char shade)
{
    auto* model = new zebImaging::cPixelInterleavedSampleModel<unsigned char>(
        zebMath::cDimension2<int>(size, size), zebImaging::cColorSpace::RGBA_COLOR_SPACE.get());
    auto* image = new zebImaging::cImage<unsigned char>(model, model->createDataBuffer());
    unsigned char* bytes = image->getBytes();
    for (int i = 0; i < size * size; ++i) {
        bytes[i * 4] = shade;
        bytes[i * 4 + 1] = static_cast<unsigned char>(255 - shade);
        bytes[i * 4 + 2] = 128;
        bytes[i * 4 + 3] = 255;
    }
    return image;
}

// Calls square once for each of the three pictures, so they look alike but are separate images.
zebUI::cImageToggleButtonImageSet* pictures(int size, unsigned char shade)
{
    return new zebUI::cImageToggleButtonImageSet(square(size, shade), square(size, shade), square(size, shade));
}

// The members are destroyed in reverse order, so the controller, whose renderer was given the bare
// view pointer, lets go before the view does.
struct sDockScene
{
    explicit sDockScene(bool captions)
        : view(new zebGraphics::cGraphicsView3D())
        , controller(new zebUI::cOverlayController())
        , window(new zebUI::cWindow())
    {
        view->getBounds()->setBounds(0, 0, WIDTH, HEIGHT);
        // Keeps the dock on show, as there is no pointer near it in the benchmark.
        controller->getAutoHide()->set(false);
        controller->setRenderer(new zebGraphics::cGLOverlayControlRenderer(view.get()));
        zebUI::cOverlayControlDock* dock = controller->createDock(window.get(), zebMath::cPoint2<int>(0, -10), nullptr);
        const char* names[] = {"Axial", "Coronal", "Sagittal", "Oblique", "Reset", "Planes"};
        int shade = 0;
        // The test i < 6 also guards the array, which has six names for eight buttons: buttons 6
        // and 7 get no caption even when captions are on.
        auto caption = [&](int i) { return zebCore::cString(captions && i < 6 ? names[i] : ""); };
        // Each picture in the scene gets a shade of its own. The steps of 7 run on through all the
        // loops, 8 + 16 + 3 + 6 = 33 pictures, and end at 231, so the cast to a byte never wraps;
        // the last button takes 250.
        for (int i = 0; i < 8; ++i)
            dock->addButton(caption(i), pictures(32, static_cast<unsigned char>(shade += 7)),
                            cOverlayControlButton::TOGGLE, 1.0f);
        dock->addSeparator();
        zebUI::cOverlayControlDockScrollingContainer* strip = dock->addScrollingContainer();
        for (int i = 0; i < 16; ++i)
            strip->addButton(-1, zebCore::cString(""), pictures(32, static_cast<unsigned char>(shade += 7)),
                             cOverlayControlButton::PUSH, 1.0f);
        dock->addSeparator();
        zebUI::cOverlayControlDockVerticalContainer* column = dock->addVerticalContainer();
        for (int i = 0; i < 3; ++i)
            column->addButton(-1, zebCore::cString(""), pictures(24, static_cast<unsigned char>(shade += 7)),
                              cOverlayControlButton::PUSH, 1.0f);
        child = new zebUI::cOverlayControlDock();
        // The child dock is added to the controller's controls itself, beside the root dock; the
        // button made further down only refers to it.
        controller->getControls()->add(child.get());
        for (int i = 0; i < 6; ++i)
            child->addButton(zebCore::cString(""), pictures(32, static_cast<unsigned char>(shade += 7)),
                             cOverlayControlButton::PUSH, 1.0f);
        dock->addSubDockButton(child.get(), zebCore::cString(""), pictures(32, 250), cOverlayControlButton::PUSH, 1.0f);
        child->reveal();
        // Open at once: no run loop turns in the benchmark to run the fade.
        controller->getAnimator()->stopAnimation(child.get());
        // Written after the fade has been stopped, so that no running animation changes it again.
        child->getAlpha()->set(1.0f);
        // Layout settles in the first frames (child sizes feed the dock's).
        for (int i = 0; i < 3; ++i)
            frame();
    }
    void frame()
    {
        // Declared first, so it closes after glFinish, and the release of what the frame pooled is
        // timed with the frame.
        const zebCore::cPoolScope pool;
        glClearColor(0.2f, 0.2f, 0.3f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        controller->renderControls();
        // Waits until the rasteriser is done; otherwise a frame could be counted when its commands
        // were merely queued.
        glFinish();
    }
    // Every picture button's place in the view, and each dock's.
    void places(std::vector<std::array<int, 4>>& buttons, std::vector<std::array<int, 4>>& docks) const
    {
        collect(controller->getRootContainer(), 0, 0, buttons, docks);
    }
    // Walks the tree of controls and turns rectangles relative to a parent into places in the
    // view. x and y are the origin of the container's parent; the container's own location and
    // content offset are added here. With origin 0, 0, a container at 10, 20 and a content offset
    // of -40, 0, a button at 50, 4 lands at 20, 24.
    static void collect(const zebUI::cOverlayControlContainer* container, int x, int y,
                        std::vector<std::array<int, 4>>& buttons, std::vector<std::array<int, 4>>& docks)
    {
        const zebUI::cOverlayControlContainer::tControls* controls = container->getControls();
        const int ox = x + container->getRectangle()->getLocation()->x + container->getContentOffset()->x;
        const int oy = y + container->getRectangle()->getLocation()->y + container->getContentOffset()->y;
        for (int i = 0; i < controls->size(); ++i) {
            const zebUI::cOverlayControl* c = controls->get(i);
            const zebMath::cRectangle<int>* r = c->getRectangle();
            const std::array<int, 4> place = {ox + r->getLocation()->x, oy + r->getLocation()->y, r->getSize()->x,
                                              r->getSize()->y};
            // There is no test for visibility, so buttons scrolled out of the strip are recorded
            // too.
            if (dynamic_cast<const zebUI::cOverlayControlButton*>(c) != nullptr)
                buttons.push_back(place);
            if (dynamic_cast<const zebUI::cOverlayControlDock*>(c) != nullptr)
                docks.push_back(place);
            // A dock is recorded above and entered here as well. It is handed ox and oy without
            // its own location, because the call adds that itself and would otherwise count it
            // twice.
            if (const auto* inner = dynamic_cast<const zebUI::cOverlayControlContainer*>(c))
                collect(inner, ox, oy, buttons, docks);
        }
    }

    tPointer<zebGraphics::cGraphicsView3D> view;
    tPointer<zebUI::cOverlayController> controller;
    tPointer<zebUI::cWindow> window;
    tPointer<zebUI::cOverlayControlDock> child;
};

void dockFrames(benchmark::State& state, bool captions)
{
    // Declared before the scene, so the context is still there when the scene is destroyed.
    sGL gl(WIDTH, HEIGHT);
    if (!gl.ready()) {
        state.SkipWithError("no GL context");
        return;
    }
    sDockScene scene(captions);
    std::vector<std::array<int, 4>> buttons;
    std::vector<std::array<int, 4>> docks;
    scene.places(buttons, docks);
    // 8 + 16 + 3 + 1 + 6 = 34 buttons, and the root dock with its child makes two. Any other
    // result would mean that the frames no longer compare with the plain ones, so nothing is
    // timed.
    if (buttons.size() != 34 || docks.size() != 2) {
        state.SkipWithError("the dock is not as described");
        return;
    }
    for (auto _ : state)
        scene.frame();
    // kIsRate divides the count by the elapsed time, which gives frames per second.
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_OverlayDock_Frame(benchmark::State& state) { dockFrames(state, true); }
BENCHMARK(BM_OverlayDock_Frame)->Unit(benchmark::kMicrosecond);

void BM_OverlayDock_FrameNoCaptions(benchmark::State& state) { dockFrames(state, false); }
BENCHMARK(BM_OverlayDock_FrameNoCaptions)->Unit(benchmark::kMicrosecond);

void BM_PlainGL_DockFrame(benchmark::State& state)
{
    sGL gl(WIDTH, HEIGHT);
    if (!gl.ready()) {
        state.SkipWithError("no GL context");
        return;
    }
    std::vector<std::array<int, 4>> buttons;
    std::vector<std::array<int, 4>> docks;
    {
        // The scene lives only in this block, and nothing of the overlay is left when timing
        // starts. It is made without captions, so the places are those of that variant.
        sDockScene scene(false);
        scene.places(buttons, docks);
    }
    std::vector<GLuint> textures(buttons.size());
    glGenTextures(static_cast<GLsizei>(textures.size()), textures.data());
    std::vector<unsigned char> texels;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const int size = buttons[i][2];
        // One byte value fills the whole texture. For the last of 34 buttons it is 33 * 7 = 231,
        // which still fits a byte.
        texels.assign(static_cast<std::size_t>(size * size * 4), static_cast<unsigned char>(i * 7));
        glBindTexture(GL_TEXTURE_2D, textures[i]);
        // The default filter for shrinking expects mipmaps, and only level 0 is loaded; without
        // this line the texture would be incomplete and would not be applied.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    }
    for (auto _ : state) {
        glClearColor(0.2f, 0.2f, 0.3f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glViewport(0, 0, WIDTH, HEIGHT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // Bottom and top are swapped so that y grows downwards from the upper left corner, and the
        // recorded rectangles can be used as they are.
        glOrtho(0, WIDTH, HEIGHT, 0, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // Without a depth test the quads cover each other in drawing order: backgrounds first,
        // then pictures.
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glColor4f(0.11f, 0.11f, 0.11f, 0.5f);
        glBegin(GL_QUADS);
        for (const auto& d : docks) {
            glVertex2i(d[0], d[1]);
            glVertex2i(d[0] + d[2], d[1]);
            glVertex2i(d[0] + d[2], d[1] + d[3]);
            glVertex2i(d[0], d[1] + d[3]);
        }
        glEnd();
        glEnable(GL_TEXTURE_2D);
        // Textures are multiplied by the current colour, so it has to go back to white; the dark,
        // half-transparent background colour would otherwise tint the pictures.
        glColor4f(1, 1, 1, 1);
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const auto& b = buttons[i];
            // A texture cannot be bound between glBegin and glEnd, so each button has a pair of
            // its own.
            glBindTexture(GL_TEXTURE_2D, textures[i]);
            glBegin(GL_QUADS);
            glTexCoord2f(0, 0);
            glVertex2i(b[0], b[1]);
            glTexCoord2f(1, 0);
            glVertex2i(b[0] + b[2], b[1]);
            glTexCoord2f(1, 1);
            glVertex2i(b[0] + b[2], b[1] + b[3]);
            glTexCoord2f(0, 1);
            glVertex2i(b[0], b[1] + b[3]);
            glEnd();
        }
        // Switched off again because the next frame starts with the untextured backgrounds.
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_BLEND);
        glFinish();
    }
    // Done while gl is still in scope, as deleting textures needs the context.
    glDeleteTextures(static_cast<GLsizei>(textures.size()), textures.data());
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlainGL_DockFrame)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace overlayDockBenchFile
