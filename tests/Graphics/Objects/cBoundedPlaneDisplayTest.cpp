/*
 * Checks the scene object that shows a bounded plane: its defaults, its getters and setters, its
 * clone and the drawer the clone creates. Settings are value objects such as cBoolean and cNumber,
 * so a setting changes either by writing into the object the getter returns or by handing the
 * display another object. Only the second way goes through the display's setters, and a cRecorder
 * added to the display counts the property events they fire.
 */
#include <gtest/gtest.h>

#include "Graphics/Drawers/cGLBoundedPlaneDisplay.h"
#include "Graphics/Objects/cBoundedPlaneDisplay.h"
#include "Graphics/Textures/cTexture.h"
#include "Graphics/support/SceneTestSupport.h"
#include "Math/support/EventRecorder.h"

using namespace zebGraphics;
using zebTypes::tPointer;

namespace {

class BoundedPlaneDisplayTest : public sceneTest::cPoolTest
{
};

} // namespace

TEST_F(BoundedPlaneDisplayTest, ConstructionDefaultsAndTheGenericGetter)
{
    // Without arguments the plane, texture and box stay null, but each flag and the stroke width
    // still get a value object, so get() can be called on them at once.
    tPointer<cBoundedPlaneDisplay> empty(new cBoundedPlaneDisplay());
    EXPECT_EQ(empty->getBoundedPlane(), nullptr);
    EXPECT_TRUE(empty->getFill()->get());
    EXPECT_TRUE(empty->getOutline()->get());
    EXPECT_EQ(empty->getStrokeWidth()->get(), 1);
    EXPECT_FALSE(empty->getTextureEnabled()->get());
    EXPECT_EQ(empty->getTexture(), nullptr);
    EXPECT_FALSE(empty->getBoundingBoxIntersectionEnabled()->get());
    EXPECT_EQ(empty->getBoundingBox(), nullptr);
    EXPECT_TRUE(empty->getEnabled()->get());

    tPointer<zebGeometry::cBoundedPlane> plane(new zebGeometry::cBoundedPlane());
    tPointer<cTexture> texture(new cTypedTexture<unsigned char>());
    tPointer<zebGeometry::cBoundingBox> box(new zebGeometry::cBoundingBox());
    // The two true arguments switch on texturing and the box cut, which are both off by default,
    // so the last two checks can tell them from the defaults.
    tPointer<cBoundedPlaneDisplay> display(new cBoundedPlaneDisplay(plane, true, texture, true, box));
    // The table compares addresses, not values: the generic getter must return the very object
    // that the named getter returns or the constructor was given. The last row shows that the
    // lookup also reaches properties declared by cGraphicsObject.
    const std::pair<const zebCore::cProperty*, zebCore::cObject*> answers[] = {
        {cBoundedPlaneDisplay::BOUNDED_PLANE_PROPERTY, plane.get()},
        {cBoundedPlaneDisplay::FILL_PROPERTY, display->getFill()},
        {cBoundedPlaneDisplay::OUTLINE_PROPERTY, display->getOutline()},
        {cBoundedPlaneDisplay::STROKE_WIDTH_PROPERTY, display->getStrokeWidth()},
        {cBoundedPlaneDisplay::TEXTURE_ENABLED_PROPERTY, display->getTextureEnabled()},
        {cBoundedPlaneDisplay::TEXTURE_PROPERTY, texture.get()},
        {cBoundedPlaneDisplay::BOUNDING_BOX_INTERSECTION_ENABLED_PROPERTY, display->getBoundingBoxIntersectionEnabled()},
        {cBoundedPlaneDisplay::BOUNDING_BOX_PROPERTY, box.get()},
        {cGraphicsObject::ENABLED_PROPERTY, display->getEnabled()},
    };
    for (const auto& [property, value] : answers)
        EXPECT_EQ(display->getPropertyValue(property), value);
    EXPECT_TRUE(display->getTextureEnabled()->get());
    EXPECT_TRUE(display->getBoundingBoxIntersectionEnabled()->get());
}

