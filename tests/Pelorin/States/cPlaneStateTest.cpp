// Plane states and the planes state: what a plane's flags are recorded as, how a state puts
// them back (clipping planes with their geometry), the text forms, generic access, and which
// planes a planes state records and applies to, matched by type.

#include <gtest/gtest.h>

#include "Pelorin/Dissection/cPlaneManager.h"
#include "Pelorin/States/cPlanesState.h"
#include "Pelorin/support/StateTestSupport.h"

namespace planeStateTest {

using Pelorin::cPlane;
using Pelorin::cPlaneState;
using Pelorin::cPlanesState;
using stateTest::tPointer;
using zebImaging::cVolumeBrowserType;

// Gives each plane a bounded plane of its own, so a size changed on one cannot show up on another.
// The caller has to take hold of the returned plane. The size starts at 0, which the geometry
// checks below rely on.
cPlane* makePlane(const cVolumeBrowserType* type)
{
    auto* bounded = new zebGeometry::cBoundedPlane();
    return new cPlane(type, bounded, new zebCore::cBoolean(false), cPlane::getTypeColor(type), true, true);
}

// Outline, filled, anatomy, clip, clip invert, set in an order the plane accepts.
void setFlags(cPlane* plane, bool outline, bool filled, bool anatomy, bool clip, bool invert)
{
    plane->getOutline()->set(outline);
    plane->getFilled()->set(filled);
    plane->getAnatomy()->set(anatomy);
    plane->getClip()->set(clip);
    plane->getClipInvert()->set(invert);
}

// Lists the flags in the parameter order of setFlags, so a result compares directly with a row
// such as {true, true, false, false, false} for outline and filled.
std::vector<bool> flagsOf(const cPlane* plane)
{
    return {plane->getOutline()->get(), plane->getFilled()->get(), plane->getAnatomy()->get(), plane->getClip()->get(),
            plane->getClipInvert()->get()};
}

// Builds a state by hand, without a plane to copy from, so it has no geometry until setPlane is
// called. The display number is passed on unchecked.
cPlaneState* stateOf(const cVolumeBrowserType* type, int display)
{
    auto* state = new cPlaneState();
    state->setPlaneType(type);
    state->setPlaneState(display);
    return state;
}

} // namespace planeStateTest

using namespace planeStateTest;

TEST(PlaneStateTest, CaptureRecordsTheFirstMatchingFlag)
{
    struct sCase
    {
        bool outline, filled, anatomy, clip, invert;
        int state;
    };
    // When several flags are set, the one furthest along the list wins: outline with filled is
    // FILLED, anatomy with clip is CLIP, and all five together are CLIP_INVERT. Testing outline
    // first would record that last row as OUTLINE.
    const sCase cases[] = {
        {false, false, false, false, false, cPlaneState::HIDDEN},
        {true, false, false, false, false, cPlaneState::OUTLINE},
        {true, true, false, false, false, cPlaneState::FILLED},
        {false, false, true, false, false, cPlaneState::ANATOMY},
        {false, false, true, true, false, cPlaneState::CLIP},
        {true, true, true, true, true, cPlaneState::CLIP_INVERT},
    };
    for (const sCase& c : cases) {
        tPointer<cPlane> plane(makePlane(cVolumeBrowserType::CORONAL.get()));
        setFlags(plane, c.outline, c.filled, c.anatomy, c.clip, c.invert);
        tPointer<cPlaneState> state(new cPlaneState(plane));
        EXPECT_EQ(state->getPlaneState(), c.state);
        EXPECT_EQ(state->getPlaneType(), cVolumeBrowserType::CORONAL.get());
        // Only the clipping plane's geometry is kept, also for a clipping section plane.
        EXPECT_EQ(state->getPlane(), nullptr);
    }
    tPointer<cPlaneState> empty(new cPlaneState());
    EXPECT_EQ(empty->getPlaneType(), nullptr);
    EXPECT_EQ(empty->getPlaneState(), cPlaneState::HIDDEN);
    // A state without a type has the text axial, the same fallback that reading an unknown type
    // text uses.
    EXPECT_EQ(tPointer<zebCore::cString>(cPlaneState::typeToText(empty->getPlaneType()))->toStdString(), "axial");
    EXPECT_FALSE(empty->setPlaneType(nullptr));
}

