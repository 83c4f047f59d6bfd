// The highlight image: its pixels per state and per view kind, the current structure's tint,
// identifiers read as negative, one repaint per batch of selection changes, and current-object
// changes forwarded by the dataset's producer.

#include <gtest/gtest.h>

#include "Imaging/Images/cImageFactory.h"
#include "Pelorin/Identification/cIdentifiableObjectHighlightController.h"
#include "Pelorin/support/IdentificationTestSupport.h"

using namespace Pelorin;
using identificationTest::tPointer;

namespace highlightControllerTest {

using tColorSpace = zebImaging::cColorSpace;

// One stored row of labels: 0, 1, 2, 3, 0x7FFF, 0x8001 (read as -32767), 0xFFFF (-1), 4.
const short kLabels[] = {0, 1, 2, 3, 0x7FFF, static_cast<short>(0x8001), static_cast<short>(0xFFFF), 4};
constexpr int kWidth = 8;

class HighlightControllerTest : public crossSectionTest::CrossSectionFixture
{
protected:
    void SetUp() override
    {
        CrossSectionFixture::SetUp();
        for (int id : {1, 2, 3, 4, 0x7FFF})
            states()->registerObject(id, true);
        states()->setAllAdded(true);
        // 1 red with alpha 40, 2 green, 0x7FFF blue; 3 and 4 have no colour.
        dataset->setColorTable(identificationTest::colorTable(
            tColorSpace::RGBA_COLOR_SPACE.get(), {{1, {200, 0, 0, 40}}, {2, {0, 200, 0, 255}}, {0x7FFF, {0, 0, 200, 255}}}));
        labels = crossSectionTest::labelImage(kWidth, 2, [](int x, int) { return kLabels[x]; });
        controller->setPelorinDataset(dataset);
        controller->setHighlightImageFactory(new zebImaging::cDefaultImageFactory<unsigned char>());
        controller->setIdentifiableObjectImage(labels, true);
    }
    zebSomadex::cIdentifiableObjectStateModel<int>* states() const { return dataset->getIdentifiableObjectStateModel(); }
    void highlight(std::initializer_list<int> ids)
    {
        for (int id : ids)
            states()->setObjectSelected(id, true, false);
    }
    // The pixels of the first row as "r,g,b,a" joined by spaces.
    std::string row() const
    {
        std::string out;
        for (int x = 0; x < kWidth; ++x) {
            const std::vector<int> p = crossSectionTest::pixelOf(controller->getHighlightImage(), x, 0);
            out += (x > 0 ? " " : "") + std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]) +
                   "," + std::to_string(p[3]);
        }
        return out;
    }

    tPointer<cPelorinDataset> dataset{new cPelorinDataset()};
    tPointer<zebImaging::cImage<short>> labels;
    tPointer<cIdentifiableObjectHighlightController> controller{new cIdentifiableObjectHighlightController()};
};

TEST_F(HighlightControllerTest, HighlightedStructuresTakeTheirColourOnEveryViewKind)
{
    const std::string t = "0,0,0,0";
    EXPECT_EQ(row(), t + " " + t + " " + t + " " + t + " " + t + " " + t + " " + t + " " + t);
    highlight({1, 2, 3, 0x7FFF, 4});
    // 2D view: the table's alpha stays; without a colour light grey, opaque.
    EXPECT_EQ(row(), t + " 200,0,0,40 0,200,0,255 190,190,190,255 0,0,200,255 " + t + " " + t + " 190,190,190,255");
    controller->setTwoDimensionalView(new zebCore::cBoolean(false));
    controller->updateHighlightImage();
    EXPECT_EQ(row(), t + " 200,0,0,100 0,200,0,100 190,190,190,255 0,0,200,100 " + t + " " + t + " 190,190,190,255");
    // A table in another colour space is converted; a colour without alpha is opaque.
    dataset->setColorTable(identificationTest::colorTable(tColorSpace::BGR_COLOR_SPACE.get(), {{2, {10, 20, 30, 0}}}));
    controller->setTwoDimensionalView(new zebCore::cBoolean(true));
    controller->updateHighlightImage();
    EXPECT_EQ(row(), t + " 190,190,190,255 30,20,10,255 190,190,190,255 190,190,190,255 " + t + " " + t +
                         " 190,190,190,255");
}

