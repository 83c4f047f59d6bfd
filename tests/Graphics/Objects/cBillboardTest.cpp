/*
 * Pins down how billboards behave as property objects: their defaults, which setters take null,
 * when a change event is fired, and what a clone shares with its source. Listeners write into the
 * fixture's log, and the tests read its length to see that a call fired once or not at all.
 * Objects are often compared by pointer, because replacing a member and changing it in place have
 * different effects. The last test covers the variant that holds a camera.
 */
#include <gtest/gtest.h>

#include <array>

#include "Core/Collections/cArrayList.h"
#include "Core/support/ChangeRecorder.h"
#include "Graphics/Cameras/cPerspectiveCamera.h"
#include "Graphics/Drawers/cGLBillboard.h"
#include "Graphics/Objects/cBillboard.h"
#include "Graphics/Textures/cTexture.h"
#include "Graphics/support/SceneTestSupport.h"

using namespace zebGraphics;
using zebTypes::tPointer;

namespace {

using tFloat3 = std::array<float, 3>;

class BillboardTest : public sceneTest::cPoolTest
{
protected:
    // Filled by the recorders a test creates. Each test runs on a new fixture object, so the log
    // starts empty.
    std::vector<changeRecord::sRecord> log;
};

// Null or an object of another type gives -99 in all three places, so a wrong property fails the
// comparison instead of crashing the test.
tFloat3 valuesOf(const zebCore::cObject* point)
{
    const auto* p = dynamic_cast<const zebMath::cPoint3<float>*>(point);
    return p != nullptr ? tFloat3{p->x, p->y, p->z} : tFloat3{-99, -99, -99};
}

} // namespace

TEST_F(BillboardTest, ADefaultBillboardAnswersItsMembersByProperty)
{
    tPointer<cBillboard> billboard(new cBillboard());
    // O starts as null, while U and V start as points at zero, so code that reads O has to expect
    // null.
    EXPECT_EQ(billboard->getPropertyValue(cBillboard::O_PROPERTY), nullptr);
    EXPECT_EQ(valuesOf(billboard->getPropertyValue(cBillboard::U_PROPERTY)), (tFloat3{0, 0, 0}));
    EXPECT_EQ(valuesOf(billboard->getPropertyValue(cBillboard::V_PROPERTY)), (tFloat3{0, 0, 0}));
    auto* alpha = dynamic_cast<zebCore::cBoolean*>(
        billboard->getPropertyValue(cBillboard::ALPHA_TRANSPARENCY_ENABLED_PROPERTY));
    ASSERT_NE(alpha, nullptr);
    EXPECT_FALSE(alpha->get());
    auto* textures =
        dynamic_cast<zebCore::cList<cTexture*>*>(billboard->getPropertyValue(cBillboard::TEXURES_PROPERTY));
    ASSERT_NE(textures, nullptr);
    EXPECT_EQ(textures->size(), 0);
    // The property hands out the member object itself, not a copy, so the pointers must match.
    EXPECT_EQ(billboard->getPropertyValue(cBillboard::ENABLED_PROPERTY), billboard->getEnabled());
    EXPECT_TRUE(billboard->isEnabled());
    EXPECT_FALSE(billboard->getDrawBoundingBox()->get());
    EXPECT_NE(billboard->getBoundingBox(), nullptr);
    // The generic set writes nothing.
    tPointer<zebMath::cPoint3<float>> point(new zebMath::cPoint3<float>(1, 2, 3));
    // Refused even though the type fits: U is replaced through setU(), not through the generic
    // call.
    EXPECT_FALSE(billboard->setPropertyValue(cBillboard::U_PROPERTY, point.get()));
    EXPECT_NE(billboard->getU(), point.get());
    EXPECT_STREQ(billboard->getClass()->getNameUTF8(), "zebGraphics::cBillboard");
    // The temporary pointer holds the new drawer until the end of the statement, so the cast still
    // sees a living object.
    EXPECT_NE(dynamic_cast<cGLBillboard*>(tPointer<cGLGraphicsObject>(billboard->createGLObject()).get()), nullptr);
}

