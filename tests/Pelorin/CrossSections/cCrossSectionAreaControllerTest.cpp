// The cross-section area controller: the links with the other two slices (slice values and
// image coordinates), the shared slice location and zoom, the section plane listed once, touch
// scrolling that leaves the user's option alone, the labels and where they stand at every view
// size (the slice label and the extended text never over each other), the structure's name
// shown whichever tool is chosen; the area built around it; and the slice synchronisation
// writing the axial slice.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/CrossSections/CrossSectionTexts.h"
#include "Pelorin/CrossSections/cCrossSectionArea.h"
#include "Pelorin/CrossSections/cCrossSectionView2D.h"
#include "Pelorin/CrossSections/cIdentifyTool.h"
#include "Pelorin/CrossSections/cLabeledSliderPopup.h"
#include "Pelorin/CrossSections/cMoveTool.h"
#include "Pelorin/CrossSections/cSliceSynchronizationController.h"
#include "Pelorin/Identification/cAnatomicalInfoManager.h"
#include "Pelorin/support/CrossSectionTestSupport.h"
#include "Pelorin/support/DissectionTestSupport.h"
#include "Pelorin/support/PointingTestSupport.h"
#include "Platform/Kit/KitGraphics.h"
#include "Platform/Kit/KitImage.h"
#include "Somadex/Terms/cAnatomicalTermInfoDatabase.h"
#include "Somadex/Terms/cAnatomicalTermInfoSet.h"
#include "UI/Graphics2D/cMacQuartzGraphics2D.h"
#include "UI/Windows/cFrame.h"

using namespace Pelorin;
using crossSectionTest::tPointer;
using tType = zebImaging::cVolumeBrowserType;

namespace areaControllerTest {

zebUtilities::cBoundedRangeModel<int>* range(int minimum, int maximum, int value)
{
    auto* made = new zebUtilities::cBoundedRangeModel<int>(true);
    made->getMaximum()->set(maximum);
    made->getMinimum()->set(minimum);
    made->getValue()->set(value);
    return made;
}

class AreaControllerTest : public crossSectionTest::CrossSectionFixture
{
protected:
    // A controller of a W x H view showing a 100 x 80 image.
    cCrossSectionAreaController* makeController(const tType* type, int W = 400, int H = 300)
    {
        view = new cCrossSectionView2D(type == tType::AXIAL.get());
        view->getBounds()->setBounds(0, 0, W, H);
        auto* controller = new cCrossSectionAreaController(view, type);
        tPointer<zebImaging::cImage<unsigned char>> image(crossSectionTest::colorImage(
            100, 80, zebImaging::cColorSpace::RGB_COLOR_SPACE.get(), [](int, int) { return std::vector<int>{0, 0, 0}; }));
        view->setImage(image);
        return controller;
    }
    zebMath::cPoint3<int>* location() const
    {
        return settings.options->getPoint3Option(cOptionType::CROSS_SECTION_LOCATION);
    }

