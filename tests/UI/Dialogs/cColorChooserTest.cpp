// The colour chooser over the shared colour panel, answered by a script: the panel set up by
// the first chooser shown (not continuous, the palette locked and in reverse order, the
// chooser as target), the alpha setting, picks written into the current colour object itself
// and told to the colour target, a second chooser taking the panel over, and closing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Collections/cArrayListMap.h"
#include "Platform/Kit/KitColorPanel.h"
#include "UI/Dialogs/cColorChooser.h"
#include "Platform/Kit/KitSavePanel.h"
#include "UI/Dialogs/cMacColorChooserTarget.h"
#include "UI/Dialogs/cMacLockedColorList.h"
#include "UI/Dialogs/cNativeColorChooser.h"
#include "UI/support/WindowTestSupport.h"

using namespace zebUI;
using zebCore::cString;
using zebMath::cColor4;
using zebTypes::tPointer;

namespace {

class cTold : public cNativeColorChooser::cColorTarget
{
public:
    void colorChanged() override { ++told; }
    int told = 0;
};

class cColorChooserTest : public windowTest::WindowFixture
{
protected:
    void TearDown() override
    {
        zebPlatform::KitColorPanel::releaseSharedColorPanel();
        WindowFixture::TearDown();
    }

    static cColorChooser::tColorMap* palette(const std::vector<std::string>& names)
    {
        auto* colors = new zebCore::cArrayListMap<cString*, cColor4<float>*>(0);
        float shade = 0.1f;
        for (const std::string& name : names) {
            colors->put(new cString(name), new cColor4<float>(shade, shade, shade, 1));
            shade += 0.1f;
        }
        return colors;
    }
    static std::shared_ptr<zebPlatform::KitColorPanel> panel()
    {
        return zebPlatform::KitColorPanel::sharedColorPanel();
    }
    static std::vector<float> valuesOf(const cColor4<float>* color)
    {
        return {color->getValues()[0], color->getValues()[1], color->getValues()[2], color->getValues()[3]};
    }
};

} // namespace

TEST_F(cColorChooserTest, ANewChooserOffersAlphaAndHasNoPaletteOrColourYet)
{
    tPointer<cColorChooser> chooser(new cColorChooser());
    EXPECT_TRUE(chooser->getAlphaEnabled()->get());
    EXPECT_EQ(chooser->getAvailableColors(), nullptr);
    EXPECT_EQ(chooser->getAvailableColorsPaletteName(), nullptr);
    EXPECT_EQ(chooser->getCurrentColor(), nullptr);
    EXPECT_FALSE(chooser->setAlphaEnabled(nullptr));
    cNativeColorChooser* peer = chooser->getNativeColorChooser();
    EXPECT_EQ(peer->getColorChooser(), chooser.get());
    EXPECT_TRUE(peer->getClosed()->get());
    EXPECT_EQ(peer->getColorTarget(), nullptr);
    EXPECT_EQ(peer->createColorList(), nullptr);
    EXPECT_FALSE(zebPlatform::KitColorPanel::sharedColorPanelExists());
    const zebCore::cClass* byName = zebCore::cClass::getClassForName("zebUI::cColorChooser");
    ASSERT_NE(byName, nullptr);
    EXPECT_TRUE(byName->isInstantiable());
}

TEST_F(cColorChooserTest, TheFirstShowSetsThePanelUpWithTheLockedPaletteInReverse)
{
    tPointer<cColorChooser> chooser(new cColorChooser());
    chooser->setAvailableColors(palette({"skin", "bone", "blood"}));
    tPointer<cColor4<float>> current(new cColor4<float>(0.2f, 0.4f, 0.6f, 0.5f));
    chooser->setCurrentColor(current.get());
    chooser->show();
    ASSERT_TRUE(zebPlatform::KitColorPanel::sharedColorPanelExists());
    EXPECT_FALSE(panel()->isContinuous());
    EXPECT_EQ(panel()->mode(), zebPlatform::KitColorPanelMode::COLOR_LIST);
    ASSERT_EQ(panel()->colorLists().size(), 1u);
    const auto& list = panel()->colorLists().front();
    EXPECT_EQ(list->name(), "ZEB Palette");
    EXPECT_EQ(list->allKeys(), (std::vector<std::string>{"blood", "bone", "skin"}));
    EXPECT_FALSE(list->isEditable());
    EXPECT_NEAR(list->colorWithKey("skin")->red, 0.1, 1e-6);
    // Alpha offered: the panel opens at full opacity whatever the colour's alpha.
    EXPECT_TRUE(panel()->showsAlpha());
    EXPECT_NEAR(panel()->color().blue, 0.6, 1e-6);
    EXPECT_EQ(panel()->color().alpha, 1.0);
    EXPECT_TRUE(panel()->isKeyWindow());
    EXPECT_FALSE(chooser->getNativeColorChooser()->getClosed()->get());
    EXPECT_EQ(answers->panels(), (std::vector<std::string>{"color panel"}));
    // Shown again: the same target and palette.
    const auto target = panel()->target();
    chooser->show();
    EXPECT_EQ(panel()->target(), target);
    EXPECT_EQ(panel()->colorLists().front(), list);
}

