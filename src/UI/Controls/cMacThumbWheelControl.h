#pragma once

#include <memory>

#include "Platform/Kit/KitControl.h"
#include "UI/Controls/cMacThumbWheelCell.h"

namespace zebUI {

class cThumbWheel;

// The control of a thumb wheel's peer: it takes the mouse (also the first click in a window
// that is not key), brackets each drag with the range's value-is-adjusting flag, hands the
// drag to its cell, tells the model when the pointer is inside, and shows the resize cursor of
// its orientation.
class cMacThumbWheelControl : public zebPlatform::KitControl
{
public:
    // Entered and exited, moved, cursor update, in the active application, assumed inside, over
    // the visible rectangle, also during drags.
    static constexpr unsigned TRACKING_OPTIONS = 0x747;

    cMacThumbWheelControl(cThumbWheel* wheel, const zebPlatform::KitRect& frame);
    ~cMacThumbWheelControl() override;

    cThumbWheel* getThumbWheel() const { return mThumbWheel; }
    cMacThumbWheelCell* getThumbWheelCell() const { return mThumbWheelCell.get(); }
    // The model is going away.
    void forgetThumbWheel();

    bool acceptsFirstResponder() const override { return true; }
    bool acceptsFirstMouse(const zebPlatform::KitEvent&) const override { return true; }
    void drawRect(zebPlatform::KitGraphics& graphics, const zebPlatform::KitRect& dirty) override;
    void mouseDown(const zebPlatform::KitEvent& event) override;
    void mouseDragged(const zebPlatform::KitEvent& event) override;
    void mouseUp(const zebPlatform::KitEvent& event) override;
    void mouseEntered(const zebPlatform::KitEvent& event) override;
    void mouseExited(const zebPlatform::KitEvent& event) override;
    void resetCursorRects() override;
    // The cursor of the orientation is shown again.
    void cursorUpdate();

private:
    cThumbWheel* mThumbWheel;
    std::shared_ptr<cMacThumbWheelCell> mThumbWheelCell;
};

} // namespace zebUI
