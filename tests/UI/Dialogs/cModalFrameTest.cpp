// Modal frames on the headless kit: sheets on the owner or the main window, the modal run and
// the ways it ends, the default button, the focus list and the frame's inset.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Application/cExitStatus.h"
#include "Core/Collections/cArrayList.h"
#include "Platform/Kit/KitAlert.h"
#include "Platform/Kit/KitButton.h"
#include "Platform/Kit/KitInput.h"
#include "Platform/RunLoop.h"
#include "UI/Controls/cButton.h"
#include "UI/Controls/cNativeButton.h"
#include "UI/Dialogs/cModalFrame.h"
#include "UI/Dialogs/cModalFrameListener.h"
#include "UI/Dialogs/cNativeModalFrame.h"
#include "UI/Lists/cListPane.h"
#include "UI/Lists/cMacTableView.h"
#include "UI/Lists/cNativeListPane.h"
#include "UI/support/DialogTestSupport.h"

using namespace zebUI;
using zebCore::cExitStatus;
using zebCore::cString;
using zebPlatform::KitApplication;
using zebTypes::tPointer;

// The application of this folder's test program (the other sources of the folder share it),
// chosen as the singleton by the tests that want one: the program's others run without.
ZEB_DEFINE_CLASS(appTest::cTestApplication,
                 (&zebCore::cTypedSingletonFactory<zebCore::cApplication>::newInstance<appTest::cTestApplication>),
                 zebUI::cApplication)

namespace {

class cCount : public cActionEventListener
{
public:
    void actionPerformed(const cActionEvent*) override { ++count; }
    int count = 0;
};

class ModalFrameTest : public dialogTest::MainWindowFixture
{
protected:
    cModalFrame* shown(cModalFrame* frame)
    {
        windowTest::setBounds(frame, 0, 0, 300, 200);
        frame->getDisplayable()->set(true);
        return frame;
    }
    cNativeModalFrame* peer(cModalFrame* frame) const
    {
        return dynamic_cast<cNativeModalFrame*>(frame->getNativeComponent());
    }
    std::vector<int> inset(cModalFrame* frame) const
    {
        const zebMath::cInset<int>* i = peer(frame)->getNativeInset();
        return {i->x, i->y, i->z, i->w};
    }
};

// A frame that counts how often its cancel runs: a subclass's own acts there would happen as
// often.
class cCountingFrame : public cModalFrame
{
public:
    explicit cCountingFrame(cWindow* owner = nullptr)
        : cModalFrame(cString("Ask"), owner)
    {
    }
    void cancel() override
    {
        ++cancels;
        cModalFrame::cancel();
    }
    int cancels = 0;
};

struct sEnding
{
    const char* name;
    std::function<void(cModalFrame*)> end;
    const cExitStatus* status;
};

} // namespace

TEST_F(ModalFrameTest, AShownFrameIsASheetOfTheMainWindowThatRaisesTheModalFlagUntilItEnds)
{
    tPointer<cModalFrame> frame(shown(new cModalFrame(cString("Ask"))));
    zebUI::cMacWindow* sheet = kitWindowOf(frame.get());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->sheetParent(), kitWindowOf(mainWindow.get()));
    EXPECT_TRUE(peer(frame.get())->isSheet());
    EXPECT_TRUE(KitApplication::shared().modalDialogDisplayed());
    EXPECT_TRUE(sheet->styleMask() & zebPlatform::KitWindowStyle::TITLED);
    EXPECT_FALSE(sheet->styleMask() & zebPlatform::KitWindowStyle::CLOSABLE);
    // A sheet's content fills it: nothing is kept free around the children.
    EXPECT_EQ(inset(frame.get()), (std::vector<int>{0, 0, 0, 0}));

    int depth = 0;
    bool running = false;
    during([&] {
        depth = KitApplication::shared().modalDepth();
        running = peer(frame.get())->isRunningModally();
        frame->exit();
    });
    EXPECT_EQ(frame->runModal(), cExitStatus::ZEB_EXIT_SUCCESS.get());
    EXPECT_EQ(depth, 1);
    EXPECT_TRUE(running);
    EXPECT_FALSE(peer(frame.get())->isRunningModally());
    EXPECT_FALSE(frame->getDisplayable()->get());
    EXPECT_EQ(sheet->sheetParent(), nullptr);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_FALSE(KitApplication::shared().modalDialogDisplayed());
}

