#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/tPointer.h"
#include "Core/Values/cBoolean.h"
#include "UI/Controls/cImageToggleButton.h"
#include "UI/Controls/cImageToggleButtonImageSet.h"
#include "UI/Tools/cToolPanelComponent.h"

namespace zebUI {

// The entry of a tool: an image toggle button, titled with the name below its picture and
// without a bezel, whose toggle state is the tool's selected boolean itself. Pressing it
// selects the tool through the tool manager, and selecting the tool elsewhere shows it
// pressed. The title keeps the name the entry was made with.
class cToggleButtonToolPanelComponent : public cToolPanelComponent
{
public:
    ZEB_DECLARE_CLASS(cToggleButtonToolPanelComponent)

    explicit cToggleButtonToolPanelComponent(const zebCore::cStringBase& name);
    ~cToggleButtonToolPanelComponent() override;

    // The button shares the tool's selected boolean; without a tool it gets one of its own,
    // false.
    bool setTool(cTool* tool) override;
    cComponent* getComponent() const override { return mButton.get(); }

    zebCore::cBoolean* getToggleState() const { return mButton->getToggleState(); }
    // Refused while a tool is set (the state is the tool's then) and for null.
    bool setToggleState(zebCore::cBoolean* state);
    cImageToggleButtonImageSet* getImageSet() const { return mButton->getImageToggleButtonImageSet(); }
    void setImageSet(cImageToggleButtonImageSet* set);

private:
    zebTypes::tPointer<cImageToggleButton> mButton;
};

} // namespace zebUI
