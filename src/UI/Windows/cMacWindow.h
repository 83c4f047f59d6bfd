#pragma once

#include "Platform/Kit/KitWindow.h"

namespace zebUI {

class cMacWindowDelegate;
class cNativeKeyEventProducer;

// The kit window of a window peer: it can always become key, never takes mouse-moved events,
// hands keys and modifier changes to its peer's key producer first (the window model's key
// listeners and its ancestors'), and turns Escape and Command-period into the model window's
// cancel handler.
class cMacWindow : public zebPlatform::KitWindow
{
public:
    // Starts with drawing held until its first display pass.
    cMacWindow(const zebPlatform::KitRect& contentRect, unsigned styleMask);

    bool canBecomeKeyWindow() const override { return true; }
    // Mouse-moved events stay off whatever is asked.
    void setAcceptsMouseMovedEvents(bool accepts) override;
    void keyDown(const zebPlatform::KitEvent& event) override;
    void flagsChanged(const zebPlatform::KitEvent& event) override;
    void cancelOperation() override;

private:
    cMacWindowDelegate* windowDelegate() const;
    // Whether the peer's key producer took the event.
    bool handledByPeer(bool (cNativeKeyEventProducer::*handler)(const zebPlatform::KitEvent&),
                       const zebPlatform::KitEvent& event) const;
};

} // namespace zebUI
