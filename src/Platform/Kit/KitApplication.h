#pragma once

#include <memory>
#include <vector>

#include "Platform/Kit/KitEvent.h"

namespace zebPlatform {

class KitWindow;
class NullPresenter;
class Presenter;

// The kit's application object: its windows, the key window, the presenter that shows them
// and the modal state the peers ask about. Main thread only.
class KitApplication
{
public:
    static KitApplication& shared();

    Presenter& presenter() const { return *mPresenter; }
    // Null restores a fresh NullPresenter.
    void setPresenter(std::shared_ptr<Presenter> presenter);
    // The presenter when it is the null one (tests read its record), else null.
    NullPresenter* nullPresenter() const;

    // The windows alive, oldest first.
    std::vector<KitWindow*> windows() const;
    KitWindow* keyWindow() const { return mKeyWindow; }
    void setKeyWindow(KitWindow* window) { mKeyWindow = window; }

    // True while a modal dialog or alert is shown.
    bool modalDialogDisplayed() const { return mModalDialogDisplayed; }
    void setModalDialogDisplayed(bool shown) { mModalDialogDisplayed = shown; }

    // Hands an event to its window (the event names it).
    void sendEvent(const KitEvent& event);
    // The time of an event now, in seconds, read from the main run loop's clock (tests move
    // it by hand).
    double currentEventTime() const;

    // For windows.
    void windowCreated(const std::shared_ptr<KitWindow>& window);
    void windowDestroyed(KitWindow* window);

private:
    KitApplication();
    std::shared_ptr<Presenter> mPresenter;
    std::vector<std::weak_ptr<KitWindow>> mWindows;
    KitWindow* mKeyWindow = nullptr;
    bool mModalDialogDisplayed = false;
};

} // namespace zebPlatform
