// The touch layouts: what each shows, in which order and fraction, on its dark background,
// with one cross section enlarged or not; the expansion shared by every layout, moved and
// cleared; the layouts found by name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Pelorin/Areas/cTouchViewTemplate.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/support/PelorinTestSupport.h"
#include "UI/Component/cPanel.h"

using namespace Pelorin;
using zebTypes::tPointer;

namespace touchTemplateTest {

// Sets up a manager that holds the touch layouts and registers it with the application. The
// expanded area is kept by static members of cTouchViewTemplate, not by one layout, so an
// expansion left behind would show in the next test; TearDown therefore clears it.
class TouchViewTemplateTest : public pelorinTest::ApplicationFixture
{
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        start();
        // Has to come before the manager is made: the constructor fills the template list, and
        // without this feature it holds the fixed templates, for which layout() answers null.
        settings.setFeature(cFeatureType::TABLE_LAYOUT, true);
        window = new windowTest::cPlainWindow(zebCore::cString("Main"));
        // 600 wide once the gaps of two or three children are taken: fractions come out whole.
        windowTest::setBounds(window, 0, 0, 606, 406);
        manager = new cUIManager(window);
        application->setUIManager(manager);
    }
    void TearDown() override
    {
        // Any touch layout can clear the shared expansion, so the first one does. It has to happen
        // while the manager still exists; layout() answers null if there is none.
        if (cTouchViewTemplate* any = layout(0))
            any->collapse(nullptr);
        // The application lets go first, then the fixture's manager, then the window the manager
        // was built on. Recycling the pool afterwards drops what it still holds before the base
        // fixture ends.
        application->setUIManager(nullptr);
        manager = nullptr;
        window = nullptr;
        zebCore::cMemoryManager::getInstance()->recyclePool();
        ApplicationFixture::TearDown();
    }
    cTouchViewTemplate* layout(int index) const
    {
        // Null without a manager, and also when the template at this index is not a touch layout.
        return manager ? dynamic_cast<cTouchViewTemplate*>(manager->getViewTemplates()->get(index)) : nullptr;
    }
    // The window's children with their widths, a panel's children in parentheses.
    std::string shown(zebUI::cContainer* container, bool widths = true) const
    {
        std::string out;
        for (int i = 0; i < container->getComponents()->size(); ++i) {
            zebUI::cComponent* child = container->getComponents()->get(i);
            // The kind is asked first, so an area is named even if it is a container itself; only
            // a container without a kind is descended into. Anything else prints as "?".
            // Visibility is not looked at, so a hidden child would be listed too.
            const cViewType* kind = manager->getViewType(child);
            auto* panel = dynamic_cast<zebUI::cContainer*>(child);
            std::string text = kind != nullptr ? kind->toString().toStdString()
                               : panel != nullptr ? "(" + shown(panel, false) + ")"
                                                  : "?";
            // The recursive call passes false, so only the window's direct children carry a width:
            // "(axial, sagittal, coronal) 198".
            if (widths)
                text += " " + std::to_string(child->getBounds()->getSize()->x);
            out += (out.empty() ? "" : ", ") + text;
        }
        return out;
    }

    pelorinTest::cSettingsScope settings;
    tPointer<windowTest::cPlainWindow> window;
    tPointer<cUIManager> manager;
};

} // namespace touchTemplateTest

using touchTemplateTest::TouchViewTemplateTest;

TEST_F(TouchViewTemplateTest, EachLayoutShowsItsAreasInItsFractionsExpandedOrNot)
{
    struct sCase
    {
        std::string collapsed;
        std::string expanded;
    };
    // One row for each layout, in the order of the manager's list. Two children share 600 of the
    // 606 (198 + 402) and leave 6 for one gap; three take 594 (3 times 198) and leave 12 for two
    // gaps; a single child gets all 606.
    const sCase cases[] = {
        {"(axial, sagittal, coronal) 198, dissection 198, control 198", "(sagittal) 198, dissection 198, control 198"},
        {"(axial, sagittal, coronal) 198, dissection 402", "(sagittal) 402, dissection 198"},
        {"dissection 300, control 300", "dissection 300, control 300"},
        {"(axial, sagittal, coronal) 198, control 402", "(sagittal) 402, control 198"},
        {"dissection 606", "dissection 606"},
        {"(axial, sagittal, coronal) 606", "(sagittal) 606"},
        {"control 606", "control 606"},
    };
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(layout(i)->getTouchViewTemplateType()->toString().toStdString());
        // Selecting is what applies a layout. For index 0 nothing changes here, as the constructor
        // has already laid the first one out.
        manager->getViewTemplates()->getSelectedIndex()->set(i);
        EXPECT_EQ(shown(window), cases[i].collapsed);
        ASSERT_NE(window->getBackgroundColor(), nullptr);
        EXPECT_EQ(window->getBackgroundColor()->toString(), zebMath::cColor3<unsigned char>(25, 25, 25).toString());
        // Only what the layout shows is visible.
        const cTouchViewTemplateType* type = layout(i)->getTouchViewTemplateType();
        EXPECT_EQ(manager->getAxialCrossSectionArea()->getVisible()->get(), type->showsMPR());
        EXPECT_EQ(manager->getDissectionArea()->getVisible()->get(), type->shows3D());
        EXPECT_EQ(manager->getControlArea()->getVisible()->get(), type->showsLesson());
        // expand() takes the area's view, not the area. In the layouts without cross sections the
        // expansion is set as well, but the window stays as it was, hence the equal strings in
        // those rows.
        layout(i)->expand(manager->getSagittalCrossSectionArea()->getView());
        EXPECT_EQ(shown(window), cases[i].expanded);
        // Null clears whatever is expanded. Without it the next layout would start with the
        // sagittal section enlarged.
        layout(i)->collapse(nullptr);
        EXPECT_EQ(shown(window), cases[i].collapsed);
    }
    // The cross sections side by side for the slices alone, stacked otherwise.
    manager->getViewTemplates()->getSelectedIndex()->set(5);
    // This layout gives the window one child, the panel of the slices, so index 0 is that panel.
    // Its own children share the width: 3 times 198 and two gaps of 6 make 606.
    EXPECT_EQ(shown(dynamic_cast<zebUI::cContainer*>(window->getComponents()->get(0))), "axial 198, sagittal 198, coronal 198");
    // Removed, the window is empty and has no background.
    layout(5)->remove(manager);
    EXPECT_EQ(window->getComponents()->size(), 0);
    EXPECT_EQ(window->getBackgroundColor(), nullptr);
    EXPECT_FALSE(manager->getAxialCrossSectionArea()->getVisible()->get());
    // remove() was called directly, past the selection, so the manager still counts this layout as
    // the current one. Applying it again brings window and selection back in step before TearDown.
    layout(5)->apply(manager);
}

