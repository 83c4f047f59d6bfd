#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"

namespace zebUI {

class cComponent;
class cStandardButtonType;

// Makes the standard controls dialogs share, one per standard button type.
class cStandardControls : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cStandardControls)

    // A new control for the type (the caller owns it): an 82 x 32 button titled with the
    // type's name for OK, Cancel, Browse and Apply, a stop button of the light or dark look
    // for the stop types. Null for a null type.
    static cComponent* createStandardButton(const cStandardButtonType* type);
};

} // namespace zebUI