TEST_F(ModalFrameTest, EachWayOfEndingGivesItsStatus)
{
    const sEnding endings[] = {
        {"exit", [](cModalFrame* f) { f->exit(); }, cExitStatus::ZEB_EXIT_SUCCESS.get()},
        {"cancel", [](cModalFrame* f) { f->cancel(); }, cExitStatus::ZEB_EXIT_CANCEL.get()},
        {"error", [](cModalFrame* f) { f->error(); }, cExitStatus::ZEB_EXIT_ERROR.get()},
        {"hidden", [](cModalFrame* f) { f->getDisplayable()->set(false); }, cExitStatus::ZEB_EXIT_SUCCESS.get()},
        {"escape typed",
         [this](cModalFrame* f) { zebPlatform::KitInput::keyDown(*kitWindowOf(f), std::string("\x1b")); },
         cExitStatus::ZEB_EXIT_CANCEL.get()},
        {"cancel action", [this](cModalFrame* f) { kitWindowOf(f)->cancelOperation(); },
         cExitStatus::ZEB_EXIT_CANCEL.get()},
        // The frame has no close button; the window manager asks it to close all the same.
        {"the window manager's close",
         [this](cModalFrame* f) {
             zebPlatform::KitInput::windowCloseAsked(*kitWindowOf(f));
             // A run that outlived its window would never end.
             if (peer(f)->isRunningModally())
                 KitApplication::shared().abortModal();
         },
         cExitStatus::ZEB_EXIT_CANCEL.get()},
        {"tab, then exit",
         [this](cModalFrame* f) {
             zebPlatform::KitInput::keyDown(*kitWindowOf(f), std::string("\t"));
             if (f->getDisplayable()->get())
                 f->exit();
         },
         cExitStatus::ZEB_EXIT_SUCCESS.get()},
    };
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.name);
        tPointer<cModalFrame> frame(shown(new cModalFrame(cString("Ask"))));
        during([&] { ending.end(frame.get()); });
        EXPECT_EQ(frame->runModal(), ending.status);
        EXPECT_FALSE(frame->getDisplayable()->get());
        EXPECT_EQ(KitApplication::shared().modalDepth(), 0);
    }
}

