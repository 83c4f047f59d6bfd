// The cross-section view's mapping between view points and image pixels (centre, zoom, pixel
// aspect, location, row direction), its scale model and image, its text regions' repaints, its
// 2D paint (black fill, rows flipped for the axial view only, highlight at half opacity,
// crosshair through the middle, labels), and the identify tool reading 16-bit label images.

#include <gtest/gtest.h>

#include "Pelorin/CrossSections/cCrossSectionView2D.h"
#include "Pelorin/CrossSections/cIdentifyTool.h"
#include "Pelorin/support/CrossSectionTestSupport.h"
#include "Pelorin/support/DissectionTestSupport.h"
#include "UI/support/OverlayTestSupport.h"

using namespace Pelorin;
using crossSectionTest::tPointer;

namespace crossSectionViewTest {

class CrossSectionViewTest : public crossSectionTest::CrossSectionFixture
{
protected:
    // A view of W x H points showing a w x h image with the pixel aspect (sx, sy).
    cCrossSectionView2D* makeView(bool axial, int W, int H, int w, int h, float sx = 1, float sy = 1)
    {
        auto* view = new cCrossSectionView2D(axial);
        view->getBounds()->setBounds(0, 0, W, H);
        tPointer<zebImaging::cImage<unsigned char>> image(crossSectionTest::colorImage(
            w, h, zebImaging::cColorSpace::RGB_COLOR_SPACE.get(), [](int, int) { return std::vector<int>{0, 0, 0}; }));
        image->setScale(new zebMath::cTuple2<float>(sx, sy));
        view->setImage(image);
        // The default scale model starts at 0; these views show one pixel per point.
        view->getScaleModel()->getMaximum()->set(10);
        view->getScaleModel()->getValue()->set(1);
        return view;
    }
    static zebMath::cPoint2<float> toImage(cCrossSectionView* view, float vx, float vy)
    {
        const zebMath::cPoint2<float> p(vx, vy);
        tPointer<zebMath::cPoint2<float>> image(view->viewToImage(&p));
        return zebMath::cPoint2<float>(image->x, image->y);
    }
};

struct sMappingCase
{
    const char* name;
    bool axial;
    float scale, sx, sy, lx, ly, vx, vy;
};

// ix = (vx - W/2) sx / s + lx + w/2; iy = (vy - H/2) sy / s + ly + h/2, then h - iy unless axial.
TEST_F(CrossSectionViewTest, ViewPointsMapToImagePixelsAndBack)
{
    const int W = 400, H = 300, w = 200, h = 100;
    for (const sMappingCase& c : {sMappingCase{"AxialCentreIsImageCentre", true, 1, 1, 1, 0, 0, 200, 150},
                                  sMappingCase{"AxialKeepsY", true, 1, 1, 1, 0, 0, 210, 120},
                                  sMappingCase{"CoronalFlipsY", false, 1, 1, 1, 0, 0, 210, 120},
                                  sMappingCase{"ZoomedTwice", true, 2, 1, 1, 0, 0, 300, 250},
                                  sMappingCase{"PixelAspect", false, 1, 0.5f, 1.5f, 0, 0, 100, 60},
                                  sMappingCase{"MovedImage", true, 0.5f, 1, 1, 20, -10, 180, 170}}) {
        SCOPED_TRACE(c.name);
        tPointer<cCrossSectionView2D> view(makeView(c.axial, W, H, w, h, c.sx, c.sy));
        view->getScaleModel()->getValue()->set(c.scale);
        const float location[2] = {c.lx, c.ly};
        view->getImageLocation()->setValues(location, 2);
        const float ix = (c.vx - W / 2.0f) * c.sx / c.scale + c.lx + w / 2.0f;
        float iy = (c.vy - H / 2.0f) * c.sy / c.scale + c.ly + h / 2.0f;
        if (!c.axial)
            iy = h - iy;
        const zebMath::cPoint2<float> image = toImage(view, c.vx, c.vy);
        EXPECT_FLOAT_EQ(image.x, ix);
        EXPECT_FLOAT_EQ(image.y, iy);
        // The inverse lands on the view point again.
        tPointer<zebMath::cPoint2<float>> back(view->imageToView(&image));
        EXPECT_NEAR(back->x, c.vx, 1e-3);
        EXPECT_NEAR(back->y, c.vy, 1e-3);
    }
    // The centre goes to the centre; below the centre a coronal view reads above the middle.
    tPointer<cCrossSectionView2D> axial(makeView(true, W, H, w, h));
    tPointer<cCrossSectionView2D> coronal(makeView(false, W, H, w, h));
    EXPECT_FLOAT_EQ(toImage(axial, 200, 150).y, 50);
    EXPECT_FLOAT_EQ(toImage(coronal, 200, 150).y, 50);
    EXPECT_LT(toImage(axial, 200, 100).y, 50);
    EXPECT_GT(toImage(coronal, 200, 100).y, 50);
}

TEST_F(CrossSectionViewTest, TheScaleModelImageAndLinesDriveTheConversion)
{
    tPointer<cCrossSectionView2D> view(makeView(true, 400, 300, 200, 100, 0.5f, 1.5f));
    EXPECT_EQ(view->getImageScale(), view->getScaleModel()->getValue());
    EXPECT_FALSE(view->getImageInvertY()->get());
    EXPECT_EQ(view->getViewBounds(), view->getBounds());
    EXPECT_FLOAT_EQ(view->getImageSourceScale()->x, 0.5f);
    zebUtilities::cBoundedRangeModel<float>* old = view->getScaleModel();
    EXPECT_FALSE(view->setScaleModel(nullptr));
    EXPECT_EQ(view->getScaleModel(), old);
    tPointer<zebUtilities::cBoundedRangeModel<float>> model(new zebUtilities::cBoundedRangeModel<float>(false));
    model->getMaximum()->set(4);
    EXPECT_TRUE(view->setScaleModel(model));
    model->getValue()->set(3);
    EXPECT_FLOAT_EQ(view->getImageScale()->get(), 3);
    // No image: no dimensions; a new one brings them back.
    view->setImage(nullptr);
    EXPECT_EQ(view->getImageDimensions(), nullptr);
    tPointer<zebImaging::cImage<unsigned char>> image(crossSectionTest::colorImage(
        30, 20, zebImaging::cColorSpace::RGB_COLOR_SPACE.get(), [](int, int) { return std::vector<int>{1, 2, 3}; }));
    view->setImage(image);
    ASSERT_NE(view->getImageDimensions(), nullptr);
    EXPECT_EQ(view->getImageDimensions()->x, 30);
    EXPECT_FALSE(view->setImageLocation(nullptr));
    EXPECT_TRUE(view->setXLineColor(nullptr));
    EXPECT_EQ(view->getXLineColor(), nullptr);
    EXPECT_TRUE(tPointer<cCrossSectionView2D>(makeView(false, 10, 10, 4, 4))->getImageInvertY()->get());
}

// An attached overlay controller is bound to the view and makes the interaction condition
// false while one of its controls is under the pointer; a detached one lets go of the view.
TEST_F(CrossSectionViewTest, ATextRegionRepaintsTheViewOnlyWhileItIsListed)
{
    tPointer<cCrossSectionView2D> view(makeView(true, 40, 30, 40, 30));
    struct cCountingPeer : zebUI::cNativeComponent
    {
        explicit cCountingPeer(zebUI::cComponent* component)
            : cNativeComponent(component, false)
        {
        }
        void repaint() override { ++count; }
        int count = 0;
    };
    auto* peer = new cCountingPeer(view);
    view->setNativeComponent(peer);
    tPointer<zebUI::cTextRegion> region(new zebUI::cTextRegion());
    view->getTextRegions()->add(region);
    const int listed = peer->count;
    region->getText()->set(zebCore::cString("Femur"));
    EXPECT_GT(peer->count, listed);
    view->getTextRegions()->remove(region);
    const int removed = peer->count;
    region->getText()->set(zebCore::cString("Tibia"));
    EXPECT_EQ(peer->count, removed);
}

TEST_F(CrossSectionViewTest, AnEngagedOverlayControlStopsTheInteraction)
{
    tPointer<cCrossSectionView2D> view(makeView(true, 400, 300, 200, 100));
    EXPECT_EQ(view->getOverlayController(), nullptr);
    EXPECT_TRUE(view->getInteractionOperators()->get());
    tPointer<zebUI::cOverlayController> controller(new zebUI::cOverlayController());
    tPointer<overlayTest::cProbeControl> control(new overlayTest::cProbeControl(10, 10, 30, 20));
    controller->getControls()->add(control.get());
    EXPECT_TRUE(view->setOverlayController(controller));
    EXPECT_EQ(controller->getComponent(), static_cast<zebUI::cComponent*>(view.get()));
    EXPECT_TRUE(view->getInteractionOperators()->get());
    control->getMouseOver()->set(true);
    EXPECT_FALSE(view->getInteractionOperators()->get());
    control->getMouseOver()->set(false);
    EXPECT_TRUE(view->getInteractionOperators()->get());
    // A controller already drawing through the view keeps its renderer.
    tPointer<zebUI::cOverlayController> drawn(new zebUI::cOverlayController());
    tPointer<overlayTest::cRecordingRenderer> renderer(new overlayTest::cRecordingRenderer(view.get()));
    drawn->setRenderer(renderer);
    EXPECT_TRUE(view->setOverlayController(drawn));
    EXPECT_EQ(drawn->getRenderer(), renderer.get());
    EXPECT_EQ(controller->getComponent(), nullptr);
    control->getMouseOver()->set(true);
    EXPECT_TRUE(view->getInteractionOperators()->get()) << "the old controller no longer counts";
    EXPECT_TRUE(view->setOverlayController(nullptr));
    EXPECT_EQ(drawn->getRenderer(), nullptr);
    EXPECT_EQ(drawn->getComponent(), nullptr);
}

// Records the lines with their ends and, at each image drawn, the rows' order of both images.
class cPaintLog : public dissectionTest::cRecordingGraphics
{
public:
    cPaintLog(int width, int height, cCrossSectionView* view)
        : cRecordingGraphics(width, height)
        , mView(view)
    {
    }
    void drawImage(zebImaging::cImage<unsigned char>* image, const zebUI::cImageDrawOptions& options) override
    {
        cRecordingGraphics::drawImage(image, options);
        for (zebImaging::cImage<unsigned char>* shown : {mView->getImage(), mView->getHighlightImage()})
            if (shown != nullptr)
                bottomUp.push_back(shown->getSampleModel()->isBottomUp());
    }
    void drawLine(const int& x1, const int& y1, const int& x2, const int& y2) override
    {
        calls.push_back("line " + colour() + " " + std::to_string(x1) + "," + std::to_string(y1) + " " +
                        std::to_string(x2) + "," + std::to_string(y2));
    }
    std::vector<bool> bottomUp;

private:
    cCrossSectionView* mView;
};

TEST_F(CrossSectionViewTest, ThePaintFillsFlipsForTheAxialViewLaysTheHighlightOverAndCrossesTheMiddle)
{
    tPointer<cPlaneManager> planes(new cPlaneManager());
    application->setPlaneManager(planes);
    const float red[4] = {1, 0, 0, 1}, blue[4] = {0, 0, 1, 1};
    for (const bool axial : {true, false}) {
        SCOPED_TRACE(axial ? "axial" : "coronal");
        tPointer<cCrossSectionView2D> view(makeView(axial, 801, 600, 100, 80));
        tPointer<zebImaging::cImage<unsigned char>> highlight(crossSectionTest::colorImage(
            100, 80, zebImaging::cColorSpace::RGBA_COLOR_SPACE.get(), [](int, int) { return std::vector<int>{0, 0, 0, 0}; }));
        highlight->getSampleModel()->getBottomUp()->set(true);
        view->setHighlightImage(highlight);
        view->setXLineColor(new zebMath::cColor4<float>(red[0], red[1], red[2], red[3]));
        view->setYLineColor(new zebMath::cColor4<float>(blue[0], blue[1], blue[2], blue[3]));
        view->getTextRegions()->add(new zebUI::cTextRegion());
        // Image point (0, 0) at view (362.9, -3.7): the images go to (362, -3).
        view->getImageLocation()->setValues(std::vector<float>{-12.4f, 263.7f}.data(), 2);

        // One plane: no crosshair.
        tPointer<cPlane> first(dissectionTest::plane()), second(dissectionTest::plane());
        planes->addPlane(first);
        cPaintLog one(801, 600, view);
        view->paintCrossSection(&one);
        EXPECT_EQ(one.count("line"), 0);
        ASSERT_EQ(one.calls.size(), 4u);
        EXPECT_EQ(one.calls[0], "clear 0.00,0.00,0.00,1.00");
        EXPECT_EQ(one.calls[1], "image 362 -3 1.000000");
        EXPECT_EQ(one.calls[2], "image 362 -3 0.500000");
        EXPECT_EQ(one.calls[3], "text");
        EXPECT_EQ(one.images[1], highlight.get());
        EXPECT_EQ(one.bottomUp, (std::vector<bool>{axial, axial, axial, axial}));
        // The axial view gives the images their order back; the others leave both top-down.
        EXPECT_EQ(view->getImage()->getSampleModel()->isBottomUp(), false);
        EXPECT_EQ(highlight->getSampleModel()->isBottomUp(), axial);

        // Two planes: both lines through the middle, under the labels.
        planes->addPlane(second);
        cPaintLog two(801, 600, view);
        view->paintCrossSection(&two);
        ASSERT_EQ(two.calls.size(), 6u);
        EXPECT_EQ(two.calls[3], "line 1.00,0.00,0.00,1.00 400,0 400,600");
        EXPECT_EQ(two.calls[4], "line 0.00,0.00,1.00,1.00 0,300 801,300");
        EXPECT_EQ(two.calls[5], "text");

        // Without a highlight image only the slice is drawn.
        view->setHighlightImage(nullptr);
        cPaintLog plain(801, 600, view);
        view->paintCrossSection(&plain);
        EXPECT_EQ(plain.count("image"), 1);
        planes->removePlane(first);
        planes->removePlane(second);
    }
    application->setPlaneManager(nullptr);
}

// Ids 1 to 0x7FFF read as they are; samples 0x8000 to 0xFFFF are signed 16-bit values and read
// negative; outside the image, without an image or while the area's condition is false: 0.
class IdentifyToolTest : public CrossSectionViewTest
{
protected:
    void SetUp() override
    {
        CrossSectionViewTest::SetUp();
        view = makeView(true, 80, 40, 8, 4);
        view->getScaleModel()->getMaximum()->set(20);
        view->getScaleModel()->getValue()->set(10);
        labels = crossSectionTest::labelImage(8, 4, [](int x, int row) {
            const int values[4] = {1, 0x7FFF, static_cast<short>(0x8000), static_cast<short>(0xFFFF)};
            return static_cast<short>(x < 4 ? values[x] : 10 * row + x);
        });
        tool = new cIdentifyTool();
        tool->addComponent(view, nullptr);
        tool->setComponent(view);
        condition = new zebCore::cBoolean(true);
        tool->attach(labels, condition);
    }
    void TearDown() override
    {
        tool = nullptr;
        view = nullptr;
        CrossSectionViewTest::TearDown();
    }
    // A press at the view point (pointer coordinates: from the top left).
    int pressAt(int x, int y)
    {
        tPointer<zebUI::cMouseEvent> event(new zebUI::cMouseEvent(
            view.get(), new zebMath::cPoint2<int>(x, y), new zebMath::cPoint2<int>(x, y), view->getBounds(),
            zebUI::cMouseEventType::PRESSED.get(), zebUI::cMouseButtonType::LEFT.get(), false, false, false, false, true));
        tool->handleMouseEvent(event);
        return tool->getCurrentId()->get();
    }

