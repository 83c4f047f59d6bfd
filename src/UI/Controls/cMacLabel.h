#pragma once

#include "Platform/Kit/KitTextField.h"
#include "UI/Controls/cMacVerticallyAlignedTextFieldCell.h"

namespace zebUI {

class cLabel;

// The view of a label: a text field with a vertically aligning cell that shows its text
// without editing, selection, border or context menu, never takes the keyboard focus nor the
// first click into an inactive window, and hands presses, releases, moves, entries and exits
// to the process's mouse-event controller through the label's peer.
class cMacLabel : public zebPlatform::KitTextField
{
public:
    // Entries and exits, moves, active in the active application, assumed inside, over the
    // visible rectangle.
    static constexpr unsigned TRACKING_OPTIONS = 0x343;

    // A frame of height 0 becomes 1 high.
    cMacLabel(cLabel* label, const zebPlatform::KitRect& frame);

    cLabel* getLabel() const { return mLabel; }
    cMacVerticallyAlignedTextFieldCell* labelCell() const;

    bool isFlipped() const override { return false; }
    bool acceptsFirstResponder() const override { return false; }
    bool resignFirstResponder() override { return true; }
    bool acceptsFirstMouse(const zebPlatform::KitEvent&) const override { return false; }
    void mouseDown(const zebPlatform::KitEvent& event) override;
    void mouseUp(const zebPlatform::KitEvent& event) override;
    void mouseMoved(const zebPlatform::KitEvent& event) override;
    void mouseEntered(const zebPlatform::KitEvent& event) override;
    void mouseExited(const zebPlatform::KitEvent& event) override;

    // The user data of the label's own tracking area.
    static const void* trackingArea();

private:
    cLabel* mLabel;
};

} // namespace zebUI
