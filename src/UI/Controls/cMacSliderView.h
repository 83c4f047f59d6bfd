#pragma once

#include "Platform/Kit/KitSlider.h"

namespace zebUI {

class cSlider;

// The kit slider of a slider's peer: it tells the model when the pointer enters and leaves it,
// and once the pointer is released (its tracking loop over) it sends its action once more,
// flagged as not terminated while it does, so that the target can close the adjustment.
class cMacSliderView : public zebPlatform::KitSlider
{
public:
    // Entered and exited, assumed inside, in the active application, over the visible rectangle.
    static constexpr unsigned TRACKING_OPTIONS = 833;

    cMacSliderView(cSlider* component, const zebPlatform::KitRect& frame);
    ~cMacSliderView() override;

    cSlider* getComponent() const { return mComponent; }
    bool isMouseInView() const { return mMouseInView; }
    bool getIsActionTerminated() const { return mActionTerminated; }

    void mouseUp(const zebPlatform::KitEvent& event) override;
    void mouseEntered(const zebPlatform::KitEvent& event) override;
    void mouseExited(const zebPlatform::KitEvent& event) override;
    bool acceptsFirstResponder() const override { return true; }
    bool becomeFirstResponder() override;

    // The model is going away: the view no longer reaches it.
    void forgetComponent() { mComponent = nullptr; }

private:
    cSlider* mComponent;
    bool mMouseInView = false;
    bool mActionTerminated = true;
};

} // namespace zebUI
