/*
 * Checks the four quarter-turn constants: how they turn points, vectors and integer sizes, that
 * the inverse functions lead back to the input, and how a constant is found by its text. The first
 * test runs one table row per constant through all the functions, then tries the two unit points
 * at 90 degrees.
 */
#include <gtest/gtest.h>

#include "UI/Graphics2D/cNinetyDegreeRotation.h"

using namespace zebUI;
using zebTypes::tPointer;

namespace {

// One row of expected results. Points and vectors have separate columns because one constant
// treats them differently: at 90 degrees (1, 2) becomes (-2, 1) as a point but (2, -1) as a
// vector.
struct sTurn
{
    const cNinetyDegreeRotation* rotation;
    std::pair<float, float> point;  // (1, 2) turned as a point
    std::pair<float, float> vector; // (1, 2) turned as a vector
    bool swaps;
};

} // namespace

TEST(NinetyDegreeRotationTest, PointsVectorsAndSizesTurnAndTurnBack)
{
    const sTurn turns[] = {
        {cNinetyDegreeRotation::ZERO_DEGREES.get(), {1, 2}, {1, 2}, false},
        {cNinetyDegreeRotation::NINETY_DEGREES.get(), {-2, 1}, {2, -1}, true},
        {cNinetyDegreeRotation::ONE_EIGHTY_DEGREES.get(), {1, 2}, {1, 2}, false},
        {cNinetyDegreeRotation::TWO_SEVENTY_DEGREES.get(), {2, -1}, {-2, 1}, true},
    };
    const zebMath::cPoint2<float> p(1, 2);
    const zebMath::cVector2<float> v(1, 2);
    const zebMath::cDimension2<int> size(640, 480);
    for (const sTurn& t : turns) {
        SCOPED_TRACE(t.rotation->getName()->toStdString());
        tPointer<zebMath::cPoint2<float>> point(cNinetyDegreeRotation::rotatePoint(t.rotation, &p));
        // The expected numbers are small whole ones reached by swapping and negating, so the
        // floats are compared exactly, without a tolerance.
        EXPECT_EQ(std::make_pair(point->x, point->y), t.point);
        // The inverse gets the turned point, not the input: at 90 degrees it takes (-2, 1) and
        // must give (1, 2).
        tPointer<zebMath::cPoint2<float>> back(cNinetyDegreeRotation::inverseRotatePoint(t.rotation, point.get()));
        EXPECT_EQ(std::make_pair(back->x, back->y), std::make_pair(1.0f, 2.0f));
        tPointer<zebMath::cVector2<float>> vector(cNinetyDegreeRotation::rotateVector(t.rotation, &v));
        EXPECT_EQ(std::make_pair(vector->x, vector->y), t.vector);
        tPointer<zebMath::cVector2<float>> vectorBack(cNinetyDegreeRotation::inverseRotateVector(t.rotation, vector.get()));
        EXPECT_EQ(std::make_pair(vectorBack->x, vectorBack->y), std::make_pair(1.0f, 2.0f));
        tPointer<zebMath::cDimension2<int>> turned(cNinetyDegreeRotation::rotateDimensions(t.rotation, &size));
        // A size has no sign to turn, so 640 by 480 just becomes 480 by 640 where the axes swap.
        EXPECT_EQ(std::make_pair(turned->x, turned->y), t.swaps ? std::make_pair(480, 640) : std::make_pair(640, 480));
        EXPECT_EQ(cNinetyDegreeRotation::swapsAxes(t.rotation), t.swaps);
        EXPECT_EQ(cNinetyDegreeRotation::keepsAxes(t.rotation), !t.swaps);
    }
    // (1, 0) to (0, 1) and (0, 1) to (-1, 0) at 90 degrees.
    const zebMath::cPoint2<float> x(1, 0), y(0, 1);
    tPointer<zebMath::cPoint2<float>> tx(cNinetyDegreeRotation::rotatePoint(cNinetyDegreeRotation::NINETY_DEGREES.get(), &x));
    tPointer<zebMath::cPoint2<float>> ty(cNinetyDegreeRotation::rotatePoint(cNinetyDegreeRotation::NINETY_DEGREES.get(), &y));
    EXPECT_EQ(std::make_pair(tx->x, tx->y), std::make_pair(0.0f, 1.0f));
    // A negated zero may come out as -0.0f, which still compares equal to 0.0f.
    EXPECT_EQ(std::make_pair(ty->x, ty->y), std::make_pair(-1.0f, 0.0f));
}

TEST(NinetyDegreeRotationTest, ConstantsAreFoundByTheirTextAndKeepTheirAngle)
{
    // A found constant is the shared object itself, hence the comparison by pointer.
    EXPECT_EQ(cNinetyDegreeRotation::find(zebCore::cStringBase("90")), cNinetyDegreeRotation::NINETY_DEGREES.get());
    EXPECT_EQ(cNinetyDegreeRotation::find(zebCore::cStringBase("270")), cNinetyDegreeRotation::TWO_SEVENTY_DEGREES.get());
    EXPECT_EQ(cNinetyDegreeRotation::find(zebCore::cStringBase("45")), nullptr);
    EXPECT_EQ(cNinetyDegreeRotation::find(zebCore::cStringBase("NINETY_DEGREES")), nullptr);
    EXPECT_EQ(cNinetyDegreeRotation::ONE_EIGHTY_DEGREES->getDegrees(), 180.0f);
    ASSERT_EQ(cNinetyDegreeRotation::getValues()->getCount(), 4);
    EXPECT_EQ(cNinetyDegreeRotation::getValues()->get(0), cNinetyDegreeRotation::ZERO_DEGREES.get());
}
