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

class ViewTemplateTest : public windowTest::WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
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
        WindowFixture::TearDown();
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
