// View templates: the base sets up once and clears the window it set up, and the linked
// template binds each cross-section view's guide lines to the other two slice ranges while it
// is applied, moves them over to a browser's new range and lets go of them when removed.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Datasets/support/SliceTestSupport.h"
#include "Pelorin/Areas/cLinkedCrossSectionViewTemplate.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/support/PelorinTestSupport.h"
#include "UI/Component/cNativeComponent.h"
#include "UI/Component/cPanel.h"
#include "UI/support/WindowTestSupport.h"

using namespace Pelorin;
using zebTypes::tPointer;

namespace viewTemplateTest {

// A template that counts how often it is set up.
class cCountingTemplate : public cViewTemplate
{
public:
    cCountingTemplate(zebUI::cWindow* window)
        : cViewTemplate(cViewTemplateType::CLASSIC_VIEW, window)
    {
    }
    bool setUp(cUIManager* manager) override
    {
        ++setUps;
        return cViewTemplate::setUp(manager);
    }
    int setUps = 0;
};

// A peer that notes its view's immediate redraws.
class cCountingPeer : public zebUI::cNativeComponent
{
public:
    cCountingPeer(zebUI::cComponent* view, std::vector<std::string>* log, std::string name)
        : cNativeComponent(view, false)
        , mLog(log)
        , mName(std::move(name))
    {
    }
    void repaintImmediately() override { mLog->push_back(mName); }

private:
    std::vector<std::string>* mLog;
    std::string mName;
};

// The manager's views register their buttons with the application, which the first of them
// makes: the application fixture takes it away again, so that a later test's views and menus
// meet none of these.
class ViewTemplateTest : public pelorinTest::ApplicationFixture
{
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        window = new windowTest::cPlainWindow();
        manager = new cUIManager(window);
        // The templates here are the tests' own: the manager's first one leaves the window.
        manager->getViewTemplates()->getSelectedObject()->remove(manager);
        axial = manager->getAxialCrossSectionArea();
        coronal = manager->getCoronalCrossSectionArea();
        sagittal = manager->getSagittalCrossSectionArea();
        linked = new cLinkedCrossSectionViewTemplate(cViewTemplateType::FULL_VIEW, window);
    }
    void TearDown() override
    {
        linked = nullptr;
        manager = nullptr;
        window = nullptr;
        ApplicationFixture::TearDown();
    }

    std::string browserName(const zebUtilities::cBoundedRangeModel<int>* range) const
    {
        for (const auto& [name, area] : {std::pair{"axial", axial}, std::pair{"coronal", coronal},
                                         std::pair{"sagittal", sagittal}})
            if (area->getController()->getVolumeDatasetBrowser()->getRange() == range)
                return name;
        return "another range";
    }
    // By hue alone: the area controller draws a line opaque only while its slice is dragged.
    static std::string colorName(const zebMath::cColor4<float>* c)
    {
        if (c == nullptr)
            return "none";
        if (c->x == 1 && c->y == 0 && c->z == 0)
            return "red";
        if (c->x == 0 && c->y == 1 && c->z == 0)
            return "green";
        if (c->x == 0 && c->y == 0 && c->z == 1)
            return "blue";
        return "other";
    }
    std::string guide(const cCrossSectionGuide* g) const
    {
        if (g == nullptr)
            return "none";
        return browserName(g->getRange()) + " " + colorName(g->getColor()) + (g->isReversed() ? " reversed" : "");
    }
    // What the area's view shows: its vertical line, then its horizontal one.
    std::string lines(const cCrossSectionArea* area) const
    {
        return "V " + guide(area->getController()->getVerticalGuide()) + ", H " +
               guide(area->getController()->getHorizontalGuide());
    }
    static zebUtilities::cBoundedRangeModel<int>* rangeOf(const cCrossSectionArea* area)
    {
        return area->getController()->getVolumeDatasetBrowser()->getRange();
    }

    pelorinTest::cSettingsScope settings;
    tPointer<windowTest::cPlainWindow> window;
    tPointer<cUIManager> manager;
    cCrossSectionArea* axial = nullptr;
    cCrossSectionArea* coronal = nullptr;
    cCrossSectionArea* sagittal = nullptr;
    tPointer<cLinkedCrossSectionViewTemplate> linked;
};

} // namespace viewTemplateTest

using viewTemplateTest::ViewTemplateTest;

