#pragma once

#include "Core/Collections/cHashMap.h"
#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Pelorin/Areas/cViewType.h"
#include "Pelorin/CrossSections/cCrossSectionArea.h"

namespace Pelorin {

// The owner of the main window's areas, by kind, and of the view templates that arrange them.
// Its construction of the areas and templates and its switching of templates come with the UI
// manager's own work; until then it keeps the areas it is given, so that the templates find
// theirs.
class cUIManager : public virtual zebCore::cObject
{
public:
    using tAreaMap = zebCore::cHashMap<const cViewType*, zebCore::cObject*>;

    cUIManager();
    ~cUIManager() override;

    // Keeps the area under its kind (null takes the kind's area away).
    void setArea(const cViewType* type, zebCore::cObject* area);
    // The area of that kind when it is a cross-section area, else null.
    cCrossSectionArea* getCrossSectionArea(const cViewType* type) const;
    cCrossSectionArea* getAxialCrossSectionArea() const;
    cCrossSectionArea* getCoronalCrossSectionArea() const;
    cCrossSectionArea* getSagittalCrossSectionArea() const;
    // Always null: no oblique area is made.
    cCrossSectionArea* getObliqueCrossSectionArea() const;

private:
    zebTypes::tPointer<tAreaMap> mAreas;
};

} // namespace Pelorin
