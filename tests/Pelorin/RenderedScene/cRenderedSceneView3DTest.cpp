// The GL rendered-scene view on the demo body, drawn headless into EGL pbuffers on Mesa and
// read back: a stored angle shows that angle's pre-rendered colour image; depth peeling runs
// with five layers; with the touch table's gestures a clipping plane takes the skin away on
// its normal's side (and only there), without them a clipping plane only makes the skin
// opaque; the GL view draws what the 2D view draws; section planes, their slices and their
// outlines stand where the body's voxels are, and are picked there; pictures kept as
// references.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Graphics/Rendering/cGLGraphicsCapabilitiesView.h"
#include "Graphics/Models/cPrimitiveModel.h"
#include "Graphics/View3D/cMacOpenGLView.h"
#include "Graphics/support/ReferenceImage.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/CrossSections/cCrossSectionArea.h"
#include "Pelorin/CrossSections/cCrossSectionAreaController.h"
#include "Pelorin/Dissection/cPlaneManipulator.h"
#include "Pelorin/Dissection/cDissectionArea.h"
#include "Pelorin/Dissection/cDissectionAreaController.h"
#include "Pelorin/Models/cModelManager.h"
#include "Pelorin/RenderedScene/cRenderedSceneView2D.h"
#include "Pelorin/RenderedScene/cRenderedSceneView3D.h"
#include "Pelorin/RenderedScene/cRenderedSceneView3DRenderPathRenderer.h"
#include "Pelorin/support/DissectionTestSupport.h"
#include "Platform/Kit/KitImage.h"
#include "Platform/Kit/KitScreen.h"
#include "UI/Windows/cFrame.h"
#include "UI/Overlay/cOverlayController.h"
#include "UI/support/OverlayTestSupport.h"
#include "UI/support/UiTestSupport.h"

using namespace Pelorin;
using dissectionTest::tPointer;

