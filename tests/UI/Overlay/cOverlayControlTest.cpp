/*
 * Checks how a control answers changes to its own state, and how the shared overlay colour table
 * is filled. Probe controls keep a record of what they draw and of the hooks that run, while
 * property listeners record notifications. The usual path is to change a switch, a value or the
 * rectangle and then read the layout flag or the repaint request. Validating clears the first and
 * painting the second, so tests do that beforehand to be sure the flag they read comes from the
 * change. The colour tests write to a global table and finish by installing the distinct colours.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "Math/support/EventRecorder.h"
#include "UI/support/OverlayTestSupport.h"

using namespace overlayTest;
using zebUI::cOverlayControl;

namespace {

class OverlayControlTest : public OverlayFixture
{
protected:
    tPointer<cRecordingRenderer> renderer{new cRecordingRenderer()};
};

} // namespace

TEST_F(OverlayControlTest, ANewControlIsVisibleEnabledOpaqueAndNeedsLayout)
{
    tPointer<cProbeControl> control(new cProbeControl(0, 0, 10, 10));
    tPointer<zebUI::cOverlayControl> plain(new cProbeControl(0, 0, 10, 10));
    EXPECT_TRUE(control->isInvalid());
    EXPECT_TRUE(control->getVisible()->get());
    EXPECT_TRUE(control->getEnabled()->get());
    EXPECT_FLOAT_EQ(control->getAlpha()->get(), 1.0f);
    EXPECT_FALSE(control->getMouseOver()->get());
    EXPECT_FALSE(control->getRepaintRequest()->get());
    EXPECT_TRUE(control->getAutoSize()->get());
    EXPECT_EQ(control->getCursor(), zebUI::cMouseCursorType::ARROW.get());
    EXPECT_EQ(control->getParent(), nullptr);
    EXPECT_EQ(control->getAnimator(), nullptr);
    // Without a parent a control answers its own rectangle, whatever is asked.
    EXPECT_EQ(control->getControlRectangle(plain.get(), nullptr), control->getRectangle());
    // The setters refuse a null property object and say so by returning false.
    EXPECT_FALSE(control->setRectangle(nullptr));
    EXPECT_FALSE(control->setVisible(nullptr));
    EXPECT_FALSE(control->setAlpha(nullptr));
}

// Hiding lays out, repaints and tells the hook; a control that had the key focus loses it.
TEST_F(OverlayControlTest, HidingLaysOutRepaintsAndTakesTheFocus)
{
    tPointer<cProbeControl> alone(new cProbeControl(0, 0, 10, 10));
    // A new control already needs layout, so without this call the check after hiding would pass
    // whatever hiding did.
    alone->validate(renderer.get());
    alone->getVisible()->set(false);
    EXPECT_TRUE(alone->isInvalid());
    EXPECT_TRUE(alone->getRepaintRequest()->get());
    EXPECT_EQ(alone->visibleChanges, 1);

    tPointer<cProbeContainer> parent(new cProbeContainer(0, 0, 100, 100));
    tPointer<cProbeControl> child(new cProbeControl(0, 0, 10, 10));
    parent->getControls()->add(child.get());
    child->requestFocus(true);
    EXPECT_TRUE(child->hasFocus());
    // With the parent's flag cleared, finding it set again below proves that the child's change
    // travelled up to its container.
    parent->validate(renderer.get());
    EXPECT_FALSE(parent->isInvalid());
    child->getVisible()->set(false);
    EXPECT_FALSE(child->hasFocus());
    // The focus hook ran once for the gain and once for the loss.
    EXPECT_EQ(child->focusChanges, (std::vector<bool>{true, false}));
    EXPECT_TRUE(parent->isInvalid());

    // A replaced switch of another value reports the property and lays out.
    zebMathTest::cRecorder recorder;
    child->addPropertyChangeListener(&recorder);
    // Hiding the child left the parent invalid, so it is laid out again before the next change is
    // judged.
    parent->validate(renderer.get());
    // The new object holds false where the old one held true. That difference is what makes the
    // replacement count as a change.
    EXPECT_TRUE(child->setEnabled(new zebCore::cBoolean(false)));
    EXPECT_EQ(recorder.count("property"), 1);
    EXPECT_TRUE(parent->isInvalid());
    // The recorder is a local that is destroyed before the child, so it must be taken off the
    // child's listeners first.
    child->removePropertyChangeListener(&recorder);
}

// The renderer draws with the parent's alpha times the control's at the control's place,
// and is reset afterwards; hidden controls draw nothing but still clear their requests.
TEST_F(OverlayControlTest, PaintingSetsAlphaAndOriginAndClearsTheRequest)
{
    tPointer<cProbeControl> control(new cProbeControl(5, 6, 30, 40));
    control->getAlpha()->set(0.5f);
    // Raises both the request and the full repaint mark, so finding them cleared after painting
    // means something.
    control->repaintAll();
    // The arguments after the renderer are the parent's visibility, its alpha and its offset. The
    // control at 5, 6 is therefore drawn at 100 + 5 = 105 and 20 + 6 = 26, with alpha 0.5 * 0.5 =
    // 0.25.
    control->paint(renderer.get(), true, 0.5f, 100, 20);
    ASSERT_EQ(control->drawn.size(), 1u);
    EXPECT_EQ(control->drawn[0], "probe 105 26");
    EXPECT_FLOAT_EQ(control->alphas[0], 0.25f);
    EXPECT_FLOAT_EQ(renderer->getAlpha()->get(), 1.0f);
    EXPECT_EQ(renderer->getOrigin()->getLocation()->x, 0);
    EXPECT_EQ(renderer->getOrigin()->getSize()->x, 0);
    EXPECT_FALSE(control->getRepaintRequest()->get());
    EXPECT_FALSE(control->isRepaintAll());

    for (bool parentVisible : {false, true}) {
        control->getVisible()->set(!parentVisible); // hidden when the parent shows, and the other way
        control->repaintAll();
        control->paint(renderer.get(), parentVisible, 1.0f, 0, 0);
        // The single entry is the one from the first paint above; neither pass of this loop may
        // add to it.
        EXPECT_EQ(control->drawn.size(), 1u);
        EXPECT_FALSE(control->getRepaintRequest()->get());
        EXPECT_FALSE(control->isRepaintAll());
    }
}

// A full repaint always shows its observers a change to true.
TEST_F(OverlayControlTest, RepaintAllTurnsTheRequestOffAndOnAgain)
{
    tPointer<cProbeControl> control(new cProbeControl(0, 0, 10, 10));
    // The request has to be on already: only then does a full repaint need to switch it off before
    // it can show a change to true.
    control->repaint();
    zebMathTest::cRecorder recorder;
    control->getRepaintRequest()->addPropertyChangeListener(&recorder);
    control->repaintAll();
    EXPECT_EQ(recorder.summaries(), (std::vector<std::string>{"property true -> false", "property false -> true"}));
    EXPECT_TRUE(control->isRepaintAll());
    control->getRepaintRequest()->removePropertyChangeListener(&recorder);
}

// Moving or sizing the rectangle, and fading, ask for a repaint.
TEST_F(OverlayControlTest, RectangleAndAlphaChangesRepaint)
{
    tPointer<cProbeControl> control(new cProbeControl(0, 0, 10, 10));
    // Painting first clears the request left by the step before, so the answer depends on this
    // change alone.
    auto step = [&](const std::function<void()>& change) {
        control->paint(renderer.get(), true, 1.0f, 0, 0);
        change();
        return control->getRepaintRequest()->get();
    };
    EXPECT_TRUE(step([&] { control->getRectangle()->getLocation()->setValue(0, 3); }));
    EXPECT_TRUE(step([&] { control->getRectangle()->getSize()->setValue(1, 30); }));
    EXPECT_TRUE(step([&] { control->getAlpha()->set(0.3f); }));
    tPointer<zebMath::cRectangle<int>> moved(new zebMath::cRectangle<int>(1, 2, 3, 4));
    EXPECT_TRUE(step([&] { control->setRectangle(moved.get()); }));
    // The control follows the rectangle object it was given: moving that object later still asks
    // for a repaint.
    EXPECT_TRUE(step([&] { moved->getLocation()->setValue(0, 9); }));
}

TEST_F(OverlayControlTest, ColorDefinesCopyTheirColoursIntoTheTable)
{
    zebUI::cOverlayControlColorDefines::setColorDefines(nullptr);
    zebUI::cOverlayControlColorDefines defines;
    for (int i = 0; i < zebUI::OVERLAY_COLOR_COUNT; ++i)
        defines.getColors()[i] = new zebMath::cColor4<float>(static_cast<float>(i) / 20.0f, 0, 0, 1);
    zebUI::cOverlayControlColorDefines::setColorDefines(&defines);
    EXPECT_EQ(zebUI::cOverlayControlColorDefines::getColorDefines(), &defines);
    // The red part is the index divided by 20, so entry 13 holds 13 / 20 = 0.65 and entry 7 holds
    // 0.35. A copy shifted by one entry would show.
    EXPECT_FLOAT_EQ(zebUI::OVERLAY_COLORS[13].x, 0.65f);
    EXPECT_FLOAT_EQ(defines.getColor(7).x, 0.35f);
    installDistinctOverlayColors();
}

TEST_F(OverlayControlTest, AMissingColourIndexIsAnOutOfRangeErrorAndTheEntriesBeforeItStay)
{
    // Fails when the call returns normally or the text differs. The message is compared character
    // by character, including the two spaces after the colon.
    auto expectKeyNotFound = [](const std::function<void()>& call) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "map::at:  key not found");
        }
    };
    zebUI::cOverlayControlColorDefines defines;
    for (int i = 0; i < zebUI::OVERLAY_COLOR_COUNT; ++i)
        if (i != 5)
            defines.getColors()[i] = new zebMath::cColor4<float>(0.5f, static_cast<float>(i) / 20.0f, 0, 1);
    // A gap inside the range and an index below it end in the same error.
    expectKeyNotFound([&] { defines.getColor(5); });
    expectKeyNotFound([&] { defines.getColor(-1); });
    // The table as it was beyond the gap; the entries before it copied.
    for (int i = 0; i < zebUI::OVERLAY_COLOR_COUNT; ++i)
        zebUI::OVERLAY_COLORS[i] = zebMath::cColor4<float>(0.25f, 0.25f, 0.25f, 0.25f);
    // The copy runs upwards from entry 0 and throws on reaching the missing 5. It is not undone,
    // so callers can be left with a partly replaced table.
    expectKeyNotFound([&] { zebUI::cOverlayControlColorDefines::setColorDefines(&defines); });
    // Green runs from 0 to 0.2 here, so none of these entries can be mistaken for the 0.25 filler.
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(zebUI::OVERLAY_COLORS[i].y, static_cast<float>(i) / 20.0f) << i;
    // Red is compared here because a copied entry would have 0.5, against 0.25 for an untouched
    // one. Green would not do: 5 / 20 is 0.25 as well.
    for (int i = 5; i < zebUI::OVERLAY_COLOR_COUNT; ++i)
        EXPECT_FLOAT_EQ(zebUI::OVERLAY_COLORS[i].x, 0.25f) << i;
    // The defines object is a local, so null is set before it goes out of scope.
    zebUI::cOverlayControlColorDefines::setColorDefines(nullptr);
    installDistinctOverlayColors();
}
