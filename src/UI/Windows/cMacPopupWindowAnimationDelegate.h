#pragma once

#include "Platform/Kit/KitViewAnimation.h"

namespace zebUI {

class cNativePopupWindow;

// Tells a popup peer that its fade-out has ended. It refers to the peer without owning it;
// the peer takes it off the animation before it goes.
class cMacPopupWindowAnimationDelegate : public zebPlatform::KitAnimationDelegate
{
public:
    explicit cMacPopupWindowAnimationDelegate(cNativePopupWindow* nativePopupWindow);
    void animationDidEnd(zebPlatform::KitViewAnimation& animation) override;

private:
    cNativePopupWindow* mNativePopupWindow;
};

} // namespace zebUI
