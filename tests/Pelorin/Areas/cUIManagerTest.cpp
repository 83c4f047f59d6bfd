// The UI manager: its five areas and its templates, switches between templates inside one
// screen-update bracket with the zoom refitted in one undo step, the arrow-key group, view
// states taken and applied, the zoom ranges and the slice browsers that cut only while shown.

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <string>
#include <vector>

#include "Core/Events/cObservablePropertyStore.h"
#include "Core/Objects/cMemoryManager.h"
#include "Math/Rectangles/cRectangle.h"
#include "Pelorin/Areas/cFixedViewTemplates.h"
#include "Pelorin/Areas/cTouchViewTemplate.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/Shell/cObservedObjectType.h"
#include "Pelorin/States/cViewState.h"
#include "Pelorin/support/PelorinTestSupport.h"
#include "UI/Component/cPanel.h"
#include "UI/Windows/cMacWindow.h"
#include "Utilities/Undo/cBoundedRangeModelUndoableProducer.h"
#include "Utilities/Undo/cNumberUndoableProducer.h"
#include "Utilities/Undo/cUndoManager.h"

using namespace Pelorin;
using zebTypes::tPointer;

namespace uiManagerTest {

// Notes its removals and applications, and whether they ran inside the manager's bracket.
class cRecordingTemplate : public cViewTemplate
{
public:
    // The log is borrowed: the template keeps the bare pointer, so the vector has to live as long
    // as apply or remove can still be called.
    cRecordingTemplate(const cViewTemplateType* type, zebUI::cWindow* window, std::vector<std::string>* log)
        : cViewTemplate(type, window)
        , mLog(log)
    {
    }
    // The note is written before the base class does the work, so the log shows the order in which
    // the calls began. The base's answer is passed on unchanged.
    bool apply(cUIManager* manager) override
    {
        mLog->push_back("apply " + getType()->toString().toStdString() + depth(manager));
        return cViewTemplate::apply(manager);
    }
    bool remove(cUIManager* manager) override
    {
        mLog->push_back("remove " + getType()->toString().toStdString() + depth(manager));
        return cViewTemplate::remove(manager);
    }

private:
    static std::string depth(const cUIManager* manager)
    {
        // Exactly 1 counts as inside. A call with no bracket open (0) and one in a nested bracket
        // (2) both get the suffix, and the comparison with the plain text then fails.
        return manager->getUpdateDepth() == 1 ? "" : " outside the bracket";
    }
    std::vector<std::string>* mLog;
};

// An area whose view, image and zoom the test sets.
class cTestArea : public cArea
{
public:
    cTestArea()
        : mScale(new zebUtilities::cBoundedRangeModel<float>())
        , mView(new zebUI::cPanel())
    {
        // Leaves room above the scales that the cases set, the largest of which is 2.
        mScale->getMaximum()->set(100);
    }
    // Null until setImage has been called, which is how a case stands for an area without an
    // image.
    zebMath::cDimension2<int>* getImageDimensions() const override { return mImage.get(); }
    zebMath::cTuple2<float> getImageScale() const override { return factors; }
    zebUtilities::cBoundedRangeModel<float>* getScaleModel() const override { return mScale.get(); }
    zebUI::cComponent* getViewComponent() const override { return mView.get(); }

    void setImage(int width, int height) { mImage = new zebMath::cDimension2<int>(width, height); }
    // Also where a container that holds the view places it.
    void setViewSize(int width, int height)
    {
        // The constraint serves the case where a container lays the view out, the direct bounds
        // the case where the view has no parent at all, as in the refit cases.
        mView->setConstraint(new zebMath::cRectangle<int>(0, 0, width, height));
        mView->getBounds()->setBounds(0, 0, width, height);
    }
    zebUI::cPanel* view() const { return mView.get(); }

    // Factors for width and height, 1 and 1 unless a case sets others.
    zebMath::cTuple2<float> factors{1, 1};

private:
    tPointer<zebUtilities::cBoundedRangeModel<float>> mScale;
    tPointer<zebUI::cPanel> mView;
    tPointer<zebMath::cDimension2<int>> mImage;
};

// The window is made in SetUp but the manager only by make(), so that a test can set features
// first: the manager reads them while it is constructed. Every test that needs a manager therefore
// calls make() after its settings.
class UIManagerTest : public pelorinTest::ApplicationFixture
{
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        start();
        window = new windowTest::cPlainWindow(zebCore::cString("Main"));
        windowTest::setBounds(window, 0, 40, 900, 600);
    }
    void TearDown() override
    {
        // The manager goes before the window it was built on. The window is then hidden and taken
        // off the display before its last reference here is dropped; the check covers a SetUp that
        // never made one.
        manager = nullptr;
        if (window) {
            window->getVisible()->set(false);
            window->getDisplayable()->set(false);
        }
        window = nullptr;
        ApplicationFixture::TearDown();
    }