TEST_F(ViewTemplateTest, ATemplateIsSetUpOnceAndClearsOnlyTheWindowItSetUp)
{
    tPointer<viewTemplateTest::cCountingTemplate> classic(new viewTemplateTest::cCountingTemplate(window));
    EXPECT_EQ(classic->getType(), cViewTemplateType::CLASSIC_VIEW.get());
    EXPECT_EQ(classic->getWindow(), window.get());
    window->getComponents()->add(new zebUI::cPanel());
    // Never set up: its removal leaves the window as it is.
    EXPECT_TRUE(classic->remove(manager));
    EXPECT_EQ(window->getComponents()->size(), 1);
    EXPECT_FALSE(classic->isSetUp());
    EXPECT_TRUE(classic->apply(manager));
    EXPECT_TRUE(classic->apply(manager));
    EXPECT_EQ(classic->setUps, 1);
    EXPECT_TRUE(classic->isSetUp());
    EXPECT_TRUE(classic->remove(manager));
    EXPECT_EQ(window->getComponents()->size(), 0);
    classic->repaintViews(nullptr);
}

TEST_F(ViewTemplateTest, EachViewShowsTheOtherTwoSlicesWhileTheTemplateIsApplied)
{
    EXPECT_EQ(lines(axial), "V none, H none");
    ASSERT_TRUE(linked->apply(manager));
    EXPECT_EQ(linked->getAxialArea(), axial);
    EXPECT_EQ(lines(axial), "V sagittal red, H coronal green");
    EXPECT_EQ(lines(coronal), "V sagittal red, H axial blue reversed");
    EXPECT_EQ(lines(sagittal), "V coronal green reversed, H axial blue reversed");

    // Moving the axial slice moves the blue lines, from the far end of the axial range.
    zebUtilities::cBoundedRangeModel<int>* axialRange = rangeOf(axial);
    axialRange->getMaximum()->set(100);
    axialRange->getValue()->set(25);
    EXPECT_FLOAT_EQ(sagittal->getController()->getHorizontalGuide()->getPosition(), 0.75f);
    EXPECT_FLOAT_EQ(coronal->getController()->getHorizontalGuide()->getPosition(), 0.75f);
    zebUtilities::cBoundedRangeModel<int>* coronalRange = rangeOf(coronal);
    coronalRange->getMaximum()->set(40);
    coronalRange->getValue()->set(10);
    EXPECT_FLOAT_EQ(axial->getController()->getHorizontalGuide()->getPosition(), 0.25f);
    EXPECT_FLOAT_EQ(sagittal->getController()->getVerticalGuide()->getPosition(), 0.75f);

    // Removed, the lines follow nothing, and applied again they are back.
    EXPECT_TRUE(linked->remove(manager));
    for (const cCrossSectionArea* area : {axial, coronal, sagittal})
        EXPECT_EQ(lines(area), "V none, H none");
    ASSERT_TRUE(linked->apply(manager));
    EXPECT_EQ(lines(sagittal), "V coronal green reversed, H axial blue reversed");
}