// The first answer of a run stands: what comes after it in the same pass of the run, or once
// the run has returned (an ended sheet is only hidden), changes nothing and never reaches the
// frame's cancel, whose own acts (a subclass's) would happen a second time.
TEST_F(ModalFrameTest, WhatComesAfterTheFirstAnswerChangesNothing)
{
    // Each on the frame and its kit window, which outlives the frame's hold on it.
    using tAct = std::function<void(cModalFrame*, zebPlatform::KitWindow&)>;
    const tAct windowManagersClose = [](cModalFrame*, zebPlatform::KitWindow& w) { zebPlatform::KitInput::windowCloseAsked(w); };
    const tAct escape = [](cModalFrame*, zebPlatform::KitWindow& w) { zebPlatform::KitInput::keyDown(w, std::string("\x1b")); };
    const tAct cancelAction = [](cModalFrame*, zebPlatform::KitWindow& w) { w.cancelOperation(); };
    const tAct exit = [](cModalFrame* f, zebPlatform::KitWindow&) { f->exit(); };
    const tAct cancel = [](cModalFrame* f, zebPlatform::KitWindow&) { f->cancel(); };
    const tAct error = [](cModalFrame* f, zebPlatform::KitWindow&) { f->error(); };
    const tAct hide = [](cModalFrame* f, zebPlatform::KitWindow&) { f->getDisplayable()->set(false); };
    struct sCase
    {
        const char* name;
        tAct answer;
        tAct after;
        const cExitStatus* status;
        int cancels;
    };
    const sCase cases[] = {
        {"OK, then the window manager's close", exit, windowManagersClose, cExitStatus::ZEB_EXIT_SUCCESS.get(), 0},
        {"OK, then Escape", exit, escape, cExitStatus::ZEB_EXIT_SUCCESS.get(), 0},
        {"OK, then the cancel action", exit, cancelAction, cExitStatus::ZEB_EXIT_SUCCESS.get(), 0},
        {"OK, then cancel", exit, cancel, cExitStatus::ZEB_EXIT_SUCCESS.get(), 1},
        {"error, then OK", error, exit, cExitStatus::ZEB_EXIT_ERROR.get(), 0},
        {"the window manager's close, then OK", windowManagersClose, exit, cExitStatus::ZEB_EXIT_CANCEL.get(), 1},
        {"hidden, then the window manager's close", hide, windowManagersClose, cExitStatus::ZEB_EXIT_SUCCESS.get(), 0},
    };
    for (const bool sheet : {true, false}) {
        application->setMainWindow(sheet ? mainWindow.get() : nullptr);
        for (const sCase& c : cases) {
            for (const bool sameRun : {true, false}) {
                SCOPED_TRACE(std::string(c.name) + (sameRun ? " in the same pass" : " after the run") +
                             (sheet ? ", a sheet" : ", a window of its own"));
                tPointer<cCountingFrame> frame(new cCountingFrame());
                shown(frame.get());
                const std::shared_ptr<zebPlatform::KitWindow> held = kitWindowOf(frame.get())->shared_from_this();
                during([&] {
                    c.answer(frame.get(), *held);
                    if (sameRun)
                        c.after(frame.get(), *held);
                });
                EXPECT_EQ(frame->runModal(), c.status);
                if (!sameRun)
                    c.after(frame.get(), *held);
                EXPECT_EQ(frame->getExitStatus(), c.status);
                EXPECT_EQ(frame->cancels, c.cancels);
                EXPECT_FALSE(frame->getDisplayable()->get());
                EXPECT_FALSE(held->isVisible());
                EXPECT_EQ(KitApplication::shared().modalDepth(), 0);
            }
        }
    }
    // Shown again, the frame asks anew.
    application->setMainWindow(mainWindow.get());
    tPointer<cCountingFrame> frame(new cCountingFrame());
    for (const cExitStatus* status : {cExitStatus::ZEB_EXIT_SUCCESS.get(), cExitStatus::ZEB_EXIT_CANCEL.get()}) {
        shown(frame.get());
        const std::shared_ptr<zebPlatform::KitWindow> held = kitWindowOf(frame.get())->shared_from_this();
        during([&] { (status == cExitStatus::ZEB_EXIT_SUCCESS.get() ? exit : windowManagersClose)(frame.get(), *held); });
        EXPECT_EQ(frame->runModal(), status);
    }
    EXPECT_EQ(frame->cancels, 1);
}

// Ends the innermost modal run should it still go on after many turns of the loop (it would
// never end by itself), and notes that it had to; it does nothing once `active` is cleared.
void endRunLeftGoing(std::shared_ptr<bool> active, std::shared_ptr<bool> cut, int turns = 1000)
{
    zebPlatform::RunLoop::main().post([active, cut, turns] {
        if (!*active)
            return;
        if (turns > 0) {
            endRunLeftGoing(active, cut, turns - 1);
            return;
        }
        *cut = true;
        KitApplication::shared().abortModal();
    });
}

// Runs the frame with a bound on its run; false when the bound had to end it.
bool runBounded(cModalFrame* frame, const cExitStatus*& answer)
{
    const auto active = std::make_shared<bool>(true);
    const auto cut = std::make_shared<bool>(false);
    endRunLeftGoing(active, cut);
    answer = frame->runModal();
    *active = false;
    return !*cut;
}

