#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"

namespace zebUI {

// The user-interface side of the native application (its window and event services come
// with the windows and dialogs).
class cNativeApplication : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cNativeApplication)
};

} // namespace zebUI