namespace renderedSceneView3DTest {

constexpr int W = 128;
constexpr int H = 256;
// Levels (of 255) by which a GL pixel may differ from the pre-rendered colour, and the share
// of the body's pixels that may differ more (the billboard's texel centres round at the
// body's outline).
constexpr int TOLERANCE = 2;
constexpr double OUTLIERS = 0.01;
// Levels by which a highlighted pixel stands at least off the structure's own colour.
constexpr int STANDS_OUT = 24;

std::string referenceFolder()
{
    const std::string here = __FILE__;
    return here.substr(0, here.find_last_of('/')) + "/references";
}

struct sRGB
{
    int r, g, b;
};

class RenderedSceneView3DTest : public crossSectionTest::CrossSectionFixture
{
protected:
    void SetUp() override
    {
        CrossSectionFixture::SetUp();
        zebPlatform::KitScreen::main().backingScaleFactor = 1.0;
        probe();
        cOptions* options = cOptions::getInstance();
        options->getBooleanOption(cOptionType::GL_GRAPHICS_SUPPORTED)->set(true);
        options->getBooleanOption(cOptionType::GL_GRAPHICS_ENABLED)->set(true);
    }
    void TearDown() override
    {
        hideDatasets();
        for (auto& s : shown) {
            s.second->getDisplayable()->set(false);
            s.first.reset();
        }
        shown.clear();
        area = nullptr;
        application->setUIManager(nullptr);
        application->setPlaneManager(nullptr);
        application->setToolManager(nullptr);
        manager = nullptr;
        CrossSectionFixture::TearDown();
    }
    // A view that reads the GL capabilities, as start-up does.
    void probe()
    {
        tPointer<zebGraphics::cGLGraphicsCapabilitiesView> view(new zebGraphics::cGLGraphicsCapabilitiesView());
        show(view);
        view->renderView();
        if (view->getCapabilities() != nullptr)
            cOptions::getInstance()->setOption(cOptionType::GL_GRAPHICS_CAPABILITIES, view->getCapabilities());
    }
    void show(zebUI::cComponent* view, int w = W, int h = H)
    {
        auto window = zebPlatform::KitWindow::create(zebPlatform::KitRect(0, 0, w, h));
        tPointer<uiTest::cRootPanel> root(new uiTest::cRootPanel());
        uiTest::setBounds(root.get(), 0, 0, w, h);
        uiTest::setBounds(view, 0, 0, w, h);
        uiTest::add(root.get(), view);
        root->getDisplayable()->set(true);
        window->contentView()->addSubview(root->getNativeComponent()->getNativeView());
        window->orderFront();
        shown.emplace_back(window, root);
    }
    // The UI manager's dissection area on the demo body at an angle, its view alone in a window.
    bool build(int angle, const std::function<void()>& beforeShown = {})
    {
        application->setToolManager(new cToolManager());
        planes = new cPlaneManager();
        application->setPlaneManager(planes);
        manager = new cUIManager(new zebUI::cFrame(zebCore::cString("Main")));
        application->setUIManager(manager);
        area = manager->getDissectionArea();
        view = dynamic_cast<cRenderedSceneView3D*>(area->getRenderedSceneView());
        if (view == nullptr || view->getRenderPath() == nullptr)
            return false;
        // One demo body for all the test's builds, each a fresh area on it. Another copy made
        // current is a switch of dataset, which applies its default state: that state's
        // structure states go through the structure database that start-up reads before any
        // dataset and keeps for the run. This fixture has none, so once the identifiable-object
        // reader is registered (it stays after any test that registered it) the copy's objects
        // would all be hidden.
        if (!body)
            body = dissectionTest::demoBody();
        if (!body)
            return false;
        showDataset(body);
        area->getRenderedSceneBrowser()->setCurrentAngle(angle);
        if (beforeShown)
            beforeShown();
        show(view);
        return area->getRenderedSceneBrowser()->getColorImage() != nullptr;
    }
    std::vector<std::uint8_t> draw()
    {
        view->renderView();
        auto* kit = dynamic_cast<zebGraphics::cMacOpenGLView*>(view->getNativeComponent()->getNativeView().get());
        if (kit == nullptr || kit->getFrameImage() == nullptr)
            return {};
        return uiTest::rgbaOf(*kit->getFrameImage());
    }
    cRenderedSceneView3DRenderPathRenderer* renderer() const
    {
        return dynamic_cast<cRenderedSceneView3DRenderPathRenderer*>(view->getRenderPath());
    }
    // The image pixel (x, y from the top) of one of the browser's 8-bit images, as RGB.
    static bool imagePixel(const zebImaging::cImage<unsigned char>* image, int x, int y, sRGB& rgb, int& alpha)
    {
        const zebImaging::cColorSpace* space = image->getSampleModel()->getColorSpace();
        const int row = image->getSampleModel()->isBottomUp() ? H - 1 - y : y;
        const unsigned char* p = image->getBytes() + row * image->getRowStride() + x * image->getPixelStride();
        rgb = {p[space->getRedIndex()], p[space->getGreenIndex()], p[space->getBlueIndex()]};
        alpha = space->getAlphaIndex() >= 0 ? p[space->getAlphaIndex()] : 255;
        return true;
    }
    static sRGB framePixel(const std::vector<std::uint8_t>& rgba, int x, int y)
    {
        const std::size_t i = static_cast<std::size_t>((y * W + x) * 4);
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    static int difference(const sRGB& a, const sRGB& b)
    {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
    // The share of the image's body pixels that the frame shows otherwise than the image.
    double mismatch(const std::vector<std::uint8_t>& frame, const zebImaging::cImage<unsigned char>* image,
                    int& body) const
    {
        int off = 0;
        body = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                sRGB expected;
                int alpha = 0;
                imagePixel(image, x, y, expected, alpha);
                if (alpha == 0)
                    continue;
                ++body;
                off += difference(framePixel(frame, x, y), expected) > TOLERANCE ? 1 : 0;
            }
        return body > 0 ? double(off) / body : 1.0;
    }
    // The 2D view over the GL view's objects drawn beside it: how many pixels of the body
    // (not black in the 2D picture) the frame shows more than 3 levels otherwise.
    bool compareWith2D(const std::vector<std::uint8_t>& frame, int& body, int& off)
    {
        tPointer<cRenderedSceneView2D> flat(new cRenderedSceneView2D());
        flat->copyFrom(view);
        show(flat);
        shown.back().first->display();
        const std::vector<std::uint8_t> picture = uiTest::rgbaOf(shown.back().first->image());
        if (picture.size() != frame.size())
            return false;
        body = 0;
        off = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const sRGB a = framePixel(frame, x, y), b = framePixel(picture, x, y);
                if (b.r + b.g + b.b == 0)
                    continue;
                ++body;
                off += difference(a, b) > 3 ? 1 : 0;
            }
        return true;
    }
    // A clipping plane through the body's middle, normal along the world's z (the image's
    // vertical: up is world -z). Planes stand in the volume's frame scaled by the voxel size;
    // the scene's volume transform puts that frame's (255, 159, 597.5) at the world's origin.
    cPlane* clippingPlane()
    {
        auto* bounded = new zebGeometry::cBoundedPlane();
        bounded->getSize()->setValues(std::vector<float>{600, 600}.data(), 2);
        bounded->getTransform()->setValues(
            std::vector<float>{1, 0, 0, 255, 0, 1, 0, 159, 0, 0, 1, 597.5f, 0, 0, 0, 1}.data());
        auto* plane = new cPlane(zebImaging::cVolumeBrowserType::AXIAL.get(), bounded, new zebCore::cBoolean(false),
                                 cPlane::getTypeColor(zebImaging::cVolumeBrowserType::AXIAL.get()), true, true);
        plane->setDisplayState(false, false, false, true);
        plane->getClip()->set(true);
        plane->getOutline()->set(false);
        plane->getAnatomy()->set(true);
        return plane;
    }

