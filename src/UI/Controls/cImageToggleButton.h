#pragma once

#include "Core/Objects/cClass.h"
#include "UI/Controls/cImageButton.h"
#include "UI/Controls/cToggleButton.h"

namespace zebUI {

class cImageToggleButtonImageSet;

// An image button that keeps a toggle state; one button part shared by both sides. Made
// without a text it is titled "1", as the program's buttons have always been.
class cImageToggleButton : public cImageButton, public cToggleButton
{
public:
    ZEB_DECLARE_CLASS(cImageToggleButton)

    cImageToggleButton();
    explicit cImageToggleButton(const zebCore::cStringBase& text);
    ~cImageToggleButton() override;

    // The image set when it is an image toggle button's, else null.
    cImageToggleButtonImageSet* getImageToggleButtonImageSet() const;
};

} // namespace zebUI