    cUIManager* make()
    {
        // The fixture's pointer owns the manager; the returned one is only for convenience and
        // ends with TearDown.
        manager = new cUIManager(window);
        return manager;
    }
    // The kinds of the shown children of the window, in their order, the panels a template made
    // in parentheses (a card panel shows its one visible card).
    std::string shown() const { return shownIn(window); }
    std::string shownIn(zebUI::cContainer* container) const
    {
        std::string kinds;
        for (int i = 0; i < container->getComponents()->size(); ++i) {
            zebUI::cComponent* child = container->getComponents()->get(i);
            // Skips hidden children, so a panel of cards prints just its visible one: "(axial)",
            // although the other two cards sit in it as well.
            if (!child->getVisible()->get())
                continue;
            // An area is recognised by its kind before it could be taken for a plain panel and
            // opened up.
            const cViewType* kind = manager->getViewType(child);
            auto* panel = dynamic_cast<zebUI::cContainer*>(child);
            const std::string text = kind != nullptr ? kind->toString().toStdString()
                                     : panel != nullptr ? "(" + shownIn(panel) + ")"
                                                        : "?";
            kinds += std::string(kinds.empty() ? "" : " ") + text;
        }
        return kinds;
    }
    const cViewTemplateType* current() const { return manager->getViewTemplates()->getSelectedObject()->getType(); }
    zebCore::cNumber<int>* selectedIndex() const
    {
        return settings.options->getIntegerOption(cOptionType::SELECTED_CROSS_SECTION_INDEX);
    }
    // The arrow-keys toggles, axial, coronal, sagittal: "1" on, "0" off.
    std::string toggles() const
    {
        // The position in the text is the value of the option: "100" is index 0, axial; "010" is
        // index 1, coronal; "001" is index 2, sagittal. On screen the full template shows them in
        // another order, with sagittal before coronal.
        std::string bits;
        for (const cCrossSectionArea* area : {manager->getAxialCrossSectionArea(), manager->getCoronalCrossSectionArea(),
                                              manager->getSagittalCrossSectionArea()})
            bits += area->getArrowKeysEnabled()->get() ? "1" : "0";
        return bits;
    }

    // Made together with the fixture, before SetUp runs, and destroyed after TearDown, so the
    // options outlive the manager and the window.
    pelorinTest::cSettingsScope settings;
    tPointer<windowTest::cPlainWindow> window;
    tPointer<cUIManager> manager;
};

} // namespace uiManagerTest

using uiManagerTest::UIManagerTest;

TEST_F(UIManagerTest, MakesItsFiveAreasByKindAndLaysTheFullTemplateOut)
{
    make();
    EXPECT_NE(manager->getControlArea(), nullptr);
    EXPECT_NE(manager->getDissectionArea(), nullptr);
    const std::pair<const cViewType*, const zebImaging::cVolumeBrowserType*> sections[] = {
        {cViewType::AXIAL_CROSS_SECTION_AREA_VIEW, zebImaging::cVolumeBrowserType::AXIAL},
        {cViewType::CORONAL_CROSS_SECTION_AREA_VIEW, zebImaging::cVolumeBrowserType::CORONAL},
        {cViewType::SAGITTAL_CROSS_SECTION_AREA_VIEW, zebImaging::cVolumeBrowserType::SAGITTAL},
    };
    // Each area has to be found by its kind and lead back to the same kind, and its browser has to
    // cut along the matching plane. The assertion stops at a missing area before the next line
    // would use it.
    for (const auto& [kind, browser] : sections) {
        ASSERT_NE(manager->getCrossSectionArea(kind), nullptr) << kind->toString().toStdString();
        EXPECT_EQ(manager->getCrossSectionArea(kind)->getBrowserType(), browser);
        EXPECT_EQ(manager->getViewType(manager->getCrossSectionArea(kind)), kind);
    }
    EXPECT_EQ(manager->getAxialCrossSectionArea(), manager->getCrossSectionArea(cViewType::AXIAL_CROSS_SECTION_AREA_VIEW));
    // No oblique area, and a lookup of the wrong class answers null.
    EXPECT_EQ(manager->getObliqueCrossSectionArea(), nullptr);
    EXPECT_EQ(manager->getCrossSectionArea(cViewType::OBLIQUE_CROSS_SECTION_AREA_VIEW), nullptr);
    EXPECT_EQ(manager->getCrossSectionArea(cViewType::DISSECTION_AREA_VIEW), nullptr);
    EXPECT_EQ(manager->getViewType(manager->getControlArea()), cViewType::CONTROL_AREA_VIEW.get());
    // A component the manager did not make has no kind; the pointer around the new panel frees it
    // at the end of the statement.
    EXPECT_EQ(manager->getViewType(tPointer<zebUI::cPanel>(new zebUI::cPanel())), nullptr);
    EXPECT_EQ(manager->getViewType(nullptr), nullptr);

    // The five templates in order; the first laid out by the time the constructor returned.
    std::vector<std::string> kinds;
    for (int i = 0; i < manager->getViewTemplates()->size(); ++i)
        kinds.push_back(manager->getViewTemplates()->get(i)->getType()->toString().toStdString());
    // The positions matter elsewhere: a template is also chosen by its index, and the first one is
    // what a new manager shows.
    EXPECT_EQ(kinds, (std::vector<std::string>{"full", "atlas", "classic", "crossSection", "3d"}));
    EXPECT_EQ(current(), cViewTemplateType::FULL_VIEW.get());
    // Two panels, one with the control and dissection areas and one with the three cross sections,
    // none of them hidden.
    EXPECT_EQ(shown(), "(control dissection) (axial sagittal coronal)");
    // The store holds the selected template object itself, not its type.
    EXPECT_EQ(zebCore::cObservablePropertyStore::getInstance()->getValue(cObservedObjectType::CURRENT_VIEW_TEMPLATE),
              manager->getViewTemplates()->getSelectedObject());
    EXPECT_EQ(manager->getViewTemplate(cViewTemplateType::TOUCH_VIEW), nullptr);

    // The scene-graph views: made once, the dissection area first.
    cUIManager::tSceneGraphViews* views = manager->getSceneGraphViews();
    // The dissection area and the three cross sections; the control area is not a scene-graph
    // view. The assertion guards the lookups at 0 and 3 below.
    ASSERT_EQ(views->size(), 4);
    // The cast picks the area's scene-graph base, which is the pointer type that the list holds.
    EXPECT_EQ(views->get(0), static_cast<zebGraphics::cSceneGraphView*>(manager->getDissectionArea()));
    EXPECT_EQ(views->get(3), static_cast<zebGraphics::cSceneGraphView*>(manager->getSagittalCrossSectionArea()));
    EXPECT_EQ(views->get(3)->getSceneGraphName(0).toStdString(), "Cross Section Area - Sagittal");
    // The same list object comes back on the second call, so a caller may compare or keep it while
    // the manager lives.
    EXPECT_EQ(manager->getSceneGraphViews(), views);

    // Gone, it takes its key out of the store.
    manager = nullptr;
    // Dropping the fixture's reference may leave others in the pool. It is recycled so that the
    // manager is gone before the store is asked.
    zebCore::cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(zebCore::cObservablePropertyStore::getInstance()->getValue(cObservedObjectType::CURRENT_VIEW_TEMPLATE),
              nullptr);
}