    // The section plane of a cross-section area as the program makes it: the area's view
    // shown (its plane joins the plane manager), its slice set, and that slice cut (its labels
    // hold the given one).
    cPlane* sectionPlane(cCrossSectionArea* section, int slice, short label)
    {
        show(section->getView(), 160, 160);
        if (!waitFor([&] { return section->getView()->getPlane() != nullptr; }))
            return nullptr;
        section->getController()->getSliceRange()->getValue()->set(slice);
        zebImaging::cThreadedVolumeDatasetBrowser* slicer = section->getController()->getVolumeDatasetBrowser();
        const bool cut = waitFor([&] {
            const zebImaging::cImage<short>* ids = slicer->getIdentifiableObjectImage();
            if (slicer->getSlicing()->get() || ids->getDataBuffer()->getUpdateFlag()->get())
                return false;
            const short* data = ids->getDataBuffer()->getData();
            const short* end = data + ids->getDataBuffer()->getCount();
            return std::find(data, end, label) != end;
        });
        return cut ? section->getView()->getPlane() : nullptr;
    }
    // The frame pixel (from the top) at which the scene shows a point of the volume.
    bool frameAt(const zebMath::Vector3<float>& voxel, int& x, int& y) const
    {
        tPointer<zebMath::cTransform<float>> toImage(
            area->getRenderedSceneBrowser()->getRenderParameters()->createVolumeToImageTransform());
        const zebMath::Vector3<float> p = toImage->transformPoint(voxel);
        x = static_cast<int>(std::floor(p.x));
        y = H - 1 - static_cast<int>(std::floor(p.y));
        return x >= 0 && x < W && y >= 0 && y < H;
    }

