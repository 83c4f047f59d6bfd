// Modal sessions as the user meets them: while one runs, only its window (with its sheets and
// child windows) takes presses, keys, the menus' key equivalents, close requests, focus and an
// input method's text, no window does while an alert waits, and the presenter hears of each
// session. A sheet alert whose window closes, goes or shows another sheet answers as cancelled,
// once, and leaves nothing behind. A program another start activates shows its minimised windows
// and brings the one that takes input forward.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Kit/KitAlert.h"
#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitInput.h"
#include "Platform/Kit/KitMenu.h"
#include "Platform/Kit/KitTextInputClient.h"
#include "Platform/Kit/KitView.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/Kit/Presenter.h"
#include "Platform/RunLoop.h"
#include "Platform/support/KitStageSupport.h"

using namespace zebPlatform;
using namespace std::chrono_literals;

namespace kitModalTest {

// A view that takes the focus and notes what reaches it, with its window's name.
class cRecorder : public KitView, public KitTextInputClient
{
public:
    cRecorder(std::vector<std::string>* log, std::string name)
        : KitView({0, 0, 300, 200})
        , mLog(log)
        , mName(std::move(name))
    {
    }
    bool acceptsFirstResponder() const override { return true; }
    void mouseDown(const KitEvent&) override { note("press"); }
    void keyDown(const KitEvent&) override { note("key"); }
    KitTextInputClient* textInputClient() override { return this; }
    void insertText(const std::u16string&) override { note("text"); }
    void setMarkedText(const std::u16string&, int) override { note("marked text"); }
    void unmarkText() override {}
    bool hasMarkedText() const override { return false; }
    KitRect firstRectForCaret() const override { return {}; }

private:
    void note(const std::string& what) { mLog->push_back(mName + " " + what); }
    std::vector<std::string>* mLog;
    std::string mName;
};

class cWindowLog : public KitWindowDelegate
{
public:
    cWindowLog(std::vector<std::string>* log, std::string name)
        : mLog(log)
        , mName(std::move(name))
    {
    }
    bool windowShouldClose(KitWindow&) override
    {
        mLog->push_back(mName + " close asked");
        return false;
    }
    void windowDidBecomeKey(KitWindow&) override { mLog->push_back(mName + " became key"); }

private:
    std::vector<std::string>* mLog;
    std::string mName;
};

// One thing the user does to a window.
struct Input
{
    const char* name;
    std::function<void(KitWindow&)> act;
};

const std::vector<Input>& inputs()
{
    static const std::vector<Input> all = {
        {"focus", [](KitWindow& w) { KitInput::windowFocusChanged(w, true); }},
        {"press", [](KitWindow& w) { KitInput::click(w, {10, 10}); }},
        {"key", [](KitWindow& w) { KitInput::keyDown(w, "a"); }},
        {"Ctrl+W", [](KitWindow& w) { KitInput::keyDown(w, "w", KitModifier::COMMAND); }},
        {"close button", [](KitWindow& w) { KitInput::windowCloseAsked(w); }},
        {"input method", [](KitWindow& w) {
             KitInput::setMarkedText(w, "e", 1);
             KitInput::insertText(w, "\xc3\xa9");
         }},
    };
    return all;
}

class KitModalTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The File menu's Close, whose key equivalent acts on the key window.
        auto file = std::make_shared<KitMenu>("File");
        auto close = std::make_shared<KitMenuItem>();
        close->title = "Close";
        close->keyEquivalent = "w";
        close->action = [this](KitMenuItem&) {
            KitWindow* key = KitApplication::shared().keyWindow();
            log.push_back(std::string("menu close ") + (key == document.get() ? "document"
                                                        : key == dialog.get()   ? "dialog"
                                                                                : "another window"));
        };
        file->addItem(close);
        auto holder = std::make_shared<KitMenuItem>();
        holder->title = "File";
        holder->submenu = file;
        auto main = std::make_shared<KitMenu>();
        main->addItem(holder);
        KitApplication::shared().setMainMenu(main);
        document = make("document", {100, 100, 300, 200}, documentLog);
        dialog = make("dialog", {150, 150, 300, 200}, dialogLog);
    }
    void TearDown() override
    {
        document.reset();
        dialog.reset();
        KitApplication::shared().setMainMenu(nullptr);
        KitApplication::shared().setKeyWindow(nullptr);
    }
    std::shared_ptr<KitWindow> make(const std::string& name, const KitRect& rect,
                                    std::unique_ptr<cWindowLog>& delegate)
    {
        auto w = KitWindow::create(rect, KitWindowStyle::TITLED | KitWindowStyle::CLOSABLE);
        auto view = std::make_shared<cRecorder>(&log, name);
        w->contentView()->addSubview(view);
        w->makeFirstResponder(view.get());
        delegate = std::make_unique<cWindowLog>(&log, name);
        w->setDelegate(delegate.get());
        w->orderFront();
        return w;
    }
    // Every input, each into the window; what reached a window or the menus.
    std::vector<std::string> typeEverything(KitWindow& w)
    {
        log.clear();
        for (const Input& input : inputs())
            input.act(w);
        return log;
    }

    kitTest::cKitStage stage;
    std::shared_ptr<NullPresenter>& presenter = stage.presenter;
    std::shared_ptr<KitScriptedAnswers>& answers = stage.answers;
    std::vector<std::string> log;
    std::unique_ptr<cWindowLog> documentLog;
    std::unique_ptr<cWindowLog> dialogLog;
    std::shared_ptr<KitWindow> document;
    std::shared_ptr<KitWindow> dialog;
};

