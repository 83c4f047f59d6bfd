/*
 * Records a view's zoom and size for a later refit, and supplies the default image scale.
 */
#include "Pelorin/Areas/cArea.h"

#include "Math/Rectangles/cBoundedRectangle.h"

namespace Pelorin {

cArea::cArea() = default;

cArea::~cArea() = default;

zebMath::cTuple2<float> cArea::getImageScale() const
{
    return zebMath::cTuple2<float>(1, 1);
}

void cArea::rememberViewScale()
{
    zebUtilities::cBoundedRangeModel<float>* scale = getScaleModel();
    zebUI::cComponent* view = getViewComponent();
    if (scale == nullptr || view == nullptr)
        return;
    mRememberedScale = scale->getValue()->get();
    // A copy, so later changes to the component's bounds leave the remembered size alone.
    mRememberedViewSize = new zebMath::cDimension2<int>(*view->getBounds()->getSize());
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cArea, ZEB_NO_FACTORY, zebCore::cObject)
