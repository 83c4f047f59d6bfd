#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitGeometry.h"

namespace zebPlatform {

class KitColorPanel;
class KitOpenPanel;
class KitSavePanel;
class KitWindow;
struct KitPanelAnswer;

enum class KitAlertStyle
{
    WARNING = 0,
    INFORMATIONAL = 1,
    CRITICAL = 2,
};

// The answers of an alert: the first button added answers FIRST_BUTTON, the next one more.
namespace KitAlertResponse {
constexpr long FIRST_BUTTON = 1000;
constexpr long SECOND_BUTTON = 1001;
constexpr long THIRD_BUTTON = 1002;
} // namespace KitAlertResponse

// A message with buttons that waits for the user. The kit does not draw it: the application's
// answer provider shows it (the presenter's dialog on screen, a script in tests) while the
// kit waits in a modal run, so posted calls and thread hand-offs go on meanwhile. Main thread
// only.
class KitAlert
{
public:
    KitAlert();

    std::string messageText;
    std::string informativeText;
    KitAlertStyle alertStyle = KitAlertStyle::WARNING;
    // Button titles, the default first; an alert without buttons shows "OK".
    std::vector<std::string> buttons;
    // The button that holds the keyboard focus (space presses it); Return presses the first.
    std::size_t focusedButton = 0;
    bool showsSuppressionButton = false;
    std::string suppressionButtonTitle;
    // The suppression check box's state: shown so, and as the user left it once answered.
    bool suppressionButtonState = false;
    // What Escape and the close button answer, and an alert that ends unanswered (its sheet's
    // window closed or went, its dialog destroyed): the maker's choice (a Cancel button's
    // response, the only button's), by default a response that no button gives.
    long dismissedResponse = KitModalResponse::ABORT;

    void addButton(std::string title) { buttons.push_back(std::move(title)); }
    // Shows the alert and waits (a modal run, in which no window takes input) for the answer.
    long runModal();
    // Ends every alert running modally now, the innermost first, as Escape or the close button
    // would: each answers its dismissedResponse and the answer provider takes its dialog away
    // (a program that must end while its alerts wait, with nobody left to answer them).
    static void dismissRunning();
    // Shows the alert as a sheet of the window and answers through the completion, once; the
    // window's delegate hears windowWillBeginSheet and windowDidEndSheet. A sheet that ends
    // without an answer (Escape or a close of the sheet, its window closed or went, or already
    // showed a sheet) answers dismissedResponse.
    void beginSheetModalForWindow(KitWindow& window, std::function<void(long response)> completion);

private:
    // Lets a late answer know whether the alert still exists.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
    // While it runs modally: what ends its run with a response.
    std::function<void(long response)> mStop;
};

// Who answers the alerts and the panels of the kit.
class KitAnswerProvider
{
public:
    virtual ~KitAnswerProvider();
    // Shows the alert, over the window when one is given, and calls `done` once with the
    // response and the suppression check box's state; `done` may be called later, from the
    // main run loop.
    virtual void runAlert(const KitAlert& alert, KitWindow* window,
                          std::function<void(long response, bool suppressed)> done) = 0;
    // The alert shown by runAlert ended without its answer: its dialog goes (answering, if it
    // still may, as dismissed). Nothing by default.
    virtual void withdrawAlert(const KitAlert& alert) {}
    // Shows the panel's dialog, over the window when one is given, and calls `done` once,
    // later, from the main run loop, with the user's answer. A provider without file dialogs
    // answers Cancel.
    virtual void runOpenPanel(KitOpenPanel& panel, KitWindow* window,
                              std::function<void(const KitPanelAnswer& answer)> done);
    virtual void runSavePanel(KitSavePanel& panel, KitWindow* window,
                              std::function<void(const KitPanelAnswer& answer)> done);
    // Shows the colour panel's dialog (or brings it forward with the panel's settings); the
    // user's choices go to the panel's chooseColor, a close to its close. Nothing by default.
    virtual void showColorPanel(KitColorPanel& panel) {}
};

// Answers from a queue, each from the main run loop, so inside the modal run that waits for
// it; an empty queue answers an alert with the first button, a panel with Cancel, and leaves
// the colour panel open. An alert answered as dismissed gets its dismissedResponse, as from
// Escape or the close button. It notes every message text it was shown, keeps a copy of every
// alert, and notes every panel ("open sheet", "save modal", "color panel", ...).
class KitScriptedAnswers : public KitAnswerProvider
{
public:
    struct Answer
    {
        long response = KitAlertResponse::FIRST_BUTTON;
        bool suppressed = false;
        // Runs inside the modal run, before the answer is given.
        std::function<void()> during;
        // A file panel's OK answer: the paths, the folder it ended in (empty: the first
        // path's) and the file filter picked (-1: none).
        std::vector<std::string> paths{};
        std::string directory{};
        int fileFilter = -1;
        // The colour picked in the colour panel.
        std::optional<KitColor> color{};
        // The alert is dismissed (Escape, the close button) instead of answered with `response`.
        bool dismissed = false;
    };

    void push(Answer answer) { mQueue.push_back(std::move(answer)); }
    void push(long response)
    {
        Answer answer;
        answer.response = response;
        mQueue.push_back(std::move(answer));
    }
    // A file panel accepted with the paths.
    void pushPanel(std::vector<std::string> paths, int fileFilter = -1, std::function<void()> during = {});
    // A colour chosen in the colour panel.
    void pushColor(const KitColor& color);
    // An alert dismissed by Escape or its close button.
    void pushDismissal();
    std::size_t pending() const { return mQueue.size(); }
    const std::vector<std::string>& asked() const { return mAsked; }
    const std::vector<KitAlert>& shown() const { return mShown; }
    const std::vector<std::string>& panels() const { return mPanels; }
    void clear()
    {
        mQueue.clear();
        mAsked.clear();
        mShown.clear();
        mPanels.clear();
    }

    void runAlert(const KitAlert& alert, KitWindow* window,
                  std::function<void(long response, bool suppressed)> done) override;
    void runOpenPanel(KitOpenPanel& panel, KitWindow* window,
                      std::function<void(const KitPanelAnswer& answer)> done) override;
    void runSavePanel(KitSavePanel& panel, KitWindow* window,
                      std::function<void(const KitPanelAnswer& answer)> done) override;
    void showColorPanel(KitColorPanel& panel) override;

private:
    // The next answer; the default one when the queue is empty.
    Answer next(bool& scripted);
    void answerPanel(const char* kind, KitWindow* window, std::function<void(const KitPanelAnswer& answer)> done);

    std::vector<Answer> mQueue;
    std::vector<std::string> mAsked;
    std::vector<KitAlert> mShown;
    std::vector<std::string> mPanels;
};

} // namespace zebPlatform