TEST_F(cColorChooserTest, APaletteNameAlphaAndAnEmptyPaletteShapeThePanel)
{
    tPointer<cColorChooser> named(new cColorChooser());
    named->setAvailableColors(palette({"skin"}));
    named->setAvailableColorsPaletteName(new cString("Tissues"));
    EXPECT_EQ(named->getNativeColorChooser()->createColorList()->name(), "Tissues");

    tPointer<cColorChooser> plain(new cColorChooser());
    plain->setAlphaEnabled(new zebCore::cBoolean(false));
    plain->setAvailableColors(palette({}));
    plain->setCurrentColor(new cColor4<float>(1, 0, 0, 0.25f));
    plain->show();
    EXPECT_FALSE(panel()->showsAlpha());
    EXPECT_EQ(panel()->color().alpha, 0.25);
    EXPECT_TRUE(panel()->colorLists().empty());
    EXPECT_EQ(panel()->mode(), 0);
}

TEST_F(cColorChooserTest, APickChangesTheCurrentColourObjectThenTellsTheTarget)
{
    tPointer<cColorChooser> chooser(new cColorChooser());
    tPointer<cColor4<float>> current(new cColor4<float>(1, 1, 1, 1));
    chooser->setCurrentColor(current.get());
    cTold target;
    chooser->getNativeColorChooser()->setColorTarget(&target);
    answers->pushColor({0.25, 0.5, 0.75, 0.5});
    chooser->show();
    settle();
    EXPECT_EQ(chooser->getCurrentColor(), current.get());
    EXPECT_EQ(valuesOf(current.get()), (std::vector<float>{0.25f, 0.5f, 0.75f, 0.5f}));
    EXPECT_EQ(target.told, 1);
    // Without a current colour only the target hears of it.
    chooser->setCurrentColor(nullptr);
    panel()->chooseColor({0, 0, 0, 1});
    EXPECT_EQ(target.told, 2);
    EXPECT_EQ(valuesOf(current.get()), (std::vector<float>{0.25f, 0.5f, 0.75f, 0.5f}));
}

TEST_F(cColorChooserTest, ASecondChooserTakesThePanelOver)
{
    // Was: the second chooser's show reached no panel, and its picks went to the first.
    tPointer<cColorChooser> first(new cColorChooser());
    tPointer<cColorChooser> second(new cColorChooser());
    tPointer<cColor4<float>> firstColor(new cColor4<float>(1, 1, 1, 1));
    tPointer<cColor4<float>> secondColor(new cColor4<float>(1, 1, 1, 1));
    first->setCurrentColor(firstColor.get());
    second->setCurrentColor(secondColor.get());
    first->setAvailableColors(palette({"skin"}));
    second->setAvailableColors(palette({"bone", "nerve"}));
    cTold firstTarget, secondTarget;
    first->getNativeColorChooser()->setColorTarget(&firstTarget);
    second->getNativeColorChooser()->setColorTarget(&secondTarget);
    first->show();
    second->show();
    ASSERT_EQ(panel()->colorLists().size(), 1u);
    EXPECT_EQ(panel()->colorLists().front()->allKeys(), (std::vector<std::string>{"nerve", "bone"}));
    panel()->chooseColor({0, 0.5, 0, 1});
    EXPECT_EQ(valuesOf(secondColor.get()), (std::vector<float>{0, 0.5f, 0, 1}));
    EXPECT_EQ(valuesOf(firstColor.get()), (std::vector<float>{1, 1, 1, 1}));
    EXPECT_EQ(secondTarget.told, 1);
    EXPECT_EQ(firstTarget.told, 0);
    // And back.
    first->show();
    panel()->chooseColor({0, 0, 1, 1});
    EXPECT_EQ(valuesOf(firstColor.get()), (std::vector<float>{0, 0, 1, 1}));
    EXPECT_EQ(firstTarget.told, 1);
    EXPECT_EQ(panel()->colorLists().front()->allKeys(), (std::vector<std::string>{"skin"}));
}

TEST_F(cColorChooserTest, ClosingThePanelClearsTheTargetAndAGoneChooserHearsNothing)
{
    tPointer<cColorChooser> chooser(new cColorChooser());
    cTold target;
    chooser->getNativeColorChooser()->setColorTarget(&target);
    answers->push(zebPlatform::KitPanelResponse::CANCEL);
    chooser->show();
    settle();
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_TRUE(chooser->getNativeColorChooser()->getClosed()->get());
    EXPECT_EQ(chooser->getNativeColorChooser()->getColorTarget(), nullptr);
    // A chooser let go of while the panel stays: a pick reaches nobody.
    chooser->show();
    chooser = nullptr;
    zebCore::cMemoryManager::getInstance()->recyclePool();
    panel()->chooseColor({1, 0, 0, 1});
    EXPECT_EQ(panel()->delegate(), nullptr);
    tPointer<cColorChooser> next(new cColorChooser());
    tPointer<cColor4<float>> color(new cColor4<float>(1, 1, 1, 1));
    next->setCurrentColor(color.get());
    next->show();
    panel()->chooseColor({0, 1, 0, 1});
    EXPECT_EQ(valuesOf(color.get()), (std::vector<float>{0, 1, 0, 1}));
}