TEST_F(TouchViewTemplateTest, TheExpansionIsSharedMovesAndClears)
{
    cTouchViewTemplate* all = layout(0);
    cTouchViewTemplate* slices = layout(1);
    cCrossSectionArea* axial = manager->getAxialCrossSectionArea();
    cCrossSectionArea* coronal = manager->getCoronalCrossSectionArea();
    EXPECT_FALSE(cTouchViewTemplate::isExpanded());
    // The lookup goes by the view component inside an area; the area itself, like null, finds
    // nothing.
    EXPECT_EQ(all->findCrossSectionArea(coronal->getView()), coronal);
    EXPECT_EQ(all->findCrossSectionArea(coronal), nullptr);
    EXPECT_EQ(all->findCrossSectionArea(nullptr), nullptr);
    all->expand(axial->getView());
    EXPECT_EQ(cTouchViewTemplate::getExpandedArea(), axial);
    // Another layout applied later shows it expanded too; the expansion moves to another area.
    manager->getViewTemplates()->getSelectedIndex()->set(1);
    EXPECT_EQ(shown(window), "(axial) 402, dissection 198");
    slices->expand(coronal->getView());
    EXPECT_EQ(shown(window), "(coronal) 402, dissection 198");
    // Collapsing with another area's view does nothing; with the expanded one's or none it clears.
    slices->collapse(axial->getView());
    EXPECT_EQ(cTouchViewTemplate::getExpandedArea(), coronal);
    slices->collapse(coronal->getView());
    EXPECT_FALSE(cTouchViewTemplate::isExpanded());
    // An object that is no cross-section view clears the expansion.
    slices->expand(axial->getView());
    // The dissection area is a component but no cross-section view, so the axial expansion is
    // dropped, not kept.
    slices->expand(manager->getDissectionArea());
    EXPECT_FALSE(cTouchViewTemplate::isExpanded());
    EXPECT_EQ(shown(window), "(axial, sagittal, coronal) 198, dissection 402");
}

// Needs no window or manager, hence no fixture: the types are constants, and valueOf answers the
// constant itself, which is why pointers are compared.
TEST(TouchViewTemplateTypeTest, LayoutsAreFoundByNameIgnoringCase)
{
    EXPECT_EQ(cTouchViewTemplateType::valueOf(zebCore::cString("mpr_3d")), cTouchViewTemplateType::TOUCH_VIEW_MPR_3D.get());
    EXPECT_EQ(cTouchViewTemplateType::valueOf(zebCore::cString("MPR_3D")), cTouchViewTemplateType::TOUCH_VIEW_MPR_3D.get());
    // Only the case is forgiven; the underscore has to match.
    EXPECT_EQ(cTouchViewTemplateType::valueOf(zebCore::cString("mpr-3d")), nullptr);
    std::vector<std::string> rows;
    const auto* values = cTouchViewTemplateType::getValues();
    for (int i = 0; i < values->getCount(); ++i) {
        const cTouchViewTemplateType* type = values->get(i);
        // One row joins the name, the text id and a word for each flag that is set, as in "mpr_3d
        // 643 mpr 3d". The rows also pin the order of the constants, which is the order of the
        // layouts in the manager's list.
        rows.push_back(type->toString().toStdString() + " " + std::to_string(type->getTextId()) +
                       (type->showsMPR() ? " mpr" : "") + (type->shows3D() ? " 3d" : "") +
                       (type->showsLesson() ? " lesson" : ""));
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"all 642 mpr 3d lesson", "mpr_3d 643 mpr 3d", "3d_lesson 644 3d lesson",
                                              "mpr_lesson 645 mpr lesson", "3d 646 3d", "mpr 647 mpr",
                                              "lesson 648 lesson"}));
}
