#include "UI/Application/cStandardControls.h"

#include "UI/Controls/cStandardButtonType.h"

namespace zebUI {

cComponent* cStandardControls::createStandardButton(const cStandardButtonType* type)
{
    if (type == nullptr)
        return nullptr;
    // The button peer's standard-control factory makes these once buttons exist.
    return nullptr;
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cStandardControls, ZEB_NO_FACTORY, zebCore::cObject)
