#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Pelorin/Areas/cControlArea.h"
#include "Pelorin/Areas/cLinkedCrossSectionViewTemplate.h"
#include "Pelorin/Dissection/cDissectionArea.h"

namespace Pelorin {

// The five templates the UI manager offers while the feature TABLE_LAYOUT is off. Each lays the
// areas it shows out in panels of its own (gaps of 6), shows them while it is applied, and hides
// them and takes them out of its panels when it is removed, so that the next template can place
// them. The areas live in the UI manager; a template fetches them on its first apply.
//
// Full: the control and dissection areas side by side in the upper 0.6 of the window, the three
// cross sections side by side below; their guide lines follow the other browsers.
class cFullViewTemplate : public cLinkedCrossSectionViewTemplate
{
public:
    ZEB_DECLARE_CLASS(cFullViewTemplate)
    explicit cFullViewTemplate(zebUI::cWindow* window);
    ~cFullViewTemplate() override;
    bool apply(cUIManager* manager) override;
    bool remove(cUIManager* manager) override;
    // The dissection view, then the linked base's views, but the one given.
    void repaintViews(zebUI::cComponent* except) override;
    bool setUp(cUIManager* manager) override;

private:
    zebTypes::tPointer<cControlArea> mControlArea;
    zebTypes::tPointer<cDissectionArea> mDissectionArea;
};

// Atlas: four quarters, the dissection area above the sagittal on the left, the axial above the
// coronal on the right; guide lines as Full.
class cAtlasViewTemplate : public cLinkedCrossSectionViewTemplate
{
public:
    ZEB_DECLARE_CLASS(cAtlasViewTemplate)
    explicit cAtlasViewTemplate(zebUI::cWindow* window);
    ~cAtlasViewTemplate() override;
    bool apply(cUIManager* manager) override;
    bool remove(cUIManager* manager) override;
    void repaintViews(zebUI::cComponent* except) override;
    bool setUp(cUIManager* manager) override;

private:
    zebTypes::tPointer<cDissectionArea> mDissectionArea;
};

// Classic: the control area above the one cross section the option SELECTED_CROSS_SECTION_INDEX
// selects (a card each, switched by the option itself) on the left half, the dissection area on
// the right; the cross sections' plane buttons choose the card. The guide lines are set once.
class cClassicViewTemplate : public cViewTemplate
{
public:
    ZEB_DECLARE_CLASS(cClassicViewTemplate)
    explicit cClassicViewTemplate(zebUI::cWindow* window);
    ~cClassicViewTemplate() override;
    bool apply(cUIManager* manager) override;
    bool remove(cUIManager* manager) override;
    bool setUp(cUIManager* manager) override;

private:
    zebTypes::tPointer<cControlArea> mControlArea;
    zebTypes::tPointer<cDissectionArea> mDissectionArea;
    zebTypes::tPointer<cCrossSectionArea> mAxialArea;
    zebTypes::tPointer<cCrossSectionArea> mCoronalArea;
    zebTypes::tPointer<cCrossSectionArea> mSagittalArea;
};

// CrossSection: the selected cross section (as Classic) in 0.7 of the width, the dissection
// area in the rest.
class cCrossSectionViewTemplate : public cViewTemplate
{
public:
    ZEB_DECLARE_CLASS(cCrossSectionViewTemplate)
    explicit cCrossSectionViewTemplate(zebUI::cWindow* window);
    ~cCrossSectionViewTemplate() override;
    bool apply(cUIManager* manager) override;
    bool remove(cUIManager* manager) override;
    bool setUp(cUIManager* manager) override;

private:
    zebTypes::tPointer<cDissectionArea> mDissectionArea;
    zebTypes::tPointer<cCrossSectionArea> mAxialArea;
    zebTypes::tPointer<cCrossSectionArea> mCoronalArea;
    zebTypes::tPointer<cCrossSectionArea> mSagittalArea;
};

// 3D: the control and dissection areas, each half of the width; the dissection area's planes
// button is hidden while it is applied.
class c3DViewTemplate : public cViewTemplate
{
public:
    ZEB_DECLARE_CLASS(c3DViewTemplate)
    explicit c3DViewTemplate(zebUI::cWindow* window);
    ~c3DViewTemplate() override;
    bool apply(cUIManager* manager) override;
    bool remove(cUIManager* manager) override;
    bool setUp(cUIManager* manager) override;

private:
    zebTypes::tPointer<cControlArea> mControlArea;
    zebTypes::tPointer<cDissectionArea> mDissectionArea;
};

} // namespace Pelorin
