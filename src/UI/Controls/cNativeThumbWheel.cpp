/*
 * Fixes a thumb wheel's size by its orientation and makes the control that shows it. The peer
 * listens to the wheel it serves, so a new orientation comes back through orientationChanged to
 * updateSize.
 */
#include "UI/Controls/cNativeThumbWheel.h"

#include <climits>

#include "UI/Controls/cNativeSizes.h"

namespace zebUI {

cNativeThumbWheel::cNativeThumbWheel(cThumbWheel* wheel)
    : cNativeComponent(wheel, false)
{
    setThumbWheel(wheel);
    setDisplayableListenerEnabled(true);
    setOrientationListenerEnabled(true);
    // The orientation the wheel already has brings no event, so the first size is set by hand.
    updateSize();
}

cNativeThumbWheel::~cNativeThumbWheel()
{
    // The control is held by shared pointer and may outlive this peer, so it is told to drop the
    // wheel it was given.
    if (cMacThumbWheelControl* control = getThumbWheelControl())
        control->forgetThumbWheel();
}

cMacThumbWheelControl* cNativeThumbWheel::getThumbWheelControl() const
{
    return dynamic_cast<cMacThumbWheelControl*>(getNativeView().get());
}

std::shared_ptr<zebPlatform::KitView> cNativeThumbWheel::createNativeView()
{
    cThumbWheel* wheel = getThumbWheel();
    if (wheel == nullptr)
        return nullptr;
    return std::make_shared<cMacThumbWheelControl>(wheel, modelBoundsToFrame());
}

void cNativeThumbWheel::orientationChanged(zebCore::cPropertyChangeEvent*)
{
    updateSize();
}

void cNativeThumbWheel::updateSize()
{
    cThumbWheel* wheel = getThumbWheel();
    if (wheel == nullptr)
        return;
    cNativeSizes::set(getNativeMaximumSize(), INT_MAX, INT_MAX);
    // Orientations are compared by identity, and whatever is not the horizontal one counts as
    // standing.
    const bool horizontal = wheel->getOrientation() == cOrientationType::HORIZONTAL.get();
    const int width = horizontal ? 20 : 10;
    const int height = horizontal ? 10 : 20;
    // The limit first, so that the preferred size is not held to the old one.
    cNativeSizes::set(getNativeMinimumSize(), width, height);
    // Turning from lying to standing asks for width 10, which the earlier minimum of 20 would
    // contradict.
    cNativeSizes::set(wheel->getBounds()->getPreferredSize(), width, height);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cNativeThumbWheel, ZEB_NO_FACTORY, zebUI::cNativeComponent, zebUI::cThumbWheelListener)
