#pragma once

#include "Core/Events/cEventListener.h"
#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Pelorin/Areas/cControlArea.h"
#include "Pelorin/Areas/cLinkedCrossSectionViewTemplate.h"
#include "Pelorin/Areas/cTouchViewTemplateType.h"
#include "Pelorin/Dissection/cDissectionArea.h"

namespace Pelorin {

// A template of the table layout (feature TABLE_LAYOUT): one of seven layouts that show the
// cross sections (stacked, or side by side when they are alone), the dissection area and the
// control area in a row, on a dark background. One cross section can be enlarged to the whole
// cross-section region; that expansion is shared by every touch template and survives template
// changes, and each change of it lays the current template out again.
class cTouchViewTemplate : public cLinkedCrossSectionViewTemplate, public zebCore::cPropertyChangeListener
{
public:
    ZEB_DECLARE_CLASS(cTouchViewTemplate)

    cTouchViewTemplate(zebUI::cWindow* window, const cTouchViewTemplateType* touchType);
    ~cTouchViewTemplate() override;

    const cTouchViewTemplateType* getTouchViewTemplateType() const { return mTouchType.get(); }

    bool apply(cUIManager* manager) override;
    bool remove(cUIManager* manager) override;
    // The dissection view, then the linked cross-section views, but the one given.
    void repaintViews(zebUI::cComponent* except) override;
    // The linked base's, then the control and dissection areas and, for a layout with cross
    // sections, their panel.
    bool setUp(cUIManager* manager) override;
    // Nothing.
    void propertyChange(zebCore::cPropertyChangeEvent* event) override {}

    // Shows or hides the areas the layout shows (with the cross sections' panel).
    void setAreasVisible(const bool& visible);
    // The first of the axial, coronal and sagittal areas whose view is that object, or null.
    cCrossSectionArea* findCrossSectionArea(const zebCore::cObject* view) const;
    // The area of that view becomes the expanded one (an object that is no cross-section view
    // clears it); when that changed, the published UI manager lays its template out again.
    void expand(const zebCore::cObject* view);
    // Clears the expansion when the view is null or the expanded area's; otherwise nothing.
    void collapse(const zebCore::cObject* view);

    static bool isExpanded();
    static cCrossSectionArea* getExpandedArea();

private:
    static void setExpandedArea(cCrossSectionArea* area);

    zebTypes::tPointer<const cTouchViewTemplateType> mTouchType;
    zebTypes::tPointer<cControlArea> mControlArea;
    zebTypes::tPointer<zebUI::cPanel> mCrossSectionPanel;
    zebTypes::tPointer<cDissectionArea> mDissectionArea;
};

} // namespace Pelorin
