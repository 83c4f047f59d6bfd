#include "UI/Application/cStandardControls.h"

#include "UI/Controls/cNativeButton.h"
#include "UI/Controls/cStandardButtonType.h"

namespace zebUI {

cComponent* cStandardControls::createStandardButton(const cStandardButtonType* type)
{
    // The button peer's factory makes them.
    return cNativeButton::createStandardButton(type);
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cStandardControls, ZEB_NO_FACTORY, zebCore::cObject)
