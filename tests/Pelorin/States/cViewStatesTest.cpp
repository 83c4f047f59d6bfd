// View states and the states of the areas and their views: the view template from and to the
// five area flags of scripts; scales fitted to a view of another size (a stored size with a
// side of 0 is no size, so no document makes an unbounded zoom), locations in colour-image
// pixels with y up, the fit actions for a scale of 0, deep copies, defaults and generic access.

#include <gtest/gtest.h>

#include "Pelorin/RenderedScene/cRenderedSceneView2D.h"
#include "Pelorin/States/cCrossSectionAreaState.h"
#include "Pelorin/States/cDissectionAreaState.h"
#include "Pelorin/States/cViewState.h"
#include "Pelorin/support/StateTestSupport.h"
#include "UI/Application/cApplication.h"
#include "UI/Component/cActionEventProducer.h"
#include "Utilities/Actions/cActionEvent.h"
#include "UI/Menus/cActionEventProducerStore.h"
#include "UI/support/WindowTestSupport.h"

namespace viewStatesTest {

using Pelorin::cRenderedSceneView;
using Pelorin::cRenderedSceneViewState;
using Pelorin::cViewState;
using Pelorin::cViewTemplateType;
using Pelorin::cViewType;
using Pelorin::cVolumeDatasetViewState;
using stateTest::tPointer;

// Counts the actions of one command fired through the application's store.
class cActionCounter : public zebUI::cActionEventListener
{
public:
    // Counts every action that arrives without looking at its command. Both fit commands share one
    // counter, so a test learns how many fits were fired, not which.
    void actionPerformed(const zebUI::cActionEvent*) override { ++count; }
    int count = 0;
};

// Runs the application with a rendered scene view and a listener behind each fit command, so that
// a test can see a fit being asked for without the command doing anything to the view.
class ViewStatesTest : public pelorinTest::ApplicationFixture
{
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        // The application is started first because the producers below are registered in a store
        // that is fetched from it.
        start();
        view = new Pelorin::cRenderedSceneView2D();
        windowTest::setBounds(view, 0, 0, 500, 625);
        counter = new cActionCounter();
        // One producer is registered for each fit command. An action fired through the store under
        // that command then reaches the counter.
        for (const char* command : {"Fit Whole Body Dissection", "Fit Whole Body Cross Section"}) {
            tPointer<zebUI::cActionEventProducer> producer(new zebUI::cActionEventProducer());
            producer->setActionCommand(new zebCore::cString(command));
            producer->addActionEventListener(counter);
            producers.push_back(producer);
            store()->addActionEventProducer(producer);
        }
    }
    void TearDown() override
    {
        // The producers are taken out while the application still runs, since the store comes from
        // it; the base TearDown follows. The list in producers exists so that the same objects can
        // be removed again.
        for (const tPointer<zebUI::cActionEventProducer>& producer : producers)
            store()->removeActionEventProducer(producer);
        producers.clear();
        ApplicationFixture::TearDown();
    }
    // The application fills a local pointer and the bare one is handed out, meant for use at once
    // in the calling expression, as SetUp and TearDown do.
    zebUI::cActionEventProducerStore* store()
    {
        tPointer<zebUI::cActionEventProducerStore> held;
        zebUI::cApplication::getInstance()->getActionEventProducerStore(held);
        return held.get();
    }

    pelorinTest::cSettingsScope settings;
    tPointer<cRenderedSceneView> view;
    tPointer<cActionCounter> counter;
    std::vector<tPointer<zebUI::cActionEventProducer>> producers;
};

// Returns a new state that nobody owns yet; callers put it into a tPointer. The opacity is left
// unset, which the copy test relies on.
cRenderedSceneViewState* sceneState(float scale, int width, int height)
{
    auto* state = new cRenderedSceneViewState();
    state->setImageScale(new zebCore::cNumber<float>(scale));
    state->setComponentSize(new zebMath::cDimension2<int>(width, height));
    return state;
}

} // namespace viewStatesTest

using namespace viewStatesTest;