TEST_F(UIManagerTest, TheTableLayoutOffersTheSevenTouchLayouts)
{
    // Before make(), since the constructor decides between the five fixed templates and the seven
    // touch layouts.
    settings.setFeature(cFeatureType::TABLE_LAYOUT, true);
    make();
    const cTouchViewTemplateType* layouts[] = {
        cTouchViewTemplateType::TOUCH_VIEW_ALL,        cTouchViewTemplateType::TOUCH_VIEW_MPR_3D,
        cTouchViewTemplateType::TOUCH_VIEW_3D_LESSON,  cTouchViewTemplateType::TOUCH_VIEW_MPR_LESSON,
        cTouchViewTemplateType::TOUCH_VIEW_3D,         cTouchViewTemplateType::TOUCH_VIEW_MPR,
        cTouchViewTemplateType::TOUCH_VIEW_LESSON,
    };
    ASSERT_EQ(manager->getViewTemplates()->size(), 7);
    for (int i = 0; i < 7; ++i) {
        auto* touch = dynamic_cast<cTouchViewTemplate*>(manager->getViewTemplates()->get(i));
        ASSERT_NE(touch, nullptr);
        // All seven answer the same general type, so only the touch type tells them apart. This is
        // why a view state has to carry both.
        EXPECT_EQ(touch->getType(), cViewTemplateType::TOUCH_VIEW.get());
        EXPECT_EQ(touch->getTouchViewTemplateType(), layouts[i]);
    }
    EXPECT_EQ(manager->getViewTemplates()->getSelectedObject(), manager->getViewTemplates()->get(0));
    EXPECT_EQ(window->getComponents()->size(), 3) << "cross sections, dissection and control area";
    // A fixed kind has no template here: nothing changes.
    manager->setViewTemplate(cViewTemplateType::ATLAS_VIEW);
    EXPECT_EQ(manager->getViewTemplates()->getSelectedObject(), manager->getViewTemplates()->get(0));
}

TEST_F(UIManagerTest, EverySwitchRemovesTheOldTemplateAndAppliesTheNewOneInsideOneBracket)
{
    make();
    // The tests' own templates of the five kinds join the list.
    std::vector<std::string> log;
    // Declared after the log and so destroyed before it. The manager's list holds the recorders as
    // well, though, and keeps them beyond the end of this test.
    std::vector<tPointer<uiManagerTest::cRecordingTemplate>> recorders;
    for (const cViewTemplateType* type :
         {cViewTemplateType::FULL_VIEW.get(), cViewTemplateType::ATLAS_VIEW.get(), cViewTemplateType::CLASSIC_VIEW.get(),
          cViewTemplateType::CROSS_SECTION_VIEW.get(), cViewTemplateType::THREE_D_VIEW.get()}) {
        recorders.emplace_back(new uiManagerTest::cRecordingTemplate(type, window, &log));
        manager->getViewTemplates()->add(recorders.back());
    }
    // Every ordered pair of different recorders, 5 times 4, so 20 switches in all.
    for (const auto& from : recorders)
        for (const auto& to : recorders) {
            if (from == to)
                continue;
            manager->getViewTemplates()->setSelectedObject(from);
            // Drops the notes of getting to the starting template, so that the log holds the one
            // switch under test.
            log.clear();
            manager->getViewTemplates()->setSelectedObject(to);
            // No suffix in either entry proves that both calls ran at depth 1. The old template
            // has to go first, because the templates lay out the same areas and an area can sit in
            // one container only.
            EXPECT_EQ(log, (std::vector<std::string>{"remove " + from->getType()->toString().toStdString(),
                                                     "apply " + to->getType()->toString().toStdString()}));
            // The bracket is closed again; a depth left above 0 would keep a later switch from
            // reaching the window with its own begin.
            EXPECT_EQ(manager->getUpdateDepth(), 0);
            // Choosing the current one again does nothing.
            log.clear();
            manager->getViewTemplates()->setSelectedObject(to);
            EXPECT_TRUE(log.empty());
        }
    // Laying the current one out again: out, in.
    log.clear();
    manager->reapplyViewTemplate();
    // The loops end with the pair from recorder 4 to recorder 3, so the cross-section recorder is
    // the current template, and its name is expected in the log.
    ASSERT_EQ(manager->getViewTemplates()->getSelectedObject(), recorders[3].get());
    EXPECT_EQ(log, (std::vector<std::string>{"remove crossSection", "apply crossSection"}));
    // Puts a template of the manager's own in place while the log still exists. With a recorder
    // left selected, a later removal would write to a vector that has ended with this test.
    manager->getViewTemplates()->setSelectedObject(manager->getViewTemplates()->get(0));
}

