#pragma once

// The user interface's names for the colour model of list and tree panes and its event, which
// live in the utilities so that models below the user interface can answer colours.
#include "Utilities/Models/cColorModel.h"

namespace zebUI {
using cColorEvent = zebUtilities::cColorEvent;
using cColorEventListener = zebUtilities::cColorEventListener;
using cColorModel = zebUtilities::cColorModel;
} // namespace zebUI
