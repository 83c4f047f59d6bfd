/*
 * Builds the label's view and passes its mouse events to the label's peer, which is looked up anew
 * for each event. With no peer the event is dropped.
 */
#include "UI/Controls/cMacLabel.h"

#include "UI/Component/cNativeComponent.h"
#include "UI/Controls/cLabel.h"

namespace zebUI {

namespace {

// Only the address matters, as a mark that tells the label's tracking area from others; the value
// is not read.
const char LABEL_AREA = 0;

zebPlatform::KitRect atLeastOneHigh(zebPlatform::KitRect frame)
{
    // A frame 120 wide and 0 high becomes 120 by 1, while a height of 20 is kept. It is applied
    // before the base class sees the frame.
    if (frame.size.height == 0)
        frame.size.height = 1;
    return frame;
}

} // namespace

cMacLabel::cMacLabel(cLabel* label, const zebPlatform::KitRect& frame)
    : KitTextField(atLeastOneHigh(frame), std::make_shared<cMacVerticallyAlignedTextFieldCell>())
    , mLabel(label)
{
    setMenu(nullptr);
    // The rectangle can stay empty because the options track the visible rectangle instead.
    addTrackingArea({{}, TRACKING_OPTIONS, trackingArea()});
}

const void* cMacLabel::trackingArea()
{
    return &LABEL_AREA;
}

cMacVerticallyAlignedTextFieldCell* cMacLabel::labelCell() const
{
    // Valid without a check because the constructor installs a cell of this type; putting in
    // another kind of cell would break it.
    return static_cast<cMacVerticallyAlignedTextFieldCell*>(cell());
}

void cMacLabel::mouseDown(const zebPlatform::KitEvent& event)
{
    if (cNativeComponent* peer = mLabel->getNativeComponent())
        peer->mouseDown(event);
}

void cMacLabel::mouseUp(const zebPlatform::KitEvent& event)
{
    if (cNativeComponent* peer = mLabel->getNativeComponent())
        peer->mouseUp(event);
}

void cMacLabel::mouseMoved(const zebPlatform::KitEvent& event)
{
    if (cNativeComponent* peer = mLabel->getNativeComponent())
        peer->mouseMoved(event);
}

// The control's own hover area is not the label's: only the label's area is handed on.
void cMacLabel::mouseEntered(const zebPlatform::KitEvent& event)
{
    if (event.trackingData != trackingArea())
        return;
    if (cNativeComponent* peer = mLabel->getNativeComponent())
        peer->mouseEntered(event);
}

void cMacLabel::mouseExited(const zebPlatform::KitEvent& event)
{
    // The same test as on entry, so the peer does not get an exit for an area whose entry it was
    // never told of.
    if (event.trackingData != trackingArea())
        return;
    if (cNativeComponent* peer = mLabel->getNativeComponent())
        peer->mouseExited(event);
}

} // namespace zebUI