TEST_F(UIManagerTest, EveryPairOfTheFiveTemplatesSwitchesAndLeavesEachAreaPlacedOnce)
{
    make();
    // Indexed like the two tables below: entry 2 of each belongs to the classic template. The one
    // cross section in "(axial)" follows from the selected index, which is 0 here.
    const char* const expected[] = {
        "(control dissection) (axial sagittal coronal)",
        "(dissection sagittal) (axial coronal)",
        "(control (axial)) dissection",
        "(axial) dissection",
        "control dissection",
    };
    // The areas in the template's panels: the cross sections that are not the selected card too.
    const std::vector<std::string> placedKinds[] = {
        {"control", "dissection", "axial", "coronal", "sagittal"},
        {"dissection", "axial", "coronal", "sagittal"},
        {"control", "dissection", "axial", "coronal", "sagittal"},
        {"dissection", "axial", "coronal", "sagittal"},
        {"control", "dissection"},
    };
    // Has to keep the order of the two tables above, since one index runs through all three.
    const cViewTemplateType* const kinds[] = {cViewTemplateType::FULL_VIEW, cViewTemplateType::ATLAS_VIEW,
                                              cViewTemplateType::CLASSIC_VIEW, cViewTemplateType::CROSS_SECTION_VIEW,
                                              cViewTemplateType::THREE_D_VIEW};
    // The pairs include a template with itself; there the second call has nothing to change, and
    // the layout of the first has to stand.
    for (int from = 0; from < 5; ++from)
        for (int to = 0; to < 5; ++to) {
            SCOPED_TRACE(kinds[from]->toString().toStdString() + " to " + kinds[to]->toString().toStdString());
            manager->setViewTemplate(kinds[from]);
            manager->setViewTemplate(kinds[to]);
            EXPECT_EQ(current(), kinds[to]);
            EXPECT_EQ(shown(), expected[to]);
            // What the template does not show is hidden and, but for the other cards, in no
            // container.
            for (const cViewType* kind : {cViewType::CONTROL_AREA_VIEW.get(), cViewType::DISSECTION_AREA_VIEW.get(),
                                          cViewType::AXIAL_CROSS_SECTION_AREA_VIEW.get(),
                                          cViewType::CORONAL_CROSS_SECTION_AREA_VIEW.get(),
                                          cViewType::SAGITTAL_CROSS_SECTION_AREA_VIEW.get()}) {
                auto* area = dynamic_cast<zebUI::cComponent*>(manager->getArea(kind));
                const std::string name = kind->toString().toStdString();
                // A plain text search is enough because no kind's name is part of another's.
                const bool shownThere = std::string(expected[to]).find(name) != std::string::npos;
                const bool placed = std::find(placedKinds[to].begin(), placedKinds[to].end(), name) !=
                                    placedKinds[to].end();
                EXPECT_EQ(area->getVisible()->get(), shownThere) << name;
                // Visible and placed are two questions: in the cross-section template the coronal
                // area has a parent, the card panel, but is hidden, so the first check expects
                // false and this one true.
                EXPECT_EQ(area->getParent() != nullptr, placed) << name;
            }
        }
    // Kinds without a template, or none, change nothing.
    manager->setViewTemplate(nullptr);
    manager->setViewTemplate(cViewTemplateType::TOUCH_VIEW);
    // The loops ended on the last kind, the 3D one, and the two calls above have left it in place.
    EXPECT_EQ(current(), cViewTemplateType::THREE_D_VIEW.get());
}