    std::vector<std::pair<std::shared_ptr<zebPlatform::KitWindow>, tPointer<uiTest::cRootPanel>>> shown;
    tPointer<cPlaneManager> planes;
    tPointer<cUIManager> manager;
    tPointer<cDissectionArea> area;
    tPointer<cPelorinDataset> body;
    cRenderedSceneView3D* view = nullptr;
};

TEST_F(RenderedSceneView3DTest, AStoredAngleShowsItsPreRenderedColours)
{
    ASSERT_TRUE(build(90));
    const std::vector<std::uint8_t> frame = draw();
    ASSERT_EQ(frame.size(), static_cast<std::size_t>(W * H * 4));
    int bodyPixels = 0;
    const double off = mismatch(frame, area->getRenderedSceneBrowser()->getColorImage(), bodyPixels);
    EXPECT_GT(bodyPixels, 2000);
    EXPECT_LE(off, OUTLIERS) << "pixels otherwise than the pre-rendered image";
    EXPECT_EQ(framePixel(frame, 0, 0).r, 0) << "beside the body: black";
    EXPECT_TRUE(glTest::matchesReference("DissectionAngle90", W, H, frame, 8, W * H / 100, referenceFolder()));
}

TEST_F(RenderedSceneView3DTest, AHighlightedStructureIsLaidOverAtTheOpacityOfItsHighlightPixels)
{
    ASSERT_TRUE(build(270));
    zebImaging::cRenderedSceneBrowser* browser = area->getRenderedSceneBrowser();
    zebImaging::cImage<short>* ids = browser->getIdentifiableObjectImage();
    const int stride = ids->getRowStride() / 2;
    const short chosen = ids->getDataBuffer()->getData()[(H / 2) * stride + W / 2];
    ASSERT_GT(chosen, 0);
    // Highlights in the structures' colours of the body's colour table.
    body->setColorTable(dissectionTest::demoColorTable());
    ASSERT_NE(body->getColorTable(), nullptr);
    body->getIdentifiableObjectStateModel()->setObjectSelected(chosen, true, false);
    zebImaging::cImage<unsigned char>* highlight = area->getHighlightController()->getHighlightImage();
    ASSERT_NE(highlight, nullptr);
    const std::vector<std::uint8_t> frame = draw();
    ASSERT_EQ(frame.size(), static_cast<std::size_t>(W * H * 4));
    // Pixels of the structure show colour and highlight mixed by the highlight's alpha (which
    // the highlight controller makes translucent for an OpenGL view); the others the colour
    // alone. Mixed, the structure's pixels stand clearly off their own colours.
    int mixed = 0, plain = 0, checked = 0, highlighted = 0, standing = 0;
    bool translucent = true;
    for (int y = 0; y < H; y += 3)
        for (int x = 0; x < W; x += 3) {
            sRGB color, over;
            int a = 0, ha = 0;
            imagePixel(browser->getColorImage(), x, y, color, a);
            imagePixel(highlight, x, y, over, ha);
            if (a == 0)
                continue;
            ++checked;
            translucent = translucent && (ha == 0 || ha == 100);
            const float f = ha / 255.0f;
            const sRGB expected{int(color.r * (1 - f) + over.r * f), int(color.g * (1 - f) + over.g * f),
                                int(color.b * (1 - f) + over.b * f)};
            if (difference(framePixel(frame, x, y), expected) <= TOLERANCE + 1)
                (ha > 0 ? mixed : plain) += 1;
            if (ha > 0) {
                ++highlighted;
                standing += difference(framePixel(frame, x, y), color) > STANDS_OUT ? 1 : 0;
            }
        }
    EXPECT_TRUE(translucent) << "an OpenGL view's highlight pixels have the alpha 100";
    EXPECT_GT(mixed, 20) << "the highlighted structure";
    EXPECT_GT(standing, highlighted * 9 / 10) << standing << " of " << highlighted
                                              << " highlighted pixels stand out from the structure's own colours";
    EXPECT_GT(mixed + plain, checked * 95 / 100);
    EXPECT_TRUE(glTest::matchesReference("DissectionHighlighted", W, H, frame, 8, W * H / 100, referenceFolder()));
}

TEST_F(RenderedSceneView3DTest, TheSceneIsBuiltAtTheFirstFrameAndPeelsFiveLayers)
{
    ASSERT_TRUE(build(0));
    area->getSkinOpacityModel()->getValue()->set(0.5f);
    draw();
    cRenderedSceneView3DRenderPathRenderer* path = renderer();
    ASSERT_NE(path->getGLRenderer(), nullptr);
    EXPECT_NE(view->getSceneGraph(0), nullptr);
    EXPECT_TRUE(path->getGLRenderer()->getDepthPeelingEnabled()->get());
    EXPECT_EQ(path->getGLRenderer()->getDepthPeelLayerCount()->get(), 5);
    EXPECT_EQ(path->getGLRenderer()->getPeelTextureLayerCount(), 5);
    EXPECT_NE(path->getAnatomyProgram()->getProgramHandle(), 0u);
    EXPECT_NE(path->getSurfaceProgram()->getProgramHandle(), 0u);
    EXPECT_NE(path->getPlaneProgram(), nullptr);
    EXPECT_EQ(view->getCamera(0), path->getCamera());
    // A skin of no opacity is left out of the passes.
    area->getSkinOpacityModel()->getValue()->set(0.0f);
    draw();
    EXPECT_FALSE(path->getSurfaceProgram()->isEnabled());
    EXPECT_TRUE(view->isDepthPacked());
    EXPECT_TRUE(area->getRenderedSceneBrowser()->getIntegerDepth());
}

TEST_F(RenderedSceneView3DTest, AFrameBeforeTheFirstAngleIsClearedAndSkipped)
{
    application->setToolManager(new cToolManager());
    manager = new cUIManager(new zebUI::cFrame(zebCore::cString("Main")));
    application->setUIManager(manager);
    area = manager->getDissectionArea();
    view = dynamic_cast<cRenderedSceneView3D*>(area->getRenderedSceneView());
    ASSERT_NE(view, nullptr);
    show(view);
    const std::vector<std::uint8_t> frame = draw();
    ASSERT_EQ(frame.size(), static_cast<std::size_t>(W * H * 4));
    EXPECT_EQ(framePixel(frame, W / 2, H / 2).r, 0);
}

TEST_F(RenderedSceneView3DTest, WithTheTouchTableAClippingPlaneCutsTheSkinAway)
{
    settings.setFeature(cFeatureType::TABLE_GESTURES, true);
    ASSERT_TRUE(build(0));
    zebImaging::cRenderedSceneBrowser* browser = area->getRenderedSceneBrowser();
    // The skin taken away in the colour image: the structure at the image's middle, and
    // everything under the skin differs from the untouched surface.
    zebImaging::cImage<short>* ids = browser->getIdentifiableObjectImage();
    const short skin = ids->getDataBuffer()->getData()[(H / 2) * (ids->getRowStride() / 2) + W / 2];
    ASSERT_GT(skin, 0);
    body->getIdentifiableObjectStateModel()->setObjectAdded(skin, false);
    area->getSkinOpacityModel()->getValue()->set(1.0f);
    tPointer<cPlane> plane(clippingPlane());
    planes->addPlane(plane);
    const std::vector<std::uint8_t> frame = draw();
    ASSERT_EQ(frame.size(), static_cast<std::size_t>(W * H * 4));
    // Above the plane (world z < 0, the image's upper half) the skin stays; below it goes.
    auto shows = [&](const zebImaging::cImage<unsigned char>* image, int x, int y) {
        sRGB expected;
        int alpha = 0;
        imagePixel(image, x, y, expected, alpha);
        return alpha > 0 && difference(framePixel(frame, x, y), expected) <= TOLERANCE;
    };
    int kept = 0, cut = 0, samples = 0;
    for (int y = 20; y < H - 20; y += 8)
        for (int x = 40; x < W - 40; x += 4) {
            sRGB surface, inner;
            int a = 0, b = 0;
            imagePixel(browser->getSurfaceColorImage(), x, y, surface, a);
            imagePixel(browser->getColorImage(), x, y, inner, b);
            if (a == 0 || b == 0 || difference(surface, inner) < 20 || std::abs(y - H / 2) < 10)
                continue;
            ++samples;
            if (y < H / 2)
                kept += shows(browser->getSurfaceColorImage(), x, y) ? 1 : 0;
            else
                cut += shows(browser->getColorImage(), x, y) ? 1 : 0;
        }
    ASSERT_GT(samples, 20);
    EXPECT_GT(kept + cut, samples * 9 / 10) << kept << " kept, " << cut << " cut of " << samples;
    EXPECT_GT(kept, 0);
    EXPECT_GT(cut, 0);
    EXPECT_TRUE(glTest::matchesReference("DissectionClipped", W, H, frame, 8, W * H / 100, referenceFolder()));
    settings.setFeature(cFeatureType::TABLE_GESTURES, false);
}

TEST_F(RenderedSceneView3DTest, WithoutTheTouchTableAClippingPlaneOnlyMakesTheSkinOpaque)
{
    ASSERT_TRUE(build(0));
    zebImaging::cRenderedSceneBrowser* browser = area->getRenderedSceneBrowser();
    area->getSkinOpacityModel()->getValue()->set(0.0f);
    tPointer<cPlane> plane(clippingPlane());
    planes->addPlane(plane);
    ASSERT_TRUE(cOptions::getInstance()->getBooleanOption(cOptionType::SURFACE_OPACITY_OVERRIDE_ENABLED)->get());
    const std::vector<std::uint8_t> frame = draw();
    int bodyPixels = 0;
    EXPECT_LE(mismatch(frame, browser->getSurfaceColorImage(), bodyPixels), 0.05) << "the skin everywhere, opaque";
    int count = 0;
    float positions[15], normals[15];
    count = renderer()->collectClipPlanes(positions, normals);
    EXPECT_EQ(count, 1);
    EXPECT_FLOAT_EQ(normals[2], 1.0f) << "an axial plane's normal: its frame's third axis";
}

TEST_F(RenderedSceneView3DTest, TheGLViewDrawsWhatThe2DViewDraws)
{
    ASSERT_TRUE(build(180));
    area->getScaleModel()->getValue()->set(1.0f);
    const std::vector<std::uint8_t> frame = draw();
    int body = 0, off = 0;
    ASSERT_TRUE(compareWith2D(frame, body, off));
    EXPECT_GT(body, 2000);
    EXPECT_LE(double(off) / body, 0.02);
}

TEST_F(RenderedSceneView3DTest, ATranslucentSkinLiesOverTheAnatomyAsIn2D)
{
    ASSERT_TRUE(build(90));
    area->getScaleModel()->getValue()->set(1.0f);
    // The skin taken out of the anatomy: the surface lies in front of what it covered.
    zebImaging::cImage<short>* ids = area->getRenderedSceneBrowser()->getIdentifiableObjectImage();
    const short skin = ids->getDataBuffer()->getData()[(H / 2) * (ids->getRowStride() / 2) + W / 2];
    ASSERT_GT(skin, 0);
    body->getIdentifiableObjectStateModel()->setObjectAdded(skin, false);
    area->getSkinOpacityModel()->getValue()->set(0.5f);
    const std::vector<std::uint8_t> frame = draw();
    const zebGraphics::cGLRenderer* gl = renderer()->getGLRenderer();
    EXPECT_EQ(gl->getPeelTextureLayerCount(), 5);
    EXPECT_EQ(gl->getPeeledLayerCount(), 2) << "the skin, then the anatomy behind it; the empty third ends it";
    int body = 0, off = 0;
    ASSERT_TRUE(compareWith2D(frame, body, off));
    EXPECT_GT(body, 2000);
    EXPECT_LE(double(off) / body, 0.02) << off << " of " << body;
}

TEST_F(RenderedSceneView3DTest, APlacedModelIsDrawnInFrontOfTheBodyWithTheModelsFeature)
{
    // A model of the manager placed between the eye (3000 in front) and the body: a sphere of
    // the test's own, and the demo bundle's arrow as start-up reads it (with the feature on).
    struct sCase
    {
        const char* name;
        std::function<cModelManager*()> manager;
        const char* model;
    };
    const sCase cases[] = {
        {"a sphere of its own",
         [] {
             auto* models = new zebCore::cArrayList<zebGraphics::cModel*>(0);
             auto* sphere = new zebGraphics::cPrimitiveModel();
             sphere->setIdentifier(new zebCore::cString(zebGraphics::cPrimitiveModel::SPHERE));
             sphere->setSize(new zebCore::cNumber<float>(60));
             models->add(sphere);
             return new cModelManager(models);
         },
         zebGraphics::cPrimitiveModel::SPHERE},
        {"the demo bundle's arrow", [] { return dissectionTest::demoModelManager(); },
         "net.halvane.models.synthetic.arrow"},
    };
    // The pixels near the image's middle that differ from the frame without the model, and
    // those far from it.
    auto changed = [](const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, int& far) {
        int near = 0;
        far = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (difference(framePixel(a, x, y), framePixel(b, x, y)) > TOLERANCE)
                    (std::abs(x - W / 2) < 30 && std::abs(y - H / 2) < 30 ? near : far) += 1;
        return near;
    };
    ASSERT_TRUE(build(0));
    const std::vector<std::uint8_t> plain = draw();
    ASSERT_EQ(plain.size(), static_cast<std::size_t>(W * H * 4));

    for (const sCase& c : cases)
        for (const bool feature : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (feature ? ", models on" : ", models off"));
            settings.setFeature(cFeatureType::MODELS, true);
            tPointer<cModelManager> models(c.manager());
            ASSERT_TRUE(models);
            auto* state = new cModelState();
            state->setModelIdentifier(new zebCore::cString(c.model));
            state->createDefaultPlacement();
            state->getPosition()->setValues(std::vector<float>{0, 350, 0}.data(), 3);
            models->getModelStates()->add(state);
            ASSERT_NE(state->getSceneNode(), nullptr) << "the model is not placed";
            application->setModelManager(models);
            // The scene is built at a view's first frame: a fresh area takes the manager.
            settings.setFeature(cFeatureType::MODELS, feature);
            ASSERT_TRUE(build(0));
            const std::vector<std::uint8_t> frame = draw();
            ASSERT_EQ(frame.size(), plain.size());
            zebGraphics::cSceneNode* root = renderer()->getSceneGraph()->getRoot();
            EXPECT_EQ(root->getChildren()->contains(models->getSceneGraph()->getRoot()), feature);
            int far = 0;
            const int near = changed(frame, plain, far);
            if (feature)
                EXPECT_GT(near, 20) << "the model covers the body's middle";
            else
                EXPECT_EQ(near, 0);
            EXPECT_EQ(far, 0);
            application->setModelManager(nullptr);
        }
    settings.setFeature(cFeatureType::MODELS, false);
}