// Goes from the five flags of a script to a template and, where the template shows a single cross
// section, to the one that is shown.
TEST(ViewStateTest, AreaFlagsNameTheView)
{
    struct sCase
    {
        bool control, dissection, axial, coronal, sagittal;
        const cViewTemplateType* view;
        const cViewType* crossSection;
    };
    // All five flags give the full view, and all but control the atlas view. With fewer cross
    // sections control decides: on gives classic, or three-D if there is no cross section; off
    // gives the cross-section view, with axial standing in when none is set. When two are set one
    // wins: axial and sagittal give sagittal, coronal and sagittal give coronal.
    const sCase cases[] = {
        {true, true, true, true, true, cViewTemplateType::FULL_VIEW.get(), nullptr},
        {true, true, false, true, false, cViewTemplateType::CLASSIC_VIEW.get(), cViewType::CORONAL_CROSS_SECTION_AREA_VIEW.get()},
        {true, false, true, false, true, cViewTemplateType::CLASSIC_VIEW.get(), cViewType::SAGITTAL_CROSS_SECTION_AREA_VIEW.get()},
        {true, true, false, false, false, cViewTemplateType::THREE_D_VIEW.get(), nullptr},
        {false, true, true, true, true, cViewTemplateType::ATLAS_VIEW.get(), nullptr},
        {false, true, false, false, false, cViewTemplateType::CROSS_SECTION_VIEW.get(), cViewType::AXIAL_CROSS_SECTION_AREA_VIEW.get()},
        {false, true, false, true, true, cViewTemplateType::CROSS_SECTION_VIEW.get(), cViewType::CORONAL_CROSS_SECTION_AREA_VIEW.get()},
    };
    for (const sCase& c : cases) {
        tPointer<cViewState> state(new cViewState(c.control, c.dissection, c.axial, c.coronal, c.sagittal));
        EXPECT_EQ(state->getView(), c.view);
        EXPECT_EQ(state->getCrossSectionView(), c.crossSection);
        // The flags say nothing about a touch view, so it stays null in each case.
        EXPECT_EQ(state->getTouchView(), nullptr);
    }
}

// The way back from a template to flags does not undo the other direction in every case. Control,
// axial and sagittal without dissection become classic with sagittal, which gives back control,
// dissection and sagittal.
TEST(ViewStateTest, TheViewGivesBackItsFlags)
{
    struct sCase
    {
        const cViewTemplateType* view;
        const cViewType* crossSection;
        std::vector<bool> flags; // control, dissection, axial, coronal, sagittal
    };
    // Classic without a cross section and three-D give the same five flags, so the template cannot
    // be told from the flags alone.
    const sCase cases[] = {
        {cViewTemplateType::FULL_VIEW.get(), nullptr, {true, true, true, true, true}},
        {cViewTemplateType::ATLAS_VIEW.get(), nullptr, {false, true, true, true, true}},
        {cViewTemplateType::CLASSIC_VIEW.get(), cViewType::SAGITTAL_CROSS_SECTION_AREA_VIEW.get(), {true, true, false, false, true}},
        {cViewTemplateType::CLASSIC_VIEW.get(), nullptr, {true, true, false, false, false}},
        {cViewTemplateType::CROSS_SECTION_VIEW.get(), cViewType::AXIAL_CROSS_SECTION_AREA_VIEW.get(), {false, true, true, false, false}},
        {cViewTemplateType::THREE_D_VIEW.get(), nullptr, {true, true, false, false, false}},
    };
    for (const sCase& c : cases) {
        tPointer<cViewState> state(new cViewState(c.view));
        state->setCrossSectionView(c.crossSection);
        std::vector<bool> flags(5, false);
        // The array starts without values. The getters answer whether they wrote their arguments,
        // and the assertions stop the test before an unwritten flag could be read.
        bool values[5];
        ASSERT_TRUE(state->getControlAreaVisible(values[0]));
        ASSERT_TRUE(state->getDissectionAreaVisible(values[1]));
        ASSERT_TRUE(state->getCrossSectionViewsVisible(values[2], values[3], values[4]));
        EXPECT_EQ(std::vector<bool>(values, values + 5), c.flags);
    }
    // The cast selects the constructor that takes a template and hands it null, which leaves the
    // state without a view. The constructor without arguments gives the full view instead.
    tPointer<cViewState> none(new cViewState(static_cast<const cViewTemplateType*>(nullptr)));
    // Starts as true so that a getter which answered false but still wrote false would be noticed.
    bool untouched = true;
    EXPECT_FALSE(none->getControlAreaVisible(untouched));
    EXPECT_FALSE(none->getDissectionAreaVisible(untouched));
    EXPECT_TRUE(untouched);
    tPointer<cViewState> fallback(new cViewState());
    EXPECT_EQ(fallback->getView(), cViewTemplateType::FULL_VIEW.get());
}

