#pragma once

#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Datasets/Slicing/cThreadedVolumeDatasetBrowser.h"
#include "Math/Tuples/cColor.h"
#include "Utilities/Models/cBoundedRangeModel.h"
#include "Volume/cVolumeBrowserType.h"

namespace Pelorin {

// One guide line of a cross-section view: the slice range it follows (null: no line), whether
// it is measured from the range's far end, and its colour.
class cCrossSectionGuide : public virtual zebCore::cObject
{
public:
    cCrossSectionGuide(zebUtilities::cBoundedRangeModel<int>* range, const bool& reversed,
                       const zebMath::cColor4<float>* color);
    ~cCrossSectionGuide() override;

    zebUtilities::cBoundedRangeModel<int>* getRange() const { return mRange.get(); }
    bool isReversed() const { return mReversed; }
    const zebMath::cColor4<float>* getColor() const { return mColor.get(); }
    // Where the line stands across the image, from 0 to 1: the fraction of the range that its
    // current value is, from the far end when reversed; 0 for a range of one value.
    float getPosition() const;

private:
    zebTypes::tPointer<zebUtilities::cBoundedRangeModel<int>> mRange;
    bool mReversed;
    zebTypes::tPointer<const zebMath::cColor4<float>> mColor;
};

// The controller of a cross-section area: its threaded slice browser of one orientation, the
// zoom of the area's view and its vertical and horizontal guide lines. The cross-section work
// gives it its tools, its images and the drawing of the guides on the view; until then it keeps
// what each guide line follows.
class cCrossSectionAreaController : public virtual zebCore::cObject
{
public:
    // A browser of that orientation, not started.
    explicit cCrossSectionAreaController(const zebImaging::cVolumeBrowserType* type);
    ~cCrossSectionAreaController() override;

    zebImaging::cThreadedVolumeDatasetBrowser* getVolumeDatasetBrowser() const { return mBrowser.get(); }
    // The zoom of the area's view.
    zebUtilities::cBoundedRangeModel<float>* getScaleModel() const { return mScaleModel.get(); }

    // Binds the guide line to the range (null: no line), measured from the far end when
    // reversed, in the colour given; true.
    bool setVerticalGuide(zebUtilities::cBoundedRangeModel<int>* range, const bool& reversed,
                          const zebMath::cColor4<float>* color);
    bool setHorizontalGuide(zebUtilities::cBoundedRangeModel<int>* range, const bool& reversed,
                            const zebMath::cColor4<float>* color);
    // What the guide follows; null while it follows nothing.
    const cCrossSectionGuide* getVerticalGuide() const { return mVerticalGuide.get(); }
    const cCrossSectionGuide* getHorizontalGuide() const { return mHorizontalGuide.get(); }

private:
    zebTypes::tPointer<zebImaging::cThreadedVolumeDatasetBrowser> mBrowser;
    zebTypes::tPointer<zebUtilities::cBoundedRangeModel<float>> mScaleModel;
    zebTypes::tPointer<cCrossSectionGuide> mVerticalGuide;
    zebTypes::tPointer<cCrossSectionGuide> mHorizontalGuide;
};

} // namespace Pelorin
