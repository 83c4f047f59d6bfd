#pragma once

#include <initializer_list>
#include <vector>

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Pelorin/Areas/cControlArea.h"
#include "Pelorin/Areas/cLinkedCrossSectionViewTemplate.h"
#include "Pelorin/Areas/cViewType.h"
#include "Pelorin/Dissection/cDissectionArea.h"

namespace Pelorin {

// The five fixed templates the UI manager offers while the feature TABLE_LAYOUT is off. Their
// own arrangements (the panels and fractions of each kind, the card of the selected cross
// section, the plane and planes buttons) come with the templates' own work; until then each
// places the areas its kind shows side by side in the window, shows them while it is applied
// and hides and detaches them when it is removed. Full and atlas keep the cross sections
// linked (their base's guide lines); classic and cross-section show the one cross section the
// option SELECTED_CROSS_SECTION_INDEX names when they are applied.
class cFullViewTemplate : public cLinkedCrossSectionViewTemplate
{
public:
    ZEB_DECLARE_CLASS(cFullViewTemplate)
    explicit cFullViewTemplate(zebUI::cWindow* window);
    ~cFullViewTemplate() override;
    bool apply(cUIManager* manager) override;
    bool remove(cUIManager* manager) override;
};

class cAtlasViewTemplate : public cLinkedCrossSectionViewTemplate
{
public:
    ZEB_DECLARE_CLASS(cAtlasViewTemplate)
    explicit cAtlasViewTemplate(zebUI::cWindow* window);
    ~cAtlasViewTemplate() override;
    bool apply(cUIManager* manager) override;
    bool remove(cUIManager* manager) override;
};

class cClassicViewTemplate : public cViewTemplate
{
public:
    ZEB_DECLARE_CLASS(cClassicViewTemplate)
    explicit cClassicViewTemplate(zebUI::cWindow* window);
    ~cClassicViewTemplate() override;
    bool apply(cUIManager* manager) override;
    bool remove(cUIManager* manager) override;
};

class cCrossSectionViewTemplate : public cViewTemplate
{
public:
    ZEB_DECLARE_CLASS(cCrossSectionViewTemplate)
    explicit cCrossSectionViewTemplate(zebUI::cWindow* window);
    ~cCrossSectionViewTemplate() override;
    bool apply(cUIManager* manager) override;
    bool remove(cUIManager* manager) override;
};

class c3DViewTemplate : public cViewTemplate
{
public:
    ZEB_DECLARE_CLASS(c3DViewTemplate)
    explicit c3DViewTemplate(zebUI::cWindow* window);
    ~c3DViewTemplate() override;
    bool apply(cUIManager* manager) override;
    bool remove(cUIManager* manager) override;
};

// What the stand-in arrangements share: the areas a template shows, placed in a row.
namespace ViewTemplateAreas {

// The areas of the kinds, in this order, that the UI manager has (the cross-section kinds as
// the UI manager's cross-section areas).
std::vector<zebUI::cComponent*> areasOf(cUIManager* manager, std::initializer_list<const cViewType*> kinds);
// The cross-section area the option SELECTED_CROSS_SECTION_INDEX names (0 axial, 1 coronal,
// 2 sagittal; the axial one for any other value).
zebUI::cComponent* selectedCrossSection(cUIManager* manager);
// A row layout (gaps of 6) in the window, holding the areas, each shown.
void place(zebUI::cWindow* window, const std::vector<zebUI::cComponent*>& areas);
// Each area hidden and taken out of its parent.
void takeOut(cUIManager* manager);

} // namespace ViewTemplateAreas

} // namespace Pelorin