TEST_F(RenderedSceneView3DTest, OverlayControlsAreDrawnOncePerFrame)
{
    ASSERT_TRUE(build(0));
    tPointer<zebUI::cOverlayController> controller(new zebUI::cOverlayController());
    tPointer<overlayTest::cProbeControl> control(new overlayTest::cProbeControl(10, 10, 30, 20));
    controller->getControls()->add(control);
    view->setOverlayController(controller);
    ASSERT_FALSE(draw().empty());
    EXPECT_EQ(control->drawn.size(), 1u);
    ASSERT_FALSE(draw().empty());
    EXPECT_EQ(control->drawn.size(), 2u);
    view->setOverlayController(nullptr);
}

TEST_F(RenderedSceneView3DTest, RotationModelsShowWhileTurningAndSkinModelsFollowTheSkinOpacity)
{
    auto models = [] {
        auto* list = new zebCore::cArrayList<zebGraphics::cModel*>(0);
        auto* sphere = new zebGraphics::cPrimitiveModel();
        sphere->setIdentifier(new zebCore::cString(zebGraphics::cPrimitiveModel::SPHERE));
        sphere->setSize(new zebCore::cNumber<float>(100));
        list->add(sphere);
        return list;
    };
    tPointer<cRenderedSceneView3D::tModels> rotation(models()), skin(models());
    // The branches are built at the first frame, for the collections set by then.
    ASSERT_TRUE(build(0, [&] {
        view->setRotationModels(rotation);
        view->setSkinModels(skin);
    }));
    area->getSkinOpacityModel()->getValue()->set(0.5f);
    ASSERT_FALSE(draw().empty());
    cRenderedSceneView3DRenderPathRenderer* path = renderer();
    ASSERT_NE(path->getRotationModelsNode(), nullptr);
    ASSERT_NE(path->getSkinModelsNode(), nullptr);
    EXPECT_FLOAT_EQ(path->getSkinMaterial()->getTransparency()->get(), 0.5f);
    area->getSkinOpacityModel()->getValue()->set(0.0f);
    EXPECT_FLOAT_EQ(path->getSkinMaterial()->getTransparency()->get(), 1.0f) << "fully transparent at opacity 0";
    zebCore::cBoolean* turning = area->getRotationRange()->getValueIsAdjusting();
    EXPECT_TRUE(path->getAnatomyCamera()->getEnabled()->get());
    EXPECT_FALSE(path->getRotationModelsNode()->getElement()->getEnabled()->get());
    turning->set(true);
    EXPECT_FALSE(path->getAnatomyCamera()->getEnabled()->get()) << "the billboards go while turning";
    EXPECT_TRUE(path->getRotationModelsNode()->getElement()->getEnabled()->get());
    turning->set(false);
    EXPECT_EQ(path->getGLRenderer()->getLights()->size(), 2);
}

