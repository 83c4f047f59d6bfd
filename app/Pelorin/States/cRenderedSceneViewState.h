#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cNumber.h"
#include "Math/Tuples/cDimension.h"
#include "Math/Tuples/cPoint.h"
#include "UI/Graphics2D/cNinetyDegreeRotation.h"

namespace Pelorin {

class cRenderedSceneView;

// How the dissection area's rendered-scene view places the body: image scale (0: fit the whole
// body), surface opacity, image location in colour-image pixels (y up), the view's size when
// taken and its quarter-turn rotation. Applied to a view of another size, the same part of the
// body fills it. The rotation does not travel through generic property access. A plain value.
// Main thread.
class cRenderedSceneViewState : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cRenderedSceneViewState)
    static const zebCore::cProperty* IMAGE_SCALE_PROPERTY;
    static const zebCore::cProperty* SURFACE_OPACITY_PROPERTY;
    static const zebCore::cProperty* IMAGE_LOCATION_PROPERTY;
    static const zebCore::cProperty* COMPONENT_SIZE_PROPERTY;
    static const zebCore::cProperty* ROTATION_PROPERTY;

    static constexpr int DEFAULT_WIDTH = 505;
    static constexpr int DEFAULT_HEIGHT = 625;

    // Size 505 by 625, no rotation; nothing else.
    cRenderedSceneViewState();
    // Every value copied into a new object; an absent size becomes the default one.
    cRenderedSceneViewState(const cRenderedSceneViewState& other);
    ~cRenderedSceneViewState() override;

    zebCore::cNumber<float>* getImageScale() const { return mImageScale.get(); }
    bool setImageScale(zebCore::cNumber<float>* scale);
    zebCore::cNumber<float>* getSurfaceOpacity() const { return mSurfaceOpacity.get(); }
    bool setSurfaceOpacity(zebCore::cNumber<float>* opacity);
    zebMath::cPoint2<int>* getImageLocation() const { return mImageLocation.get(); }
    bool setImageLocation(zebMath::cPoint2<int>* location);
    zebMath::cDimension2<int>* getComponentSize() const { return mComponentSize.get(); }
    bool setComponentSize(zebMath::cDimension2<int>* size);
    const zebUI::cNinetyDegreeRotation* getRotation() const { return mRotation.get(); }
    // Refuses null.
    bool setRotation(const zebUI::cNinetyDegreeRotation* rotation);

    // Scale 0, opacity 0, location (0, 0), without events.
    void setDefaults();
    // From and to the dissection area's view (found through the UI manager); nothing without one.
    void capture();
    void apply() const;
    void captureFrom(cRenderedSceneView* view);
    void applyTo(cRenderedSceneView* view) const;

    zebCore::cObject* getPropertyValue(const zebCore::cProperty* property) override;
    bool setPropertyValue(const zebCore::cProperty* property, zebCore::cObject* value) override;

private:
    cRenderedSceneViewState& operator=(const cRenderedSceneViewState&) = delete;

    zebTypes::tPointer<zebCore::cNumber<float>> mImageScale;
    zebTypes::tPointer<zebCore::cNumber<float>> mSurfaceOpacity;
    zebTypes::tPointer<zebMath::cPoint2<int>> mImageLocation;
    zebTypes::tPointer<zebMath::cDimension2<int>> mComponentSize;
    zebTypes::tPointer<const zebUI::cNinetyDegreeRotation> mRotation;
};

} // namespace Pelorin