// The document not being key: the focus makes it key, then everything reaches it.
const std::vector<std::string> DOCUMENT_TAKES_ALL = {
    "document became key", "document press", "document key", "menu close document", "document close asked",
    "document marked text", "document text"};

} // namespace kitModalTest

using namespace kitModalTest;

TEST_F(KitModalTest, OnlyTheModalWindowAndWhatHangsFromItTakeInput)
{
    std::unique_ptr<cWindowLog> childLog;
    auto child = make("child", {160, 160, 100, 50}, childLog);
    dialog->addChildWindow(child);
    std::vector<std::string> toDocument, toDialog, toChild;
    RunLoop::main().post([&] {
        toDocument = typeEverything(*document);
        toDialog = typeEverything(*dialog);
        toChild = typeEverything(*child);
        KitApplication::shared().stopModal();
    });
    presenter->clear();
    EXPECT_EQ(KitApplication::shared().runModalForWindow(*dialog), KitModalResponse::STOP);
    // Nothing of the document's, not even Ctrl+W, its close button or the focus: the beeps
    // say so for the press, the key and the close button.
    EXPECT_EQ(toDocument, std::vector<std::string>{});
    EXPECT_EQ(presenter->count("beep"), 4);
    EXPECT_FALSE(document->isClosed());
    // The modal window takes all, its menu key equivalents too.
    EXPECT_EQ(toDialog, (std::vector<std::string>{"dialog press", "dialog key", "menu close dialog",
                                                  "dialog close asked", "dialog marked text", "dialog text"}));
    EXPECT_EQ(toChild, (std::vector<std::string>{"child became key", "child press", "child key",
                                                 "menu close another window", "child close asked",
                                                 "child marked text", "child text"}))
        << "a child window of the modal window acts";
    // The presenter heard of the session.
    const std::string number = std::to_string(dialog->number());
    EXPECT_EQ(presenter->count("modal"), 2);
    EXPECT_EQ(presenter->calls().front(), "modal " + number + " begin");
    EXPECT_EQ(presenter->calls().back(), "modal " + number + " end");
    // Once it is over the document takes everything again.
    KitApplication::shared().setKeyWindow(nullptr);
    EXPECT_EQ(typeEverything(*document), DOCUMENT_TAKES_ALL);
}

// A session answered while work inside it (a nested wait, say) has yet to return to it holds
// nothing back: its dialog is gone, and what the user does meanwhile (a quit key pressed just
// after the answer) reaches the other windows, the menus' key equivalents too. Inside a session
// that still waits, that one holds back as before.
TEST_F(KitModalTest, AnAnsweredSessionHoldsNoInputBackWhileWorkInsideItGoesOn)
{
    std::unique_ptr<cWindowLog> innerLog;
    auto inner = make("inner", {200, 200, 100, 50}, innerLog);
    for (const bool insideAnother : {false, true}) {
        SCOPED_TRACE(insideAnother ? "inside a session that waits" : "alone");
        std::vector<std::string> toDocument{"not typed"};
        int depth = -1;
        const auto answered = [&] {
            RunLoop::main().post([&] {
                KitApplication::shared().stopModal();
                toDocument = typeEverything(*document);
                depth = KitApplication::shared().modalDepth();
            });
            EXPECT_EQ(KitApplication::shared().runModalForWindow(*inner), KitModalResponse::STOP);
        };
        if (insideAnother) {
            RunLoop::main().post([&] {
                answered();
                KitApplication::shared().stopModal();
            });
            EXPECT_EQ(KitApplication::shared().runModalForWindow(*dialog), KitModalResponse::STOP);
        } else {
            answered();
        }
        EXPECT_EQ(toDocument, insideAnother ? std::vector<std::string>{} : DOCUMENT_TAKES_ALL);
        EXPECT_EQ(depth, insideAnother ? 1 : 0);
        KitApplication::shared().setKeyWindow(nullptr);
    }
}

