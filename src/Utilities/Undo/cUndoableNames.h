#pragma once

#include "Core/Text/cString.h"
#include "Core/Objects/tPointer.h"

namespace zebUtilities {

// A new string with the text of a held presentation name (empty for none), so that callers
// may keep or change it without touching the name.
inline zebCore::cString* copyPresentationName(const zebCore::cString* name)
{
    return name != nullptr ? new zebCore::cString(*name) : new zebCore::cString();
}

// Replaces a producer's name; a null name, or the one already held, changes nothing.
inline bool replacePresentationName(zebTypes::tPointer<zebCore::cString>& held, zebCore::cString* name)
{
    if (name != nullptr && name != held.get())
        held = name;
    return true;
}

} // namespace zebUtilities
