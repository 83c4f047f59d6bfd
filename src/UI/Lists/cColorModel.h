#pragma once

// The user interface's names for the colour model of list and tree panes and its event
// (UI/Lists/Forward.h), which live in the utilities so that models below the user interface
// can answer colours.
#include "UI/Lists/Forward.h"
#include "Utilities/Models/cColorModel.h"