TEST(PlaneStateTest, TheClippingPlanesGeometryIsAPrivateCopy)
{
    tPointer<cPlane> clipping(makePlane(cVolumeBrowserType::OBLIQUE.get()));
    clipping->getBoundedPlane()->getSize()->setValue(0, 40.0f);
    // The constructor copies the geometry here because the plane is oblique; for the coronal
    // planes above it left it null.
    tPointer<cPlaneState> state(new cPlaneState(clipping));
    ASSERT_NE(state->getPlane(), nullptr);
    EXPECT_NE(state->getPlane(), clipping->getBoundedPlane());
    clipping->getBoundedPlane()->getSize()->setValue(0, 7.0f);
    // The plane now has 7 while the state keeps the 40 from the moment of capture. With a shared
    // bounded plane this would read 7, and applying the state could restore nothing.
    EXPECT_FLOAT_EQ(state->getPlane()->getSize()->x, 40.0f);
    // Applied to the clipping plane it moves it back; to a section plane only the flags change.
    state->applyTo(clipping);
    EXPECT_FLOAT_EQ(clipping->getBoundedPlane()->getSize()->x, 40.0f);
    tPointer<cPlane> axial(makePlane(cVolumeBrowserType::AXIAL.get()));
    state->applyTo(axial);
    // The state holds a size of 40, but the axial plane keeps the 0 it was made with: geometry
    // goes to an oblique plane only.
    EXPECT_FLOAT_EQ(axial->getBoundedPlane()->getSize()->x, 0.0f);
    // Display states outside the six change no flag but still move the clipping plane.
    clipping->getBoundedPlane()->getSize()->setValue(0, 3.0f);
    // Outline is on so that a fallback to hidden would be noticed: it would clear the flag.
    setFlags(clipping, true, false, false, false, false);
    for (int odd : {7, -1}) {
        state->setPlaneState(odd);
        state->applyTo(clipping);
        EXPECT_EQ(flagsOf(clipping), (std::vector<bool>{true, false, false, false, false}));
        EXPECT_FLOAT_EQ(clipping->getBoundedPlane()->getSize()->x, 40.0f);
    }
}

TEST(PlaneStateTest, ApplyingSetsTheDisplayAndOnlyRaisesClipping)
{
    struct sCase
    {
        int state;
        std::vector<bool> from;
        std::vector<bool> to;
    };
    // Outline, filled and anatomy are set outright, while clip and clip invert are switched on but
    // not off. CLIP on a plane that is already inverted therefore leaves invert set, and ANATOMY
    // leaves both clip flags as they were. FILLED also switches outline on.
    const sCase cases[] = {
        {cPlaneState::HIDDEN, {true, true, false, false, false}, {false, false, false, false, false}},
        {cPlaneState::OUTLINE, {false, false, false, false, false}, {true, false, false, false, false}},
        {cPlaneState::FILLED, {false, false, false, false, false}, {true, true, false, false, false}},
        {cPlaneState::ANATOMY, {false, false, true, true, true}, {false, false, true, true, true}},
        {cPlaneState::CLIP, {false, false, true, true, true}, {false, false, true, true, true}},
        {cPlaneState::CLIP, {true, false, false, false, false}, {false, false, true, true, false}},
        {cPlaneState::CLIP_INVERT, {true, true, false, false, false}, {false, false, true, true, true}},
    };
    for (const sCase& c : cases) {
        // Two rows share the state CLIP and differ in their starting flags, so the trace narrows a
        // failure to a state, not always to one row.
        SCOPED_TRACE(c.state);
        tPointer<cPlane> plane(makePlane(cVolumeBrowserType::SAGITTAL.get()));
        setFlags(plane, c.from[0], c.from[1], c.from[2], c.from[3], c.from[4]);
        tPointer<cPlaneState> state(stateOf(cVolumeBrowserType::SAGITTAL.get(), c.state));
        state->applyTo(plane);
        EXPECT_EQ(flagsOf(plane), c.to);
    }
}

