#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Datasets/Scenes/cRenderParameters.h"
#include "Imaging/Images/cImage.h"
#include "Math/Rectangles/cRectangle.h"
#include "Math/Tuples/cPoint.h"
#include "UI/Tools/cMouseController.h"
#include "Utilities/Models/cBoundedRangeModel.h"

namespace Pelorin {

// Moves the axial slice to the depth the user points at in the rendered scene: a left press
// with alt (without shift or control) reads the depth of the pixel under the pointer, turns
// pixel and depth back into the volume's coordinates with the rendered scene's camera, and
// writes the third coordinate, cut to a whole number, into its range (by default the axial
// cross section's slice range). Presses and releases are remembered, so that the dissection
// area's action can synchronise there again. Main thread only.
class cSliceSynchronizationController : public zebUI::cMouseController
{
public:
    ZEB_DECLARE_CLASS(cSliceSynchronizationController)
    static const zebCore::cProperty* DEPTH_IMAGE_PROPERTY;
    static const zebCore::cProperty* IMAGE_LOCATION_PROPERTY;
    static const zebCore::cProperty* IMAGE_SCALE_PROPERTY;
    static const zebCore::cProperty* RENDER_PARAMETERS_PROPERTY;
    static const zebCore::cProperty* VOLUME_BOUNDED_RANGE_MODEL_PROPERTY;

    cSliceSynchronizationController();
    ~cSliceSynchronizationController() override;

    // Each replaces its object (property change) when it differs; null accepted; true.
    bool setDepthImage(zebImaging::cImageBase* image, const bool& depthPacked);
    bool setImageLocation(zebMath::cPoint2<float>* location);
    bool setImageScale(zebCore::cNumber<float>* scale);
    bool setRenderParameters(zebImaging::cRenderParameters* parameters);
    bool setVolumeBoundedRangeModel(zebUtilities::cBoundedRangeModel<int>* range);
    zebImaging::cImageBase* getDepthImage() const { return mDepthImage.get(); }
    bool isDepthPacked() const { return mDepthPacked; }
    zebMath::cPoint2<float>* getImageLocation() const { return mImageLocation.get(); }
    zebCore::cNumber<float>* getImageScale() const { return mImageScale.get(); }
    zebImaging::cRenderParameters* getRenderParameters() const { return mRenderParameters.get(); }
    zebUtilities::cBoundedRangeModel<int>* getVolumeBoundedRangeModel() const { return mRange.get(); }
    // The range written: the one set, else the axial cross section's slice range.
    zebUtilities::cBoundedRangeModel<int>* getTargetRange() const;

    // Again at the place of the latest press or release; nothing before one.
    void resynchronize();
    void synchronize(const int& x, const int& y, const zebMath::cRectangle<int>* bounds);
    void synchronizeAtPixel(const int& ix, const int& iy);

protected:
    void handleMouseEvent(zebUI::cMouseEvent* event) override;
    void handleMouseMotionEvent(zebUI::cMouseEvent* event) override {}

private:
    zebTypes::tPointer<zebImaging::cImageBase> mDepthImage;
    bool mDepthPacked = false;
    zebTypes::tPointer<zebMath::cPoint2<float>> mImageLocation;
    zebTypes::tPointer<zebCore::cNumber<float>> mImageScale;
    zebTypes::tPointer<zebImaging::cRenderParameters> mRenderParameters;
    zebTypes::tPointer<zebUtilities::cBoundedRangeModel<int>> mRange;
    zebMath::cPoint2<int> mLastLocation{0, 0};
    zebTypes::tPointer<zebMath::cRectangle<int>> mLastBounds;
};

} // namespace Pelorin
