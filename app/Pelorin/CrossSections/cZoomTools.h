#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cNumber.h"
#include "Math/Tuples/cPoint.h"
#include "Math/Tuples/cVector.h"
#include "UI/Graphics2D/cImageLocationConversion.h"
#include "UI/Tools/cInputTool.h"

namespace Pelorin {

// Zooms the view under the pointer with the scroll wheel, whatever tool is selected: each unit
// of vertical scroll changes the area's scale by 0.01 (the other way with natural scrolling).
// The scale is that of the area registered with the current view; no bounds of its own.
class cZoomTool : public zebUI::cInputTool
{
public:
    ZEB_DECLARE_CLASS(cZoomTool)

    cZoomTool();
    ~cZoomTool() override;

    bool isSelectable() override { return false; }
    bool acceptsMouseEvents() override { return true; }

    zebCore::cNumber<float>* getScaleValue() const { return mScaleValue.get(); }
    bool setScaleValue(zebCore::cNumber<float>* value);

    // The scale value of the area (a dissection or cross-section area), none otherwise.
    void componentObjectChanged(zebCore::cObject* object) override;
    void handleMouseEvent(zebUI::cMouseEvent* event) override;

private:
    zebTypes::tPointer<zebCore::cNumber<float>> mScaleValue;
};

// Pans and pinch-zooms a view with two to four fingers on the touch table: the image point
// under the fingers stays under them while they move and the zoom follows half the pinch; when
// the gesture ends or pauses, the whole move is folded into the image location.
class cPanZoomTool : public zebUI::cInputTool
{
public:
    ZEB_DECLARE_CLASS(cPanZoomTool)

    cPanZoomTool();
    ~cPanZoomTool() override;

    zebUI::cCenteredImageLocationConversion* getView() const { return mView.get(); }
    bool setView(zebUI::cCenteredImageLocationConversion* view);
    // Present while a gesture runs.
    zebMath::cPoint2<float>* getPivot() const { return mPivot.get(); }

    bool setComponent(zebUI::cComponent* component) override;
    unsigned handleGestureEvent(const zebUI::cGestureEvent* event) override;

private:
    void fold();

    zebTypes::tPointer<zebUI::cCenteredImageLocationConversion> mView;
    zebTypes::tPointer<zebMath::cPoint2<float>> mPivot;
    zebTypes::tPointer<zebMath::cVector2<float>> mStartOffset;
};

// Changes the opacity of the dissection view's skin with a long one-finger drag on the touch
// table: 200 view units are 1.0, no bounds of its own; idle while a plane clips the scene.
class cSurfaceOpacityTool : public zebUI::cInputTool
{
public:
    ZEB_DECLARE_CLASS(cSurfaceOpacityTool)

    cSurfaceOpacityTool();
    ~cSurfaceOpacityTool() override;

    zebCore::cNumber<float>* getSurfaceOpacity() const { return mSurfaceOpacity.get(); }
    bool setSurfaceOpacity(zebCore::cNumber<float>* opacity);

    // The base's; the surface opacity of a rendered-scene view (which the dissection area's own
    // work brings) is taken, anything else lets go of the number.
    bool setComponent(zebUI::cComponent* component) override;
    unsigned handleGestureEvent(const zebUI::cGestureEvent* event) override;

private:
    zebTypes::tPointer<zebCore::cNumber<float>> mSurfaceOpacity;
};

} // namespace Pelorin
