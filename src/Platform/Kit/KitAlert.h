#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zebPlatform {

class KitWindow;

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
    bool showsSuppressionButton = false;
    // The suppression check box's state once the alert has been answered.
    bool suppressionButtonState = false;

    void addButton(std::string title) { buttons.push_back(std::move(title)); }
    // Shows the alert and waits (a modal run) for the answer.
    long runModal();
    // Shows the alert as a sheet of the window and answers through the completion; the
    // window's delegate hears windowWillBeginSheet and windowDidEndSheet.
    void beginSheetModalForWindow(KitWindow& window, std::function<void(long response)> completion);

private:
    // Lets a late answer know whether the alert still exists.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

// Who answers the alerts (and later the panels) of the kit.
class KitAnswerProvider
{
public:
    virtual ~KitAnswerProvider();
    // Shows the alert, over the window when one is given, and calls `done` once with the
    // response and the suppression check box's state; `done` may be called later, from the
    // main run loop.
    virtual void runAlert(const KitAlert& alert, KitWindow* window,
                          std::function<void(long response, bool suppressed)> done) = 0;
};

// Answers from a queue, each from the main run loop, so inside the modal run that waits for
// it; an empty queue answers the first button. It notes every message text it was shown.
class KitScriptedAnswers : public KitAnswerProvider
{
public:
    struct Answer
    {
        long response = KitAlertResponse::FIRST_BUTTON;
        bool suppressed = false;
        // Runs inside the modal run, before the answer is given.
        std::function<void()> during;
    };

    void push(Answer answer) { mQueue.push_back(std::move(answer)); }
    void push(long response) { mQueue.push_back(Answer{response, false, {}}); }
    std::size_t pending() const { return mQueue.size(); }
    const std::vector<std::string>& asked() const { return mAsked; }
    void clear()
    {
        mQueue.clear();
        mAsked.clear();
    }

    void runAlert(const KitAlert& alert, KitWindow* window,
                  std::function<void(long response, bool suppressed)> done) override;

private:
    std::vector<Answer> mQueue;
    std::vector<std::string> mAsked;
};

} // namespace zebPlatform