// The session that waits around one answered whose work has yet to return takes the input, and
// so its answer: a stop then ends that one, which returns with it once the inner one has
// returned, and names its window as the modal one meanwhile.
TEST_F(KitModalTest, AStopWhileAnAnsweredSessionsWorkGoesOnEndsTheSessionThatWaits)
{
    std::unique_ptr<cWindowLog> innerLog;
    auto inner = make("inner", {200, 200, 100, 50}, innerLog);
    const KitWindow* modal = nullptr;
    long innerCode = 0;
    RunLoop::main().post([&] {
        RunLoop::main().post([&] {
            KitApplication::shared().stopModalWithCode(5);
            modal = KitApplication::shared().modalWindow();
            KitApplication::shared().stopModalWithCode(7);
        });
        innerCode = KitApplication::shared().runModalForWindow(*inner);
    });
    EXPECT_EQ(KitApplication::shared().runModalForWindow(*dialog), 7);
    EXPECT_EQ(innerCode, 5);
    EXPECT_EQ(modal, dialog.get());
    EXPECT_EQ(KitApplication::shared().modalDepth(), 0);
    KitApplication::shared().setKeyWindow(nullptr);
}

// A stop names the session it ends: from inside the innermost of three, a second stop for it
// (its answer given twice) does nothing, where a nameless one would end the session around it;
// the others end as their own stops say. A stop without a name still ends the innermost that
// waits, and the session given to the work inside a session is its own.
TEST_F(KitModalTest, AStopThatNamesItsSessionEndsThatOneAlone)
{
    std::unique_ptr<cWindowLog> middleLog, innerLog;
    auto middle = make("middle", {180, 180, 100, 50}, middleLog);
    auto inner = make("inner", {200, 200, 100, 50}, innerLog);
    KitApplication& application = KitApplication::shared();
    KitModalSession outerSession, middleSession;
    long middleCode = 0, innerCode = 0;
    int depthAfterTwoStops = -1, depthAfterInner = -1;
    const KitWindow* modalAfterTwoStops = nullptr;
    RunLoop::main().post([&] {
        outerSession = application.modalSession();
        RunLoop::main().post([&] {
            middleSession = application.modalSession();
            RunLoop::main().post([&] {
                const KitModalSession innerSession = application.modalSession();
                application.stopModalWithCode(innerSession, 5);
                application.stopModalWithCode(innerSession, 6);
                application.abortModal(innerSession);
                depthAfterTwoStops = application.modalDepth();
                modalAfterTwoStops = application.modalWindow();
            });
            innerCode = application.runModalForWindow(*inner);
            depthAfterInner = application.modalDepth();
            // Without a name: the innermost that waits, this one.
            application.stopModalWithCode(8);
        });
        middleCode = application.runModalForWindow(*middle);
        application.stopModalWithCode(middleSession, 9);
        application.stopModalWithCode(outerSession, 7);
    });
    EXPECT_EQ(application.runModalForWindow(*dialog), 7);
    EXPECT_EQ(innerCode, 5);
    EXPECT_EQ(depthAfterTwoStops, 2) << "a second stop of the inner session ended another";
    EXPECT_EQ(modalAfterTwoStops, middle.get());
    EXPECT_EQ(depthAfterInner, 2);
    EXPECT_EQ(middleCode, 8);
    EXPECT_EQ(application.modalDepth(), 0);
    // A name of no session, or of one that has ended, stops nothing.
    application.stopModal(KitModalSession());
    application.stopModal(outerSession);
    RunLoop::main().post([&] {
        application.stopModal(middleSession);
        depthAfterTwoStops = application.modalDepth();
        application.stopModal();
    });
    EXPECT_EQ(application.runModalForWindow(*dialog), KitModalResponse::STOP);
    EXPECT_EQ(depthAfterTwoStops, 1);
    application.setKeyWindow(nullptr);
}