TEST_F(UIManagerTest, ASwitchRefitsTheZoomInOneUndoStepEach)
{
    make();
    tPointer<cUndoManager> undo(new cUndoManager());
    application->setUndoManager(undo);
    zebCore::cNumber<float>* shared = settings.options->getNumberOption(cOptionType::CROSS_SECTION_SCALE);
    // The producer watches the number and hands each change to the undo manager as a step. The
    // dissection zoom gets a watcher of its own below, so each zoom is undone separately.
    tPointer<zebUtilities::cNumberUndoableProducer<float>> sharedWatch(new zebUtilities::cNumberUndoableProducer<float>());
    sharedWatch->setNumber(shared);
    sharedWatch->addUndoableEventListener(undo);
    zebUtilities::cBoundedRangeModel<float>* dissection = manager->getDissectionArea()->getScaleModel();
    // The maximum is raised before the value is set, so that 2 lies within the range when it
    // arrives.
    dissection->getMaximum()->set(100);
    dissection->getValue()->set(2);
    tPointer<zebUtilities::cBoundedRangeModelUndoableProducer<float>> dissectionWatch(
        new zebUtilities::cBoundedRangeModelUndoableProducer<float>());
    dissectionWatch->setBoundedRangeModel(dissection);
    dissectionWatch->addUndoableEventListener(undo);
    // Comes after all the preparation, so that setting the zoom to 2 above does not count as a
    // step.
    undo->resumeRecording();

    // Atlas shows the cross sections larger than full.
    const zebMath::cDimension2<int> dissectionBefore(*manager->getDissectionArea()->getViewComponent()->getBounds()->getSize());
    // Copies of the sizes, not pointers to them: after the switch a pointer into the view's bounds
    // would no longer give the size from before.
    const zebMath::cDimension2<int> axialBefore(*manager->getAxialCrossSectionArea()->getView()->getBounds()->getSize());
    ASSERT_GT(dissectionBefore.x, 0) << "the row lays its areas out";
    manager->setViewTemplate(cViewTemplateType::ATLAS_VIEW);
    const zebMath::cDimension2<int> axialAfter(*manager->getAxialCrossSectionArea()->getView()->getBounds()->getSize());
    // With equal widths the ratio could come out as 1, and an unchanged zoom would look like a
    // correct refit.
    ASSERT_NE(axialAfter.x, axialBefore.x);
    // The zoom starts at 1, as the undo below confirms, so the refitted one is simply the smaller
    // of the two ratios: a view 1.5 times as wide and 1.2 times as high would give 1.2.
    const float expected = std::min(float(axialAfter.x) / float(axialBefore.x), float(axialAfter.y) / float(axialBefore.y));
    EXPECT_FLOAT_EQ(shared->get(), expected);
    // One step at most for each zoom (the dissection view's, then the cross sections' shared
    // one): a refit that changes nothing records no empty step.
    ASSERT_LE(undo->getUndoables()->size(), 2);
    // One call brings the shared zoom back, so its step is the latest, recorded after that of the
    // dissection view if there is one.
    undo->undo();
    EXPECT_FLOAT_EQ(shared->get(), 1.0f);
    undo->redo();
    EXPECT_FLOAT_EQ(shared->get(), expected);

    // A view that shows nothing (3D hides the cross sections) leaves the shared zoom alone.
    manager->setViewTemplate(cViewTemplateType::THREE_D_VIEW);
    EXPECT_FLOAT_EQ(shared->get(), expected);
    // The option and the dissection model belong to the fixture's settings and manager and live
    // longer than these local watchers, so both are unhooked before the test ends.
    sharedWatch->setNumber(nullptr);
    dissectionWatch->setBoundedRangeModel(nullptr);
}

TEST_F(UIManagerTest, TheRefittedZoomKeepsTheExtentOfTheImageShown)
{
    struct sCase
    {
        const char* name;
        float scale;     // remembered
        int w0, h0;      // remembered view size (0: none remembered)
        int w1, h1;      // the view's size now
        float expected;
    };
    // The result is the remembered scale times the smaller ratio of new to old side. For
    // "narrower" that is 200 / 400 = 0.5 and 300 / 400 = 0.75, so 1 times 0.5. For "only wider" it
    // is 2 and 1, so the scale stays 2. A remembered side of 0 gives 0 instead of a division by
    // zero.
    const sCase cases[] = {
        {"the same size keeps the scale", 2, 300, 200, 300, 200, 2},
        {"only wider: the smaller ratio wins", 2, 300, 200, 600, 200, 2},
        {"twice both sides: twice the scale", 2, 300, 200, 600, 400, 4},
        {"narrower", 1, 400, 400, 200, 300, 0.5f},
        {"a remembered scale of 0", 0, 300, 200, 600, 400, 0},
        {"a remembered side of 0", 2, 0, 200, 600, 400, 0},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        tPointer<uiManagerTest::cTestArea> area(new uiManagerTest::cTestArea());
        area->getScaleModel()->getValue()->set(c.scale);
        area->setViewSize(c.w0, c.h0);
        // Notes the scale and the view's size of this moment, so it has to stand between the two
        // sizes: earlier it would miss the old one, later it would see the new one.
        area->rememberViewScale();
        area->setViewSize(c.w1, c.h1);
        // The fallback is -1, which no case expects, so an answer that wrongly comes from it shows
        // up.
        EXPECT_FLOAT_EQ(cUIManager::refittedScale(area, -1), c.expected);
    }
    // Nothing remembered, or no area: the caller's value.
    tPointer<uiManagerTest::cTestArea> fresh(new uiManagerTest::cTestArea());
    EXPECT_EQ(fresh->getRememberedViewSize(), nullptr);
    // The fallback comes back untouched, even at the largest float: nothing is multiplied when no
    // size was remembered.
    EXPECT_EQ(cUIManager::refittedScale(fresh, FLT_MAX), FLT_MAX);
    EXPECT_EQ(cUIManager::refittedScale(nullptr, 0), 0);
    EXPECT_EQ(fresh->getImageScale().x, 1);
}

