/*
 * Tests the tool panel as a whole: how its entry list becomes child components, how its buttons
 * get a common width, and how they follow the tool manager's selection. The ToolPanelChildren
 * tests need no window and watch the list, the children and the layout manager. The ToolPanelTest
 * cases put the panel in a window, and mostly run build(), useWindow(), place() and show() in that
 * order before measuring, because button widths are settled when the panel shows. Clicks and key
 * events then go in through the window or the root, and results are read from the manager and the
 * native buttons.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Graphics/support/ReferenceImage.h"
#include "Platform/Kit/KitButton.h"
#include "Platform/Kit/KitPicture.h"
#include "UI/Controls/cImageButtonImageSet.h"
#include "UI/Controls/cImageToggleButtonImageSet.h"
#include "UI/Controls/support/ControlsTestSupport.h"
#include "UI/Menus/cKeyCombination.h"
#include "UI/Tools/cImageButtonToolPanelComponent.h"
#include "UI/Tools/cToggleButtonToolPanelComponent.h"
#include "UI/Tools/cToolPanel.h"
#include "UI/Tools/cToolPanelGroup.h"
#include "UI/Tools/cToolPanelLayoutManager.h"
#include "UI/support/ToolTestSupport.h"
#include "UI/support/WindowTestSupport.h"

using namespace controlsTest;
using namespace toolTest;
using namespace zebUI;

namespace {

using tEntries = zebCore::cArrayList<cToolPanelComponent*>;
namespace KitCellState = zebPlatform::KitCellState;

// Derives the folder from the path this source was compiled under:
// tests/UI/Tools/cToolPanelTest.cpp gives tests/UI/Tools/references. The pictures are therefore
// read from the source tree, which must still be there when the test runs, and a relative path
// counts from the working directory.
std::string referenceFolder()
{
    const std::string here = __FILE__;
    return here.substr(0, here.find_last_of('/')) + "/references";
}

// A tool's toggle-button entry with the tool's pictures from the bundle.
cToggleButtonToolPanelComponent* toolEntry(cTool* tool, const std::string& picture)
{
    // The entry takes the tool's name, which makes it the button's title; the width test below
    // measures these same names.
    auto* entry = new cToggleButtonToolPanelComponent(tool->getName());
    entry->setImageSet(new cImageToggleButtonImageSet(zebCore::cString(picture + "Toggled"),
                                                      zebCore::cString(picture + "Normal"), zebCore::cString(),
                                                      zebCore::cString(picture + "Toggled")));
    entry->setTool(tool);
    return entry;
}

// The order of the entries is the order of the buttons in the row, which buttons() and the indices
// in the tests depend on.
cToolPanelGroup* groupOf(const cHorizontalAlignmentType* alignment, std::initializer_list<cToolPanelComponent*> entries)
{
    auto* group = new cToolPanelGroup("group", alignment);
    for (cToolPanelComponent* entry : entries)
        group->getToolComponents()->add(entry);
    return group;
}

// A panel over the width of the window, with tools of a manager in three groups: zoom and
// move on the left, highlight and dissect in the centre, rotate and a reset command on the
// right.
class ToolPanelTest : public ControlsFixture
{
protected:
    // The tools join the manager here, before any button exists. Zoom comes first, and the
    // selection test expects its button to be the pressed one before anything is clicked.
    void SetUp() override
    {
        ControlsFixture::SetUp();
        for (cTool* tool : {zoom.get(), move.get(), highlight.get(), dissect.get(), rotate.get()})
            manager->getTools()->add(tool);
    }
    // Called by the tests themselves and not by SetUp, because one of them fills the empty panel
    // with plain entries of its own. Call it once at most: it adds its groups to whatever the
    // panel already holds.
    void build()
    {
        // This entry gets no tool. It stands for a plain command among the tool buttons, and the
        // fixture keeps it so that a test can hide it later.
        reset = new cImageButtonToolPanelComponent("Reset");
        reset->setImageSet(new cImageButtonImageSet("Speaker", "DisabledSpeaker", "", ""));
        left = groupOf(cHorizontalAlignmentType::LEFT.get(), {toolEntry(zoom.get(), "Zoom"), toolEntry(move.get(), "Move")});
        centre = groupOf(cHorizontalAlignmentType::CENTER.get(),
                         {toolEntry(highlight.get(), "Highlight"), toolEntry(dissect.get(), "Dissect")});
        right = groupOf(cHorizontalAlignmentType::RIGHT.get(), {toolEntry(rotate.get(), "Rotate"), reset.get()});
        for (cToolPanelComponent* group : {left.get(), centre.get(), right.get()})
            panel->getToolPanelComponents()->add(group);
    }
    // The buttons of the panel, group by group.
    std::vector<cComponent*> buttons() const
    {
        // The resulting indices are fixed by build(): 0 zoom, 1 move, 2 highlight, 3 dissect, 4
        // rotate, 5 reset. The pointers are borrowed from the groups and hold only while those
        // keep their entries.
        std::vector<cComponent*> all;
        for (const cToolPanelGroup* group : {left.get(), centre.get(), right.get()})
            for (int i = 0; i < group->getToolComponents()->size(); ++i)
                all.push_back(group->getToolComponents()->get(i)->getComponent());
        return all;
    }

    // The tools get a null log, since these tests look at the manager and the buttons and not at
    // the tools' hooks.
    tPointer<cTestToolManager> manager{new cTestToolManager()};
    tPointer<cProbeTool> zoom{new cProbeTool("Zoom", cKeyType::Z.get(), nullptr)};
    tPointer<cProbeTool> move{new cProbeTool("Move", cKeyType::M.get(), nullptr)};
    tPointer<cProbeTool> highlight{new cProbeTool("Highlight", nullptr, nullptr)};
    tPointer<cProbeTool> dissect{new cProbeTool("Dissect", nullptr, nullptr)};
    tPointer<cProbeTool> rotate{new cProbeTool("Rotate", nullptr, nullptr)};
    tPointer<cToolPanel> panel{new cToolPanel()};
    tPointer<cToolPanelGroup> left;
    tPointer<cToolPanelGroup> centre;
    tPointer<cToolPanelGroup> right;
    tPointer<cImageButtonToolPanelComponent> reset;
};

} // namespace

TEST(ToolPanelChildren, ThePanelsChildrenAreItsEntriesComponentsInListOrder)
{
    tPointer<cToolPanel> panel(new cToolPanel());
    EXPECT_EQ(panel->getComponents()->size(), 0);
    tPointer<cToolPanelGroup> left(new cToolPanelGroup("left", cHorizontalAlignmentType::LEFT.get()));
    tPointer<cToolPanelGroup> right(new cToolPanelGroup("right", cHorizontalAlignmentType::RIGHT.get()));
    panel->getToolPanelComponents()->add(left.get());
    panel->getToolPanelComponents()->add(right.get());
    ASSERT_EQ(panel->getComponents()->size(), 2);
    // Compares addresses: the panel shows the entry's own component, not a wrapper around it.
    EXPECT_EQ(panel->getComponents()->get(0), left->getComponent());
    EXPECT_EQ(panel->getComponents()->get(1), right->getComponent());
}

// A rebuild removes all old children in one event and then adds the new ones one at a time, so
// even a change to a single entry is reported as a full exchange.
TEST(ToolPanelChildren, EveryChangeOfTheListRebuildsTheChildrenWithANewLayout)
{
    tPointer<cToolPanel> panel(new cToolPanel());
    tPointer<cPanelEntry> a(new cPanelEntry("a"));
    tPointer<cPanelEntry> b(new cPanelEntry("b"));
    tPointer<cPanelEntry> c(new cPanelEntry("c"));
    panel->getToolPanelComponents()->add(a.get());
    panel->getToolPanelComponents()->add(b.get());
    tPointer<cChildListRecorder> recorder(new cChildListRecorder());
    // Registered once, on the panel's child list. That the recorder hears every step shows that a
    // rebuild refills this list and does not replace it.
    panel->getComponents()->addListEventListener(recorder.get());
    struct sStep
    {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> children;
    };
    // The steps build on each other. From a, b the insert gives c, a, b; the replacement gives a,
    // a, b, with the same entry twice and still three children added; the removal at 1 leaves a,
    // b. Reordering the steps would change the expected ranges.
    const sStep steps[] = {
        {"added", [&] { panel->getToolPanelComponents()->insert(0, c.get()); }, {"remove 0..1", "add 0..0", "add 1..1", "add 2..2"}},
        {"replaced", [&] { panel->getToolPanelComponents()->set(0, a.get()); }, {"remove 0..2", "add 0..0", "add 1..1", "add 2..2"}},
        {"removed", [&] { panel->getToolPanelComponents()->removeAt(1); }, {"remove 0..2", "add 0..0", "add 1..1"}},
    };
    for (const sStep& step : steps) {
        // Read before the change, because the change itself swaps the layout manager.
        const cLayoutManager* before = panel->getLayoutManager();
        recorder->changes.clear();
        step.change();
        EXPECT_EQ(recorder->changes, step.children) << step.what;
        auto* layout = dynamic_cast<cToolPanelLayoutManager*>(panel->getLayoutManager());
        ASSERT_NE(layout, nullptr) << step.what;
        EXPECT_NE(layout, before) << step.what;
        EXPECT_EQ(layout->getToolPanel(), panel.get()) << step.what;
    }
    EXPECT_EQ(panel->getComponents()->get(0), a->getComponent());
    EXPECT_EQ(panel->getComponents()->get(1), b->getComponent());
}

TEST(ToolPanelChildren, ANewListIsAnnouncedAndFollowedAndNoListMeansNoChildren)
{
    tPointer<cToolPanel> panel(new cToolPanel());
    tPointer<windowTest::cChangeLog> log(new windowTest::cChangeLog());
    panel->addPropertyChangeListener(log.get());
    // Keeps the original list alive after the panel lets go of it, so that the test can still add
    // to it and see that the panel ignores the change.
    tPointer<zebCore::cList<cToolPanelComponent*>> first(panel->getToolPanelComponents());
    tPointer<tEntries> next(new tEntries());
    tPointer<cPanelEntry> a(new cPanelEntry("a"));
    next->add(a.get());
    // The list accepts a null entry and the panel must skip it while building children, so two
    // entries give one child.
    next->add(nullptr);
    EXPECT_TRUE(panel->setToolPanelComponents(next.get()));
    EXPECT_EQ(panel->getPropertyValue(cToolPanel::TOOL_PANEL_COMPONENTS_PROPERTY), next.get());
    // Exactly one announcement is expected for the exchange, although the children are rebuilt as
    // well.
    EXPECT_EQ(std::count(log->seen.begin(), log->seen.end(), "tool panel components"), 1);
    EXPECT_EQ(panel->getComponents()->size(), 1) << "a null entry shows nothing";
    first->add(new cPanelEntry("old"));
    EXPECT_EQ(panel->getComponents()->size(), 1) << "the old list is no longer followed";
    // Something that is no list of entries, through reflection, is no list.
    EXPECT_TRUE(panel->setPropertyValue(cToolPanel::TOOL_PANEL_COMPONENTS_PROPERTY, a->getName()));
    // The call above passes a name where a list is expected and still answers true: the wrong type
    // ends up as a null list and is not refused.
    EXPECT_EQ(panel->getToolPanelComponents(), nullptr);
    EXPECT_EQ(panel->getComponents()->size(), 0);
    // Showing is when the panel measures its buttons, so it must also cope with having no list at
    // all.
    panel->getDisplayable()->set(true);
    panel->getDisplayable()->set(false);
    EXPECT_EQ(panel->getComponents()->size(), 0);
}

TEST(ToolPanelChildren, AToolPanelIsMadeByNameAndItsEntriesAreNot)
{
    tPointer<zebCore::cObject> made(cToolPanel::ZEB_CLASS->createInstance());
    // Only a borrowed view of the object; the tPointer above keeps it alive.
    auto* panel = dynamic_cast<cToolPanel*>(made.get());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getToolPanelComponents()->size(), 0);
    EXPECT_NE(dynamic_cast<cToolPanelLayoutManager*>(panel->getLayoutManager()), nullptr);
    // These classes can be looked up and compared, but creating one by class alone yields null.
    // Code that creates objects by class must expect that for them.
    for (const zebCore::cClass* entry : {cToolPanelComponent::ZEB_CLASS, cToolPanelGroup::ZEB_CLASS,
                                         cToggleButtonToolPanelComponent::ZEB_CLASS,
                                         cImageButtonToolPanelComponent::ZEB_CLASS, cToolPanelLayoutManager::ZEB_CLASS})
        EXPECT_EQ(tPointer<zebCore::cObject>(entry->createInstance()).get(), nullptr);
    EXPECT_TRUE(cToolPanelGroup::ZEB_CLASS->isSubclassOf(cToolPanelComponent::ZEB_CLASS));
}

TEST_F(ToolPanelTest, EveryButtonIsAsWideAsTheWidestPrefersOnceThePanelShows)
{
    // Plain entries, one of them inside a group inside a group.
    tPointer<cPanelEntry> a(new cPanelEntry("a", 40, 30));
    tPointer<cPanelEntry> b(new cPanelEntry("b", 56, 30));
    tPointer<cPanelEntry> c(new cPanelEntry("c", 48, 30));
    // The widest entry, b with 56, is put two groups deep on purpose: a search that looked only at
    // the panel's direct groups would settle for 48, from c.
    tPointer<cToolPanelGroup> inner(groupOf(cHorizontalAlignmentType::CENTER.get(), {b.get()}));
    tPointer<cToolPanelGroup> outer(groupOf(cHorizontalAlignmentType::RIGHT.get(), {c.get(), inner.get()}));
    panel->getToolPanelComponents()->add(a.get());
    panel->getToolPanelComponents()->add(outer.get());
    EXPECT_EQ(a->getComponent()->getUserMinimumSize(), nullptr) << "nothing before the panel shows";
    place(panel.get(), 0, 0, 200, 40);
    show();
    // The common width is imposed through the user minimum size. Its height stays 0, so only the
    // width is held up and each entry keeps a say in its height.
    for (cPanelEntry* entry : {a.get(), b.get(), c.get()}) {
        ASSERT_NE(entry->getComponent()->getUserMinimumSize(), nullptr);
        EXPECT_EQ(sizeOf(entry->getComponent()->getUserMinimumSize()), std::make_pair(56, 0));
    }
    EXPECT_EQ(outer->getComponent()->getUserMinimumSize(), nullptr) << "groups are not buttons";
    EXPECT_EQ(inner->getComponent()->getUserMinimumSize(), nullptr);
}

// The expected width comes from the platform's metrics at run time instead of a fixed number,
// because it depends on the control font.
TEST_F(ToolPanelTest, TheButtonsTakeTheWidthOfTheWidestTitleAsTheKitMeasuresIt)
{
    build();
    useWindow(440, 64);
    place(panel.get(), 0, 0, 440, 64);
    show();
    // One picture size serves for all the titles, so the comparison assumes that the tools'
    // pictures are equally wide.
    const zebPlatform::KitSize picture = zebPlatform::KitPicture::named("ZoomNormal")->size();
    int widest = 0;
    // "Reset" is not in this list. The test therefore also counts on that title being no wider
    // than the widest of the five tool names.
    for (const char* title : {"Zoom", "Move", "Highlight", "Dissect", "Rotate"})
        widest = std::max(widest, static_cast<int>(KitMetrics::imageButtonCellSize(
                                      title, KitMetrics::controlFont(), picture,
                                      zebPlatform::KitImagePosition::IMAGE_ABOVE, false)
                                                        .width));
    // Makes sure that a title decides the width. If the picture were the wider part, all buttons
    // would be equal anyway and the checks below would show nothing.
    ASSERT_GT(widest, static_cast<int>(picture.width));
    for (cComponent* button : buttons()) {
        EXPECT_EQ(button->getBounds()->getSize()->x, widest);
        EXPECT_EQ(button->getBounds()->getPreferredSize()->x, widest);
    }
    // The groups prefer their buttons side by side, and sit at their places in the bar.
    EXPECT_EQ(left->getComponent()->getBounds()->getPreferredSize()->x, 2 * widest);
    EXPECT_EQ(left->getComponent()->getBounds()->getLocation()->x, 0);
    // The right group holds two buttons, rotate and reset, and ends at the panel's edge of 440.
    EXPECT_EQ(right->getComponent()->getBounds()->getLocation()->x, 440 - 2 * widest);
    // The panel asks for at least its groups side by side.
    EXPECT_EQ(panel->getBounds()->getPreferredSize()->x, 6 * widest);
}

// When the bar is too narrow, the common width sinks, but a button whose own title needs more
// keeps its own width. For instance, own widths of 30, 40 and 60 in a bar of 160 may come out as
// 50, 50 and 60.
TEST_F(ToolPanelTest, ABarTooNarrowForTheCommonWidthNarrowsItsButtonsAlikeButNoneBelowItsTitle)
{
    build();
    useWindow(440, 64);
    place(panel.get(), 0, 0, 440, 64);
    show();
    const std::vector<cComponent*> all = buttons();
    // Taken while the bar has room, when every button has the common width, so any one of them can
    // supply it.
    const int widest = all.front()->getBounds()->getPreferredSize()->x;
    std::vector<int> own;
    int ownSum = 0;
    for (cComponent* button : all) {
        // The native minimum is what the button's own content needs, unaffected by the common
        // width the panel imposes.
        own.push_back(button->getNativeComponent()->getNativeMinimumSize()->x);
        ownSum += own.back();
    }
    ASSERT_LT(ownSum, 6 * widest) << "some title is narrower than the widest";
    // The bar may be as narrow as its buttons' own widths side by side.
    EXPECT_EQ(panel->getBounds()->getMinimumSize()->x, ownSum);

    // The widths are a middle value, one unit above the least, the least itself, exactly enough,
    // and more than enough. Going from narrow back to wide in the same panel also checks that
    // narrowing can be undone and leaves no smaller width behind.
    for (const int width : {(ownSum + 6 * widest) / 2, ownSum + 1, ownSum, 6 * widest, 440}) {
        SCOPED_TRACE(width);
        panel->getBounds()->setBounds(0, 0, width, 64);
        // The buttons narrower than the common width share one width; the others keep their own.
        int common = 0;
        int sum = 0;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const int w = all[i]->getBounds()->getSize()->x;
            EXPECT_GE(w, own[i]) << "button " << i;
            EXPECT_LE(w, widest) << "button " << i;
            // A button wider than its own need must have the shared width. The first such button
            // sets it, 0 meaning that none has been met yet, and the rest are compared with it.
            if (w > own[i]) {
                if (common == 0)
                    common = w;
                EXPECT_EQ(w, common) << "button " << i;
            }
            sum += w;
        }
        // Not an equality, as whole units cannot always be shared out: with one unit to spare and
        // two equally narrow buttons, neither can grow without breaking the common width.
        EXPECT_LE(sum, width);
        if (width >= 6 * widest) {
            EXPECT_EQ(sum, 6 * widest) << "room enough: every button at the common width";
        }
        // The groups still stand side by side, each as wide as its buttons.
        const auto box = [](const cToolPanelGroup* group) {
            const zebMath::cBoundedRectangle<int>* b = group->getComponent()->getBounds();
            return std::make_pair(b->getLocation()->x, b->getLocation()->x + b->getSize()->x);
        };
        EXPECT_EQ(box(left.get()).first, 0);
        EXPECT_LE(box(left.get()).second, box(centre.get()).first);
        EXPECT_LE(box(centre.get()).second, box(right.get()).first);
        EXPECT_EQ(box(right.get()).second, width);
        EXPECT_EQ(box(left.get()).second - box(left.get()).first,
                  all[0]->getBounds()->getSize()->x + all[1]->getBounds()->getSize()->x);
    }
    // Shown again, the panel measures its buttons afresh and narrows them again where it must.
    panel->getBounds()->setBounds(0, 0, ownSum, 64);
    // Hiding and showing makes the panel measure again. The bar is exactly ownSum wide here, so
    // each button can only have its own least width; one left at the common width would not fit.
    root->getDisplayable()->set(false);
    show();
    for (std::size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(all[i]->getBounds()->getSize()->x, own[i]) << "button " << i;
}

TEST_F(ToolPanelTest, TheButtonsFollowTheSelectedToolAndSelectItBothWays)
{
    build();
    useWindow(420, 60);
    place(panel.get(), 0, 0, 420, 60);
    show();
    const std::vector<cComponent*> all = buttons();
    // Gives one digit per button in the order of buttons(), 1 for pressed. It reads the native
    // button's state, so it shows what the user sees and not just what the manager holds.
    auto pressed = [&] {
        std::string on;
        for (cComponent* button : all)
            on += viewOf<zebPlatform::KitButton>(button)->state() == KitCellState::ON ? '1' : '0';
        return on;
    };
    EXPECT_EQ(pressed(), "100000");
    // Index 3 is dissect. A single 1 at that place also proves that zoom's button was released.
    KitInput::click(*window, centreOf(all[3]));
    EXPECT_EQ(manager->getSelectedTool(), dissect.get());
    EXPECT_EQ(pressed(), "000100");
    // A shortcut typed in the view.
    root->addKeyEventListener(manager->keyListener());
    // The event reaches the manager only through the listener just added to the root. M is the
    // shortcut that the fixture gave to the move tool.
    root->fireKeyEvent(keyEvent(root.get(), cKeyEventType::TYPED.get(), cKeyType::M.get()), root.get());
    EXPECT_EQ(manager->getSelectedTool(), move.get());
    EXPECT_EQ(pressed(), "010000");
    // While a bound modifier hands the input to another tool, the selected one stays pressed.
    move->addKeyBinding(zoom.get(), new cKeyCombination(true, false, false, false));
    // The binding belongs to move, so it applies only because move is the selected tool at this
    // point. Pressing the modifier changes the enabled tool and leaves the selected one alone; the
    // buttons follow the latter.
    root->fireKeyEvent(keyEvent(root.get(), cKeyEventType::PRESSED.get(), cKeyType::ALT.get(), true), root.get());
    EXPECT_EQ(manager->getEnabledTool(), zoom.get());
    EXPECT_EQ(pressed(), "010000");
    // Releasing the modifier hands the input back to move without any new selection.
    root->fireKeyEvent(keyEvent(root.get(), cKeyEventType::RELEASED.get(), cKeyType::ALT.get()), root.get());
    EXPECT_EQ(manager->getEnabledTool(), move.get());
    // A command's button presses nothing and selects nothing.
    KitInput::click(*window, centreOf(all[5]));
    EXPECT_EQ(manager->getSelectedTool(), move.get());
    EXPECT_EQ(pressed(), "010000");
    // A hidden command leaves the right group's row: the group shrinks to its tool.
    const int width = all[4]->getBounds()->getSize()->x;
    // Both buttons of the right group have the common width, so it prefers two of them side by
    // side.
    EXPECT_EQ(right->getComponent()->getBounds()->getPreferredSize()->x, 2 * width);
    reset->getVisible()->set(false);
    // The group gives up the hidden button's share at once, and as it is aligned to the right its
    // left edge moves from 420 - 2 * width to 420 - width.
    EXPECT_EQ(right->getComponent()->getBounds()->getPreferredSize()->x, width);
    EXPECT_EQ(right->getComponent()->getBounds()->getLocation()->x, 420 - width);
}

TEST_F(ToolPanelTest, APanelWithABackgroundOfItsOwnKeepsTheLightLookForItsButtons)
{
    build();
    useWindow(440, 64);
    place(panel.get(), 0, 0, 440, 64);
    show();
    // Asked for after show(), since the check needs the panel's native view.
    zebPlatform::KitView* view = panel->getNativeComponent()->getNativeView().get();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->keepsLightLook());
    panel->setBackgroundColor(new zebMath::cColor4<unsigned char>(202, 202, 202, 255));
    EXPECT_TRUE(view->keepsLightLook());
    // An outline alone is drawn over the theme's background.
    panel->setBackgroundColor(nullptr);
    // The background was cleared first; otherwise this check could not tell the outline's effect
    // from the background's.
    panel->setOutlineColor(new zebMath::cColor4<unsigned char>(133, 133, 133, 255));
    EXPECT_FALSE(view->keepsLightLook());
}

TEST_F(ToolPanelTest, LooksAsInItsReferencePicture)
{
    build();
    useWindow(440, 64);
    place(panel.get(), 0, 0, 440, 64);
    show();
    // Draws the window before its pixels are read below; the comparison needs the finished
    // picture.
    window->display();
    const KitRect all(0, 0, 440, 64);
    // The size has to agree in the window, the panel, the rectangle read and the reference
    // picture; changing 440 x 64 in one place means changing it in all of them.
    EXPECT_TRUE(glTest::matchesReference("ToolPanel", 440, 64, pixels(all), 8, 0, referenceFolder()));
}