TEST_F(RenderedSceneView3DTest, WhileTurningTheDemoBodysRotationModelIsDrawnWhereTheRenderedBodyStands)
{
    // The dissection area hands the view the rotation models that the demo body's dataset
    // lists; while the rotation range adjusts, the frame shows that model lit, from the camera
    // of the angle the turn has reached (the rendered pictures still hold the angle it began
    // on), not the billboards; at the end the rendered pictures come back.
    ASSERT_TRUE(build(0));
    ASSERT_NE(body->getRotationModels(), nullptr) << "the demo body lists its rotation models";
    EXPECT_EQ(view->getRotationModels(), body->getRotationModels());
    zebImaging::cRenderedSceneBrowser* browser = area->getRenderedSceneBrowser();
    zebUtilities::cBoundedRangeModel<int>* range = area->getRotationRange();
    // The body's pixels: those the picture holds, and those not black in a frame.
    auto pictured = [&](int x, int y) {
        sRGB rgb;
        int alpha = 0;
        imagePixel(browser->getColorImage(), x, y, rgb, alpha);
        return alpha > 0;
    };
    auto drawn = [](const std::vector<std::uint8_t>& frame, int x, int y) {
        const sRGB p = framePixel(frame, x, y);
        return p.r + p.g + p.b > 30;
    };
    // How much the frame's body and the picture's share of what either covers.
    auto overlap = [&](const std::vector<std::uint8_t>& frame) {
        int both = 0, either = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                both += drawn(frame, x, y) && pictured(x, y) ? 1 : 0;
                either += drawn(frame, x, y) || pictured(x, y) ? 1 : 0;
            }
        return either > 0 ? double(both) / either : 0.0;
    };
    cRenderedSceneView3DRenderPathRenderer* path = nullptr;
    int body0 = 0;
    {
        const std::vector<std::uint8_t> idle = draw();
        ASSERT_EQ(idle.size(), static_cast<std::size_t>(W * H * 4));
        path = renderer();
        EXPECT_LT(mismatch(idle, browser->getColorImage(), body0), OUTLIERS) << "the rendered picture";
    }
    zebCore::cBoolean* turning = range->getValueIsAdjusting();
    for (const int step : {0, 9, 15}) {
        SCOPED_TRACE("turned to " + std::to_string(step * 10) + " degrees");
        turning->set(true);
        range->setStepIndex(step);
        EXPECT_EQ(browser->getCurrentAngle(), step * 10);
        const std::vector<std::uint8_t> frame = draw();
        ASSERT_EQ(frame.size(), static_cast<std::size_t>(W * H * 4));
        EXPECT_FALSE(path->getAnatomyCamera()->getEnabled()->get()) << "no billboards";
        EXPECT_TRUE(path->getRotationModelsNode()->getElement()->getEnabled()->get());
        int body = 0;
        EXPECT_GT(mismatch(frame, browser->getColorImage(), body), 0.5) << "the model, not the rendered picture";
        int shown = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                shown += drawn(frame, x, y) ? 1 : 0;
        EXPECT_GT(shown, body0 / 3) << "the body's model is drawn";
        // Its angle's picture once the turn ends lies where the model lay.
        turning->set(false);
        const std::vector<std::uint8_t> rendered = draw();
        EXPECT_TRUE(path->getAnatomyCamera()->getEnabled()->get());
        EXPECT_LT(mismatch(rendered, browser->getColorImage(), body), OUTLIERS) << "the rendered picture is back";
        EXPECT_GT(overlap(frame), 0.9) << "the model stands where the rendered body stands";
    }
}