TEST_F(UIManagerTest, TheZoomRangeRunsFromTheWholeImageToHalfOfIt)
{
    tPointer<windowTest::cPlainWindow> shownIn(new windowTest::cPlainWindow());
    struct sCase
    {
        const char* name;
        int w, h;           // view
        int iw, ih;         // image (0 0: none)
        float px, py;       // image scale factors
        bool shown;
        bool answers;
        float minimum, maximum;
    };
    // The minimum is the smaller ratio of view to image, the maximum the larger ratio of view to
    // half the image. First row: 400 / 200 = 2 and 300 / 100 = 3 give 2; 400 / 100 = 4 and 300 /
    // 50 = 6 give 6. A half is a whole number of at least 1: 101 becomes 50, so 300 / 50 = 6, and
    // 1 stays 1, so 100. Scale factors multiply the ratio: 400 * 2 / 200 = 4 against 400 / 200 = 2
    // gives 2.
    const sCase cases[] = {
        {"fits by its width", 400, 300, 200, 100, 1, 1, true, true, 2, 6},
        {"fits by its height", 400, 300, 100, 200, 1, 1, true, true, 1.5f, 8},
        {"odd sides halve toward zero", 300, 300, 101, 101, 1, 1, true, true, 300 / 101.0f, 6},
        {"scale factors", 400, 400, 200, 200, 2, 1, true, true, 2, 8},
        {"one pixel wide", 100, 100, 1, 1, 1, 1, true, true, 100, 100},
        {"no image", 400, 300, 0, 0, 1, 1, true, false, 0, 0},
        {"hidden", 400, 300, 200, 100, 1, 1, false, false, 0, 0},
        {"a view of no width", 0, 300, 200, 100, 1, 1, true, false, 0, 0},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        tPointer<uiManagerTest::cTestArea> area(new uiManagerTest::cTestArea());
        area->setViewSize(c.w, c.h);
        if (c.iw > 0)
            area->setImage(c.iw, c.ih);
        area->factors = zebMath::cTuple2<float>(c.px, c.py);
        // The view counts as shown only inside a visible window, so every case goes through a real
        // one and the "hidden" case merely switches that window off.
        shownIn->getComponents()->add(area->view());
        shownIn->getVisible()->set(c.shown);
        // Marks that no real range can produce; they show below that a refused call leaves the
        // minimum as it was.
        float minimum = -1;
        float maximum = -1;
        EXPECT_EQ(cUIManager::scaleRange(area, minimum, maximum), c.answers);
        if (c.answers) {
            EXPECT_FLOAT_EQ(minimum, c.minimum);
            EXPECT_FLOAT_EQ(maximum, c.maximum);
        } else {
            EXPECT_EQ(minimum, -1);
        }
        // Takes the view out again, so that the next case's view is the only child of the window.
        shownIn->getComponents()->clear();
    }
    float minimum = 0;
    float maximum = 0;
    EXPECT_FALSE(cUIManager::scaleRange(nullptr, minimum, maximum));
}

TEST_F(UIManagerTest, AreasWithoutImagesChangeNoZoomRange)
{
    make();
    // The window is up, so the areas are not refused for being hidden: what stops the range from
    // changing here is the missing image.
    window->getDisplayable()->set(true);
    window->getVisible()->set(true);
    zebUtilities::cBoundedRangeModel<float>* dissection = manager->getDissectionArea()->getScaleModel();
    // A value set by hand, which a recomputed range would overwrite.
    dissection->getMinimum()->set(0.5f);
    manager->fitDissectionScaleRange();
    manager->fitCrossSectionScaleRange();
    EXPECT_EQ(dissection->getMinimum()->get(), 0.5f);
    // The cross sections share one range kept in two options, 0.2 to 4, and both ends have to stay
    // as they were.
    EXPECT_EQ(settings.options->getNumberOption(cOptionType::CROSS_SECTION_MIN_SCALE)->get(), 0.2f);
    EXPECT_EQ(settings.options->getNumberOption(cOptionType::CROSS_SECTION_MAX_SCALE)->get(), 4.0f);
}

TEST_F(UIManagerTest, ExactlyOneCrossSectionTakesTheArrowKeys)
{
    make();
    // The group follows the index from the moment the manager is made: 0 switches axial on and the
    // others off.
    EXPECT_EQ(toggles(), "100");
    EXPECT_EQ(selectedIndex()->get(), 0);
    selectedIndex()->set(2);
    EXPECT_EQ(toggles(), "001");
    // Out of range: nothing changes.
    for (int outside : {3, -1}) {
        // An index past either end must not clear the group, or no cross section would take the
        // keys. The sagittal one, chosen just before, keeps them.
        selectedIndex()->set(outside);
        EXPECT_EQ(toggles(), "001");
    }
    selectedIndex()->set(0);
    EXPECT_EQ(toggles(), "100");
    // The only one on cannot be switched off.
    EXPECT_FALSE(manager->getAxialCrossSectionArea()->getArrowKeysEnabled()->set(false));
    EXPECT_EQ(toggles(), "100");
    // Another one on takes over through the option.
    manager->getCoronalCrossSectionArea()->getArrowKeysEnabled()->set(true);
    // The toggle writes its index to the option, and the option then switches the others off, so
    // both ways of choosing end in the same state.
    EXPECT_EQ(toggles(), "010");
    EXPECT_EQ(selectedIndex()->get(), 1);
}

