// OK/Cancel frames on the headless kit: the buttons made once before the frame first shows,
// hidden buttons, the OK handler, Return and the exit status from the moment the buttons exist.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Application/cExitStatus.h"
#include "Platform/Kit/KitButton.h"
#include "Platform/Kit/KitInput.h"
#include "UI/Component/cPanel.h"
#include "UI/Controls/cButton.h"
#include "UI/Controls/cNativeButton.h"
#include "UI/Dialogs/cOKCancelModalFrame.h"
#include "UI/Layout/cBorderLayoutManager.h"
#include "UI/Layout/cRowLayoutManager.h"
#include "UI/support/DialogTestSupport.h"

using namespace zebUI;
using zebCore::cExitStatus;
using zebCore::cString;
using zebTypes::tPointer;

namespace {

// Shows OK/Cancel frames, presses their buttons by key, native click or fired action, and checks
// the status that runModal returns. The buttons do not exist until a frame is first shown, so the
// tests call shown() before they touch one. OK starts disabled and has to be enabled before a
// press can count. Where a frame is to be closed during its run, the closing action is handed to
// during() ahead of runModal().
class OKCancelFrameTest : public dialogTest::MainWindowFixture
{
protected:
    // Returns the pointer it was given, so a new frame can be shown and put into its tPointer in
    // one expression. The caller keeps ownership.
    cOKCancelModalFrame* shown(cOKCancelModalFrame* frame)
    {
        windowTest::setBounds(frame, 0, 0, 300, 150);
        frame->getDisplayable()->set(true);
        return frame;
    }
    // Goes through the native component to reach the kit's own button, for clicks and focus checks
    // at that level. The component has to be a cNativeButton, as the cast result is used directly.
    static zebPlatform::KitButton* viewOf(cButton* button)
    {
        return dynamic_cast<cNativeButton*>(button->getNativeComponent())->getButtonView();
    }
    // Keeps the list's order, so comparing the result checks the sequence as well as the contents.
    // Entries must be cButtons.
    static std::vector<std::string> titles(zebCore::cArrayList<cComponent*>* list)
    {
        std::vector<std::string> out;
        for (int i = 0; i < list->size(); ++i)
            out.push_back(dynamic_cast<cButton*>(list->get(i))->getText()->toStdString());
        return out;
    }
};

} // namespace