TEST(PlaneStateTest, TextFormsAreExactAndFallBack)
{
    // The numbers are written out, so renumbering the constants fails here. Matching is by exact
    // case: Outline, CLIP and the empty text all become 0, hidden.
    const std::pair<const char*, int> states[] = {{"hidden", 0},      {"outline", 1},     {"filled", 2},
                                                  {"anatomy", 3},     {"clip", 4},        {"clip-invert", 5},
                                                  {"Outline", 0},     {"CLIP", 0},        {"", 0}};
    for (const auto& [text, state] : states)
        EXPECT_EQ(cPlaneState::stateFromText(zebCore::cStringBase(text)), state) << text;
    // Numbers outside 0 to 5 share the text of 0, so a state of 7 written as text comes back as
    // hidden.
    for (int state : {7, -1, 0})
        EXPECT_EQ(tPointer<zebCore::cString>(cPlaneState::stateToText(state))->toStdString(), "hidden");
    EXPECT_EQ(tPointer<zebCore::cString>(cPlaneState::stateToText(5))->toStdString(), "clip-invert");
    // The oblique type is called clipping in text. Anything not recognised, a capital letter
    // included, becomes axial.
    const std::pair<const char*, const cVolumeBrowserType*> types[] = {
        {"coronal", cVolumeBrowserType::CORONAL.get()},   {"sagittal", cVolumeBrowserType::SAGITTAL.get()},
        {"clipping", cVolumeBrowserType::OBLIQUE.get()},  {"axial", cVolumeBrowserType::AXIAL.get()},
        {"Clipping", cVolumeBrowserType::AXIAL.get()},    {"", cVolumeBrowserType::AXIAL.get()}};
    for (const auto& [text, type] : types) {
        EXPECT_EQ(cPlaneState::typeFromText(zebCore::cStringBase(text)), type) << text;
    }
    EXPECT_EQ(tPointer<zebCore::cString>(cPlaneState::typeToText(cVolumeBrowserType::OBLIQUE.get()))->toStdString(),
              "clipping");
}

TEST(PlaneStateTest, GenericAccessUsesTheTextForms)
{
    tPointer<cPlaneState> state(new cPlaneState());
    tPointer<zebCore::cString> filled(new zebCore::cString("filled"));
    // Generic access takes the display state as text, not as a number: filled is stored as 2.
    EXPECT_TRUE(state->setPropertyValue(cPlaneState::PLANE_STATE_PROPERTY, filled));
    EXPECT_EQ(state->getPlaneState(), cPlaneState::FILLED);
    EXPECT_EQ(dynamic_cast<zebCore::cString*>(state->getPropertyValue(cPlaneState::PLANE_STATE_PROPERTY))->toStdString(),
              "filled");
    // Null is accepted and resets the display state to hidden.
    EXPECT_TRUE(state->setPropertyValue(cPlaneState::PLANE_STATE_PROPERTY, nullptr));
    EXPECT_EQ(state->getPlaneState(), cPlaneState::HIDDEN);
    // A string is no bounded plane. The call still returns true while the plane stays null, so
    // true does not prove that the value was stored.
    EXPECT_TRUE(state->setPropertyValue(cPlaneState::PLANE_PROPERTY, filled));
    EXPECT_EQ(state->getPlane(), nullptr);
    EXPECT_TRUE(state->setConstPropertyValue(cPlaneState::PLANE_TYPE_PROPERTY, cVolumeBrowserType::CORONAL.get()));
    EXPECT_EQ(state->getConstPropertyValue(cPlaneState::PLANE_TYPE_PROPERTY), cVolumeBrowserType::CORONAL.get());
    // Here a value of the wrong class is refused with false, and the type set before remains.
    EXPECT_FALSE(state->setConstPropertyValue(cPlaneState::PLANE_TYPE_PROPERTY, filled));
    EXPECT_EQ(state->getPlaneType(), cVolumeBrowserType::CORONAL.get());
}

// Adds section planes and two oblique planes to the plane manager that the base fixture provides
// as planes.
class PlanesStateTest : public stateTest::StateFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the lines below already use planes.
        StateFixture::SetUp();
        // Axial stands at index 0 and 2 with coronal between them, so matching by type can be told
        // from matching by position. There is no sagittal plane, which lets a test apply a state
        // that fits none.
        for (const cVolumeBrowserType* type :
             {cVolumeBrowserType::AXIAL.get(), cVolumeBrowserType::CORONAL.get(), cVolumeBrowserType::AXIAL.get()}) {
            tPointer<cPlane> plane(makePlane(type));
            planes->addPlane(plane);
        }
        // The two oblique planes are registered through their own setters, not added to the list
        // that plane(i) reads.
        clipping = makePlane(cVolumeBrowserType::OBLIQUE.get());
        interactive = makePlane(cVolumeBrowserType::OBLIQUE.get());
        planes->setClippingPlane(clipping);
        planes->setInteractiveClippingPlane(interactive);
    }
    cPlane* plane(int i) { return planes->getPlanes()->get(i); }

    tPointer<cPlane> clipping;
    tPointer<cPlane> interactive;
};

