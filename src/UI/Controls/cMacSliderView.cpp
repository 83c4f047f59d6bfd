/*
 * Reports the pointer's entry and exit to the slider model and repeats the action after release.
 * The model is optional, so the view keeps working after forgetComponent.
 */
#include "UI/Controls/cMacSliderView.h"

#include "UI/Controls/cSlider.h"

namespace zebUI {

namespace {

// Its address identifies this view's own tracking area.
const char SLIDER_AREA = 0;

} // namespace

cMacSliderView::cMacSliderView(cSlider* component, const zebPlatform::KitRect& frame)
    : KitSlider(frame)
    , mComponent(component)
{
    addTrackingArea({bounds(), TRACKING_OPTIONS, &SLIDER_AREA});
}

cMacSliderView::~cMacSliderView()
{
    removeAllTrackingAreas();
}

void cMacSliderView::mouseUp(const zebPlatform::KitEvent& event)
{
    // The tracking loop ends with the release; then the action goes out once more.
    KitSlider::mouseUp(event);
    // False just while the action is being sent, so code reached by it can tell this final action
    // from those during tracking.
    mActionTerminated = false;
    sendAction(action(), target().get());
    mActionTerminated = true;
}

void cMacSliderView::mouseEntered(const zebPlatform::KitEvent& event)
{
    // The base class gets every entry, also those of other areas, before the filter.
    KitSlider::mouseEntered(event);
    if (event.trackingData != &SLIDER_AREA)
        return;
    mMouseInView = true;
    if (mComponent != nullptr)
        mComponent->getMouseInside()->set(true);
}

void cMacSliderView::mouseExited(const zebPlatform::KitEvent& event)
{
    KitSlider::mouseExited(event);
    if (event.trackingData != &SLIDER_AREA)
        return;
    mMouseInView = false;
    if (mComponent != nullptr)
        mComponent->getMouseInside()->set(false);
}

bool cMacSliderView::becomeFirstResponder()
{
    KitSlider::becomeFirstResponder();
    // The base class's answer is dropped: focus is always accepted.
    return true;
}

} // namespace zebUI
