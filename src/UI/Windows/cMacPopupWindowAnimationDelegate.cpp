#include "UI/Windows/cMacPopupWindowAnimationDelegate.h"

#include "UI/Windows/cNativePopupWindow.h"

namespace zebUI {

cMacPopupWindowAnimationDelegate::cMacPopupWindowAnimationDelegate(cNativePopupWindow* nativePopupWindow)
    : mNativePopupWindow(nativePopupWindow)
{
}

void cMacPopupWindowAnimationDelegate::animationDidEnd(zebPlatform::KitViewAnimation&)
{
    mNativePopupWindow->finishFadeOut();
}

} // namespace zebUI