TEST_F(ViewTemplateTest, TheLinesMoveToTheRangeOfANewDataset)
{
    const std::string folder = sliceTest::makeScratchFolder();
    ASSERT_FALSE(folder.empty());
    const float scale[3] = {1, 1, 1};
    const int offset[3] = {0, 0, 0};
    tPointer<zebImaging::cVolumeDataset> dataset(new zebImaging::cVolumeDataset());
    dataset->setColorVolume(sliceTest::openVolume(sliceTest::makeVolume(true, 8, 8, 6, scale, offset), folder, "color"));
    dataset->setIdentifiableObjectVolume(
        sliceTest::openVolume(sliceTest::makeVolume(false, 8, 8, 6, scale, offset), folder, "labels"));

    ASSERT_TRUE(linked->apply(manager));
    zebUtilities::cBoundedRangeModel<int>* before = rangeOf(axial);
    axial->getController()->getVolumeDatasetBrowser()->setVolumeDataset(dataset);
    ASSERT_NE(rangeOf(axial), before) << "the browser took a range of the new volume";
    EXPECT_EQ(sagittal->getController()->getHorizontalGuide()->getRange(), rangeOf(axial));
    EXPECT_EQ(coronal->getController()->getHorizontalGuide()->getRange(), rangeOf(axial));
    // The other lines stay where they were.
    EXPECT_EQ(lines(axial), "V sagittal red, H coronal green");

    // After the template's removal a new range changes no line.
    EXPECT_TRUE(linked->remove(manager));
    coronal->getController()->getVolumeDatasetBrowser()->setVolumeDataset(dataset);
    for (const cCrossSectionArea* area : {axial, coronal, sagittal})
        EXPECT_EQ(lines(area), "V none, H none");
    // Another browser's range events, or another property, move nothing either.
    ASSERT_TRUE(linked->apply(manager));
    using tListener = cLinkedCrossSectionViewTemplate::cLinkedCrossSectionViewTemplateChangeListener;
    tPointer<zebImaging::cThreadedVolumeDatasetBrowser> stranger(new zebImaging::cThreadedVolumeDatasetBrowser());
    tPointer<tListener> listener(new tListener(linked));
    stranger->addPropertyChangeListener(listener);
    stranger->setVolumeDataset(dataset);
    stranger->removePropertyChangeListener(listener);
    EXPECT_EQ(lines(sagittal), "V coronal green reversed, H axial blue reversed");
    linked->remove(manager);
    axial->getController()->getVolumeDatasetBrowser()->setVolumeDataset(nullptr);
    coronal->getController()->getVolumeDatasetBrowser()->setVolumeDataset(nullptr);
    stranger->setVolumeDataset(nullptr);
    dataset = nullptr;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

TEST_F(ViewTemplateTest, TheLinkedViewsAreRedrawnButTheOneGiven)
{
    std::vector<std::string> redrawn;
    for (const auto& [name, area] : {std::pair{"axial", axial}, std::pair{"coronal", coronal},
                                     std::pair{"sagittal", sagittal}})
        area->getView()->setNativeComponent(new viewTemplateTest::cCountingPeer(area->getView(), &redrawn, name));
    ASSERT_TRUE(linked->apply(manager));
    linked->repaintViews(nullptr);
    EXPECT_EQ(redrawn, (std::vector<std::string>{"axial", "sagittal", "coronal"}));
    redrawn.clear();
    linked->repaintViews(axial->getView());
    EXPECT_EQ(redrawn, (std::vector<std::string>{"sagittal", "coronal"}));
}

namespace viewTemplateTest {

// The UI manager's own fixed templates in a window of 606 by 406: 600 by 400 once a gap of 6
// is taken, so that halves, thirds and fractions come out whole.
class FixedTemplateTest : public ViewTemplateTest
{
protected:
    void SetUp() override
    {
        ViewTemplateTest::SetUp();
        windowTest::setBounds(window, 0, 0, 606, 406);
        manager->getViewTemplates()->getSelectedObject()->apply(manager);
    }
    cViewTemplate* use(const cViewTemplateType* type)
    {
        manager->setViewTemplate(type);
        return manager->getViewTemplates()->getSelectedObject();
    }
    static std::string size(const zebUI::cComponent* c)
    {
        return std::to_string(c->getBounds()->getSize()->x) + "x" + std::to_string(c->getBounds()->getSize()->y);
    }
    // The areas' sizes: control, dissection, axial, coronal, sagittal ("-" for a hidden one).
    std::string sizes() const
    {
        std::string out;
        for (const zebUI::cComponent* area :
             {static_cast<zebUI::cComponent*>(manager->getControlArea()),
              static_cast<zebUI::cComponent*>(manager->getDissectionArea()), static_cast<zebUI::cComponent*>(axial),
              static_cast<zebUI::cComponent*>(coronal), static_cast<zebUI::cComponent*>(sagittal)})
            out += (out.empty() ? "" : " ") + (area->getVisible()->get() ? size(area) : std::string("-"));
        return out;
    }
};

} // namespace viewTemplateTest

using viewTemplateTest::FixedTemplateTest;

TEST_F(FixedTemplateTest, EachTemplateLaysItsAreasOutInItsFractions)
{
    struct sCase
    {
        const cViewTemplateType* type;
        int children;
        std::string sizes;
    };
    const std::vector<sCase> cases = {
        // Control and dissection halves of the upper 0.6; three thirds below.
        {cViewTemplateType::FULL_VIEW, 2, "300x240 300x240 198x160 198x160 198x160"},
        // Four quarters.
        {cViewTemplateType::ATLAS_VIEW, 2, "- 300x200 300x200 300x200 300x200"},
        // Control above the selected cross section on the left half, dissection on the right.
        {cViewTemplateType::CLASSIC_VIEW, 2, "300x200 300x406 300x200 - -"},
        // The selected cross section in 0.7 of the width, the dissection area in the rest.
        {cViewTemplateType::CROSS_SECTION_VIEW, 2, "- 180x406 420x406 - -"},
        {cViewTemplateType::THREE_D_VIEW, 2, "300x406 300x406 - - -"},
    };
    for (const sCase& c : cases) {
        use(c.type);
        EXPECT_EQ(window->getComponents()->size(), c.children) << c.type->toString().toStdString();
        EXPECT_EQ(sizes(), c.sizes) << c.type->toString().toStdString();
    }
    // Switching back and forth leaves every area placed once, in its own place again.
    use(cViewTemplateType::FULL_VIEW);
    EXPECT_EQ(sizes(), cases[0].sizes);
    EXPECT_EQ(manager->getControlArea()->getConstraint() != nullptr, true);
    use(cViewTemplateType::THREE_D_VIEW);
    EXPECT_EQ(manager->getControlArea()->getConstraint(), nullptr);
}

TEST_F(FixedTemplateTest, TheOptionSwitchesTheCardOfTheOneCrossSectionTemplates)
{
    zebCore::cNumber<int>* index = settings.options->getIntegerOption(cOptionType::SELECTED_CROSS_SECTION_INDEX);
    for (const cViewTemplateType* type : {cViewTemplateType::CLASSIC_VIEW.get(), cViewTemplateType::CROSS_SECTION_VIEW.get()}) {
        use(type);
        for (int i : {1, 2, 0}) {
            index->set(i);
            const std::string shown = std::string(axial->getVisible()->get() ? "a" : "") +
                                      (coronal->getVisible()->get() ? "c" : "") + (sagittal->getVisible()->get() ? "s" : "");
            EXPECT_EQ(shown, std::string(1, "acs"[i])) << type->toString().toStdString() << " " << i;
        }
    }
}

TEST_F(FixedTemplateTest, PlaneButtonsShowOnlyWithOneCrossSectionAndThePlanesButtonHidesIn3D)
{
    zebCore::cBoolean* planes = manager->getDissectionArea()->getPlanesButtonVisible();
    for (const cViewTemplateType* type :
         {cViewTemplateType::FULL_VIEW.get(), cViewTemplateType::CLASSIC_VIEW.get(), cViewTemplateType::THREE_D_VIEW.get(),
          cViewTemplateType::CROSS_SECTION_VIEW.get(), cViewTemplateType::ATLAS_VIEW.get()}) {
        use(type);
        const bool one = type == cViewTemplateType::CLASSIC_VIEW.get() || type == cViewTemplateType::CROSS_SECTION_VIEW.get();
        for (const cCrossSectionArea* area : {axial, coronal, sagittal})
            EXPECT_EQ(area->getPlaneButtonVisible()->get(), one) << type->toString().toStdString();
        EXPECT_EQ(planes->get(), type != cViewTemplateType::THREE_D_VIEW.get()) << type->toString().toStdString();
    }
    // After 3D the planes button is shown, whatever it was before.
    planes->set(false);
    use(cViewTemplateType::THREE_D_VIEW);
    use(cViewTemplateType::FULL_VIEW);
    EXPECT_TRUE(planes->get());
}

TEST_F(FixedTemplateTest, OneCrossSectionTemplatesSetTheSameGuideLinesAndClearThem)
{
    for (const cViewTemplateType* type : {cViewTemplateType::CLASSIC_VIEW.get(), cViewTemplateType::CROSS_SECTION_VIEW.get()}) {
        use(type);
        EXPECT_EQ(lines(axial), "V sagittal red, H coronal green");
        EXPECT_EQ(lines(coronal), "V sagittal red, H axial blue reversed");
        EXPECT_EQ(lines(sagittal), "V coronal green reversed, H axial blue reversed");
        use(cViewTemplateType::THREE_D_VIEW);
        for (const cCrossSectionArea* area : {axial, coronal, sagittal})
            EXPECT_EQ(lines(area), "V none, H none");
    }
    // A template set up once is not set up again.
    cViewTemplate* full = manager->getViewTemplate(cViewTemplateType::FULL_VIEW);
    EXPECT_TRUE(full->isSetUp());
    EXPECT_TRUE(full->setUp(manager));
}
