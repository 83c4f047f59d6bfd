#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Objects/tSoftPointer.h"
#include "Core/Values/cNumber.h"
#include "Math/Tuples/cColor.h"
#include "Math/Tuples/cPoint.h"
#include "UI/Windows/cWindow.h"

namespace zebUI {

// A small borderless window hanging by an arrow from a point of a parent window: rounded
// corners, a border, a translucent fill. It holds ordinary components and closes, fading out,
// on Escape, when it loses key status, or when it is hidden. Callers give it a size, then the
// parent window and the point (in the parent's coordinates: from the left edge and down from
// the top of its frame), optionally a vertical-alignment constraint ("top" puts it above the
// point, the others below), then make it displayable and visible. Colours and border width
// are read when it becomes displayable. Its setters fire nothing. Main thread only.
class cPopupWindow : public cWindow
{
public:
    ZEB_DECLARE_CLASS(cPopupWindow)

    // Not visible; white fill and border, border width 1; with its peer.
    cPopupWindow();
    explicit cPopupWindow(cWindow* parentWindow);
    ~cPopupWindow() override;

    // Held weakly. Always true.
    cWindow* getParentWindow() const { return mParentWindow.get(); }
    bool setParentWindow(cWindow* window);
    zebMath::cPoint2<int>* getPoint() const { return mPoint.get(); }
    // Always true.
    bool setPoint(zebMath::cPoint2<int>* point);
    // Null is refused (false); the object held changes nothing.
    zebMath::cColor4<float>* getPopupBackgroundColor() const { return mBackgroundColor.get(); }
    bool setPopupBackgroundColor(zebMath::cColor4<float>* color);
    zebMath::cColor4<float>* getBorderColor() const { return mBorderColor.get(); }
    bool setBorderColor(zebMath::cColor4<float>* color);
    zebCore::cNumber<float>* getBorderWidth() const { return mBorderWidth.get(); }
    bool setBorderWidth(zebCore::cNumber<float>* width);

    // 50/255 grey at 90 %, white border 2 wide; white at 95 %, no border.
    void applyDarkStyle();
    void applyLightStyle();
    static cPopupWindow* newDarkPopupWindow();
    static cPopupWindow* newLightPopupWindow();

private:
    zebTypes::tSoftPointer<cWindow> mParentWindow;
    zebTypes::tPointer<zebMath::cPoint2<int>> mPoint;
    zebTypes::tPointer<zebMath::cColor4<float>> mBackgroundColor;
    zebTypes::tPointer<zebMath::cColor4<float>> mBorderColor;
    zebTypes::tPointer<zebCore::cNumber<float>> mBorderWidth;
};

} // namespace zebUI