// Each showing asks anew, from the status the frame was given (a plain frame's success, an OK
// and Cancel dialog's cancel), never from the last showing's answer. A hide without an answer
// ends the run with the status held then; an exit, cancel or error that comes after it is not
// lost: the frame takes it as its status, and a run begun once it is hidden answers it at once.
TEST_F(ModalFrameTest, EachShowingAsksAnewAndAnAnswerAfterAHideBecomesTheFramesStatus)
{
    using tAct = std::function<void(cModalFrame*)>;
    const tAct none = [](cModalFrame*) {};
    const tAct exit = [](cModalFrame* f) { f->exit(); };
    const tAct cancel = [](cModalFrame* f) { f->cancel(); };
    const tAct error = [](cModalFrame* f) { f->error(); };
    const tAct hide = [](cModalFrame* f) { f->getDisplayable()->set(false); };
    const tAct hideThenCancel = [](cModalFrame* f) {
        f->getDisplayable()->set(false);
        f->cancel();
    };
    const tAct hideThenErrorThenExit = [](cModalFrame* f) {
        f->getDisplayable()->set(false);
        f->error();
        f->exit();
    };
    const cExitStatus* success = cExitStatus::ZEB_EXIT_SUCCESS.get();
    const cExitStatus* cancelled = cExitStatus::ZEB_EXIT_CANCEL.get();
    const cExitStatus* failed = cExitStatus::ZEB_EXIT_ERROR.get();
    struct sCase
    {
        const char* name;
        // Set before the first showing; null leaves a plain frame's.
        const cExitStatus* preset;
        // The first showing's answer, inside its run.
        tAct first;
        // The second showing: before its run (the frame shown or not then), inside it, after it.
        tAct before;
        tAct during;
        tAct after;
        const cExitStatus* run;
        const cExitStatus* status;
    };
    const sCase cases[] = {
        {"OK, then hidden without an answer", cancelled, exit, none, hide, none, cancelled, cancelled},
        {"cancelled, then hidden without an answer", nullptr, cancel, none, hide, none, success, success},
        {"an error, then hidden without an answer", nullptr, error, none, hide, none, success, success},
        {"OK, then cancelled", cancelled, exit, none, cancel, none, cancelled, cancelled},
        {"cancelled, then OK", nullptr, cancel, none, exit, none, success, success},
        {"hidden, then cancelled in the same pass", nullptr, exit, none, hideThenCancel, none, success, cancelled},
        {"hidden, then an error and OK in the same pass", cancelled, cancel, none, hideThenErrorThenExit, none, cancelled,
         success},
        {"hidden, then cancelled after the run", nullptr, exit, none, hide, cancel, success, cancelled},
        {"hidden, then an error after the run", cancelled, exit, none, hide, error, cancelled, failed},
        {"OK, then an error after the run", cancelled, cancel, none, exit, error, success, success},
        {"hidden before its run, then an error and OK", nullptr, exit, hideThenErrorThenExit, {}, none, success, success},
        {"hidden before its run", cancelled, exit, hide, {}, none, cancelled, cancelled},
    };
    for (const bool sheet : {true, false}) {
        application->setMainWindow(sheet ? mainWindow.get() : nullptr);
        for (const sCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (sheet ? ", a sheet" : ", a window of its own"));
            tPointer<cModalFrame> frame(new cModalFrame(cString("Ask")));
            if (c.preset != nullptr)
                frame->setExitStatus(c.preset);
            shown(frame.get());
            during([&] { c.first(frame.get()); });
            const cExitStatus* answer = nullptr;
            ASSERT_TRUE(runBounded(frame.get(), answer)) << "the first run did not end";
            shown(frame.get());
            EXPECT_EQ(frame->getExitStatus(), c.preset != nullptr ? c.preset : success) << "the status a showing starts with";
            c.before(frame.get());
            // A frame hidden before its run runs no loop that would take the call.
            if (c.during)
                during([&] { c.during(frame.get()); });
            const bool ended = runBounded(frame.get(), answer);
            EXPECT_TRUE(ended) << "the second run did not end";
            EXPECT_EQ(answer, c.run);
            c.after(frame.get());
            EXPECT_EQ(frame->getExitStatus(), c.status);
            EXPECT_FALSE(frame->getDisplayable()->get());
            EXPECT_EQ(KitApplication::shared().modalDepth(), 0);
        }
    }
}