    tPointer<cCrossSectionView2D> view;
};

TEST_F(AreaControllerTest, SliceValuesAndImageCoordinatesConvertBothWays)
{
    tPointer<cCrossSectionAreaController> controller(makeController(tType::CORONAL));
    EXPECT_EQ(controller->imageXToSliceValue(0), -1); // no link
    tPointer<zebUtilities::cBoundedRangeModel<int>> x(range(10, 29, 15)), y(range(0, 40, 0));
    controller->setXSliceRange(x, false, nullptr);
    controller->setYSliceRange(y, false, nullptr);
    // x divides the width into one part per slice; the right edge is max + 1 before the bounds.
    EXPECT_EQ(controller->imageXToSliceValue(50), 29);
    EXPECT_EQ(controller->imageXToSliceValue(-50), 10);
    EXPECT_EQ(controller->imageXToSliceValue(0), 20);
    // y puts min and max at the edges and rounds.
    EXPECT_EQ(controller->imageYToSliceValue(0), 20);
    EXPECT_EQ(controller->imageYToSliceValue(40), 40);
    controller->setXSliceRange(x, true, nullptr);
    EXPECT_EQ(controller->imageXToSliceValue(50), 10);
    EXPECT_EQ(controller->imageXToSliceValue(-50), 29);
    // The image location is the intersection of the two other slices.
    controller->setXSliceRange(x, false, nullptr);
    x->getValue()->set(29);
    EXPECT_FLOAT_EQ(view->getImageLocation()->x, 50);
    y->getValue()->set(20);
    EXPECT_FLOAT_EQ(view->getImageLocation()->y, 0);
    // Moving the image moves the other slices.
    const float moved[2] = {-50, 40};
    view->getImageLocation()->setValues(moved, 2);
    EXPECT_EQ(x->getValue()->get(), 10);
    EXPECT_EQ(y->getValue()->get(), 40);
    // A location outside the image is brought back to its edge.
    const float outside[2] = {-500, 0};
    view->getImageLocation()->setValues(outside, 2);
    EXPECT_FLOAT_EQ(view->getImageLocation()->x, -50);
}

TEST_F(AreaControllerTest, TheLineOfADraggedSliceIsDrawnOpaque)
{
    tPointer<cCrossSectionAreaController> controller(makeController(tType::AXIAL));
    tPointer<zebUtilities::cBoundedRangeModel<int>> x(range(0, 9, 0));
    tPointer<zebMath::cColor4<float>> red(new zebMath::cColor4<float>(1, 0, 0, 1));
    controller->setXSliceRange(x, false, red);
    EXPECT_EQ(view->getXLineColor(), red.get());
    EXPECT_FLOAT_EQ(red->w, 0.2f);
    x->getValueIsAdjusting()->set(true);
    EXPECT_FLOAT_EQ(red->w, 1.0f);
    x->getValueIsAdjusting()->set(false);
    EXPECT_FLOAT_EQ(red->w, 0.2f);
    controller->setXSliceRange(nullptr, false, nullptr);
    EXPECT_EQ(view->getXLineColor(), nullptr);
    // A drag of the move tool in this view marks the linked slices as adjusting.
    tPointer<cToolManager> tools(new cToolManager());
    application->setToolManager(tools);
    controller->setXSliceRange(x, false, red);
    tools->getMoveTool()->addComponent(view, nullptr);
    tools->getMoveTool()->setComponent(view);
    tools->getMoveTool()->getDragging()->set(true);
    EXPECT_TRUE(x->getValueIsAdjusting()->get());
    tools->getMoveTool()->getDragging()->set(false);
    EXPECT_FALSE(x->getValueIsAdjusting()->get());
    application->setToolManager(nullptr);
}

TEST_F(AreaControllerTest, TheSliceIsPublishedAndFollowsTheSharedLocationOnceTheDragEnds)
{
    tPointer<cCrossSectionAreaController> controller(makeController(tType::CORONAL));
    zebUtilities::cBoundedRangeModel<int>* slices = controller->getSliceRange();
    slices->getMaximum()->set(50);
    slices->getValue()->set(12);
    EXPECT_EQ(location()->y, 12); // the coronal axis is 1
    zebCore::cBoolean* adjusting = settings.options->getBooleanOption(cOptionType::CROSS_SECTION_LOCATION_IS_ADJUSTING);
    slices->getValueIsAdjusting()->set(true);
    EXPECT_TRUE(adjusting->get());
    slices->getValueIsAdjusting()->set(false);
    EXPECT_FALSE(adjusting->get());
    // Applied: while the option says adjusting the slice stays; once it ends it moves.
    adjusting->set(true);
    location()->setValue(1, 30);
    EXPECT_EQ(slices->getValue()->get(), 12);
    adjusting->set(false);
    EXPECT_EQ(slices->getValue()->get(), 30);
    location()->setValue(1, 99);
    EXPECT_EQ(slices->getValue()->get(), 50); // the range's own bounds
}

TEST_F(AreaControllerTest, TheZoomIsTheSharedOptionBothWays)
{
    tPointer<cCrossSectionAreaController> controller(makeController(tType::SAGITTAL));
    zebCore::cNumber<float>* shared = settings.options->getNumberOption(cOptionType::CROSS_SECTION_SCALE);
    shared->set(1.5f);
    EXPECT_FLOAT_EQ(controller->getScaleModel()->getValue()->get(), 1.5f);
    controller->getScaleModel()->getValue()->set(2.5f);
    EXPECT_FLOAT_EQ(shared->get(), 2.5f);
    settings.options->getNumberOption(cOptionType::CROSS_SECTION_MIN_SCALE)->set(0.7f);
    EXPECT_FLOAT_EQ(controller->getScaleModel()->getMinimum()->get(), 0.7f);
    EXPECT_EQ(view->getImageScale(), controller->getScaleModel()->getValue());
}

TEST_F(AreaControllerTest, TheSectionPlaneIsListedOnceAndLeavesWithTheView)
{
    tPointer<cPlaneManager> planes(new cPlaneManager());
    application->setPlaneManager(planes);
    tPointer<cCrossSectionAreaController> controller(makeController(tType::AXIAL));
    ASSERT_EQ(planes->getPlanes()->size(), 1);
    cPlane* plane = planes->getPlanes()->get(0);
    EXPECT_EQ(view->getPlane(), plane);
    EXPECT_EQ(plane->getBoundedPlane(), controller->getVolumeDatasetBrowser()->getPlane());
    EXPECT_FALSE(plane->isVisible()); // DEFAULT_PLANES_HIDDEN
    // Creating it again while listed adds nothing: one plane, its clip flag counted once.
    controller->createPlane();
    controller->createPlane();
    EXPECT_EQ(planes->getPlanes()->size(), 1);
    controller->removePlane();
    EXPECT_EQ(planes->getPlanes()->size(), 0);
    controller->createPlane();
    ASSERT_EQ(planes->getPlanes()->size(), 1);
    EXPECT_EQ(planes->getPlanes()->get(0), plane);
    application->setPlaneManager(nullptr);
}

// A view that takes gestures, as the touch table's would.
class cTouchView : public cCrossSectionView2D
{
public:
    cTouchView()
        : cCrossSectionView2D(false)
    {
    }
    bool isGestureInputAvailable() override { return true; }
};

TEST_F(AreaControllerTest, TouchScrollingLeavesTheUsersContinuousLoadingOption)
{
    settings.setFeature(cFeatureType::TABLE_GESTURES, true);
    tPointer<cTouchView> touch(new cTouchView());
    tPointer<cCrossSectionAreaController> controller(new cCrossSectionAreaController(touch, tType::CORONAL));
    zebCore::cBoolean* option = settings.options->getBooleanOption(cOptionType::CONTINUOUS_CROSS_SECTION_LOADING_ENABLED);
    ASSERT_FALSE(option->get());
    zebUtilities::cBoundedRangeModel<int>* slices = controller->getSliceRange();
    slices->getMaximum()->set(50);
    slices->getValue()->set(10);
    auto scroll = [&](bool initial, float dx, float dy) {
        tPointer<zebUI::cGestureEvent> event(zebUI::cGestureEvent::createScroll(
            touch, 1, initial, zebUI::cGestureScrollDirection::getDirection(dx, dy), dx, dy));
        return touch->fireGestureEvent(event);
    };
    scroll(true, 0, 2.7f);
    EXPECT_FALSE(option->get()) << "the user's option is not written";
    EXPECT_TRUE(controller->getContinuousLoading()->get());
    EXPECT_TRUE(controller->getVolumeDatasetBrowser()->getUpdateWhileAdjusting()->get());
    EXPECT_EQ(slices->getValue()->get(), 12);
    scroll(false, 0, -2.7f);
    EXPECT_EQ(slices->getValue()->get(), 10);
    scroll(false, 3, 3);
    EXPECT_EQ(slices->getValue()->get(), 10);
    tPointer<zebUI::cGestureEvent> end(zebUI::cGestureEvent::createEnd(touch, 1, 0, 0));
    touch->fireGestureEvent(end);
    EXPECT_FALSE(controller->getContinuousLoading()->get());
    EXPECT_FALSE(slices->getValueIsAdjusting()->get());
    // The user's own choice still counts.
    option->set(true);
    EXPECT_TRUE(controller->getVolumeDatasetBrowser()->getUpdateWhileAdjusting()->get());
}

TEST_F(AreaControllerTest, TheLabelsNameTheSliceAndTheStructure)
{
    tPointer<cCrossSectionAreaController> controller(makeController(tType::AXIAL));
    controller->getSliceRange()->getMaximum()->set(40);
    controller->getSliceRange()->getValue()->set(7);
    EXPECT_EQ(controller->getSliceLabelRegion()->getText()->toStdString(), localizedText(462).toStdString() + ": 7");
    EXPECT_FALSE(controller->getSliceLabelRegion()->getEnabled()->get());
    settings.options->getBooleanOption(cOptionType::CROSS_SECTION_NUMBER_ALWAYS_VISIBLE_ENABLED)->set(true);
    EXPECT_TRUE(controller->getSliceLabelRegion()->getEnabled()->get());
    // Regions laid out in the view when it is resized: the identification in the upper half
    // (from the integer half of 301 up), the label below.
    view->getBounds()->setBounds(0, 0, 400, 301);
    const zebMath::cRectangle<float>* upper = controller->getIdentificationRegion()->getRectangle();
    EXPECT_FLOAT_EQ(upper->getLocation()->y, 150);
    EXPECT_FLOAT_EQ(upper->getSize()->x, 392);
    EXPECT_EQ(view->getTextRegions()->size(), 2);
}

// What a region shows, drawn alone as the 2D view draws it (shown whatever its condition says):
// the rectangle of its pixels in view points, y up; empty when it shows nothing.
struct sShown
{
    int left = 0, bottom = 0, right = 0, top = 0;
    bool empty() const { return right <= left || top <= bottom; }
    int width() const { return right - left; }
    bool overlaps(const sShown& other) const
    {
        return !empty() && !other.empty() && left < other.right && other.left < right && bottom < other.top &&
               other.bottom < top;
    }
};

sShown shownOf(const zebUI::cTextRegion* region, zebMath::cBoundedRectangle<int>* bounds, int W, int H)
{
    tPointer<zebUI::cTextRegion> shown(new zebUI::cTextRegion(*region));
    shown->getEnabled()->set(true);
    zebPlatform::KitImage image(W, H);
    zebPlatform::KitGraphics context(image);
    tPointer<zebUI::cMacQuartzGraphics2D> graphics(new zebUI::cMacQuartzGraphics2D(bounds));
    graphics->setContext(&context);
    graphics->drawTextRegion(shown);
    sShown out{W, H, 0, 0};
    for (int row = 0; row < H; ++row)
        for (int x = 0; x < W; ++x)
            if (image.pixel(x, row).alpha != 0) {
                const int y = H - 1 - row;
                out = {std::min(out.left, x), std::min(out.bottom, y), std::max(out.right, x + 1), std::max(out.top, y + 1)};
            }
    return out.empty() ? sShown{} : out;
}

std::string text(const sShown& r)
{
    return r.empty() ? "nothing"
                     : "(" + std::to_string(r.left) + ", " + std::to_string(r.bottom) + ")-(" + std::to_string(r.right) +
                           ", " + std::to_string(r.top) + ")";
}

// A coronal area under the measurements of a structure: the extended text a long line, the slice
// label always shown.
class AreaTextLayoutTest : public AreaControllerTest
{
protected:
    void SetUp() override
    {
        AreaControllerTest::SetUp();
        tPointer<zebSomadex::cAnatomicalTermInfoSet> set(new zebSomadex::cAnatomicalTermInfoSet());
        set->setName(new zebCore::cString("Measurements"));
        set->setAnatomicalTermInfoDatabase(new zebSomadex::cAnatomicalTermInfoDatabase());
        set->setExtendedAnatomicalTermInfoDatabase(new zebSomadex::cAnatomicalTermInfoDatabase());
        infoSets = new cAnatomicalInfoManager();
        infoSets->setRequiredAnatomicalTermInfoSet(set);
        store()->addSource(cObservedObjectType::CURRENT_ANATOMICAL_INFO_SET, infoSets,
                           cAnatomicalInfoManager::CURRENT_ANATOMICAL_TERM_INFO_SET);
        controller = makeController(tType::CORONAL);
        controller->getSliceRange()->getMaximum()->set(270);
        controller->getSliceRange()->getValue()->set(80);
        alwaysShown()->set(true);
        ASSERT_NE(controller->getExtendedInformationRegion(), nullptr);
        controller->setExtendedInformationText(new zebCore::cString(
            "Extent 292.0 × 164.0 × 270.0 mm (right to left, back to front, top to bottom)."));
    }
    void TearDown() override
    {
        controller = nullptr;
        infoSets = nullptr;
        AreaControllerTest::TearDown();
    }
    zebCore::cBoolean* alwaysShown() const
    {
        return settings.options->getBooleanOption(cOptionType::CROSS_SECTION_NUMBER_ALWAYS_VISIBLE_ENABLED);
    }
    sShown label(int W, int H) const { return shownOf(controller->getSliceLabelRegion(), view->getBounds(), W, H); }
    sShown extended(int W, int H) const
    {
        return shownOf(controller->getExtendedInformationRegion(), view->getBounds(), W, H);
    }