TEST_F(BillboardTest, SettersRefuseNullWhereTheyMustAndFireOnlyForAnotherObject)
{
    tPointer<cBillboard> billboard(new cBillboard());
    changeRecord::cRecorder recorder(&log);
    billboard->addPropertyChangeListener(&recorder);

    zebMath::cPoint3<float>* u = billboard->getU();
    EXPECT_FALSE(billboard->setU(nullptr));
    EXPECT_EQ(billboard->getU(), u);
    // Setting the object that is already there succeeds but is no change, so it must not fire.
    EXPECT_TRUE(billboard->setU(u));
    EXPECT_FALSE(billboard->setV(nullptr));
    EXPECT_FALSE(billboard->setAlphaTransparencyEnabled(nullptr));
    // Covers all the calls above: three refused nulls and one repeated value, without a single
    // event.
    EXPECT_TRUE(log.empty());

    tPointer<zebMath::cPoint3<float>> o(new zebMath::cPoint3<float>(1, 1, 1));
    // Going from null to a point is a change; the event reports null as the old value.
    EXPECT_TRUE(billboard->setO(o.get()));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].property, cBillboard::O_PROPERTY);
    EXPECT_EQ(log[0].oldValue, nullptr);
    EXPECT_EQ(log[0].newValue, o.get());
    // O takes null, unlike U, V and the alpha flag, and this counts as a change too.
    EXPECT_TRUE(billboard->setO(nullptr));
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].oldValue, o.get());
    EXPECT_EQ(log[1].newValue, nullptr);
    EXPECT_EQ(billboard->getO(), nullptr);

    tPointer<zebMath::cPoint3<float>> v(new zebMath::cPoint3<float>(0, 3, 0));
    EXPECT_TRUE(billboard->setV(v.get()));
    tPointer<zebCore::cBoolean> on(new zebCore::cBoolean(true));
    EXPECT_TRUE(billboard->setAlphaTransparencyEnabled(on.get()));
    // Two events for O, then one each for V and the alpha flag, which the entries 2 and 3 confirm
    // in that order.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[2].property, cBillboard::V_PROPERTY);
    EXPECT_EQ(log[3].property, cBillboard::ALPHA_TRANSPARENCY_ENABLED_PROPERTY);

    // The texture list is replaced without an event; null is taken.
    tPointer<zebCore::cArrayList<cTexture*>> other(new zebCore::cArrayList<cTexture*>());
    EXPECT_TRUE(billboard->setTextures(other.get()));
    EXPECT_EQ(billboard->getTextures(), other.get());
    EXPECT_TRUE(billboard->setTextures(nullptr));
    EXPECT_EQ(billboard->getTextures(), nullptr);
    EXPECT_EQ(log.size(), 4u);

    // A point changed in place moves the billboard without a billboard event.
    const float x[3] = {5, 0, 0};
    // Writes into the existing point. The billboard still holds the same object, so its own
    // listeners hear nothing.
    billboard->getU()->setValues(x, 3);
    EXPECT_EQ(valuesOf(billboard->getU()), (tFloat3{5, 0, 0}));
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(BillboardTest, ACloneIsAFreshObjectOverTheSameTextures)
{
    tPointer<cBillboard> billboard(new cBillboard());
    // Name, enabled and bounding box flag are moved off their defaults, so a clone that copied
    // them would be noticed below.
    billboard->setName(new zebCore::cString("slice"));
    billboard->setEnabled(new zebCore::cBoolean(false));
    billboard->setDrawBoundingBox(new zebCore::cBoolean(true));
    tPointer<cTypedTexture<unsigned char>> texture(new cTypedTexture<unsigned char>());
    billboard->getTextures()->add(texture.get());
    // The array lives until the end of this statement, so the point has to take the values during
    // the call.
    billboard->getU()->setValues(std::array<float, 3>{2, 0, 0}.data(), 3);
    billboard->getAlphaTransparencyEnabled()->set(true);

    struct sCase
    {
        const char* what;
        bool withO;
        bool withTextures;
    };
    // The rows work on the same billboard and build on each other: O set in the second row is set
    // again in the third, and the list removed there is not put back. Their order matters.
    for (const sCase& c : {sCase{"no O", false, true}, sCase{"O set", true, true}, sCase{"no list", true, false}}) {
        SCOPED_TRACE(c.what);
        if (c.withO)
            billboard->setO(new zebMath::cPoint3<float>(1, 2, 3));
        if (!c.withTextures)
            billboard->setTextures(nullptr);
        tPointer<cBillboard> copy(dynamic_cast<cBillboard*>(billboard->clone()));
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->isEnabled());
        EXPECT_TRUE(copy->getName()->isEmpty());
        EXPECT_FALSE(copy->getDrawBoundingBox()->get());
        if (c.withTextures) {
            ASSERT_NE(copy->getTextures(), nullptr);
            // The list is a new one but holds the same texture object, so adding to the clone's
            // list leaves the source's list alone while the texture itself is shared.
            EXPECT_NE(copy->getTextures(), billboard->getTextures());
            ASSERT_EQ(copy->getTextures()->size(), 1);
            EXPECT_EQ(copy->getTextures()->get(0), texture.get());
        } else {
            EXPECT_EQ(copy->getTextures(), nullptr);
        }
        if (c.withO) {
            ASSERT_NE(copy->getO(), nullptr);
            // Points and the alpha flag are copied by value into new objects; moving the clone
            // later does not move its source.
            EXPECT_NE(copy->getO(), billboard->getO());
            EXPECT_EQ(valuesOf(copy->getO()), (tFloat3{1, 2, 3}));
        } else {
            EXPECT_EQ(copy->getO(), nullptr);
        }
        EXPECT_NE(copy->getU(), billboard->getU());
        EXPECT_EQ(valuesOf(copy->getU()), (tFloat3{2, 0, 0}));
        EXPECT_NE(copy->getAlphaTransparencyEnabled(), billboard->getAlphaTransparencyEnabled());
        EXPECT_TRUE(copy->getAlphaTransparencyEnabled()->get());
    }
}

