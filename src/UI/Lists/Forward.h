#pragma once

// Forward declarations of the classes in UI/Lists: for now only the user interface's names of
// the colour model and its event, which live in the utilities.

#include "Utilities/Models/Forward.h"

namespace zebUI {
using cColorEvent = zebUtilities::cColorEvent;
using cColorEventListener = zebUtilities::cColorEventListener;
using cColorModel = zebUtilities::cColorModel;
} // namespace zebUI
