#include "Platform/Kit/KitAlert.h"

#include "Platform/Kit/KitApplication.h"
#include "Platform/Kit/KitGeometry.h"
#include "Platform/Kit/KitWindow.h"
#include "Platform/RunLoop.h"

namespace zebPlatform {

KitAnswerProvider::~KitAnswerProvider() = default;

KitAlert::KitAlert()
{
    kitAssertMainThread("KitAlert");
}

long KitAlert::runModal()
{
    KitApplication& application = KitApplication::shared();
    if (buttons.empty())
        buttons.push_back("OK");
    return application.runModalSession([this, &application](const KitApplication::ModalStop& stop) {
        std::weak_ptr<bool> alive = mAlive;
        application.answerProvider().runAlert(*this, nullptr, [this, alive, stop](long response, bool suppressed) {
            if (!alive.expired())
                suppressionButtonState = suppressed;
            stop(response);
        });
    });
}

void KitAlert::beginSheetModalForWindow(KitWindow& window, std::function<void(long response)> completion)
{
    if (buttons.empty())
        buttons.push_back("OK");
    // The alert's own window, shown as the window's sheet while the provider answers.
    std::shared_ptr<KitWindow> sheet = KitWindow::create({0, 0, 420, 120}, KitWindowStyle::TITLED);
    std::weak_ptr<KitWindow> parent = window.weak_from_this();
    window.beginSheet(sheet, [completion = std::move(completion)](long response) {
        if (completion)
            completion(response);
    });
    std::weak_ptr<bool> alive = mAlive;
    KitApplication::shared().answerProvider().runAlert(*this, &window, [this, alive, parent, sheet](long response,
                                                                                                   bool suppressed) {
        if (!alive.expired())
            suppressionButtonState = suppressed;
        if (auto w = parent.lock())
            w->endSheet(*sheet, response);
    });
}

void KitScriptedAnswers::runAlert(const KitAlert& alert, KitWindow*,
                                  std::function<void(long response, bool suppressed)> done)
{
    mAsked.push_back(alert.messageText);
    Answer answer;
    if (!mQueue.empty()) {
        answer = std::move(mQueue.front());
        mQueue.erase(mQueue.begin());
    }
    RunLoop::main().post([answer = std::move(answer), done = std::move(done)] {
        if (answer.during)
            answer.during();
        done(answer.response, answer.suppressed);
    });
}

} // namespace zebPlatform
