#pragma once

#include "Platform/Kit/KitView.h"

namespace zebUI {

class cComponent;

// The view pattern of the peers that take pointer and key input (graphics views, and the
// views tests build): it stores its component, not the peer, and hands each message to the
// component's current peer; keys the peer does not handle go on up the responder chain. Not
// flipped; it tracks the pointer over its visible rectangle, also during drags, and shows
// the component's cursor unless that is the arrow. With a context menu, the right button
// and a click with the control key open it (unless a listener of the component's
// context-menu-displayed boolean refuses) instead of reaching the peer.
class cMacComponentView : public zebPlatform::KitView
{
public:
    static constexpr unsigned TRACKING_OPTIONS = 0x743;

    cMacComponentView(cComponent* component, const zebPlatform::KitRect& frame);

    cComponent* getComponent() const { return mComponent; }

    void mouseDown(const zebPlatform::KitEvent& event) override;
    void mouseDragged(const zebPlatform::KitEvent& event) override;
    void mouseUp(const zebPlatform::KitEvent& event) override;
    void rightMouseDown(const zebPlatform::KitEvent& event) override;
    void rightMouseDragged(const zebPlatform::KitEvent& event) override;
    void rightMouseUp(const zebPlatform::KitEvent& event) override;
    void mouseEntered(const zebPlatform::KitEvent& event) override;
    void mouseMoved(const zebPlatform::KitEvent& event) override;
    void mouseExited(const zebPlatform::KitEvent& event) override;
    void scrollWheel(const zebPlatform::KitEvent& event) override;
    void keyDown(const zebPlatform::KitEvent& event) override;
    void flagsChanged(const zebPlatform::KitEvent& event) override;
    bool acceptsFirstResponder() const override { return true; }
    void resetCursorRects() override;
    std::shared_ptr<zebPlatform::KitMenu> menuForEvent(const zebPlatform::KitEvent& event) override;

private:
    cComponent* mComponent;
};

} // namespace zebUI
