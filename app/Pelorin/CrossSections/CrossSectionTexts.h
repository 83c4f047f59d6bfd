#pragma once

#include "Core/Objects/tPointer.h"
#include "Core/Text/cNativeLocalization.h"
#include "Core/Text/cString.h"

namespace Pelorin {

// The localised text of a message number, as a plain string.
inline zebCore::cString localizedText(const int& message)
{
    return *zebTypes::tPointer<zebCore::cString>(zebCore::cNativeLocalization::getLocalizedString(message));
}

} // namespace Pelorin
