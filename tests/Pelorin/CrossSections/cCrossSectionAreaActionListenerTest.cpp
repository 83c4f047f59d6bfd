// The cross sections' commands by name: each area's save command reaches only its own
// listener, the steps move only the areas whose arrow keys are on and stop at the ends, the
// image is centred with or without a dataset, and fitted only with a dataset and an image.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Objects/cMemoryManager.h"
#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/CrossSections/cCrossSectionAreaActionListener.h"
#include "Pelorin/support/CrossSectionTestSupport.h"
#include "Pelorin/support/PelorinTestSupport.h"
#include "UI/Application/cApplication.h"
#include "UI/Menus/cActionEventProducerStore.h"
#include "UI/Menus/cMenuItem.h"

using namespace Pelorin;
using zebTypes::tPointer;

namespace areaActionTest {

class AreaActionTest : public pelorinTest::ApplicationFixture
{
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        start();
        application->getActionEventProducerStore(store);
        window = new windowTest::cPlainWindow(zebCore::cString("Main"));
        manager = new cUIManager(window);
        for (cCrossSectionArea* area : areas()) {
            zebUtilities::cBoundedRangeModel<int>* range = area->getController()->getSliceRange();
            range->getMinimum()->set(0);
            range->getMaximum()->set(20);
            range->getValue()->set(10);
        }
    }
    void TearDown() override
    {
        for (cCrossSectionArea* area : areas())
            area->setCurrentDataset(nullptr);
        manager = nullptr;
        window = nullptr;
        items.clear();
        zebCore::cMemoryManager::getInstance()->recyclePool();
        ApplicationFixture::TearDown();
    }
    std::vector<cCrossSectionArea*> areas() const
    {
        return {manager->getAxialCrossSectionArea(), manager->getCoronalCrossSectionArea(),
                manager->getSagittalCrossSectionArea()};
    }
    // Fires the command as a menu item registered under it would.
    void perform(const char* command)
    {
        items.emplace_back(new zebUI::cMenuItem(zebCore::cString(command)));
        items.back()->getActionCommand()->set(zebCore::cString(command));
        store->addActionEventProducer(items.back());
        items.back()->fireActionPerformed();
    }
    // The slice values of the axial, coronal and sagittal areas.
    std::vector<int> slices() const
    {
        std::vector<int> out;
        for (cCrossSectionArea* area : areas())
            out.push_back(area->getController()->getSliceRange()->getValue()->get());
        return out;
    }

    pelorinTest::cSettingsScope settings;
    tPointer<zebUI::cActionEventProducerStore> store;
    tPointer<windowTest::cPlainWindow> window;
    tPointer<cUIManager> manager;
    std::vector<tPointer<zebUI::cMenuItem>> items;
};

} // namespace areaActionTest

using areaActionTest::AreaActionTest;

TEST_F(AreaActionTest, EachSaveCommandReachesOnlyItsOwnArea)
{
    const std::vector<std::string> commands = {"Save Cross Section Image As Axial", "Save Cross Section Image As Coronal",
                                               "Save Cross Section Image As Sagittal"};
    for (std::size_t i = 0; i < commands.size(); ++i) {
        tPointer<zebCore::cArrayList<zebUI::cActionEventListener*>> listeners(
            store->getActionEventListeners(zebCore::cString(commands[i])));
        ASSERT_EQ(listeners->size(), 1) << commands[i];
        auto* listener = dynamic_cast<cCrossSectionAreaActionListener*>(listeners->get(0));
        ASSERT_NE(listener, nullptr);
        EXPECT_EQ(listener->getArea(), areas()[i]);
    }
    // Every area takes the shared commands.
    tPointer<zebCore::cArrayList<zebUI::cActionEventListener*>> steps(
        store->getActionEventListeners(zebCore::cString("Step Superior")));
    EXPECT_EQ(steps->size(), 3);
}

TEST_F(AreaActionTest, StepsMoveTheAreasWhoseArrowKeysAreOnAndStopAtTheEnds)
{
    // The axial area has the arrow keys at first.
    perform("Step Superior");
    EXPECT_EQ(slices(), (std::vector<int>{9, 10, 10}));
    perform("Step 10 Superior");
    EXPECT_EQ(slices(), (std::vector<int>{0, 10, 10}));
    perform("Step Superior");
    EXPECT_EQ(slices(), (std::vector<int>{0, 10, 10}));
    // The coronal area takes them over.
    manager->getCoronalCrossSectionArea()->getArrowKeysEnabled()->set(true);
    manager->getCoronalCrossSectionArea()->getController()->getSliceRange()->getValue()->set(17);
    perform("Step 10 Inferior");
    EXPECT_EQ(slices(), (std::vector<int>{0, 20, 10}));
    perform("Step Inferior");
    EXPECT_EQ(slices(), (std::vector<int>{0, 20, 10}));
    perform("Step Superior");
    EXPECT_EQ(slices(), (std::vector<int>{0, 19, 10}));
    // The range is adjusting only while the step moves it.
    EXPECT_FALSE(manager->getCoronalCrossSectionArea()->getController()->getSliceRange()->getValueIsAdjusting()->get());
}

TEST_F(AreaActionTest, CentreWorksWithoutADatasetAndFitNeedsOneAndAnImage)
{
    cCrossSectionArea* axial = manager->getAxialCrossSectionArea();
    cCrossSectionView* view = axial->getView();
    windowTest::setBounds(view, 0, 0, 400, 300);
    const float off[2] = {5, 7};
    view->getImageLocation()->setValues(off, 2);
    zebUtilities::cBoundedRangeModel<float>* scale = view->getScaleModel();
    const float before = scale->getValue()->get();
    // Without a dataset fitting changes nothing; centring does its work.
    perform("Fit Whole Body Cross Section");
    EXPECT_FLOAT_EQ(view->getImageLocation()->x, 5);
    EXPECT_FLOAT_EQ(scale->getValue()->get(), before);
    perform("Center Whole Body Cross Section");
    EXPECT_FLOAT_EQ(view->getImageLocation()->x, 0);
    EXPECT_FLOAT_EQ(view->getImageLocation()->y, 0);

    // With a dataset and a 200 x 300 image in a 400 x 300 view: the smaller of 2 and 1.
    tPointer<cPelorinDataset> dataset(crossSectionTest::demoDataset());
    axial->setCurrentDataset(dataset);
    view->setImage(tPointer<zebImaging::cImage<unsigned char>>(crossSectionTest::colorImage(
        200, 300, zebImaging::cColorSpace::RGBA_COLOR_SPACE.get(), [](int, int) { return std::vector<int>{9, 9, 9, 255}; })));
    view->getImageLocation()->setValues(off, 2);
    scale->getMaximum()->set(10);
    scale->getValue()->set(3);
    perform("Fit Whole Body Cross Section");
    EXPECT_FLOAT_EQ(scale->getValue()->get(), 1.0f);
    EXPECT_FLOAT_EQ(view->getImageLocation()->x, 0);
    EXPECT_FLOAT_EQ(view->getImageLocation()->y, 0);
}