TEST_F(HighlightControllerTest, TheCurrentStructureIsTintedOnlyWhileEnabled)
{
    struct sCase
    {
        bool twoDimensional;
        int current;
        const char* pixel; // of the current structure's column
        int column;
    };
    const sCase cases[] = {
        {true, 2, "0,200,0,155", 2},
        // Alpha 40 less 100 stops at 0 instead of wrapping to 196.
        {true, 1, "200,0,0,0", 1},
        {false, 2, "0,200,0,150", 2},
        {false, 1, "200,0,0,150", 1},
        // No colour: opaque white, no alpha change.
        {true, 3, "255,255,255,255", 3},
        {false, 4, "255,255,255,255", 7},
    };
    for (const sCase& c : cases) {
        controller->setTwoDimensionalView(new zebCore::cBoolean(c.twoDimensional));
        dataset->getCurrentIdentifiableObjectEventProducer()->set(c.current);
        controller->updateHighlightImage();
        const std::vector<int> p = crossSectionTest::pixelOf(controller->getHighlightImage(), c.column, 0);
        EXPECT_EQ(std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]) + "," + std::to_string(p[3]),
                  c.pixel)
            << "current " << c.current << (c.twoDimensional ? " 2D" : " GL");
    }
    // Disabled (as the areas set it), the current structure is painted only as a highlight.
    controller->setEnabled(new zebCore::cBoolean(false));
    dataset->getCurrentIdentifiableObjectEventProducer()->set(2);
    controller->updateHighlightImage();
    EXPECT_EQ(crossSectionTest::pixelOf(controller->getHighlightImage(), 2, 0), (std::vector<int>{0, 0, 0, 0}));
    highlight({2});
    EXPECT_EQ(crossSectionTest::pixelOf(controller->getHighlightImage(), 2, 0), (std::vector<int>{0, 200, 0, 100}));
}

TEST_F(HighlightControllerTest, NegativeSamplesAreNeverHighlighted)
{
    highlight({1, 2, 3, 4, 0x7FFF});
    // A current value with the low 16 bits of 0xFFFF reads as -1 but is no object of the model.
    dataset->getCurrentIdentifiableObjectEventProducer()->set(0xFFFF);
    controller->updateHighlightImage();
    for (int column : {5, 6})
        EXPECT_EQ(crossSectionTest::pixelOf(controller->getHighlightImage(), column, 0), (std::vector<int>{0, 0, 0, 0}));
    // The current identifier is taken as 16 bits: 0x10002 paints structure 2.
    dataset->getCurrentIdentifiableObjectEventProducer()->set(0x10002);
    controller->updateHighlightImage();
    EXPECT_EQ(crossSectionTest::pixelOf(controller->getHighlightImage(), 2, 0)[3], 155);
}

TEST_F(HighlightControllerTest, OneRepaintPerBatchAndNoneForAddingOrRemoving)
{
    const int before = controller->getUpdateCount();
    states()->beginStateChange();
    for (int id : {1, 2, 3, 4, 0x7FFF}) {
        states()->setObjectSelected(id, true, false);
        states()->setObjectSelected(id, false, false);
    }
    EXPECT_EQ(controller->getUpdateCount(), before);
    states()->endStateChange();
    EXPECT_EQ(controller->getUpdateCount(), before + 1);
    // Adding and removing without highlights repaints nothing.
    states()->setObjectAdded(3, false);
    states()->setObjectAdded(3, true);
    EXPECT_EQ(controller->getUpdateCount(), before + 1);
    // Removing a highlighted structure tells its deselection first: the highlight goes.
    highlight({2});
    EXPECT_EQ(crossSectionTest::pixelOf(controller->getHighlightImage(), 2, 0)[3], 255);
    states()->setObjectAdded(2, false);
    EXPECT_EQ(crossSectionTest::pixelOf(controller->getHighlightImage(), 2, 0)[3], 0);
    // A bracket without selection changes repaints nothing at its end.
    const int now = controller->getUpdateCount();
    states()->beginStateChange();
    states()->setObjectAdded(2, true);
    states()->endStateChange();
    EXPECT_EQ(controller->getUpdateCount(), now);
}

