// The identifiable-object controller: the identifier under a point of a label image, which
// changes keep the last identifier outside the image and which reset it, tracking, ENABLED and
// the end of a write.

#include <gtest/gtest.h>

#include "Pelorin/Identification/cIdentifiableObjectController.h"
#include "Imaging/Images/cPixelInterleavedSampleModel.h"
#include "Pelorin/support/CrossSectionTestSupport.h"

using namespace Pelorin;
using zebTypes::tPointer;

namespace identifiableObjectControllerTest {

// A 4 x 3 label image, stored top row first: the picture's bottom row (y 0) is stored last.
// Stored rows: 11 12 13 14 / 21 22 23 24 / 31 32 33 0xFFFF.
zebImaging::cImage<short>* labels()
{
    return crossSectionTest::labelImage(4, 3, [](int x, int row) {
        if (row == 2 && x == 3)
            return static_cast<short>(0xFFFF);
        return static_cast<short>((row + 1) * 10 + x + 1);
    });
}

class IdentifiableObjectControllerTest : public ::testing::Test
{
protected:
    int current() const { return controller->getCurrentIdentifiableObject()->get(); }

    tPointer<cIdentifiableObjectController> controller{new cIdentifiableObjectController()};
    tPointer<zebImaging::cImage<short>> image{labels()};
};

TEST_F(IdentifiableObjectControllerTest, ReadsThePixelUnderThePointRowsFromTheBottom)
{
    controller->setIdentifiableObjectImage(image);
    EXPECT_EQ(current(), 0) << "the point (-1, -1) is outside";
    struct sCase
    {
        int x, y, id;
    };
    const sCase cases[] = {{0, 0, 31}, {2, 0, 33}, {3, 0, -1}, {1, 2, 12}, {4, 0, 0}, {0, 3, 0}, {3, 1, 24}, {-1, 1, 0}};
    for (const sCase& c : cases) {
        controller->setImagePoint(new zebMath::cPoint2<int>(c.x, c.y));
        EXPECT_EQ(current(), c.id) << c.x << "," << c.y;
    }
    // Moving the point's coordinates re-reads at once.
    controller->setImagePoint(new zebMath::cPoint2<int>(0, 0));
    controller->getImagePoint()->setValue(0, 1);
    EXPECT_EQ(current(), 32);
}

TEST_F(IdentifiableObjectControllerTest, ImageAndNumberChangesKeepTheLastIdentifierOutside)
{
    controller->setIdentifiableObjectImage(image);
    controller->setImagePoint(new zebMath::cPoint2<int>(1, 1));
    EXPECT_EQ(current(), 22);
    tPointer<zebImaging::cImage<short>> small(crossSectionTest::labelImage(1, 1, [](int, int) { return short(5); }));
    controller->setIdentifiableObjectImage(small);
    EXPECT_EQ(current(), 22) << "outside the new image: kept";
    tPointer<zebCore::cNumber<int>> other(new zebCore::cNumber<int>(9));
    EXPECT_TRUE(controller->setCurrentIdentifiableObject(other));
    EXPECT_EQ(other->get(), 9);
    EXPECT_FALSE(controller->setCurrentIdentifiableObject(nullptr));
    controller->setImagePoint(new zebMath::cPoint2<int>(0, 0));
    EXPECT_EQ(other->get(), 5);
    controller->setImagePoint(new zebMath::cPoint2<int>(2, 0));
    EXPECT_EQ(other->get(), 0) << "moving outside resets";
    EXPECT_FALSE(controller->setImagePoint(nullptr));
}

TEST_F(IdentifiableObjectControllerTest, TrackingEnabledAndWrites)
{
    controller->setIdentifiableObjectImage(image);
    controller->setImagePoint(new zebMath::cPoint2<int>(0, 2));
    EXPECT_EQ(current(), 11);
    // Disabled: 0 at once, also without an image; enabled again, the image is read.
    controller->getEnabled()->set(false);
    EXPECT_EQ(current(), 0);
    tPointer<zebCore::cBoolean> on(new zebCore::cBoolean(true));
    controller->setEnabled(on);
    EXPECT_EQ(current(), 11);
    EXPECT_FALSE(controller->setEnabled(nullptr));
    // Not tracking: nothing changes, not even when disabled.
    controller->setTracking(new zebCore::cBoolean(false));
    on->set(false);
    EXPECT_EQ(current(), 11);
    controller->setTracking(new zebCore::cBoolean(true));
    on->set(true);

    // A write in progress is not read; its end is.
    zebCore::cBoolean* busy = image->getDataBuffer()->getUpdateFlag();
    busy->set(true);
    image->getDataBuffer()->getData()[0] = 77;
    controller->setCurrentIdentifiableObject(controller->getCurrentIdentifiableObject());
    EXPECT_EQ(current(), 77) << "setting the same number re-reads";
    image->getDataBuffer()->getData()[0] = 78;
    EXPECT_EQ(current(), 77);
    busy->set(false);
    EXPECT_EQ(current(), 78);

    tPointer<cIdentifiableObjectController> bare(new cIdentifiableObjectController());
    bare->getCurrentIdentifiableObject()->set(4);
    bare->getEnabled()->set(false);
    EXPECT_EQ(bare->getCurrentIdentifiableObject()->get(), 0) << "disabled without an image";
}

TEST_F(IdentifiableObjectControllerTest, AnImageOfTwoComponentsGivesTheFirstWithoutWritingPastThePixel)
{
    // Grey and alpha samples: the whole pixel is read, its first sample is the identifier.
    auto* model = new zebImaging::cPixelInterleavedSampleModel<short>(zebMath::cDimension2<int>(2, 1),
                                                                       zebImaging::cColorSpace::GA_COLOR_SPACE.get());
    tPointer<zebImaging::cImage<short>> pairs(new zebImaging::cImage<short>(model, model->createDataBuffer()));
    short* data = pairs->getDataBuffer()->getData();
    data[0] = 5;
    data[1] = 0x7777;
    data[2] = 6;
    data[3] = 0x7777;
    controller->setIdentifiableObjectImage(pairs);
    controller->setImagePoint(new zebMath::cPoint2<int>(1, 0));
    EXPECT_EQ(current(), 6);
}

TEST_F(IdentifiableObjectControllerTest, MadeByNameThroughTheRegistry)
{
    const zebCore::cClass* c = zebCore::cClass::getClassForName(zebCore::cStringBase("Pelorin::cIdentifiableObjectController"));
    ASSERT_NE(c, nullptr);
    tPointer<zebCore::cObject> made(c->createInstance());
    auto* wired = dynamic_cast<cIdentifiableObjectController*>(made.get());
    ASSERT_NE(wired, nullptr);
    wired->setIdentifiableObjectImage(image);
    wired->setImagePoint(new zebMath::cPoint2<int>(3, 2));
    EXPECT_EQ(wired->getCurrentIdentifiableObject()->get(), 14);
    EXPECT_NE(c->getProperty(zebCore::cStringBase("image point")), nullptr);
}

} // namespace identifiableObjectControllerTest
