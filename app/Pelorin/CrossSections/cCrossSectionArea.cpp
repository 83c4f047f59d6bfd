#include "Pelorin/CrossSections/cCrossSectionArea.h"

#include "UI/Component/cPanel.h"

namespace Pelorin {

cCrossSectionArea::cCrossSectionArea(const zebImaging::cVolumeBrowserType* type)
    : mController(new cCrossSectionAreaController(type))
    , mView(new zebUI::cPanel())
{
}

cCrossSectionArea::~cCrossSectionArea() = default;

} // namespace Pelorin