TEST_F(KitModalTest, WhileAnAlertWaitsNoWindowTakesInput)
{
    std::vector<std::string> toDocument;
    KitScriptedAnswers::Answer answer;
    answer.response = KitAlertResponse::SECOND_BUTTON;
    answer.during = [&] { toDocument = typeEverything(*document); };
    answers->push(std::move(answer));
    KitAlert alert;
    alert.messageText = "Close the lesson?";
    alert.addButton("Close");
    alert.addButton("Cancel");
    presenter->clear();
    EXPECT_EQ(alert.runModal(), KitAlertResponse::SECOND_BUTTON);
    EXPECT_EQ(toDocument, std::vector<std::string>{});
    EXPECT_FALSE(document->isClosed());
    EXPECT_EQ(presenter->count("modal 0 begin"), 1);
    EXPECT_EQ(presenter->calls().back(), "modal 0 end");
    KitApplication::shared().setKeyWindow(nullptr);
    EXPECT_EQ(typeEverything(*document), DOCUMENT_TAKES_ALL);
}

namespace kitModalTest {

// Shows alerts that nobody answers: an alert taken away is answered, as a dialog closed
// unanswered is, with its dismissed response. The call given runs in the next alert's run.
class cUnansweredAlerts : public KitAnswerProvider
{
public:
    void runAlert(const KitAlert& alert, KitWindow*, std::function<void(long, bool)> done) override
    {
        mShown.push_back({&alert, std::move(done)});
        if (during)
            RunLoop::main().post(std::exchange(during, nullptr));
    }
    void withdrawAlert(const KitAlert& alert) override
    {
        for (auto& [shown, done] : mShown)
            if (shown == &alert && done) {
                withdrawn.push_back(alert.messageText);
                std::exchange(done, nullptr)(alert.dismissedResponse, false);
            }
    }
    std::function<void()> during;
    std::vector<std::string> withdrawn;

private:
    std::vector<std::pair<const KitAlert*, std::function<void(long, bool)>>> mShown;
};

} // namespace kitModalTest

// A program that must end while its alerts wait ends them all, the innermost first, each
// answered as dismissed and its dialog taken away.
TEST_F(KitModalTest, AlertsTheProgramEndsAnswerAsDismissedInnermostFirst)
{
    auto unanswered = std::make_shared<kitModalTest::cUnansweredAlerts>();
    KitApplication::shared().setAnswerProvider(unanswered);
    KitAlert outer;
    outer.messageText = "Install the lesson again?";
    outer.addButton("Install");
    outer.addButton("Cancel");
    outer.dismissedResponse = KitAlertResponse::SECOND_BUTTON;
    KitAlert inner;
    inner.messageText = "The lesson cannot be read.";
    long innerResponse = 0;
    unanswered->during = [&] {
        unanswered->during = [] { KitAlert::dismissRunning(); };
        innerResponse = inner.runModal();
    };
    EXPECT_EQ(outer.runModal(), KitAlertResponse::SECOND_BUTTON);
    EXPECT_EQ(innerResponse, KitModalResponse::ABORT);
    EXPECT_EQ(unanswered->withdrawn, (std::vector<std::string>{inner.messageText, outer.messageText}));
    EXPECT_EQ(KitApplication::shared().modalDepth(), 0);
    // Nothing is left running to end.
    KitAlert::dismissRunning();
    EXPECT_EQ(unanswered->withdrawn.size(), 2u);
    KitApplication::shared().setAnswerProvider(answers);
}