// A frame that ends while a run opened inside its own waits (an alert's, another frame's) ends
// its own run alone: the inner run waits on for its own answer, and the frame's returns once the
// inner one has, with the frame's status.
TEST_F(ModalFrameTest, AFrameThatEndsWhileARunInsideItsOwnWaitsEndsItsOwnRunAlone)
{
    struct sCase
    {
        const char* name;
        // Runs inside the frame's run a run of its own, inside which `meanwhile` ends the frame;
        // what that inner run answered, as its own answer says it.
        std::function<std::string(cModalFrame* frame, const std::function<void()>& meanwhile)> inner;
        const char* answered;
    };
    const sCase cases[] = {
        {"an alert's",
         [this](cModalFrame*, const std::function<void()>& meanwhile) {
             zebPlatform::KitScriptedAnswers::Answer second;
             second.response = zebPlatform::KitAlertResponse::SECOND_BUTTON;
             second.during = meanwhile;
             answers->push(second);
             zebPlatform::KitAlert alert;
             alert.messageText = "Sure?";
             alert.buttons = {"Yes", "No"};
             const long response = alert.runModal();
             return response == zebPlatform::KitAlertResponse::SECOND_BUTTON ? std::string("the second button")
                                                                             : std::to_string(response);
         },
         "the second button"},
        {"another frame's",
         [](cModalFrame* frame, const std::function<void()>& meanwhile) {
             tPointer<cModalFrame> over(new cModalFrame(cString("Over"), frame));
             windowTest::setBounds(over.get(), 0, 0, 200, 100);
             over->getDisplayable()->set(true);
             // The frame ends in one pass of the loop, the frame over it in a later one.
             const auto cancelled = std::make_shared<bool>(false);
             during([meanwhile, over, cancelled] {
                 meanwhile();
                 during([over, cancelled] {
                     over->cancel();
                     *cancelled = true;
                 });
             });
             const cExitStatus* status = over->runModal();
             // Nothing of the case is left for a later run of the loop.
             const bool drained = zebPlatform::RunLoop::main().runUntil(
                 [cancelled] { return *cancelled; }, std::chrono::seconds(10), zebPlatform::RunLoopMode::MODAL);
             EXPECT_TRUE(drained) << "the frame over it was never cancelled";
             return std::string(status == cExitStatus::ZEB_EXIT_CANCEL.get() ? "cancelled" : "another status");
         },
         "cancelled"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        tPointer<cModalFrame> frame(shown(new cModalFrame(cString("Ask"))));
        std::vector<std::string> ends;
        during([&] {
            const std::string inner = c.inner(frame.get(), [&] {
                frame->exit();
                ends.push_back("frame answered");
            });
            ends.push_back("inner run: " + inner);
            // A frame's run that the frame's end left waiting would never end by itself.
            if (KitApplication::shared().modalDepth() > 0) {
                ends.push_back("the frame's run still waits");
                KitApplication::shared().abortModal();
            }
        });
        EXPECT_EQ(frame->runModal(), cExitStatus::ZEB_EXIT_SUCCESS.get());
        ends.push_back("frame's run");
        EXPECT_EQ(ends, (std::vector<std::string>{"frame answered", std::string("inner run: ") + c.answered,
                                                  "frame's run"}));
        EXPECT_FALSE(frame->getDisplayable()->get());
        EXPECT_EQ(KitApplication::shared().modalDepth(), 0);
    }
}

// A sheet ends with the window it hangs from: its owner (or the main window) hidden during the
// run cancels the frame, as a close asked of it does, and the run returns.
TEST_F(ModalFrameTest, ASheetWhoseWindowIsHiddenDuringItsRunIsCancelled)
{
    for (const bool ownWindow : {true, false}) {
        SCOPED_TRACE(ownWindow ? "its owner hidden" : "the main window hidden");
        tPointer<windowTest::cPlainWindow> owner(new windowTest::cPlainWindow());
        windowTest::setBounds(owner.get(), 100, 100, 400, 300);
        owner->getDisplayable()->set(true);
        cWindow* hidden = ownWindow ? static_cast<cWindow*>(owner.get()) : mainWindow.get();
        tPointer<cCountingFrame> frame(new cCountingFrame(ownWindow ? owner.get() : nullptr));
        shown(frame.get());
        const std::shared_ptr<zebPlatform::KitWindow> held = kitWindowOf(frame.get())->shared_from_this();
        ASSERT_EQ(held->sheetParent(), kitWindowOf(hidden));
        during([&] { hidden->getDisplayable()->set(false); });
        const cExitStatus* answer = nullptr;
        EXPECT_TRUE(runBounded(frame.get(), answer)) << "the run went on over a sheet off the screen";
        EXPECT_EQ(answer, cExitStatus::ZEB_EXIT_CANCEL.get());
        EXPECT_EQ(frame->cancels, 1);
        EXPECT_FALSE(frame->getDisplayable()->get());
        EXPECT_FALSE(held->isVisible());
        EXPECT_EQ(KitApplication::shared().modalDepth(), 0);
        owner->getDisplayable()->set(false);
    }
}

TEST_F(ModalFrameTest, ASecondRunOfARunningFrameIsAnErrorAndStartsNoLoop)
{
    tPointer<cModalFrame> frame(shown(new cModalFrame(cString("Ask"))));
    const cExitStatus* inner = nullptr;
    int depth = 0;
    during([&] {
        inner = frame->runModal();
        depth = KitApplication::shared().modalDepth();
        frame->cancel();
    });
    EXPECT_EQ(frame->runModal(), cExitStatus::ZEB_EXIT_CANCEL.get());
    EXPECT_EQ(inner, cExitStatus::ZEB_EXIT_ERROR.get());
    EXPECT_EQ(depth, 1);
    // A frame that was never shown has no window to run.
    tPointer<cModalFrame> never(new cModalFrame());
    EXPECT_EQ(never->runModal(), cExitStatus::ZEB_EXIT_ERROR.get());
}

TEST_F(ModalFrameTest, WithoutOwnerOrMainWindowTheFrameRunsAsAnApplicationModalWindow)
{
    application->setMainWindow(nullptr);
    tPointer<cModalFrame> frame(shown(new cModalFrame(cString("Ask"))));
    zebUI::cMacWindow* window = kitWindowOf(frame.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->sheetParent(), nullptr);
    EXPECT_FALSE(peer(frame.get())->isSheet());
    EXPECT_TRUE(window->isVisible());
    std::shared_ptr<zebPlatform::KitWindow> held = window->shared_from_this();
    zebPlatform::KitWindow* modal = nullptr;
    during([&] {
        modal = KitApplication::shared().modalWindow();
        frame->exit();
    });
    EXPECT_EQ(frame->runModal(), cExitStatus::ZEB_EXIT_SUCCESS.get());
    EXPECT_EQ(modal, held.get());
    // Hiding closed the window.
    EXPECT_TRUE(held->isClosed());
}

// Without an owner window a frame asked to be centred shows in the middle of the main screen's
// visible frame (as the agreement does before the main window is there), not where the model
// stood when its window was made; one not asked stays there.
TEST_F(ModalFrameTest, AFreeStandingFrameAskedToBeCentredShowsInTheMiddleOfTheMainScreen)
{
    application->setMainWindow(nullptr);
    for (const bool centred : {true, false}) {
        SCOPED_TRACE(centred ? "centred" : "not centred");
        tPointer<cModalFrame> frame(new cModalFrame(cString("Ask")));
        windowTest::setBounds(frame.get(), 0, 0, 300, 200);
        frame->getCentered()->set(centred);
        frame->getDisplayable()->set(true);
        zebUI::cMacWindow* window = kitWindowOf(frame.get());
        ASSERT_NE(window, nullptr);
        // The visible frame is (0, 40, 900, 700).
        EXPECT_EQ(window->frame(), centred ? zebPlatform::KitRect(300, 290, 300, 200) : zebPlatform::KitRect(0, 540, 300, 200));
        frame->getDisplayable()->set(false);
    }
}

TEST_F(ModalFrameTest, TheOwnerIsTheGivenWindowWhileItLivesThenTheMainWindow)
{
    tPointer<windowTest::cPlainWindow> owner(new windowTest::cPlainWindow());
    windowTest::setBounds(owner.get(), 100, 100, 400, 300);
    owner->getDisplayable()->set(true);
    tPointer<cModalFrame> frame(new cModalFrame(cString("Ask"), owner.get()));
    EXPECT_EQ(frame->getOwner(), owner.get());
    EXPECT_EQ(frame->getOwnerComponent(), owner.get());
    shown(frame.get());
    EXPECT_EQ(kitWindowOf(frame.get())->sheetParent(), kitWindowOf(owner.get()));
    frame->exit();

    owner->getDisplayable()->set(false);
    owner = nullptr;
    zebCore::cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(frame->getOwner(), mainWindow.get());
    application->setMainWindow(nullptr);
    EXPECT_EQ(frame->getOwner(), nullptr);
}

TEST_F(ModalFrameTest, AFrameOverAnOwnerNotOnScreenIsAnOrdinaryWindowThatKeepsItsTitleBarsInset)
{
    mainWindow->getDisplayable()->set(false);
    tPointer<cModalFrame> frame(shown(new cModalFrame(cString("Ask"))));
    EXPECT_EQ(frame->getOwner(), mainWindow.get());
    EXPECT_EQ(kitWindowOf(frame.get())->sheetParent(), nullptr);
    // The content begins under the title bar; a zero inset would put the top of the content
    // beneath it.
    EXPECT_EQ(inset(frame.get()), (std::vector<int>{0, 22, 0, 0}));
    during([&] { frame->cancel(); });
    EXPECT_EQ(frame->runModal(), cExitStatus::ZEB_EXIT_CANCEL.get());
}

TEST_F(ModalFrameTest, TheDefaultButtonIsTheOneReturnPresses)
{
    tPointer<cModalFrame> frame(new cModalFrame(cString("Ask")));
    tPointer<cButton> first(new cButton("First"));
    tPointer<cButton> second(new cButton("Second"));
    windowTest::setBounds(first.get(), 10, 10, 80, 32);
    windowTest::setBounds(second.get(), 100, 10, 80, 32);
    frame->getComponents()->add(first.get());
    frame->getComponents()->add(second.get());
    tPointer<cCount> pressed(new cCount());
    first->addActionEventListener(pressed.get());
    tPointer<windowTest::cChangeLog> changes(new windowTest::cChangeLog());
    frame->addPropertyChangeListener(changes.get());
    EXPECT_TRUE(frame->setDefaultButton(first.get()));
    EXPECT_TRUE(frame->setDefaultButton(first.get()));
    EXPECT_EQ(changes->seen, (std::vector<std::string>{"default button from none"}));

    // It takes effect when the sheet begins.
    shown(frame.get());
    zebUI::cMacWindow* window = kitWindowOf(frame.get());
    auto* firstView = dynamic_cast<cNativeButton*>(first->getNativeComponent())->getButtonView();
    auto* secondView = dynamic_cast<cNativeButton*>(second->getNativeComponent())->getButtonView();
    ASSERT_NE(firstView, nullptr);
    EXPECT_EQ(window->defaultButtonCell(), firstView->buttonCell());
    zebPlatform::KitInput::keyDown(*window, std::string("\r"));
    EXPECT_EQ(pressed->count, 1);

    // Later changes follow; none takes Return away.
    frame->setDefaultButton(second.get());
    EXPECT_EQ(window->defaultButtonCell(), secondView->buttonCell());
    EXPECT_EQ(firstView->keyEquivalent(), "");
    frame->setDefaultButton(nullptr);
    EXPECT_EQ(window->defaultButtonCell(), nullptr);
    EXPECT_EQ(secondView->keyEquivalent(), "");
    frame->getDisplayable()->set(false);
}

TEST_F(ModalFrameTest, TheFirstOfTheFocusListTakesTheFocusWhenTheFrameShows)
{
    tPointer<cModalFrame> frame(new cModalFrame(cString("Ask")));
    tPointer<cButton> button(new cButton("Focus"));
    windowTest::setBounds(button.get(), 10, 10, 80, 32);
    frame->getComponents()->add(button.get());
    frame->getFocusComponents()->add(button.get());
    shown(frame.get());
    EXPECT_EQ(kitWindowOf(frame.get())->firstResponder(), button->getNativeComponent()->getNativeView().get());
    frame->exit();

    tPointer<cModalFrame> empty(shown(new cModalFrame(cString("Nothing"))));
    EXPECT_EQ(kitWindowOf(empty.get())->firstResponder(), nullptr);
    empty->exit();

    // A list first: the keys go to the table its scroll view shows, so Down selects a row.
    tPointer<cModalFrame> listed(new cModalFrame(cString("Lessons")));
    tPointer<cListPane> list(new cListPane());
    tPointer<zebCore::cArrayList<zebCore::cObject*>> rows(new zebCore::cArrayList<zebCore::cObject*>());
    rows->add(tPointer<cString>(new cString("Heart")).get());
    rows->add(tPointer<cString>(new cString("Lungs")).get());
    list->setList(rows);
    windowTest::setBounds(list.get(), 10, 10, 200, 120);
    listed->getComponents()->add(list.get());
    listed->getFocusComponents()->add(list.get());
    shown(listed.get());
    auto* peer = dynamic_cast<cNativeListPane*>(list->getNativeComponent());
    ASSERT_NE(peer, nullptr);
    EXPECT_EQ(kitWindowOf(listed.get())->firstResponder(), static_cast<zebPlatform::KitView*>(peer->getTableView()));
    listed->exit();
}

TEST_F(ModalFrameTest, EndingAFrameThatIsNotShownOnlySetsItsStatus)
{
    tPointer<cModalFrame> frame(new cModalFrame());
    EXPECT_EQ(frame->getExitStatus(), cExitStatus::ZEB_EXIT_SUCCESS.get());
    tPointer<windowTest::cChangeLog> changes(new windowTest::cChangeLog());
    frame->getDisplayable()->addPropertyChangeListener(changes.get());
    frame->cancel();
    EXPECT_EQ(frame->getExitStatus(), cExitStatus::ZEB_EXIT_CANCEL.get());
    frame->error();
    EXPECT_EQ(frame->getExitStatus(), cExitStatus::ZEB_EXIT_ERROR.get());
    EXPECT_TRUE(changes->seen.empty());
    // The window's cancel action is the frame's cancel handler.
    frame->getCancelable()->cancel();
    EXPECT_EQ(frame->getExitStatus(), cExitStatus::ZEB_EXIT_CANCEL.get());
}

TEST_F(ModalFrameTest, TheListenerFollowsTheDefaultButtonOfItsFrameUntilTheFrameGoes)
{
    class cLog : public cModalFrameListener
    {
    public:
        void defaultButtonChanged(zebCore::cPropertyChangeEvent*) override { ++count; }
        int count = 0;
    };
    tPointer<cLog> log(new cLog());
    tPointer<cModalFrame> frame(new cModalFrame());
    log->setModalFrame(frame.get());
    frame->setDefaultButton(new cButton("One"));
    EXPECT_EQ(log->count, 0); // switched off
    log->setDefaultButtonListenerEnabled(true);
    frame->setDefaultButton(new cButton("Two"));
    EXPECT_EQ(log->count, 1);
    frame = nullptr;
    zebCore::cMemoryManager::getInstance()->recyclePool();
    EXPECT_EQ(log->getModalFrame(), nullptr);
}

TEST(ModalFrameClassTest, TheFactoryMakesAFrameWithoutTitleOrOwner)
{
    tPointer<zebCore::cObject> made(cModalFrame::ZEB_CLASS->createInstance());
    auto* frame = dynamic_cast<cModalFrame*>(made.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getTitle()->toStdString(), "");
    EXPECT_EQ(cModalFrame::DEFAULT_BUTTON_PROPERTY->getName().toStdString(), "default button");
}