TEST_F(RenderedSceneView3DTest, ClipPlaneNormalsAndTheirSides)
{
    ASSERT_TRUE(build(0));
    draw();
    using tType = zebImaging::cVolumeBrowserType;
    struct sCase
    {
        const tType* type;
        bool invert;
        float z;
    };
    for (const sCase& c : {sCase{tType::AXIAL.get(), false, 1}, sCase{tType::AXIAL.get(), true, -1},
                           sCase{tType::SAGITTAL.get(), false, -1}, sCase{tType::SAGITTAL.get(), true, 1}}) {
        tPointer<cPlane> plane(new cPlane(c.type, new zebGeometry::cBoundedPlane(), new zebCore::cBoolean(false),
                                          cPlane::getTypeColor(c.type), true, true));
        plane->setDisplayState(false, false, false, true);
        plane->getClip()->set(true);
        plane->getClipInvert()->set(c.invert);
        planes->addPlane(plane);
        float positions[15], normals[15];
        ASSERT_EQ(renderer()->collectClipPlanes(positions, normals), 1);
        EXPECT_FLOAT_EQ(normals[2], c.z);
        planes->removePlane(plane);
    }
    // Six plane nodes of which only the sixth clips: the sixth is sent; of seven clipping
    // ones the first five.
    std::vector<tPointer<cPlane>> seven;
    for (int i = 0; i < 7; ++i) {
        seven.emplace_back(dissectionTest::plane());
        planes->addPlane(seven.back());
        seven.back()->setDisplayState(false, false, false, true);
    }
    seven[5]->getClip()->set(true);
    seven[5]->getBoundedPlane()->getTransform()->setValues(
        std::vector<float>{1, 0, 0, 7, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}.data());
    float positions[15], normals[15];
    ASSERT_EQ(renderer()->collectClipPlanes(positions, normals), 1);
    EXPECT_FLOAT_EQ(positions[0], 7 - 255) << "in the world, where the body's voxels are";
    for (auto& p : seven)
        p->getClip()->set(true);
    EXPECT_EQ(renderer()->collectClipPlanes(positions, normals), 5);

    // A frame in which the planes' frame is scaled unevenly into the world (voxels taken as
    // one unit: the volume transform's 2, 2, 5 stays): a normal goes through the inverse
    // transpose, so that it stays normal to the placed plane.
    for (auto& p : seven)
        planes->removePlane(p);
    view->setVoxelSize(new zebMath::cVector3<float>(1, 1, 1));
    draw();
    tPointer<cPlane> tilted(dissectionTest::plane());
    const float c = std::sqrt(0.5f);
    tilted->getBoundedPlane()->getTransform()->setValues(
        std::vector<float>{1, 0, 0, 0, 0, c, -c, 0, 0, c, c, 0, 0, 0, 0, 1}.data());
    planes->addPlane(tilted);
    tilted->setDisplayState(false, false, false, true);
    tilted->getClip()->set(true);
    ASSERT_EQ(renderer()->collectClipPlanes(positions, normals), 1);
    const float length = std::sqrt(c * c / 4 + c * c / 25);
    EXPECT_NEAR(normals[0], 0, 1e-6);
    EXPECT_NEAR(normals[1], -c / 2 / length, 1e-5);
    EXPECT_NEAR(normals[2], c / 5 / length, 1e-5);
}

