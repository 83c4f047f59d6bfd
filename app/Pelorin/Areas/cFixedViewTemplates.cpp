#include "Pelorin/Areas/cFixedViewTemplates.h"

#include "Pelorin/Areas/cUIManager.h"
#include "Pelorin/Shell/cOptions.h"
#include "UI/Layout/cRowLayoutManager.h"

namespace Pelorin {

namespace ViewTemplateAreas {

std::vector<zebUI::cComponent*> areasOf(cUIManager* manager, std::initializer_list<const cViewType*> kinds)
{
    std::vector<zebUI::cComponent*> areas;
    if (manager == nullptr)
        return areas;
    for (const cViewType* kind : kinds)
        if (auto* area = dynamic_cast<zebUI::cComponent*>(manager->getArea(kind)))
            areas.push_back(area);
    return areas;
}

zebUI::cComponent* selectedCrossSection(cUIManager* manager)
{
    const cOptions* options = cOptions::getInstance();
    const zebCore::cNumber<int>* index =
        options != nullptr ? options->getIntegerOption(cOptionType::SELECTED_CROSS_SECTION_INDEX) : nullptr;
    const int selected = index != nullptr ? index->get() : 0;
    const cViewType* kind = selected == 1   ? cViewType::CORONAL_CROSS_SECTION_AREA_VIEW.get()
                            : selected == 2 ? cViewType::SAGITTAL_CROSS_SECTION_AREA_VIEW.get()
                                            : cViewType::AXIAL_CROSS_SECTION_AREA_VIEW.get();
    return manager != nullptr ? manager->getCrossSectionArea(kind) : nullptr;
}

void place(zebUI::cWindow* window, const std::vector<zebUI::cComponent*>& areas)
{
    window->setLayoutManager(new zebUI::cRowLayoutManager(6));
    for (zebUI::cComponent* area : areas) {
        if (zebUI::cContainer* parent = area->getParent())
            parent->getComponents()->remove(area);
        window->getComponents()->add(area);
        area->getVisible()->set(true);
    }
}

void takeOut(cUIManager* manager)
{
    for (zebUI::cComponent* area :
         areasOf(manager, {cViewType::CONTROL_AREA_VIEW, cViewType::DISSECTION_AREA_VIEW,
                           cViewType::AXIAL_CROSS_SECTION_AREA_VIEW, cViewType::CORONAL_CROSS_SECTION_AREA_VIEW,
                           cViewType::SAGITTAL_CROSS_SECTION_AREA_VIEW})) {
        area->getVisible()->set(false);
        if (zebUI::cContainer* parent = area->getParent())
            parent->getComponents()->remove(area);
    }
}

} // namespace ViewTemplateAreas

using ViewTemplateAreas::areasOf;

cFullViewTemplate::cFullViewTemplate(zebUI::cWindow* window)
    : cLinkedCrossSectionViewTemplate(cViewTemplateType::FULL_VIEW, window)
{
}

cFullViewTemplate::~cFullViewTemplate() = default;

bool cFullViewTemplate::apply(cUIManager* manager)
{
    if (!cLinkedCrossSectionViewTemplate::apply(manager))
        return false;
    ViewTemplateAreas::place(getWindow(), areasOf(manager, {cViewType::CONTROL_AREA_VIEW, cViewType::DISSECTION_AREA_VIEW,
                                                            cViewType::AXIAL_CROSS_SECTION_AREA_VIEW,
                                                            cViewType::SAGITTAL_CROSS_SECTION_AREA_VIEW,
                                                            cViewType::CORONAL_CROSS_SECTION_AREA_VIEW}));
    return true;
}

bool cFullViewTemplate::remove(cUIManager* manager)
{
    cLinkedCrossSectionViewTemplate::remove(manager);
    ViewTemplateAreas::takeOut(manager);
    return true;
}

cAtlasViewTemplate::cAtlasViewTemplate(zebUI::cWindow* window)
    : cLinkedCrossSectionViewTemplate(cViewTemplateType::ATLAS_VIEW, window)
{
}

cAtlasViewTemplate::~cAtlasViewTemplate() = default;

bool cAtlasViewTemplate::apply(cUIManager* manager)
{
    if (!cLinkedCrossSectionViewTemplate::apply(manager))
        return false;
    ViewTemplateAreas::place(getWindow(), areasOf(manager, {cViewType::DISSECTION_AREA_VIEW,
                                                            cViewType::SAGITTAL_CROSS_SECTION_AREA_VIEW,
                                                            cViewType::AXIAL_CROSS_SECTION_AREA_VIEW,
                                                            cViewType::CORONAL_CROSS_SECTION_AREA_VIEW}));
    return true;
}

bool cAtlasViewTemplate::remove(cUIManager* manager)
{
    cLinkedCrossSectionViewTemplate::remove(manager);
    ViewTemplateAreas::takeOut(manager);
    return true;
}

cClassicViewTemplate::cClassicViewTemplate(zebUI::cWindow* window)
    : cViewTemplate(cViewTemplateType::CLASSIC_VIEW, window)
{
}

cClassicViewTemplate::~cClassicViewTemplate() = default;

bool cClassicViewTemplate::apply(cUIManager* manager)
{
    if (!cViewTemplate::apply(manager))
        return false;
    std::vector<zebUI::cComponent*> areas = areasOf(manager, {cViewType::CONTROL_AREA_VIEW});
    if (zebUI::cComponent* crossSection = ViewTemplateAreas::selectedCrossSection(manager))
        areas.push_back(crossSection);
    for (zebUI::cComponent* area : areasOf(manager, {cViewType::DISSECTION_AREA_VIEW}))
        areas.push_back(area);
    ViewTemplateAreas::place(getWindow(), areas);
    return true;
}

bool cClassicViewTemplate::remove(cUIManager* manager)
{
    cViewTemplate::remove(manager);
    ViewTemplateAreas::takeOut(manager);
    return true;
}

cCrossSectionViewTemplate::cCrossSectionViewTemplate(zebUI::cWindow* window)
    : cViewTemplate(cViewTemplateType::CROSS_SECTION_VIEW, window)
{
}

cCrossSectionViewTemplate::~cCrossSectionViewTemplate() = default;

bool cCrossSectionViewTemplate::apply(cUIManager* manager)
{
    if (!cViewTemplate::apply(manager))
        return false;
    std::vector<zebUI::cComponent*> areas;
    if (zebUI::cComponent* crossSection = ViewTemplateAreas::selectedCrossSection(manager))
        areas.push_back(crossSection);
    for (zebUI::cComponent* area : areasOf(manager, {cViewType::DISSECTION_AREA_VIEW}))
        areas.push_back(area);
    ViewTemplateAreas::place(getWindow(), areas);
    return true;
}

bool cCrossSectionViewTemplate::remove(cUIManager* manager)
{
    cViewTemplate::remove(manager);
    ViewTemplateAreas::takeOut(manager);
    return true;
}

c3DViewTemplate::c3DViewTemplate(zebUI::cWindow* window)
    : cViewTemplate(cViewTemplateType::THREE_D_VIEW, window)
{
}

c3DViewTemplate::~c3DViewTemplate() = default;

bool c3DViewTemplate::apply(cUIManager* manager)
{
    if (!cViewTemplate::apply(manager))
        return false;
    ViewTemplateAreas::place(getWindow(),
                             areasOf(manager, {cViewType::CONTROL_AREA_VIEW, cViewType::DISSECTION_AREA_VIEW}));
    return true;
}

bool c3DViewTemplate::remove(cUIManager* manager)
{
    cViewTemplate::remove(manager);
    ViewTemplateAreas::takeOut(manager);
    return true;
}

} // namespace Pelorin

ZEB_DEFINE_CLASS(Pelorin::cFullViewTemplate, ZEB_NO_FACTORY, Pelorin::cLinkedCrossSectionViewTemplate)
ZEB_DEFINE_CLASS(Pelorin::cAtlasViewTemplate, ZEB_NO_FACTORY, Pelorin::cLinkedCrossSectionViewTemplate)
ZEB_DEFINE_CLASS(Pelorin::cClassicViewTemplate, ZEB_NO_FACTORY, Pelorin::cViewTemplate)
ZEB_DEFINE_CLASS(Pelorin::cCrossSectionViewTemplate, ZEB_NO_FACTORY, Pelorin::cViewTemplate)
ZEB_DEFINE_CLASS(Pelorin::c3DViewTemplate, ZEB_NO_FACTORY, Pelorin::cViewTemplate)
