#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "UI/Tools/cInputTool.h"

namespace Pelorin {

class cCrossSectionView;

// Expands one cross section of the touch layout, and collapses it again, when the user
// double-taps its view with one finger: once per gesture, and only while the current template
// is the touch template. Main thread only.
class cCrossSectionExpansionTool : public zebUI::cInputTool
{
public:
    ZEB_DECLARE_CLASS(cCrossSectionExpansionTool)

    cCrossSectionExpansionTool();
    ~cCrossSectionExpansionTool() override;

    cCrossSectionView* getView() const;
    // The base's; a cross-section view becomes the view (true), anything else clears it.
    bool setComponent(zebUI::cComponent* component) override;
    unsigned handleGestureEvent(const zebUI::cGestureEvent* event) override;

private:
    zebTypes::tPointer<zebUI::cComponent> mView;
    bool mDone = false;
};

} // namespace Pelorin