    tPointer<cCrossSectionView2D> view;
    tPointer<zebImaging::cImage<short>> labels;
    tPointer<cIdentifyTool> tool;
    tPointer<zebCore::cBoolean> condition;
};

TEST_F(IdentifyToolTest, TheIdentifierUnderThePointerIsTheSignedSampleOfTheLabelImage)
{
    // 80 x 40 points show 8 x 4 pixels at scale 10: pixel (x, row) of the axial view lies at
    // x 10x .. 10x + 9, and rows count up from the bottom.
    EXPECT_EQ(pressAt(5, 35), 1);
    EXPECT_EQ(pressAt(15, 35), 0x7FFF);
    EXPECT_EQ(pressAt(25, 35), -32768);
    EXPECT_EQ(pressAt(35, 35), -1);
    EXPECT_EQ(pressAt(45, 5), 34);
    EXPECT_EQ(pressAt(79, 25), 17); // x = width - 1 is inside
    tool->getCurrentId()->set(5);
    EXPECT_EQ(pressAt(-15, 20), 0); // left of the image
    EXPECT_EQ(pressAt(82, 20), 0);  // right
    EXPECT_EQ(pressAt(40, -8), 0);  // above
    EXPECT_EQ(pressAt(40, 55), 0);  // below
    // Just left of the first column still reads it (cut toward zero).
    EXPECT_EQ(pressAt(-3, 35), 1);
    // (-0.5, 3.2) reads column 0 of row 3.
    tool->getCurrentId()->set(5);
    const zebMath::cPoint2<float> corner(-0.5f, 3.2f);
    EXPECT_EQ(cIdentifyTool::identifierAt(labels, static_cast<int>(std::trunc(corner.x)),
                                          static_cast<int>(std::trunc(corner.y))),
              1);
}

TEST_F(IdentifyToolTest, AFalseConditionPublishesNothingUntilItTurnsTrueAgain)
{
    EXPECT_EQ(pressAt(45, 5), 34);
    condition->set(false);
    EXPECT_EQ(tool->getCurrentId()->get(), 0);
    condition->set(true);
    EXPECT_EQ(tool->getCurrentId()->get(), 34);
    // A drag does not identify; a move does.
    tPointer<zebUI::cMouseEvent> drag(new zebUI::cMouseEvent(
        view.get(), new zebMath::cPoint2<int>(5, 35), new zebMath::cPoint2<int>(5, 35), view->getBounds(),
        zebUI::cMouseEventType::DRAGGED.get(), zebUI::cMouseButtonType::LEFT.get(), false, false, false, false, true));
    tool->handleMouseMotionEvent(drag);
    EXPECT_EQ(tool->getCurrentId()->get(), 34);
    tPointer<zebUI::cMouseEvent> move(new zebUI::cMouseEvent(view.get(), new zebMath::cPoint2<int>(5, 35),
                                                             new zebMath::cPoint2<int>(5, 35), view->getBounds(),
                                                             zebUI::cMouseEventType::MOVED.get(), nullptr, false,
                                                             false, false, false, true));
    tool->handleMouseMotionEvent(move);
    EXPECT_EQ(tool->getCurrentId()->get(), 1);
    // A rewritten slice is read again under the same pointer.
    labels->getDataBuffer()->getUpdateFlag()->set(true);
    labels->getDataBuffer()->getData()[0] = 77;
    labels->getDataBuffer()->getUpdateFlag()->set(false);
    EXPECT_EQ(tool->getCurrentId()->get(), 77);
}

TEST_F(IdentifyToolTest, TheToolWritesIntoTheCurrentDatasetsNumber)
{
    tPointer<cPelorinDataset> dataset(new cPelorinDataset());
    showDataset(dataset);
    EXPECT_EQ(tool->getCurrentId(), dataset->getCurrentIdentifiableObjectEventProducer());
    tool->attach(labels, condition);
    pressAt(15, 35);
    EXPECT_EQ(dataset->getCurrentIdentifiableObjectEventProducer()->get(), 0x7FFF);
    hideDatasets();
    EXPECT_NE(tool->getCurrentId(), dataset->getCurrentIdentifiableObjectEventProducer());
}

} // namespace crossSectionViewTest