TEST_F(BoundedPlaneDisplayTest, SettersRefuseNullWhereTheyMustAndFireOnlyForPlaneAndBoxCut)
{
    tPointer<zebGeometry::cBoundedPlane> plane(new zebGeometry::cBoundedPlane());
    tPointer<cBoundedPlaneDisplay> display(new cBoundedPlaneDisplay(plane));
    zebMathTest::cRecorder recorder;
    display->addPropertyChangeListener(&recorder);

    EXPECT_FALSE(display->setFill(nullptr));
    EXPECT_FALSE(display->setOutline(nullptr));
    EXPECT_FALSE(display->setStrokeWidth(nullptr));
    EXPECT_FALSE(display->setTextureEnabled(nullptr));
    EXPECT_FALSE(display->setBoundingBoxIntersectionEnabled(nullptr));
    EXPECT_FALSE(display->setBoundingBox(nullptr));
    // A refused null leaves the former value object in place, so a getter never turns null through
    // these setters.
    EXPECT_NE(display->getFill(), nullptr);

    // Shared value objects, replaced without an event.
    tPointer<zebCore::cBoolean> shared(new zebCore::cBoolean(false));
    // From here one cBoolean serves as fill, outline and texture flag, and further down as the box
    // cut flag too. A write into it would change all of them together.
    EXPECT_TRUE(display->setFill(shared));
    EXPECT_TRUE(display->setOutline(shared));
    EXPECT_TRUE(display->setTextureEnabled(shared));
    EXPECT_TRUE(display->setStrokeWidth(new zebCore::cNumber<int>(4)));
    EXPECT_TRUE(display->setTexture(new cTypedTexture<unsigned char>()));
    // Null is a valid texture and takes the current one away, whereas a null bounding box was
    // refused above.
    EXPECT_TRUE(display->setTexture(nullptr));
    EXPECT_TRUE(display->setBoundingBox(new zebGeometry::cBoundingBox()));
    EXPECT_EQ(display->getFill(), shared.get());
    EXPECT_EQ(display->getStrokeWidth()->get(), 4);
    EXPECT_EQ(recorder.count("property"), 0);

    EXPECT_TRUE(display->setBoundedPlane(plane)); // the same: nothing
    EXPECT_EQ(recorder.count("property"), 0);
    // Kept only for its address, to compare with oldValue. It is not read through once the flag
    // has been replaced.
    const zebCore::cBoolean* formerCut = display->getBoundingBoxIntersectionEnabled();
    EXPECT_TRUE(display->setBoundingBoxIntersectionEnabled(shared));
    EXPECT_TRUE(display->setBoundedPlane(nullptr));
    // An ASSERT, because the checks below index log[0] and log[1] and need both entries to exist.
    ASSERT_EQ(recorder.count("property"), 2);
    EXPECT_EQ(recorder.log[0].property, cBoundedPlaneDisplay::BOUNDING_BOX_INTERSECTION_ENABLED_PROPERTY);
    EXPECT_EQ(recorder.log[0].oldValue, formerCut);
    EXPECT_EQ(recorder.log[0].newValue, shared.get());
    EXPECT_EQ(recorder.log[1].property, cBoundedPlaneDisplay::BOUNDED_PLANE_PROPERTY);
    EXPECT_EQ(recorder.log[1].oldValue, plane.get());
    EXPECT_EQ(recorder.log[1].newValue, nullptr);
    // The recorder is declared after the display and so destroyed before it; it has to be detached
    // while both exist.
    display->removePropertyChangeListener(&recorder);
}

TEST_F(BoundedPlaneDisplayTest, AClonesSharesPlaneTextureAndBoxCopiesTheTwoFlagsAndResetsTheRest)
{
    tPointer<zebGeometry::cBoundedPlane> plane(new zebGeometry::cBoundedPlane());
    tPointer<cTexture> texture(new cTypedTexture<unsigned char>());
    tPointer<zebGeometry::cBoundingBox> box(new zebGeometry::cBoundingBox());
    tPointer<cBoundedPlaneDisplay> display(new cBoundedPlaneDisplay(plane, true, texture, false, box));
    // Fill, outline and stroke width are moved off their defaults of true, true and 1, so that a
    // reset in the clone can be told from a copy.
    display->getFill()->set(false);
    display->getOutline()->set(false);
    display->getStrokeWidth()->set(6);
    // The constructor got false for this flag. The clone must therefore take the flag's present
    // value, not the one the display was built with.
    display->getBoundingBoxIntersectionEnabled()->set(true);

    tPointer<cGraphicsObject> made(display->clone());
    auto* copy = dynamic_cast<cBoundedPlaneDisplay*>(made.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getBoundedPlane(), plane.get());
    EXPECT_EQ(copy->getTexture(), texture.get());
    EXPECT_EQ(copy->getBoundingBox(), box.get());
    EXPECT_TRUE(copy->getTextureEnabled()->get());
    EXPECT_TRUE(copy->getBoundingBoxIntersectionEnabled()->get());
    // Equal values in separate objects: switching a flag of the clone does not reach the source.
    EXPECT_NE(copy->getTextureEnabled(), display->getTextureEnabled());
    EXPECT_NE(copy->getBoundingBoxIntersectionEnabled(), display->getBoundingBoxIntersectionEnabled());
    // The source holds false, false and 6 here, so true, true and 1 show that the clone starts
    // these three afresh.
    EXPECT_TRUE(copy->getFill()->get());
    EXPECT_TRUE(copy->getOutline()->get());
    EXPECT_EQ(copy->getStrokeWidth()->get(), 1);
    tPointer<cGLGraphicsObject> drawer(copy->createGLObject());
    EXPECT_NE(dynamic_cast<cGLBoundedPlaneDisplay*>(drawer.get()), nullptr);
}
