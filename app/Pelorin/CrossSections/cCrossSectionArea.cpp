#include "Pelorin/CrossSections/cCrossSectionArea.h"

#include "Pelorin/Shell/cFeatures.h"
#include "UI/Layout/cBorderLayoutManager.h"

namespace Pelorin {

cCrossSectionArea::cCrossSectionArea(const zebImaging::cVolumeBrowserType* type)
    : mController(new cCrossSectionAreaController(type))
    , mView(new zebUI::cPanel())
{
    setLayoutManager(new zebUI::cBorderLayoutManager());
    mView->setConstraint(zebUI::cBorderLayoutLocation::CENTER);
    getComponents()->add(mView);
    if (!cFeatures::isOn(cFeatureType::TABLE_GESTURES))
        mArrowKeysEnabled = new zebCore::cBoolean(false);
}

cCrossSectionArea::~cCrossSectionArea() = default;

const zebImaging::cVolumeBrowserType* cCrossSectionArea::getBrowserType() const
{
    return mController->getVolumeDatasetBrowser()->getBrowserType();
}

zebMath::cDimension2<int>* cCrossSectionArea::getImageDimensions() const
{
    return nullptr;
}

zebUtilities::cBoundedRangeModel<float>* cCrossSectionArea::getScaleModel() const
{
    return mController->getScaleModel();
}

zebCore::cBoolean* cCrossSectionArea::getArrowKeysEnabled() const
{
    if (!mArrowKeysEnabled)
        return new zebCore::cBoolean(true);
    return mArrowKeysEnabled.get();
}

zebCore::cString cCrossSectionArea::getSceneGraphName(const int& index) const
{
    const zebImaging::cVolumeBrowserType* type = getBrowserType();
    return zebCore::cString("Cross Section Area - ") + (type != nullptr ? *type->getName() : zebCore::cString());
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cCrossSectionArea, ZEB_NO_FACTORY, Pelorin::cArea, zebUI::cPanel,
                 zebGraphics::cSceneGraphView)