    tPointer<cAnatomicalInfoManager> infoSets;
    tPointer<cCrossSectionAreaController> controller;
};

TEST_F(AreaTextLayoutTest, TheSliceLabelAndTheExtendedTextNeverCoverEachOtherAtAnyViewSize)
{
    // The label's whole text, and the extended text on one line, as a view of room enough shows them.
    view->getBounds()->setBounds(0, 0, 4000, 600);
    const int labelWidth = label(4000, 600).width();
    const int lineWidth = extended(4000, 600).width();
    ASSERT_GT(labelWidth, 40);
    ASSERT_GT(lineWidth, 5 * labelWidth);
    struct Case
    {
        const char* name;
        int W, H;
        // Whether the view has room for both texts whole, the label's on one line.
        bool room;
    };
    const Case cases[] = {
        {"wide: the text on one line beside the label", 1000, 600, true},
        {"the text two lines wide", 520, 400, true},
        {"the text wider than the view by far", 300, 400, true},
        {"narrow", 160, 400, true},
        {"narrower than the label", 60, 300, false},
        {"too low for the label", 400, 24, false},
        {"tiny", 20, 12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->getBounds()->setBounds(0, 0, c.W, c.H);
        const sShown under = label(c.W, c.H);
        const sShown over = extended(c.W, c.H);
        // The label comes and goes with the slice's moves: the text stays where it is.
        alwaysShown()->set(false);
        EXPECT_EQ(text(extended(c.W, c.H)), text(over)) << "with the label hidden";
        alwaysShown()->set(true);
        EXPECT_FALSE(under.overlaps(over)) << "the label at " << text(under) << ", the extended text at " << text(over);
        // Both within the view's sides, the label at the bottom left.
        EXPECT_GE(over.left, 0);
        EXPECT_LE(over.right, c.W);
        EXPECT_LE(under.right, c.W);
        if (!under.empty()) {
            EXPECT_EQ(under.left, 4);
        }
        if (!c.room)
            continue;
        // Nothing cut: the label's whole text; the extended text's lines below the top of the
        // view's lower half, where the structure's name hangs from the top.
        EXPECT_EQ(under.bottom, 4);
        EXPECT_EQ(under.width(), labelWidth);
        EXPECT_FALSE(over.empty());
        EXPECT_LE(over.top, c.H / 2) << "the extended text at " << text(over);
        // Beside the label it stays in the middle of the view, on the bottom line.
        if (over.bottom == 4)
            EXPECT_NEAR((over.left + over.right) / 2.0, c.W / 2.0, 1.5);
        else
            EXPECT_GE(over.bottom, under.top);
    }
}

// The structure's name with its information hangs from the top, its description stands at the
// bottom: in the coronal view of each window size the main window takes (the Full template's,
// measured on screen), and in views beyond them, neither covers the other nor the slice label,
// the name is whole, and so is the description where the view is high enough for both.
TEST_F(AreaTextLayoutTest, TheNameAndTheDescriptionNeverCoverEachOtherInTheViewsOfTheWindowSizes)
{
    tPointer<zebCore::cString> name(new zebCore::cString("Soft tissue\nSoft tissue: everything inside the skin that no organ fills."));
    zebUI::cTextRegion* nameRegion = controller->getIdentificationRegion();
    nameRegion->setText(name);
    nameRegion->getMultiline()->set(true);
    const std::string description =
        "Soft tissue (structure 102) is everything inside the skin that no organ fills in the synthetic demo body. "
        "The body is made of simple shapes for testing the program; it is not anatomy to learn from.";
    controller->setExtendedInformationText(new zebCore::cString(description));
    const auto nameShown = [&](int W, int H) { return shownOf(nameRegion, view->getBounds(), W, H); };
    const auto height = [](const sShown& r) { return r.top - r.bottom; };
    struct Case
    {
        const char* name;
        int W, H;
    };
    const Case cases[] = {
        {"an 846 x 560 window", 274, 136},  {"an 872 x 623 window", 282, 161},   {"an 846 x 720 window", 274, 200},
        {"a 1024 x 768 window", 333, 219},  {"a 1280 x 1024 window", 418, 321}, {"a 1600 x 1000 window", 525, 312},
        {"a view of another template", 800, 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + std::to_string(c.W) + " x " + std::to_string(c.H));
        // Each text whole: as a view of the same width, high enough for anything, shows it.
        view->getBounds()->setBounds(0, 0, c.W, 2000);
        const int nameWhole = height(nameShown(c.W, 2000));
        const int descriptionWhole = height(extended(c.W, 2000));
        ASSERT_GT(nameWhole, 0);
        ASSERT_GT(descriptionWhole, 0);
        view->getBounds()->setBounds(0, 0, c.W, c.H);
        const sShown top = nameShown(c.W, c.H);
        const sShown bottom = extended(c.W, c.H);
        const sShown under = label(c.W, c.H);
        EXPECT_FALSE(top.overlaps(bottom)) << "the name at " << text(top) << ", the description at " << text(bottom);
        EXPECT_FALSE(top.overlaps(under)) << "the name at " << text(top) << ", the label at " << text(under);
        EXPECT_FALSE(bottom.overlaps(under)) << "the description at " << text(bottom) << ", the label at " << text(under);
        for (const sShown& r : {top, bottom}) {
            EXPECT_GE(r.left, 0);
            EXPECT_LE(r.right, c.W);
            EXPECT_GE(r.bottom, 0);
            EXPECT_LE(r.top, c.H);
        }
        EXPECT_EQ(height(top), nameWhole) << "the name at " << text(top);
        EXPECT_EQ(top.top, c.H - 4);
        // Room for both, the label's and the gaps between them.
        if (nameWhole + descriptionWhole + height(under) + 4 * 4 <= c.H)
            EXPECT_EQ(height(bottom), descriptionWhole) << "the description at " << text(bottom);
        else
            EXPECT_GT(height(bottom), 0) << "the description at " << text(bottom);
        // What is shown is the description whole, or its first words up to where a line ends
        // and a mark that it goes on: never a line cut through.
        const std::string shown = controller->getExtendedInformationRegion()->getText()->toStdString();
        if (shown == description) {
            EXPECT_EQ(height(bottom), descriptionWhole) << "the description is cut with no mark, at " << text(bottom);
        } else {
            const std::string mark = "\u2026";
            ASSERT_GT(shown.size(), mark.size()) << shown;
            EXPECT_EQ(shown.substr(shown.size() - mark.size()), mark) << shown;
            const std::string words = shown.substr(0, shown.size() - mark.size());
            EXPECT_EQ(description.substr(0, words.size()), words) << shown;
            EXPECT_EQ(description[words.size()], ' ') << shown;
            // Its lines all drawn: as many as a room without end shows.
            tPointer<zebUI::cTextRegion> alone(new zebUI::cTextRegion(*controller->getExtendedInformationRegion()));
            const zebMath::cRectangle<float>* place = alone->getRectangle();
            alone->getRectangle()->setBounds(place->getLocation()->x, place->getLocation()->y, place->getSize()->x, 1900);
            view->getBounds()->setBounds(0, 0, c.W, 2000);
            EXPECT_EQ(height(shownOf(alone, view->getBounds(), c.W, 2000)), height(bottom))
                << "a line of \"" << shown << "\" is cut through";
            view->getBounds()->setBounds(0, 0, c.W, c.H);
        }
    }
    // The pointer on a structure of a shorter name: the description gets the room it leaves, the
    // view as it was.
    view->getBounds()->setBounds(0, 0, 282, 161);
    const float before = controller->getExtendedInformationRegion()->getRectangle()->getSize()->y;
    name->set(zebCore::cString("Skin\nSkin: the body's cover."));
    EXPECT_GT(controller->getExtendedInformationRegion()->getRectangle()->getSize()->y, before);
    EXPECT_FALSE(nameShown(282, 161).overlaps(extended(282, 161)));
}

TEST_F(AreaTextLayoutTest, TheExtendedTextStaysPutWhileTheSliceMovesAndTheLabelComesAndGoes)
{
    view->getBounds()->setBounds(0, 0, 520, 400);
    const zebMath::cRectangle<float>* place = controller->getExtendedInformationRegion()->getRectangle();
    auto where = [&] {
        return std::vector<float>{place->getLocation()->x, place->getLocation()->y, place->getSize()->x,
                                  place->getSize()->y};
    };
    const std::vector<float> first = where();
    // The label is shown for a moment while the slice moves, and always when asked to be.
    alwaysShown()->set(false);
    EXPECT_FALSE(controller->getSliceLabelRegion()->getEnabled()->get());
    EXPECT_EQ(where(), first);
    controller->getSliceRange()->getValueIsAdjusting()->set(true);
    controller->getSliceRange()->getValue()->set(8);
    EXPECT_TRUE(controller->getSliceLabelRegion()->getEnabled()->get());
    controller->getSliceRange()->getValue()->set(268);
    controller->getSliceRange()->getValueIsAdjusting()->set(false);
    EXPECT_EQ(where(), first);
    // A range of more digits widens the label's room.
    controller->getSliceRange()->getMaximum()->set(27000);
    EXPECT_GT(place->getLocation()->x, first[0]);
}

TEST_F(AreaControllerTest, TheAxialSliceFollowsThePointedDepth)
{
    tPointer<zebUI::cFrame> window(new zebUI::cFrame(zebCore::cString("Main")));
    tPointer<cUIManager> manager(new cUIManager(window));
    application->setUIManager(manager);
    zebUtilities::cBoundedRangeModel<int>* axial = manager->getAxialCrossSectionArea()->getController()->getSliceRange();
    axial->getMaximum()->set(100);
    tPointer<cSliceSynchronizationController> sync(new cSliceSynchronizationController());
    EXPECT_EQ(sync->getTargetRange(), axial);
    // A rendered image of 4 x 4 whose camera maps image points to the volume unchanged.
    tPointer<zebImaging::cRenderParameters> camera(new zebImaging::cRenderParameters());
    camera->setDimension(new zebMath::cDimension2<int>(4, 4));
    sync->setRenderParameters(camera);
    sync->setImageLocation(new zebMath::cPoint2<float>(0, 0));
    sync->setImageScale(new zebCore::cNumber<float>(1));
    tPointer<zebImaging::cImage<unsigned char>> depth(crossSectionTest::colorImage(
        4, 4, zebImaging::cColorSpace::RGBA_COLOR_SPACE.get(), [](int, int) { return std::vector<int>{0, 0, 0, 0}; }));
    sync->setDepthImage(depth, false);
    // Without a camera that can be inverted nothing moves.
    sync->synchronizeAtPixel(1, 1);
    EXPECT_EQ(axial->getValue()->get(), 0);
    application->setUIManager(nullptr);
    manager = nullptr;
}

TEST_F(AreaControllerTest, TheAreaBuildsItsPanelAndFollowsTheDataset)
{
    tPointer<cCrossSectionArea> area(new cCrossSectionArea(tType::SAGITTAL));
    EXPECT_EQ(area->getSceneGraphName(0).toStdString(), "Cross Section Area - Sagittal");
    EXPECT_EQ(area->getSceneGraph(0), nullptr);
    EXPECT_TRUE(area->getView()->getImageInvertY()->get());
    ASSERT_NE(area->getToolPanel(), nullptr);
    EXPECT_FALSE(area->getPlaneButtonVisible()->get());
    EXPECT_EQ(area->getArrowKeysEnabled(), area->getArrowKeysButton()->getToggleState());
    cScalePopup* scale = area->getScalePopup();
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(scale->getRangeModel(), area->getScaleModel());
    tPointer<cPelorinDataset> dataset(crossSectionTest::demoDataset());
    zebImaging::cVolume* color = dataset->getDataset()->getVolumeDataset()->getColorVolume();
    const zebMath::cVector3<float>* voxel = color->getScale();
    showDataset(dataset);
    EXPECT_EQ(area->getCurrentDataset(), dataset.get());
    EXPECT_FLOAT_EQ(scale->getScaleDivisor()->get(), std::min({voxel->x, voxel->y, voxel->z}));
    area->getController()->getVolumeDatasetBrowser()->getEnabled()->set(true);
    EXPECT_TRUE(waitFor([&] { return area->getView()->getImage() != nullptr && area->getImageDimensions() != nullptr; }));
    hideDatasets();
    area->getController()->getVolumeDatasetBrowser()->stop();
}

// Pointing at the body names the structure under the pointer whichever tool is chosen (none at
// start, or a tool as its key or button chooses it): the identify tool hears every motion of
// the view and the name and the description stand over it. A drag of the move tool pans the
// slice and keeps the name of the structure it began on.
TEST_F(AreaControllerTest, PointingNamesTheStructureWhicheverToolIsChosen)
{
    using tMouse = zebUI::cMouseEventType;
    tPointer<cToolManager> tools(new cToolManager());
    application->setToolManager(tools);
    tPointer<cCrossSectionArea> area(new cCrossSectionArea(tType::AXIAL));
    tPointer<cPelorinDataset> dataset(dissectionTest::demoBody());
    ASSERT_TRUE(dataset);
    showDataset(dataset);
    cCrossSectionAreaController* controller = area->getController();
    auto* browser = controller->getVolumeDatasetBrowser();
    // A slice through the trunk, whose label image holds structures.
    controller->getSliceRange()->getValue()->set(controller->getSliceRange()->getMaximum()->get() / 2);
    browser->getEnabled()->set(true);
    const auto labelled = [&] {
        const zebImaging::cImage<short>* ids = browser->getIdentifiableObjectImage();
        if (ids == nullptr || !ids->getDataBuffer() || ids->getDataBuffer()->getUpdateFlag()->get())
            return 0;
        int count = 0;
        for (int i = 0; i < ids->getDataBuffer()->getCount(); ++i)
            count += ids->getDataBuffer()->getData()[i] > 0 ? 1 : 0;
        return count;
    };
    ASSERT_TRUE(waitFor([&] { return labelled() > 1000; })) << "a slice with structures (" << labelled() << " pixels)";
    cCrossSectionView* view = area->getView();
    view->getBounds()->setBounds(0, 0, 400, 300);
    controller->setExtendedInformationText(new zebCore::cString("a description"));
    zebUI::cTextRegion* name = controller->getIdentificationRegion();
    zebUI::cTextRegion* description = controller->getExtendedInformationRegion();
    ASSERT_NE(description, nullptr);
    view->getMouseInside()->set(true);
    pointingTest::pointer(view, tMouse::ENTERED.get(), 1, 1);
    zebCore::cNumber<int>* current = dataset->getCurrentIdentifiableObjectEventProducer();
    ASSERT_EQ(current->get(), 0) << "the view's corner is off the body";
    int px = 0, py = 0;
    ASSERT_TRUE(pointingTest::placeOverAStructure(view, current, 10, px, py)) << "the pointer met no structure";
    const int structure = current->get();
    ASSERT_NO_FATAL_FAILURE(pointingTest::expectNamedUnderEachTool(tools, view, current, px, py, structure, {name, description}));

    // A drag of the move tool pans the slice; the name stays the structure it began on.
    ASSERT_TRUE(tools->selectTool(tools->getMoveTool()));
    pointingTest::pointer(view, tMouse::MOVED.get(), px, py);
    const zebMath::cPoint2<float> before(*view->getImageLocation());
    pointingTest::pointer(view, tMouse::PRESSED.get(), px, py);
    for (int step = 1; step <= 4; ++step) {
        pointingTest::pointer(view, tMouse::DRAGGED.get(), px + 15 * step, py + 10 * step);
        EXPECT_EQ(current->get(), structure) << "step " << step;
        EXPECT_TRUE(name->getEnabled()->get()) << "step " << step;
    }
    pointingTest::pointer(view, tMouse::RELEASED.get(), px + 60, py + 40);
    EXPECT_TRUE(view->getImageLocation()->x != before.x || view->getImageLocation()->y != before.y) << "the drag pans";
    EXPECT_TRUE(name->getEnabled()->get());

    hideDatasets();
    browser->stop();
    application->setToolManager(nullptr);
}

TEST_F(AreaControllerTest, OnTheTouchTableTheAreaHasNoToolPanel)
{
    settings.setFeature(cFeatureType::TABLE_GESTURES, true);
    tPointer<cCrossSectionArea> area(new cCrossSectionArea(tType::AXIAL));
    EXPECT_EQ(area->getToolPanel(), nullptr);
    tPointer<zebCore::cBoolean> first(area->getArrowKeysEnabled());
    tPointer<zebCore::cBoolean> second(area->getArrowKeysEnabled());
    EXPECT_TRUE(first->get());
    EXPECT_NE(first.get(), second.get());
    EXPECT_FALSE(area->getView()->getImageInvertY()->get());
}

} // namespace areaControllerTest
