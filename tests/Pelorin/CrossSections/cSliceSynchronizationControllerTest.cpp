// The slice synchronization controller: the pixel a press reads (centred, off centre, zoomed
// and moved), the depth (packed or not) turned back into the volume's third coordinate, the
// modifier keys, the bounds of the rendered image, and the axial slice range as the default
// target.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "Pelorin/CrossSections/cSliceSynchronizationController.h"
#include "Pelorin/support/CrossSectionTestSupport.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/CrossSections/cCrossSectionArea.h"
#include "UI/Component/cPanel.h"
#include "UI/Windows/cFrame.h"

using namespace Pelorin;
using crossSectionTest::tPointer;

namespace sliceSynchronizationTest {

// A known depth is put at one pixel of a rendered image, a press is sent to the controller, and
// the slice range has to end at the coordinate that this pixel and depth unproject to. The fixture
// builds camera, depth image, range and controller, and the tests change the shared scale,
// location and depth between presses. The expected slice comes from the same render parameters the
// controller uses, so the tests check which pixel is read and how its depth is decoded, not the
// camera mathematics. Later tests send real mouse events and leave out the controller's own range.
class SliceSyncTest : public crossSectionTest::CrossSectionFixture
{
protected:
    void SetUp() override
    {
        CrossSectionFixture::SetUp();
        parameters = new zebImaging::cRenderParameters();
        parameters->setDimension(new zebMath::cDimension2<int>(512, 512));
        parameters->setFieldOfView(new zebCore::cNumber<float>(90.0f));
        parameters->setNearPlane(new zebCore::cNumber<float>(1.0f));
        parameters->setFarPlane(new zebCore::cNumber<float>(100.0f));
        // The eye looks down the z axis from 10, so with the near plane at 1 and the far one at
        // 100 the visible points lie between z 9 and -90 and depth alone decides the slice.
        parameters->setEye(new zebMath::cPoint3<float>(0, 0, 10));
        parameters->setTarget(new zebMath::cPoint3<float>(0, 0, 0));
        parameters->setUp(new zebMath::cVector3<float>(0, 1, 0));
        parameters->setVolumeTransform(new zebMath::cTransform<float>());
        auto* model = new zebImaging::cPixelInterleavedSampleModel<float>(zebMath::cDimension2<int>(512, 512),
                                                                         zebImaging::cColorSpace::G_COLOR_SPACE.get());
        depth = new zebImaging::cImage<float>(model, model->createDataBuffer());
        fill(BACKGROUND);
        range = new zebUtilities::cBoundedRangeModel<int>(false);
        // Much wider than the visible depths, so the range doesn't cut a result off and hide a
        // wrong one.
        range->getMinimum()->set(-1000);
        range->getMaximum()->set(1000);
        controller = new cSliceSynchronizationController();
        controller->setDepthImage(depth, false);
        location = new zebMath::cPoint2<float>(0, 0);
        // The controller gets the location and scale objects themselves. Tests change them later
        // without setting them again, so it has to read them at each press.
        controller->setImageLocation(location);
        scale = new zebCore::cNumber<float>(1);
        controller->setImageScale(scale);
        controller->setRenderParameters(parameters);
        controller->setVolumeBoundedRangeModel(range);
        // The component is 300 by 200, so its centre, (150, 100), falls on image pixel (256, 256).
        bounds = new zebMath::cRectangle<int>(0, 0, 300, 200);
    }
    void fill(float value)
    {
        for (int i = 0; i < 512 * 512; ++i)
            depth->getDataBuffer()->getData()[i] = value;
    }
    // Rows follow one another without gaps: pixel (256, 256) is at 256 * 512 + 256 = 131328.
    void setDepth(int ix, int iy, float value) { depth->getDataBuffer()->getData()[iy * 512 + ix] = value; }
    // What the depth at the pixel unprojects to, cut toward zero.
    int expectedZ(int ix, int iy, float d) const
    {
        tPointer<zebMath::cTransform<float>> back(parameters->createImageToVolumeTransform());
        // Cutting toward zero turns -3.7 into -3, where rounding down would give -4. The
        // controller has to cut the same way.
        return static_cast<int>(std::trunc(zebImaging::cRenderParameters::mapPoint(
            back->getMatrix(), zebMath::Vector3<float>(float(ix), float(iy), d)).z));
    }
    // Marks the pixel with its own depth, presses, and answers whether the range got the
    // marked pixel's coordinate.
    bool readsPixel(int x, int y, int ix, int iy)
    {
        // The old mark is wiped first and the range set to 0, so neither an earlier mark nor an
        // earlier result can make this press pass.
        fill(BACKGROUND);
        setDepth(ix, iy, MARK);
        range->getValue()->set(0);
        controller->synchronize(x, y, bounds);
        return range->getValue()->get() == expectedZ(ix, iy, MARK);
    }