// The stored scale is multiplied by the smaller of the two ratios of present to stored size, so
// what was visible before still fits into a view of another shape.
TEST_F(ViewStatesTest, RenderedSceneScaleFitsTheStoredExtentIntoTheView)
{
    struct sCase
    {
        float scale;
        int storedWidth, storedHeight;
        int width, height;
        float expected;
        int fits; // fit actions fired
    };
    // The first case gives 2 * min(500/1000, 625/1250) = 1. In the second the width ratio is 1 but
    // the height ratio is still 0.5, so the result stays 1.
    const sCase cases[] = {
        {2.0f, 1000, 1250, 500, 625, 1.0f, 0},
        {2.0f, 1000, 1250, 1000, 625, 1.0f, 0},
        {2.0f, 0, 1250, 500, 625, 2.0f, 0},  // a side of 0: no size, the scale itself
        {2.0f, 0, 0, 500, 625, 2.0f, 0},
        {0.0f, 1000, 1250, 500, 625, 7.0f, 1}, // fit the whole body; the scale is left alone
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.storedWidth);
        windowTest::setBounds(view, 0, 0, c.width, c.height);
        // 7 is a value none of the calculations yields, so finding it afterwards proves that the
        // scale was not written. The counter is reset for each case for the same reason.
        view->getImageScale()->set(7.0f);
        counter->count = 0;
        tPointer<cRenderedSceneViewState> state(sceneState(c.scale, c.storedWidth, c.storedHeight));
        state->applyTo(view);
        EXPECT_FLOAT_EQ(view->getImageScale()->get(), c.expected);
        EXPECT_EQ(counter->count, c.fits);
    }
    // The helper wants a size, so 1 by 1 is given and then removed. A null size behaves like one
    // with a side of 0: the scale of 3 is used as it is.
    tPointer<cRenderedSceneViewState> unsized(sceneState(3.0f, 1, 1));
    unsized->setComponentSize(nullptr);
    unsized->applyTo(view);
    EXPECT_FLOAT_EQ(view->getImageScale()->get(), 3.0f);
}

TEST_F(ViewStatesTest, RenderedSceneLocationIsInColorImagePixelsWithYUp)
{
    tPointer<zebImaging::cImage<unsigned char>> image(crossSectionTest::colorImage(
        4, 4, zebImaging::cColorSpace::RGB_COLOR_SPACE.get(), [](int, int) { return std::vector<int>{0, 0, 0}; }));
    // Each colour pixel measures 0.5 on both axes, which makes the conversion visible: x is 10 *
    // 0.5 = 5, and y is 20 * 0.5 = 10, negated to -10 because the view counts the other way.
    image->getScale()->setValue(0, 0.5f);
    image->getScale()->setValue(1, 0.5f);
    view->setColorImage(image);
    tPointer<cRenderedSceneViewState> state(new cRenderedSceneViewState());
    state->setImageLocation(new zebMath::cPoint2<int>(10, 20));
    state->setSurfaceOpacity(new zebCore::cNumber<float>(0.75f));
    state->setRotation(zebUI::cNinetyDegreeRotation::NINETY_DEGREES.get());
    state->applyTo(view);
    EXPECT_FLOAT_EQ(view->getImageLocation()->x, 5.0f);
    EXPECT_FLOAT_EQ(view->getImageLocation()->y, -10.0f);
    EXPECT_FLOAT_EQ(view->getSurfaceOpacity()->get(), 0.75f);
    EXPECT_EQ(view->getRotation(), zebUI::cNinetyDegreeRotation::NINETY_DEGREES.get());
    // The rotation is also read through the location conversion base, as the view and its
    // conversion must turn together; otherwise locations would be converted for the wrong
    // orientation.
    EXPECT_EQ(view->zebUI::cCenteredImageLocationConversion::getRotation(), zebUI::cNinetyDegreeRotation::NINETY_DEGREES.get());

    // Without a colour image there is no pixel size to divide by and the location is taken over
    // one to one. The fraction is cut towards zero: -7.9 becomes -7, and 3.2 is negated to -3.2
    // and becomes -3.
    view->setColorImage(nullptr);
    const float location[2] = {-7.9f, 3.2f};
    view->getImageLocation()->setValues(location, 2);
    view->getImageScale()->set(1.25f);
    windowTest::setBounds(view, 0, 0, 320, 240);
    tPointer<cRenderedSceneViewState> captured(new cRenderedSceneViewState());
    captured->captureFrom(view);
    EXPECT_EQ(captured->getImageLocation()->x, -7);
    EXPECT_EQ(captured->getImageLocation()->y, -3);
    EXPECT_FLOAT_EQ(captured->getImageScale()->get(), 1.25f);
    EXPECT_FLOAT_EQ(captured->getSurfaceOpacity()->get(), 0.75f);
    EXPECT_EQ(captured->getComponentSize()->x, 320);
    EXPECT_EQ(captured->getComponentSize()->y, 240);
    EXPECT_EQ(captured->getRotation(), zebUI::cNinetyDegreeRotation::NINETY_DEGREES.get());
}

