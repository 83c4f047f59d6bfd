#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Datasets/Scenes/cRenderParameters.h"
#include "Graphics/Controllers/cMouseBoundedPlaneTransformManipulator.h"
#include "Imaging/Images/cImage.h"
#include "Pelorin/Dissection/cPlane.h"
#include "UI/Graphics2D/cMouseCursorType.h"

namespace Pelorin {

class cRenderedSceneView;

// Drags the section and clipping planes in the dissection view: a plane is picked only on an
// edge or corner, where it lies in front of the rendered body (the depth image's sample under
// the pointer), and only when the plane manager lists it and it is dragable and drawn. The
// plane under the pointer is highlighted and the cursor shows the drag direction; the drag
// slows with the image scale, and every step tells the UI manager the views changed. Main
// thread only.
class cPlaneManipulator : public zebGraphics::cMouseBoundedPlaneTransformManipulator
{
public:
    ZEB_DECLARE_CLASS(cPlaneManipulator)

    cPlaneManipulator();
    ~cPlaneManipulator() override;

    zebImaging::cImage<float>* getDepthImage() const { return mDepthImage.get(); }
    bool setDepthImage(zebImaging::cImage<float>* image);
    cRenderedSceneView* getView() const { return mView.get(); }
    bool setView(cRenderedSceneView* view);
    zebCore::cNumber<float>* getImageScale() const { return mImageScale.get(); }
    bool setImageScale(zebCore::cNumber<float>* scale);
    // The scene's render parameters, by which the view places the planes in the world (the
    // same object while the angle changes).
    zebImaging::cRenderParameters* getRenderParameters() const { return mRenderParameters.get(); }
    bool setRenderParameters(zebImaging::cRenderParameters* parameters);
    cPlane* getDraggedPlane() const { return mDraggedPlane.get(); }

    // The planes picked where the view draws them (its plane-to-world matrix).
    zebGeometry::cBoundedPlaneHit* findPlaneHit(zebUI::cMouseEvent* event) override;
    bool canManipulate(zebGeometry::cBoundedPlaneHit* hit) override;
    // 10 and 0.0005; above image scale 1, 1 and 0.0005 / (16 x scale).
    void getDragLimits(float& a, float& b);
    void getScaleLimits(float& maximum, float& minimum) override { getDragLimits(maximum, minimum); }
    // The depth under the view point (1 outside the depth image).
    float depthLimitAt(const zebMath::cPoint2<float>& viewPoint) const;
    // The cursor for a hit: along the screen direction of the plane's normal.
    static const zebUI::cMouseCursorType* dragCursor(const zebGeometry::cBoundedPlaneHit* hit);
    // The point where the three section planes meet.
    zebMath::cPoint3<float>* computeTrackballCenter() const;

    void propertyChange(zebCore::cPropertyChangeEvent* event) override;
    void requestRepaint() override;
    virtual void planeMoved();

private:
    void planeHitChanged(zebCore::cPropertyChangeEvent* event);
    void manipulatingChanged();

    zebTypes::tPointer<zebImaging::cImage<float>> mDepthImage;
    zebTypes::tPointer<cRenderedSceneView> mView;
    zebTypes::tPointer<zebCore::cNumber<float>> mImageScale;
    zebTypes::tPointer<zebImaging::cRenderParameters> mRenderParameters;
    zebTypes::tPointer<cPlane> mDraggedPlane;
    const zebUI::cMouseCursorType* mSavedCursor = nullptr;
    bool mCursorSaved = false;
};

} // namespace Pelorin
