#include "Pelorin/Areas/cUIManager.h"

namespace Pelorin {

cUIManager::cUIManager()
    : mAreas(new tAreaMap(100, 0.75f))
{
}

cUIManager::~cUIManager() = default;

void cUIManager::setArea(const cViewType* type, zebCore::cObject* area)
{
    if (type == nullptr)
        return;
    if (area == nullptr)
        mAreas->remove(type);
    else
        mAreas->put(type, area);
}

cCrossSectionArea* cUIManager::getCrossSectionArea(const cViewType* type) const
{
    if (type == nullptr)
        return nullptr;
    return dynamic_cast<cCrossSectionArea*>(mAreas->get(type));
}

cCrossSectionArea* cUIManager::getAxialCrossSectionArea() const
{
    return getCrossSectionArea(cViewType::AXIAL_CROSS_SECTION_AREA_VIEW);
}

cCrossSectionArea* cUIManager::getCoronalCrossSectionArea() const
{
    return getCrossSectionArea(cViewType::CORONAL_CROSS_SECTION_AREA_VIEW);
}

cCrossSectionArea* cUIManager::getSagittalCrossSectionArea() const
{
    return getCrossSectionArea(cViewType::SAGITTAL_CROSS_SECTION_AREA_VIEW);
}

cCrossSectionArea* cUIManager::getObliqueCrossSectionArea() const
{
    return nullptr;
}

} // namespace Pelorin
