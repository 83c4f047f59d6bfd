/*
 * Checks a line whose box spans its two end points, a generator that builds coordinate axes from
 * such lines, and the axis constants. The generated tree has a lighting control at its root, three
 * materials below it and one line under each material. In the first test the steps build on one
 * another, as every expected box depends on the points left by the moves before it.
 */
#include <gtest/gtest.h>

#include <array>

#include "Graphics/Objects/cAxis.h"
#include "Graphics/Objects/cAxisGenerator.h"
#include "Graphics/Objects/cLightingRendererControl.h"
#include "Graphics/Objects/cLine.h"
#include "Graphics/Objects/cMaterial.h"
#include "Graphics/SceneGraph/cSceneNode.h"
#include "Graphics/support/SceneTestSupport.h"
#include "Math/support/EventRecorder.h"

using namespace zebGeometry;
using sceneTest::boxOf;
using sceneTest::setBox;
using sceneTest::tBox;
using zebTypes::tPointer;

namespace {

using tFloat3 = std::array<float, 3>;

class LineTest : public sceneTest::cPoolTest
{
};

// Writes into the existing point instead of replacing it, so a box that follows shows that the
// line listens to the point itself.
void moveTo(zebMath::cPoint3<float>* point, const tFloat3& to) { point->setValues(to.data(), 3); }

} // namespace

TEST_F(LineTest, TheBoxFollowsThePointsItHolds)
{
    tPointer<cLine> line(new cLine());
    // These corners fit neither end point. That they can be read back shows that getBoundingBox()
    // returns the stored box and does not recompute it.
    setBox(line->getBoundingBox(), {7, 7, 7, 8, 8, 8});
    EXPECT_EQ(boxOf(line->getBoundingBox()), (tBox{7, 7, 7, 8, 8, 8})); // not computed at construction
    moveTo(line->getEndPoint(), {1, 1, 1});
    moveTo(line->getStartPoint(), {-2, 3, 0});
    // Minimum and maximum are taken for each coordinate on its own: (1, 1, 1) and (-2, 3, 0) give
    // -2, 1, 0 to 1, 3, 1, a corner pair that is neither of the two points.
    EXPECT_EQ(boxOf(line->getBoundingBox()), (tBox{-2, 1, 0, 1, 3, 1}));

    zebMathTest::cRecorder recorder;
    line->addPropertyChangeListener(&recorder);
    tPointer<zebMath::cPoint3<float>> oldEnd(line->getEndPoint());
    // Neither null nor the point already held counts as a change, so both calls stay silent.
    line->setEndPoint(nullptr);
    line->setEndPoint(oldEnd);
    EXPECT_TRUE(recorder.log.empty());
    tPointer<zebMath::cPoint3<float>> newEnd(new zebMath::cPoint3<float>(5, 5, 5));
    line->setEndPoint(newEnd);
    ASSERT_EQ(recorder.log.size(), 1u);
    EXPECT_EQ(recorder.log[0].property, cLine::END_POINT_PROPERTY);
    // The start is still (-2, 3, 0), so the new end at (5, 5, 5) moves the minimum as well: y
    // rises from 1 to 3.
    EXPECT_EQ(boxOf(line->getBoundingBox()), (tBox{-2, 3, 0, 5, 5, 5}));
    moveTo(oldEnd, {-9, -9, -9}); // let go of
    EXPECT_EQ(boxOf(line->getBoundingBox()), (tBox{-2, 3, 0, 5, 5, 5}));
    line->removePropertyChangeListener(&recorder);

    tPointer<zebGraphics::cGraphicsObject> copy(line->clone());
    auto* clone = dynamic_cast<cLine*>(copy.get());
    EXPECT_NE(clone->getStartPoint(), line->getStartPoint());
    EXPECT_EQ(clone->getStartPoint()->x, -2.0f);
}

TEST_F(LineTest, AxesAreThreeColouredLinesUnderOneUnlitControl)
{
    struct sCase
    {
        bool positiveOnly;
        float start;
    };
    // With a length of 5 the full axes run from -5 to 5, and the positive ones from 0 to 5.
    for (const sCase& c : {sCase{false, -5}, sCase{true, 0}}) {
        tPointer<zebGraphics::cSceneNode> root(cAxisGenerator::generate(5, c.positiveOnly));
        auto* control = dynamic_cast<zebGraphics::cLightingRendererControl*>(root->getElement());
        ASSERT_NE(control, nullptr);
        EXPECT_FALSE(control->getLightingEnabled()->get());
        ASSERT_EQ(root->getChildren()->size(), 3);
        for (int axis = 0; axis < 3; ++axis) {
            zebGraphics::cSceneNode* materialNode = root->getChildren()->get(axis);
            auto* material = dynamic_cast<zebGraphics::cMaterial*>(materialNode->getElement());
            ASSERT_NE(material, nullptr);
            // The axis index doubles as the colour channel: x is red, y green and z blue, each
            // with alpha 1. Diffuse and ambient must both match.
            std::array<float, 4> colour = {0, 0, 0, 1};
            colour[static_cast<std::size_t>(axis)] = 1;
            const float* diffuse = material->getDiffuseColor()->getValues();
            const float* ambient = material->getAmbientColor()->getValues();
            EXPECT_EQ((std::array<float, 4>{diffuse[0], diffuse[1], diffuse[2], diffuse[3]}), colour);
            EXPECT_EQ((std::array<float, 4>{ambient[0], ambient[1], ambient[2], ambient[3]}), colour);
            ASSERT_EQ(materialNode->getChildren()->size(), 1);
            auto* line = dynamic_cast<cLine*>(materialNode->getChildren()->get(0)->getElement());
            ASSERT_NE(line, nullptr);
            tFloat3 start = {0, 0, 0};
            tFloat3 end = {0, 0, 0};
            // Only the line's own coordinate leaves zero: for axis 1 and a start of -5 it runs
            // from (0, -5, 0) to (0, 5, 0). The three flat boxes together then span -5 to 5 in
            // every direction.
            start[static_cast<std::size_t>(axis)] = c.start;
            end[static_cast<std::size_t>(axis)] = 5;
            EXPECT_EQ((tFloat3{line->getStartPoint()->x, line->getStartPoint()->y, line->getStartPoint()->z}), start);
            EXPECT_EQ((tFloat3{line->getEndPoint()->x, line->getEndPoint()->y, line->getEndPoint()->z}), end);
        }
        // The boxes gathered up to the control.
        EXPECT_EQ(boxOf(control->getBoundingBox()), (tBox{c.start, c.start, c.start, 5, 5, 5}));
    }
}

TEST_F(LineTest, AxisConstantsCarryTheirIndex)
{
    EXPECT_EQ(zebGraphics::cAxis::X_AXIS->getIndex(), 0);
    EXPECT_EQ(zebGraphics::cAxis::Y_AXIS->getIndex(), 1);
    EXPECT_EQ(zebGraphics::cAxis::Z_AXIS->getIndex(), 2);
    ASSERT_EQ(zebGraphics::cAxis::getValues()->getCount(), 3);
    // The list is ordered by index and holds the constants themselves, so comparing addresses is
    // enough.
    EXPECT_EQ(zebGraphics::cAxis::getValues()->get(1), zebGraphics::cAxis::Y_AXIS.get());
    EXPECT_EQ(zebGraphics::cAxis::Z_AXIS->toString().toStdString(), "z axis");
}