TEST_F(HighlightControllerTest, CurrentObjectChangesRepaintUnlessTheLabelsAreBeingWritten)
{
    dataset->getCurrentIdentifiableObjectEventProducer()->addCrossSectionView(controller, nullptr,
                                                                            new zebCore::cBoolean(true));
    int count = controller->getUpdateCount();
    dataset->getCurrentIdentifiableObjectEventProducer()->set(2);
    EXPECT_EQ(controller->getUpdateCount(), ++count);
    EXPECT_EQ(crossSectionTest::pixelOf(controller->getHighlightImage(), 2, 0)[3], 155);
    // While the slice is written, pointing repaints nothing; the end of the write repaints once.
    zebCore::cBoolean* busy = labels->getDataBuffer()->getUpdateFlag();
    busy->set(true);
    dataset->getCurrentIdentifiableObjectEventProducer()->set(1);
    dataset->getCurrentIdentifiableObjectEventProducer()->set(3);
    EXPECT_EQ(controller->getUpdateCount(), count);
    busy->set(false);
    EXPECT_EQ(controller->getUpdateCount(), ++count);
    EXPECT_EQ(crossSectionTest::pixelOf(controller->getHighlightImage(), 3, 0), (std::vector<int>{255, 255, 255, 255}));
    // Disabled, pointing repaints nothing.
    controller->setEnabled(new zebCore::cBoolean(false));
    dataset->getCurrentIdentifiableObjectEventProducer()->set(2);
    EXPECT_EQ(controller->getUpdateCount(), count);
}

TEST_F(HighlightControllerTest, MissingInputsAndLinkedControllers)
{
    tPointer<cIdentifiableObjectHighlightController> bare(new cIdentifiableObjectHighlightController());
    bare->setHighlightImageFactory(new zebImaging::cDefaultImageFactory<unsigned char>());
    EXPECT_EQ(bare->getHighlightImage(), nullptr) << "no identifier image: nothing is made";
    bare->setIdentifiableObjectImage(labels, true);
    ASSERT_NE(bare->getHighlightImage(), nullptr);
    EXPECT_EQ(bare->getUpdateCount(), 0) << "no dataset: no repaint";
    EXPECT_FALSE(bare->setEnabled(nullptr));
    EXPECT_FALSE(bare->setTwoDimensionalView(nullptr));

    // A linked controller is repainted after this one, also when the two link each other.
    bare->setPelorinDataset(dataset);
    controller->setLinkedController(bare);
    bare->setLinkedController(controller);
    const int mine = controller->getUpdateCount();
    const int linked = bare->getUpdateCount();
    controller->updateHighlightImage();
    EXPECT_EQ(controller->getUpdateCount(), mine + 1);
    EXPECT_EQ(bare->getUpdateCount(), linked + 1);
    bare->setLinkedController(nullptr);

    // A new dataset moves the controller's state-model listener.
    tPointer<cPelorinDataset> other(new cPelorinDataset());
    controller->setPelorinDataset(other);
    const int count = controller->getUpdateCount();
    highlight({2});
    EXPECT_EQ(controller->getUpdateCount(), count);
    EXPECT_EQ(controller->getHighlightImage()->getScale() != nullptr, labels->getScale() != nullptr);
}

} // namespace highlightControllerTest
