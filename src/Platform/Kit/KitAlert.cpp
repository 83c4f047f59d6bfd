/*
 * Shows alerts as modal runs or as window sheets and passes them to the application's answer
 * provider, which replies through a callback. The base provider cancels open and save panels,
 * while the scripted one takes queued answers in order and records what was asked. Both post their
 * replies to the main run loop, so a caller finishes its own setup before the reply arrives. Modal
 * alerts stay in a shared list while they run, which lets dismissRunning end them from outside; a
 * sheet's result travels through endSheet to its completion.
 */
#include "Platform/Kit/KitAlert.h"

#include <algorithm>
#include <vector>

#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitColorPanel.h"
#include "Platform/Kit/KitGeometry.h"
#include "Platform/Kit/KitSavePanel.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/RunLoop.h"

namespace zebPlatform {

KitAnswerProvider::~KitAnswerProvider() = default;

namespace {

void answerCancel(std::function<void(const KitPanelAnswer& answer)> done)
{
    RunLoop::main().post([done = std::move(done)] { done(KitPanelAnswer{}); });
}

// The alerts running modally, the innermost last (main thread only).
std::vector<KitAlert*>& runningAlerts()
{
    // Holds plain pointers and owns nothing: runModal adds its alert before the loop starts and
    // removes it once the loop has returned.
    static std::vector<KitAlert*> alerts;
    return alerts;
}

// The window a sheet alert hangs from its window by: the answer provider shows the alert.
// Escape that reaches it ends the sheet unanswered, as its close does.
class KitAlertSheet : public KitWindow
{
public:
    KitAlertSheet(const KitRect& contentRect, unsigned styleMask)
        : KitWindow(contentRect, styleMask)
    {
    }
    bool isShownByAnswerProvider() const override { return true; }
    void cancelOperation() override
    {
        // endSheet gets no response here and the answered flag stays false, so the completion
        // receives the alert's dismissedResponse. Without a parent the key does nothing.
        if (KitWindow* parent = sheetParent())
            parent->endSheet(*this);
    }
};

} // namespace

void KitAnswerProvider::runOpenPanel(KitOpenPanel&, KitWindow*, std::function<void(const KitPanelAnswer& answer)> done)
{
    answerCancel(std::move(done));
}

void KitAnswerProvider::runSavePanel(KitSavePanel&, KitWindow*, std::function<void(const KitPanelAnswer& answer)> done)
{
    answerCancel(std::move(done));
}

KitAlert::KitAlert()
{
    kitAssertMainThread("KitAlert");
}

long KitAlert::runModal()
{
    KitApplication& application = KitApplication::shared();
    // The default button is written into the alert itself, so it remains there for later runs and
    // for the provider to read.
    if (buttons.empty())
        buttons.push_back("OK");
    runningAlerts().push_back(this);
    const long response = application.runModalSession([this, &application](const KitApplication::ModalStop& stop) {
        mStop = stop;
        std::weak_ptr<bool> alive = mAlive;
        // The callback holds its own copy of stop, so ending the run does not go through the
        // alert; only the check box state is written back to it.
        application.answerProvider().runAlert(*this, nullptr, [this, alive, stop](long response, bool suppressed) {
            if (!alive.expired())
                suppressionButtonState = suppressed;
            stop(response);
        });
    });
    // The stop function belongs to the session that just ended; clearing it makes dismissRunning
    // pass over this alert.
    mStop = nullptr;
    std::vector<KitAlert*>& running = runningAlerts();
    running.erase(std::find(running.begin(), running.end(), this));
    return response;
}

void KitAlert::dismissRunning()
{
    kitAssertMainThread("KitAlert::dismissRunning");
    // A copy: a run ended here leaves the list only once its loop returns.
    const std::vector<KitAlert*> running = runningAlerts();
    // Innermost first, because an outer run's loop cannot return before the runs nested in it
    // have.
    for (auto alert = running.rbegin(); alert != running.rend(); ++alert) {
        KitApplication::shared().answerProvider().withdrawAlert(**alert);
        // An answer the withdrawal gave ended the run already: this one then changes nothing.
        if ((*alert)->mStop)
            (*alert)->mStop((*alert)->dismissedResponse);
    }
}

void KitAlert::beginSheetModalForWindow(KitWindow& window, std::function<void(long response)> completion)
{
    if (buttons.empty())
        buttons.push_back("OK");
    // Copied now because the completion may run after this call has returned, and it must not read
    // the alert then.
    const long dismissed = dismissedResponse;
    // The alert's own window, the window's sheet while the provider answers.
    std::shared_ptr<KitWindow> sheet = KitWindow::make<KitAlertSheet>(KitRect(0, 0, 420, 120), KitWindowStyle::TITLED);
    // Whether the provider answered: a sheet ended otherwise answers as dismissed.
    auto answered = std::make_shared<bool>(false);
    // Captures completion by copy, since the branch for a refused sheet below still needs the
    // original. With a dismissedResponse of 7, a sheet closed by Escape reports 7, whatever
    // response endSheet passes on.
    window.beginSheet(sheet, [completion, answered, dismissed](long response) {
        if (completion)
            completion(*answered ? response : dismissed);
    });
    if (window.attachedSheet() != sheet.get()) {
        // The window shows another sheet: this one ends unanswered, from the loop, as an answer
        // would.
        RunLoop::main().post([completion = std::move(completion), dismissed] {
            if (completion)
                completion(dismissed);
        });
        return;
    }
    // Held weakly so that a pending answer does not keep the window alive. The sheet is held
    // strongly, so the reference given to endSheet stays valid.
    std::weak_ptr<KitWindow> parent = window.weak_from_this();
    std::weak_ptr<bool> alive = mAlive;
    KitApplication::shared().answerProvider().runAlert(
        *this, &window, [this, alive, parent, sheet, answered](long response, bool suppressed) {
            if (!alive.expired())
                suppressionButtonState = suppressed;
            *answered = true;
            // The flag is set before this call because the sheet's completion reads it to choose
            // between the answer and the dismissed response.
            if (auto w = parent.lock())
                w->endSheet(*sheet, response);
        });
}

// Takes the oldest queued answer. With an empty queue it returns a default Answer and sets
// scripted to false, which lets answerPanel tell the two apart.
KitScriptedAnswers::Answer KitScriptedAnswers::next(bool& scripted)
{
    scripted = !mQueue.empty();
    Answer answer;
    if (scripted) {
        answer = std::move(mQueue.front());
        mQueue.erase(mQueue.begin());
    }
    return answer;
}

// The during function runs on the loop just before the answer is delivered, while the asker is
// still waiting.
void KitScriptedAnswers::pushPanel(std::vector<std::string> paths, int fileFilter, std::function<void()> during)
{
    Answer answer;
    answer.response = KitPanelResponse::OK;
    answer.paths = std::move(paths);
    answer.fileFilter = fileFilter;
    answer.during = std::move(during);
    mQueue.push_back(std::move(answer));
}

void KitScriptedAnswers::pushColor(const KitColor& color)
{
    Answer answer;
    answer.color = color;
    mQueue.push_back(std::move(answer));
}

// Only a flag is queued, because the response depends on the alert that will be asked: runAlert
// fills it in from that alert.
void KitScriptedAnswers::pushDismissal()
{
    Answer answer;
    answer.dismissed = true;
    mQueue.push_back(std::move(answer));
}

void KitScriptedAnswers::runAlert(const KitAlert& alert, KitWindow*,
                                  std::function<void(long response, bool suppressed)> done)
{
    mAsked.push_back(alert.messageText);
    // Recorded before the answer is posted, so the check box has the state it was shown with.
    mShown.push_back(alert);
    bool scripted = false;
    Answer answer = next(scripted);
    if (answer.dismissed) {
        // The check box as it was shown: the user left it alone.
        answer.response = alert.dismissedResponse;
        answer.suppressed = alert.suppressionButtonState;
    }
    RunLoop::main().post([answer = std::move(answer), done = std::move(done)] {
        if (answer.during)
            answer.during();
        done(answer.response, answer.suppressed);
    });
}

void KitScriptedAnswers::answerPanel(const char* kind, KitWindow* window,
                                     std::function<void(const KitPanelAnswer& answer)> done)
{
    // The entry tells how the panel was asked for: "open sheet" with a window, "open modal"
    // without one.
    mPanels.push_back(std::string(kind) + (window != nullptr ? " sheet" : " modal"));
    bool scripted = false;
    Answer answer = next(scripted);
    KitPanelAnswer panelAnswer;
    // Paths are passed on only for a queued OK. After pushPanel({"/a"}, 2) the caller gets OK,
    // "/a" and filter 2; with an empty queue it gets a default answer carrying the default filter.
    if (scripted && answer.response == KitPanelResponse::OK)
        panelAnswer = KitPanelAnswer{KitPanelResponse::OK, answer.paths, answer.directory, answer.fileFilter};
    else
        panelAnswer.fileFilter = answer.fileFilter;
    RunLoop::main().post([during = std::move(answer.during), panelAnswer, done = std::move(done)] {
        if (during)
            during();
        done(panelAnswer);
    });
}

void KitScriptedAnswers::runOpenPanel(KitOpenPanel&, KitWindow* window,
                                      std::function<void(const KitPanelAnswer& answer)> done)
{
    answerPanel("open", window, std::move(done));
}

void KitScriptedAnswers::runSavePanel(KitSavePanel&, KitWindow* window,
                                      std::function<void(const KitPanelAnswer& answer)> done)
{
    answerPanel("save", window, std::move(done));
}

void KitScriptedAnswers::showColorPanel(KitColorPanel& panel)
{
    mPanels.push_back("color panel");
    if (mQueue.empty())
        return; // the user has not chosen yet
    bool scripted = false;
    Answer answer = next(scripted);
    // The panel may be gone before the loop gets to the answer. The during function still runs
    // then, but the choice is dropped.
    std::weak_ptr<KitWindow> weak = panel.weak_from_this();
    RunLoop::main().post([answer = std::move(answer), weak] {
        if (answer.during)
            answer.during();
        // The weak pointer is to the window base class, so the panel type has to be recovered
        // before a colour can be chosen.
        auto panel = std::dynamic_pointer_cast<KitColorPanel>(weak.lock());
        if (!panel)
            return;
        // A colour takes precedence over the response. An answer queued by pushPanel has OK and no
        // colour, so it is used up here and leaves the panel as it was.
        if (answer.color)
            panel->chooseColor(*answer.color);
        else if (answer.response == KitPanelResponse::CANCEL)
            panel->performClose();
    });
}

} // namespace zebPlatform