TEST_F(UIManagerTest, WithoutToolPanelsTheArrowKeysAreAlwaysOn)
{
    // Set before make(), because the manager decides while it is constructed whether the three
    // toggles form a group.
    settings.setFeature(cFeatureType::TABLE_GESTURES, true);
    make();
    EXPECT_EQ(toggles(), "111");
    // The index can still be chosen and is kept, but it no longer moves the toggles.
    selectedIndex()->set(1);
    EXPECT_EQ(toggles(), "111");
    EXPECT_EQ(selectedIndex()->get(), 1);
}

TEST_F(UIManagerTest, AViewStateNamesTheTemplateAndTheCrossSectionShown)
{
    make();
    window->getDisplayable()->set(true);
    window->getVisible()->set(true);
    for (const cViewTemplateType* type :
         {cViewTemplateType::FULL_VIEW.get(), cViewTemplateType::ATLAS_VIEW.get(), cViewTemplateType::THREE_D_VIEW.get()}) {
        manager->setViewTemplate(type);
        tPointer<cViewState> state(manager->getViewState());
        EXPECT_EQ(state->getView(), type);
        // A cross section is named just for templates that show a single one. Full and atlas show
        // all three and the 3D template none, so the state leaves it null.
        EXPECT_EQ(state->getCrossSectionView(), nullptr);
        EXPECT_EQ(state->getTouchView(), nullptr);
    }
    // Chosen before the switch: the classic template shows the card of the selected index, and 2
    // is sagittal, which the state then names.
    selectedIndex()->set(2);
    manager->setViewTemplate(cViewTemplateType::CLASSIC_VIEW);
    tPointer<cViewState> classic(manager->getViewState());
    EXPECT_EQ(classic->getView(), cViewTemplateType::CLASSIC_VIEW.get());
    EXPECT_EQ(classic->getCrossSectionView(), cViewType::SAGITTAL_CROSS_SECTION_AREA_VIEW.get());

    // Applied: the template it names; a touch layout this run has not changes nothing.
    tPointer<cViewState> atlas(new cViewState(cViewTemplateType::ATLAS_VIEW));
    EXPECT_TRUE(manager->setViewState(atlas));
    EXPECT_EQ(current(), cViewTemplateType::ATLAS_VIEW.get());
    tPointer<cViewState> touch(new cViewState(cViewTemplateType::TOUCH_VIEW));
    touch->setTouchView(cTouchViewTemplateType::TOUCH_VIEW_MPR);
    // The answer is true although nothing changes, so the result does not tell a caller whether
    // the layout was found.
    EXPECT_TRUE(manager->setViewState(touch));
    EXPECT_EQ(current(), cViewTemplateType::ATLAS_VIEW.get());
    // The bracket has to be closed on the way out even when the state named a layout that is not
    // there.
    EXPECT_EQ(manager->getUpdateDepth(), 0);

    // The lesson view needs the control area: atlas gives way to full, classic stays.
    manager->showLessonView();
    // Atlas is the template without the control area, so it is replaced; classic has one, and the
    // user's choice is left alone.
    EXPECT_EQ(current(), cViewTemplateType::FULL_VIEW.get());
    manager->setViewTemplate(cViewTemplateType::CLASSIC_VIEW);
    manager->showLessonView();
    EXPECT_EQ(current(), cViewTemplateType::CLASSIC_VIEW.get());
}

TEST_F(UIManagerTest, ATouchViewStateRestoresItsLayoutAndExpansion)
{
    settings.setFeature(cFeatureType::TABLE_LAYOUT, true);
    make();
    // Registered for the length of this test, as the touch layouts' own tests do it; taken back at
    // the end.
    application->setUIManager(manager);
    tPointer<cViewState> state(new cViewState(cViewTemplateType::TOUCH_VIEW));
    state->setTouchView(cTouchViewTemplateType::TOUCH_VIEW_MPR_3D);
    state->setTouchExpandedView(cViewType::SAGITTAL_CROSS_SECTION_AREA_VIEW);
    // One call does two things: it selects the layout with the matching touch type and expands the
    // area of the named kind.
    EXPECT_TRUE(manager->setViewState(state));
    auto* touch = dynamic_cast<cTouchViewTemplate*>(manager->getViewTemplates()->getSelectedObject());
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->getTouchViewTemplateType(), cTouchViewTemplateType::TOUCH_VIEW_MPR_3D.get());
    EXPECT_EQ(cTouchViewTemplate::getExpandedArea(), manager->getSagittalCrossSectionArea());

    // The way back: a state taken now has to name the same layout and the same expanded kind that
    // went in.
    tPointer<cViewState> taken(manager->getViewState());
    EXPECT_EQ(taken->getView(), cViewTemplateType::TOUCH_VIEW.get());
    EXPECT_EQ(taken->getTouchView(), cTouchViewTemplateType::TOUCH_VIEW_MPR_3D.get());
    EXPECT_EQ(taken->getTouchExpandedView(), cViewType::SAGITTAL_CROSS_SECTION_AREA_VIEW.get());

    // Named without an expanded view, the expansion goes.
    state->setTouchExpandedView(nullptr);
    // The layout is already the current one, so all that changes is the expansion. This also
    // leaves the static expansion empty for the tests that follow.
    manager->setViewState(state);
    EXPECT_FALSE(cTouchViewTemplate::isExpanded());
    tPointer<cViewState> collapsed(manager->getViewState());
    EXPECT_EQ(collapsed->getTouchExpandedView(), nullptr);
    // The application would otherwise still refer to the manager after TearDown has dropped the
    // fixture's own pointer.
    application->setUIManager(nullptr);
}