TEST_F(BillboardTest, ACameraBillboardLosesItsCameraInAClone)
{
    tPointer<cPerspectiveCamera> camera(new cPerspectiveCamera());
    tPointer<cCameraBillboard> billboard(new cCameraBillboard(camera.get()));
    EXPECT_EQ(billboard->getPropertyValue(cCameraBillboard::CAMERA_PROPERTY), camera.get());
    EXPECT_EQ(billboard->getO(), nullptr);
    tPointer<cCameraBillboard> copy(dynamic_cast<cCameraBillboard*>(billboard->clone()));
    ASSERT_NE(copy, nullptr);
    // The clone keeps its class but not its camera, so a caller has to set one again.
    EXPECT_EQ(copy->getCamera(), nullptr);
    // The matching drawer can be created even while the camera is null.
    EXPECT_NE(dynamic_cast<cGLCameraBillboard*>(tPointer<cGLGraphicsObject>(copy->createGLObject()).get()), nullptr);

    changeRecord::cRecorder recorder(&log);
    billboard->addPropertyChangeListener(&recorder);
    // Null is a valid camera and replaces the old one with one event, which still names the old
    // camera.
    EXPECT_TRUE(billboard->setCamera(nullptr));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].property, cCameraBillboard::CAMERA_PROPERTY);
    EXPECT_EQ(log[0].oldValue, camera.get());
    EXPECT_EQ(billboard->getPropertyValue(cCameraBillboard::CAMERA_PROPERTY), nullptr);
}