// This state works on the application's options and not on a view: applying writes the
// cross-section scale and the axial location, and capturing reads them back. The view size is
// passed in as a separate argument.
TEST_F(ViewStatesTest, VolumeDatasetStateMovesTheSharedOptions)
{
    zebCore::cNumber<float>* scale = settings.options->getNumberOption(Pelorin::cOptionType::CROSS_SECTION_SCALE);
    zebMath::cPoint2<float>* location = settings.options->getPoint2Option(Pelorin::cOptionType::AXIAL_CROSS_SECTION_LOCATION);
    tPointer<cVolumeDatasetViewState> state(new cVolumeDatasetViewState());
    state->setImageScale(new zebCore::cNumber<float>(2.0f));
    state->setImageLocation(new zebMath::cPoint2<int>(12, 30));
    state->setComponentSize(new zebMath::cDimension2<int>(400, 300));
    const zebMath::cDimension2<int> axial(200, 300);
    // The stored size is 400 by 300 and the present one 200 by 300, so the scale is 2 * min(0.5,
    // 1) = 1. The location is not scaled, but y changes sign.
    state->applyTo(&axial);
    EXPECT_FLOAT_EQ(scale->get(), 1.0f);
    EXPECT_FLOAT_EQ(location->x, 12.0f);
    EXPECT_FLOAT_EQ(location->y, -30.0f);
    // With no present size there is nothing to fit to, so the stored scale of 2 goes into the
    // option unchanged.
    state->applyTo(nullptr);
    EXPECT_FLOAT_EQ(scale->get(), 2.0f);
    counter->count = 0;
    state->setImageScale(new zebCore::cNumber<float>(0.0f));
    // A scale of 0 fires one fit and leaves the option at 2, the value from the step before.
    state->applyTo(&axial);
    EXPECT_EQ(counter->count, 1);
    EXPECT_FLOAT_EQ(scale->get(), 2.0f);

    const float moved[2] = {4.9f, -8.7f};
    location->setValues(moved, 2);
    scale->set(0.5f);
    tPointer<cVolumeDatasetViewState> captured(new cVolumeDatasetViewState());
    // Without a size to capture, the default of 505 by 305 is stored. The location is cut to whole
    // numbers after y is negated: 4.9 becomes 4, and -8.7 becomes 8.
    captured->captureFrom(nullptr);
    EXPECT_FLOAT_EQ(captured->getImageScale()->get(), 0.5f);
    EXPECT_EQ(captured->getImageLocation()->x, 4);
    EXPECT_EQ(captured->getImageLocation()->y, 8);
    EXPECT_EQ(captured->getComponentSize()->x, 505);
    EXPECT_EQ(captured->getComponentSize()->y, 305);
}

