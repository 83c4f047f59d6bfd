#pragma once

#include "Core/Objects/cClass.h"
#include "Core/Objects/cObject.h"
#include "Core/Text/cString.h"

namespace zebUI {

// The bridge to the system clipboard: plain text only. Main thread.
class cNativeClipboard : public virtual zebCore::cObject
{
public:
    ZEB_DECLARE_CLASS(cNativeClipboard)

    // Replaces the clipboard's contents with the text; an empty text writes nothing and
    // answers false.
    static bool writeString(const zebCore::cString& text);
    // Sets `out` to the clipboard's text; false, with `out` as it was, when it holds none.
    static bool readString(zebCore::cString& out);
};

} // namespace zebUI
