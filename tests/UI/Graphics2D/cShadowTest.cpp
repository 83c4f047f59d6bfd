/*
 * Checks the values a cShadow starts with from its constructor, its factories and creation by
 * class name, and then which values its setters take. The second test records property changes, so
 * it can tell a refused or repeated value, which fires nothing, from an accepted new one.
 */
#include <gtest/gtest.h>

#include "Core/support/ChangeRecorder.h"
#include "UI/Graphics2D/cShadow.h"

using namespace zebUI;
using zebTypes::tPointer;

namespace {

// Flattens a shadow into seven numbers, the four of the colour, then offset x and y, then blur, so
// that two shadows can be compared in one step.
std::vector<float> valuesOf(const cShadow* s)
{
    return {s->getColor()->x, s->getColor()->y,  s->getColor()->z,
            s->getColor()->w, s->getOffset()->x, s->getOffset()->y, s->getBlur()->get()};
}

} // namespace

TEST(ShadowTest, DefaultsAndFactoriesGiveTheirShadows)
{
    const zebMath::cColor4<float> white(1, 1, 1, 1);
    tPointer<cShadow> plain(new cShadow());
    tPointer<cShadow> drop(cShadow::createDropShadow());
    tPointer<cShadow> whiteDrop(cShadow::createDropShadow(&white));
    tPointer<cShadow> glow(cShadow::createGlow(&white));
    EXPECT_EQ(valuesOf(plain.get()), (std::vector<float>{0, 0, 0, 0.5f, 2, -2, 0}));
    EXPECT_EQ(valuesOf(drop.get()), (std::vector<float>{0, 0, 0, 0.5f, 3, -3, 3}));
    // A given colour replaces all four parts, so the alpha is the 1 of white and not the 0.5 of
    // the default.
    EXPECT_EQ(valuesOf(whiteDrop.get()), (std::vector<float>{1, 1, 1, 1, 3, -3, 3}));
    EXPECT_EQ(valuesOf(glow.get()), (std::vector<float>{1, 1, 1, 1, 0, 0, 8}));
    // The colour given is copied; a copy has objects of its own.
    EXPECT_NE(whiteDrop->getColor(), &white);
    tPointer<cShadow> copy(new cShadow(*glow));
    EXPECT_EQ(valuesOf(copy.get()), valuesOf(glow.get()));
    EXPECT_NE(copy->getOffset(), glow->getOffset());
    // Made by name with its defaults.
    tPointer<zebCore::cObject> made(zebCore::cClass::getClassForName("zebUI::cShadow")->createInstance());
    ASSERT_NE(dynamic_cast<cShadow*>(made.get()), nullptr);
    EXPECT_EQ(valuesOf(dynamic_cast<cShadow*>(made.get())), valuesOf(plain.get()));
}

TEST(ShadowTest, SettersAndPropertyAccessRefuseWrongValues)
{
    tPointer<cShadow> shadow(new cShadow());
    std::vector<changeRecord::sRecord> changes;
    changeRecord::cRecorder recorder(&changes);
    shadow->addPropertyChangeListener(&recorder);
    EXPECT_FALSE(shadow->setColor(nullptr));
    EXPECT_FALSE(shadow->setOffset(nullptr));
    EXPECT_FALSE(shadow->setBlur(nullptr));
    // The object already held is accepted, yet nothing changes and no event is fired.
    EXPECT_TRUE(shadow->setBlur(shadow->getBlur()));
    EXPECT_TRUE(changes.empty());
    tPointer<zebCore::cNumber<float>> blur(new zebCore::cNumber<float>(4));
    EXPECT_TRUE(shadow->setPropertyValue(cShadow::BLUR_PROPERTY, blur.get()));
    // The shadow holds the very object it was given, not a copy.
    EXPECT_EQ(shadow->getBlur(), blur.get());
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].property, cShadow::BLUR_PROPERTY);
    // A value of another class is refused and changes nothing.
    EXPECT_FALSE(shadow->setPropertyValue(cShadow::COLOR_PROPERTY, blur.get()));
    EXPECT_FALSE(shadow->setPropertyValue(cShadow::OFFSET_PROPERTY, nullptr));
    EXPECT_EQ(shadow->getPropertyValue(cShadow::OFFSET_PROPERTY), shadow->getOffset());
    EXPECT_EQ(changes.size(), 1u);
    // The recorder is a local that is destroyed before the shadow, so it is taken off first.
    shadow->removePropertyChangeListener(&recorder);
}
