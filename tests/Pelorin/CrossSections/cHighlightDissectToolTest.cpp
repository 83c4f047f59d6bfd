// The highlight and dissect tool on whole groups, its cursors and gestures, and the swap
// commands of the cross sections' context menu, carried out once per choice.

#include <gtest/gtest.h>

#include "Pelorin/CrossSections/cCrossSectionArea.h"
#include "Pelorin/CrossSections/cCrossSectionAreaContextMenuController.h"
#include "Pelorin/CrossSections/cCrossSectionView2D.h"
#include "Pelorin/CrossSections/cHighlightDissectTool.h"
#include "Pelorin/CrossSections/cIdentifyTool.h"
#include "Pelorin/CrossSections/cToolManager.h"
#include "Pelorin/support/CrossSectionTestSupport.h"
#include "Somadex/Objects/cAnatomicalStructureProxy.h"
#include "Somadex/States/cAnatomicalStructureGroupController.h"
#include "Somadex/support/AnatomyTestSupport.h"
#include "UI/Graphics2D/cMouseCursorType.h"

using namespace Pelorin;
using crossSectionTest::tPointer;

namespace highlightDissectTest {

// "h" hidden, "v" visible, "H" highlighted for each of the labels 10 to 17.
std::string statesOf(const zebSomadex::cIdentifiableObjectStateModel<int>* model)
{
    std::string out;
    // Position i of the string is label 10 + i, so "hhvvvvhh" reads as 10, 11, 16 and 17 hidden
    // and 12 to 15 visible. Selection is asked first: a selected label gives H without a look at
    // whether it is added.
    for (int id = 10; id <= 17; ++id)
        out += model->isSelected(id) ? 'H' : (model->isAdded(id) ? 'v' : 'h');
    return out;
}

// Every test starts with all eight labels visible and none highlighted ("vvvvvvvv"), with the
// dataset already shown. The expected strings build on one another within a test, so a click added
// in the middle shifts every later expectation.
class HighlightDissectTest : public crossSectionTest::CrossSectionFixture
{
protected:
    void SetUp() override
    {
        CrossSectionFixture::SetUp();
        // The body of the anatomy tests; structures 2 and 8 (labels 10, 11, 16, 17) form one group.
        for (int id : {2, 8})
            body.structure(id)->setEnabled(false, false);
        // The group tree holds proxies that refer to the body's structures, not the structures
        // themselves. It has two levels: the container holds organs, and organs holds the proxies
        // of structures 1 and 8.
        auto proxy = [this](int id) {
            auto* made = new zebSomadex::cAnatomicalStructureProxy();
            made->setAnatomicalStructure(body.structure(id));
            return made;
        };
        auto* organs = new zebSomadex::cAnatomicalObject();
        organs->setAnatomicalObjects(anatomyTest::objects({proxy(1), proxy(8)}));
        container = new zebSomadex::cAnatomicalObject();
        container->setAnatomicalObjects(anatomyTest::objects({organs}));
        groups = new zebSomadex::cAnatomicalStructureGroupController();
        groups->setAnatomicalStructureStateModel(body.model.get());
        groups->setAnatomicalStructureIdentifiableObjectDatabase(body.labels.get());
        groups->setGroupContainer(container);
        dataset = new cPelorinDataset();
        dataset->setIdentifiableObjectStateModel(body.states.get());
        dataset->setAnatomicalStructureGroupController(groups);
        // The labels are added before the dataset is shown, so the tools and menus under test meet
        // a body that is visible from the start.
        body.states->setAllAdded(true);
        showDataset(dataset);
    }
    void TearDown() override
    {
        // The dataset is hidden while this fixture still holds it. The references then go from
        // user to used: the dataset was given the group controller, and that was given the
        // container. The base fixture comes down last.
        hideDatasets();
        dataset = nullptr;
        groups = nullptr;
        container = nullptr;
        CrossSectionFixture::TearDown();
    }
    // Writes the number that the identify tool would otherwise fill from the label image, so these
    // tests need no image and no pointer position. 0 stands for nothing under the pointer.
    void pointAt(int id) { dataset->getCurrentIdentifiableObjectEventProducer()->set(id); }
    // The event carries no component, no bounds and the point (0, 0): what a click acts on comes
    // from the identifier set by pointAt, not from the event's position.
    static void click(cHighlightDissectTool* tool, const zebUI::cMouseEventType* type = zebUI::cMouseEventType::CLICKED.get())
    {
        tPointer<zebUI::cMouseEvent> event(new zebUI::cMouseEvent(
            nullptr, new zebMath::cPoint2<int>(0, 0), new zebMath::cPoint2<int>(0, 0), nullptr, type,
            zebUI::cMouseButtonType::LEFT.get(), false, false, false, false, true));
        tool->handleMouseEvent(event);
    }
    zebSomadex::cIdentifiableObjectStateModel<int>* states() const { return body.states.get(); }

