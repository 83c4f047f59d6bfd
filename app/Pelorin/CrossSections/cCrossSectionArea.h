#pragma once

#include "Core/Objects/cObject.h"
#include "Core/Objects/tPointer.h"
#include "Pelorin/CrossSections/cCrossSectionAreaController.h"
#include "UI/Component/cComponent.h"
#include "Volume/cVolumeBrowserType.h"

namespace Pelorin {

// A cross-section area of the main window: its view and its controller with the slice browser
// of one orientation. The cross-section work builds the view with its tools, labels and
// popups; until then the view is a plain panel and the area holds just these two.
class cCrossSectionArea : public virtual zebCore::cObject
{
public:
    explicit cCrossSectionArea(const zebImaging::cVolumeBrowserType* type);
    ~cCrossSectionArea() override;

    cCrossSectionAreaController* getController() const { return mController.get(); }
    zebUI::cComponent* getView() const { return mView.get(); }

private:
    zebTypes::tPointer<cCrossSectionAreaController> mController;
    zebTypes::tPointer<zebUI::cComponent> mView;
};

} // namespace Pelorin
