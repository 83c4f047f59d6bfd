/*
 * Checks the mapping between view points and image points, plain and centred. A table of setups is
 * run forward with viewToImage() and back with imageToView(); separate tests cover the flip across
 * the view, vectors, the setters with their change records, and the matrix that places the image.
 * The expected numbers fit a division by image scale over source scale, with image location and
 * offsets added. The centred kind measures from the middle of the view to the middle of the image.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "Core/Events/cEventProducer.h"
#include "Core/support/ChangeRecorder.h"
#include "UI/Graphics2D/cImageLocationConversion.h"

using namespace zebUI;
using zebMath::cPoint2;
using zebTypes::tPointer;

namespace {

using tSetup = std::function<void(cImageLocationConversion*)>;

// Sets a new object, while viewSize() writes into the bounds already held: the dimensions may be
// null, the bounds may not.
void dimensions(cImageLocationConversion* c, int w, int h) { c->setImageDimensions(new zebMath::cDimension2<int>(w, h)); }
void viewSize(cImageLocationConversion* c, int w, int h) { c->getViewBounds()->setBounds(0, 0, w, h); }

// Pairs compare exactly, with no tolerance, so the cases use values that floats hold exactly. The
// point must not be null.
std::pair<float, float> pair(const cPoint2<float>* p) { return {p->x, p->y}; }

// A view point, the image point the conversion answers for it, and back.
struct sConversionCase
{
    const char* name;
    bool centred;
    tSetup setup;
    // Input on the way there and expected result on the way back, so a setup must be invertible.
    std::pair<float, float> view;
    std::pair<float, float> image;
};

// An event producer that is also a conversion, as the image views are.
class cConvertingProducer : public zebCore::cEventProducer, public cCenteredImageLocationConversion
{
public:
    // Of the two bases, the conversion is the one that names the object's class.
    const zebCore::cClass* getClass() const override { return cCenteredImageLocationConversion::getClass(); }
};

} // namespace

TEST(ImageLocationConversionTest, ViewPointsMapToImagePointsAndBack)
{
    const sConversionCase cases[] = {
        {"defaults", false, [](auto*) {}, {10, 20}, {10, 20}},
        {"centred, image 200 x 100, view 400 x 300, scale 2", true,
         [](auto* c) {
             dimensions(c, 200, 100);
             viewSize(c, 400, 300);
             c->getImageScale()->set(2);
         },
         {200, 150}, {100, 50}},
        {"the same, image origin", true,
         [](auto* c) {
             // The point (0, 50) lies (-200, -100) from the view centre (200, 150). Scale 2 makes
             // that (-100, -50), and adding the image centre (100, 50) gives (0, 0).
             dimensions(c, 200, 100);
             viewSize(c, 400, 300);
             c->getImageScale()->set(2);
         },
         {0, 50}, {0, 0}},
        {"centred without dimensions: only the view centre moves", true,
         [](auto* c) {
             // Without dimensions the image centre counts as (0, 0), and the inversion has no
             // height to mirror over, so y stays 0.
             viewSize(c, 100, 60);
             c->getImageInvertY()->set(true);
         },
         {50, 30}, {0, 0}},
        {"y inverted over an image 100 high: 30 becomes 70", false,
         [](auto* c) {
             dimensions(c, 50, 100);
             c->getImageInvertY()->set(true);
         },
         {0, 30}, {0, 70}},
        {"source scale (2, 1): x distances double", false,
         [](auto* c) {
             const float s[2] = {2, 1};
             // The scale in x is 1 / 2, so 10 becomes 10 / 0.5 = 20, while y keeps its 10.
             c->getImageSourceScale()->setValues(s, 2);
         },
         {10, 10}, {20, 10}},
        {"image location and origin offset", false,
         [](auto* c) {
             const float location[2] = {5, 6};
             c->getImageLocation()->setValues(location, 2);
             const float offset[2] = {1, 2};
             c->getImageOriginOffset()->setValues(offset, 2);
         },
         {10, 10}, {16, 18}},
        {"view origin offset turned by 90 degrees", false,
         [](auto* c) {
             // Without the turn the sum would be (10, 0). A quarter turn takes (5, 0) to (0, 5),
             // which gives (5, 5).
             const float offset[2] = {5, 0};
             c->getViewOriginOffset()->setValues(offset, 2);
             c->setRotation(cNinetyDegreeRotation::NINETY_DEGREES.get());
         },
         {5, 0}, {5, 5}},
        {"centred and turned by 90 degrees: the turned view's centre", true,
         [](auto* c) {
             // The quarter turn gives the 40 x 30 view the extents (-30, 40). Half of that, (-15,
             // 20), is its centre and meets the image centre (10, 5).
             dimensions(c, 20, 10);
             viewSize(c, 40, 30);
             c->setRotation(cNinetyDegreeRotation::NINETY_DEGREES.get());
         },
         {-15, 20}, {10, 5}},
    };
    for (const sConversionCase& c : cases) {
        SCOPED_TRACE(c.name);
        tPointer<cImageLocationConversion> conversion(c.centred ? new cCenteredImageLocationConversion()
                                                                : new cImageLocationConversion());
        c.setup(conversion.get());
        const cPoint2<float> view(c.view.first, c.view.second);
        tPointer<cPoint2<float>> image(conversion->viewToImage(&view));
        EXPECT_EQ(pair(image.get()), c.image);
        tPointer<cPoint2<float>> back(conversion->imageToView(image.get()));
        EXPECT_EQ(pair(back.get()), c.view);
        EXPECT_EQ(pair(&view), c.view); // the argument is left alone
    }
}

TEST(ImageLocationConversionTest, ViewLocationsFlipAcrossTheViewHeight)
{
    // For the point (3, 4) in a view of 20 x 10: unturned, y becomes 10 - 4 = 6. After a quarter
    // turn x is flipped instead, within the turned width: -10 - 3 = -13 at 90 degrees and 10 - 3 =
    // 7 at 270. At 180 degrees the point stays as it is.
    const std::pair<const cNinetyDegreeRotation*, std::pair<float, float>> cases[] = {
        {cNinetyDegreeRotation::ZERO_DEGREES.get(), {3, 6}},
        {cNinetyDegreeRotation::NINETY_DEGREES.get(), {-13, 4}},
        {cNinetyDegreeRotation::TWO_SEVENTY_DEGREES.get(), {7, 4}},
        {cNinetyDegreeRotation::ONE_EIGHTY_DEGREES.get(), {3, 4}},
    };
    tPointer<cImageLocationConversion> conversion(new cImageLocationConversion());
    viewSize(conversion.get(), 20, 10);
    const cPoint2<float> p(3, 4);
    for (const auto& [rotation, expected] : cases) {
        SCOPED_TRACE(rotation->getName()->toStdString());
        conversion->setRotation(rotation);
        tPointer<cPoint2<float>> flipped(conversion->flipViewLocation(&p));
        EXPECT_EQ(pair(flipped.get()), expected);
    }
}

TEST(ImageLocationConversionTest, FlippedViewToImageUsesTheOverride)
{
    struct cShifted : cImageLocationConversion
    {
        cPoint2<float>* viewToImage(const cPoint2<float>* p) override { return new cPoint2<float>(p->x + 100, p->y); }
    };
    tPointer<cShifted> conversion(new cShifted());
    viewSize(conversion.get(), 10, 10);
    const cPoint2<float> p(1, 2);
    // The flip comes first, 10 - 2 = 8, and its result goes through the virtual viewToImage(),
    // which adds 100 to x. A subclass that overrides viewToImage() thus changes this method too.
    tPointer<cPoint2<float>> image(conversion->flippedViewToImage(&p));
    EXPECT_EQ(pair(image.get()), std::make_pair(101.0f, 8.0f));
}

TEST(ImageLocationConversionTest, VectorsScaleAndTurnedExtentsFollowTheRotation)
{
    tPointer<cImageLocationConversion> conversion(new cImageLocationConversion());
    conversion->getImageScale()->set(4);
    const float s[2] = {2, 1};
    conversion->getImageSourceScale()->setValues(s, 2);
    // 4 / 2 = 2 in x and 4 / 1 = 4 in y. The vector (6, 8) is divided by these towards the image,
    // (3, 2), and multiplied towards the view, (12, 32).
    EXPECT_EQ(conversion->getScaleX(), 2);
    EXPECT_EQ(conversion->getScaleY(), 4);
    const zebMath::cVector2<float> v(6, 8);
    tPointer<zebMath::cVector2<float>> toImage(conversion->viewToImageVector(&v));
    EXPECT_EQ(std::make_pair(toImage->x, toImage->y), std::make_pair(3.0f, 2.0f));
    tPointer<zebMath::cVector2<float>> toView(conversion->imageToViewVector(&v));
    EXPECT_EQ(std::make_pair(toView->x, toView->y), std::make_pair(12.0f, 32.0f));
    tPointer<zebMath::cVector2<float>> flipped(conversion->flipVector(&v));
    EXPECT_EQ(flipped->y, -8);

    viewSize(conversion.get(), 640, 480);
    // Width and height change places at a quarter turn, and the sign tells on which side of the
    // origin the turned view lies. At 180 degrees both are 0.
    const std::pair<const cNinetyDegreeRotation*, std::pair<float, float>> extents[] = {
        {cNinetyDegreeRotation::ZERO_DEGREES.get(), {640, 480}},
        {cNinetyDegreeRotation::NINETY_DEGREES.get(), {-480, 640}},
        {cNinetyDegreeRotation::TWO_SEVENTY_DEGREES.get(), {480, -640}},
        {cNinetyDegreeRotation::ONE_EIGHTY_DEGREES.get(), {0, 0}},
    };
    for (const auto& [rotation, extent] : extents) {
        conversion->setRotation(rotation);
        EXPECT_EQ(std::make_pair(conversion->getRotatedViewWidth(), conversion->getRotatedViewHeight()), extent);
    }
    EXPECT_FALSE(conversion->setRotation(nullptr));
    EXPECT_EQ(conversion->getRotation(), cNinetyDegreeRotation::ONE_EIGHTY_DEGREES.get());
}

TEST(ImageLocationConversionTest, SettersFollowTheObjectPropertyRules)
{
    tPointer<cConvertingProducer> conversion(new cConvertingProducer());
    std::vector<changeRecord::sRecord> changes;
    changeRecord::cRecorder recorder(&changes);
    conversion->addPropertyChangeListener(&recorder);
    zebMath::cPoint2<float>* held = conversion->getImageLocation();
    // Setting the object already held succeeds but records no change; null is refused, also
    // without a record.
    EXPECT_TRUE(conversion->setImageLocation(held));
    EXPECT_FALSE(conversion->setImageLocation(nullptr));
    EXPECT_FALSE(conversion->setImageScale(nullptr));
    EXPECT_FALSE(conversion->setViewBounds(nullptr));
    EXPECT_TRUE(changes.empty());
    tPointer<zebCore::cNumber<float>> scale(new zebCore::cNumber<float>(3));
    EXPECT_TRUE(conversion->setImageScale(scale.get()));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].property, cImageLocationConversion::IMAGE_SCALE_PROPERTY);
    // The dimensions accept none.
    EXPECT_TRUE(conversion->setImageDimensions(new zebMath::cDimension2<int>(4, 4)));
    // Going back to null is a change too, so the count ends at 3: one for the scale, two for the
    // dimensions.
    EXPECT_TRUE(conversion->setImageDimensions(nullptr));
    EXPECT_EQ(conversion->getImageDimensions(), nullptr);
    EXPECT_EQ(changes.size(), 3u);
    // A shared object's later values count at the next conversion.
    scale->set(2);
    const cPoint2<float> p(4, 4);
    // An empty view has its centre at (0, 0) and the dimensions are null again, so centring moves
    // nothing and 4 / 2 = 2 remains.
    viewSize(conversion.get(), 0, 0);
    tPointer<cPoint2<float>> image(conversion->viewToImage(&p));
    EXPECT_EQ(pair(image.get()), std::make_pair(2.0f, 2.0f));
    conversion->removePropertyChangeListener(&recorder);
}

TEST(ImageLocationConversionTest, TheCentredTransformPlacesTheImageQuad)
{
    tPointer<cCenteredImageLocationConversion> conversion(new cCenteredImageLocationConversion());
    // Without dimensions there is nothing to place.
    EXPECT_EQ(conversion->createImageTransform(), nullptr);
    dimensions(conversion.get(), 100, 50);
    viewSize(conversion.get(), 200, 100);
    // Scale 2: the image fills the view exactly (the identity).
    conversion->getImageScale()->set(2);
    // 100 * 2 / 200 = 1 in x and 50 * 2 / 100 = 1 in y.
    tPointer<zebMath::cTransform<float>> fill(conversion->createImageTransform());
    ASSERT_TRUE(fill);
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(fill->m[i], identity[i]) << i;
    // Scale 1: half the view each way; moved by a quarter image, a quarter of the quad.
    conversion->getImageScale()->set(1);
    const float location[2] = {25, 0};
    conversion->getImageLocation()->setValues(location, 2);
    tPointer<zebMath::cTransform<float>> half(conversion->createImageTransform());
    EXPECT_FLOAT_EQ(half->m[0], 0.5f);
    EXPECT_FLOAT_EQ(half->m[5], 0.5f);
    // 25 of the view's 200 pixels are an eighth, and the quad is two units wide, which makes 0.25.
    // It is negative because a larger image location shows a part further right, so the image
    // moves left.
    EXPECT_FLOAT_EQ(half->m[3], -0.25f);
    EXPECT_FLOAT_EQ(half->m[7], 0.0f);
    // A quarter turn takes the view's extents the other way round.
    conversion->setRotation(cNinetyDegreeRotation::NINETY_DEGREES.get());
    tPointer<zebMath::cTransform<float>> turned(conversion->createImageTransform());
    // The view now counts as 100 wide and 200 high: 100 / 100 = 1 and 50 / 200 = 0.25.
    EXPECT_FLOAT_EQ(turned->m[0], 1.0f);
    EXPECT_FLOAT_EQ(turned->m[5], 0.25f);
    // A zero scale or extent has no finite placement.
    conversion->getImageScale()->set(0);
    EXPECT_EQ(conversion->createImageTransform(), nullptr);
    // Back to 1, so that the null below comes from the empty view alone.
    conversion->getImageScale()->set(1);
    viewSize(conversion.get(), 0, 0);
    EXPECT_EQ(conversion->createImageTransform(), nullptr);
}