// The demo body's heart: its centre voxel (2 by 2 by 5 mm voxels; the scene's volume transform
// puts the volume's centre at the world's origin), and its label.
constexpr int HEART_X = 139;
constexpr int HEART_Y = 101;
constexpr int HEART_Z = 100;
constexpr short HEART = 9;

TEST_F(RenderedSceneView3DTest, SectionPlanesAndTheirSlicesStandWhereTheBodysVoxelsAre)
{
    ASSERT_TRUE(build(0));
    // The coronal slice through the heart, drawn as anatomy with nothing in front of it: every
    // voxel of the slice shows where the scene shows that voxel.
    cPlane* coronal = sectionPlane(manager->getCoronalCrossSectionArea(), HEART_Y, HEART);
    ASSERT_NE(coronal, nullptr);
    coronal->setDisplayState(false, false, false, true);
    body->getIdentifiableObjectStateModel()->setAllAdded(false);
    std::vector<std::uint8_t> frame = draw();
    ASSERT_EQ(frame.size(), static_cast<std::size_t>(W * H * 4));
    zebImaging::cThreadedVolumeDatasetBrowser* slicer =
        manager->getCoronalCrossSectionArea()->getController()->getVolumeDatasetBrowser();
    const zebImaging::cImage<short>* ids = slicer->getIdentifiableObjectImage();
    const zebImaging::cImage<unsigned char>* colors = slicer->getColorImage();
    const zebImaging::cColorSpace* space = colors->getSampleModel()->getColorSpace();
    int heart = 0, heartShown = 0, inBody = 0, bodyShown = 0;
    for (int row = 0; row < ids->getSampleModel()->getHeight(); ++row)
        for (int column = 0; column < ids->getSampleModel()->getWidth(); ++column) {
            // Stored pixel (column, row) of a coronal slice is voxel (column, slice, row).
            const short id = ids->getDataBuffer()->getData()[row * (ids->getRowStride() / 2) + column];
            int x = 0, y = 0;
            if (id == 0 || !frameAt(zebMath::Vector3<float>(column, HEART_Y, row), x, y))
                continue;
            const std::vector<int> c = crossSectionTest::pixelOf(colors, column, row);
            const sRGB voxel{c[space->getRedIndex()], c[space->getGreenIndex()], c[space->getBlueIndex()]};
            const bool shown = difference(framePixel(frame, x, y), voxel) <= 24;
            ++inBody;
            bodyShown += shown ? 1 : 0;
            if (id == HEART) {
                ++heart;
                heartShown += shown ? 1 : 0;
            }
        }
    ASSERT_GT(heart, 500);
    EXPECT_GT(heartShown, heart * 9 / 10) << heartShown << " of the heart's " << heart << " voxels in place";
    EXPECT_GT(bodyShown, inBody * 8 / 10) << bodyShown << " of " << inBody;
    EXPECT_TRUE(glTest::matchesReference("DissectionCoronalAnatomy", W, H, frame, 8, W * H / 100, referenceFolder()));

    // The axial plane at the heart's slice, outlined: seen nearly edge on from the front, its
    // outline runs across the picture at the heart's height.
    coronal->setDisplayState(true, false, false, false);
    cPlane* axial = sectionPlane(manager->getAxialCrossSectionArea(), HEART_Z, HEART);
    ASSERT_NE(axial, nullptr);
    axial->setDisplayState(false, true, false, false);
    frame = draw();
    int x = 0, heartRow = 0;
    ASSERT_TRUE(frameAt(zebMath::Vector3<float>(HEART_X, HEART_Y, HEART_Z), x, heartRow));
    int blue = 0, nearHeart = 0;
    for (int y = 0; y < H; ++y)
        for (int column = 0; column < W; ++column) {
            const sRGB p = framePixel(frame, column, y);
            if (p.b > 150 && p.r < 60 && p.g < 60) {
                ++blue;
                nearHeart += std::abs(y - heartRow) <= 3 ? 1 : 0;
            }
        }
    ASSERT_GT(blue, 50);
    EXPECT_EQ(nearHeart, blue) << "the outline's pixels within 3 rows of the heart's centre, row " << heartRow;

    // Picked where it is drawn: over the outline the plane manipulator finds that plane.
    cPlaneManipulator* manipulator = area->getController()->getPlaneManipulator();
    tPointer<zebUI::cMouseEvent> over(new zebUI::cMouseEvent(
        view, new zebMath::cPoint2<int>(W / 2, heartRow), new zebMath::cPoint2<int>(W / 2, heartRow),
        new zebMath::cRectangle<int>(0, 0, W, H), zebUI::cMouseEventType::MOVED.get(),
        zebUI::cMouseButtonType::LEFT.get(), false, false, false, false, false));
    tPointer<zebGeometry::cBoundedPlaneHit> hit(manipulator->findPlaneHit(over));
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->getBoundedPlane(), axial->getBoundedPlane());
}

} // namespace renderedSceneView3DTest