TEST_F(PlanesStateTest, CaptureRecordsShownSectionPlanesAndTheClippingPlaneOnRequest)
{
    for (int i = 0; i < 3; ++i)
        setFlags(plane(i), false, false, false, false, false);
    // Both oblique planes have flags set, so their absence from the capture below comes from the
    // false argument and not from being hidden.
    setFlags(clipping, false, false, true, true, false);
    setFlags(interactive, true, false, false, false, false);
    tPointer<cPlanesState> none(new cPlanesState());
    none->capture(false);
    // When there is nothing to record the list stays null instead of becoming empty, so readers
    // have to check for null.
    EXPECT_EQ(none->getPlaneStates(), nullptr);

    setFlags(plane(1), true, false, false, false, false);
    tPointer<cPlanesState> without(new cPlanesState());
    without->capture(false);
    ASSERT_NE(without->getPlaneStates(), nullptr);
    ASSERT_EQ(without->getPlaneStates()->size(), 1);
    EXPECT_EQ(without->getPlaneStates()->get(0)->getPlaneType(), cVolumeBrowserType::CORONAL.get());

    tPointer<cPlanesState> with(new cPlanesState());
    with->capture(true);
    // The coronal section plane comes first, then the clipping plane. The interactive plane is
    // outlined too but is not recorded.
    ASSERT_EQ(with->getPlaneStates()->size(), 2);
    EXPECT_EQ(with->getPlaneStates()->get(1)->getPlaneType(), cVolumeBrowserType::OBLIQUE.get());
    EXPECT_EQ(with->getPlaneStates()->get(1)->getPlaneState(), cPlaneState::CLIP);
    with->capture(true);
    // Capturing appends to the list already there: two states and two more make four. A fresh
    // capture needs a new planes state.
    EXPECT_EQ(with->getPlaneStates()->size(), 4);
}

TEST_F(PlanesStateTest, ApplyMatchesByTypeAndHidesTheRest)
{
    tPointer<cPlanesState> state(new cPlanesState());
    auto* list = new zebCore::cArrayList<cPlaneState*>(0);
    // Of two states with the same type the first one counts: both axial planes end up with
    // ANATOMY, and the OUTLINE state is never used.
    list->add(stateOf(cVolumeBrowserType::AXIAL.get(), cPlaneState::ANATOMY));
    list->add(stateOf(cVolumeBrowserType::AXIAL.get(), cPlaneState::OUTLINE));
    // No plane has this type, so the state is passed over without effect.
    list->add(stateOf(cVolumeBrowserType::SAGITTAL.get(), cPlaneState::FILLED));
    cPlaneState* oblique = stateOf(cVolumeBrowserType::OBLIQUE.get(), cPlaneState::CLIP);
    // stateOf leaves the geometry null, so it is set here to have something to move the clipping
    // planes to.
    oblique->setPlane(new zebGeometry::cBoundedPlane());
    oblique->getPlane()->getSize()->setValue(1, 9.0f);
    list->add(oblique);
    state->setPlaneStates(list);
    // Made visible beforehand, so that hiding it can be seen after the apply.
    setFlags(interactive, true, true, false, false, false);
    state->apply();
    EXPECT_EQ(flagsOf(plane(0)), (std::vector<bool>{false, false, true, false, false}));
    // No state in the list is coronal, so this plane is hidden.
    EXPECT_EQ(flagsOf(plane(1)), (std::vector<bool>{false, false, false, false, false}));
    EXPECT_EQ(flagsOf(plane(2)), (std::vector<bool>{false, false, true, false, false}));
    EXPECT_EQ(flagsOf(clipping), (std::vector<bool>{false, false, true, true, false}));
    EXPECT_FLOAT_EQ(clipping->getBoundedPlane()->getSize()->y, 9.0f);
    // The interactive clipping plane keeps the geometry, hidden.
    EXPECT_FLOAT_EQ(interactive->getBoundedPlane()->getSize()->y, 9.0f);
    EXPECT_FALSE(interactive->isVisible());

    // Without an oblique state both clipping planes are hidden; their clip flag stays.
    tPointer<cPlanesState> empty(new cPlanesState());
    // The list of this state is null, and applying it still hides the planes instead of leaving
    // them alone.
    empty->apply();
    EXPECT_FALSE(clipping->isVisible());
    EXPECT_FALSE(plane(0)->isVisible());

    // Without a clipping plane the oblique state touches no oblique plane.
    planes->setClippingPlane(nullptr);
    // The outline would be cleared if the oblique state reached this plane, whether by hiding it
    // or by applying CLIP.
    setFlags(interactive, true, false, false, false, false);
    state->apply();
    EXPECT_EQ(flagsOf(interactive), (std::vector<bool>{true, false, false, false, false}));
}