    // Members are built in the order declared and destroyed in reverse, so the pool exists before
    // makeBody runs and is destroyed only after the body. Keep these two in this order.
    anatomyTest::cPoolTest pool;
    anatomyTest::sBody body = anatomyTest::makeBody();
    tPointer<zebSomadex::cAnatomicalObject> container;
    tPointer<zebSomadex::cAnatomicalStructureGroupController> groups;
    tPointer<cPelorinDataset> dataset;
};

TEST_F(HighlightDissectTest, AClickChangesTheWholeGroupOfTheStructureUnderThePointer)
{
    tPointer<cHighlightDissectTool> dissect(new cHighlightDissectTool(cHighlightDissectTool::DISSECT_MODE));
    tPointer<cHighlightDissectTool> highlight(new cHighlightDissectTool(cHighlightDissectTool::HIGHLIGHT_MODE));
    EXPECT_EQ(dissect->getShortcut(), zebUI::cKeyType::D.get());
    EXPECT_EQ(highlight->getShortcut(), zebUI::cKeyType::H.get());
    // Without the view's boolean a click does nothing.
    pointAt(16);
    click(dissect);
    EXPECT_EQ(statesOf(states()), "vvvvvvvv");
    // Hands each tool its boolean directly, with no view involved; the tests below pass it along
    // with a view through addComponent.
    for (cHighlightDissectTool* tool : {dissect.get(), highlight.get()})
        tool->componentObjectChanged(new zebCore::cBoolean(true));
    // Label 16 is in the group, so 10, 11, 16 and 17 go together: positions 0, 1, 6 and 7 of the
    // string turn to h.
    click(dissect);
    EXPECT_EQ(statesOf(states()), "hhvvvvhh");
    click(dissect); // a hidden structure still shows in a cross section: back again
    EXPECT_EQ(statesOf(states()), "vvvvvvvv");
    pointAt(12); // no group: alone
    click(dissect);
    EXPECT_EQ(statesOf(states()), "vvhvvvvv");
    // Highlighting a hidden structure shows and highlights it in one batch; again: only the
    // highlight goes.
    click(highlight);
    EXPECT_EQ(statesOf(states()), "vvHvvvvv");
    click(highlight);
    EXPECT_EQ(statesOf(states()), "vvvvvvvv");
    pointAt(10);
    // A double click acts like a single one, and label 10 leads to the same four labels as 16 did
    // above.
    click(highlight, zebUI::cMouseEventType::DOUBLE_CLICKED.get());
    EXPECT_EQ(statesOf(states()), "HHvvvvHH");
    // Over nothing the highlight tool takes every highlight; the dissect tool does nothing.
    pointAt(0);
    click(dissect);
    EXPECT_EQ(statesOf(states()), "HHvvvvHH");
    click(highlight);
    EXPECT_EQ(statesOf(states()), "vvvvvvvv");
}

TEST_F(HighlightDissectTest, UntilTheUserChoosesAToolAClickIntoAViewChangesNoStructure)
{
    tPointer<cToolManager> manager(new cToolManager());
    tPointer<cCrossSectionView2D> view(new cCrossSectionView2D(true));
    manager->addComponent(view);
    // Both tools get a true boolean, so it cannot be what stops the first click; only the fact
    // that no tool has been chosen is left to do so.
    for (cHighlightDissectTool* tool : {manager->getDissectTool(), manager->getHighlightTool()})
        tool->addComponent(view, new zebCore::cBoolean(true));
    manager->setComponent(view);
    auto clickView = [&] {
        tPointer<zebUI::cMouseEvent> event(new zebUI::cMouseEvent(
            view, new zebMath::cPoint2<int>(1, 1), new zebMath::cPoint2<int>(1, 1), view->getBounds(),
            zebUI::cMouseEventType::CLICKED.get(), zebUI::cMouseButtonType::LEFT.get(), false, false, false, false, true));
        // Fired at the view rather than handed to a tool, so the click reaches only what the
        // manager has made listen there.
        view->fireMouseEvent(event);
    };
    pointAt(16);
    clickView();
    EXPECT_EQ(statesOf(states()), "vvvvvvvv");
    // The dissect button chosen, the same click hides the group.
    EXPECT_TRUE(manager->selectTool(manager->getDissectTool()));
    EXPECT_EQ(manager->getEnabledTool(), static_cast<zebUI::cTool*>(manager->getDissectTool()));
    // Choosing a tool switches the identify tool off. The next click still finds the group,
    // because pointAt has already written 16 into the dataset.
    EXPECT_FALSE(manager->getIdentifyTool()->getEnabled()->get());
    clickView();
    EXPECT_EQ(statesOf(states()), "hhvvvvhh");
}

TEST_F(HighlightDissectTest, TheCursorTellsWhatAClickWouldDo)
{
    tPointer<cCrossSectionView2D> view(new cCrossSectionView2D(true));
    tPointer<cHighlightDissectTool> dissect(new cHighlightDissectTool(cHighlightDissectTool::DISSECT_MODE));
    tPointer<zebCore::cBoolean> enabled(new zebCore::cBoolean(true));
    dissect->addComponent(view, enabled);
    dissect->setComponent(view);
    // No tool manager takes part here, so the test itself does the three steps that let the tool
    // set a cursor: add the view with its boolean, make it the current component, and enable the
    // tool.
    dissect->getEnabled()->set(true);
    auto cursor = [&] {
        const zebUI::cMouseCursorType* type = view->getMouseCursor();
        return type != nullptr ? type->getName()->toStdString() : std::string("(none)");
    };
    // The custom cursors come from the application's cursor file at start-up; here they are
    // made by name.
    for (const char* name : {"DissectMinus", "DissectPlus", "DissectInvalid"})
        if (zebUI::cMouseCursorType::forName(zebCore::cString(name)) == nullptr)
            zebUI::cMouseCursorType::create(zebCore::cString(name));
    const zebUI::cMouseCursorType* minus = zebUI::cMouseCursorType::forName(zebCore::cString("DissectMinus"));
    pointAt(14);
    EXPECT_EQ(view->getMouseCursor(), minus) << cursor();
    click(dissect);
    // The pointer has not moved since the click: hiding label 14 is enough to turn the cursor from
    // minus to plus.
    EXPECT_EQ(view->getMouseCursor(), zebUI::cMouseCursorType::forName(zebCore::cString("DissectPlus"))) << cursor();
    pointAt(0);
    EXPECT_EQ(view->getMouseCursor(), zebUI::cMouseCursorType::forName(zebCore::cString("DissectInvalid")))
        << cursor();
    enabled->set(false);
    // The tool itself is still enabled; its boolean turning false is enough to give the view the
    // arrow back.
    EXPECT_EQ(view->getMouseCursor(), zebUI::cMouseCursorType::ARROW.get()) << cursor();
}

// A view that takes gestures, as the touch table's would.
class cTouchView : public cCrossSectionView2D
{
public:
    cTouchView()
        : cCrossSectionView2D(true)
    {
    }
    // This answer decides whether a gesture is taken at all: at the end of the test below, a begin
    // on a plain view returns 2, while the same begin on this view returns 1.
    bool isGestureInputAvailable() override { return true; }
};

TEST_F(HighlightDissectTest, ALongGestureOverNothingKeepsTheHighlights)
{
    tPointer<cTouchView> view(new cTouchView());
    tPointer<cHighlightDissectTool> highlight(new cHighlightDissectTool(cHighlightDissectTool::HIGHLIGHT_MODE));
    // The temporary pointer holds the event until the handler has returned, so callers can pass a
    // freshly created one.
    auto gesture = [&](zebUI::cGestureEvent* event) { return highlight->handleGestureEvent(tPointer<zebUI::cGestureEvent>(event)); };
    // Only this value differs between the gestures below. 150 counts as long and 20 as short, so
    // the tool's limit lies somewhere between them.
    auto complexWith = [&](std::int64_t value) {
        return zebUI::cGestureEvent::createComplex(view, 1, 0, value, 5, 5, 1, 0, 0, nullptr, nullptr, nullptr, nullptr);
    };
    pointAt(12);
    EXPECT_EQ(gesture(zebUI::cGestureEvent::createBegin(view, 1, 5, 5)), 1u);
    EXPECT_EQ(gesture(complexWith(150)), 0u);
    EXPECT_EQ(gesture(zebUI::cGestureEvent::createEnd(view, 1, 5, 5)), 1u);
    // Over a structure a long gesture still highlights; its length matters only over nothing,
    // where 150 leaves label 12 highlighted and 20 clears it.
    EXPECT_EQ(statesOf(states()), "vvHvvvvv");
    pointAt(0);
    gesture(zebUI::cGestureEvent::createBegin(view, 1, 5, 5));
    gesture(complexWith(150));
    gesture(zebUI::cGestureEvent::createEnd(view, 1, 5, 5));
    EXPECT_EQ(statesOf(states()), "vvHvvvvv");
    gesture(zebUI::cGestureEvent::createBegin(view, 1, 5, 5));
    gesture(complexWith(20));
    gesture(zebUI::cGestureEvent::createEnd(view, 1, 5, 5));
    EXPECT_EQ(statesOf(states()), "vvvvvvvv");
    // Two touches: nothing; a view without gestures: refused.
    EXPECT_EQ(gesture(zebUI::cGestureEvent::createBegin(view, 2, 5, 5)), 0u);
    tPointer<cCrossSectionView2D> plain(new cCrossSectionView2D(true));
    EXPECT_EQ(gesture(zebUI::cGestureEvent::createBegin(plain, 1, 5, 5)), 2u);
}

// One choice of the context menu reaches the action listeners of the three areas: it swaps the
// structure once, in one undo step.
TEST_F(HighlightDissectTest, OneChoiceOfTheContextMenuSwapsOnce)
{
    tPointer<cCrossSectionArea> areas[3] = {new cCrossSectionArea(zebImaging::cVolumeBrowserType::AXIAL),
                                            new cCrossSectionArea(zebImaging::cVolumeBrowserType::CORONAL),
                                            new cCrossSectionArea(zebImaging::cVolumeBrowserType::SAGITTAL)};
    cCrossSectionAreaContextMenuController* menu = areas[1]->getContextMenuController();
    pointAt(12);
    // The state string alone could not show a repeated swap: three swaps of a visible label give
    // h, v, h and end just like one. The number of add and remove events tells them apart, 1
    // against 3.
    int batches = 0;
    struct cBatchCounter : zebSomadex::cIdentifiableObjectStateModelEventListener<int>
    {
        explicit cBatchCounter(int* count)
            : mCount(count)
        {
        }
        void objectsSelected(zebSomadex::cIdentifiableObjectStateModelEvent<int>*) override {}
        void objectsDeselected(zebSomadex::cIdentifiableObjectStateModelEvent<int>*) override {}
        void objectsAdded(zebSomadex::cIdentifiableObjectStateModelEvent<int>*) override { ++*mCount; }
        void objectsRemoved(zebSomadex::cIdentifiableObjectStateModelEvent<int>*) override { ++*mCount; }
        void stateChangeBegin(zebSomadex::cIdentifiableObjectStateModelEvent<int>*) override {}
        void stateChangeEnd(zebSomadex::cIdentifiableObjectStateModelEvent<int>*) override {}
        int* mCount;
    };
    tPointer<cBatchCounter> counter(new cBatchCounter(&batches));
    states()->addIdentifiableObjectStateModelEventListener(counter);
    menu->getDissectionItem()->fireActionPerformed();
    EXPECT_EQ(statesOf(states()), "vvhvvvvv");
    EXPECT_EQ(batches, 1);
    menu->getHighlightingItem()->fireActionPerformed();
    EXPECT_EQ(statesOf(states()), "vvHvvvvv");
    menu->getHighlightingItem()->fireActionPerformed();
    EXPECT_EQ(statesOf(states()), "vvvvvvvv");
    // The counter writes through a pointer to the local batches, and the state model outlives this
    // test's body, so the counter has to be taken off before the end.
    states()->removeIdentifiableObjectStateModelEventListener(counter);
}

TEST_F(HighlightDissectTest, TheContextMenuIsWordedForTheStructureUnderThePointer)
{
    tPointer<cCrossSectionView2D> view(new cCrossSectionView2D(true));
    tPointer<cCrossSectionAreaContextMenuController> menu(new cCrossSectionAreaContextMenuController());
    menu->setComponent(view);
    EXPECT_EQ(view->getContextMenu(), menu->getMenu());
    auto words = [&] {
        // The words are read while the menu counts as displayed, since that is when they are
        // brought up to date. Setting it back to false lets the next call open the menu anew.
        view->getContextMenuDisplayed()->set(true);
        const std::string out = menu->getDissectionItem()->getMenuText()->toStdString() + " / " +
                                menu->getHighlightingItem()->getMenuText()->toStdString();
        view->getContextMenuDisplayed()->set(false);
        return out;
    };
    auto text = [](int message) { return localizedText(message).toStdString(); };
    // Before a dataset: enabled, the first words.
    EXPECT_EQ(words(), text(298) + " / " + text(279));
    EXPECT_TRUE(menu->getItemsEnabled()->get());
    menu->setDataset(dataset);
    pointAt(0);
    EXPECT_EQ(words(), text(298) + " / " + text(279));
    // Over nothing the words are the same as for a visible structure, so only this flag tells the
    // two cases apart.
    EXPECT_FALSE(menu->getItemsEnabled()->get());
    pointAt(12);
    EXPECT_EQ(words(), text(298) + " / " + text(279));
    EXPECT_TRUE(menu->getItemsEnabled()->get());
    states()->setObjectSelected(12, true, false);
    EXPECT_EQ(words(), text(298) + " / " + text(280));
    states()->setObjectAdded(12, false);
    // Label 12 was highlighted a moment ago, yet once it is removed the second item takes the
    // words for a hidden structure (281), not those for a highlighted one (280).
    EXPECT_EQ(words(), text(277) + " / " + text(281));
}

} // namespace highlightDissectTest