    static constexpr float BACKGROUND = 0.5f;
    static constexpr float MARK = 0.995f;
    tPointer<zebImaging::cRenderParameters> parameters;
    tPointer<zebImaging::cImage<float>> depth;
    tPointer<zebUtilities::cBoundedRangeModel<int>> range;
    tPointer<cSliceSynchronizationController> controller;
    tPointer<zebMath::cPoint2<float>> location;
    tPointer<zebCore::cNumber<float>> scale;
    tPointer<zebMath::cRectangle<int>> bounds;
};

TEST_F(SliceSyncTest, APressReadsThePixelUnderItAtAnyZoomAndPlace)
{
    // The mark and the background unproject to different slices, so a wrong pixel shows.
    ASSERT_NE(expectedZ(256, 256, MARK), expectedZ(256, 256, BACKGROUND));
    // The range is set to 0 before each press, so a mark that unprojected to 0 would pass without
    // any press being read.
    ASSERT_NE(expectedZ(256, 256, MARK), 0);
    EXPECT_TRUE(readsPixel(150, 100, 256, 256));
    // x is 256 + (0 - 150) = 106. The image's rows count upward, so y is 256 + (100 - 0) = 356.
    EXPECT_TRUE(readsPixel(0, 0, 106, 356));
    scale->set(2);
    // The location is cut to whole pixels toward zero, 10 and -3. At scale 2 the one pixel right
    // of the centre is half an image pixel and is dropped, so x is 256 + 10 = 266 and y is 256 + 3
    // = 259.
    location->x = 10.7f;
    location->y = -3.9f;
    EXPECT_TRUE(readsPixel(151, 100, 266, 259));
}

TEST_F(SliceSyncTest, PixelsOutsideTheRenderedImageChangeNothing)
{
    // Column 511 is read; 512 and -1 are not (a press far to the right or left).
    fill(MARK);
    range->getValue()->set(7);
    // x = 150 + 255 reads column 511.
    controller->synchronize(150 + 255, 100, bounds);
    // The last column, 256 + 255 = 511, still counts as inside.
    EXPECT_EQ(range->getValue()->get(), expectedZ(511, 256, MARK));
    range->getValue()->set(7);
    // One pixel further gives column 512, just outside, and the range has to keep its 7.
    controller->synchronize(150 + 256, 100, bounds);
    EXPECT_EQ(range->getValue()->get(), 7);
    // On the left, 256 - 257 = -1 is the first column outside.
    controller->synchronize(150 - 257, 100, bounds);
    EXPECT_EQ(range->getValue()->get(), 7);
    // Without render parameters, or disabled, nothing happens.
    controller->getEnabled()->set(false);
    // This place reads the mark when the controller is enabled, so the unchanged 7 is due to the
    // switch alone.
    controller->synchronize(150, 100, bounds);
    EXPECT_EQ(range->getValue()->get(), 7);
}

TEST_F(SliceSyncTest, APackedDepthIsTheUnsignedSampleTimesTwoToTheMinus32)
{
    fill(BACKGROUND);
    // 2147483648 is 2 to the 31, and times 2 to the minus 32 that is 0.5.
    const unsigned half = 2147483648u;
    float bits = 0;
    // The bits are copied, not converted. Read as a plain float they are minus zero, so a
    // controller that ignored the packed flag would land on another depth.
    std::memcpy(&bits, &half, 4);
    setDepth(256, 256, bits);
    controller->setDepthImage(depth, true);
    EXPECT_TRUE(controller->isDepthPacked());
    range->getValue()->set(0);
    // Names the pixel directly and so skips the step from component to image, which other tests
    // cover.
    controller->synchronizeAtPixel(256, 256);
    // The background also holds 0.5, but as a plain float. Its bits read as packed give about
    // 0.246, so a neighbouring pixel can't stand in for the marked one.
    EXPECT_EQ(range->getValue()->get(), expectedZ(256, 256, 0.5f));
}

TEST_F(SliceSyncTest, OnlyALeftPressWithAltAloneSynchronisesAndResynchronizeUsesTheLatestPlace)
{
    tPointer<zebUI::cPanel> component(new zebUI::cPanel());
    // The same size as the fixture's bounds, so the pixel sums of the other tests hold here too.
    component->getBounds()->setBounds(0, 0, 300, 200);
    controller->setMouseEventProducer(component, false);
    // Sends left button events of the given type, releases too; of the modifiers just alt and
    // shift vary.
    auto press = [&](const zebUI::cMouseEventType* type, int x, int y, bool alt, bool shift) {
        tPointer<zebUI::cMouseEvent> event(new zebUI::cMouseEvent(
            component, new zebMath::cPoint2<int>(x, y), new zebMath::cPoint2<int>(x, y), component->getBounds(), type,
            zebUI::cMouseButtonType::LEFT.get(), alt, false, shift, false, false));
        component->fireMouseEvent(event);
    };
    fill(BACKGROUND);
    setDepth(256, 256, MARK);
    // resynchronize before any press: nothing.
    range->getValue()->set(3);
    // No place has been recorded yet, so there is nothing to repeat.
    controller->resynchronize();
    EXPECT_EQ(range->getValue()->get(), 3);
    press(zebUI::cMouseEventType::PRESSED.get(), 150, 100, true, true); // alt and shift: recorded only
    EXPECT_EQ(range->getValue()->get(), 3);
    press(zebUI::cMouseEventType::PRESSED.get(), 150, 100, false, false); // no alt
    EXPECT_EQ(range->getValue()->get(), 3);
    press(zebUI::cMouseEventType::PRESSED.get(), 150, 100, true, false);
    EXPECT_EQ(range->getValue()->get(), expectedZ(256, 256, MARK));
    // A release elsewhere is the place resynchronize uses.
    press(zebUI::cMouseEventType::RELEASED.get(), 0, 0, false, false);
    // Set back to 3 so that the value checked next can come only from resynchronize.
    range->getValue()->set(3);
    controller->resynchronize();
    // The release was at (0, 0), which is pixel (106, 356) and holds the background. It had no alt
    // key, so recording a place doesn't depend on the modifiers.
    EXPECT_EQ(range->getValue()->get(), expectedZ(106, 356, BACKGROUND));
    // The component is local to this test while the controller lives on in the fixture, so the tie
    // is cut before the component goes.
    controller->setMouseEventProducer(nullptr, false);
}

TEST_F(SliceSyncTest, WithoutARangeOfItsOwnItMovesTheAxialSlice)
{
    // Without a range of its own the controller has to look up its target, and the result is null
    // until a UI manager is published.
    controller->setVolumeBoundedRangeModel(nullptr);
    EXPECT_EQ(controller->getTargetRange(), nullptr) << "no UI manager published";
    tPointer<zebUI::cFrame> window(new zebUI::cFrame(zebCore::cString("Main")));
    tPointer<cUIManager> manager(new cUIManager(window));
    application->setUIManager(manager);
    // A plain pointer into the manager's axial area, good as long as the manager is held here.
    zebUtilities::cBoundedRangeModel<int>* axial = manager->getAxialCrossSectionArea()->getController()->getSliceRange();
    // Widened like the fixture's range, so the axial slice can take the unprojected value uncut.
    axial->getMinimum()->set(-1000);
    axial->getMaximum()->set(1000);
    EXPECT_EQ(controller->getTargetRange(), axial);
    fill(BACKGROUND);
    setDepth(256, 256, MARK);
    controller->synchronize(150, 100, bounds);
    EXPECT_EQ(axial->getValue()->get(), expectedZ(256, 256, MARK));
    // Withdrawn before the local pointers to manager and window run out.
    application->setUIManager(nullptr);
}

} // namespace sliceSynchronizationTest
