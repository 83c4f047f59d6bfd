#include "Pelorin/Dissection/cDissectionArea.h"

#include "Pelorin/Shell/cOptions.h"
#include "UI/Layout/cBorderLayoutManager.h"

namespace Pelorin {

cDissectionArea::cDissectionArea()
    : mView(new cRenderedSceneView())
    , mScaleModel(new zebUtilities::cBoundedRangeModel<float>())
    , mPlanesButtonVisible(new zebCore::cBoolean(true))
{
    setLayoutManager(new zebUI::cBorderLayoutManager());
    mView->setConstraint(zebUI::cBorderLayoutLocation::CENTER);
    getComponents()->add(mView);
}

cDissectionArea::~cDissectionArea() = default;

zebMath::cDimension2<int>* cDissectionArea::getImageDimensions() const
{
    return nullptr;
}

zebCore::cString cDissectionArea::getSceneGraphName(const int& index) const
{
    return zebCore::cString("Dissection Area");
}

bool cDissectionArea::isGLGraphicsSupported()
{
    const cOptions* options = cOptions::getInstance();
    return options != nullptr && options->getGLCapabilitiesOption(cOptionType::GL_GRAPHICS_CAPABILITIES) != nullptr;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cDissectionArea, ZEB_NO_FACTORY, Pelorin::cArea, zebUI::cPanel, zebGraphics::cSceneGraphView)
