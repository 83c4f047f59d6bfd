#include "Pelorin/CrossSections/cCrossSectionAreaController.h"

namespace Pelorin {

namespace {

cCrossSectionGuide* guideOf(zebUtilities::cBoundedRangeModel<int>* range, const bool& reversed,
                            const zebMath::cColor4<float>* color)
{
    return range != nullptr ? new cCrossSectionGuide(range, reversed, color) : nullptr;
}

} // namespace

cCrossSectionGuide::cCrossSectionGuide(zebUtilities::cBoundedRangeModel<int>* range, const bool& reversed,
                                       const zebMath::cColor4<float>* color)
    : mRange(range)
    , mReversed(reversed)
    , mColor(color)
{
}

cCrossSectionGuide::~cCrossSectionGuide() = default;

float cCrossSectionGuide::getPosition() const
{
    const int minimum = mRange->getMinimum()->get();
    const int span = mRange->getMaximum()->get() - minimum;
    if (span <= 0)
        return 0;
    const float fraction = float(mRange->getValue()->get() - minimum) / float(span);
    return mReversed ? 1 - fraction : fraction;
}

cCrossSectionAreaController::cCrossSectionAreaController(const zebImaging::cVolumeBrowserType* type)
    : mBrowser(new zebImaging::cThreadedVolumeDatasetBrowser())
    , mScaleModel(new zebUtilities::cBoundedRangeModel<float>())
{
    mBrowser->setBrowserType(type);
}

cCrossSectionAreaController::~cCrossSectionAreaController() = default;

bool cCrossSectionAreaController::setVerticalGuide(zebUtilities::cBoundedRangeModel<int>* range, const bool& reversed,
                                                   const zebMath::cColor4<float>* color)
{
    mVerticalGuide = guideOf(range, reversed, color);
    return true;
}

bool cCrossSectionAreaController::setHorizontalGuide(zebUtilities::cBoundedRangeModel<int>* range,
                                                     const bool& reversed, const zebMath::cColor4<float>* color)
{
    mHorizontalGuide = guideOf(range, reversed, color);
    return true;
}

} // namespace Pelorin