TEST_F(OKCancelFrameTest, TheButtonsAreMadeOnceJustBeforeTheFrameFirstShows)
{
    tPointer<cOKCancelModalFrame> frame(new cOKCancelModalFrame(cString("Name")));
    EXPECT_EQ(frame->getOKButton(), nullptr);
    EXPECT_EQ(frame->getButtonArea(), nullptr);
    // Success is the status while there are no buttons; creating them turns it to cancel, as
    // checked below after showing.
    EXPECT_EQ(frame->getExitStatus(), cExitStatus::ZEB_EXIT_SUCCESS.get());
    shown(frame.get());
    cButton* ok = frame->getOKButton();
    cButton* cancel = frame->getCancelButton();
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(ok->getActionCommand()->toStdString(), "OK");
    EXPECT_EQ(cancel->getActionCommand()->toStdString(), "Cancel");
    EXPECT_FALSE(ok->getEnabled()->get());
    EXPECT_EQ(frame->getDefaultButton(), ok);
    EXPECT_EQ(titles(frame->getFocusComponents()), (std::vector<std::string>{"Cancel", "OK"}));
    EXPECT_EQ(frame->getExitStatus(), cExitStatus::ZEB_EXIT_CANCEL.get());

    // The layout: the area along the bottom (inset 8 above, 3 below), the row of Cancel and
    // OK at its right.
    auto* frameLayout = dynamic_cast<cBorderLayoutManager*>(frame->getLayoutManager());
    ASSERT_NE(frameLayout, nullptr);
    EXPECT_EQ(frameLayout->getBorderSize()->get(), 4);
    cPanel* area = frame->getButtonArea();
    EXPECT_EQ(area->getConstraint(), cBorderLayoutLocation::SOUTH.get());
    const zebMath::cInset<int>* inset = area->getInset();
    EXPECT_EQ((std::vector<int>{inset->x, inset->y, inset->z, inset->w}), (std::vector<int>{0, 8, 0, 3}));
    // The area's first child is the row of buttons; the second takes the centre, to the left of
    // the row.
    auto* row = dynamic_cast<cPanel*>(area->getComponents()->get(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getConstraint(), cBorderLayoutLocation::EAST.get());
    EXPECT_EQ(dynamic_cast<cRowLayoutManager*>(row->getLayoutManager())->getBorderSize()->get(), 6);
    EXPECT_EQ(titles(row->getComponents()), (std::vector<std::string>{"Cancel", "OK"}));
    EXPECT_EQ(area->getComponents()->get(1)->getConstraint(), cBorderLayoutLocation::CENTER.get());

    // Shown again, the same buttons.
    frame->cancel();
    shown(frame.get());
    // Same pointer and still two focus entries: a second creation that appended its buttons would
    // leave four.
    EXPECT_EQ(frame->getOKButton(), ok);
    EXPECT_EQ(frame->getFocusComponents()->size(), 2);
    frame->cancel();
}

TEST_F(OKCancelFrameTest, AHiddenButtonIsMadeButNeitherShownNorFocused)
{
    // The two flags are for Cancel, then OK. A button switched off still exists, so its getter
    // gives a non-null result, but it has no parent and is missing from the focus list.
    tPointer<cOKCancelModalFrame> noCancel(shown(new cOKCancelModalFrame(cString("A"), false, true)));
    ASSERT_NE(noCancel->getCancelButton(), nullptr);
    EXPECT_EQ(noCancel->getCancelButton()->getParent(), nullptr);
    EXPECT_EQ(titles(noCancel->getFocusComponents()), (std::vector<std::string>{"OK"}));
    noCancel->cancel();

    tPointer<cOKCancelModalFrame> noOK(shown(new cOKCancelModalFrame(cString("B"), true, false)));
    ASSERT_NE(noOK->getOKButton(), nullptr);
    EXPECT_EQ(noOK->getOKButton()->getParent(), nullptr);
    EXPECT_EQ(noOK->getDefaultButton(), nullptr);
    EXPECT_EQ(titles(noOK->getFocusComponents()), (std::vector<std::string>{"Cancel"}));
    // Return presses nothing.
    noOK->getOKButton()->getEnabled()->set(true);
    // OK has just been enabled, so a disabled state cannot be why Return leaves the frame open.
    // What matters is that there is no default button.
    zebPlatform::KitInput::keyDown(*kitWindowOf(noOK.get()), std::string("\r"));
    EXPECT_TRUE(noOK->getDisplayable()->get());
    during([&] { noOK->getCancelButton()->fireActionPerformed(); });
    EXPECT_EQ(noOK->runModal(), cExitStatus::ZEB_EXIT_CANCEL.get());
}

TEST_F(OKCancelFrameTest, OKEndsTheFrameUnlessItsHandlerRefusesAndCancelCancels)
{
    tPointer<cOKCancelModalFrame> frame(shown(new cOKCancelModalFrame(cString("Name"))));
    // One answer per press: asked is 0 for Return, giving false, then 1 for the click, giving
    // true. A third call would index past the end, and the final count of 2 confirms there was
    // none.
    std::vector<bool> answers{false, true};
    int asked = 0;
    frame->setOKHandler([&](cOKCancelModalFrame* f) {
        EXPECT_EQ(f, frame.get());
        return answers[asked++];
    });
    frame->getOKButton()->getEnabled()->set(true);
    zebPlatform::KitWindow* window = kitWindowOf(frame.get());
    during([&] {
        zebPlatform::KitInput::keyDown(*window, std::string("\r")); // refused: still open
        EXPECT_TRUE(frame->getDisplayable()->get());
        viewOf(frame->getOKButton())->performClick();
    });
    EXPECT_EQ(frame->runModal(), cExitStatus::ZEB_EXIT_SUCCESS.get());
    EXPECT_EQ(asked, 2);

    tPointer<cOKCancelModalFrame> other(shown(new cOKCancelModalFrame(cString("Other"))));
    during([&] {
        // Other commands are ignored.
        tPointer<cActionEvent> unknown(new cActionEvent(other.get(), cString("Apply")));
        // Sent straight to the frame's handler with a command that is neither "OK" nor "Cancel";
        // the frame has to stay visible for the click that follows.
        other->actionPerformed(unknown.get());
        EXPECT_TRUE(other->getDisplayable()->get());
        viewOf(other->getCancelButton())->performClick();
    });
    EXPECT_EQ(other->runModal(), cExitStatus::ZEB_EXIT_CANCEL.get());
}

TEST_F(OKCancelFrameTest, HidingWithoutAButtonEndsWithCancel)
{
    tPointer<cOKCancelModalFrame> frame(shown(new cOKCancelModalFrame(cString("Name"))));
    // No button sets a result here. The cancel status in place since the buttons were made is what
    // runModal returns.
    during([&] { frame->getDisplayable()->set(false); });
    EXPECT_EQ(frame->runModal(), cExitStatus::ZEB_EXIT_CANCEL.get());
}

TEST_F(OKCancelFrameTest, AnEnabledOKTakesTheFocusElseTheFirstOfTheList)
{
    class cReady : public cOKCancelModalFrame
    {
    public:
        using cOKCancelModalFrame::cOKCancelModalFrame;
        // The base call comes first because getOKButton() is null until it has run. Enabling OK
        // here, before the frame shows, lets the initial focus choice see it enabled.
        void createButtons() override
        {
            cOKCancelModalFrame::createButtons();
            getOKButton()->getEnabled()->set(true);
        }
    };
    tPointer<cOKCancelModalFrame> ready(shown(new cReady(cString("Ready"))));
    EXPECT_EQ(kitWindowOf(ready.get())->firstResponder(), viewOf(ready->getOKButton()));
    ready->cancel();
    tPointer<cOKCancelModalFrame> waiting(shown(new cOKCancelModalFrame(cString("Waiting"))));
    // OK is still disabled here, so focus falls to the head of the list {"Cancel", "OK"}.
    EXPECT_EQ(kitWindowOf(waiting.get())->firstResponder(), viewOf(waiting->getCancelButton()));
    waiting->cancel();
}