// Another start of the program asks for it: its minimised windows come back and the window
// that takes input now comes to the front, the modal session's before the key window's.
TEST_F(KitModalTest, AnActivatedProgramShowsItsMinimisedWindowsAndBringsTheWindowTakingInputForward)
{
    const std::string documentNumber = std::to_string(document->number());
    const std::string dialogNumber = std::to_string(dialog->number());
    document->miniaturize();
    std::vector<std::string> during;
    RunLoop::main().post([&] {
        presenter->clear();
        KitApplication::shared().activate();
        during = presenter->calls();
        KitApplication::shared().stopModal();
    });
    KitApplication::shared().runModalForWindow(*dialog);
    EXPECT_EQ(during, (std::vector<std::string>{"miniaturized " + documentNumber + " no", "activated " + dialogNumber}));
    EXPECT_FALSE(document->isMiniaturized());
    const struct
    {
        const char* what;
        std::function<void()> arrange;
        std::string activated;
    } cases[] = {
        {"the key window", [&] { document->makeKeyWindow(); }, documentNumber},
        {"the last window shown, none key", [&] { KitApplication::shared().setKeyWindow(nullptr); }, dialogNumber},
        {"none shown",
         [&] {
             document->orderOut();
             dialog->orderOut();
         },
         "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        presenter->clear();
        KitApplication::shared().activate();
        EXPECT_EQ(presenter->calls(), std::vector<std::string>{"activated " + c.activated});
    }
}

TEST_F(KitModalTest, ASheetAlertEndedUnansweredAnswersAsCancelledOnce)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> buttons;
        // The alert's answer for Escape and its close button (none: left as it is made).
        std::optional<long> dismissal;
        long cancelled;
        // Ends the sheet without an answer; answers whether the provider is asked.
        std::function<bool(std::shared_ptr<KitWindow>& window)> end;
    };
    const Case cases[] = {
        {"the window closes", {"Delete", "Cancel"}, KitAlertResponse::SECOND_BUTTON, KitAlertResponse::SECOND_BUTTON,
         [](std::shared_ptr<KitWindow>& w) {
             w->close();
             return true;
         }},
        {"the window closes, no Cancel button", {"Delete"}, std::nullopt, KitModalResponse::ABORT,
         [](std::shared_ptr<KitWindow>& w) {
             w->close();
             return true;
         }},
        {"the window closes, a Cancel button the alert does not name", {"Delete", "Cancel"}, std::nullopt,
         KitModalResponse::ABORT,
         [](std::shared_ptr<KitWindow>& w) {
             w->close();
             return true;
         }},
        {"the window goes", {"Delete", "Cancel"}, KitAlertResponse::SECOND_BUTTON, KitAlertResponse::SECOND_BUTTON,
         [](std::shared_ptr<KitWindow>& w) {
             w.reset();
             return true;
         }},
        {"the window shows another sheet", {"Delete", "Cancel"}, KitAlertResponse::SECOND_BUTTON,
         KitAlertResponse::SECOND_BUTTON, nullptr},
        // The user at the sheet itself, before the provider's answer comes.
        {"Escape on the sheet", {"Delete", "Keep"}, KitAlertResponse::SECOND_BUTTON, KitAlertResponse::SECOND_BUTTON,
         [](std::shared_ptr<KitWindow>& w) {
             KitInput::keyDown(*w->attachedSheet(), "\x1b");
             return true;
         }},
        {"Escape on the sheet, no answer for it", {"Uninstall", "Keep"}, std::nullopt, KitModalResponse::ABORT,
         [](std::shared_ptr<KitWindow>& w) {
             KitInput::keyDown(*w->attachedSheet(), "\x1b");
             return true;
         }},
        {"the sheet's close", {"Delete"}, KitAlertResponse::FIRST_BUTTON, KitAlertResponse::FIRST_BUTTON,
         [](std::shared_ptr<KitWindow>& w) {
             w->attachedSheet()->performClose();
             return true;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t windowsBefore = KitApplication::shared().windows().size();
        auto window = KitWindow::create({0, 0, 400, 300}, KitWindowStyle::TITLED);
        window->orderFront();
        std::shared_ptr<KitWindow> other;
        if (!c.end) {
            other = KitWindow::create({0, 0, 200, 100}, KitWindowStyle::TITLED);
            window->beginSheet(other);
        }
        bool asked = false;
        KitScriptedAnswers::Answer answer;
        answer.response = KitAlertResponse::FIRST_BUTTON;
        answer.during = [&] { asked = true; };
        answers->clear();
        answers->push(std::move(answer));
        std::vector<long> completions;
        {
            KitAlert alert;
            alert.messageText = "Delete the favourite?";
            alert.buttons = c.buttons;
            if (c.dismissal)
                alert.dismissedResponse = *c.dismissal;
            alert.beginSheetModalForWindow(*window, [&](long response) { completions.push_back(response); });
            const bool providerAsked = c.end ? c.end(window) : false;
            if (providerAsked) {
                EXPECT_TRUE(RunLoop::main().runUntil([&] { return asked; }, 2s));
            }
            // Whatever the loop still holds runs.
            bool flushed = false;
            RunLoop::main().post([&] { flushed = true; });
            EXPECT_TRUE(RunLoop::main().runUntil([&] { return flushed; }, 2s));
        }
        EXPECT_EQ(completions, std::vector<long>{c.cancelled});
        if (window) {
            EXPECT_EQ(window->attachedSheet(), other.get());
            window->close();
        }
        other.reset();
        window.reset();
        // The alert's own window went too.
        EXPECT_EQ(KitApplication::shared().windows().size(), windowsBefore);
    }
}