// Needs no running application, since nothing is applied to a view here; states are just built,
// copied and read.
TEST(ViewComponentStateTest, CopiesDefaultsAndGenericAccess)
{
    tPointer<cRenderedSceneViewState> state(sceneState(1.5f, 0, 0));
    // The size is removed from the source so that the copy has to fall back on the default, 505 by
    // 625. An unset opacity, in contrast, stays null in the copy.
    state->setComponentSize(nullptr);
    tPointer<cRenderedSceneViewState> copy(new cRenderedSceneViewState(*state));
    EXPECT_NE(copy->getImageScale(), state->getImageScale());
    EXPECT_FLOAT_EQ(copy->getImageScale()->get(), 1.5f);
    EXPECT_EQ(copy->getSurfaceOpacity(), nullptr);
    EXPECT_EQ(copy->getComponentSize()->x, 505);
    EXPECT_EQ(copy->getComponentSize()->y, 625);
    EXPECT_EQ(copy->getRotation(), zebUI::cNinetyDegreeRotation::ZERO_DEGREES.get());

    // The rotation is closed to generic access as the view state is in cState: a read answers
    // null, a write is refused and the old value stays. The typed setter refuses null, so a
    // rotation is present throughout. The cast is there because the generic setter takes a
    // non-const object.
    EXPECT_EQ(state->getPropertyValue(cRenderedSceneViewState::ROTATION_PROPERTY), nullptr);
    EXPECT_FALSE(state->setPropertyValue(cRenderedSceneViewState::ROTATION_PROPERTY,
                                         const_cast<zebUI::cNinetyDegreeRotation*>(
                                             zebUI::cNinetyDegreeRotation::NINETY_DEGREES.get())));
    EXPECT_EQ(state->getRotation(), zebUI::cNinetyDegreeRotation::ZERO_DEGREES.get());
    EXPECT_FALSE(state->setRotation(nullptr));
    tPointer<zebCore::cString> wrong(new zebCore::cString("x"));
    EXPECT_TRUE(state->setPropertyValue(cRenderedSceneViewState::IMAGE_SCALE_PROPERTY, wrong));
    EXPECT_EQ(state->getImageScale(), nullptr);

    tPointer<cVolumeDatasetViewState> volume(new cVolumeDatasetViewState());
    EXPECT_EQ(volume->getImageScale(), nullptr);
    // Before this call the scale is null, meaning not set; afterwards it is 0, which asks for a
    // fit when applied. The two must not be confused.
    volume->setDefaults();
    EXPECT_FLOAT_EQ(volume->getImageScale()->get(), 0.0f);
    EXPECT_EQ(volume->getImageLocation()->x, 0);
    volume->setComponentSize(nullptr);
    tPointer<cVolumeDatasetViewState> volumeCopy(new cVolumeDatasetViewState(*volume));
    EXPECT_EQ(volumeCopy->getComponentSize()->y, 305);
}

TEST_F(ViewStatesTest, AreaStatesAreDeepAndApplyWhatTheyHold)
{
    tPointer<Pelorin::cDissectionAreaState> dissection(new Pelorin::cDissectionAreaState());
    dissection->setDefaults();
    tPointer<Pelorin::cDissectionAreaState> copy(new Pelorin::cDissectionAreaState(*dissection));
    // Area states copy their parts, unlike cState, whose copies share them. A change to the copy's
    // angle therefore leaves the source alone.
    EXPECT_NE(copy->getAngle(), dissection->getAngle());
    EXPECT_NE(copy->getRenderedSceneViewState(), dissection->getRenderedSceneViewState());
    EXPECT_EQ(copy->getAngle()->get(), 0);
    // Defaults fit the whole body.
    counter->count = 0;
    // No browser is given, so the angle has nowhere to go, yet the view part is still applied. Its
    // default scale of 0 fires the single fit.
    copy->applyTo(nullptr, view);
    EXPECT_EQ(counter->count, 1);
    tPointer<zebCore::cString> wrong(new zebCore::cString("x"));
    EXPECT_TRUE(copy->setPropertyValue(Pelorin::cDissectionAreaState::ANGLE_PROPERTY, wrong));
    EXPECT_EQ(copy->getAngle(), nullptr);

    tPointer<Pelorin::cCrossSectionAreaState> crossSection(new Pelorin::cCrossSectionAreaState());
    tPointer<zebUtilities::cBoundedRangeModel<int>> range(new zebUtilities::cBoundedRangeModel<int>());
    // The maximum is raised before the value is set, so that 17 and the later 42 and 90 lie within
    // the range.
    range->getMaximum()->set(200);
    range->getValue()->set(17);
    // A state without an offset leaves the range where it is, at 17. Once 42 is set, the same call
    // moves it.
    crossSection->applyTo(range, nullptr);
    EXPECT_EQ(range->getValue()->get(), 17);
    crossSection->setOffsetZ(new zebCore::cNumber<int>(42));
    crossSection->applyTo(range, nullptr);
    EXPECT_EQ(range->getValue()->get(), 42);
    range->getValue()->set(90);
    tPointer<Pelorin::cCrossSectionAreaState> captured(new Pelorin::cCrossSectionAreaState());
    captured->captureFrom(range, nullptr);
    EXPECT_EQ(captured->getOffsetZ()->get(), 90);
    tPointer<Pelorin::cCrossSectionAreaState> kept(new Pelorin::cCrossSectionAreaState(*crossSection));
    // Capturing without a range keeps the offset of 42 that came from the copy instead of clearing
    // it, while a dataset view state is present afterwards.
    kept->captureFrom(nullptr, nullptr);
    EXPECT_EQ(kept->getOffsetZ()->get(), 42);
    EXPECT_NE(kept->getVolumeDatasetViewState(), nullptr);
}