TEST_F(UIManagerTest, NestedUpdatesHoldTheWindowOnce)
{
    make();
    // The native window is reached through the peer, so the window is made displayable before it
    // is asked for.
    window->getDisplayable()->set(true);
    zebUI::cMacWindow* kit = window->peer()->getNSWindow();
    ASSERT_NE(kit, nullptr);
    // A display pass lifts any hold left from the construction, so that the next check sees the
    // work of beginUpdate alone.
    kit->display();
    manager->beginUpdate();
    EXPECT_TRUE(kit->areScreenUpdatesDisabled());
    // Lifts the hold of the first begin while its bracket stays open at depth 1. If the second
    // begin reached the window too, updates would be disabled again and the check after it would
    // fail.
    kit->display();
    // Only the outermost begin reaches the window.
    manager->beginUpdate();
    EXPECT_FALSE(kit->areScreenUpdatesDisabled());
    // Two ends for two begins: the depth goes from 2 to 1 to 0.
    manager->endUpdate();
    manager->endUpdate();
    EXPECT_EQ(manager->getUpdateDepth(), 0);
    // One end too many stays at 0. At -1 the next begin would only get back to 0 and no longer
    // count as the outermost.
    manager->endUpdate();
    EXPECT_EQ(manager->getUpdateDepth(), 0);
    // A switch holds the window until its next display pass.
    manager->setViewTemplate(cViewTemplateType::ATLAS_VIEW);
    // The bracket is closed by now, but the window stays held, so the half-built layout in between
    // is never drawn.
    EXPECT_TRUE(kit->areScreenUpdatesDisabled());
}

TEST_F(UIManagerTest, ACrossSectionCutsSlicesOnlyWhileItsViewIsShown)
{
    make();
    auto enabled = [&](const cCrossSectionArea* area) {
        // The switch sits on the browser that cuts the slices, reached through the area's
        // controller; a browser that is off does no work for a view nobody sees.
        return area->getController()->getVolumeDatasetBrowser()->getEnabled()->get();
    };
    // While the window is hidden no view is shown.
    window->getVisible()->set(false);
    EXPECT_FALSE(enabled(manager->getAxialCrossSectionArea()));
    // The template has not changed since the manager was made, so it is the window's appearance
    // alone that turns the browser on.
    window->getDisplayable()->set(true);
    window->getVisible()->set(true);
    EXPECT_TRUE(enabled(manager->getAxialCrossSectionArea()));
    // The window stays up here; the areas lose their place and visibility to the template, and
    // their browsers have to follow.
    manager->setViewTemplate(cViewTemplateType::THREE_D_VIEW);
    EXPECT_FALSE(enabled(manager->getAxialCrossSectionArea()));
    EXPECT_FALSE(enabled(manager->getSagittalCrossSectionArea()));
    manager->setViewTemplate(cViewTemplateType::CROSS_SECTION_VIEW);
    EXPECT_TRUE(enabled(manager->getAxialCrossSectionArea()));
    // The coronal area is in the card panel but not the selected card, index 0 being axial. Having
    // a parent is not enough to be shown.
    EXPECT_FALSE(enabled(manager->getCoronalCrossSectionArea()));
}

TEST_F(UIManagerTest, AVisitToAOneCrossSectionTemplateLeavesTheWindowsSmallestSizeAsItWas)
{
    make();
    window->getDisplayable()->set(true);
    window->getVisible()->set(true);
    // The plane buttons shown there and hidden again give their room back: the window is not
    // held wider than the full template needs.
    const auto least = [this] { return window->getMinimumSizeController()->getOutputTuple()->toString().toStdString(); };
    // Taken with the full template in place, the one a new manager starts with, as the value to
    // return to.
    const std::string before = least();
    for (const cViewTemplateType* type : {cViewTemplateType::CLASSIC_VIEW.get(), cViewTemplateType::CROSS_SECTION_VIEW.get()}) {
        // Goes to the template with the single cross section and straight back. Both kinds are
        // tried against the same first value, so growth that adds up over the visits would show as
        // well.
        manager->setViewTemplate(type);
        manager->setViewTemplate(cViewTemplateType::FULL_VIEW);
        EXPECT_EQ(least(), before) << type->toString().toStdString();
    }
}
