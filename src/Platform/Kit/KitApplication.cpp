#include "Platform/Kit/KitApplication.h"

#include <algorithm>

#include "Platform/Kit/KitWindow.h"
#include "Platform/Kit/Presenter.h"
#include "Platform/RunLoop.h"

namespace zebPlatform {

KitApplication& KitApplication::shared()
{
    kitAssertMainThread("KitApplication::shared");
    static KitApplication application;
    return application;
}

KitApplication::KitApplication()
    : mPresenter(std::make_shared<NullPresenter>())
{
}

void KitApplication::setPresenter(std::shared_ptr<Presenter> presenter)
{
    mPresenter = presenter ? std::move(presenter) : std::make_shared<NullPresenter>();
}

NullPresenter* KitApplication::nullPresenter() const
{
    return dynamic_cast<NullPresenter*>(mPresenter.get());
}

std::vector<KitWindow*> KitApplication::windows() const
{
    std::vector<KitWindow*> out;
    for (const auto& w : mWindows)
        if (auto window = w.lock())
            out.push_back(window.get());
    return out;
}

void KitApplication::sendEvent(const KitEvent& event)
{
    kitAssertMainThread("KitApplication::sendEvent");
    if (event.window != nullptr)
        event.window->sendEvent(event);
}

double KitApplication::currentEventTime() const
{
    const RunLoopTime now = RunLoop::main().getClock()->now();
    return std::chrono::duration<double>(now).count();
}

void KitApplication::windowCreated(const std::shared_ptr<KitWindow>& window)
{
    mWindows.push_back(window);
    mPresenter->windowCreated(*window);
}

void KitApplication::windowDestroyed(KitWindow* window)
{
    mWindows.erase(std::remove_if(mWindows.begin(), mWindows.end(), [](const auto& w) { return w.expired(); }),
                   mWindows.end());
    if (mKeyWindow == window)
        mKeyWindow = nullptr;
    mPresenter->windowDestroyed(*window);
}

} // namespace zebPlatform
